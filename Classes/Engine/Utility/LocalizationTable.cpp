/*
 * Turns the bytes of a table file into two maps, one for each direction of look-up. parse() cuts
 * the bytes into lines and parseLine() takes each apart, leaving out comments and lines without
 * '='. Repeated parse() calls add to what is there, so clear() is needed to start over. The
 * pointers returned by look-ups refer to strings inside the maps and end with clear() or the
 * table.
 */
#include "Engine/Utility/LocalizationTable.h"

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

std::string trimBlanks(const std::string& s) {
    std::size_t b = 0, e = s.size();
    while (b < e && isBlank(s[b])) ++b;
    while (e > b && isBlank(s[e - 1])) --e;
    return s.substr(b, e - b);
}

bool startsWith(const std::string& s, const char* prefix) {
    // A string shorter than the prefix is compared with what it has and so comes out unequal,
    // which makes empty lines harmless here.
    return s.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

bool endsWith(const std::string& s, const char* suffix) {
    const std::size_t n = std::char_traits<char>::length(suffix);
    return s.size() >= n && s.compare(s.size() - n, n, suffix) == 0;
}

// A comment is a line that starts like one, or the closing line of a block comment. A "//"
// inside a text (a web link) does not make the line a comment.
bool isComment(const std::string& trimmed) {
    return startsWith(trimmed, "//") || startsWith(trimmed, "/*") || startsWith(trimmed, "*") ||
           endsWith(trimmed, "*/");
}

} // namespace

bool LocalizationTable::parseLine(const std::string& rawLine, std::string& key, std::string& text) {
    std::string line = rawLine;
    if (!line.empty() && line.back() == '\r') line.pop_back(); // CR LF files
    const std::string trimmedLine = trimBlanks(line);
    if (isComment(trimmedLine)) return false;
    // The first '=' divides the line, so a text may contain more of them but a key may not.
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos) return false;

    key = trimBlanks(line.substr(0, eq));
    std::size_t b = 0, e = key.size();
    while (b < e && key[b] == '"') ++b;
    while (e > b && key[e - 1] == '"') --e;
    key = key.substr(b, e - b);

    text = trimBlanks(line.substr(eq + 1));
    b = 0;
    while (b < text.size() && text[b] == '"') ++b;
    text.erase(0, b);
    while (!text.empty() && text.back() == ';') text.pop_back();
    // Cuts the closing quote and whatever follows it. For "KEY" = "Hi"; // note the opening quote
    // is already gone, leaving Hi"; // note, and the cut gives Hi. The semicolon loop above serves
    // texts written without quotes.
    const std::size_t quote = text.find('"');
    if (quote != std::string::npos) text.erase(quote);

    for (std::size_t pos = 0; (pos = text.find("\\n", pos)) != std::string::npos; ++pos) text.replace(pos, 2, "\n");
    return true;
}

void LocalizationTable::parse(const std::string& bytes) {
    std::size_t start = 0;
    while (start < bytes.size()) {
        std::size_t end = bytes.find('\n', start);
        // A last line without a line end runs to the end of the bytes; start then passes the size
        // and the loop stops.
        if (end == std::string::npos) end = bytes.size();
        std::string key, text;
        if (parseLine(bytes.substr(start, end - start), key, text)) {
            // emplace leaves an existing entry untouched. With A = "OK" followed by B = "OK", both
            // keys find their text, but findKey("OK") gives A.
            texts_.emplace(key, text);
            keys_.emplace(text, key);
        }
        start = end + 1;
    }
}

void LocalizationTable::clear() {
    texts_.clear();
    keys_.clear();
}

const std::string* LocalizationTable::findText(const std::string& key) const {
    auto it = texts_.find(key);
    return it == texts_.end() ? nullptr : &it->second;
}

const std::string* LocalizationTable::findKey(const std::string& text) const {
    auto it = keys_.find(text);
    return it == keys_.end() ? nullptr : &it->second;
}
