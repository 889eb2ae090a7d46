#pragma once
// The CSV reader with typed columns, used for the sound list and the CSV configuration tables.
// Quoting follows RFC 4180: a doubled quote inside a quoted field is one quote character.
#include <istream>
#include <string>
#include <vector>

namespace acsvparser {

class ACSVParser {
public:
    enum Type {
        TYPE_BOOL = 0,
        TYPE_WCHAR = 1,
        TYPE_UINT = 2,
        TYPE_INT = 3,
        TYPE_FLOAT = 4,
        TYPE_DOUBLE = 5,
        TYPE_STRING = 6
    };
    enum Encoding { ENCODING_SINGLE_BYTE = 0, ENCODING_UTF16_LE = 1, ENCODING_UTF16_BE = 2 };
    enum Error { ERROR_NONE = 0, ERROR_CONVERSION = -1, ERROR_ENCODING = -3 };

    // One cell: its text as read, its type and (after type conversion) its value.
    struct TypeData {
        union Value {
            bool boolValue;
            char32_t wcharValue;
            unsigned uintValue;
            int intValue;
            double doubleValue; // float and double cells alike
        };
        Value value;
        Type type = TYPE_STRING;
        std::string text;

        TypeData() { value.doubleValue = 0; }
        explicit TypeData(const std::string& t) : text(t) { value.doubleValue = 0; }
    };
    using Row = std::vector<TypeData>;

    // The real tables are a few kilobytes; a parse holds several times its text, so a larger file
    // or text is refused (logged) before it is read.
    static constexpr std::size_t kMaxBytes = 4u << 20;

    // The set-up every caller uses: ',' '"' '\n', line ends kept in quotes, header row 0,
    // type row 1, data from row 2, header and types on.
    ACSVParser();
    virtual ~ACSVParser() = default;

    // Reads the whole file through the engine's file utilities; unscrambles it first when asked
    // and the launch configuration stores common files scrambled. Only encoding 0 is supported.
    virtual bool ParseFile(const std::string& path, int encoding, bool unscramble);
    virtual bool ParseString(const std::string& text, int encoding);
    // The first `length` bytes of text (at most kMaxBytes).
    virtual bool ParseString(const std::string& text, int encoding, std::size_t length);

    std::vector<std::string> GetHeaderList() const;
    // Cell of data row `index` under `header`; an empty string cell when there is none.
    TypeData GetContentForHeaderAt(const std::string& header, std::size_t index) const;
    // Type named by the keyword in cell (row, column); string when untyped or absent.
    Type GetTypeAt(std::size_t row, std::size_t column) const;
    // Reads a byte-order mark, skipping it; 0 (nothing skipped) when there is none.
    static int GetEncoding(std::istream& stream);
    static int GetEncodingByteSize(int encoding);
    // Converts every data cell to its column's type; false when a cell does not convert.
    bool ProcessDataTypes();

    static Type TypeFromKeyword(const std::string& keyword);

    void SetSeparator(char c) { separator_ = c; }
    void SetQuote(char c) { quote_ = c; }
    void SetLineEnd(char c) { lineEnd_ = c; }
    void SetKeepLineEndsInQuotes(bool keep) { keepLineEndsInQuotes_ = keep; }
    void SetHeader(bool hasHeader, std::size_t row) {
        hasHeader_ = hasHeader;
        headerRow_ = row;
    }
    void SetTyped(bool typed, std::size_t row) {
        typed_ = typed;
        typeRow_ = row;
    }
    void SetFirstDataRow(std::size_t row) { firstDataRow_ = row; }

    int GetError() const { return error_; }
    const std::vector<Row>& GetRows() const { return rows_; }
    std::size_t GetFirstDataRow() const { return firstDataRow_; }

private:
    void appendField(std::string& field);

    char separator_ = ',';
    char quote_ = '"';
    char lineEnd_ = '\n';
    bool keepLineEndsInQuotes_ = true;
    int error_ = ERROR_NONE;
    std::size_t firstDataRow_ = 2;
    std::size_t headerRow_ = 0;
    std::size_t typeRow_ = 1;
    bool hasHeader_ = true;
    bool typed_ = true;
    std::vector<Row> rows_;
};

} // namespace acsvparser
