#include "mall_library.h"

#include "app/classes.h"
#include "app/settings.h"

#include <gmock/gmock.h>

namespace mall_dress_up::testing {
namespace {

using ::testing::ElementsAre;

/// The real game, bound as the app binds it, so that what reaches the device comes from the build's settings.
class BuildSettings : public ::testing::Test {
protected:
    BuildSettings() {
        player = std::make_unique<Player>(servicesOn(network), app::appClasses(std::make_shared<AdService>()), 1,
                                          Size{800, 600});
        player->start(builtMallMovie());
    }

    Clip& game() { return *player->movie()->main(); }
    /// A press on what the path of names below the timeline leads to.
    void tap(std::string_view path) {
        const DisplayObject* object = &game();
        for (std::string_view rest = path; !rest.empty();) {
            object = &object->child(rest.substr(0, rest.find('.')));
            rest = rest.find('.') == std::string_view::npos ? "" : rest.substr(rest.find('.') + 1);
        }
        const Rect box = object->bounds();
        player->pointerDown({box.x + box.width / 2, box.y + box.height / 2});
        player->pointerUp({box.x + box.width / 2, box.y + box.height / 2});
    }
    static std::string thumbnail(std::size_t n) {
        return "file.php?f=" + std::string(app::settings::mallThumbnails.at(n)) + "&type=";
    }

    std::shared_ptr<Network> network = std::make_shared<Network>();
    std::unique_ptr<Player> player;
};

TEST_F(BuildSettings, StartTheWebAdvertServiceWithTheGameAndPublisherOfTheBuild) {
    EXPECT_THAT(network->adverts, ElementsAre("start " + std::string(app::settings::advertGame) + " " +
                                                  std::string(app::settings::advertPublisher),
                                              "debug on", "banner Level1"));
}

// Two thumbnails on the loading screen and two on the end screen, each with its own game number, in that order.
TEST_F(BuildSettings, NumberTheFourThumbnailsOfTheLoadingAndEndScreens) {
    game().gotoAndStop(1);
    tap("preloader.thumb1");
    tap("preloader.thumb2");
    game().gotoAndStop("END");
    tap("thumb_end1");
    tap("thumb_end2");
    ASSERT_EQ(network->opened.size(), 4U);
    for (std::size_t n = 0; n < 4; ++n) {
        EXPECT_THAT(network->opened[n], ::testing::StartsWith(std::string(app::settings::portalAddress)));
        EXPECT_THAT(network->opened[n], ::testing::HasSubstr(thumbnail(n)));
    }
}

} // namespace
} // namespace mall_dress_up::testing
