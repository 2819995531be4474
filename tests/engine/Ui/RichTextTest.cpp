/*
 * Checks that rich text is split into runs of colour, bold and italic, and that markup the parser
 * does not accept comes out as plain text.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/Ui/RichText.h"

using namespace engine;

namespace {

TEST(RichText, TagsBecomeStyledRunsAndUnknownOnesStayLiteral) {
    // The alpha byte 80 in the hex colour is 128 of 255.
    const Color base = Color::White(), red{1, 0, 0, 1}, half{0, 1, 0, 128 / 255.0f};
    struct Row {
        const char* text;
        std::vector<TextRun> runs;
    };
    // Closing an inner colour brings back the outer one, so " z" is red again. Rejected tags stay
    // in one run with the text around them.
    const std::vector<Row> rows = {
        {"plain", {{"plain", base}}},
        {"a <color=red>b</color> c", {{"a ", base}, {"b", red}, {" c", base}}},
        {"<color=#00FF0080>g</color>", {{"g", half}}},
        {"<b>bold <i>both</i></b>", {{"bold ", base, true, false}, {"both", base, true, true}}},
        {"<color=red>x <color=#00FF0080>y</color> z</color>", {{"x ", red}, {"y", half}, {" z", red}}},
        {"<size=3>big</size>", {{"<size=3>big</size>", base}}},
        {"<color=nocolour>t</color>", {{"<color=nocolour>t</color>", base}}},
        {"stray </b> and a < b", {{"stray </b> and a < b", base}}},
        {"Привет, <b>мир</b>", {{"Привет, ", base}, {"мир", base, true, false}}},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(ParseRichText(row.text, base), row.runs) << row.text;
    }
}

}  // namespace
