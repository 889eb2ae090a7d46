/*
 * Creates requests and manages the reference each holds on its answer target.
 */
#include "engine/http/HttpRequest.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

HttpRequest::~HttpRequest() {
    if (target_) target_->release();
}

void HttpRequest::setResponseCallback(Ref* target, SEL_HttpResponse selector) {
    // Retaining first keeps a target alive when it is set again.
    if (target) target->retain();
    if (target_) target_->release();
    target_ = target;
    selector_ = selector;
}

} // namespace engine
