/*
 * Fills the rows of two tables: clan members and requests to join. A cell is created empty, loads
 * its row from a layout once, and can then be filled repeatedly with other data; without a row the
 * fill methods still store their data but set no labels. Member rows have an everyday form and one
 * for last week's top donors, both starting with fillCommon(). A request row also sends the answer
 * when a button is tapped and tells the open member page to drop the request.
 */
#include "Game/GUIs/Clan/ClanMemberCells.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/ClanRules.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/GUIs/Clan/MyClanMember.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "widgets/UILayer.h"
#include "widgets/UIWidget.h"

#include <cstdio>

using namespace layout_widgets;

namespace {

// The row "rank_button" of the layout, alone in a layer at the centre of its size.
CustomExt::UIWidget* rowOf(engine::Node* cell, const char* file, const char* who) {
    CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(file);
    if (!tree) {
        engine::log("%s: %s cannot be read", who, file);
        return nullptr;
    }
    // A layout without "rank_button" is used whole. Otherwise the row is detached without cleanup,
    // so that it can be moved into the cell's own layer.
    CustomExt::UIWidget* row = tree->getChildByName("rank_button");
    if (!row) row = tree;
    if (row != tree) row->removeFromParentAndCleanup(false);
    row->setPosition(engine::Vec2(0, 0));
    CustomExt::UILayer* layer = CustomExt::UILayer::create();
    layer->addWidget(row);
    const engine::Size size = row->getSize();
    // The row sits at the layer's origin, so the layer is moved by half the row's size: a row of
    // 600 by 80 puts it at 300, 40.
    layer->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    cell->addChild(layer);
    return row;
}

// Shared by both create() methods: the cell comes back autoreleased, or null when init() fails,
// and the caller has to keep it by adding or retaining it.
template <class T> T* made() {
    auto* cell = new T();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    return cell;
}

void tint(CustomExt::UIWidget* row, const engine::Color3B& colour) {
    if (row) row->setColor(colour);
}

void colourLabel(CustomExt::UIWidget* row, const char* name, const engine::Color3B& colour) {
    if (CustomExt::UIWidget* w = find(row, name)) w->setColor(colour);
}

// A label of two lines, the caption above the formatted number.
std::string line(const char* key, long value) { return localizedText(key) + "\n" + Utility::standardNumber(value); }

} // namespace

ClanMemberTableViewCell* ClanMemberTableViewCell::create() { return made<ClanMemberTableViewCell>(); }

// Has to run before the fill methods for anything to show. A later call keeps the row already
// loaded.
void ClanMemberTableViewCell::createSlot() {
    if (!row) row = rowOf(this, kLayoutFile, "ClanMemberTableViewCell");
}

std::string ClanMemberTableViewCell::solveMemberName(const std::string& name) {
    return clan_rules::shortMemberName(name);
}

// The id and the own-row mark are set before the row test, so they are right even when the layout
// could not be read.
void ClanMemberTableViewCell::fillCommon(const UserInfoStruct& member, int number) {
    userId = member.userId;
    ownRow = member.userId == GameDataMgr::getInstance()->myInfo.userId;
    if (!row) return;
    setLabel(row, "number", std::to_string(number));
    setLabel(row, "level", std::to_string(member.level));
    setLabel(row, "name", solveMemberName(member.name));
    setLabel(row, "donated", line("Donate_troop", member.troopsDonated));
    setLabel(row, "received", line("RECEIVED_TROOP", member.troopsReceived));
    setLabel(row, "trophy", Utility::standardNumber(member.trophies));
}

