#include "salon_player.h"

#include "runtime/library/sound.h"

#include <gmock/gmock.h>

#include <array>
#include <cmath>
#include <fstream>
#include <regex>

namespace puppet {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;
using ::testing::Not;

/// Plays the girl's side of the two-child salon as a child would, by pointer alone, looking at each screen.
class SalonPlaythrough : public SalonPlayer {
protected:
    // Clumsy hands keep off the music and effects switches, which the playthroughs listen by.
    SalonPlaythrough() : SalonPlayer(builtPackage(), "salon", {"snd_mc", "snd_mc1"}) {}

    /// Takes the tool from its icon once it is lit, and drops it on its target.
    void pickAndDrop(const std::string& icon, int ready, const std::string& target) {
        ASSERT_TRUE(waitFor([&] { return frame(icon) == ready && spot(icon); })) << icon;
        tap(icon);
        const auto on = spot(target, false);
        ASSERT_TRUE(on) << target;
        moveTo(*on);
        pointer("press", *on);
        pointer("release", *on);
        EXPECT_EQ(frame("dragMc"), 1) << target;
    }
    /// Moves the tool in hand to and fro over its target until the rub is done and the hand is empty.
    void rub(const std::string& target) {
        ASSERT_NO_FATAL_FAILURE(SalonPlayer::rub(target));
        EXPECT_EQ(frame("dragMc"), 1) << target;
    }
    void pickAndRub(const std::string& icon, int ready, const std::string& target) {
        ASSERT_TRUE(waitFor([&] { return frame(icon) == ready && spot(icon); })) << icon;
        tap(icon);
        rub(target);
    }
    /// Draws the guide's stroke with the tracing cursor, the girl's unless told.
    void trace(const std::string& guide, int tracingFrame = 39) {
        // A stroke that a clumsy hand swept off its guide is drawn again, and so the strokes may run out early.
        const bool ready = waitFor([&] { return frame("dragMc") == tracingFrame; });
        if (!ready && !tidy())
            return;
        ASSERT_TRUE(ready) << guide;
        ASSERT_NO_FATAL_FAILURE(SalonPlayer::trace(guide));
        for (int again = 0; !tidy() && again < 3 && !waitFor([&] { return frame("dragMc") == 1; }, 300); ++again)
            ASSERT_NO_FATAL_FAILURE(SalonPlayer::trace(guide));
        EXPECT_EQ(frame("dragMc"), 1) << guide;
    }
    /// Taps the menu's first icon, the salon's.
    void openTheSalon() {
        ASSERT_NO_FATAL_FAILURE(openGame(0));
        ASSERT_EQ(label(), "startPage");
    }
    void pressMarker(const std::string& zone) {
        ASSERT_TRUE(waitFor([&] { return spot(zone).has_value(); })) << zone;
        tap(zone);
    }

