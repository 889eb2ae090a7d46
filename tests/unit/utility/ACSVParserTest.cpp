/*
 * Feeds short texts to the CSV parser and compares the rows, types and values it leaves behind.
 * Untyped parses are reduced to plain strings by texts(), which shows how fields, quotes and line
 * ends are split. Typed parses read a header line, a line of type keywords and then data, whose
 * cells are looked up by header name and data row. ParseString() has to run before any of these
 * lookups, and its result goes together with GetError(). Each test makes its own parsers, so no
 * parse depends on another test.
 */
#include "Engine/Utility/ACSVParser.h"

#include <gtest/gtest.h>
#include <sstream>

using acsvparser::ACSVParser;

namespace {

// Drops type and value, so only the splitting is compared. A row without cells stays in the result
// as an empty list.
std::vector<std::vector<std::string>> texts(const ACSVParser& p) {
    std::vector<std::vector<std::string>> out;
    for (const auto& row : p.GetRows()) {
        out.emplace_back();
        for (const auto& cell : row) out.back().push_back(cell.text);
    }
    return out;
}

ACSVParser untyped() {
    ACSVParser p;
    // Typing is on in a new parser, and the second line would then be taken for type keywords
    // instead of data.
    p.SetTyped(false, 1);
    return p;
}

TEST(ACSVParser, SplitsFieldsAndQuotes) {
    struct Case {
        const char* name;
        std::string input;
        std::vector<std::vector<std::string>> rows;
    };
    // Line ends have two effects that are easy to miss: an empty last field disappears, so "a,b,"
    // gives two cells, and a final line end opens one more row, which stays empty. An empty text
    // gives no row at all.
    const Case cases[] = {
        {"plain", "a,b,c", {{"a", "b", "c"}}},
        {"quoted separator", "a,\"b,c\",d", {{"a", "b,c", "d"}}},
        {"doubled quote is one quote", "a,\"x\"\"y\",b", {{"a", "x\"y", "b"}}},
        {"quoted quotes only", "\"\"\"\"", {{"\""}}},
        {"empty quoted field", "a,\"\",b", {{"a", "", "b"}}},
        {"empty field kept before separator", "a,,b", {{"a", "", "b"}}},
        {"empty field dropped before line end", "a,b,\nc", {{"a", "b"}, {"c"}}},
        {"line end kept inside quotes, CR dropped", "a,\"l1\r\nl2\",b\r\nc", {{"a", "l1\nl2", "b"}, {"c"}}},
        {"CR LF lines", "h1,h2\r\nx,y\r\n", {{"h1", "h2"}, {"x", "y"}, {}}},
        {"empty text", "", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ACSVParser p = untyped();
        EXPECT_TRUE(p.ParseString(c.input, ACSVParser::ENCODING_SINGLE_BYTE));
        EXPECT_EQ(texts(p), c.rows);
    }
}

TEST(ACSVParser, LineEndInQuotesEndsTheRowWhenNotKept) {
    ACSVParser p = untyped();
    // By default a line end inside quotes belongs to the field. Switched off, it closes both field
    // and row, and the quote after b still does not end up in the text.
    p.SetKeepLineEndsInQuotes(false);
    ASSERT_TRUE(p.ParseString("\"a\nb\"", 0));
    EXPECT_EQ(texts(p), (std::vector<std::vector<std::string>>{{"a"}, {"b"}}));
}

TEST(ACSVParser, LengthFormParsesOnlyThePrefix) {
    ACSVParser p = untyped();
    // The first five characters are "ab,cd"; the separator after them is not read, so no third
    // field begins.
    ASSERT_TRUE(p.ParseString("ab,cd,ef", 0, 5));
    EXPECT_EQ(texts(p), (std::vector<std::vector<std::string>>{{"ab", "cd"}}));
    // The same parser is used again: its rows are replaced, not added to.
    ASSERT_TRUE(p.ParseString("ab", 0, 100)); // a length past the end stops at the end
    EXPECT_EQ(texts(p), (std::vector<std::vector<std::string>>{{"ab"}}));
}

TEST(ACSVParser, TypeKeywords) {
    // Case does not matter, but the whole word has to match: "integer" is not taken for "int". An
    // unknown or empty keyword falls back to string instead of failing.
    const std::pair<std::string, ACSVParser::Type> cases[] = {
        {"boo", ACSVParser::TYPE_BOOL},       {"BOOL", ACSVParser::TYPE_BOOL},     {"wchar", ACSVParser::TYPE_WCHAR},
        {"uint", ACSVParser::TYPE_UINT},      {"Int", ACSVParser::TYPE_INT},       {"float", ACSVParser::TYPE_FLOAT},
        {"Double", ACSVParser::TYPE_DOUBLE},  {"string", ACSVParser::TYPE_STRING}, {"", ACSVParser::TYPE_STRING},
        {"integer", ACSVParser::TYPE_STRING},
    };
    for (const auto& c : cases) EXPECT_EQ(ACSVParser::TypeFromKeyword(c.first), c.second) << c.first;
}

// The first data line is plain; the second gathers the odd cells: a number with a tail, a quoted
// separator, empty cells and an exponent.
const char* kTable = "id,name,on,ratio,count,letter,big\n"
                     "int,string,boo,float,uint,wchar,double\n"
                     "1,Knight,1,0.5,7,k,2.25\n"
                     "12x,\"Arch, er\",0,,,z,-1e3\n";

TEST(ACSVParser, TypedTableConvertsEveryDataCell) {
    ACSVParser p;
    ASSERT_TRUE(p.ParseString(kTable, 0));
    EXPECT_EQ(p.GetError(), ACSVParser::ERROR_NONE);
    EXPECT_EQ(p.GetHeaderList(), (std::vector<std::string>{"id", "name", "on", "ratio", "count", "letter", "big"}));

    // Rows count from the first data line, so row 0 is Knight's; the header and type lines are not
    // included.
    auto cell = [&](const char* h, std::size_t row) { return p.GetContentForHeaderAt(h, row); };
    EXPECT_EQ(cell("id", 0).type, ACSVParser::TYPE_INT);
    EXPECT_EQ(cell("id", 0).value.intValue, 1);
    EXPECT_EQ(cell("id", 1).value.intValue, 12); // the rest after the number is ignored
    EXPECT_EQ(cell("name", 1).text, "Arch, er");
    EXPECT_EQ(cell("name", 1).type, ACSVParser::TYPE_STRING);
    EXPECT_TRUE(cell("on", 0).value.boolValue);
    EXPECT_FALSE(cell("on", 1).value.boolValue);
    EXPECT_DOUBLE_EQ(cell("ratio", 0).value.doubleValue, 0.5);
    EXPECT_DOUBLE_EQ(cell("ratio", 1).value.doubleValue, 0.0); // empty cell reads 0
    EXPECT_EQ(cell("count", 0).value.uintValue, 7u);
    EXPECT_EQ(cell("count", 1).value.uintValue, 0u);
    EXPECT_EQ(cell("letter", 1).value.wcharValue, U'z');
    EXPECT_DOUBLE_EQ(cell("big", 1).value.doubleValue, -1000.0);
}

TEST(ACSVParser, BoolCellsReadDigitsAndWords) {
    const std::pair<const char*, bool> cases[] = {
        {"1", true}, {"0", false}, {"true", true}, {"false", false}, {"TRUE", true}, {"False", false}, {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ACSVParser p;
        // With an empty cell the line is ",3". The empty field before the separator is kept, so
        // the 3 still falls under n.
        ASSERT_TRUE(p.ParseString(std::string("v,n\nbool,int\n") + c.first + ",3\n", 0));
        EXPECT_EQ(p.GetContentForHeaderAt("v", 0).value.boolValue, c.second);
        EXPECT_EQ(p.GetContentForHeaderAt("n", 0).value.intValue, 3) << "the rest of the row is read too";
    }
}

TEST(ACSVParser, MissingCellsGiveAnEmptyStringCell) {
    ACSVParser p;
    ASSERT_TRUE(p.ParseString(kTable, 0));
    // An unknown header, then two rows without data: row 2 is the empty one opened by the table's
    // final line end, and 99 is far past it.
    for (const auto& c :
         {p.GetContentForHeaderAt("nope", 0), p.GetContentForHeaderAt("id", 2), p.GetContentForHeaderAt("id", 99)}) {
        EXPECT_EQ(c.type, ACSVParser::TYPE_STRING);
        EXPECT_EQ(c.text, "");
    }
    ACSVParser noHeader;
    noHeader.SetHeader(false, 0);
    ASSERT_TRUE(noHeader.ParseString(kTable, 0));
    EXPECT_TRUE(noHeader.GetHeaderList().empty());
    EXPECT_EQ(noHeader.GetContentForHeaderAt("id", 0).text, "");
    // Asking for a type outside the table gives string too, in line with the cells above.
    EXPECT_EQ(p.GetTypeAt(1, 42), ACSVParser::TYPE_STRING);
}

TEST(ACSVParser, MalformedTypedCellFailsTheParseAndKeepsRows) {
    // A number has to come first: "12x" reads as 12 in the table above, while "x12" fails. An
    // empty cell is no error for a number, but it is one for a wide character.
    const std::pair<const char*, std::string> cases[] = {
        {"int from text", "v\nint\nx12\n"},          {"bool out of range", "v\nboo\n2\n"},
        {"bool from another word", "v\nboo\nyes\n"}, {"empty wide character", "a,v,w\nint,wchar,string\n1,,x\n"},
        {"double from text", "v\ndouble\nabc\n"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        ACSVParser p;
        EXPECT_FALSE(p.ParseString(c.second, 0));
        EXPECT_EQ(p.GetError(), ACSVParser::ERROR_CONVERSION);
        // The header, the type line and the failing line are all still there, so the bad cell can
        // be looked up after the error.
        EXPECT_GE(p.GetRows().size(), 3u);
    }
    ACSVParser p;
    EXPECT_TRUE(p.ParseString("v\nint\n\n", 0)); // an empty int cell is 0, not an error
    EXPECT_EQ(p.GetError(), ACSVParser::ERROR_NONE);
}

TEST(ACSVParser, ByteOrderMarks) {
    struct Case {
        std::string bytes;
        int encoding;
        char next;
    };
    // The byte after a mark must not be a hex digit: in "\xBFa" the a would become part of the
    // escape, which is why x follows the marks here.
    const Case cases[] = {
        {"\xEF\xBB\xBFx", ACSVParser::ENCODING_SINGLE_BYTE, 'x'},
        {"\xFF\xFEx", ACSVParser::ENCODING_UTF16_LE, 'x'},
        {"\xFE\xFFx", ACSVParser::ENCODING_UTF16_BE, 'x'},
        {"abc", ACSVParser::ENCODING_SINGLE_BYTE, 'a'},
        {"x", ACSVParser::ENCODING_SINGLE_BYTE, 'x'},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.bytes);
        EXPECT_EQ(ACSVParser::GetEncoding(in), c.encoding);
        // A mark is consumed, while without one the stream is back at its first byte. The single
        // "x" is shorter than any mark, so it also shows that reaching the end during the check
        // leaves the stream readable.
        EXPECT_EQ(in.get(), c.next);
    }
    EXPECT_EQ(ACSVParser::GetEncodingByteSize(ACSVParser::ENCODING_UTF16_LE), 1);
}

} // namespace
