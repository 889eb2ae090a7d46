/*
 * Runs one dialog in two ways over the same member table. Opened for choosing, it copies the own
 * clan's members into rows, all chosen at first; a toggle then updates the count, its colour and
 * the cost, until registerWar checks the choice and sends the ids. Opened for viewing, it first
 * asks the server for a clan's members and appears when the reply arrives. Both ways share the
 * rows and the flags beside them, and canChoose decides whether the rows get toggles.
 */
#include "Game/GUIs/Clan/ChallengeChooseMember.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/Network/ServerCommunication.h"
#include "widgets/UIWidget.h"

#include <algorithm>

using namespace layout_widgets;

namespace {

// The three fixed buttons have handlers of their own, which do not read these tags; the tag read
// in onRowButton is a row index.
enum Tag { kClose = 1, kRegister = 2, kViewClan = 3 };
// A row's child under this tag; its buttons carry the member's index.
constexpr int kRowTag = 200;
const engine::Color3B kWhite(255, 255, 255);
const engine::Color3B kRed(255, 0, 0);

GameDataMgr* data() { return GameDataMgr::getInstance(); }

// Puts n in place of the first "@Number" of a localised text; a text without the mark comes back
// unchanged. With n = 10, "Choose @Number" becomes "Choose 10".
std::string withNumber(const std::string& key, int n) {
    std::string text = localizedText(key);
    const std::string mark = "@Number";
    const size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), std::to_string(n));
    return text;
}

} // namespace

bool ChallengeChooseMember::init() {
    if (!BasePopupDialog::init()) return false;
    loadConfig();
    root = loadLayout(kLayoutFile);
    if (!root) return false;
    wireButton(root, "close", kClose, control_selector(ChallengeChooseMember::close));
    if (fr::Button* b = wireButton(root, "register", kRegister, control_selector(ChallengeChooseMember::registerWar)))
        b->setTouchPriority(-1);
    if (fr::Button* b = wireButton(root, "button_view_clan", kViewClan,
                                   control_selector(ChallengeChooseMember::viewClan)))
        b->setTouchPriority(-1);
    CustomExt::UIWidget* bg = find(root, "bgImage");
    table = clan_page::tableAt(root, bg ? static_cast<engine::Node*>(bg->getRenderer()) : contentNode, this, this,
                               engine::Size(rowSize.width, 300));
    if (table) table->setName("challenge_members");
    // Only a starting value: showMyClanMember sets it to true, and the info button of a challenge
    // row sets it to false before it asks for members.
    canChoose = data()->myInfo.clanTitle == 1 && ClanWarMgr::getInstance()->isMyChallengeRegisterTime();
    return true;
}

void ChallengeChooseMember::setText(const char* widget, const std::string& text) { setLabel(root, widget, text); }

// The required number is kept for registerWar, which tells an answer from a new challenge by it: 0
// leaves the size to the leader, any other value has to be met exactly.
void ChallengeChooseMember::showMyClanMember(int clanId, const std::string& clanName, int required) {
    canChoose = true;
    setShown(root, "button_view_clan", false);
    setShown(root, "panel_info", true);
    requiredCount = required;
    // A new challenge leaves targetClanId and targetClanName as they are, so whoever opens the
    // dialog must have set the target before.
    if (clanId < 1) {
        setText("L_SEND_CHALLENGE_CLAN", localizedText("L_SEND_CHALLENGE_CLAN"));
        setText("L_TITLE_CHOOSE_MEMBER_CHALLENGE", localizedText("L_TITLE_CHOOSE_MEMBER_CHALLENGE"));
        setText("L_CHALLENGE_MEMBER_COUNT", localizedText("L_CHALLENGE_MEMBER_COUNT"));
    } else {
        targetClanId = clanId;
        targetClanName = clanName;
        setText("L_SEND_CHALLENGE_CLAN", localizedText("ACCEPT_CHALLENGE_CLAN"));
        setText("L_CHALLENGE_MEMBER_COUNT", withNumber("MESSAGE_CHOOSE_MEMBER", required));
        setText("L_TITLE_CHOOSE_MEMBER_CHALLENGE", localizedText("L_TITLE_CHOOSE_MEMBER"));
    }
    setMemberList();
    startDialog();
}

