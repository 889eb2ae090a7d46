#include "Game/Network/Login/CmdSendLogin.h"

#include "Engine/Utility/PlatformUtil.h"
#include "Game/LaunchConfig.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/Network/SessionCommands.h"
#include "Game/Views/PaymentView.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"

CmdSendLogin::CmdSendLogin() : CPacket(kCapacity) {
    setCommandId(session_cmd::LOGIN);
    setControllerId(1);
}

void CmdSendLogin::putData(const std::string& sessionKey, int sourceClient, int zero) {
    TokenMgr* tokens = TokenMgr::getInstance();
    engine::Size frame;
    if (engine::GLView* view = engine::Director::getInstance()->getOpenGLView()) frame = view->getFrameSize();
    putString(sessionKey);
    putByte(sourceClient);
    putByte(zero);
    putString(PlatformUtil::getDeviceID());
    putString(CUR_VERSION);
    putString(PlatformUtil::getOSver());
    putString(PlatformUtil::getDeviceModel());
    putString(std::to_string(static_cast<int>(frame.width)));
    putString(std::to_string(static_cast<int>(frame.height)));
    putString(PlatformUtil::getCPUInfo());
    putString(PlatformUtil::getTotalMemory());
    putString(PlatformUtil::getGPUInfo());
    putString(PlatformUtil::getOpenGLInfo());
    putByte(tokens->getSocialType());
    putString(tokens->getReferrer());
    putString(tokens->getAccountName());
    putString(PlatformUtil::getMACAddress());
    if (sourceClient == 14) putString(SOURCE_REF);
    putByte(1);
    putString(PaymentView::get().countryCode());
    pack();
}
