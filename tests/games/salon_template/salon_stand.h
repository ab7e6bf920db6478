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

/// A picture with ink all over the box.
PicturePtr inked(Rect box);
Placement picture(std::string name, Rect box, FrameSpan on = {1, 10000});
Placement area(std::string name, Rect box, FrameSpan on = {1, 10000});
Placement clip(std::string name, std::size_t definition, FrameSpan on = {1, 10000}, Point at = {});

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

} // namespace salon::testing
