#include "Game/GUIs/Payment/SelectCarrierSmsGUI.h"

#include "Game/GUIs/Payment/AddGGUI.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/GUIs/Payment/SmsConfirmDialog.h"
#include "Game/Payment/SeaPayments.h"
#include "engine/nodes/Node.h"

#include <string>

namespace {
constexpr int kCarriers = 3;
constexpr int kMalayPreset = 10;
} // namespace

void SelectCarrierSmsGUI::initGUI() {
    built = true;
    root = loadLayout(kLayoutFile);
    if (!root) return;
    wireButton(root, "btn_exit", 0, control_selector(SelectCarrierSmsGUI::close));
    wireButton(root, "btn_accept", 0, control_selector(SelectCarrierSmsGUI::onAccept));
    for (int tag = 1; tag <= kCarriers; ++tag)
        wireButton(root, "btn_carrier_" + std::to_string(tag), tag,
                   control_selector(SelectCarrierSmsGUI::onButtonClick));
}

void SelectCarrierSmsGUI::startDialog() {
    if (!built) initGUI();
    selection = PaymentSeaGUI::country == sea_payment::kMalaysia ? kMalayPreset : 1;
    BasePopupDialog::startDialog();
}

void SelectCarrierSmsGUI::onButtonClick(engine::Ref* sender, unsigned) {
    if (auto* node = dynamic_cast<engine::Node*>(sender)) select(node->getTag());
}

void SelectCarrierSmsGUI::onAccept(engine::Ref*, unsigned) {
    using namespace sea_payment;
    const int country = PaymentSeaGUI::country;
    const int network = carrierNetwork(country, selection);
    PaymentSeaGUI* sea = PaymentSeaGUI::getInstance();
    if (country == kVietnam) {
        const std::string code = vietnamNetworkCode(selection);
        if (!code.empty())
            if (AddGGUI* shop = AddGGUI::getInstance())
                shop->sendLumoSmsPayment(code, AddGGUI::kShopTag, std::to_string(amount));
    } else if (country == kMalaysia) {
        sea->createSmsTransactionMalay(amount, network);
    } else if (country == kIndonesia) {
        sea->createSmsTransactionIndo(amount, network);
    } else {
        sea->createSmsTransactionThai(amount, network, SmsConfirmDialog::storedPostpaid());
    }
    closeDialog();
}

void SelectCarrierSmsGUI::close(engine::Ref*, unsigned) { closeDialog(); }
