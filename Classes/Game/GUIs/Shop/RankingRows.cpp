#include "Game/GUIs/Shop/RankingRows.h"

#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Clan/ChatRowParts.h"
#include "Game/GUIs/Clan/ClanGUI.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TableRows.h"
#include "Game/Shop/RankingRules.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

namespace ranking_rows {

namespace {
const engine::Color3B kOwnTint(120, 255, 115);
const engine::Color3B kOtherTint(255, 255, 255);
} // namespace

CustomExt::UIWidget* adopt(engine::TableViewCell* cell, const char* file, const char* who) {
    return table_rows::adoptRow(cell, file, "rank_button", true, who);
}

engine::Node* centredIn(CustomExt::UIWidget* row, const char* name) {
    CustomExt::UIWidget* holder = row ? layout_widgets::find(row, name) : nullptr;
    if (!holder) return nullptr;
    engine::Node* node = engine::Node::create();
    const engine::Size size = holder->getSize();
    node->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    holder->getRenderer()->addChild(node);
    return node;
}

void tint(CustomExt::UIWidget* row, bool ownRow) {
    if (row) row->setColor(ownRow ? kOwnTint : kOtherTint);
}

void setBadge(CustomExt::UIWidget* row, int rank) {
    if (!row) return;
    engine::Node* host = row->getRenderer();
    table_rows::removeTagged(host, kBadgeTag);
    const std::string name = ranking_rules::badgePicture(rank);
    if (name.empty()) return;
    engine::Sprite* badge = chat_rows::picture(name);
    badge->setName(name);
    engine::Vec2 at(0, 0);
    if (CustomExt::UIWidget* number = layout_widgets::find(row, "number")) at = number->getPosition();
    const engine::Size size = row->getSize();
    badge->setPosition(engine::Vec2(at.x + size.width / 2, at.y + size.height / 2));
    host->addChild(badge, kBadgeZOrder, kBadgeTag);
}

std::string badgeOf(CustomExt::UIWidget* row) {
    engine::Node* badge = row ? row->getRenderer()->getChildByTag(kBadgeTag) : nullptr;
    return badge ? badge->getName() : "";
}

void openActionMenu(const std::vector<UserInfoStruct>* rows, int userId, CustomExt::UIWidget* row) {
    const UserInfoStruct* found = GameDataMgr::getClanMember(userId, rows);
    ClanGUI* window = ClanGUI::getCurInstance();
    if (!found || !window || userId == GameDataMgr::getInstance()->myInfo.userId) return;
    engine::Vec2 centre(0, 0);
    if (row) {
        const engine::Size size = row->getSize();
        centre = row->getRenderer()->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    UserInfoStruct player = *found;
    window->showUserAction(&player, centre);
}

} // namespace ranking_rows
