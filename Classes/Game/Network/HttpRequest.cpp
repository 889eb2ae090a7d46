#include "Game/Network/HttpRequest.h"

#include "engine/base/Log.h"
#include "engine/http/HttpClient.h"

engine::HttpRequest* HttpRequest::createRequest(const char* url, engine::Ref* target, engine::SEL_HttpResponse callback,
                                                engine::HttpRequest::Type type) {
    // The caller holds this reference until sendRequest drops it.
    auto* request = new engine::HttpRequest();
    request->setUrl(url ? url : "");
    request->setRequestType(type);
    request->setResponseCallback(target, callback);
    return request;
}

void HttpRequest::sendRequest(engine::HttpRequest* request, const char* tag, int connectTimeout, int readTimeout) {
    if (!request) {
        engine::log("HttpRequest: no request to send");
        return;
    }
    request->setTag(tag ? tag : "");
    engine::HttpClient* client = engine::HttpClient::getInstance();
    client->setTimeoutForConnect(connectTimeout);
    client->setTimeoutForRead(readTimeout);
    client->send(request);
    request->release();
}
