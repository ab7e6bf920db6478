/*
 * Gives each test a started player whose services write down what they are asked instead of doing
 * it. A test builds a `Stand` from clip definitions, classes and sounds, drives the player by
 * hand, and reads the results from the recorders, which the stand shares with the player. Loads
 * and requests stay pending until the test answers them, so their timing is under its control.
 * Faults left in the log fail the test when the stand is destroyed.
 */
#pragma once

#include "runtime/player.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace runtime::testing {

/// Writes down the faults that reach the frame loop, so that a test can fail on them.
struct FaultLog : Application {
    std::vector<std::string> faults;
    void fault(std::string_view what) override { faults.emplace_back(what); }
};

/// Writes down what would have been heard.
struct Speaker : AudioOut {
    std::map<VoiceId, Voice> started;
    std::map<VoiceId, std::vector<StereoFrame>> streamed;
    std::vector<VoiceId> stopped;
    void start(VoiceId id, const Voice& voice) override { started[id] = voice; }
    // Indexing creates the empty list that `feed` needs: its at() throws for a stream that was not
    // started.
    void startStream(VoiceId id, Mix) override { streamed[id]; }
    void feed(VoiceId id, const std::vector<StereoFrame>& frames) override {
        streamed.at(id).insert(streamed.at(id).end(), frames.begin(), frames.end());
    }
    // The records of the voice stay in place, so a test can still look at them after the stop.
    void stop(VoiceId id) override { stopped.push_back(id); }
};

/// A package whose loads answer when the test says so.
struct Shelf : Package {
    std::map<std::string, LibraryPtr> movies;
    std::map<std::string, PicturePtr> pictures;
    std::vector<std::function<void()>> answers;

    void loadPicture(const std::string& path, const std::function<void(PicturePtr)>& done) override {
        // The path is looked up when the answer is given, so a test may fill the map after the
        // request. A path that is not there is answered with null.
        answers.push_back([this, path, done] { done(pictures.contains(path) ? pictures[path] : nullptr); });
    }
    void loadMovie(const std::string& path, const std::function<void(LibraryPtr)>& done) override {
        answers.push_back([this, path, done] { done(movies.contains(path) ? movies[path] : nullptr); });
    }
    void answerAll() {
        // The list is taken out before the answers run, because an answer may ask for another
        // load. That one joins the emptied list and waits for the next call.
        auto due = std::move(answers);
        answers.clear();
        for (const auto& answer : due)
            answer();
    }
};

/// A network whose answers come when the test says so.
struct Wire : Http {
    std::vector<std::pair<HttpRequest, std::function<void(std::optional<std::string>)>>> sent;
    void send(const HttpRequest& request, const std::function<void(std::optional<std::string>)>& done) override {
        sent.emplace_back(request, done);
    }
};

/// A picture with ink all over `box`.
inline PicturePtr inkedBox(std::string name, Rect box) {
    Picture picture = Picture::of(Bitmap{{2, 2}, std::vector<std::uint32_t>(4, 0xFF000000)});
    picture.name = std::move(name);
    // The bounds are replaced by the box, so a bitmap of 2 by 2 serves for any size.
    picture.bounds = box;
    return std::make_shared<const Picture>(std::move(picture));
}

inline constexpr FrameSpan always{1, 10000};

inline Placement picture(const std::string& name, Rect box, std::vector<FrameSpan> spans = {always}) {
    return {.name = name, .content = inkedBox(name, box), .spans = std::move(spans)};
}

// `definition` is an index into the clips given to the stand, so with "Main" first, 1 means the
// second one.
inline Placement nested(std::string name, std::size_t definition, std::vector<FrameSpan> spans = {always}) {
    return {.name = std::move(name), .content = NestedClip{.definition = definition}, .spans = std::move(spans)};
}

inline Placement area(std::string name, Rect box, std::vector<FrameSpan> spans = {always}) {
    return {.name = std::move(name), .content = Fill{.box = box}, .spans = std::move(spans)};
}

/// A player on a 800 by 600 stage with recording services, running a library whose main class is "Main".
class Stand {
public:
    explicit Stand(std::vector<ClipDefinition> clips, ClassRegistry classes = {}, std::vector<SoundPtr> sounds = {})
        : player_(services(), std::move(classes), 7, {800, 600}) {
        auto library = std::make_shared<Library>();
        library->mainClass = "Main";
        library->clips = std::move(clips);
        library->sounds = std::move(sounds);
        library_ = library;
        player_.start(library_);
    }

    // A test that expects a fault has to clear the log before it ends.
    ~Stand() { EXPECT_EQ(faults->faults, std::vector<std::string>{}); }

    Player& player() { return player_; }
    Movie& movie() { return *player_.movie(); }
    Clip& main() { return *movie().main(); }
    const Library& library() const { return *library_; }

    // These have to be declared above `player_`: members are initialised in this order, and
    // `services()` reads them while the player is being built.
    std::shared_ptr<FaultLog> faults = std::make_shared<FaultLog>();
    std::shared_ptr<Speaker> speaker = std::make_shared<Speaker>();
    std::shared_ptr<Shelf> shelf = std::make_shared<Shelf>();
    std::shared_ptr<Wire> wire = std::make_shared<Wire>();

private:
    Services services() {
        Services services;
        services.application = faults;
        services.audio = speaker;
        services.package = shelf;
        services.http = wire;
        return services;
    }

    LibraryPtr library_;
    Player player_;
};

} // namespace runtime::testing
