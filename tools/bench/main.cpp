// bench: the pieces of the app's benchmark that are not the app itself (see `run` beside this file).
//
//     bench copy                        a plain copy of one 1920x1080 frame's pixels, in ms (the median of many)
//     bench bare WxH PICTURE            a bare Qt window that shows one picture; prints when it was first drawn
//     bench icon WxH N                  where the menu's icon N (from 0) stands, as "X Y"
//     bench frames RECORD [FROM [TO]]   tick and paint per frame in the app's record, from ms FROM on
//     bench menu RECORD                 when the first screen settled
//     bench opening RECORD FROM         from the first press after FROM to the first picture that followed
//     bench still RECORD FROM TO        paints a second between the two times
//     bench same BEFORE AFTER           compares the screenshots of two folders, pixel for pixel
//     bench twin SHOTS                  how far the window's screenshots are from the puppet's, screen by screen

#include "bench/record.h"
#include "host/figures.h"
#include "launcher/layout.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

runtime::Size sizeOf(const std::string& text) {
    const auto cross = text.find('x');
    return {std::stoi(text.substr(0, cross)), std::stoi(text.substr(cross + 1))};
}

int copyFrame() {
    const std::size_t bytes = std::size_t{1920} * 1080 * 4;
    std::vector<unsigned char> from(bytes, 1);
    std::vector<unsigned char> to(bytes, 0);
    std::vector<double> times;
    for (int round = 0; round < 300; ++round) {
        from[static_cast<std::size_t>(round) % bytes] = static_cast<unsigned char>(round);
        const Clock::time_point before = Clock::now();
        std::memcpy(to.data(), from.data(), bytes);
        times.push_back(host::millisecondsSince(before));
    }
    std::cout << bench::median(times) << '\n';
    return to == from ? 0 : 1;
}

/// The smallest Qt program that shows a picture: decode it, open a window, draw it, say when it was drawn.
class BareWindow : public QWidget {
public:
    BareWindow(runtime::Size size, const QString& picture, Clock::time_point started)
        : picture_(QImage(picture).scaled(size.width, size.height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)),
          started_(started) {
        setFixedSize(size.width, size.height);
        setWindowTitle("bare");
    }

protected:
    void paintEvent(QPaintEvent* /*event*/) override {
        QPainter painter(this);
        painter.drawImage(0, 0, picture_);
        if (!drawn_) {
            drawn_ = true;
            std::cout << host::processAgeAt(started_) + host::millisecondsSince(started_) << '\n' << std::flush;
            QTimer::singleShot(300, [] { QApplication::quit(); });
        }
    }

private:
    QImage picture_;
    Clock::time_point started_;
    bool drawn_ = false;
};

int bare(int argc, char** argv, Clock::time_point started) {
    QApplication application(argc, argv);
    BareWindow window(sizeOf(argv[2]), QString::fromLocal8Bit(argv[3]), started);
    window.show();
    return QApplication::exec();
}

int icon(const std::string& size, const std::string& index) {
    const runtime::Pose pose = launcher::iconGrid(4, sizeOf(size)).at(std::stoul(index));
    std::cout << static_cast<int>(pose.x + pose.scaleX * launcher::iconPictureSize / 2) << ' '
              << static_cast<int>(pose.y + pose.scaleY * launcher::iconPictureSize / 2) << '\n';
    return 0;
}

void printSpread(const std::string& what, const bench::Spread& spread) {
    std::cout << what << ": " << spread.count << " frames, median " << spread.median << " ms, 99th percentile "
              << spread.p99 << " ms, worst " << spread.worst << " ms (" << spread.worstKind << " at "
              << spread.worstAt / 1000 << " s)\n";
}

int frames(const std::vector<bench::Line>& lines, double from, double to) {
    std::vector<bench::Frame> all;
    std::vector<bench::Frame> painted;
    for (const bench::Frame& frame : bench::framesOf(lines)) {
        if (frame.at < from || frame.at >= to)
            continue;
        all.push_back(frame);
        if (frame.pixels > 0)
            painted.push_back(frame);
    }
    printSpread("  every frame, tick and paint", bench::spreadOf(all));
    printSpread("  frames that painted", bench::spreadOf(painted));
    printSpread("  the games' thread's own time in them", bench::spreadOf(painted, true));
    return 0;
}

/// How two pictures of one size differ: in how many pixels, and by how much at most in any channel; nothing when
/// they are not of one size.
struct Difference {
    long long pixels = 0;
    long long over = 0;
    int most = 0;
};

