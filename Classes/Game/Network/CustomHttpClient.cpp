#include "Game/Network/CustomHttpClient.h"

#include "engine/actions/Actions.h"

namespace {
constexpr int kConnectSeconds = 30;
// The limit of a whole transfer: large downloads are never cut off for taking long.
constexpr int kTransferSeconds = 100000000;
} // namespace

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
