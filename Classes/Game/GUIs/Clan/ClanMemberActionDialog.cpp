/*
 * Builds a pop-up column of action buttons for one player and carries out the one tapped. The two
 * openings that take a player store it with the viewer's title, let build() lay out the buttons,
 * and end in the parameterless startDialog(), which detaches the menu and plays its bounce. Each
 * button carries its action code as its tag, and doClanAction() branches on it: title changes and
 * kicks go through a confirmation box, visits and clan views do not. The later callbacks read the
 * player and the action from fields, so these must not change before the box or the clouds are
 * done.
 */
#include "Game/GUIs/Clan/ClanMemberActionDialog.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Clan/ClanRules.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Loading/LoadingGui.h"
#include "Game/GuiFactory.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/actions/Actions.h"
#include "engine/nodes/Sprite.h"
#include "engine/touch/Touch.h"

namespace {

const engine::Size kPlainButton(150, 34);

GameDataMgr* data() { return GameDataMgr::getInstance(); }

void closeWindow() {
    if (ClanGUI* window = ClanGUI::getCurInstance()) window->remove();
}

} // namespace

// The member is copied, so the menu does not depend on the window's member list, which the next
// clan-detail answer replaces.
void ClanMemberActionDialog::startDialog(int role, const UserInfoStruct& member) {
    player = member;
    viewerRole = role;
    withRole = true;
    build();
    startDialog();
}

// The buttons follow from the outside-viewer value; withRole only changes what hasRole() and
// describe() report.
void ClanMemberActionDialog::startDialog(const UserInfoStruct& other) {
    player = other;
    viewerRole = clan_rules::kViewerOutside;
    withRole = false;
    build();
    startDialog();
}

