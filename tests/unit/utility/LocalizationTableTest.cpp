/*
 * Pins down how a language table is read, first one line at a time through parseLine, then as a
 * whole text through parse. A line gives a key and a text or is refused, and the table built from
 * such lines can be searched both ways, from key to text and from text to key. With repeated
 * lines, the first one wins in each direction.
 */
#include "Engine/Utility/LocalizationTable.h"

#include <gtest/gtest.h>

namespace {

TEST(LocalizationTable, LineForms) {
    struct Case {
        const char* name;
        std::string line;
        bool ok;
        std::string key, text;
    };
    // Two slashes start a comment outside the quotes but belong to the text inside them, so a link
    // survives while a trailing note is dropped. A text ends at its next quote, so say "hi"
    // becomes "say " with its trailing blank.
    const Case cases[] = {
        {"usual form", "\"TITLE\" = \"Town hall\";", true, "TITLE", "Town hall"},
        {"bare key and text", "  TITLE=Town hall", true, "TITLE", "Town hall"},
        {"tabs and no final semicolon", "\t\"K\"\t=\t\"v\"\t", true, "K", "v"},
        {"escape becomes a line break", "\"K\" = \"one\\ntwo\\n\";", true, "K", "one\ntwo\n"},
        {"text cut at the first inner quote", "\"K\" = \"say \"hi\"\";", true, "K", "say "},
        {"several semicolons", "\"K\" = \"v\";;;", true, "K", "v"},
        {"only the first equals sign splits", "\"K\" = \"a=b\";", true, "K", "a=b"},
        {"link inside a text is a text", "\"URL\" = \"https://example.org/x\";", true, "URL", "https://example.org/x"},
        {"trailing comment after the text", "\"K\" = \"v\"; // note", true, "K", "v"},
        {"empty text", "\"K\" = \"\";", true, "K", ""},
        {"CR before the line end", "\"K\" = v\r", true, "K", "v"},
        {"line comment", "// \"K\" = \"v\";", false, "", ""},
        {"indented line comment", "   // K = v", false, "", ""},
        {"block comment start", "/* K = v", false, "", ""},
        {"block comment middle", " * K = v", false, "", ""},
        {"block comment end", "K = v */", false, "", ""},
        {"no equals sign", "\"K\" \"v\";", false, "", ""},
        {"empty line", "", false, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string key, text;
        ASSERT_EQ(LocalizationTable::parseLine(c.line, key, text), c.ok);
        // What parseLine leaves in key and text for a refused line is not checked, so callers must
        // look at the result first.
        if (!c.ok) continue;
        EXPECT_EQ(key, c.key);
        EXPECT_EQ(text, c.text);
    }
}

TEST(LocalizationTable, FirstLineOfAKeyOrTextWins) {
    LocalizationTable table;
    table.parse("/* header\n"
                " * of the file\n"
                " */\n"
                "\"A\" = \"first\";\n"
                "\"A\" = \"second\";\n"
                "\"B\" = \"shared\";\r\n"
                "\"C\" = \"shared\";\n"
                "\"LINK\" = \"see http://x.y\";");
    // Five pairs follow the comment block, but A stands twice, so four keys remain. The last line
    // counts although no line break ends it.
    EXPECT_EQ(table.size(), 4u);
    ASSERT_NE(table.findText("A"), nullptr);
    EXPECT_EQ(*table.findText("A"), "first");
    EXPECT_EQ(*table.findText("LINK"), "see http://x.y");
    EXPECT_EQ(*table.findKey("shared"), "B");
    EXPECT_EQ(*table.findKey("first"), "A");
    // The two directions need not agree for a repeated key: "second" leads to A, yet A leads to
    // "first".
    EXPECT_EQ(*table.findKey("second"), "A"); // each table keeps its own first line
    EXPECT_EQ(table.findText("missing"), nullptr);
    table.clear();
    EXPECT_TRUE(table.empty());
}

} // namespace
