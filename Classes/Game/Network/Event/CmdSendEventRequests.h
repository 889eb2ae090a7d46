#pragma once
// The request classes of the Olympus event and the clan tournament's prize form. The send
// operations write the bodies.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Network/Event/EventCommands.h"

// 7059, no body.
class CmdSendOlympusReset : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendOlympusReset() : CPacket(kCapacity) { setCommandId(event_cmd::OLYMPUS_RESET); }
};

// 7060: byte gift number.
class CmdSendOlympusReceiveGift : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendOlympusReceiveGift() : CPacket(kCapacity) { setCommandId(event_cmd::OLYMPUS_RECEIVE_GIFT); }
};

// 7067: three strings.
class CmdSendRegisterTopClanGift : public CPacket {
public:
    static constexpr int kCapacity = 1000;
    CmdSendRegisterTopClanGift() : CPacket(kCapacity) { setCommandId(event_cmd::REGISTER_TOP_CLAN_GIFT); }
};
