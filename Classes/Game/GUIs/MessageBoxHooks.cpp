/*
 * Message box requests go to the show hook when one is set, or else are logged and held in a
 * single pending slot until accepted or cleared. The state is file-wide, and a registered reset
 * step empties it together with the hooks.
 */
#include "Game/GUIs/MessageBoxHooks.h"

#include "engine/InstanceRegistry.h"
#include "engine/Log.h"

std::function<void(const MessageBoxRequest&)> MessageBoxHooks::show;
std::function<bool()> MessageBoxHooks::isRunning;

namespace {
MessageBoxRequest g_last;
MessageBoxRequest g_pending;
bool g_hasPending = false;
const engine::ResetStep resetHooks("MessageBoxHooks", [] { MessageBoxHooks::clear(); });
} // namespace

void MessageBoxHooks::showMessageBox(const MessageBoxRequest& request) {
    g_last = request;
    // The stored copy loses its action, so reading the last request can never run it.
    g_last.accept = nullptr;
    if (show) {
        show(request);
        return;
    }
    engine::log("message box: %s / %s [%s]", request.title.c_str(), request.text.c_str(), request.acceptLabel.c_str());
    g_pending = request;
    g_hasPending = true;
}

bool MessageBoxHooks::isMessageBoxRunning() {
    if (isRunning) return isRunning();
    return g_hasPending;
}

bool MessageBoxHooks::hasPending() { return g_hasPending; }

const MessageBoxRequest& MessageBoxHooks::pending() { return g_pending; }

const MessageBoxRequest& MessageBoxHooks::last() { return g_last; }

void MessageBoxHooks::acceptPending() {
    if (!g_hasPending) return;
    // The slot is emptied before the action runs, so an action that shows another box leaves that
    // new request pending.
    MessageBoxRequest request = g_pending;
    g_pending = MessageBoxRequest();
    g_hasPending = false;
    if (request.accept) request.accept();
}

void MessageBoxHooks::clear() {
    show = nullptr;
    isRunning = nullptr;
    g_pending = MessageBoxRequest();
    g_last = MessageBoxRequest();
    g_hasPending = false;
}
