/*
 * Checks the puppet's text handling without opening an app: command lines parse to Command values
 * or throw BadCommand, argument lists parse to Options or throw std::invalid_argument, and Json
 * values print on one line. Accepted and refused inputs sit in tables run by loops, where
 * SCOPED_TRACE names the input that failed.
 */
#include "puppet/command.h"
#include "puppet/json.h"
#include "puppet/options.h"

#include <gtest/gtest.h>

#include <cmath>

namespace puppet {
namespace {

TEST(PuppetInput, ReadsEveryCommand) {
    using Kind = Pointer::Kind;
    // Blanks around and between numbers are skipped, even a trailing carriage return, but a shot's
    // path keeps its inner space. In an object path "#3" becomes the number 3, other steps stay
    // names, and "movie" alone is the empty path.
    const std::vector<std::pair<std::string, Command>> cases = {
        {"move 10 20", Pointer{Kind::move, {10, 20}}},
        {"press 1.5 -2", Pointer{Kind::press, {1.5, -2}}},
        {"  release   3\t4 \r", Pointer{Kind::release, {3, 4}}},
        {"key back", KeyPress{DeviceKey::back}},
        {"key menu", KeyPress{DeviceKey::menu}},
        {"key search", KeyPress{DeviceKey::search}},
        {"key other", KeyPress{DeviceKey::other}},
        {"wait 800", Wait{std::chrono::milliseconds(800)}},
        {"wait 0", Wait{}},
        {"get movie", Get{}},
        {"get movie.arrMc.#3.hitEc1", Get{{{std::string("arrMc"), std::size_t{3}, std::string("hitEc1")}}}},
        {"spot movie.toolSc2", Spot{{{std::string("toolSc2")}}}},
        {"shot out/menu 800.png", Shot{"out/menu 800.png"}},
        {"log", ReadLog{}},
        {"stats", Stats{}},
    };
    for (const auto& [line, command] : cases) {
        SCOPED_TRACE(line);
        EXPECT_EQ(parseCommand(line), command);
    }
}

TEST(PuppetInput, RefusesWhatIsNotACommand) {
    // A surplus word is refused just like a missing one. Paths must begin at movie and have no
    // empty step, "#" needs a number after it, and waits are whole and not negative.
    for (const char* line : {"", "jump 3", "move 1", "move 1 2 3", "press x 2", "key home", "wait -5", "wait 1.5",
                             "get", "get stage.menu", "get movie..a", "get movie.#x", "spot movie.", "shot", "log 1"}) {
        SCOPED_TRACE(line);
        EXPECT_THROW(parseCommand(line), BadCommand);
    }
}

TEST(PuppetInput, ReadsOptions) {
    const std::vector<const char*> all = {"--size",    "800x480", "--seed", "7", "--no-ads",
                                          "--package", "pkg",     "--out",  "o"};
    const Options options = parseOptions(all, "default");
    EXPECT_EQ(options.size, (runtime::Size{800, 480}));
    EXPECT_EQ(options.seed, 7U);
    EXPECT_FALSE(options.ads);
    EXPECT_EQ(options.package, "pkg");
    EXPECT_EQ(options.out, std::filesystem::path("o"));

    // With no arguments the second parameter supplies the package, adverts stay on and no output
    // folder is set.
    const Options plain = parseOptions({}, "default");
    EXPECT_TRUE(plain.ads);
    EXPECT_EQ(plain.package, "default");
    EXPECT_FALSE(plain.out);

    for (const std::vector<const char*>& bad : std::vector<std::vector<const char*>>{
             {"--size", "800"}, {"--size", "0x480"}, {"--seed"}, {"--seed", "x"}, {"--fast"}}) {
        SCOPED_TRACE(bad[0]);
        EXPECT_THROW(parseOptions(bad, "default"), std::invalid_argument);
    }
}

TEST(PuppetAnswer, WritesOneLineOfJson) {
    const Json answer = Json::Object{
        {"frame", 3},
        {"label", nullptr},
        {"shown", true},
        {"alpha", 0.25},
        {"x", -0.0},
        {"y", 205.41666666666666},
        {"bounds", Json::Array{1, 2.5, std::nan(""), 4}},
        {"text", "a \"b\"\\\n\x01"},
    };
    // Keys keep their written order, negative zero loses its sign, and NaN becomes null because
    // JSON has no such number.
    EXPECT_EQ(answer.dump(), R"({"frame": 3, "label": null, "shown": true, "alpha": 0.25, "x": 0, )"
                             R"("y": 205.41666666666666, "bounds": [1, 2.5, null, 4], "text": "a \"b\"\\\n\u0001"})");
    EXPECT_EQ(Json::object().dump(), "{}");
    EXPECT_EQ(Json().dump(), "null");
    EXPECT_EQ(Json(Json::Array{}).dump(), "[]");
}

} // namespace
} // namespace puppet
