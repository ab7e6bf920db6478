/*
 * Runs FolderPackage on real files in a temporary folder and checks what it answers for good,
 * missing, damaged and outside paths. The package hands each answer to a GameThread queue, and a
 * test calls runOne once for each load it made, so callbacks run on the test's own thread. The
 * last test gives decodePng handmade pictures to find which sizes it refuses.
 */
#include "movie_files.h"

#include "files.h"
#include "package/folder_package.h"
#include "package/png_decoding.h"
#include "rasterising.h"

#include <gmock/gmock.h>

#include <chrono>
#include <fstream>
#include <zlib.h>

namespace package {
namespace {

/// Stands in for the game thread: answers wait here until the test runs them.
class GameThread {
public:
    // The returned function holds a pointer to this object, so the object must outlive whatever
    // may still post. It takes the lock because posts can come from another thread.
    FolderPackage::Post post() {
        return [this](std::function<void()> job) {
            const std::scoped_lock lock(mutex_);
            jobs_.push_back(std::move(job));
            posted_.notify_one();
        };
    }

    /// Runs the next answer, waiting for it a while.
    bool runOne() {
        std::unique_lock lock(mutex_);
        // The condition also covers a job posted before the wait began. The time limit turns an
        // answer that never comes into a failed assertion instead of a hang.
        if (!posted_.wait_for(lock, std::chrono::seconds(10), [this] { return !jobs_.empty(); }))
            return false;
        std::function<void()> job = std::move(jobs_.front());
        jobs_.pop_front();
        // Released before the job runs: a job that led to another post would otherwise wait for a
        // lock its own thread holds.
        lock.unlock();
        job();
        return true;
    }

private:
    std::mutex mutex_;
    std::condition_variable posted_;
    std::deque<std::function<void()>> jobs_;
};

class FolderPackageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time apart. Tests within one
        // process share the path, so TearDown has to remove it.
        root_ = std::filesystem::temp_directory_path() / ("folder-package-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "movies");
        std::filesystem::create_directories(root_ / "image_main");
        // Called for the file it leaves behind, movies/test.movie; the returned bytes are not
        // needed.
        testing::movieBytes(testing::sampleLibrary(), root_ / "movies");
        runtime::Bitmap bitmap{{3, 2}, {0xFF0000FF, 0x80800000, 0, 0xFFFFFFFF, 0xFF00FF00, 0xFF000000}};
        bake::writeBytes(root_ / "image_main/icon.png", bake::encodePng(bitmap));
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path root_;
    GameThread game_;
};

TEST_F(FolderPackageTest, AnswersEachLoadOnceOnTheGameThread) {
    FolderPackage package(root_, game_.post());
    // Needs no lock, because it is changed only by callbacks that runOne runs on this thread.
    std::vector<runtime::LibraryPtr> answers;
    package.loadMovie("movies/test.movie", [&](const runtime::LibraryPtr& library) { answers.push_back(library); });
    EXPECT_TRUE(answers.empty()) << "not before the call returns";
    ASSERT_TRUE(game_.runOne());
    ASSERT_EQ(answers.size(), 1U);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->mainClass, "Main");
}

TEST_F(FolderPackageTest, AnswersNothingForFilesThatAreMissingOrOutside) {
    FolderPackage package(root_, game_.post());
    std::vector<runtime::LibraryPtr> answers;
    // In turn a missing file, a path that climbs out of the folder, an absolute path and a file
    // that is there but is no movie. The absolute one matters because joining it to a folder with
    // the / operator yields the absolute path alone.
    for (const std::string path : {"movies/none.movie", "../movies/test.movie", "/etc/passwd", "image_main/icon.png"})
        package.loadMovie(path, [&](const runtime::LibraryPtr& library) { answers.push_back(library); });
    // A refused path is also answered through the queue, so there are as many answers as loads.
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(game_.runOne());
    EXPECT_THAT(answers, ::testing::Each(::testing::IsNull()));
}

TEST_F(FolderPackageTest, AMissingCutOrDamagedFileIsAnsweredWithNothingAndReportedOnce) {
    const std::string movie = bake::readText(root_ / "movies/test.movie").value();
    const std::string png = bake::readText(root_ / "image_main/icon.png").value();
    std::string damagedMovie = movie;
    // Inverts the second quarter of the file and keeps its length, so the damage cannot be told
    // from the size.
    for (std::size_t at = movie.size() / 4; at < movie.size() / 2; ++at)
        damagedMovie[at] = static_cast<char>(~damagedMovie[at]);
    // A byte of the pixels changed, which the chunk's checksum gives away.
    std::string damagedPng = png;
    // Four bytes skip the chunk's type and two more the zlib header, so the changed byte lies in
    // the compressed pixels.
    const std::size_t pixels = png.find("IDAT") + 6;
    damagedPng[pixels] = static_cast<char>(~damagedPng[pixels]);
    // Taking 20 bytes off the PNG removes its closing 12-byte IEND chunk and the last 8 bytes of
    // the chunk before it.
    const std::vector<std::pair<std::string, std::string>> files{
        {"movies/cut.movie", movie.substr(0, movie.size() * 2 / 3)},
        {"movies/damaged.movie", damagedMovie},
        {"image_main/cut.png", png.substr(0, png.size() - 20)},
        {"image_main/damaged.png", damagedPng},
    };
    for (const auto& [path, bytes] : files)
        std::ofstream(root_ / path, std::ios::binary) << bytes;

    std::vector<std::string> heard;
    FolderPackage package(root_, game_.post(), [&](const std::string& line) { heard.push_back(line); });
    std::vector<bool> answered;
    for (const std::string path : {"movies/none.movie", "movies/cut.movie", "movies/damaged.movie"})
        package.loadMovie(path, [&](const runtime::LibraryPtr& library) { answered.push_back(library != nullptr); });
    for (const std::string path : {"image_main/none.png", "image_main/cut.png", "image_main/damaged.png"})
        package.loadPicture(path, [&](const runtime::PicturePtr& picture) { answered.push_back(picture != nullptr); });
    package.loadMovie("movies/test.movie", [&](const runtime::LibraryPtr& library) { answered.push_back(!!library); });
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(game_.runOne());
    // Answers are expected in the order of the calls, with movies and pictures mixed. The good
    // movie comes last, to show that six failures do not stop later loads.
    EXPECT_THAT(answered, ::testing::ElementsAre(false, false, false, false, false, false, true));
    // Six lines for six failures: each bad file is reported once and the good movie not at all.
    EXPECT_THAT(heard, ::testing::ElementsAre(
                           ::testing::HasSubstr("movies/none.movie: it is missing"),
                           ::testing::HasSubstr("movies/cut.movie"), ::testing::HasSubstr("movies/damaged.movie"),
                           ::testing::HasSubstr("image_main/none.png: it is missing"),
                           ::testing::HasSubstr("image_main/cut.png"), ::testing::HasSubstr("image_main/damaged.png")));
    // Each report must stay on one line, whatever the text of the underlying error.
    for (const std::string& line : heard)
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
}

TEST_F(FolderPackageTest, DecodesLoosePictures) {
    // Declared outside the block because the callback writes to it after the package is destroyed.
    runtime::PicturePtr icon;
    {
        FolderPackage package(root_, game_.post());
        package.loadPicture("image_main/icon.png", [&](const runtime::PicturePtr& picture) { icon = picture; });
    }
    // The answer runs after the package's destructor, so it may not use the package.
    ASSERT_TRUE(game_.runOne()) << "answered even though the package went away";
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->size, (runtime::Size{3, 2}));
    EXPECT_EQ(icon->bounds, (runtime::Rect{0, 0, 3, 2}));
    // One pixel is fully clear and another has alpha 0x80, and either is enough to make the
    // picture not opaque.
    EXPECT_FALSE(icon->opaque);
    // The picture still holds its PNG bytes, so the test decodes them itself to compare the
    // pixels.
    const auto& pixels = decodePng(std::get<runtime::Bytes>(icon->data)).pixels;
    EXPECT_THAT(pixels, ::testing::ElementsAre(0xFF0000FF, 0x80800000, 0, 0xFFFFFFFF, 0xFF00FF00, 0xFF000000));
}

