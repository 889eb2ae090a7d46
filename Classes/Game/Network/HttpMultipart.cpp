/*
 * Collects form fields and files into one multipart body in memory and sends it as a single POST.
 * The caller makes the object with create, adds parts, then calls executeAsyncTask once; the
 * answer reaches the callback through onHttpRequestCompleted. The request pointer doubles as the
 * state: while it is set, parts may be added, and once it is null the upload has been sent and
 * further parts are refused. Parts are added whole or not at all.
 */
#include "Game/Network/HttpMultipart.h"

#include "Game/Network/HttpRequest.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/nodes/Scene.h"

const std::string HttpMultipart::delimiter = "--";
const std::string HttpMultipart::boundary = "Brkm0r7Fq2Zx9W";
const char* const HttpMultipart::kFailureAnswer = "{\"error\":1}";

namespace {
const char* const kCrlf = "\r\n";

// A quote or a line break in a name would end the header line early: each becomes '_'.
std::string headerSafe(const std::string& text, const char* what) {
    // Works on a copy and keeps the length: a"b becomes a_b. The log names the kind of text, not
    // its content.
    std::string out = text;
    bool changed = false;
    for (char& c : out) {
        if (c == '"' || c == '\r' || c == '\n') {
            c = '_';
            changed = true;
        }
    }
    if (changed) engine::log("HttpMultipart: %s holds a quote or a line break; replaced", what);
    return out;
}
} // namespace

HttpMultipart* HttpMultipart::create(std::string url, Callback callback) {
    auto* multipart = new HttpMultipart(std::move(url), callback);
    // Autorelease gives up the reference from new, so the scene's reference taken below is what
    // keeps the object beyond the current frame.
    multipart->autorelease();
    engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
    if (scene) {
        scene->addChild(multipart);
    } else {
        // Nothing keeps it but the caller's frame and, once sent, its request.
        engine::log("HttpMultipart: no running scene to keep the upload");
    }
    return multipart;
}

HttpMultipart::HttpMultipart(std::string url_, Callback callback_) : url(std::move(url_)), callback(callback_) {
    init();
    // Created with new, so this object owns one reference until the upload is sent.
    request = new engine::HttpRequest();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::POST);
    // The boundary named here must be the one written between the parts, or the server cannot
    // split the body.
    request->setHeaders({"Connection: Keep-Alive", "Content-Type: multipart/form-data; boundary=" + boundary});
    body.clear();
}

HttpMultipart::~HttpMultipart() {
    // Still set only when the upload was never sent; executeAsyncTask clears it.
    if (request) request->release();
    engine::log("___ DELETE MULTIPART REQUEST ____");
}

// Asked before a part is appended; a refusal leaves the body as it was.
bool HttpMultipart::fits(size_t count) const {
    if (!request) {
        engine::log("HttpMultipart: the request was already sent; part dropped");
        return false;
    }
    // The count is compared first so that the subtraction cannot wrap below zero. With 10 MiB in
    // the body, a part of 7 MiB is refused because 10 is more than 16 - 7 = 9.
    if (count > kMaxBodyBytes || body.size() > kMaxBodyBytes - count) {
        engine::log("HttpMultipart: body would exceed %zu bytes; part dropped", kMaxBodyBytes);
        return false;
    }
    return true;
}

void HttpMultipart::addFormPart(std::string name, std::string value) {
    std::string part;
    part += kCrlf;
    part += delimiter + boundary + kCrlf;
    part += "Content-Type: text/plain";
    part += kCrlf;
    part += "Content-Disposition: form-data; name=\"" + headerSafe(name, "form part name") + "\"" + kCrlf;
    // The empty line ends the part's headers; what follows is the value.
    part += kCrlf;
    part += value;
    part += kCrlf;
    // The size checked covers separator and headers as well as the value.
    if (fits(part.size())) body += part;
}

void HttpMultipart::addFilePart(std::string name, std::string fileName, const char* bytes, unsigned long count) {
    // A null pointer with a count of 0 passes and gives a part with empty content.
    if (!bytes && count) {
        engine::log("HttpMultipart: file part %s has no bytes", headerSafe(name, "file part name").c_str());
        return;
    }
    std::string part;
    part += delimiter + boundary + kCrlf;
    part += "Content-Disposition: form-data; name=\"" + headerSafe(name, "file part name") + "\"; filename=\"" +
            headerSafe(fileName, "file name") + "\"" + kCrlf;
    part += "Content-Type: application/octet-stream";
    part += kCrlf;
    part += "Content-Transfer-Encoding: binary";
    part += kCrlf;
    part += kCrlf;
    // The 2 is the line break added after the bytes. Testing the count alone first keeps the sum
    // from overflowing, and checking before the append avoids copying a file that would be
    // refused.
    if (count > kMaxBodyBytes || !fits(part.size() + count + 2)) {
        if (count > kMaxBodyBytes) engine::log("HttpMultipart: file part above %zu bytes; dropped", kMaxBodyBytes);
        return;
    }
    // Appended by length, so zero bytes inside a file are kept.
    part.append(bytes, count);
    part += kCrlf;
    body += part;
}

bool HttpMultipart::addImage(std::string name, std::string fileName, std::string path) {
    engine::FileUtils* files = engine::FileUtils::getInstance();
    if (!files->isFileExist(path)) {
        engine::log("HttpMultipart: cannot read %s", path.c_str());
        return false;
    }
    const std::string data = files->getDataFromFile(path);
    // addFilePart returns nothing, so growth of the body shows whether the part was taken. An
    // empty file still adds its headers and counts as added.
    const size_t before = body.size();
    addFilePart(std::move(name), std::move(fileName), data.data(), data.size());
    return body.size() != before;
}

void HttpMultipart::executeAsyncTask() {
    if (!request) {
        engine::log("HttpMultipart: already sent");
        return;
    }
    // The boundary with "--" on both sides marks the end of the form, so it has to come after the
    // last part.
    body += delimiter + boundary + delimiter + kCrlf;
    request->setRequestData(body.data(), body.size());
    // The answer target is set only now: a request held by this object and holding it back
    // would keep both alive if the upload were never sent.
    request->setResponseCallback(this, httpresponse_selector(HttpMultipart::onHttpRequestCompleted));
    engine::HttpRequest* sending = request;
    // Cleared before sending: the destructor then leaves this reference alone, and a later part or
    // a second call sees that the upload has gone.
    request = nullptr;
    HttpRequest::sendRequest(sending, "MULTIPART", kConnectSeconds, kReadSeconds);
}

void HttpMultipart::onHttpRequestCompleted(engine::Ref*, engine::Ref* object) {
    auto* response = static_cast<engine::HttpResponse*>(object);
    if (response && response->isSucceed()) {
        engine::log("%s is completed", response->getHttpRequest()->getTag().c_str());
        // The callback is a plain function pointer and may be null. It gets the answer before the
        // object leaves the scene.
        if (callback) callback(response->getResponseDataString());
        // The scene's reference goes; the request still holds one until this call returns.
        removeFromParent();
        return;
    }
    if (response) {
        engine::log("HttpMultipart: upload failed: %d %s", response->getResponseCode(),
                    response->getErrorBuffer().c_str());
    }
    // Reached with a failed response or with none. The callback gets the fixed failure answer in
    // place of the server's text.
    if (callback) callback(kFailureAnswer);
}
