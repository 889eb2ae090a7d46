/*
 * Holds the session's hooks as static slots that start unset and are filled from outside. The
 * reset step registered here calls clear, which empties all six slots.
 */
#include "Game/Network/ServerSessionHooks.h"

#include "engine/InstanceRegistry.h"

std::function<std::string()> ServerSessionHooks::launchServerIp;
std::function<int()> ServerSessionHooks::launchServerPort;
std::function<void()> ServerSessionHooks::tokenAutoLogin;
std::function<CPacket*(const std::string&)> ServerSessionHooks::makeLoginRequest;
std::function<void(const std::string&)> ServerSessionHooks::analyticsSetStep;
std::function<void(const std::string&, const std::string&)> ServerSessionHooks::analyticsErrorEvent;
static const engine::ResetStep resetHooks("ServerSessionHooks", [] { ServerSessionHooks::clear(); });

// A new hook needs a line here too, or it would outlive the reset.
void ServerSessionHooks::clear() {
    launchServerIp = nullptr;
    launchServerPort = nullptr;
    tokenAutoLogin = nullptr;
    makeLoginRequest = nullptr;
    analyticsSetStep = nullptr;
    analyticsErrorEvent = nullptr;
}
