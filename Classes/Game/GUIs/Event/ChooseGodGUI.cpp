/*
 * Runs the choice of a clan's god in two windows, with setChangeGod deciding the path before
 * startDialog. A first choice goes from chooseGod to ConfirmGodGUI, whose accept removes both
 * windows and sends the god's code. A change is priced by clan level, checked against the clan's
 * uranium, asked in a message box and sent by doChangeGod. Gods are handled as indexes 0 to 2,
 * carried in the button tags, and turned into codes for sending and for the detail window. Neither
 * path writes the clan record here.
 */
#include "Game/GUIs/Event/ChooseGodGUI.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/GodInfoGUI.h"
#include "Game/GUIs/Train/TrainingTexts.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

namespace {

constexpr int kPriceTag = 360;
constexpr int kCloseTag = 10;
constexpr int kAcceptTag = 11;
constexpr const char* kPriceLabels[ChooseGodGUI::kGods] = {"L_SELECT_ZEUS", "L_SELECT_HERA", "L_SELECT_ARES"};

// Index 0 gives ARM_13 and index 2 gives ARM_15; indexOf is the way back.
std::string godCode(int index) { return "ARM_" + std::to_string(index + ChooseGodGUI::kFirstGodNumber); }

// Names are keyed by the index itself, not by the number in the code: index 1 reads L_GOD_NAME_1.
std::string godName(int index) { return localizedText("L_GOD_NAME_" + std::to_string(index)); }

const ClanInfoStruct& clan() { return GameDataMgr::getInstance()->myInfo.clan; }

} // namespace

// ---- the choice -------------------------------------------------------------------------------

bool ChooseGodGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kCloseTag, control_selector(ChooseGodGUI::onClose));
    for (int i = 0; i < kGods; ++i) {
        wireButton(root, "btn_choose_god_" + std::to_string(i), i, control_selector(ChooseGodGUI::chooseGod));
        wireButton(root, "btn_detail_" + std::to_string(i), i, control_selector(ChooseGodGUI::showDetail));
    }
    return true;
}

void ChooseGodGUI::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

int ChooseGodGUI::changePrice() { return WorldMapMgr::getInstance()->getConfig().ofLevel(clan().level).costChangeHoly; }

int ChooseGodGUI::indexOf(const std::string& code) {
    if (code == "ARM_13") return 0;
    if (code == "ARM_14") return 1;
    return 2;
}

void ChooseGodGUI::startDialog() {
    // Any code but ARM_13 and ARM_14 counts as index 2, so a change window always marks one god as
    // in use.
    const int inUse = changeGod ? indexOf(clan().godName) : -1;
    for (int i = 0; i < kGods; ++i) {
        CustomExt::UIWidget* label = find(root, kPriceLabels[i]);
        // A price left by an earlier startDialog on the same widgets is taken off, or two would
        // overlap.
        if (label) label->removeChildByTag(kPriceTag, true);
        fr::Button* choose = hostedButton(root, "btn_choose_god_" + std::to_string(i));
        // Undoes the disabling of an earlier call, in which another god may have been in use.
        if (choose) choose->setEnabled(true);
        if (!changeGod) {
            setLabel(root, kPriceLabels[i], localizedText("L_SELECT"));
            continue;
        }
        if (i == inUse) {
            // The god in use: no price, and its button does not react.
            setLabel(root, kPriceLabels[i], localizedText("IN_USED"));
            if (choose) choose->setEnabled(false);
            continue;
        }
        setLabel(root, kPriceLabels[i], "");
        if (engine::Node* price = createListLabelRes(0, 0, 0, 0, changePrice(), FONT_TYPE_2))
            if (label) label->addChild(price, 0, kPriceTag);
    }
    BasePopupDialog::startDialog();
}

// The button's tag is the god's index; a sender that is no node or a tag outside 0 to 2 is
// ignored.
void ChooseGodGUI::chooseGod(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node) return;
    const int tag = node->getTag();
    if (tag < 0 || tag >= kGods) return;
    if (!changeGod) {
        if (ConfirmGodGUI* confirm = ConfirmGodGUI::getInstance()) confirm->startDialog(tag);
        return;
    }
    if (tag == indexOf(clan().godName)) return;
    DialogsView& dialogs = DialogsView::get();
    // Too little uranium ends here with a notice, before any question; exactly the price is
    // enough.
    if (clan().uranium < changePrice()) {
        dialogs.startDialog(nullptr, "NOTIFY_TITLE", "NOT_ENGOUH_URANIUM", false);
        dialogs.setCloseLabel(localizedText("CLOSE"));
        return;
    }
    // Stored before the question because doChangeGod, run from the accept callback, takes no
    // argument: tag 1 is kept as 14.
    chosenNumber = tag + kFirstGodNumber;
    // The callback's reference keeps this window alive for as long as the message box holds it.
    engine::RefPtr<ChooseGodGUI> self(this);
    dialogs.showMessage(
        localizedText("NOTIFY_TITLE"),
        training_texts::fillFirst(localizedText("ChangeGodQuestion"), "%s", godName(tag)),
        localizedText("LABEL_ACCEPT"), [self] { self->doChangeGod(); }, false);
}

void ChooseGodGUI::doChangeGod() {
    // 0 is the starting value, so nothing is sent until a god was chosen.
    if (chosenNumber < kFirstGodNumber) return;
    ServerCommunication::getInstance()->sendChangeHoly("ARM_" + std::to_string(chosenNumber));
    closeDialog();
}

void ChooseGodGUI::showDetail(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    if (!node || node->getTag() < 0 || node->getTag() >= kGods) return;
    if (GodInfoGUI* info = GodInfoGUI::getInstance()) info->startDialog(godCode(node->getTag()), 1, false);
}

void ChooseGodGUI::onClose(engine::Ref*, unsigned) { closeDialog(); }

// ---- the confirmation -------------------------------------------------------------------------

bool ConfirmGodGUI::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kCloseTag, control_selector(ConfirmGodGUI::onClose));
    wireButton(root, "cancel_btn", kCloseTag, control_selector(ConfirmGodGUI::onClose));
    wireButton(root, "accept_btn", kAcceptTag, control_selector(ConfirmGodGUI::accept));
    return true;
}

void ConfirmGodGUI::onExit() {
    BasePopupDialog::onExit();
    dropInstance(this);
}

// An index outside 0 to 2 opens nothing; otherwise just the picture of the chosen god is shown,
// and accept later sends this index.
void ConfirmGodGUI::startDialog(int godIndex) {
    if (godIndex < 0 || godIndex >= ChooseGodGUI::kGods) return;
    index = godIndex;
    for (int i = 0; i < ChooseGodGUI::kGods; ++i) setShown(root, "god_" + std::to_string(i), i == index);
    setLabel(root, "L_CONFIRM_CHOOSE_GOD",
             training_texts::fillFirst(localizedText("L_CONFIRM_CHOOSE_GOD"), "%s", godName(index)));
    BasePopupDialog::startDialog();
}

void ConfirmGodGUI::accept(engine::Ref*, unsigned) {
    // remove may drop the last outside reference, and index is still read below for the packet.
    engine::RefPtr<ConfirmGodGUI> keep(this);
    remove();
    if (ChooseGodGUI* choose = ChooseGodGUI::getCurInstance()) choose->remove();
    // The clan takes the god on the server's yes (3025), never before.
    auto* packet = new CmdSendCustomMessage(static_cast<short>(clan_cmd::CHOOSE_GOD));
    packet->putString(godCode(index));
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
}

void ConfirmGodGUI::onClose(engine::Ref*, unsigned) { closeDialog(); }