    /// Her four accessories, each from its icon to its place.
    void putOnAccessories(const std::vector<std::pair<std::string, std::string>>& places) {
        for (const auto& [accessory, place] : places)
            ASSERT_NO_FATAL_FAILURE(pickAndDrop(accessory, 2, place));
    }
    /// From the start page through the girl's salon and braids, back to the chooser with the boy open.
    void playTheGirl(const std::string& prefix = "") {
        say("wait 2000");
        ASSERT_NO_FATAL_FAILURE(tap("playbut"));
        say("wait 1200");
        chooserListeners = field(say("stats"), "listeners");
        ASSERT_NO_FATAL_FAILURE(tap("iconMc1"));
        ASSERT_EQ(label(), "level1");
        say("wait 800");
        shot(prefix + "salon");

        // Her salon, tool by tool.
        ASSERT_NO_FATAL_FAILURE(pickAndDrop("iconW", 2, "arrMc.hitEc1"));
        shot(prefix + "towel");
        ASSERT_NO_FATAL_FAILURE(pickAndDrop("toolSc1", 2, "oilKc"));
        ASSERT_TRUE(waitFor([&] { return frame("dragMc") == 29; }));
        ASSERT_NO_FATAL_FAILURE(rub("oilKc1"));
        shot(prefix + "massaged");
        ASSERT_NO_FATAL_FAILURE(pickAndDrop("iconW", 5, "arrMc.hitEc2"));
        say("wait 1500");
        shot(prefix + "cover-wait");
        ASSERT_NO_FATAL_FAILURE(pressMarker("arrMc.hitEc3"));
        ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc7", 2, "waterWc"));
        ASSERT_NO_FATAL_FAILURE(pickAndDrop("toolSc5", 2, "shamSc"));
        ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc2", 2, "waterWc"));
        shot(prefix + "lather");
        ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc7", 4, "waterWc"));
        ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc4", 2, "waterWc"));
        ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc6", 2, "dryy"));
        ASSERT_NO_FATAL_FAILURE(pickAndRub("toolSc3", 2, "extrakk"));
        shot(prefix + "combed");
        for (int strand = 1; strand <= 4; ++strand)
            ASSERT_NO_FATAL_FAILURE(trace("dragarr2"));
        shot(prefix + "strands");
        ASSERT_NO_FATAL_FAILURE(pressMarker("arrMc.hitEc4"));
        ASSERT_NO_FATAL_FAILURE(pickAndDrop("iu1", 2, "arrMc.hitEc5"));
        ASSERT_NO_FATAL_FAILURE(pickAndDrop("iu2", 2, "arrMc.hitEc6"));
        ASSERT_NO_FATAL_FAILURE(pickAndDrop("iu3", 2, "arrMc.hitEc7"));
        shot(prefix + "dressed");
        ASSERT_NO_FATAL_FAILURE(putOnAccessories({{"iu4", "yew3"}, {"iu5", "yew1"}, {"iu6", "yew2"}, {"iu7", "yew6"}}));
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nextbutM2", prefix + "salon-done"));
        ASSERT_EQ(label(), "level3");

        // Her braids: the second design, five strands, then four accessories.
        ASSERT_TRUE(waitFor([&] { return spot("hairMd2").has_value(); }));
        say("wait 1000");
        shot(prefix + "designs");
        ASSERT_NO_FATAL_FAILURE(tap("hairMd2"));
        ASSERT_TRUE(waitFor([&] { return spot("okbtn1").has_value(); }));
        say("wait 1000");
        ASSERT_NO_FATAL_FAILURE(tap("okbtn1"));
        for (int strand = 1; strand <= 5; ++strand)
            ASSERT_NO_FATAL_FAILURE(trace("dragarr3"));
        shot(prefix + "braided");
        ASSERT_NO_FATAL_FAILURE(putOnAccessories({{"io1", "dew1"}, {"io2", "dew3"}, {"io3", "dew2"}, {"io4", "dew4"}}));
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nextbutM3", prefix + "braids-done"));
        ASSERT_EQ(label(), "selectPage");
        say("wait 1200");
        shot(prefix + "chooser-boy");
    }

    /// How a tool goes from its icon to its target: held down all the way, or tapped on and tapped off.
    enum class Drop { drag, tap };

    /// Takes the tool from its lit icon, or waits for the step that hands it over when there is no icon.
    void take(const std::string& icon, int ready, int inHand, Drop drop) {
        if (!icon.empty()) {
            ASSERT_TRUE(waitFor([&] { return frame(icon) == ready && spot(icon); })) << icon;
            const auto at = restingSpot(icon);
            ASSERT_TRUE(at) << icon;
            moveTo(*at);
            pointer("press", *at);
            if (drop == Drop::tap)
                pointer("release", *at);
        }
        ASSERT_TRUE(waitFor([&] { return frame("dragMc") == inHand; })) << icon << " gives " << inHand;
    }
    void dropTool(const std::string& icon, int ready, int inHand, const std::string& target, Drop drop) {
        ASSERT_NO_FATAL_FAILURE(take(icon, ready, inHand, drop));
        ASSERT_NO_FATAL_FAILURE(dropOn(target));
        EXPECT_TRUE(waitFor([&] { return frame("dragMc") != inHand; }, 300)) << target;
    }
    void rubTool(const std::string& icon, int ready, int inHand, const std::string& target, Drop drop) {
        ASSERT_NO_FATAL_FAILURE(take(icon, ready, inHand, drop));
        // A tool dragged from its icon is let go of before the rub; one handed over was never held down.
        if (down_)
            pointer("release", at_);
        ASSERT_NO_FATAL_FAILURE(rub(target));
    }