// Needs player and viewerRole set first. The old container goes with its buttons and name label,
// so a reopening for another player starts from an empty column.
void ClanMemberActionDialog::build() {
    if (container) container->removeFromParentAndCleanup(true);
    container = engine::Node::create();
    addChild(container, 1);
    const bool inClan = data()->myInfo.clan.id != 0;
    actions = clan_rules::memberActions(viewerRole, player.clanTitle, inClan);
    // Kept apart from actions.size(): this count picks the background picture and the anchor
    // height, while the actions decide which buttons are made.
    counted = clan_rules::countedButtons(viewerRole, player.clanTitle);
    float buttonHeight = 0;
    float width = 0;
    for (size_t i = 0; i < actions.size(); ++i) {
        fr::Button* button = GuiFactory::createButtonWithFrameName("", "clan_gui/button3.png");
        if (!button) continue;
        // A pack without the button's picture still gets a box a person can see and tap.
        if (button->getContentSize().height <= 0) button->setContentSize(kPlainButton);
        const engine::Size size = button->getContentSize();
        buttonHeight = size.height;
        width = std::max(width, size.width);
        button->setDefaultTouchPriority(0);
        // doClanAction() reads the action back from this tag.
        button->setTag(actions[i]);
        button->setName(std::string("member_action_") + std::to_string(actions[i]));
        if (LabelBM* label = LabelBM::create(localizedText(clan_rules::actionKey(actions[i])), FONT_TYPE_2, size.width,
                                             engine::TextHAlignment::CENTER)) {
            label->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            // A label taller than the button less a border above and below is scaled down to fit;
            // a lower one is not enlarged.
            const float room = size.height - 2 * BORDER_SIZE;
            const float height = label->getContentSize().height;
            if (height > room && height > 0) label->setScale(room / height);
            button->addChild(label);
        }
        button->addTargetWithActionForControlEvents(this, control_selector(ClanMemberActionDialog::doClanAction),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        // Rows count up from the bottom: with buttons 34 high they sit at 17, 51 and 85. A button
        // that could not be made leaves its row empty, because i still advances.
        button->setPosition(engine::Vec2(0, (static_cast<float>(i) + 0.5f) * buttonHeight));
        container->addChild(button);
    }
    backgroundPicture = "tarn_gui/NewProject/clan_gui/" + std::to_string(clan_rules::menuPicture(counted)) + ".png";
    if (engine::Sprite* back = engine::Sprite::create(backgroundPicture))
        setBackgroundSpriteForState(back, engine::CONTROL_STATE_NORMAL);
    // If the background leaves the menu without a height, ccTouchBegan() would take nearly every
    // tap as outside and close it. The size then comes from the buttons: three of 150 by 34 give
    // 170 by 142.
    if (getContentSize().height <= 0)
        setContentSize(engine::Size(width + 20, static_cast<float>(actions.size()) * buttonHeight + 40));
    const engine::Size size = getContentSize();
    if (LabelBM* name = LabelBM::create(Utility::solveName(player.name, 12), FONT_TYPE_9, 140,
                                        engine::TextHAlignment::CENTER)) {
        name->setPosition(engine::Vec2(size.width / 2 + 2 * BORDER_SIZE, size.height - 2 * BORDER_SIZE));
        container->addChild(name);
    }
    const float h = static_cast<float>(clan_rules::anchorHeight(counted));
    // Puts the anchor h units above the bottom edge whatever the picture's height: h = 50 in a
    // menu 200 high gives 0.25. The bottom edge is then at y - h, so a menu placed lower than h is
    // lifted until that edge stands two borders above 0. The test uses the position held now; one
    // set after build() is not corrected.
    if (size.height > 0) setAnchorPoint(engine::Vec2(0.5f, h / size.height));
    if (getPositionY() < h) setPositionY(h + 2 * BORDER_SIZE);
    container->setPosition(engine::Vec2(10 + width / 2, 10 + container->getContentSize().height / 2));
}

void ClanMemberActionDialog::startDialog() {
    // Removal without cleanup leaves running actions in place, so they are stopped by hand;
    // otherwise a bounce left from the last opening would work against the new one's scale.
    removeFromParentAndCleanup(false);
    stopAllActions();
    setScale(0.8f);
    runAction(engine::Sequence::create({engine::ScaleTo::create(0.12f, 1.1f), engine::ScaleTo::create(0.1f, 1.0f)}));
}

bool ClanMemberActionDialog::ccTouchBegan(engine::Touch* touch, engine::Event* event) {
    // A touch outside the menu closes it.
    const engine::Vec2 at = convertToNodeSpace(touch->getLocation());
    // The point is in the menu's own space, with 0, 0 at its lower left corner, and a point right
    // on an edge counts as inside. Nothing of the menu is used after the removal.
    const engine::Size size = getContentSize();
    if (at.x < 0 || at.y < 0 || at.x > size.width || at.y > size.height) {
        removeFromParent();
        return false;
    }
    return fr::Button::ccTouchBegan(touch, event);
}

void ClanMemberActionDialog::doClanAction(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    // Kept in a field because sendClanAction() runs only once the box is accepted and reads it
    // then.
    action = button->getTag();
    // Relies on the title-change codes being contiguous and equal to the title numbers: the same
    // code picks the CLAN_TITLE_ text here and is sent as the new title. A text without "%s" is
    // shown as it stands.
    if (action >= clan_rules::kToLeader && action <= clan_rules::kToMember) {
        std::string text = localizedText("NOTIFY_PROMOTE");
        const std::string title = localizedText("CLAN_TITLE_" + std::to_string(action));
        if (const size_t at = text.find("%s"); at != std::string::npos) text.replace(at, 2, title);
        CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { sendClanAction(); }),
                                  clan_rules::actionKey(action), text, true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
        closeWindow();
    } else if (action == clan_rules::kKick) {
        CustomDialog::startDialog(nullptr, engine::CallFunc::create([this] { sendClanActionKick(); }),
                                  "CLAN_ACTION_KICK_OUT", "NOTIFY_KICK", true);
        if (CustomDialog* box = CustomDialog::getCurInstance()) box->setAcceptLabel(localizedText("LABEL_ACCEPT"));
        closeWindow();
    } else if (action == clan_rules::kVisit) {
        closeWindow();
        visitPlayer();
    } else if (action == clan_rules::kViewClan) {
        // Copied before the removal, after which the menu's fields are no longer touched.
        const int clanId = player.clan.id;
        removeFromParent();
        CityMgr::getInstance()->showClanGui(clanId);
    }
}

void ClanMemberActionDialog::sendClanAction() {
    ServerCommunication::getInstance()->sendChangeMemberTitle(player.userId, action);
}

// The flag is read when the kick is confirmed, not when the button is tapped. While it is unset
// nothing is sent, and the message depends on whether a clan tournament is running.
void ClanMemberActionDialog::sendClanActionKick() {
    if (!data()->clanDetailFlag) {
        CityMgr::getInstance()->showMessageBox("thongbao", data()->isClanTournamentEvent()
                                                               ? "TOPCLANWAR_DO_NOT_KICK_MEMBER"
                                                               : "CLANWAR_DO_NOT_KICK_MEMBER");
        return;
    }
    ServerCommunication::getInstance()->sendKickMemberTitle(player.userId);
}

// With clouds at hand the request waits until they have closed; without a city screen or its
// clouds it is sent at once.
void ClanMemberActionDialog::visitPlayer() {
    CityScreens* city = CityScreens::getCurInstance();
    LoadingGui* clouds = city ? city->getLoadingGui() : nullptr;
    if (clouds)
        clouds->closeCloudWithCallBack(callfunc_selector(ClanMemberActionDialog::sendVisit), this);
    else
        sendVisit();
}

void ClanMemberActionDialog::sendVisit() { CityMgr::getInstance()->sendVisitPlayer(player.userId); }

void ClanMemberActionDialog::describe(std::string& out) const {
    fr::Button::describe(out);
    out += " player=" + std::to_string(player.userId);
    // Left out for the opening without a role, where viewerRole holds only the outside value.
    if (withRole) out += " role=" + std::to_string(viewerRole);
    out += " buttons=" + std::to_string(actions.size());
}
