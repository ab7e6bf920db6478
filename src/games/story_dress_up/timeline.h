#pragma once

#include "story_dress_up/closet.h"
#include "story_dress_up/com/dressup/data/settings.h"
#include "story_dress_up/endings.h"
#include "story_dress_up/facial.h"
#include "story_dress_up/outfit.h"

#include "runtime/display/clip.h"
#include "runtime/display/filters.h"
#include "runtime/events/event.h"
#include "runtime/motion/ease.h"
#include "runtime/sound/channel.h"

#include <memory>
#include <string>
#include <string_view>

namespace story_dress_up {

/// The story's screens, one a frame of its timeline.
enum Screen : int { preloader = 1, title, story, princes, levels, facial, closet, thumbs, ball, garden };

/// Every tween of the story that names no ease of its own.
inline constexpr runtime::Ease storyEase = runtime::Ease::sineInOut;

/// The story dress-up game: the title, the phone call, the choice of a prince, the level select, the facial and
/// the closet, our other games, and an ending with the prince she chose. Every change of screen happens under the
/// level-up panel, which comes down, shows the game's name and goes up again.
class StoryDressUpTimeline : public runtime::Clip {
public:
    /// Past the preloader, which the app never shows.
    static constexpr int START_FRAME = title;

    explicit StoryDressUpTimeline(Settings settings = {}) : settings_(std::move(settings)) {}
    const Settings& settings() const { return settings_; }

    // The change of screen under the panel.
    void Levelupfun();
    void Levelupfun1();
    void tweedsfun();
    void addlistFun();

    // The title, the story and the level select, as their clips call on.
    void ddfun1();
    void calNextAniFun();
    void unlockFun();
    void levelAccessFun();

    /// Plays the effect once, unless the sound is off.
    void clpSound(std::string_view name);
    void muteFunction();

    void stnbtnfun1(runtime::Event& event);
    void finishStoryLine(runtime::Event& event);
    void princeOverFun(runtime::Event& event);
    void princeOutFun(runtime::Event& event);
    void princeSelectFun(runtime::Event& event);
    void finishPrinceSelectFun(runtime::Event& event);
    void levelselectedFun(runtime::Event& event);
    void levelselectedoverFun(runtime::Event& event);
    void levelselectedoutFun(runtime::Event& event);
    void nextFFun(runtime::Event& event);
    void muteSound(runtime::Event& event);

    int thumbCount = 0;
    /// The level that the level select opens next: 1 the facial, 2 the closet, 3 the ending.
    double level = 1;
    bool pauseSound = false;
    /// The number of the prince or level button pressed last.
    int sno = 0;
    /// She chose the third prince, who takes her to the ball.
    bool isDate = false;
    std::shared_ptr<runtime::Channel> subSoundChannel;
    /// The princes' glow under the pointer, and the closet's.
    runtime::Glow glow1;
    double bgTransform = 0;
    std::shared_ptr<runtime::Channel> bgChannel;
    /// How far the phone story has come, 0 to 5.
    int aniCount = 0;
    int charNo = 0;
    /// What she wears, from the closet to the ending.
    OutfitState dressUpArray = startingOutfit;

    FacialLevel& facialLevel() { return facial_; }
    ClosetLevel& closetLevel() { return closet_; }

    /// A child of the screen shown, by instance names joined by dots.
    template <class T = runtime::Clip>
    T& part(std::string_view path) const {
        const runtime::DisplayObject* at = this;
        for (auto dot = path.find('.'); dot != std::string_view::npos; dot = path.find('.')) {
            at = &at->child(path.substr(0, dot));
            path.remove_prefix(dot + 1);
        }
        return at->child<T>(path);
    }

protected:
    void setUp() override;

private:
    void preloaderScreen();
    void titleScreen();
    void storyScreen();
    void princeScreen();
    void thumbsScreen();
    int nextScreen() const;
    void hgihjkgh();
    void stnfun();
    void nextPhoneAniD();
    void nextVisibilityFun();
    /// The mute button shows whether the sound is on, whatever happened since.
    void showSound();
    void armPrinces(bool on);
    void armLevelButton(runtime::Clip& button, bool on);

    Settings settings_;
    FacialLevel facial_{*this};
    ClosetLevel closet_{*this};
    Endings endings_{*this};
};

/// The story's main object, for the clips that call on it.
StoryDressUpTimeline& storyOf(const runtime::Clip& clip);

} // namespace story_dress_up
