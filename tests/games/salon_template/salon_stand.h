#pragma once

#include "runtime/player.h"
#include "salon_template/tool_kit.h"

#include <gtest/gtest.h>

namespace salon::testing {

using namespace runtime;

/// Everything that reaches the device, written down.
struct Recorder : Application, AudioOut, Imaging, SaveDialog, Printer {
    std::vector<std::string> faults;
    std::map<VoiceId, Voice> voices;
    std::vector<VoiceId> stopped;
    std::vector<std::pair<Size, Matrix>> drawn;
    std::vector<std::string> saved;
    std::optional<Size> page;
    int pagesSent = 0;

    void fault(std::string_view what) override { faults.emplace_back(what); }
    void start(VoiceId id, const Voice& voice) override { voices[id] = voice; }
    void stop(VoiceId id) override { stopped.push_back(id); }
    Bitmap draw(const DisplayObject&, const Matrix& toBitmap, Size size, Colour) override {
        drawn.emplace_back(size, toBitmap);
        return {size, std::vector<std::uint32_t>(static_cast<std::size_t>(size.width) * size.height, white)};
    }
    Bytes encodeJpeg(const Bitmap&, int) override { return {0xFF, 0xD8}; }
    void save(const Bytes&, const std::string& name) override { saved.push_back(name); }
    std::unique_ptr<PrintJob> start() override;

    /// The names of the sounds that are playing now.
    std::vector<std::string> playing() const;
};

/// Every frame of a clip, however long it is.
inline constexpr FrameSpan always{1, 10000};

/// A picture with ink all over the box.
PicturePtr inked(Rect box);
Placement picture(std::string name, Rect box, FrameSpan on = always);
Placement area(std::string name, Rect box, FrameSpan on = always);
Placement clip(std::string name, std::size_t definition, FrameSpan on = always, Point at = {});

/// The classes that a game registers, for a stand of its movie.
ClassRegistry classesOf(void (*registerClasses)(ClassRegistry&));

/// A player running a salon movie of the test's own clips and sounds.
class SalonStand {
public:
    SalonStand(std::vector<ClipDefinition> clips, ClassRegistry classes, std::vector<std::string> sounds);
    ~SalonStand() { EXPECT_EQ(recorder->faults, std::vector<std::string>{}); }

    Player& player() { return player_; }
    Shell& shell() { return dynamic_cast<Shell&>(*player_.movie()->main()); }
    Clip& part(std::string_view path) { return shell().part(path); }
    void wait(int ms) { player_.advance(Duration(ms)); }
    void tap(Point at) {
        player_.pointerDown(at);
        player_.pointerUp(at);
    }

    std::shared_ptr<Recorder> recorder = std::make_shared<Recorder>();

private:
    Services services();

    Player player_;
};

/// A test that plays a salon on a stand as a player does: a finger that moves in small steps, presses and lets go,
/// and waits for what comes next.
class SalonTest : public ::testing::Test {
protected:
    SalonTest(std::vector<ClipDefinition> clips, ClassRegistry classes, std::vector<std::string> sounds)
        : stand(std::move(clips), std::move(classes), std::move(sounds)) {}

    Point middle(std::string_view path);
    void tap(std::string_view path) { stand.tap(middle(path)); }
    /// Moves there in a few steps, as a finger does.
    void moveTo(Point to, int steps = 4);
    void moveTo(std::string_view path) { moveTo(middle(path)); }
    int frameOf(std::string_view path) { return stand.part(path).frame(); }
    bool shown(std::string_view path) { return stand.shell().part<DisplayObject>(path).shown(); }
    int cursor() { return frameOf("dragMc"); }
    /// Whether the part is there now, on that frame.
    bool showsFrame(std::string_view path, int frame) {
        const auto* found = dynamic_cast<const Clip*>(stand.shell().findPart(path));
        return found != nullptr && found->frame() == frame;
    }
    /// Lets the game run until the condition holds, as a player waits for what comes next; false if it never does.
    bool waitFor(const std::function<bool()>& condition, int limitMs = 15000);
    /// What a player does with a tool.
    void pick(std::string_view icon);
    void dropOn(std::string_view target);
    /// Moves the tool to and fro over the target until the tool leaves the hand or changes.
    void rubOver(std::string_view target);
    /// Presses, then draws from the guide's start marker to its end marker in one movement.
    void trace(std::string_view guide);
    /// Whether a loop or tune is playing now.
    bool playing(std::string_view sound) const;

    SalonStand stand;
    Point pointer{400, 590};
};

/// A salon test of a movie whose main object is a `Timeline`.
template <class Timeline>
class SalonOf : public SalonTest {
protected:
    using SalonTest::SalonTest;

    Timeline& salon() { return dynamic_cast<Timeline&>(stand.shell()); }
};

} // namespace salon::testing
