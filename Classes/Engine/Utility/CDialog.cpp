#include "Engine/Utility/CDialog.h"

#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/LanguageManager.h"
#include "engine/base/Director.h"
#include "engine/jni/JniHelper.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"

using engine::JniHelper;

namespace {
const char* const kClass = "com/orvo/zorlap/UtilityHelper";
#define JSTR "Ljava/lang/String;"

void quit() { engine::Director::getInstance()->end(); }
} // namespace

CDialog* CDialog::shared() { return getInstance(); }

void CDialog::purge() { destroyInstance(); }

void CDialog::showOKDialog(int id, const std::string& title, const std::string& text, const std::string& button) {
    jlong callback = openDialogs.add(id);
    if (!JniHelper::callStaticVoidMethod(kClass, "showOkDialog", "(" JSTR JSTR JSTR "J)V", title, text, button,
                                         static_cast<long long>(callback)))
        openDialogs.remove(callback); // no dialog, so no answer to wait for
}

void CDialog::showYesNoDialog(int id, const std::string& title, const std::string& text, const std::string& yes,
                              const std::string& no) {
    engine::log("+++++++++++++CDialog::showYesNoDialog++++++++++++");
    jlong callback = openDialogs.add(id);
    bool shown = JniHelper::callStaticVoidMethod(kClass, "showYesNoDialog", "(" JSTR JSTR JSTR JSTR "J)V", title, text,
                                                 yes, no, static_cast<long long>(callback));
    engine::log("----------------CDialog::showYesNoDialog-------------");
    if (!shown) openDialogs.remove(callback);
}

void CDialog::showToastWithLongTime(const std::string& text) {
    JniHelper::callStaticVoidMethod(kClass, "showLongToast", "(" JSTR ")V", text);
}

void CDialog::showToastWithShortTime(const std::string& text) {
    JniHelper::callStaticVoidMethod(kClass, "showShortToast", "(" JSTR ")V", text);
}

void CDialog::openLink(const std::string& url) {
    JniHelper::callStaticVoidMethod(kClass, "openLink", "(" JSTR ")V", url);
}

void CDialog::showDialogConnectionError() {
    showYesNoDialog(kConnectionError, "", localizedText("txt_cant_connect_to_server"), localizedText("text_try_cmd"),
                    localizedText("text_exit_game_cmd"));
}

void CDialog::showDialogExitGame() {
    showYesNoDialog(kExitGame, "", localizedText("text_exit_game_alert"), localizedText("text_exit_game_cmd"),
                    localizedText("text_btn_back"));
}

void CDialog::showDialogUpdateVersion() {
    showYesNoDialog(kNewVersion, "", localizedText("text_update_version_alert"), localizedText("text_update"),
                    localizedText("text_exit_game_cmd"));
}

void CDialog::showDialogMaintain(const std::string& text) { showOKDialog(kMaintain, "", text, "OK"); }

void CDialog::processDialogCallback(int id, int button) {
    switch (id) {
    case kConnectionError:
        if (button == kSecondButton) quit();
        break;
    case kExitGame:
        if (button == kFirstButton) quit();
        break;
    case kNewVersion:
        if (button == kSecondButton) {
            quit();
        } else if (button == kFirstButton) {
            openLink(GameConfig::shared()->getLinkDownLoad());
        }
        break;
    case kMaintain: quit(); break;
    default: break;
    }
}

void CDialog::onFinishDialog(long long callbackId, int id, int button) {
    int shown = -1;
    if (!openDialogs.take(static_cast<jlong>(callbackId), shown)) {
        engine::log("CDialog: answer for no open dialog (callback %lld) ignored", callbackId);
        return;
    }
    if (id != shown) engine::log("CDialog: answer names dialog %d, the dialog shown was %d", id, shown);
    processDialogCallback(shown, button);
}

extern "C" JNIEXPORT void JNICALL Java_com_orvo_zorlap_UtilityHelper_nativeOnFinishDialog(JNIEnv*, jclass,
                                                                                          jlong callbackId, jint id,
                                                                                          jint button) {
    long long callback = static_cast<long long>(callbackId);
    int dialog = static_cast<int>(id);
    int pressed = static_cast<int>(button);
    // The dialog's action touches the director: run it on the main thread.
    engine::Director::getInstance()->getScheduler()->performFunctionInMainThread(
        [callback, dialog, pressed] { CDialog::shared()->onFinishDialog(callback, dialog, pressed); });
}
