#include "Game/GUIs/Payment/SmsConfirmDialog.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/Payment/SeaPayments.h"
#include "engine/files/UserDefault.h"

using namespace layout_widgets;

bool SmsConfirmDialog::storedPostpaid() {
    return engine::UserDefault::getInstance()->getBoolForKey(kPostpaidKey, true);
}

void SmsConfirmDialog::initGUI() {
    built = true;
    root = loadLayout(kLayoutFile);
    if (!root) return;
    wireButton(root, "button", 0, control_selector(SmsConfirmDialog::onAccept));
    wireButton(root, "close", 0, control_selector(SmsConfirmDialog::close));
    wireButton(root, "btn_use_postpaid", 0, control_selector(SmsConfirmDialog::onButtonClick));
    setLabel(root, "title", localizedText("NOTIFY_TITLE"));
    setLabel(root, "lb_yes", localizedText("YES"));
    setLabel(root, "lb_cancel", localizedText("L_CANCEL"));
}

void SmsConfirmDialog::showDialog(const std::string& shown) {
    if (!built) initGUI();
    postpaid = storedPostpaid();
    setText(shown);
    updateGUI();
    startDialog();
}

void SmsConfirmDialog::setText(const std::string& shown) {
    text = shown;
    if (root) setLabel(root, "lb_text", text);
}

void SmsConfirmDialog::updateGUI() {
    if (!root) return;
    setShown(root, "btn_use_postpaid", PaymentSeaGUI::country == sea_payment::kThailand);
    setShown(root, "img_check", postpaid);
}

void SmsConfirmDialog::onButtonClick(engine::Ref*, unsigned) {
    postpaid = !postpaid;
    updateGUI();
}

void SmsConfirmDialog::onAccept(engine::Ref*, unsigned) {
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    defaults->setBoolForKey(kPostpaidKey, postpaid);
    defaults->flush();
    if (AddGGUI* shop = AddGGUI::getInstance()) shop->doSMS();
    closeDialog();
}

void SmsConfirmDialog::close(engine::Ref*, unsigned) { closeDialog(); }