    /// The boy's salon for one haircut, by pointer alone, with a look at the screen after each step.
    void playTheBoy(int haircut, Drop drop, const std::string& prefix) {
        const std::string hair = "hrr" + std::to_string(haircut) + ".";
        int shots = 0;
        const auto look = [&](const std::string& step) {
            say("wait 100");
            shot(prefix + std::to_string(++shots) + "-" + step);
        };
        ASSERT_NO_FATAL_FAILURE(dropTool("toolMc6", 2, 2, "hitRc1", drop));
        look("towel");
        ASSERT_NO_FATAL_FAILURE(dropTool("toolMc1", 2, 3, "creams", drop));
        look("cream");
        ASSERT_NO_FATAL_FAILURE(dropTool("toolMc2", 2, 4, "dropsMc", drop));
        look("drops");
        // The close-up: a cotton bud dabbed on, a soothing stroke, and an ointment on each of two spots.
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("toolMc5"));
        look("close-up");
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("hitRc2"));
        ASSERT_NO_FATAL_FAILURE(dropTool("", 0, 5, "hitRc3", drop));
        look("cotton-bud");
        ASSERT_NO_FATAL_FAILURE(trace("dragarr2", 6));
        look("stroke");
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("hitRc4"));
        for (const char* spotOnFace : {"dts1", "dts2"})
            ASSERT_NO_FATAL_FAILURE(dropTool("", 0, 7, spotOnFace, drop));
        look("ointment");
        // Oil on three spots, massaged in, and the cover for the wait.
        ASSERT_NO_FATAL_FAILURE(dropTool("toolMc8", 2, 8, "Model.oil1", drop));
        for (const char* oil : {"Model.oil2", "Model.oil3"})
            ASSERT_NO_FATAL_FAILURE(dropTool("", 0, 8, oil, drop));
        ASSERT_NO_FATAL_FAILURE(rubTool("", 0, 9, "oilSc", drop));
        look("massage");
        ASSERT_NO_FATAL_FAILURE(dropTool("iconSc", 2, 10, "hitRc5", drop));
        look("cover");
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("hitRc6"));
        look("cover-off");
        // The haircut: chosen, combed and cut, and the second one trimmed.
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("hairMs" + std::to_string(haircut)));
        look("chosen");
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("okbtn"));
        ASSERT_NO_FATAL_FAILURE(rubTool("toolMc3", 2, 11, hair + "exx", drop));
        look("combed");
        ASSERT_NO_FATAL_FAILURE(take("toolMc4", 2, 12, drop));
        for (int piece = 1; frame(hair + "hc" + std::to_string(piece)) == 2; ++piece)
            ASSERT_NO_FATAL_FAILURE(dropOn(hair + "hc" + std::to_string(piece)));
        EXPECT_TRUE(waitFor([&] { return frame("dragMc") == 1; }, 300)) << "the scissors go back after the last cut";
        look("cut");
        if (haircut == 2) {
            ASSERT_NO_FATAL_FAILURE(take("iconSc", 5, 13, drop));
            for (const char* side : {"hrr2.trim1", "hrr2.trim2"}) {
                const auto on = spot(side, false);
                ASSERT_TRUE(on) << side;
                moveTo(*on);
                for (int move = 0; move < 400 && frame(side) < 180; ++move)
                    pointer("move", *on + runtime::Point{move % 2 == 0 ? 2.0 : -2.0, 0});
            }
            EXPECT_EQ(frame("dragMc"), 1);
            look("trimmed");
        }
        // The dye, mixed in the bowl and rubbed in for a wait.
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nextbutM"));
        ASSERT_NO_FATAL_FAILURE(dropTool("toolMc12", 2, 14, "hitRc7", drop));
        ASSERT_NO_FATAL_FAILURE(dropTool("toolMc10", 2, 15, "hitRc8", drop));
        ASSERT_NO_FATAL_FAILURE(dropTool("toolMc9", 2, 16, "hitRc8", drop));
        look("bowl");
        ASSERT_NO_FATAL_FAILURE(dropTool("iconSc", 7, 17, "hitRc8", drop));
        ASSERT_NO_FATAL_FAILURE(rubTool("", 0, 18, "pinkcream.a1", drop));
        look("dyed");
        // The wash on the one water, then the dryer, the comb and the styling.
        ASSERT_NO_FATAL_FAILURE(rubTool("toolMc18", 2, 19, "waterSc", drop));
        ASSERT_NO_FATAL_FAILURE(dropTool("toolMc7", 2, 20, "shampooMc", drop));
        ASSERT_NO_FATAL_FAILURE(rubTool("toolMc17", 2, 21, "waterSc", drop));
        look("lather");
        ASSERT_NO_FATAL_FAILURE(rubTool("toolMc18", 4, 22, "waterSc", drop));
        ASSERT_NO_FATAL_FAILURE(rubTool("toolMc15", 2, 23, "waterSc", drop));
        look("washed");
        ASSERT_NO_FATAL_FAILURE(rubTool("toolMc13", 2, 24, hair + "exx", drop));
        ASSERT_NO_FATAL_FAILURE(rubTool("toolMc14", 2, 25, hair + "exx", drop));
        ASSERT_NO_FATAL_FAILURE(rubTool("toolMc16", 2, 26, hair + "colws1", drop));
        look("styled");
        // The towel off, his clothes and sunglasses on, and his banner.
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("hitRc9"));
        look("towel-off");
        ASSERT_NO_FATAL_FAILURE(dropTool("iconSc", 11, 51, "hitRc9", drop));
        ASSERT_NO_FATAL_FAILURE(dropTool("iconSc", 9, 38, "hitRc10", drop));
        look("dressed");
        ASSERT_NO_FATAL_FAILURE(tapWhenArmed("nextbutM1"));
        ASSERT_EQ(label(), "finalPage");
    }

    /// What the window's sound device has recorded so far, in bytes; nothing without a window.
    static std::optional<std::uintmax_t> recorded() {
        const char* file = std::getenv("SDL_DISKAUDIOFILE");
        std::error_code error;
        if (file == nullptr || !fs::exists(file, error))
            return std::nullopt;
        return fs::file_size(file, error);
    }
    /// The share of the seconds recorded since the offset that sound: 16-bit stereo frames at the mixer's rate.
    static double soundingSeconds(std::uintmax_t from) {
        std::ifstream in(std::getenv("SDL_DISKAUDIOFILE"), std::ios::binary);
        in.seekg(static_cast<std::streamoff>(from));
        std::vector<std::int16_t> second(static_cast<std::size_t>(runtime::sampleRate) * 2);
        int seconds = 0;
        int sounding = 0;
        while (in.read(reinterpret_cast<char*>(second.data()), static_cast<std::streamsize>(second.size() * 2))) {
            double sum = 0;
            for (const std::int16_t sample : second)
                sum += static_cast<double>(sample) * sample;
            ++seconds;
            // Quieter than -50 dB is silence.
            if (std::sqrt(sum / static_cast<double>(second.size())) > 32768 * 0.00316)
                ++sounding;
        }
        return seconds == 0 ? 0 : static_cast<double>(sounding) / seconds;
    }

    static std::string contents(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    /// Save and print on the final page. In a window they go through the device's own dialogs, each also cancelled.
    void keepThePicture() {
        const fs::path home = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
        const fs::path picture = home / "Pictures" / "Cobbleway.jpg";
        const fs::path pdf = home / "Documents" / "Larkspire.pdf";
        const auto answer = [&](const std::string& dialog, const std::string& key) {
            if (!twin)
                return;
            shot("window-before-" + dialog + "-" + key);
            ASSERT_TRUE(twin->waitForDialog(dialog))
                << dialog << " is not there; the keyboard is with " << twin->focused();
            twin->key(key);
            ASSERT_TRUE(twin->waitForTheApp()) << "the app has the keyboard again after " << dialog;
            say("wait 500");
        };

        ASSERT_NO_FATAL_FAILURE(tap("saveBut"));
        ASSERT_NO_FATAL_FAILURE(answer("Save", "Escape"));
        if (twin) {
            EXPECT_FALSE(fs::exists(picture)) << "a cancelled save writes nothing";
        }
        ASSERT_NO_FATAL_FAILURE(tap("saveBut"));
        ASSERT_NO_FATAL_FAILURE(answer("Save", "Return"));
        std::string saved;
        if (twin) {
            ASSERT_TRUE(fs::exists(picture));
            // Baseline (not interlaced), the picture's size, and the encoder's quality.
            EXPECT_EQ(commandOutput("identify -format '%m %w %h %Q %[interlace]' " + picture.string()),
                      "JPEG 800 480 100 None");
            saved = contents(picture);
            fs::copy_file(picture, fs::path(LARKSPIRE_SHOTS_DIR) / "window-saved.jpg",
                          fs::copy_options::overwrite_existing);
        }
        ASSERT_NO_FATAL_FAILURE(tap("saveBut"));
        ASSERT_NO_FATAL_FAILURE(answer("Save", "Escape"));
        if (twin) {
            EXPECT_EQ(contents(picture), saved) << "a cancelled save leaves the file as it was";
        }

        ASSERT_NO_FATAL_FAILURE(tap("printBut"));
        ASSERT_NO_FATAL_FAILURE(answer("Print", "Escape"));
        if (twin) {
            EXPECT_FALSE(fs::exists(pdf)) << "a cancelled print prints nothing";
        }
        ASSERT_NO_FATAL_FAILURE(tap("printBut"));
        ASSERT_NO_FATAL_FAILURE(answer("Print", "Return"));
        if (twin) {
            ASSERT_TRUE(fs::exists(pdf));
            const fs::path page = fs::path(LARKSPIRE_SHOTS_DIR) / "window-printed";
            EXPECT_EQ(
                commandOutput("pdftoppm -r 60 -png -singlefile " + pdf.string() + " " + page.string() + " && echo ok"),
                "ok");
            // The picture is printed across the top of the page, scaled to its width: far darker there than the
            // bare paper below it.
            const auto lightness = [&](const char* side) {
                return std::stod(commandOutput("convert " + page.string() + ".png -gravity " + side +
                                               " -crop 100%x30%+0+0 -format '%[fx:mean]' info:"));
            };
            EXPECT_LT(lightness("north"), lightness("south") - 0.1);
        }

        const std::string log = say("log");
        const auto times = [&](const std::string& line) {
            const std::regex entry("\"" + line + "\"");
            return std::distance(std::sregex_iterator(log.begin(), log.end(), entry), std::sregex_iterator());
        };
        // A double tap saves or prints twice.
        if (tidy()) {
            EXPECT_EQ(times("save Cobbleway.jpg"), 3) << log;
            EXPECT_EQ(times("print 1"), 2) << log;
        }
    }

    /// A whole game that ends with the boy's haircut, from the menu to the replay. The first also switches the music
    /// on, and keeps the picture.
    void playTheBoysGame(int haircut, Drop drop) {
        ASSERT_NO_FATAL_FAILURE(openTheSalon());
        ASSERT_NO_FATAL_FAILURE(tap("snd_mc1.snd1_mc1"));
        std::optional<std::uintmax_t> musicFrom;
        if (haircut == 1) {
            ASSERT_NO_FATAL_FAILURE(tap("snd_mc.snd1_mc"));
            EXPECT_THAT(say("log"), HasSubstr("sound bg1"));
            musicFrom = recorded();
        }
        const std::string prefix = "boy" + std::to_string(haircut) + "-";
        ASSERT_NO_FATAL_FAILURE(playTheGirl(prefix + "girl-"));
        ASSERT_NO_FATAL_FAILURE(tap("iconMc2"));
        ASSERT_EQ(label(), "level2");
        ASSERT_NO_FATAL_FAILURE(playTheBoy(haircut, drop, prefix));
        say("wait 1200");
        shot(prefix + "final");
        EXPECT_TRUE(shown("bgMc.hrr" + std::to_string(haircut)));
        EXPECT_TRUE(shown("bgMc.sunglass"));
        const std::string log = say("log");
        EXPECT_THAT(log, HasSubstr("sound dreeupsud1"));
        EXPECT_THAT(log, Not(HasSubstr("fault")));
        if (haircut == 1) {
            ASSERT_NO_FATAL_FAILURE(keepThePicture());
            if (musicFrom) {
                EXPECT_GT(soundingSeconds(*musicFrom), 0.95) << "the music plays on from when it was switched on";
            }
        }
        ASSERT_NO_FATAL_FAILURE(tap("replayBut"));
        EXPECT_EQ(label(), "startPage");
    }

    /// The movie's listeners on the chooser, before her levels.
    std::optional<double> chooserListeners;
};

