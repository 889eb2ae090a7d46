#include "Game/GUIs/Clan/ShareMessageGui.h"

#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "engine/base/Log.h"

void ShareMessageGui::startShare(int logIndex, bool attackLog) {
    askedLog = logIndex;
    askedAttackLog = attackLog;
    CustomDialog::startDialog(this, "SHARE", "L_SHARE_REPLAY_ASK", true);
}

void ShareMessageGui::acceptCallBack() {
    if (askedLog < 0) return;
    sharedLog = askedLog;
    sharedAttackLog = askedAttackLog;
    GameDataMgr::getInstance()->lastShareTime = Utility::getCurTime();
    engine::log("ShareMessageGui: battle %d (%s log) not sent: sharing needs the clan chat", sharedLog,
                sharedAttackLog ? "attack" : "defence");
}
