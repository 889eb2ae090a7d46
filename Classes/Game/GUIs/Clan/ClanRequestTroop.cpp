/*
 * Lets the player edit and send a request for troops. startDialog fills in the text, accept sends
 * it, updates the clan castle on the map and closes the dialog. The last text goes through
 * UserDefault under a key per user, so it survives a restart.
 */
#include "Game/GUIs/Clan/ClanRequestTroop.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/files/UserDefault.h"

std::string ClanRequestTroop::savedTextKey() { return GameDataMgr::getKeyThenUser("ASK_TROOP_MSG"); }

std::string ClanRequestTroop::savedText() {
    return engine::UserDefault::getInstance()->getStringForKey(savedTextKey().c_str(), "");
}

void ClanRequestTroop::startDialog() {
    const std::string saved = savedText();
    setText(saved.empty() ? localizedText("L_DEFAULT_REQUEST_TROOP") : saved);
    open = true;
    BasePopupDialog::startDialog();
}

void ClanRequestTroop::remove() {
    open = false;
    BasePopupDialog::remove();
}

void ClanRequestTroop::accept(engine::Ref*, unsigned) {
    const std::string text = getText();
    ServerCommunication::getInstance()->sendRequestTroop(text);
    // The cast gives null when there is no such building or it is of another type; the request has
    // been sent by then, and just the castle's display is skipped.
    if (auto* castle = dynamic_cast<ClanCastleObject*>(GameDataMgr::getInstance()->getBuilding("CLC_1"))) {
        castle->showRequestTroopBar(castle->state == 2);
        castle->setRequestBarPos();
        castle->lastRequestTime = Utility::getCurTime();
        castle->showInfo(true);
    }
    if (TextNotify* notice = TextNotify::getInstance())
        notice->popUpNotify(localizedText("ClanMsg0"), engine::Color3B(255, 255, 255));
    // On a first request the saved text is empty, so even an unedited default differs from it and
    // is stored.
    if (text != savedText()) {
        engine::UserDefault* defaults = engine::UserDefault::getInstance();
        defaults->setStringForKey(savedTextKey().c_str(), text);
        defaults->flush();
    }
    closeDialog();
}
