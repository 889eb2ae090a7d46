/*
 * Reads XML property lists into Value trees and turns brace-style strings into points, sizes and
 * rectangles. The parser walks the text once with a single position: value() reads an opening tag
 * and valueFromTag() builds the matching Value, calling value() again for the contents of dicts
 * and arrays. Failures travel up as false, with the reason left in error_ by the level that found
 * it. PList::parse() hands out a result only when the whole walk succeeded.
 */
#include "engine/textures/PList.h"

#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"

#include <cstdlib>
#include <cstring>
#include <vector>

namespace engine {
namespace {

// Keeps a reference to the text, so the string must outlive the parser. The position never goes
// past the end of the text, which startsWith() relies on, as compare() throws beyond it.
class Parser {
public:
    explicit Parser(const std::string& s) : s_(s) {}

    bool run(Value& out, std::string& err) {
        skipProlog();
        std::string tag;
        bool selfClosing = false;
        if (!openTag(tag, selfClosing)) return fail(err, "no root element");
        // The plist wrapper is optional: a bare dict or other value element is accepted as the
        // root. Inside the wrapper exactly one value is expected, and text after the root is not
        // looked at.
        if (tag == "plist") {
            if (selfClosing) return fail(err, "empty plist");
            skipMisc();
            if (!value(out, 0)) return fail(err, error_);
            skipMisc();
            if (!closeTag("plist")) return fail(err, "plist not closed");
        } else {
            if (!valueFromTag(tag, selfClosing, out, 0)) return fail(err, error_);
        }
        return true;
    }

private:
    bool fail(std::string& err, const std::string& why) {
        // The reason is empty when a true or false element is not closed, as that path sets no
        // error_.
        err = why.empty() ? "malformed" : why;
        return false;
    }

    void skipSpace() {
        while (p_ < s_.size() && (s_[p_] == ' ' || s_[p_] == '\t' || s_[p_] == '\n' || s_[p_] == '\r')) ++p_;
    }
    bool startsWith(const char* t) const { return s_.compare(p_, std::strlen(t), t) == 0; }
    // Spaces, comments, processing instructions and declarations.
    void skipMisc() {
        for (;;) {
            skipSpace();
            // Tested before the general "<!" case, which a comment also matches: that case ends at
            // the first '>', and a comment may contain one.
            if (startsWith("<!--")) {
                size_t e = s_.find("-->", p_ + 4);
                // An unterminated construct moves the position to the end, so the next tag read
                // fails and the loop cannot hang.
                p_ = e == std::string::npos ? s_.size() : e + 3;
            } else if (startsWith("<?")) {
                size_t e = s_.find("?>", p_ + 2);
                p_ = e == std::string::npos ? s_.size() : e + 2;
            } else if (startsWith("<!")) {
                size_t e = s_.find('>', p_ + 2);
                p_ = e == std::string::npos ? s_.size() : e + 1;
            } else {
                return;
            }
        }
    }
    void skipProlog() { skipMisc(); }

    bool openTag(std::string& name, bool& selfClosing) {
        skipMisc();
        // A closing tag is refused without being consumed, so the caller's own closeTag() can
        // still read it.
        if (p_ >= s_.size() || s_[p_] != '<' || startsWith("</")) return false;
        size_t e = s_.find('>', p_);
        if (e == std::string::npos) return false;
        std::string inner = s_.substr(p_ + 1, e - p_ - 1);
        p_ = e + 1;
        // For "<true/>" the inner text is "true/", which yields the name "true" and sets
        // selfClosing.
        selfClosing = !inner.empty() && inner.back() == '/';
        if (selfClosing) inner.pop_back();
        // Attributes are dropped: plist version="1.0" gives the name "plist". With no space found,
        // substr takes the whole text.
        size_t sp = inner.find_first_of(" \t\r\n");
        name = inner.substr(0, sp);
        return !name.empty();
    }

