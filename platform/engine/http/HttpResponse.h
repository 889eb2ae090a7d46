#pragma once
// The answer to one HttpRequest: succeeded only for a completed transfer with status 200.
#include "engine/base/Ref.h"

#include <string>
#include <vector>

namespace engine {

class HttpRequest;

class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    bool isSucceed() const { return succeeded_; }
    void setSucceed(bool value) { succeeded_ = value; }
    // -1 until a status line has been read.
    int getResponseCode() const { return code_; }
    void setResponseCode(int code) { code_ = code; }
    std::vector<char>* getResponseData() { return &data_; }
    std::string getResponseDataString() const { return std::string(data_.begin(), data_.end()); }
    std::vector<char>* getResponseHeader() { return &header_; }
    const std::string& getErrorBuffer() const { return error_; }
    void setErrorBuffer(const std::string& text) { error_ = text; }

private:
    HttpRequest* request_;
    bool succeeded_ = false;
    int code_ = -1;
    std::vector<char> data_;
    std::vector<char> header_;
    std::string error_;
};

} // namespace engine