/// A PNG of the given size, all transparent, made by hand so that even a huge one takes little memory to write.
runtime::Bytes blankPng(std::uint32_t width, std::uint32_t height) {
    runtime::Bytes png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // Appends the data's length, the type, the data and a checksum.
    const auto chunk = [&png](const char* type, const std::vector<std::uint8_t>& data) {
        const auto size = static_cast<std::uint32_t>(data.size());
        // Shifts of 24, 16, 8 and 0 write the highest byte first, the order PNG uses.
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(size >> shift));
        // Marked after the length has been written, because the checksum covers the type and the
        // data but not the length.
        const std::size_t start = png.size();
        png.insert(png.end(), type, type + 4);
        png.insert(png.end(), data.begin(), data.end());
        const auto crc = static_cast<std::uint32_t>(crc32(0, &png[start], static_cast<uInt>(png.size() - start)));
        for (int shift = 24; shift >= 0; shift -= 8)
            png.push_back(static_cast<std::uint8_t>(crc >> shift));
    };
    std::vector<std::uint8_t> header;
    for (const std::uint32_t value : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            header.push_back(static_cast<std::uint8_t>(value >> shift));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // eight bits a channel, with alpha
    chunk("IHDR", header);
    // Each row: no filter, then its pixels, every byte zero.
    const std::vector<std::uint8_t> rows(static_cast<std::size_t>(height) * (1 + std::size_t{width} * 4), 0);
    std::vector<std::uint8_t> packed(compressBound(static_cast<uLong>(rows.size())));
    // Goes in as the room available and comes back as the bytes used. compressBound gives the
    // worst case, so the room is enough, and the resize then cuts the unused tail.
    uLongf packedSize = packed.size();
    compress2(packed.data(), &packedSize, rows.data(), static_cast<uLong>(rows.size()), 9);
    packed.resize(packedSize);
    chunk("IDAT", packed);
    chunk("IEND", {});
    return png;
}

TEST(DecodePng, RefusesAPictureFarLargerThanAnyOfOurs) {
    EXPECT_EQ(decodePng(blankPng(3840, 2085)).size, (runtime::Size{3840, 2085})) << "our largest";
    // The first has 16,785,409 pixels. The others have only 16,386 but a side of 8193, so a limit
    // on the pixel count alone would let them through. A refusal shows as a bitmap without pixels.
    for (const auto& [width, height] : {std::pair{4097U, 4097U}, {8193U, 2U}, {2U, 8193U}})
        EXPECT_TRUE(decodePng(blankPng(width, height)).pixels.empty()) << width << "x" << height;
}

} // namespace
} // namespace package
