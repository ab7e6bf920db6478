/*
 * Expands small XML texts and compares the serialised result with the expected one, or expects a
 * `BakeError`. The tests go through variables, templates, loops, points on a path, conditions and
 * includes, then the limits and the error text. They share one helper, which starts from an empty
 * scope on each call, so no name carries over from one case to the next.
 */
#include "expansion.h"

#include <gmock/gmock.h>

namespace bake {
namespace {

/// The expanded XML of a small file, with blanks between elements dropped.
std::string expanded(const std::string& xml, const IncludeHook& includes = {}) {
    Element root = expand(parseText(xml, "clips/test.xml"), std::make_shared<Scope>(), includes);
    std::string text = serialise(root);
    std::erase_if(text, [](char c) { return c == '\n'; });
    std::string out;
    // Drops a blank after a tag or after another blank, so the indentation inside the raw strings
    // does not matter.
    for (const char c : text)
        if (!(c == ' ' && (out.ends_with('>') || out.ends_with(' '))))
            out += c;
    return out;
}

// `h` is 2 * 3 = 6, so an attribute of a `let` sees those before it. The inner `w` of 5 ends with
// `b`, and `d` gets 2 again. Using a name ahead of its `let` is an error.
TEST(Expansion, LetHoldsForWhatFollowsInItsParent) {
    EXPECT_EQ(expanded(R"(<r><let w="2" h="{w * 3}"/><b v="{w}" h="{h}"><let w="5"/><c v="{w}"/></b><d v="{w}"/></r>)"),
              R"(<r><b v="2" h="6"><c v="5"/></b><d v="2"/></r>)");
    EXPECT_THROW(expanded(R"(<r><a v="{w}"/><let w="2"/></r>)"), BakeError);
}

// `size` has a default and may be left out. A missing `icon` or an undeclared `colour` is an
// error. The caller's children replace `content`, which leaves nothing behind when there are none.
TEST(Expansion, TemplatesTakeParametersDefaultsAndContent) {
    const std::string kit = R"(<r><template name="tool-button" params="class icon size=1">
        <clip class="{class}"><place picture="tools/{icon}" scale="{size}"/><content/></clip></template>)";
    EXPECT_EQ(expanded(kit + R"(<tool-button class="Comb" icon="comb"/>
                                <tool-button class="Brush" icon="brush" size="2"><area x="1"/></tool-button></r>)"),
              R"(<r><clip class="Comb"><place picture="tools/comb" scale="1"/></clip>)"
              R"(<clip class="Brush"><place picture="tools/brush" scale="2"/><area x="1"/></clip></r>)");
    EXPECT_THROW(expanded(kit + R"(<tool-button class="Comb"/></r>)"), BakeError);
    EXPECT_THROW(expanded(kit + R"(<tool-button class="Comb" icon="comb" colour="red"/></r>)"), BakeError);
}

// Ranges include both ends, and `index` counts from 1. A range such as 3..2 walks downwards
// instead of being empty.
TEST(Expansion, ForWalksRangesAndLists) {
    EXPECT_EQ(expanded(R"(<r><for n="1..3"><p name="aa{n}" x="{n * 90}"/></for></r>)"),
              R"(<r><p name="aa1" x="90"/><p name="aa2" x="180"/><p name="aa3" x="270"/></r>)");
    EXPECT_EQ(expanded(R"(<r><for tone="#f00 #0f0" index="i"><p f="{tone}" i="{i}"/></for></r>)"),
              R"(<r><p f="#f00" i="1"/><p f="#0f0" i="2"/></r>)");
    EXPECT_EQ(expanded(R"(<r><for n="3..2"><p n="{n}"/></for></r>)"), R"(<r><p n="3"/><p n="2"/></r>)");
}

// With `count`, both ends of the path get a point: 0, 50 and 100 for three. With `step`, points
// stop at the last whole step, so a length of 25 gives 0, 10 and 20. `as` puts a prefix before the
// names.
TEST(Expansion, AlongGivesPointsOnAPath) {
    EXPECT_EQ(expanded(R"(<r><along path="M0 0H100" count="3"><p x="{x}" y="{y}" a="{angle}" t="{t}" i="{i}/{n}"/>
                          </along></r>)"),
              R"(<r><p x="0" y="0" a="0" t="0" i="1/3"/><p x="50" y="0" a="0" t="0.5" i="2/3"/>)"
              R"(<p x="100" y="0" a="0" t="1" i="3/3"/></r>)");
    EXPECT_EQ(expanded(R"(<r><along path="M0 0V25" step="10" as="p"><q y="{p.y}" a="{p.angle}"/></along></r>)"),
              R"(<r><q y="0" a="90"/><q y="10" a="90"/><q y="20" a="90"/></r>)");
    EXPECT_THROW(expanded(R"(<r><along path="M0 0H10" step="0"/></r>)"), BakeError);
}

TEST(Expansion, IfKeepsOrDrops) {
    EXPECT_EQ(expanded(R"(<r><for n="1..5"><if test="{n > 3}"><p n="{n}"/></if></for></r>)"),
              R"(<r><p n="4"/><p n="5"/></r>)");
}

// `hair` is in both scopes and the file's own #333 wins, while `gold` is found only in the
// included one.
TEST(Expansion, IncludedNamesAreSeenAfterOwnOnes) {
    auto kit = std::make_shared<Scope>();
    kit->let("gold", std::string("#fc0"));
    kit->let("hair", std::string("#600"));
    const IncludeHook includes = [&](const Element& include) -> ScopeView {
        EXPECT_EQ(include.get("file"), "shared/art/kit.svg");
        return kit;
    };
    EXPECT_EQ(expanded(R"(<r><let hair="#333"/><include file="shared/art/kit.svg"/><p a="{gold}" b="{hair}"/></r>)",
                       includes),
              R"(<r><p a="#fc0" b="#333"/></r>)");
}

// Braces inside `style` are plain text, not expressions to work out.
TEST(Expansion, StyleSheetsKeepTheirBraces) {
    EXPECT_EQ(expanded(R"(<r><style>.ink { stroke: red }</style></r>)"),
              R"(<r><style>.ink { stroke: red }</style></r>)");
}

TEST(Expansion, StopsAtWhatWouldNeverEnd) {
    EXPECT_THROW(expanded(R"(<r><template name="echo"><echo/></template><echo/></r>)"), BakeError);
    EXPECT_THROW(expanded(R"(<r><for n="1..100000000"><p/></for></r>)"), BakeError);
    // Nested loops multiply: 1000 times 1001 is 1,001,000 passes.
    EXPECT_THROW(expanded(R"(<r><for a="1..1000"><for b="1..1001"><p/></for></for></r>)"), BakeError);
}

TEST(Expansion, FailuresNameFileAndLine) {
    try {
        expanded("<r>\n\n  <p x=\"{1 +}\"/></r>");
        // Reached only when nothing was thrown, which would otherwise pass unnoticed.
        FAIL();
    } catch (const BakeError& error) {
        EXPECT_THAT(error.what(), testing::StartsWith("clips/test.xml:3: "));
    }
}

} // namespace
} // namespace bake