// Everyday form. topRow is cleared here because the same cell may have shown a top donor before.
void ClanMemberTableViewCell::setSlotData(const UserInfoStruct& member, const UraniumClanRank& rank, int number) {
    topRow = false;
    fillCommon(member, number);
    if (!row) return;
    setLabel(row, "clan_title", localizedText("CLAN_TITLE_" + std::to_string(member.clanTitle)));
    // Colour 2 marks the leader's title; the other titles share colour 9.
    colourLabel(row, "clan_title", Utility::getColor(member.clanTitle == clan_rules::kTitleLeader ? 2 : 9));
    // The viewer's own row is green. White has to be set for the rest, or a reused cell would keep
    // its earlier green or yellow.
    tint(row, ownRow ? engine::Color3B(120, 255, 115) : engine::Color3B(255, 255, 255));
    setLabel(row, "uranium", line("URANIUM_DONATE", rank.amount));
    setLabel(row, "lb_uranium_in_week", line("WEEK_URANIUM_DONATE", rank.rank));
}

// place counts from 0, so place 0 is shown as 1, both in the number label and in the title. The
// row is yellow even when it is the viewer's own, although ownRow is still set.
void ClanMemberTableViewCell::setSlotDataTopLastWeek(const UserInfoStruct& member, const LastWeekUraniumClanRank& rank,
                                                     int totalDonated, int place) {
    topRow = true;
    fillCommon(member, place + 1);
    if (!row) return;
    // The format is ours: the place goes in at its "%d".
    std::string title = localizedText("TopDeveoteLastWeek");
    if (const size_t at = title.find("%d"); at != std::string::npos) title.replace(at, 2, std::to_string(place + 1));
    setLabel(row, "clan_title", title);
    colourLabel(row, "clan_title", Utility::getColor(9));
    tint(row, engine::Color3B(252, 252, 0));
    setLabel(row, "uranium", line("URANIUM_DONATE", totalDonated));
    setLabel(row, "lb_uranium_in_week", line("LastWeek", rank.amount));
}

ClanRequestTableViewCell* ClanRequestTableViewCell::create() { return made<ClanRequestTableViewCell>(); }

void ClanRequestTableViewCell::createSlotRequest() {
    // Returning here keeps the two buttons from being wired again on a cell already built.
    if (row) return;
    row = rowOf(this, kLayoutFile, "ClanRequestTableViewCell");
    clan_page::wire(row, "accept_btn", this, control_selector(ClanRequestTableViewCell::accept));
    clan_page::wire(row, "refuse_btn", this, control_selector(ClanRequestTableViewCell::refuse));
}

// The request is copied into the cell, and answer() takes the user id from that copy, so a reused
// cell answers for the request it was last filled with.
void ClanRequestTableViewCell::setSlotDataRequest(const ClanJoinRequest& r, int number) {
    request = r;
    if (!row) return;
    setLabel(row, "number", std::to_string(number));
    setLabel(row, "level", std::to_string(r.level));
    setLabel(row, "name", r.name);
    setLabel(row, "trophy", Utility::standardNumber(r.trophies));
    setLabel(row, "message", r.message);
}

void ClanRequestTableViewCell::accept(engine::Ref*, unsigned) { answer(true); }
void ClanRequestTableViewCell::refuse(engine::Ref*, unsigned) { answer(false); }

// Sends the user id followed by one byte, 1 for yes and 0 for no. The fields go in before pack(),
// in that order. The request is dropped from the page right after the packet is handed over,
// without waiting for a reply.
void ClanRequestTableViewCell::answer(bool yes) {
    // A local copy, because removeReq() below may do away with this cell while the loop still
    // needs the id.
    const int userId = request.userId;
    auto* packet = new CmdSendCustomMessage(static_cast<short>(clan_cmd::ANSWER_JOIN_REQUEST));
    packet->putInt(userId);
    packet->putByte(yes ? 1 : 0);
    packet->pack();
    ServerCommunication::getInstance()->waitToSend(packet);
    // The page drops the row, which may be this cell: nothing of it is used after.
    if (ClanGUI* window = ClanGUI::getCurInstance())
        if (engine::Node* pages = window->getPagePicture())
            for (int tag : {ClanGUI::kMainPageTag, ClanGUI::kDetailPageTag})
                if (auto* page = dynamic_cast<MyClanMember*>(pages->getChildByTag(tag))) page->removeReq(userId);
}
