#include "Engine/Utility/ACSVParser.h"

#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/Utility.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <cctype>
#include <sstream>

namespace acsvparser {

ACSVParser::ACSVParser() = default;

bool ACSVParser::ParseFile(const std::string& path, int encoding, bool unscramble) {
    error_ = ERROR_NONE;
    rows_.clear();
    engine::FileUtils* files = engine::FileUtils::getInstance();
    const std::string fullPath = files->fullPathForFilename(path);
    if (fullPath.empty()) return false;
    // A file over the limit is refused (logged by the read) and never loaded.
    std::string bytes;
    if (!files->readFullPath(fullPath, bytes, kMaxBytes)) return false;
    if (unscramble && !bytes.empty() && GameConfig::shared()->isEncryptCommon()) {
        Utility::xOrData(reinterpret_cast<unsigned char*>(&bytes[0]), static_cast<int>(bytes.size()));
    }
    if (encoding != ENCODING_SINGLE_BYTE) {
        error_ = ERROR_ENCODING;
        return false;
    }
    return ParseString(bytes, encoding);
}

bool ACSVParser::ParseString(const std::string& text, int encoding) { return ParseString(text, encoding, text.size()); }

void ACSVParser::appendField(std::string& field) {
    if (rows_.empty()) rows_.emplace_back();
    rows_.back().emplace_back(field);
    field.clear();
}

bool ACSVParser::ParseString(const std::string& text, int encoding, std::size_t length) {
    (void)encoding; // bytes are read one at a time whatever the encoding
    error_ = ERROR_NONE;
    rows_.clear();
    const std::size_t n = std::min(length, text.size());
    if (n > kMaxBytes) {
        engine::log("ACSVParser: a table of %zu bytes is refused, more than the %zu this reader takes", n, kMaxBytes);
        return false;
    }
    bool inQuotes = false;
    std::string field;
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\r') continue;
        if (c == quote_) {
            if (inQuotes && i + 1 < n && text[i + 1] == quote_) {
                field.push_back(quote_); // "" inside quotes is one quote; still quoted
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
            continue;
        }
        if (c == separator_ && !inQuotes) {
            appendField(field);
            continue;
        }
        if (c == lineEnd_ && !(inQuotes && keepLineEndsInQuotes_)) {
            if (!field.empty()) appendField(field);
            rows_.emplace_back();
            continue;
        }
        field.push_back(c);
    }
    if (!field.empty()) {
        if (rows_.empty()) {
            rows_.emplace_back();
            engine::log("Pos4 size %i", static_cast<int>(rows_.size()));
        }
        appendField(field);
    }
    if (typed_ && !ProcessDataTypes()) {
        error_ = ERROR_CONVERSION;
        return false;
    }
    return true;
}

std::vector<std::string> ACSVParser::GetHeaderList() const {
    std::vector<std::string> headers;
    if (!hasHeader_ || rows_.size() <= firstDataRow_ || headerRow_ >= rows_.size()) return headers;
    for (const TypeData& cell : rows_[headerRow_]) headers.push_back(cell.text);
    return headers;
}

ACSVParser::TypeData ACSVParser::GetContentForHeaderAt(const std::string& header, std::size_t index) const {
    if (!hasHeader_ || headerRow_ >= rows_.size()) return TypeData();
    const std::size_t row = firstDataRow_ + index;
    if (row >= rows_.size()) return TypeData();
    const Row& headers = rows_[headerRow_];
    for (std::size_t column = 0; column < headers.size(); ++column) {
        if (headers[column].text != header) continue;
        if (column >= rows_[row].size()) return TypeData();
        return rows_[row][column];
    }
    return TypeData();
}

ACSVParser::Type ACSVParser::TypeFromKeyword(const std::string& keyword) {
    std::string lower = keyword;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Packaged tables spell the boolean type "boo"; "bool" is accepted as well.
    if (lower == "boo" || lower == "bool") return TYPE_BOOL;
    if (lower == "wchar") return TYPE_WCHAR;
    if (lower == "uint") return TYPE_UINT;
    if (lower == "int") return TYPE_INT;
    if (lower == "float") return TYPE_FLOAT;
    if (lower == "double") return TYPE_DOUBLE;
    return TYPE_STRING;
}

ACSVParser::Type ACSVParser::GetTypeAt(std::size_t row, std::size_t column) const {
    if (!typed_ || row >= rows_.size() || column >= rows_[row].size()) return TYPE_STRING;
    return TypeFromKeyword(rows_[row][column].text);
}

int ACSVParser::GetEncoding(std::istream& stream) {
    const std::istream::pos_type start = stream.tellg();
    unsigned char bom[3] = {0, 0, 0};
    stream.read(reinterpret_cast<char*>(bom), 3);
    const std::streamsize got = stream.gcount();
    stream.clear();
    if (got == 3 && bom[0] == 0xEF && bom[1] == 0xBB && bom[2] == 0xBF) return ENCODING_SINGLE_BYTE;
    if (got >= 2 && bom[0] == 0xFF && bom[1] == 0xFE) {
        stream.seekg(start + std::streamoff(2));
        return ENCODING_UTF16_LE;
    }
    if (got >= 2 && bom[0] == 0xFE && bom[1] == 0xFF) {
        stream.seekg(start + std::streamoff(2));
        return ENCODING_UTF16_BE;
    }
    stream.seekg(start);
    return ENCODING_SINGLE_BYTE;
}

int ACSVParser::GetEncodingByteSize(int encoding) {
    (void)encoding;
    return 1;
}

namespace {

template <typename T> bool readValue(const std::string& text, T& out) {
    std::istringstream in(text);
    in >> out;
    return !in.fail();
}

// Tables written by hand say "true" and "false" as often as 1 and 0.
bool readBool(const std::string& text, bool& out) {
    if (readValue(text, out)) return true;
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "true" || lower == "false") {
        out = lower == "true";
        return true;
    }
    return false;
}

} // namespace

