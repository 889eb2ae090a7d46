/*
 * Offers one of two actions on the owner of a visited city, depending on friendship. initGui must
 * run before showGuiWithPlayer for the buttons to change; the player id stored there is what both
 * requests send. The attack is asked for only after the army check and the closing of the clouds.
 */
#include "Game/GUIs/Friends/FriendGuiBottomRight.h"

#include "Game/City/CityMgr.h"
#include "Game/Friends/FriendActions.h"
#include "Game/Friends/FriendInGameData.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

void FriendGuiBottomRight::initGui() {
    // A second call keeps the loaded layout, so the buttons are not wired twice.
    if (root) return;
    root = clan_page::load(this, kLayoutFile, "FriendGuiBottomRight");
    if (!root) return;
    clan_page::wire(root, "buttonAdd", this, control_selector(FriendGuiBottomRight::addFriend));
    clan_page::wire(root, "buttonTryAttack", this, control_selector(FriendGuiBottomRight::attackFriend));
    // Until a player is set neither action makes sense, so buttons and captions start hidden.
    for (const char* name : {"buttonAdd", "buttonTryAttack", "L_ADD_FRIEND", "L_ATTACK_FRIEND"})
        setShown(root, name, false);
    if (CustomExt::UIWidget* panel = find(root, "panel")) setContentSize(panel->getSize());
}

void FriendGuiBottomRight::showGuiWithPlayer(int userId) {
    // Kept even when the layout failed to load, so getPlayerId still answers correctly.
    playerId = userId;
    if (!root) return;
    const bool isFriend = FriendInGameData::getInstance()->isMyFriend(userId);
    setShown(root, "buttonTryAttack", isFriend);
    setShown(root, "L_ATTACK_FRIEND", isFriend);
    setShown(root, "buttonAdd", !isFriend);
    setShown(root, "L_ADD_FRIEND", !isFriend);
}

void FriendGuiBottomRight::addFriend(engine::Ref*, unsigned) {
    if (ServerCommunication* s = ServerCommunication::getCurInstance()) s->sendMakeFriend(playerId, "");
}

void FriendGuiBottomRight::attackFriend(engine::Ref*, unsigned) {
    if (!WorldMapMgr::getInstance()->canAttack) {
        CityMgr::getInstance()->showMessageBox("thongbao", "NeedArmyToAttack");
        return;
    }
    // The visited city stays until the battle comes; a refusal goes home.
    if (!CityHudView::get().closeCurtain(callfunc_selector(FriendGuiBottomRight::sendAttackFriend), this))
        sendAttackFriend();
}

void FriendGuiBottomRight::sendAttackFriend() { FriendActions::getInstance()->sendAttackFriend(playerId); }