void ChallengeChooseMember::setMemberList() {
    members.clear();
    if (const std::vector<UserInfoStruct>* clan = data()->getClanMembers())
        for (const UserInfoStruct& m : *clan) {
            InGameDunmarchUser u;
            u.userId = m.userId;
            u.name = m.name;
            u.level = m.level;
            u.trophy = m.trophies;
            u.townHallLevel = m.townHallLevel;
            members.push_back(u);
        }
    // The flags run parallel to members by index, and chosenCount is the number of set flags. They
    // have to change together, or the cost shown would not fit the ids sent. Twelve members start
    // with twelve set flags and a count of 12.
    selected.assign(members.size(), true);
    chosenCount = static_cast<int>(members.size());
    if (table) table->reloadData();
    updateNumberOfMember();
}

void ChallengeChooseMember::requestMembers(int clanId) {
    // Remembered because the reply handler is given only the list: it compares this id with the
    // own clan to choose the title, and viewClan uses it to choose the clan to open.
    shownClanId = clanId;
    ServerCommunication::getInstance()->sendGetChallengeRequestDetail(clanId);
}

void ChallengeChooseMember::onGetChallengeRequestDetail(const std::vector<InGameDunmarchUser>& list) {
    members = list;
    // The flags stay as they were; a longer list is not chosen.
    selected.resize(members.size(), false);
    if (table) table->reloadData();
    // The reverse of showMyClanMember, which works on the same kept layout: without it the panel
    // of the last opening would still be there.
    setShown(root, "panel_info", false);
    setShown(root, "button_view_clan", true);
    if (shownClanId == data()->myInfo.clan.id) {
        setText("L_TITLE_CHOOSE_MEMBER_CHALLENGE", localizedText("TITLE_MY_CLAN"));
    } else {
        std::string title = localizedText("TITLE_CHALLENGE_CLAN");
        const size_t at = title.find("@Name");
        if (at != std::string::npos) title.replace(at, 5, targetClanName);
        setText("L_TITLE_CHOOSE_MEMBER_CHALLENGE", title);
    }
    startDialog();
}

void ChallengeChooseMember::updateNumberOfMember() {
    setText("lb_choose", std::to_string(chosenCount));
    // The colour is kept in the field as well, so getChooseColour has an answer even when the
    // layout has no "lb_choose".
    chooseColour = isNumberCanChallenge(chosenCount) ? kWhite : kRed;
    if (CustomExt::UIWidget* l = find(root, "lb_choose")) l->setColor(chooseColour);
    updateCost();
}

void ChallengeChooseMember::updateCost() { setText("lb_cost", Utility::standardNumber(getChallengeCost(chosenCount))); }

// An index out of range or a flag that already has the wanted value changes nothing, so adding the
// same member twice counts him once.
void ChallengeChooseMember::setMemberJoin(int index, bool join) {
    if (index < 0 || static_cast<size_t>(index) >= selected.size() || selected[index] == join) return;
    selected[index] = join;
    chosenCount += join ? 1 : -1;
    updateNumberOfMember();
}

// The count is checked before the price, and a failed check shows its message and leaves the
// dialog open with the choice intact. The dialog closes only after the request was sent.
void ChallengeChooseMember::registerWar(engine::Ref*, unsigned) {
    CityMgr* city = CityMgr::getInstance();
    const int cost = getChallengeCost(chosenCount);
    int command = 0;
    if (requiredCount != 0) {
        if (chosenCount != requiredCount) {
            city->showMessageBoxCustom(localizedText("thongbao"), withNumber("MESSAGE_CHOOSE_MEMBER", requiredCount));
            return;
        }
        command = kAnswerCommand;
    } else if (chosenCount <= 0 || !isNumberCanChallenge(chosenCount)) {
        city->showMessageBox("thongbao", "L_CHALLENGE_MEMBER_COUNT");
        return;
    } else if (targetClanMembers < chosenCount) {
        city->showMessageBox("thongbao", "L_CHALLENGE_MEMBER_ERROR");
        return;
    } else {
        command = kSendCommand;
    }
    // A balance equal to the cost is enough: at a cost of 500, 500 passes and 499 does not. The
    // amount is only compared here, not reduced.
    if (data()->myInfo.clan.uranium < cost) {
        city->showMessageBox("thongbao", "L_NOT_ENOUGH_URANIUM");
        return;
    }
    sendListMember(command);
    closeDialog();
}

