#pragma once
// Where the game-server session reaches parts that are not built yet. Each hook stands for
// exactly one operation of its owner, named after it; when that owner lands, ServerCommunication
// calls it directly and the hook goes away. An unset hook logs that the call had no receiver.
// Tests set hooks to watch the calls.
#include <functional>
#include <string>

class CPacket;

class ServerSessionHooks {
public:
    // The launch configuration's SERVER_IP and SERVER_PORT (NEED_LOG: PlatformGameHooks::needLog)
    static std::function<std::string()> launchServerIp;
    static std::function<int()> launchServerPort;
    // TokenMgr::autoLogin()
    static std::function<void()> tokenAutoLogin;
    // A CmdSendLogin filled with putData(sessionKey, SOURCE_CLIENT, 0); the caller sends it
    static std::function<CPacket*(const std::string& sessionKey)> makeLoginRequest;
    // GALogSender: the current step text, and an error event (text, severity)
    static std::function<void(const std::string&)> analyticsSetStep;
    static std::function<void(const std::string&, const std::string&)> analyticsErrorEvent;

    // Every hook back to unset.
    static void clear();
};
