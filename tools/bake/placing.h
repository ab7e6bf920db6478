#pragma once

#include "element.h"

#include "runtime/library/clip_definition.h"

namespace bake {

/// Reading what a clip's children say about where they stand, when and how they move. Each fails at the element.

double numberOf(const Element& at, std::string_view attribute);
/// `#rrggbb` or `#rrggbbaa`.
runtime::Colour colourOf(const Element& at, const std::string& text);
/// A flag is `true` or `false`; `pointer` is `none` or `auto`.
bool flagOf(const Element& element, std::string_view attribute, std::string_view yes = "true",
            std::string_view no = "false");
/// A frame by number or by one of the clip's labels.
int frameOf(const Element& at, std::string_view attribute, const runtime::ClipDefinition& clip);
/// `on="2-5 9 12-"`, or the whole clip.
std::vector<runtime::FrameSpan> spansOf(const Element& element, const runtime::ClipDefinition& clip);
runtime::Pose poseOf(const Element& element);
/// The keys inside the element, as tracks on the clip's timeline.
std::vector<runtime::Track> tracksOf(const Element& element, const runtime::ClipDefinition& clip);

} // namespace bake
