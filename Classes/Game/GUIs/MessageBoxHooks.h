#pragma once
// Where the start-up and log-in screens reach the message box (CustomDialog), which is not
// built yet: one hook for its show operation and one for "is it in the running scene". Unset,
// the request is logged and kept as the last one, so a test (or the host console) can accept it.
#include <functional>
#include <string>

struct MessageBoxRequest {
    std::string title;       // localised
    std::string text;        // localised
    std::string acceptLabel; // localised; empty for the box's own
    bool onlyAccept = true;
    std::function<void()> accept;
};

class MessageBoxHooks {
public:
    static std::function<void(const MessageBoxRequest&)> show;
    static std::function<bool()> isRunning;

    static void showMessageBox(const MessageBoxRequest& request);
    static bool isMessageBoxRunning();
    // The last request shown while no message box was hooked in; accepting runs its action once.
    static bool hasPending();
    static const MessageBoxRequest& pending();
    static void acceptPending();
    static void clear();
};
