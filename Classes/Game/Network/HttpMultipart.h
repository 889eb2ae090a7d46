#pragma once
// A multipart/form-data POST (text fields and files) sent through the engine's HTTP client.
// It lives as a child of the running scene while its request is under way, and leaves the
// scene once answered with success.
#include "engine/nodes/Node.h"

#include <cstddef>
#include <string>

namespace engine {
class HttpRequest;
}

class HttpMultipart : public engine::Node {
public:
    using Callback = void (*)(std::string);

    // The part separators: "--" and a fixed text of letters and digits.
    static const std::string delimiter;
    static const std::string boundary;
    // A part that would make the body larger than this is refused.
    static constexpr size_t kMaxBodyBytes = 16u * 1024 * 1024;
    // Sent with the request and told to a failed callback.
    static constexpr int kConnectSeconds = 10;
    static constexpr int kReadSeconds = 15;
    static const char* const kFailureAnswer;

    // Made and added to the running scene, which keeps it alive.
    static HttpMultipart* create(std::string url, Callback callback);

    void addFormPart(std::string name, std::string value);
    void addFilePart(std::string name, std::string fileName, const char* bytes, unsigned long count);
    // The whole file at `path` as a file part; false (logged) when it cannot be read.
    bool addImage(std::string name, std::string fileName, std::string path);
    // Ends the body and sends it; afterwards the object no longer holds the request.
    void executeAsyncTask();

    void onHttpRequestCompleted(engine::Ref* client, engine::Ref* response);

    const std::string& getBody() const { return body; }
    // The request not yet sent (nullptr once sent).
    engine::HttpRequest* getRequest() const { return request; }

    ~HttpMultipart() override;

protected:
    HttpMultipart(std::string url, Callback callback);

private:
    bool fits(size_t count) const;

    std::string url;
    std::string body;
    engine::HttpRequest* request = nullptr;
    Callback callback = nullptr;
};
