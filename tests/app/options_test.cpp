/*
 * Runs tables of command lines through `parseOptions`, which returns either the options or an
 * error text. One table lists what must be accepted and with which values, the other what must be
 * refused and which words the error must contain.
 */
#include "app/options.h"

#include <gtest/gtest.h>

namespace {

// Rows below leave out trailing fields, which then keep these defaults: no size, no fullscreen, no
// help.
struct Accepted {
    std::vector<std::string> arguments;
    std::optional<runtime::Size> size;
    bool fullscreen = false;
    bool help = false;
};

// The last row shows that asking for help does not end the parsing, as the size after it still
// counts. Its width of 100 is the smallest taken, since 99 is refused in the next test.
TEST(Options, TakesWhatIsWellFormed) {
    const std::vector<Accepted> cases{
        {{}, std::nullopt},
        {{"--size", "800x480"}, runtime::Size{800, 480}},
        {{"--size=1920x1080"}, runtime::Size{1920, 1080}},
        {{"--fullscreen"}, std::nullopt, true},
        {{"--help"}, std::nullopt, false, true},
        {{"-h", "--size", "100x16384"}, runtime::Size{100, 16384}, false, true},
    };
    for (const Accepted& accepted : cases) {
        const auto parsed = app::parseOptions(accepted.arguments);
        // Ends the test on an error, before the `std::get` below would throw. The message is only
        // evaluated on failure.
        ASSERT_TRUE(std::holds_alternative<app::Options>(parsed)) << std::get<std::string>(parsed);
        const auto& options = std::get<app::Options>(parsed);
        EXPECT_EQ(options.size, accepted.size);
        EXPECT_EQ(options.fullscreen, accepted.fullscreen);
        EXPECT_EQ(options.help, accepted.help);
    }
}

// The expected pieces include the quotes, so a bad value must be repeated whole, even with its
// trailing blank.
TEST(Options, RefusesWhatIsNotWithOneLineNamingIt) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--size"}, "--size needs"},
        {{"--size", "800"}, "\"800\""},
        {{"--size", "800x"}, "\"800x\""},
        {{"--size", "x480"}, "\"x480\""},
        {{"--size", "0x480"}, "\"0x480\""},
        {{"--size", "99x480"}, "\"99x480\""},
        {{"--size", "800x480x2"}, "\"800x480x2\""},
        {{"--size", "-800x480"}, "\"-800x480\""},
        {{"--size", "800X480"}, "\"800X480\""},
        {{"--size=800x480 "}, "\"800x480 \""},
        {{"--fullscreen", "--size", "800x480"}, "do not go together"},
        {{"--window"}, "\"--window\""},
        {{"800x480"}, "\"800x480\""},
    };
    for (const auto& [arguments, named] : cases) {
        const auto parsed = app::parseOptions(arguments);
        ASSERT_TRUE(std::holds_alternative<std::string>(parsed)) << named;
        const std::string& error = std::get<std::string>(parsed);
        EXPECT_NE(error.find(named), std::string::npos) << error;
        EXPECT_EQ(error.find('\n'), std::string::npos) << error;
    }
}

} // namespace
