#pragma once
// Where the start-up and log-in screens reach the message box (CustomDialog, hooked in at
// launch): one hook for its show operation and one for "is it in the running scene". Unset, the
// request is logged and kept as pending, so a test can accept it.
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
    // The last request shown, hooked or not (without its action).
    static const MessageBoxRequest& last();
    static void clear();
};