TEST_P(SalonPlaythrough, TheTitleLeadsToTheChooserWhereOnlyTheGirlCanBeChosen) {
    ASSERT_NO_FATAL_FAILURE(openTheSalon());
    EXPECT_EQ(frame("snd_mc"), 2);
    EXPECT_EQ(frame("snd_mc1"), 2);
    EXPECT_FALSE(shown("playbut")) << "the play button comes with the title";
    say("wait 2000");
    shot("start");
    ASSERT_NO_FATAL_FAILURE(tap("playbut"));
    ASSERT_EQ(label(), "selectPage");
    say("wait 1200");
    shot("chooser");
    EXPECT_THAT(say("log"), Not(HasSubstr("sound"))) << "the title is silent";
    ASSERT_NO_FATAL_FAILURE(tap("snd_mc.snd1_mc"));
    ASSERT_NO_FATAL_FAILURE(tap("snd_mc1.snd1_mc1"));
    ASSERT_NO_FATAL_FAILURE(tap("arrowClip1"));
    // The arrow sounds as the finger comes over it and again as it turns the cards.
    if (tidy()) {
        EXPECT_THAT(say("log"), HasSubstr(R"("sound bg1", "sound btn", "sound btn", "sound introsud")"));
    }
    say("wait 1200");
    shot("chooser-boy-locked");
    EXPECT_EQ(frame("iconMc2"), 2);
    EXPECT_EQ(say("spot movie.iconMc2"), "null") << "a locked card takes no press";
    ASSERT_NO_FATAL_FAILURE(tap("arrowClip2"));
    say("wait 1200");
    EXPECT_TRUE(shown("iconMc1"));
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

TEST_P(SalonPlaythrough, TheGirlIsWashedDressedAndBraidedAndThenTheBoyIsOpen) {
    ASSERT_NO_FATAL_FAILURE(openTheSalon());
    ASSERT_NO_FATAL_FAILURE(playTheGirl());
    EXPECT_TRUE(shown("iconMc2"));
    EXPECT_EQ(frame("iconMc2"), 1);
    // Stray keys and fingers leave the sounds and the hovers otherwise, and what listens to them.
    if (tidy()) {
        EXPECT_EQ(field(say("stats"), "listeners"), chooserListeners) << "her levels' handlers are gone";
    }

    // His screen is open to him now.
    ASSERT_NO_FATAL_FAILURE(tap("iconMc2"));
    EXPECT_EQ(label(), "level2");
    say("wait 6000");
    shot("boy");
    EXPECT_THAT(say("log"), Not(HasSubstr("fault")));
}

// The boy's three haircuts, each a whole game: the girl first, then him, then the final page and a replay. The
// second is played with taps, the others with the finger held down.

TEST_P(SalonPlaythrough, TheBoysFirstHaircutIsCombedAndCut) {
    ASSERT_NO_FATAL_FAILURE(playTheBoysGame(1, Drop::drag));
}

TEST_P(SalonPlaythrough, TheBoysSecondHaircutIsTrimmedTooAndItsToolsAreDroppedWithTaps) {
    ASSERT_NO_FATAL_FAILURE(playTheBoysGame(2, Drop::tap));
}

TEST_P(SalonPlaythrough, TheBoysThirdHaircutIsCombedAndCut) {
    ASSERT_NO_FATAL_FAILURE(playTheBoysGame(3, Drop::drag));
}

INSTANTIATE_TEST_SUITE_P(Screens, SalonPlaythrough, handsAt({runtime::Size{800, 480}, runtime::Size{1920, 1080}}),
                         handsName);

} // namespace
} // namespace puppet
