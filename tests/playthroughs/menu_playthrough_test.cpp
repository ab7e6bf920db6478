#include "salon_player.h"
#include "stats.h"

#include "launcher/layout.h"

#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

namespace puppet {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

/// The app's own menu, with each game's icon in front of a plain board, as the build baked it. Each game folder
/// keeps its movie file and icon, and shows the board in place of its game.
fs::path bakedPackage() {
    return LARKSPIRE_BOARD_PACKAGE;
}

/// The app's classes, and the board's: it slowly widens its star, listens to the stage, and takes the star off
/// when it is pressed.
AppParts boardApp(runtime::Size screen) {
    AppParts parts = appParts(screen);
    parts.classes = [app = parts.classes](std::shared_ptr<runtime::AdService> ads) {
        runtime::ClassRegistry classes = app(std::move(ads));
        classes.movie("Board").add("Board", [](runtime::Clip& board) {
            board.movie()->tween(
                board.child("boardMc"),
                {.property = runtime::Property::scaleX, .to = 2, .duration = runtime::Duration(60'000)});
            board.movie()->onStage(runtime::EventType::pointerDown, runtime::Handler([](runtime::Event& event) {
                                       if (event.target().name() == "starEc")
                                           event.target().hide();
                                   }));
        });
        return classes;
    };
    return parts;
}

class MenuPlaythrough : public SalonPlayer {
protected:
    // Clumsy hands keep off the board's star, which the playthrough presses to see the game take a press.
    MenuPlaythrough() : SalonPlayer(bakedPackage(), "menu", {"starEc"}, boardApp(GetParam().screen)) {}

    /// A press and a release at the point, as a finger taps.
    void tapAt(runtime::Point at) {
        pointer("press", at);
        pointer("release", at);
    }
    void shot(const std::string& name) {
        fs::create_directories(LARKSPIRE_SHOTS_DIR);
        const fs::path file = fs::path(LARKSPIRE_SHOTS_DIR) / (name + "-" + handsName({GetParam(), 0}) + ".png");
        EXPECT_EQ(say("shot " + file.string()), "{}");
        EXPECT_TRUE(fs::file_size(file) > 0);
    }
};

TEST_P(MenuPlaythrough, EveryIconOpensItsMovieAndTheCloseButtonBringsTheMenuBack) {
    const runtime::Size size = screen();
    say("wait 100");
    shot("menu");
    const std::string menu = say("stats");
    EXPECT_EQ(say("get movie"), "null");

    const std::vector<runtime::Pose> icons = launcher::iconGrid(4, size);
    // What each opening leaves behind on the menu: its banner strip and placeholder, the same every time.
    long band = 0;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        SCOPED_TRACE("icon " + std::to_string(i + 1));
        const runtime::Pose& icon = icons[i];
        tapAt({icon.x + icon.scaleX * launcher::iconPictureSize / 2,
               icon.y + icon.scaleY * launcher::iconPictureSize / 2});
        say("wait 500");
        EXPECT_THAT(say("get movie"), HasSubstr(R"("bounds": [0, 70, )" + std::to_string(size.width)));

        const Json spot = puppet.answer("spot movie.starEc");
        ASSERT_NE(spot.dump(), "null");
        const auto [x, y] = [&] {
            double at[2];
            std::sscanf(spot.dump().c_str(), "[%lf, %lf]", &at[0], &at[1]);
            return std::pair{at[0], at[1]};
        }();
        if (i == 0)
            shot("game");
        tapAt({x, y});
        EXPECT_THAT(say("get movie.starEc"), HasSubstr(R"("shown": false)"));
        EXPECT_THAT(say("stats"), Not(HasSubstr(R"("tweens": 0)")));

        closeTheGame();
        say("wait 100");
        EXPECT_EQ(say("get movie"), "null");
        const std::string stats = say("stats");
        if (i == 0) {
            band = objectsIn(stats) - objectsIn(menu);
            EXPECT_GT(band, 0);
        }
        EXPECT_EQ(stats, withMoreObjects(menu, band * static_cast<long>(i + 1)));
    }
    shot("menu-again");
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

INSTANTIATE_TEST_SUITE_P(Screens, MenuPlaythrough,
                         handsAt({runtime::Size{800, 480}, runtime::Size{1024, 800}, runtime::Size{1920, 1080}}),
                         handsName);

} // namespace
} // namespace puppet
