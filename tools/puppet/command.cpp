/*
 * Turns one line of text into a typed command. The line is cut into words, the first word picks
 * the command, and a helper for that command checks the argument count and converts the rest.
 * Whatever does not fit is thrown as BadCommand with a text for the user, so a command is returned
 * only when its whole line was understood.
 */
#include "puppet/command.h"

#include <charconv>

namespace puppet {
namespace {

std::vector<std::string_view> words(std::string_view line) {
    std::vector<std::string_view> result;
    std::size_t at = 0;
    while (true) {
        at = line.find_first_not_of(" \t\r", at);
        if (at == std::string_view::npos)
            return result;
        // The last word has no blank after it; the search then gives npos, which min turns into
        // the line's length.
        const std::size_t end = std::min(line.find_first_of(" \t\r", at), line.size());
        result.push_back(line.substr(at, end - at));
        at = end;
    }
}

template <typename Number>
Number number(std::string_view text, std::string_view what) {
    Number value{};
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be used up: "12px" stops at the p and is refused, and so is an empty
    // text.
    if (failure != std::errc{} || end != text.data() + text.size())
        throw BadCommand("not " + std::string(what) + ": " + std::string(text));
    return value;
}

// The count leaves out the verb, which must be there as parts[0]; parseCommand has refused empty
// lines before this.
void expectArguments(const std::vector<std::string_view>& parts, std::size_t count) {
    if (parts.size() != count + 1)
        throw BadCommand(std::string(parts[0]) + " takes " + std::to_string(count) + " argument" +
                         (count == 1 ? "" : "s"));
}

Pointer pointer(Pointer::Kind kind, const std::vector<std::string_view>& parts) {
    expectArguments(parts, 2);
    return {kind, {number<double>(parts[1], "a coordinate"), number<double>(parts[2], "a coordinate")}};
}

KeyPress keyPress(const std::vector<std::string_view>& parts) {
    expectArguments(parts, 1);
    constexpr std::pair<std::string_view, DeviceKey> keys[] = {{"back", DeviceKey::back},
                                                               {"menu", DeviceKey::menu},
                                                               {"search", DeviceKey::search},
                                                               {"other", DeviceKey::other}};
    for (const auto& [name, key] : keys)
        if (parts[1] == name)
            return {key};
    throw BadCommand("no key " + std::string(parts[1]) + ": back, menu, search or other");
}

Wait wait(const std::vector<std::string_view>& parts) {
    expectArguments(parts, 1);
    const auto ms = number<std::int64_t>(parts[1], "a whole number of milliseconds");
    if (ms < 0)
        throw BadCommand("cannot wait a negative time");
    return {std::chrono::milliseconds(ms)};
}

Path parsePath(std::string_view text) {
    Path path;
    std::size_t at = 0;
    bool first = true;
    // The "<=" allows one more round after a trailing dot. "movie." has length 6 and goes on at 6,
    // where the empty name is refused; "movie" goes on at 6, past its length 5, and ends.
    while (at <= text.size()) {
        const std::size_t end = std::min(text.find('.', at), text.size());
        const std::string_view name = text.substr(at, end - at);
        if (name.empty())
            throw BadCommand("empty name in path " + std::string(text));
        // The leading "movie" is checked but not stored, so "movie" alone gives no steps, and
        // "movie.menu.#2" gives the name "menu" and the index 2.
        if (first) {
            if (name != "movie")
                throw BadCommand("a path starts at movie: " + std::string(text));
            first = false;
        } else if (name.front() == '#') {
            // The index type is unsigned, so a minus sign is refused along with other text that is
            // not a number.
            path.steps.emplace_back(number<std::size_t>(name.substr(1), "a child index"));
        } else {
            path.steps.emplace_back(std::string(name));
        }
        at = end + 1;
    }
    return path;
}

} // namespace

Command parseCommand(std::string_view line) {
    const std::vector<std::string_view> parts = words(line);
    if (parts.empty())
        throw BadCommand("empty command");
    const std::string_view verb = parts[0];
    if (verb == "move")
        return pointer(Pointer::Kind::move, parts);
    if (verb == "press")
        return pointer(Pointer::Kind::press, parts);
    if (verb == "release")
        return pointer(Pointer::Kind::release, parts);
    if (verb == "key")
        return keyPress(parts);
    if (verb == "wait")
        return wait(parts);
    if (verb == "get" || verb == "spot") {
        expectArguments(parts, 1);
        Path path = parsePath(parts[1]);
        // Both branches are wrapped in Command because the two sides of a conditional need a
        // common type.
        return verb == "get" ? Command{Get{std::move(path)}} : Command{Spot{std::move(path)}};
    }
    // The verb is the line's first word, so the first match of find is the verb itself, even after
    // leading blanks.
    if (verb == "shot") {
        // The file is the rest of the line, so that its name may hold blanks.
        const std::string_view rest = line.substr(line.find(verb) + verb.size());
        const std::size_t first = rest.find_first_not_of(" \t");
        if (first == std::string_view::npos)
            throw BadCommand("shot takes a file");
        // Blanks within the name stay and those after it are cut: "shot my file.png " gives "my
        // file.png".
        return Shot{std::string(rest.substr(first, rest.find_last_not_of(" \t\r") + 1 - first))};
    }
    if (verb == "log" || verb == "stats") {
        expectArguments(parts, 0);
        return verb == "log" ? Command{ReadLog{}} : Command{Stats{}};
    }
    throw BadCommand("unknown command " + std::string(verb));
}

} // namespace puppet
