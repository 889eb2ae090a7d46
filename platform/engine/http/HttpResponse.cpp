/*
 * Keeps the request alive as long as its response, through one reference of its own.
 */
#include "engine/http/HttpResponse.h"

#include "engine/http/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_) request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_) request_->release();
}

} // namespace engine
