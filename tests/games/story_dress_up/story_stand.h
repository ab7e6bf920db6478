#pragma once

#include "baked_movie.h"

#include "story_dress_up/classes.h"
#include "story_dress_up/timeline.h"

#include "runtime/player.h"

#include <gtest/gtest.h>

namespace story_dress_up {

/// A device that keeps the faults that reach it.
struct Recorder : runtime::Application {
    std::vector<std::string> faults;
    void fault(std::string_view what) override { faults.emplace_back(what); }
};

/// Pictures as the device would make them: it notes what was drawn, and which of the story's buttons showed then.
struct PictureDesk : runtime::Imaging, runtime::SaveDialog {
    struct Drawing {
        runtime::Size size;
        runtime::Colour background;
        std::vector<std::string> buttonsShown;
    };
    std::vector<Drawing> drawings;
    std::vector<std::string> saved;

    runtime::Bitmap draw(const runtime::DisplayObject& object, const runtime::Matrix& /*toBitmap*/, runtime::Size size,
                         runtime::Colour background) override {
        Drawing drawing{size, background, {}};
        for (const char* button : {"replay", "saveBtn", "more_btn", "mute_btn", "facbtn"})
            if (object.child(button).visible())
                drawing.buttonsShown.emplace_back(button);
        drawings.push_back(drawing);
        return runtime::Bitmap{size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width * size.height))};
    }
    runtime::Bytes encodeJpeg(const runtime::Bitmap& /*bitmap*/, int quality) override {
        return runtime::Bytes(1, static_cast<std::uint8_t>(quality));
    }
    void save(const runtime::Bytes& bytes, const std::string& defaultName) override {
        saved.push_back(defaultName + " q" + std::to_string(bytes.at(0)));
    }
};

inline runtime::LibraryPtr storyMovie() {
    return games::testing::bakedMovie(STORY_MOVIE);
}

inline runtime::ClassRegistry storyClasses() {
    runtime::ClassRegistry classes;
    registerClasses(classes, {.siteRoot = "https://portal.example", .socialPage = "https://social.example/p"});
    return classes;
}

/// The story on a player of its own, where a test may take the timeline to any screen.
class StoryTimeline : public ::testing::Test {
protected:
    StoryTimeline() { player.start(storyMovie()); }
    ~StoryTimeline() override { EXPECT_EQ(recorder->faults, std::vector<std::string>{}); }

    StoryDressUpTimeline& story() { return dynamic_cast<StoryDressUpTimeline&>(*player.movie()->main()); }
    /// Runs a change of screen to its end, the panel up again.
    void changeScreen() {
        story().Levelupfun();
        player.advance(std::chrono::milliseconds(2500));
    }
    double x(std::string_view path) { return story().part<runtime::DisplayObject>(path).x(); }
    int frameOf(const std::string& path) { return story().part(path).frame(); }
    /// Where a finger presses the object: the middle of its box on the stage.
    runtime::Point middleOf(const std::string& path) {
        const runtime::Rect box = story().part<runtime::DisplayObject>(path).bounds(player.stage());
        return {box.x + box.width / 2, box.y + box.height / 2};
    }
    /// A press and a release there.
    void press(const std::string& path) {
        const runtime::Point middle = middleOf(path);
        player.pointerMove(middle);
        player.pointerDown(middle);
        player.pointerUp(middle);
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();
    std::shared_ptr<PictureDesk> desk = std::make_shared<PictureDesk>();
    runtime::Player player{
        {.application = recorder, .imaging = desk, .saveDialog = desk}, storyClasses(), 1, {800, 600}};
};

} // namespace story_dress_up
