#pragma once
// One HTTP request for the engine's HTTP client. The request keeps a reference on its answer
// target until the request itself goes away, so the target outlives the answer.
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class HttpRequest : public Ref {
public:
    enum class Type { GET = 0, POST = 1, PUT = 2, DELETE = 3, UNKNOWN = 4 };

    static HttpRequest* create(); // autoreleased
    HttpRequest() = default;
    ~HttpRequest() override;

    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestData(const char* bytes, size_t count) { data_.assign(bytes, bytes + count); }
    const std::vector<char>& getRequestData() const { return data_; }
    // A short name for log lines (never the URL's query or the body).
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }
    // Lines of the form "Name: value".
    void setHeaders(const std::vector<std::string>& headers) { headers_ = headers; }
    const std::vector<std::string>& getHeaders() const { return headers_; }

    // The member called with (client, response) on the main thread; the target is retained.
    void setResponseCallback(Ref* target, SEL_HttpResponse selector);
    Ref* getTarget() const { return target_; }
    SEL_HttpResponse getSelector() const { return selector_; }

private:
    Type type_ = Type::UNKNOWN;
    std::string url_;
    std::vector<char> data_;
    std::string tag_;
    std::vector<std::string> headers_;
    Ref* target_ = nullptr;
    SEL_HttpResponse selector_ = nullptr;
};

} // namespace engine
