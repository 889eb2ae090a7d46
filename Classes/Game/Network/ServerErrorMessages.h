#pragma once
// What the player sees for a (command, error code) pair of a game-server reply: a floating
// notice, a message box, a log-in retry, or, for a code without a message of its own, the
// disconnect dialog showing the code. The rules are a pure table (effectFor); handle() carries
// an effect out through the presenter, whose default shows nothing but a log line until the
// message box and the notices are set up by the GUI.
#include <functional>
#include <string>

struct ServerErrorEffect {
    enum Kind {
        Nothing,
        Notice,         // floating notice in white: text
        MessageBox,     // title "NOTIFY_TITLE", text, close label
        CityMessageBox, // the city controller's message box: title "NOTIFY_TITLE" and text
        RetryLogin,     // empty "session_key" and "key_accesstoken", then the automatic log-in
        GenericFailure, // log, disconnect dialog, its text replaced by the code
    };
    Kind kind = Nothing;
    std::string text;                 // localisation key
    std::string closeLabel;           // localisation key (message boxes)
    bool clearClanIdBefore = false;   // the player's clan id becomes 0 before the effect
    bool clearClanIdAfter = false;    // ... after the message box is shown
    bool closeAsksChallenges = false; // closing the box asks the challenge list again

    bool operator==(const ServerErrorEffect& o) const {
        return kind == o.kind && text == o.text && closeLabel == o.closeLabel &&
               clearClanIdBefore == o.clearClanIdBefore && clearClanIdAfter == o.clearClanIdAfter &&
               closeAsksChallenges == o.closeAsksChallenges;
    }
};

// The screens behind the effects. Texts arrive localised.
struct ServerErrorPresenter {
    std::function<void(const std::string& text)> notice;
    // title, text, close label, close action (may be empty)
    std::function<void(const std::string&, const std::string&, const std::string&, std::function<void()>)> messageBox;
    // The disconnect dialog with its text replaced by the code.
    std::function<void(int code)> genericFailure;
    std::function<void()> autoLogin;
    std::function<void()> askChallenges;
    std::function<void(int clanId)> setClanId;
};

class ServerErrorMessages {
public:
    static ServerErrorEffect effectFor(int command, int code);
    // Looks the pair up and carries the effect out.
    static void handle(int command, int code);

    static ServerErrorPresenter& presenter();
    // Back to the default presenter.
    static void resetPresenter();
};
