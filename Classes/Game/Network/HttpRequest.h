#pragma once
// Two helpers that make and send a request on the engine's HTTP client.
#include "engine/base/Ref.h"
#include "engine/http/HttpRequest.h"

class HttpRequest {
public:
    // A new request, owned by the caller until sendRequest, with the URL, the type and the answer callback.
    static engine::HttpRequest* createRequest(const char* url, engine::Ref* target, engine::SEL_HttpResponse callback,
                                              engine::HttpRequest::Type type);
    // Tags the request, sets the engine client's time-outs (seconds), sends it and drops the
    // caller's reference.
    static void sendRequest(engine::HttpRequest* request, const char* tag, int connectTimeout, int readTimeout);
};
