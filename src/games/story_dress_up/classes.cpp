#include "story_dress_up/classes.h"

#include "story_dress_up/links.h"
#include "story_dress_up/timeline.h"

#include "runtime/movie.h"

namespace story_dress_up {
namespace {

using namespace std::chrono_literals;
using Scope = runtime::ClassRegistry::Scope;
using Call = void (StoryDressUpTimeline::*)();

/// At the frame the clip stops and calls on the story.
void stopAndCall(Scope& scope, const std::string& className, std::initializer_list<std::pair<int, Call>> calls) {
    std::vector<std::pair<int, Call>> at(calls);
    scope.add(className, [at](runtime::Clip& clip) {
        for (const auto& [frame, method] : at)
            clip.script(frame, [&clip, call = method] {
                clip.stop();
                (storyOf(clip).*call)();
            });
    });
}

/// One link of the title's chain: at its last frame the clip sends its holder on to the holder's frame 2.
void sendsHolderOn(Scope& scope, const std::string& className, int last) {
    scope.add(className, [last](runtime::Clip& clip) {
        clip.script(last, [&clip] {
            clip.stop();
            dynamic_cast<runtime::Clip&>(*clip.parent()).gotoAndStop(2);
        });
    });
}

/// A holder of the title's chain: at its frame 2 it plays the chain's next link, on the story's screen, from its
/// frame 2.
void playsNextLink(Scope& scope, const std::string& className, const std::string& next) {
    scope.add(className, [next](runtime::Clip& clip) {
        clip.script(2, [&clip, next] { storyOf(clip).part(next).gotoAndPlay(2); });
    });
}

void titleClips(Scope& scope) {
    // The princes stride in, then the question mark pops, then the play button bounces in.
    sendsHolderOn(scope, "TitlePrinceAnimation1_126", 55);
    playsNextLink(scope, "TitlePrinceAnimation_125", "que.que");
    sendsHolderOn(scope, "TitleQuestionAnimation1_20", 16);
    playsNextLink(scope, "TitleQuestionAnimation_19", "btn");
    stopAndCall(scope, "TitleButtonAnimation_133", {{27, &StoryDressUpTimeline::ddfun1}});
}

void storyClips(Scope& scope) {
    stopAndCall(scope, "Story_152",
                {{15, &StoryDressUpTimeline::calNextAniFun}, {26, &StoryDressUpTimeline::calNextAniFun}});
    stopAndCall(scope, "Phone_154", {{21, &StoryDressUpTimeline::calNextAniFun}});
    // The phone being answered plays on past its call; the call on the mobile replaces it.
    scope.add("PhoneTransition_155",
              [](runtime::Clip& clip) { clip.script(25, [&clip] { storyOf(clip).calNextAniFun(); }); });
    stopAndCall(scope, "Mobile_158", {{55, &StoryDressUpTimeline::calNextAniFun}});
}

void sharedClips(Scope& scope) {
    // The panel's title, once in, sends the panel up.
    stopAndCall(scope, "Title2Animation_151", {{18, &StoryDressUpTimeline::tweedsfun}});
    stopAndCall(scope, "Lock_180", {{30, &StoryDressUpTimeline::levelAccessFun}});
}

void facialClips(Scope& scope) {
    // Her opening bubble, once read, hands over to the brush.
    scope.add("Speech5_209", [](runtime::Clip& clip) {
        clip.script(34, [&clip] {
            clip.stop();
            auto& story = storyOf(clip);
            clip.movie()->after(1500ms, [&story] { story.facialLevel().nextActioFun(); });
        });
    });
}

void closetClips(Scope& scope) {
    // Her bubble in the closet shows its line as it comes up.
    scope.add("Speech3_301",
              [](runtime::Clip& clip) { clip.script(16, [&clip] { storyOf(clip).closetLevel().speechAniFun1(); }); });
}

} // namespace

void registerClasses(runtime::ClassRegistry& classes, const Settings& settings) {
    auto& scope = classes.movie("StoryDressUp");
    scope.add("StoryDressUp", [settings] { return std::make_shared<StoryDressUpTimeline>(settings); });
    registerLinkClasses(scope);
    titleClips(scope);
    storyClips(scope);
    sharedClips(scope);
    facialClips(scope);
    closetClips(scope);
}

} // namespace story_dress_up
