#pragma once
// The inbox: the message service's list and the local messages, the new-message mark, and the
// server mails with their gifts. The city controller holds the one inbox and forwards to it.
#include "Game/Data/DataMessage.h"
#include "Game/Data/DataNewMail.h"
#include "engine/http/HttpRequest.h"

#include <string>
#include <vector>

class CmdReceiveDailyBonus;
namespace engine {
class Node;
}

class Inbox {
public:
    // Empties the inbox and the event notices and asks the message service for the list (an
    // HTTP GET of URL_GET_MESSAGE with "&uId=" and the own id, the session key as its
    // authorization); the answer goes to `answer` on `answerTo`.
    void getListMessage(engine::Ref* answerTo, engine::SEL_HttpResponse answer);
    // The message service's answer (client, response): only a finished request with status 200
    // and a JSON body is read (takeMessageList); anything else is one log line and no change.
    void finishGetListMessage(engine::Ref* client, engine::Ref* response);
    // The messages of a list body: those within their start and end (on the server clock), not
    // yet in the inbox by id and scope; kind 6 to the event notices while payment is on, the
    // rest to the inbox. False, with nothing added, for a body that is not such a list.
    bool takeMessageList(const std::string& body);
    // An inbox message of that id and scope.
    bool checkExistMesasge(const std::string& id, const std::string& scope) const;
    // The inbox messages not seen before (each then marked seen in the user defaults), plus one
    // for a top uranium-devote gift due and one for a pending update.
    int getNewMessageNumber();
    // The user-default key of a message's read mark: the owner's id, "_", then scope and id when
    // both are short letters, digits or "-", else a digest of the two.
    static constexpr size_t kPlainKeyPart = 32;
    static std::string readMarkKey(long long userId, const std::string& scope, const std::string& id);
    // The inbox mark "!", once per run.
    void showNewMessage();
    // Local messages, each with the id "-" and its type.
    void addMessageFirstTimeShareFB();
    void removeMessageShareFB();
    void addMessageUpgradeTHEvent(const std::string& text);
    void addMessageForEventNote4();
    // The seven-day log-in bonus: the days received and today's number go into the player state,
    // its message leads the inbox, and the bonus window opens while a day waits.
    void onGetDailyBonus(CmdReceiveDailyBonus* reply);
    // Opens a message's link in the platform's browser: http and https links only.
    static bool openMessageLink(const std::string& link);

    // The mail list (4014); the reply fills `mails`.
    void getListMail();
    // The mails by sort key, largest first; equal keys keep their order.
    void sortNewMail();
    // The id of the first tournament-uranium mail (type 15), or -1.
    int checkTopClanMessage() const;
    // Every mail of that id goes.
    void delMail(int mailId);
    // Every mail of the type of the first mail of that id goes, with one delete request (4011).
    void delAllMailWithType(int mailId);
    // Takes the mail's gift: tournament uranium up to the storage's room (asking first when it
    // does not all fit), or resource-island tickets and swords.
    void receiveGiftInMail(int mailId);
    // The pending uranium and its mail: added, taken from the server (4013), the mail gone.
    void receiveUraniumFromInbox();
    int getPendingInboxUranium() const { return pendingInboxUranium; }
    int getPendingInboxMail() const { return pendingInboxMail; }
    // The uranium flying to the uranium button; nothing for 0.
    void receiveUraniumEffect(int amount);
    void onEffectComplete(engine::Node* node, engine::Node* sprite);
    static constexpr int kTopClanUraniumMail = 15;
    static constexpr int kResIslandGiftMail = 16;

    // The new-message mark of the inbox (a gift card may raise it).
    void setNewMessage(bool on) { newMessage = on; }
    bool isNewMessage() const { return newMessage; }
    std::vector<DataMessage>& getMessages() { return messages; }
    std::vector<DataNewMail>& getMails() { return mails; }
    // Messages, mails and the pending gift gone, the mark down.
    void clear();

private:
    std::vector<DataMessage> messages;
    std::vector<DataNewMail> mails;
    bool newMessage = false;
    // The tournament uranium waiting for the player's yes, and its mail (-1: none).
    int pendingInboxUranium = 0;
    int pendingInboxMail = -1;
};
