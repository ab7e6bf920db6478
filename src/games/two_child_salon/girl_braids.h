#pragma once

#include "two_child_salon/sounds.h"

#include <array>

namespace two_child_salon {

/// The girl's braids: she chooses one of three designs, traces it strand by strand, and gets four accessories.
class GirlBraids : public salon::ToolLevel {
public:
    /// `done` is told when the player leaves her for the chooser.
    GirlBraids(salon::Shell& shell, std::function<void()> done);

    void enter() override;

private:
    /// The cursor's frames.
    enum InHand : int { tracingCursor = 39, firstAccessoryInHand = 47 };

    void choosing();
    void tracing();
    void accessories();
    void finishStroke(int guide);

    std::function<void()> done_;
    salon::StyleChooser chooser{
        shell_,
        sounds::kit,
        {.panel = "zoomMb", .pictures = {"hairMd1", "hairMd2", "hairMd3"}, .ok = "okbtn1", .overlay = "screenMc3"}};
    salon::Stroke strand{shell_, {.guide = "dragarr3", .tracingFrames = {tracingCursor}}};
    std::array<salon::Icon, 4> icons{{{shell_, "io1"}, {shell_, "io2"}, {shell_, "io3"}, {shell_, "io4"}}};
};

} // namespace two_child_salon
