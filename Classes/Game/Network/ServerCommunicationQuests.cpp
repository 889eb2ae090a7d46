// Requests of the daily quests, the goblin shop, the events and the achievements: generic
// packets unless a class is named, controller 1, each ending in waitToSend.
#include "Engine/Network/packet/CmdSendCustomMessage.h"
#include "Game/Network/Achievement/AchievementCommands.h"
#include "Game/Network/Event/CmdSendEventRequests.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/Quest/QuestCommands.h"
#include "Game/Network/RequestSending.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Battle/BattleCommands.h"

namespace {

using request_sending::sendGeneric;

// Shared by the requests whose whole body is one int. The choice between this and sendByte is part
// of the message format: an int takes four bytes and a byte one, so swapping the helper changes
// the length of the body.
void sendInt(ServerCommunication* s, int command, int value) {
    sendGeneric(s, command, [value](CPacket& p) { p.putInt(value); });
}

// The value is narrowed to char, so only its low eight bits travel: 5 arrives as 5, but 300 would
// go out as 44. Callers must pass values that fit in one byte.
void sendByte(ServerCommunication* s, int command, int value) {
    sendGeneric(s, command, [value](CPacket& p) { p.putByte(static_cast<char>(value)); });
}

} // namespace

// ---- daily quests and goblin shop ----------------------------------------------------------

void ServerCommunication::sendGetDailyQuestInfo() { sendCustomMessage(quest_cmd::DAILY_QUEST_INFO); }
// The request carries no quest id or any other field; the command alone tells what is asked, as
// with the other sendCustomMessage calls here.
void ServerCommunication::getRewardDailyQuest() { sendCustomMessage(quest_cmd::DAILY_QUEST_REWARD); }
void ServerCommunication::sendQuickFinishDailyQuest() { sendCustomMessage(quest_cmd::QUICK_FINISH_DAILY_QUEST); }
void ServerCommunication::sendResetQuest() { sendCustomMessage(quest_cmd::RESET_QUEST); }
void ServerCommunication::sendGetGoblinStore() { sendCustomMessage(quest_cmd::GOBLIN_STORE); }
// The goods id goes as a full int, unlike the day of the daily bonus below, which is a single
// byte.
void ServerCommunication::sendBuyGoblinShop(int goodsId) { sendInt(this, quest_cmd::BUY_GOBLIN_SHOP, goodsId); }
void ServerCommunication::sendResetShop() { sendCustomMessage(quest_cmd::RESET_SHOP); }

// ---- events ----------------------------------------------------------------------------------

void ServerCommunication::sendReceiveDailyBonus(int day) { sendByte(this, event_cmd::RECEIVE_DAILY_BONUS, day); }
void ServerCommunication::sendReceiveTHGift() { sendCustomMessage(event_cmd::RECEIVE_TH_GIFT); }
void ServerCommunication::sendShareFB() { sendCustomMessage(event_cmd::SHARE_FB); }
void ServerCommunication::sendGetTownhallEvent() { sendCustomMessage(event_cmd::TOWN_HALL_EVENT); }
void ServerCommunication::sendGetEventConfig() { sendCustomMessage(event_cmd::GET_EVENT_CONFIG); }
void ServerCommunication::sendBuySeedVIP() { sendCustomMessage(event_cmd::BUY_SEED_VIP); }

// Five bytes of body: the chest item as an int, then 1 for a first opening or 0. Finishing the
// opening is a separate request, sendFinishOpenChest, which has no body and so does not name the
// chest.
void ServerCommunication::sendOpenChest(int chestItemId, bool firstOpening) {
    sendGeneric(this, event_cmd::OPEN_CHEST, [&](CPacket& p) {
        p.putInt(chestItemId);
        p.putByte(firstOpening ? 1 : 0);
    });
}

void ServerCommunication::sendFinishOpenChest() { sendCustomMessage(event_cmd::FINISH_OPEN_CHEST); }

// Same layout as sendOpenChest, an int followed by a 0 or 1 byte, here telling whether the
// exchange is for a decoration.
void ServerCommunication::sendExchangeMedal(int medalItemId, bool forDecoration) {
    sendGeneric(this, event_cmd::EXCHANGE_MEDAL, [&](CPacket& p) {
        p.putInt(medalItemId);
        p.putByte(forDecoration ? 1 : 0);
    });
}

