#pragma once

#include "runtime/display/pose.h"

#include <cstddef>
#include <vector>

namespace launcher {

/// The band at the top of the screen that the banner advert covers.
inline constexpr double bannerHeight = 70;
/// The strip under the banner band, over the top of the background or the game.
inline constexpr double bannerStripHeight = 40;
/// The banner band and its strip reach this far past the right edge of the screen.
inline constexpr double bannerOverhang = 100;

/// Icon and background pictures as they were drawn; their scales are worked out for these sizes.
inline constexpr double iconPictureSize = 512;
inline constexpr double backgroundWidth = 1001;
inline constexpr double backgroundHeight = 681;

/// Every game movie runs in this space, stretched over the screen under the banner band.
inline constexpr double gameWidth = 800;
inline constexpr double gameHeight = 600;

/// Where the n menu icons stand on a screen of this size, in list order: one row for one or two icons, two rows for
/// more. The first row stands at whole pixels, the second where the sums fall.
std::vector<runtime::Pose> iconGrid(std::size_t count, runtime::Size screen);

/// The background fills the screen under the banner band, whatever its aspect.
runtime::Pose backgroundPose(runtime::Size screen);

/// Takes the game area's units onto the screen under the banner band, its aspect not kept.
runtime::Pose gameAreaPose(runtime::Size screen);

/// Scales a drawing of this size into a square of this side.
runtime::Pose squareOfSide(double side, double drawnWidth, double drawnHeight);

/// The exit button: a square of a tenth of the screen height in the bottom-right corner.
runtime::Pose exitButtonPose(runtime::Size screen, double drawnWidth, double drawnHeight);

/// The close-game button: a square of 0.11 of the screen height in the bottom-left corner.
runtime::Pose closeButtonPose(runtime::Size screen, double drawnWidth, double drawnHeight);

} // namespace launcher
