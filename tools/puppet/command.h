#pragma once

#include "runtime/geometry.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace puppet {

/// A line that is not a command; its text is the answer's error.
class BadCommand : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// An object named from the open movie's main object down: each step is an instance name, looked for breadth first
/// below the object before it, or a child's index.
struct Path {
    using Step = std::variant<std::string, std::size_t>;
    std::vector<Step> steps;

    friend bool operator==(const Path&, const Path&) = default;
};

struct Pointer {
    enum class Kind { move, press, release };
    Kind kind = Kind::move;
    runtime::Point at;

    friend bool operator==(const Pointer&, const Pointer&) = default;
};

enum class DeviceKey { back, menu, search, other };

struct KeyPress {
    DeviceKey key = DeviceKey::other;
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

struct Wait {
    std::chrono::milliseconds time{};
    friend bool operator==(const Wait&, const Wait&) = default;
};

struct Get {
    Path path;
    friend bool operator==(const Get&, const Get&) = default;
};

struct Spot {
    Path path;
    friend bool operator==(const Spot&, const Spot&) = default;
};

struct Shot {
    std::string file;
    friend bool operator==(const Shot&, const Shot&) = default;
};

struct ReadLog {
    friend bool operator==(const ReadLog&, const ReadLog&) = default;
};

struct Stats {
    friend bool operator==(const Stats&, const Stats&) = default;
};

using Command = std::variant<Pointer, KeyPress, Wait, Get, Spot, Shot, ReadLog, Stats>;

/// Reads one line of the puppet's input. Throws `BadCommand`.
Command parseCommand(std::string_view line);

} // namespace puppet
