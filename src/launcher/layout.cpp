/*
 * Computes positions and scales from the screen size alone, without touching display objects.
 * Icons go in one or two rows, the background and the game area fill the space below the banner,
 * and the two buttons become squares in the bottom corners. Scales are the wanted size divided by
 * the drawn size, separately for each axis, so shapes may be stretched.
 */
#include "launcher/layout.h"

#include <cmath>

namespace launcher {
namespace {

/// The first row's cursor is a whole number of pixels: every value put into it loses its fraction.
double cut(double value) {
    return std::trunc(value);
}

runtime::Pose placed(double x, double y, double scaleX, double scaleY) {
    return {.x = x, .y = y, .scaleX = scaleX, .scaleY = scaleY};
}

void oneRow(std::size_t n, double w, double h, std::vector<runtime::Pose>& icons) {
    const double half = std::floor(static_cast<double>(n) / 2);
    double cx = cut(0.1 * w / (half + 1));
    const double ry = cut(0.25 * h);
    // One icon is drawn 0.08 of the width left of its cursor (half of one is taken as a half); two, a thirtieth.
    const double shift = n == 1 ? 2 * (0.1 * w) / (0.5 + 2) : 0.1 * w / (half + 2);
    for (std::size_t i = 0; i < n; ++i) {
        icons.push_back(
            placed(cx - shift, ry, 2 * (0.95 * w) / ((2 * half + 2) * iconPictureSize), 0.66 * h / iconPictureSize));
        cx = cut(cx + 2 * (0.9 * w) / (static_cast<double>(n) + 2) + 0.1 * w / (half + 2));
    }
}

void twoRows(std::size_t n, double w, double h, std::vector<runtime::Pose>& icons) {
    const double half = std::floor(static_cast<double>(n) / 2);
    const double count = static_cast<double>(n);
    const bool odd = n % 2 == 1;
    const double scaleY = 0.33 * h / iconPictureSize;
    // The first row's cursor is cut at each step, while the second row's lx keeps its fraction, so
    // the columns can differ by up to about a pixel: with four icons on a width of 1024, the
    // second column is at 528 above and 529.07 below.
    double cx = cut(0.1 * w / (half + 1));
    const double ry = cut(0.25 * h);
    double lx = 0.1 * w / (half + 1);
    const double ly = 0.25 * h;
    // With an odd count the first row takes the extra icon, and the second row is shifted right by half a place.
    const double places = odd ? count + 1 : count;
    const double step = 2 * (0.9 * w) / places;
    for (std::size_t i = 0; i < n; ++i) {
        // Comparing 2 * i with n gives the first row the extra icon: of five, icons 0, 1 and 2
        // stand above, 3 and 4 below.
        if (2 * i < n) {
            const double scaleX =
                odd ? 2 * (0.9 * w) / (places * iconPictureSize) : 2 * (0.95 * w) / (count * iconPictureSize);
            icons.push_back(placed(cx, ry, scaleX, scaleY));
            cx = cut(cx + step + 0.1 * w / (odd ? half + 2 : half + 1));
        } else {
            const double scaleX =
                odd ? 0.95 * w / ((half + 1) * iconPictureSize) : 2 * (0.95 * w) / (count * iconPictureSize);
            icons.push_back(placed(odd ? lx + 0.9 * w / places : lx, ly + 0.36 * h, scaleX, scaleY));
            lx += step + 0.1 * w / (half + 1);
        }
    }
}

} // namespace

// Gives one pose per icon in index order, which the launcher relies on to pair poses with picture
// names. A count of zero gives an empty list.
std::vector<runtime::Pose> iconGrid(std::size_t count, runtime::Size screen) {
    std::vector<runtime::Pose> icons;
    if (count < 3)
        oneRow(count, screen.width, screen.height, icons);
    else
        twoRows(count, screen.width, screen.height, icons);
    return icons;
}

runtime::Pose backgroundPose(runtime::Size screen) {
    return placed(0, bannerHeight, screen.width / backgroundWidth, (screen.height - bannerHeight) / backgroundHeight);
}

runtime::Pose gameAreaPose(runtime::Size screen) {
    return placed(0, bannerHeight, screen.width / gameWidth, (screen.height - bannerHeight) / gameHeight);
}

// Neither drawn size may be zero. A drawing of 50 by 25 with side 80 gets scales 1.6 and 3.2.
runtime::Pose squareOfSide(double side, double drawnWidth, double drawnHeight) {
    return placed(0, 0, side / drawnWidth, side / drawnHeight);
}

// On 1024 by 800 the side is 80, which puts the button at 944, 720, flush with the bottom right
// corner.
runtime::Pose exitButtonPose(runtime::Size screen, double drawnWidth, double drawnHeight) {
    const double side = 0.1 * screen.height;
    runtime::Pose pose = squareOfSide(side, drawnWidth, drawnHeight);
    pose.x = screen.width - side;
    pose.y = screen.height - side;
    return pose;
}

// Here x stays 0, the left edge; a height of 800 gives side 88 and y 712.
runtime::Pose closeButtonPose(runtime::Size screen, double drawnWidth, double drawnHeight) {
    const double side = 0.11 * screen.height;
    runtime::Pose pose = squareOfSide(side, drawnWidth, drawnHeight);
    pose.y = screen.height - side;
    return pose;
}

} // namespace launcher
