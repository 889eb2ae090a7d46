#pragma once
// What the replies ask of the settings dialogs: the log-out's end and the rename's answer.
// Installed by the screens at launch; neutral (nothing happens) until then.
#include "Engine/Utility/GameProvider.h"

class SettingsView : public GameProvider<SettingsView> {
public:
    virtual ~SettingsView() = default;

    // The server answered the log-out: the game quits (once, whichever of the answer and the
    // time-out comes first).
    virtual void finishQuit() {}
    // The server's answer to the oldest rename sent; a refusal puts the old name back.
    virtual void onChangeNameAnswer(int) {}
};