    bool closeTag(const std::string& name) {
        skipMisc();
        std::string want = "</" + name;
        if (!startsWith(want.c_str())) return false;
        size_t e = s_.find('>', p_);
        if (e == std::string::npos) return false;
        p_ = e + 1;
        return true;
    }

    bool text(const std::string& name, std::string& out) {
        size_t e = s_.find('<', p_);
        if (e == std::string::npos) return false;
        // Entities are decoded after the end has been found, so an escaped "&lt;" does not cut the
        // text short. Spaces around the text are kept.
        out = decode(s_.substr(p_, e - p_));
        p_ = e;
        return closeTag(name);
    }

    // Writes one code point as one to four UTF-8 bytes: 0xE9 becomes C3 A9 and 0x20AC becomes E2
    // 82 AC. Values from 0x110000 up add nothing.
    static void appendUtf8(std::string& out, unsigned long cp) {
        if (cp < 0x80) {
            out += static_cast<char>(cp);
        } else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x110000) {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    static std::string decode(const std::string& in) {
        std::string out;
        for (size_t i = 0; i < in.size(); ++i) {
            if (in[i] != '&') {
                out += in[i];
                continue;
            }
            size_t semi = in.find(';', i);
            if (semi == std::string::npos) {
                // An ampersand with no semicolon after it is kept as plain text.
                out += in[i];
                continue;
            }
            std::string ent = in.substr(i + 1, semi - i - 1);
            if (ent == "lt")
                out += '<';
            else if (ent == "gt")
                out += '>';
            else if (ent == "amp")
                out += '&';
            else if (ent == "quot")
                out += '"';
            else if (ent == "apos")
                out += '\'';
            else if (!ent.empty() && ent[0] == '#') {
                // Numeric references are hexadecimal after "#x" and decimal after "#": "&#x41;"
                // and "&#65;" both give "A".
                unsigned long cp = (ent.size() > 1 && (ent[1] == 'x' || ent[1] == 'X'))
                                       ? std::strtoul(ent.c_str() + 2, nullptr, 16)
                                       : std::strtoul(ent.c_str() + 1, nullptr, 10);
                appendUtf8(out, cp);
            } else {
                // An unknown entity is put back as it was written.
                out += s_amp(ent);
            }
            // Continues after the semicolon, so the output is not decoded again: "&amp;lt;"
            // becomes "&lt;" and stays that way.
            i = semi;
        }
        return out;
    }
    static std::string s_amp(const std::string& ent) { return "&" + ent + ";"; }

    bool value(Value& out, int depth) {
        std::string tag;
        bool selfClosing = false;
        if (!openTag(tag, selfClosing)) {
            error_ = "value expected";
            return false;
        }
        return valueFromTag(tag, selfClosing, out, depth);
    }

    bool valueFromTag(const std::string& tag, bool selfClosing, Value& out, int depth) {
        // Each dict or array level adds one to the depth, starting from 0 at the root. The limit
        // bounds the recursion, and with it the stack that a deeply nested file can use.
        if (depth > PList::kMaxDepth) {
            error_ = "nested too deep";
            return false;
        }
        if (tag == "true" || tag == "false") {
            out = Value(tag == "true");
            return selfClosing || closeTag(tag);
        }
        if (tag == "dict") {
            ValueMap m;
            if (!selfClosing) {
                for (;;) {
                    skipMisc();
                    // Any closing tag ends the loop; closeTag() below then checks that it is the
                    // right one. At the end of the text the loop stops too, because openTag()
                    // fails.
                    if (startsWith("</")) break;
                    std::string k, kt;
                    bool ksc = false;
                    if (!openTag(kt, ksc) || kt != "key") {
                        error_ = "key expected in dict";
                        return false;
                    }
                    if (!ksc && !text("key", k)) {
                        error_ = "key not closed";
                        return false;
                    }
                    Value v;
                    // A key with no value after it fails here with "value expected", since the
                    // next tag is a closing one.
                    if (!value(v, depth + 1)) return false;
                    // For a repeated key the last value wins.
                    m[k] = v;
                }
                if (!closeTag("dict")) {
                    error_ = "dict not closed";
                    return false;
                }
            }
            out = Value(m);
            return true;
        }
        if (tag == "array") {
            ValueVector v;
            if (!selfClosing) {
                for (;;) {
                    skipMisc();
                    if (startsWith("</")) break;
                    Value item;
                    if (!value(item, depth + 1)) return false;
                    v.push_back(item);
                }
                if (!closeTag("array")) {
                    error_ = "array not closed";
                    return false;
                }
            }
            out = Value(v);
            return true;
        }
        // data and date are stored as their raw text; base64 is not decoded.
        if (tag == "string" || tag == "integer" || tag == "real" || tag == "data" || tag == "date") {
            std::string t;
            if (!selfClosing && !text(tag, t)) {
                error_ = tag + " not closed";
                return false;
            }
            // A self-closing or empty element leaves t empty, which gives 0 for integer and real.
            // Number parsing stops at the first character that does not fit, so "12px" reads as
            // 12.
            if (tag == "integer")
                out = Value(static_cast<int>(std::strtoll(t.c_str(), nullptr, 10)));
            else if (tag == "real")
                out = Value(std::strtod(t.c_str(), nullptr));
            else
                out = Value(t);
            return true;
        }
        error_ = "unknown element " + tag;
        return false;
    }

    const std::string& s_;
    size_t p_ = 0;
    std::string error_;
};

// Collects the numbers and ignores how they are nested: "{{2,2},{60,60}}" gives 2, 2, 60, 60.
// Separators in a row, as in "{10, 20}", add no entry.
std::vector<float> numbers(const std::string& text) {
    std::vector<float> out;
    std::string cur;
    for (char c : text) {
        if (c == '{' || c == '}' || c == ',' || c == ' ') {
            if (!cur.empty()) out.push_back(std::strtof(cur.c_str(), nullptr));
            cur.clear();
        } else {
            cur += c;
        }
    }
    // Catches a last number with no separator after it, as in "10,20".
    if (!cur.empty()) out.push_back(std::strtof(cur.c_str(), nullptr));
    return out;
}
} // namespace

bool PList::parse(const std::string& xml, Value& out, std::string* error) {
    Parser p(xml);
    std::string err;
    // Parsed into a local first, so a failure leaves the caller's value unchanged.
    Value v;
    if (!p.run(v, err)) {
        if (error) *error = err;
        return false;
    }
    out = v;
    return true;
}

// A file that is not found, one that does not parse and one whose root is not a dict all give an
// empty map; of these, the parse failure is logged here.
ValueMap PList::dictionaryFromFile(const std::string& path) {
    auto* fu = FileUtils::getInstance();
    std::string full = fu->fullPathForFilename(path);
    if (full.empty()) return ValueMap();
    Value v;
    std::string err;
    if (!parse(fu->getStringFromFile(full), v, &err)) {
        engine::log("PList: %s: %s", full.c_str(), err.c_str());
        return ValueMap();
    }
    return v.getType() == Value::Type::MAP ? v.asValueMap() : ValueMap();
}

Vec2 PList::pointFromString(const std::string& text) {
    auto n = numbers(text);
    // Any count other than two gives the default point instead of a partly filled one; the size
    // and rectangle readers below follow the same rule.
    return n.size() == 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size PList::sizeFromString(const std::string& text) {
    auto n = numbers(text);
    return n.size() == 2 ? Size(n[0], n[1]) : Size();
}

Rect PList::rectFromString(const std::string& text) {
    auto n = numbers(text);
    // The four numbers are passed on in text order, so "{{2,4},{60,30}}" becomes Rect(2, 4, 60,
    // 30).
    return n.size() == 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

} // namespace engine