std::optional<Difference> differenceOf(const QImage& a, const QImage& b, int threshold) {
    if (a.size() != b.size() || a.isNull())
        return std::nullopt;
    const QImage left = a.convertToFormat(QImage::Format_ARGB32);
    const QImage right = b.convertToFormat(QImage::Format_ARGB32);
    Difference difference;
    for (int y = 0; y < left.height(); ++y) {
        const auto* one = reinterpret_cast<const QRgb*>(left.constScanLine(y));
        const auto* other = reinterpret_cast<const QRgb*>(right.constScanLine(y));
        for (int x = 0; x < left.width(); ++x) {
            if (one[x] == other[x])
                continue;
            ++difference.pixels;
            int most = 0;
            for (const int shift : {0, 8, 16, 24})
                most = std::max(most, std::abs(static_cast<int>((one[x] >> shift) & 0xFFU) -
                                               static_cast<int>((other[x] >> shift) & 0xFFU)));
            difference.most = std::max(difference.most, most);
            difference.over += most > threshold ? 1 : 0;
        }
    }
    return difference;
}

QImage imageAt(const std::filesystem::path& file) {
    return QImage(QString::fromStdString(file.string()));
}

/// Every PNG of the first folder against the one of the same name in the second; prints those that differ.
int same(const std::filesystem::path& before, const std::filesystem::path& after) {
    int compared = 0;
    int differ = 0;
    for (const auto& entry : std::filesystem::directory_iterator(before)) {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".png" || name.starts_with("window-"))
            continue;
        ++compared;
        const auto difference = differenceOf(imageAt(entry.path()), imageAt(after / name), 0);
        if (!difference || difference->pixels > 0) {
            ++differ;
            std::cout << name << ": ";
            if (difference)
                std::cout << difference->pixels << " pixels differ, by up to " << difference->most << '\n';
            else
                std::cout << "missing or of another size\n";
        }
    }
    std::cout << compared << " screenshots compared, " << differ << " differ\n";
    return differ == 0 ? 0 : 1;
}

/// The window shows what the puppet shows, but not at the same instant: a screen counts as in step when under a
/// twentieth of its pixels differ clearly.
int twin(const std::filesystem::path& shots) {
    int screens = 0;
    int inStep = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shots)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with("window-"))
            continue;
        ++screens;
        const QImage window = imageAt(entry.path());
        const auto difference = differenceOf(window, imageAt(shots / name.substr(7)), 32);
        const double share =
            difference ? static_cast<double>(difference->over) / (static_cast<double>(window.width()) * window.height())
                       : 1;
        if (share < 0.05)
            ++inStep;
        else
            std::cout << "  not in step: " << name.substr(7) << ", " << static_cast<int>(share * 100)
                      << "% of the pixels differ\n";
    }
    std::cout << "  the window was in step with the puppet on " << inStep << " of " << screens << " screens\n";
    return 0;
}

void print(const std::optional<double>& figure) {
    if (figure)
        std::cout << *figure << '\n';
    else
        std::cout << "none\n";
}

} // namespace

int main(int argc, char** argv) {
    const Clock::time_point started = Clock::now();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const std::string command = args.empty() ? "" : args[0];
    if (command == "copy")
        return copyFrame();
    if (command == "bare" && args.size() == 3)
        return bare(argc, argv, started);
    if (command == "same" && args.size() == 3)
        return same(args[1], args[2]);
    if (command == "twin" && args.size() == 2)
        return twin(args[1]);
    if (command == "icon" && args.size() == 3)
        return icon(args[1], args[2]);
    if (args.size() >= 2) {
        const auto lines = bench::readRecord(args[1]);
        if (command == "frames")
            return frames(lines, args.size() > 2 ? std::stod(args[2]) : 0, args.size() > 3 ? std::stod(args[3]) : 1e12);
        if (command == "menu") {
            print(bench::settledAt(lines));
            return 0;
        }
        if (command == "opening" && args.size() == 3) {
            print(bench::pressToPicture(lines, std::stod(args[2])));
            return 0;
        }
        if (command == "still" && args.size() == 4) {
            std::cout << bench::paintsPerSecond(lines, std::stod(args[2]), std::stod(args[3])) << '\n';
            return 0;
        }
    }
    std::cerr << "usage: bench copy | bare WxH PICTURE | icon WxH N | frames RECORD [FROM [TO]] | menu RECORD |"
                 " opening RECORD FROM | still RECORD FROM TO | same BEFORE AFTER | twin SHOTS\n";
    return 2;
}
