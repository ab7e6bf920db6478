#pragma once

#include "movie.h"

#include <string>
#include <vector>

namespace bake {

/// The movie as the app reads it: baked, written as a movie file and read back.
runtime::LibraryPtr bakedMovie(const Folders& folders, const std::string& movie);

/// Reads a list of frames such as "1,90,180"; a frame may also be given by its label. Throws on an empty item.
std::vector<std::string> frameList(const std::string& text);

struct DrawnFrame {
    int frame = 1;
    /// The label that holds on the frame, if any.
    std::string label;
    runtime::Bitmap image;
};

/// The clip drawn by the app's renderer on each of those frames, as the timeline alone shows it, one unit a pixel.
/// All are the same size: the box around what the clip covers on any of them. Throws `std::runtime_error` for a
/// class that is not there, or a frame or label that the clip does not have.
std::vector<DrawnFrame> drawFrames(const runtime::LibraryPtr& library, const std::string& className,
                                   const std::vector<std::string>& frames);

/// The frames side by side, each labelled with its number and label.
runtime::Bitmap frameSheet(const runtime::LibraryPtr& library, const std::string& className,
                           const std::vector<std::string>& frames);

} // namespace bake