// Quick and normal reward differ only in the command; both send the reward as one byte.
void ServerCommunication::sendQuickRewardVicStar(int reward) {
    sendByte(this, event_cmd::QUICK_REWARD_VIC_STAR, reward);
}
void ServerCommunication::sendGetRewardVicStar(int reward) { sendByte(this, event_cmd::GET_REWARD_VIC_STAR, reward); }
void ServerCommunication::sendReceiveGiftCardDaily() { sendCustomMessage(event_cmd::RECEIVE_GIFT_CARD_DAILY); }
void ServerCommunication::sendGetMonthGiftInfo() { sendCustomMessage(event_cmd::MONTH_GIFT_INFO); }
// The argument is ignored: whatever the caller passes, the request has an empty body.
void ServerCommunication::sendGetMonthGift(int) { sendCustomMessage(event_cmd::GET_MONTH_GIFT); }
void ServerCommunication::sendReceiveAddGBonus(int bonusId) { sendInt(this, event_cmd::RECEIVE_ADD_G_BONUS, bonusId); }
void ServerCommunication::sendGetGoatEventFree() { sendCustomMessage(event_cmd::GOAT_FREE); }
// Offers of goats, food, dice and rock maze troops are sent as ints. The island's ticket and sword
// offers, further down, are sent as bytes.
void ServerCommunication::sendBuyGoat(int offer) { sendInt(this, event_cmd::BUY_GOAT, offer); }
void ServerCommunication::sendBuyFood(int offer) { sendInt(this, event_cmd::BUY_FOOD, offer); }
void ServerCommunication::sendOpenLuckyItem() { sendCustomMessage(event_cmd::OPEN_LUCKY_ITEM); }
void ServerCommunication::sendUpgradeStable() { sendCustomMessage(event_cmd::UPGRADE_STABLE); }
void ServerCommunication::sendGetRankGoat() { sendCustomMessage(event_cmd::GOAT_RANK); }
void ServerCommunication::sendRollDice() { sendCustomMessage(event_cmd::ROLL_DICE); }
void ServerCommunication::sendBuyDice(int offer) { sendInt(this, event_cmd::BUY_DICE, offer); }
void ServerCommunication::sendBuyTroopRockMaze(int offer) { sendInt(this, event_cmd::BUY_TROOP_ROCK_MAZE, offer); }
void ServerCommunication::sendBuyPackageTroopRockMaze(int offer) {
    sendInt(this, event_cmd::BUY_PACK_TROOP_ROCK_MAZE, offer);
}
void ServerCommunication::sendGetRandomInRockMaze() { sendCustomMessage(event_cmd::ROCK_MAZE_RANDOM); }
void ServerCommunication::sendQuickFinishRockMaze() { sendCustomMessage(event_cmd::QUICK_FINISH_ROCK_MAZE); }

// No command id is set here, so the packet keeps the one its class gives it. It is still packed,
// although it has no body, before it is queued.
void ServerCommunication::sendOlympusReset() {
    auto* packet = new CmdSendOlympusReset();
    packet->pack();
    waitToSend(packet);
}

// Like the reset, relies on the command id of the packet class; the gift is narrowed to one byte.
void ServerCommunication::sendOlympusReceiveGift(int gift) {
    auto* packet = new CmdSendOlympusReceiveGift();
    packet->putByte(static_cast<char>(gift));
    packet->pack();
    waitToSend(packet);
}

void ServerCommunication::sendGetGratefulGift() { sendCustomMessage(event_cmd::GRATEFUL_GIFT); }

void ServerCommunication::sendRegisterTopClanGift(const std::string& first, const std::string& second,
                                                  const std::string& third) {
    // The room is reserved before the first put. The 6 in the sum is two bytes of length for each
    // of the three strings: texts of 5, 10 and 20 bytes need 6 + 35 = 41. A further string would
    // have to add its own two bytes and its size.
    auto* packet = new CmdSendRegisterTopClanGift();
    // A form's texts are the player's: the packet grows to hold them whole.
    packet->reserveBody(static_cast<int>(6 + first.size() + second.size() + third.size()));
    // The texts are told apart only by their order, so it has to stay first, second, third.
    packet->putString(first);
    packet->putString(second);
    packet->putString(third);
    packet->pack();
    waitToSend(packet);
}

// ---- achievements ----------------------------------------------------------------------------

void ServerCommunication::sendGetRewardAchievement(int achievement) {
    // The achievement must fit in one byte, as sendByte keeps no more of it.
    sendByte(this, achievement_cmd::REWARD_ACHIEVEMENT, achievement);
}
void ServerCommunication::sendGetAchievementInfo() { sendCustomMessage(achievement_cmd::ACHIEVEMENT_INFO); }

// ---- slot machine and resource island --------------------------------------------------------

void ServerCommunication::sendOlympusBuyDice(int offer) { sendInt(this, event_cmd::OLYMPUS_BUY_DICE, offer); }
// The number of spins is sent as a byte, while the dice offer above it is an int.
void ServerCommunication::sendSlotMachineSpin(int spins) { sendByte(this, event_cmd::SLOT_MACHINE, spins); }
void ServerCommunication::sendBuyIslandTicket(int offer) { sendByte(this, event_cmd::RES_ISLAND_BUY_TICKET, offer); }
void ServerCommunication::sendBuyAresSword(int offer) { sendByte(this, event_cmd::RES_ISLAND_BUY_SWORD, offer); }

// ---- resource island's raid -------------------------------------------------------------------

void ServerCommunication::sendResIslandAttack(int kind) {
    // The body is the kind as a byte followed by scaleFlag as an int, 1 or 2 depending on the
    // current map scale. The flag is worked out for each request, so it follows a change of scale
    // between two raids.
    sendGeneric(this, battle_cmd::RES_ISLAND_ATTACK, [&](CPacket& p) {
        p.putByte(kind);
        p.putInt(scaleFlag());
    });
}
