#pragma once
// Platform dialogs and toasts on the Java side, and the answer of the button the player pressed.
// A shown dialog is known to the Java side only by a callback id from a table of live dialogs:
// an answer with an id that is not live (unknown, repeated, late) is ignored.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/jni/JniCallbackTable.h"

#include <string>

class CDialog : public ManagerInstance<CDialog> {
public:
    // The dialogs this game shows, and the button numbers of an answer.
    enum DialogId { kConnectionError = 0, kExitGame = 1, kNewVersion = 2, kMaintain = 3 };
    enum Button { kSecondButton = 0, kFirstButton = 1 };

    static CDialog* shared();
    static void purge();

    void showOKDialog(int id, const std::string& title, const std::string& text, const std::string& button);
    void showYesNoDialog(int id, const std::string& title, const std::string& text, const std::string& yes,
                         const std::string& no);
    void showToastWithLongTime(const std::string& text);
    void showToastWithShortTime(const std::string& text);
    void openLink(const std::string& url);

    void showDialogConnectionError();
    void showDialogExitGame();
    void showDialogUpdateVersion();
    void showDialogMaintain(const std::string& text);

    // The action of the dialog's button; ids not in the table do nothing.
    void processDialogCallback(int id, int button);
    // An answer from the Java side: the callback id it was given, the dialog it names and the
    // button. Only a live callback id counts; the dialog is the one shown under that id.
    void onFinishDialog(long long callbackId, int id, int button);

    size_t openDialogCount() const { return openDialogs.size(); }

private:
    friend class ManagerInstance<CDialog>;
    CDialog() = default;
    engine::JniCallbackTable<int> openDialogs;
};
