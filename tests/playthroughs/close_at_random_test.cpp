#include "salon_player.h"
#include "stats.h"

#include <gmock/gmock.h>

#include <fstream>
#include <iostream>
#include <map>
#include <unistd.h>

namespace puppet {
namespace {

using ::testing::HasSubstr;

/// The test process's resident memory, in bytes.
long residentBytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// The closes per game: a few dozen, or as many as `LARKSPIRE_CLOSES` says for a long run by hand.
int closesPerGame() {
    const char* closes = std::getenv("LARKSPIRE_CLOSES");
    return closes != nullptr ? std::atoi(closes) : 24;
}

/// A restless child who opens a game, plays at it for a while, anyhow, and closes it by its button at any moment:
/// while it loads, during a change of screen, with a tool in hand, in the middle of a sound. Each close brings the
/// menu back as it was.
class CloseAtRandom : public SalonPlayer {
protected:
    CloseAtRandom() : SalonPlayer(builtPackage(), "close"), random_(*GetParam().clumsySeed) {}

    int pick(int from, int to) { return std::uniform_int_distribution(from, to)(random_); }

    /// What is live on the screen now, where a press lands on it.
    std::vector<runtime::Point> liveSpots() {
        std::vector<runtime::Point> spots;
        const runtime::DisplayObject* main = puppet.find(Path{});
        if (main == nullptr)
            return spots;
        std::vector<const runtime::DisplayObject*> waiting{main};
        while (!waiting.empty() && spots.size() < 40) {
            const runtime::DisplayObject* object = waiting.back();
            waiting.pop_back();
            if (!object->shown())
                continue;
            if (object->buttonMode() || object->listens(runtime::EventType::click) ||
                object->listens(runtime::EventType::pointerDown)) {
                if (const auto at = puppet.spot(*object))
                    spots.push_back(*at);
            }
            for (const auto& child : object->children())
                waiting.push_back(child.get());
        }
        return spots;
    }
    /// Somewhere in the game area, clear of the launcher's buttons.
    runtime::Point inTheGame() {
        const runtime::Size size = screen();
        const double side = 0.11 * size.height;
        for (;;) {
            const runtime::Point at{
                static_cast<double>(pick(0, size.width - 1)),
                static_cast<double>(pick(static_cast<int>(launcher::bannerHeight), size.height - 1))};
            if (at.y < size.height - side || (at.x > side && at.x < size.width - side))
                return at;
        }
    }
    /// A live button, or a spot anywhere in the game.
    runtime::Point somewhere() {
        const std::vector<runtime::Point> live = liveSpots();
        if (!live.empty() && pick(0, 2) > 0)
            return live[static_cast<std::size_t>(pick(0, static_cast<int>(live.size()) - 1))];
        return inTheGame();
    }

    /// One thing a child does to a game: taps, double taps, drags and rubs, waits, and the other key.
    void playAnyhow() {
        if (down_)
            pointer("release", at_);
        switch (pick(0, 6)) {
        case 0:
        case 1: {
            const runtime::Point at = somewhere();
            moveTo(at, pick(1, 4));
            pointer("press", at);
            pointer("release", at);
            break;
        }
        case 2: {
            // Pressed, dragged and perhaps still held when the game is closed.
            const runtime::Point from = somewhere();
            moveTo(from, 2);
            pointer("press", from);
            moveTo(inTheGame(), pick(2, 12));
            if (pick(0, 3) > 0)
                pointer("release", at_);
            break;
        }
        case 3: {
            const runtime::Point on = inTheGame();
            moveTo(on, 3);
            for (int move = pick(10, 120); move > 0; --move)
                pointer("move", on + runtime::Point{move % 2 == 0 ? 3.0 : -3.0, 0});
            break;
        }
        case 4:
            say("key other");
            break;
        default:
            say("wait " + std::to_string(pick(0, 1) == 0 ? pick(0, 200) : pick(200, 4000)));
        }
    }

    /// The game under the icon, played anyhow for a while and closed.
    void openPlayAndClose(std::size_t icon) {
        const runtime::Pose pose = launcher::iconGrid(4, screen()).at(icon);
        const runtime::Point at{pose.x + pose.scaleX * launcher::iconPictureSize / 2,
                                pose.y + pose.scaleY * launcher::iconPictureSize / 2};
        moveTo(at, 2);
        pointer("press", at);
        pointer("release", at);
        // Now and then closed while it loads; as a rule, some way in.
        if (pick(0, 5) > 0) {
            say("wait " + std::to_string(pick(0, 800)));
            for (int acts = pick(0, 60); acts > 0; --acts)
                playAnyhow();
        }
        if (down_)
            pointer("release", at_);
        countTheMoment();
        closeTheGame();
    }

    /// What was going on when the game was closed, counted for the report of the run.
    void countTheMoment() {
        const runtime::Stats now = puppet.player().stats();
        const std::string label = this->label();
        ++moments_[say("get movie") == "null" ? "loading" : "screen " + label];
        if (now.tweens > 0)
            ++moments_["tweening"];
        if (now.channels > 0)
            ++moments_["sounding"];
        if (!now.pointerShown)
            ++moments_["tool in hand"];
        if (field(say("get movie.leveluppans"), "y").value_or(-300) > -299)
            ++moments_["level-up panel down"];
    }

    std::map<std::string, int> moments_;

    std::mt19937 random_;
};

TEST_P(CloseAtRandom, EveryGameClosedAtAnyMomentLeavesTheMenuAsItWasAndMemoryFlat) {
    say("wait 100");
    const std::string menu = say("stats");
    long band = 0;
    long opened = 0;
    const int closes = closesPerGame();
    long halfway = 0;
    for (int round = 0; round < closes; ++round) {
        for (std::size_t icon = 0; icon < 4; ++icon) {
            SCOPED_TRACE("round " + std::to_string(round) + ", game " + std::to_string(icon + 1));
            ASSERT_NO_FATAL_FAILURE(openPlayAndClose(icon));
            ++opened;
            say("wait 100");
            ASSERT_EQ(say("get movie"), "null");
            const std::string stats = say("stats");
            // Each opening leaves a banner strip and its placeholder on top of the last ones: their objects are
            // the one allowance.
            if (opened == 1)
                band = objectsIn(stats) - objectsIn(menu);
            ASSERT_EQ(stats, withMoreObjects(menu, band * opened));
            say("log");
        }
        if (round == closes / 2)
            halfway = residentBytes();
    }
    const long end = residentBytes();
    std::cout << "closes per game " << closes << ", objects per opening " << band << ", resident memory halfway "
              << halfway / 1024 << " KiB, at the end " << end / 1024 << " KiB\nclosed at:";
    for (const auto& [moment, count] : moments_)
        std::cout << " " << moment << " " << count << ";";
    std::cout << "\n";
#if !defined(__SANITIZE_ADDRESS__)
    EXPECT_LT(end - halfway, 16L << 20) << "memory grows with the closes";
#endif
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseAtRandom, ::testing::Values(Hands{{800, 480}, 1}, Hands{{1920, 1080}, 2}),
                         handsName);

} // namespace
} // namespace puppet
