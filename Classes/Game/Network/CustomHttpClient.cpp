#include "Game/Network/CustomHttpClient.h"

#include "engine/Actions.h"

namespace {
CustomHttpClient* s_instance = nullptr;
constexpr int kConnectSeconds = 30;
// The limit of a whole transfer: large downloads are never cut off for taking long.
constexpr int kTransferSeconds = 100000000;
} // namespace

CustomHttpClient* CustomHttpClient::getInstance() {
    if (!s_instance) s_instance = new CustomHttpClient();
    return s_instance;
}

CustomHttpClient* CustomHttpClient::getCurInstance() { return s_instance; }

void CustomHttpClient::destroyInstance() {
    if (!s_instance) return;
    CustomHttpClient* c = s_instance;
    s_instance = nullptr;
    c->shutdown();
    c->release();
}

CustomHttpClient::CustomHttpClient() : engine::HttpClient(kConnectSeconds, kTransferSeconds) {}

CustomHttpClient::~CustomHttpClient() {
    shutdown();
    if (updateProgress) updateProgress->release();
}

void CustomHttpClient::setUpdateProgress(engine::CallFunc* callback) {
    if (callback) callback->retain();
    if (updateProgress) updateProgress->release();
    updateProgress = callback;
}
