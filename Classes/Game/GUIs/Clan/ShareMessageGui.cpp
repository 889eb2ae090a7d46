/*
 * Asks for a short message and shares a logged battle with it. startShare stores which replay is
 * meant and then opens the dialog; accept sends those stored values with the text, so the dialog
 * has to be opened through startShare.
 */
#include "Game/GUIs/Clan/ShareMessageGui.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Common/TextNotify.h"
#include "Game/Network/ServerCommunication.h"

bool ShareMessageGui::init() {
    if (!ClanTextDialog::init()) return false;
    // This first text is replaced by the preset message as soon as startShare runs.
    setText(GameDataMgr::getInstance()->myInfo.name);
    layout_widgets::setLabel(root, "L_REQUEST_NAME_TITLE", localizedText("SHARE_REPLAY_TITLE"));
    return true;
}

void ShareMessageGui::startShare(int id, bool attack) {
    replayId = id;
    attackFlag = attack;
    // Attacks and defences get the same preset message.
    setText(localizedText("L_SHARE_MSG_ATK"));
    startDialog();
}

void ShareMessageGui::accept(engine::Ref*, unsigned) {
    ServerCommunication::getInstance()->sendShareCmd(replayId, attackFlag, getText());
    if (TextNotify* notice = TextNotify::getInstance())
        notice->popUpNotify(localizedText("L_SHARE_REPLAY"), engine::Color3B(255, 255, 255));
    // The time is taken at sending, without waiting for an answer from the server.
    GameDataMgr::getInstance()->lastShareTime = Utility::getCurTime();
    closeDialog();
}
