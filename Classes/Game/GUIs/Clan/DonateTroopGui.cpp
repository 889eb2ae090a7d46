/*
 * Offers the player's troops for one clan member's request and sends the tapped one through the
 * clan castle. updateGui rebuilds all slots from a chat line and the current army, and closes the
 * dialog when nothing more can be given. donateTroop raises the donating flag, which blocks
 * further taps until donationArrived or onExit lowers it. The requester's id from the last
 * updateGui or setUserId goes out with each donation.
 */
#include "Game/GUIs/Clan/DonateTroopGui.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/BattleTroopItem.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

#include <cstdio>

namespace {
const engine::Color3B kWhite(255, 255, 255);
constexpr float kFirstColumnX = 73;
} // namespace

bool DonateTroopGui::init() {
    if (!BasePopupDialog::init()) return false;
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "button_close", 1, control_selector(DonateTroopGui::close));
    layout_widgets::setLabel(root, "lblDonate", localizedText("Donate_troop"));
    donating = false;
    return true;
}

void DonateTroopGui::onExit() {
    // A notice that never came must not lock the next opening.
    donating = false;
    BasePopupDialog::onExit();
}

void DonateTroopGui::startDialog() {
    // An empty army gets a notice instead of the dialog.
    if (GameDataMgr::getInstance()->troopList.empty()) {
        if (TextNotify* notice = TextNotify::getInstance())
            notice->popUpNotify(localizedText("NeedArmyToAttack"), kWhite);
        return;
    }
    BasePopupDialog::startDialog();
}

void DonateTroopGui::close(engine::Ref*, unsigned) { closeDialog(); }

bool DonateTroopGui::fits(int housing, int donated, int capacity, int made) {
    // With 18 of 20 donated, a troop of housing 2 fits exactly (20 >= 20) and one of housing 5
    // does not (23). The second test refuses a full request even for a troop of housing 0, and the
    // third allows a donation after 4 own ones but not after 5.
    return capacity >= donated + housing && donated < capacity && made < kMaxDonations;
}

void DonateTroopGui::updateGui(const DataChat& line) {
    userId = line.userId;
    const int total = Utility::getTotalDonated(line);
    char number[32];
    std::snprintf(number, sizeof number, "%d/%d", total, kMaxDonations);
    layout_widgets::setLabel(root, "lblNumber", number);

    // Every slot of the previous fill goes, however many troop types it showed.
    for (BattleTroopItem* slot : slots) slot->removeFromParentAndCleanup(true);
    slots.clear();
    CustomExt::UIWidget* bg = layout_widgets::find(root, "bgImage");
    engine::Node* holder = bg ? bg->getRenderer() : nullptr;
    const float bgHeight = bg ? bg->getRenderer()->getContentSize().height : 0;
    float frameHeight = 0;
    if (engine::Sprite* frame = engine::Sprite::createWithSpriteFrameName("slot_troop_battle.png"))
        frameHeight = frame->getContentSize().height;

    const std::vector<TroopStruct>& army = GameDataMgr::getInstance()->troopList;
    int skipped = 0;
    for (size_t i = 0; i < army.size(); ++i) {
        const TroopStruct& troop = army[i];
        // Troop types with none left get no slot, and counting them closes the gap they would
        // leave in the grid.
        if (troop.count <= 0) {
            ++skipped;
            continue;
        }
        BattleTroopItem* slot = BattleTroopItem::create();
        if (!slot) continue;
        slot->setDonateTroop(troop, Utility::donatedType(line, troop.type), total);
        // The tag keeps the index in the army, not the place in the grid.
        slot->setTag(kSlotTagBase + static_cast<int>(i));
        // With counts 3, 0 and 2, the third troop has i = 2 and one skipped, so it takes place 1
        // while its tag is 482. Place 7 starts the second row at column 0.
        const int at = static_cast<int>(i) - skipped;
        const int column = at % kSlotsPerRow;
        const int row = at / kSlotsPerRow;
        const engine::Size size = slot->getContentSize();
        slot->setPosition(
            engine::Vec2(kFirstColumnX * static_cast<float>(MapMgr::scale) + column * size.width,
                         bgHeight - frameHeight - 3 * BORDER_SIZE - row * (7 * BORDER_SIZE + size.height)));
        const int housing = JsonMgr::getInstance()->getHousingSpace(troop.type);
        // Slots that do not fit are still shown, but disabled.
        if (!fits(housing, line.donated, line.capacity, total)) slot->setEnabled(false);
        if (holder) holder->addChild(slot);
        slots.push_back(slot);
    }
    // Either limit ends the dialog: the request is full, or the player has given kMaxDonations.
    if (line.donated >= line.capacity || total >= kMaxDonations) closeDialog();
}

void DonateTroopGui::donateTroop(const std::string& code) {
    // A tap during a donation in flight is dropped entirely and does not change lastDonated
    // either.
    if (donating) return;
    lastDonated = code;
    if (code.empty()) return;
    // Nothing goes out without a castle: nothing is then in flight either.
    auto* castle = dynamic_cast<ClanCastleObject*>(GameDataMgr::getInstance()->getBuilding("CLC_1"));
    if (!castle) {
        engine::log("DonateTroopGui: no clan castle to send the donation of %s", code.c_str());
        return;
    }
    // Raised before the send, so a notice that arrived during the call could still lower it.
    donating = true;
    castle->sendDonateTroop(userId, code);
}
