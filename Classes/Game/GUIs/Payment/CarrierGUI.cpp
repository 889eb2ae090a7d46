/*
 * Offers three carriers and passes the chosen one to the city manager as 0, 1 or 2.
 */
#include "Game/GUIs/Payment/CarrierGUI.h"

#include "Game/City/CityMgr.h"

void CarrierGUI::startDialog() {
    if (!built) {
        // Set before the load, so this instance tries the layout only once even if it fails.
        built = true;
        root = loadLayout(kLayoutFile);
        if (root) {
            wireButton(root, "viettel", 0, control_selector(CarrierGUI::viettelSMS));
            wireButton(root, "mobi", 0, control_selector(CarrierGUI::mobiSMS));
            wireButton(root, "vina", 0, control_selector(CarrierGUI::vinaSMS));
            wireButton(root, "close", 0, control_selector(CarrierGUI::close));
        }
    }
    BasePopupDialog::startDialog();
}

void CarrierGUI::pick(int carrier) {
    // The window closes before the request, which needs only the parameter and no member of this
    // object.
    closeDialog();
    CityMgr::getInstance()->requestTransitionSms(carrier);
}

void CarrierGUI::viettelSMS(engine::Ref*, unsigned) { pick(0); }
void CarrierGUI::mobiSMS(engine::Ref*, unsigned) { pick(1); }
void CarrierGUI::vinaSMS(engine::Ref*, unsigned) { pick(2); }
void CarrierGUI::close(engine::Ref*, unsigned) { closeDialog(); }

void CarrierGUI::onExit() {
    BasePopupDialog::onExit();
    // Built anew for each showing.
    dropInstance(this);
}