// Sends the ids of the set flags in row order: flags on, off, on over users 7, 8, 9 give 7 and 9.
// Any command other than kAnswerCommand goes out as a new challenge.
void ChallengeChooseMember::sendListMember(int command) {
    std::vector<int> ids;
    for (size_t i = 0; i < members.size() && i < selected.size(); ++i)
        if (selected[i]) ids.push_back(members[i].userId);
    ServerCommunication* session = ServerCommunication::getInstance();
    if (command == kAnswerCommand) {
        session->sendChallengeMembers(targetClanId, ids);
        return;
    }
    session->sendChallenge(targetClanId, ids);
}

// Leads to the other clan of the challenge: from the own members to the target clan, from another
// clan's members to that clan. Hiding the chat panel also folds it, see ChatGui::setVisible.
void ChallengeChooseMember::viewClan(engine::Ref*, unsigned) {
    const int own = data()->myInfo.clan.id;
    CityMgr::getInstance()->showClanGui(shownClanId == own ? targetClanId : shownClanId);
    if (CityScreens* city = CityScreens::getCurInstance())
        if (ChatGui* chat = city->getChatGui()) chat->setVisible(false);
    closeDialog();
}

void ChallengeChooseMember::close(engine::Ref*, unsigned) { closeDialog(); }

int ChallengeChooseMember::numberOfCellsInTableView(engine::TableView*) {
    return static_cast<int>(std::min<size_t>(kMaxRows, members.size()));
}

engine::TableViewCell* ChallengeChooseMember::tableCellAtIndex(engine::TableView* view, int idx) {
    engine::TableViewCell* cell = view->dequeueCell();
    if (!cell) cell = engine::TableViewCell::create();
    // A reused cell still carries the row it had before; unless that is removed, the new row would
    // be drawn over it.
    cell->removeChildByTag(kRowTag, true);
    if (idx < 0 || static_cast<size_t>(idx) >= members.size()) return cell;
    const InGameDunmarchUser& m = members[static_cast<size_t>(idx)];
    const bool chosen = canChoose && idx < static_cast<int>(selected.size()) && selected[static_cast<size_t>(idx)];
    engine::Node* row = engine::Node::create();
    if (LabelBM* name = chat_rows::label(std::to_string(idx + 1) + ". " + m.name + "  " + localizedText("LEVEL") + " " +
                                             std::to_string(m.level),
                                         FONT_TYPE_6, rowSize.width - 80, engine::TextHAlignment::LEFT)) {
        name->setAnchorPoint(engine::Vec2(0, 0.5f));
        name->setPosition(engine::Vec2(10, rowSize.height / 2));
        name->setColor(chosen ? kWhite : engine::Color3B(150, 150, 150));
        row->addChild(name);
    }
    if (canChoose)
        if (fr::Button* toggle = chat_rows::titledButton("clan_gui/button1.png", chosen ? "-" : "+")) {
            // The index travels in the button's tag, and onRowButton reads it back to find the
            // flag.
            toggle->setTag(idx);
            toggle->setName("challenge_member_" + std::to_string(idx));
            toggle->setPosition(engine::Vec2(rowSize.width - 40, rowSize.height / 2));
            toggle->addTargetWithActionForControlEvents(this, control_selector(ChallengeChooseMember::onRowButton),
                                                        engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
            row->addChild(toggle);
        }
    cell->addChild(row, 0, kRowTag);
    return cell;
}

void ChallengeChooseMember::onRowButton(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button) return;
    const int idx = button->getTag();
    if (idx < 0 || static_cast<size_t>(idx) >= selected.size()) return;
    setMemberJoin(idx, !selected[static_cast<size_t>(idx)]);
    // The colour and the "+" or "-" are fixed when a row is built, so the rows have to be built
    // again to show the new flag.
    if (table) table->reloadData();
}
