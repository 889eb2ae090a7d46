#include "engine/files/JsonLimits.h"

#include <rapidjson/reader.h>

namespace engine {
namespace json_limits {

namespace {
// The document's own handler with a count of open arrays and objects in front of it.
class DepthLimitedHandler {
public:
    DepthLimitedHandler(rapidjson::Document& doc, int maxDepth) : doc_(doc), maxDepth_(maxDepth) {}
    bool Null() { return doc_.Null(); }
    bool Bool(bool b) { return doc_.Bool(b); }
    bool Int(int i) { return doc_.Int(i); }
    bool Uint(unsigned u) { return doc_.Uint(u); }
    bool Int64(int64_t i) { return doc_.Int64(i); }
    bool Uint64(uint64_t u) { return doc_.Uint64(u); }
    bool Double(double d) { return doc_.Double(d); }
    bool RawNumber(const char* s, rapidjson::SizeType n, bool copy) { return doc_.RawNumber(s, n, copy); }
    bool String(const char* s, rapidjson::SizeType n, bool copy) { return doc_.String(s, n, copy); }
    bool Key(const char* s, rapidjson::SizeType n, bool copy) { return doc_.Key(s, n, copy); }
    bool StartObject() { return open() && doc_.StartObject(); }
    bool EndObject(rapidjson::SizeType members) { return close() && doc_.EndObject(members); }
    bool StartArray() { return open() && doc_.StartArray(); }
    bool EndArray(rapidjson::SizeType elements) { return close() && doc_.EndArray(elements); }
    bool tooDeep() const { return tooDeep_; }

private:
    bool open() {
        if (++depth_ <= maxDepth_) return true;
        tooDeep_ = true;
        return false;
    }
    bool close() {
        --depth_;
        return true;
    }
    rapidjson::Document& doc_;
    const int maxDepth_;
    int depth_ = 0;
    bool tooDeep_ = false;
};
} // namespace

ParseOutcome parseWithin(rapidjson::Document& doc, const std::string& text, int maxDepth) {
    rapidjson::StringStream in(text.c_str());
    DepthLimitedHandler handler(doc, maxDepth);
    bool parsed = false;
    // The recursive parser is the fast one; the handler refuses to open a level past maxDepth,
    // which also bounds how deep it recurses.
    auto generate = [&](rapidjson::Document& target) {
        (void)target;
        rapidjson::Reader reader;
        parsed = !reader.Parse<rapidjson::kParseStopWhenDoneFlag>(in, handler).IsError();
        return parsed;
    };
    doc.SetNull();
    doc.Populate(generate);
    if (parsed) {
        // Only blanks may follow the value.
        while (in.Peek() == ' ' || in.Peek() == '\n' || in.Peek() == '\r' || in.Peek() == '\t') in.Take();
        if (in.Tell() == text.size()) return ParseOutcome::Parsed;
    }
    doc.SetNull();
    return handler.tooDeep() ? ParseOutcome::TooDeep : ParseOutcome::NotJson;
}

} // namespace json_limits
} // namespace engine
