/*
 * Opens with a default text, and on accept sends the edited text and shows the notice at once,
 * without waiting for an answer; close leaves without sending anything.
 */
#include "Game/GUIs/ClanWar/ClanRequestName.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"

bool ClanRequestName::init() {
    if (!ClanTextDialog::init()) return false;
    // Until setText: the player's name.
    setText(GameDataMgr::getInstance()->myInfo.name);
    return true;
}

void ClanRequestName::accept(engine::Ref*, unsigned) {
    ServerCommunication::getInstance()->sendRequestName(getText());
    DialogsView::get().popUpNotify(localizedText("ClanMsg0"), engine::Color3B(255, 255, 255));
    closeDialog();
}

void ClanRequestName::close(engine::Ref*, unsigned) { closeDialog(); }
