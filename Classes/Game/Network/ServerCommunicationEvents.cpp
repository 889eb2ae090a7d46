// Requests of the events: generic packets, controller 1.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Network/Mail/CmdSendClanChat.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Mail/MailCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"

// Sends the requests of several events, the clan chat line and the gift code. Commands without a
// body go through sendCustomMessage; the others build a packet, write their fields, pack it and
// pass it to waitToSend. The fields must be written before pack. Only the gift code request also
// changes shared state, in GameDataMgr.
void ServerCommunication::sendSharePhotoFBEvent() {
    engine::log("send sendSharePhotoFBEvent");
    sendCustomMessage(event_cmd::SHARE_PHOTO_FB);
}

void ServerCommunication::sendGetGoatEventInfo(int userId) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(event_cmd::GOAT_EVENT_INFO));
    packet->putInt(userId);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendDropGoat(int userId) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(event_cmd::DROP_GOAT));
    packet->putInt(userId);
    packet->pack();
    waitToSend(packet);
}

// The body is two ints, goat first, then bought; sendHarvestGoat sends the goat alone.
void ServerCommunication::sendUpgradeGoat(int goatId, int bought) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(event_cmd::UPGRADE_GOAT));
    packet->putInt(goatId);
    packet->putInt(bought);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendHarvestGoat(int goatId) {
    auto* packet = new CmdSendCustomMessage(static_cast<short>(event_cmd::HARVEST_GOAT));
    packet->putInt(goatId);
    packet->pack();
    waitToSend(packet);
}

// Uses a packet class of its own with a command from the mail group, not from the event group as
// its neighbours do.
void ServerCommunication::sendClanChat(const std::string& text) {
    auto* packet = new CmdSendClanChat();
    packet->setCommandId(static_cast<short>(mail_cmd::SEND_CLAN_CHAT));
    packet->putString(text);
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendGetRoseEvent() { sendCustomMessage(event_cmd::ROSE_EVENT); }

void ServerCommunication::sendGetVicStarInfo() { sendCustomMessage(event_cmd::VIC_STAR_INFO); }

void ServerCommunication::sendGetCardEventInfo() { sendCustomMessage(event_cmd::CARD_EVENT_INFO); }

void ServerCommunication::sendGetRockMazeEventInfo() { sendCustomMessage(event_cmd::ROCK_MAZE_INFO); }

void ServerCommunication::sendGetGiftCode(const std::string& code) {
    // Kept before the request is queued, so the code is already in GameDataMgr whenever an answer
    // arrives. A later call overwrites it.
    GameDataMgr::getInstance()->giftCodeInUse = code;
    auto* packet = new CmdSendCustomMessage(static_cast<short>(event_cmd::GIFT_CODE));
    packet->putString(code);
    packet->pack();
    waitToSend(packet);
}