bool ACSVParser::ProcessDataTypes() {
    for (std::size_t r = firstDataRow_; r < rows_.size(); ++r) {
        Row& row = rows_[r];
        for (std::size_t j = 0; j < row.size(); ++j) {
            TypeData& cell = row[j];
            cell.type = GetTypeAt(typeRow_, j);
            if (cell.type == TYPE_STRING) continue;
            if (cell.text.empty() && cell.type != TYPE_WCHAR) {
                cell.value.doubleValue = 0;
                switch (cell.type) {
                case TYPE_BOOL: cell.value.boolValue = false; break;
                case TYPE_UINT: cell.value.uintValue = 0; break;
                case TYPE_INT: cell.value.intValue = 0; break;
                default: break;
                }
                continue;
            }
            bool ok = false;
            switch (cell.type) {
            case TYPE_BOOL: {
                bool v = false;
                ok = readBool(cell.text, v);
                cell.value.boolValue = v;
                break;
            }
            case TYPE_WCHAR: {
                char v = 0;
                ok = readValue(cell.text, v);
                cell.value.wcharValue = static_cast<char32_t>(static_cast<unsigned char>(v));
                break;
            }
            case TYPE_UINT: {
                unsigned v = 0;
                ok = readValue(cell.text, v);
                cell.value.uintValue = v;
                break;
            }
            case TYPE_INT: {
                int v = 0;
                ok = readValue(cell.text, v);
                cell.value.intValue = v;
                break;
            }
            case TYPE_FLOAT:
            case TYPE_DOUBLE: {
                double v = 0;
                ok = readValue(cell.text, v);
                cell.value.doubleValue = v;
                break;
            }
            default: ok = true; break;
            }
            if (!ok) return false;
        }
    }
    return true;
}

} // namespace acsvparser
