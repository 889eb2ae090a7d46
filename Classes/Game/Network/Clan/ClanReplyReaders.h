#pragma once
// The clan replies with a body of their own: the created clan, clan lists, member events, troop
// requests and donations, the clan's god, and the open troop requests. Each reads its whole body
// or keeps nothing: a short or lying body is reported once and reaches no handler.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/ClanInfoStruct.h"
#include "Game/Data/DataChat.h"
#include "Game/Data/TroopStruct.h"

#include <string>
#include <vector>

// A reader's common part: readData reads the header and, when `always` or the error byte is 0,
// the body.
class ClanReplyReader : public CPacket {
public:
    bool readData();
    bool isComplete() const { return complete; }

protected:
    ClanReplyReader(const char* bytes, int count, const char* name, bool always)
        : CPacket(bytes, count), name(name), always(always) {}
    virtual void clear() = 0;
    // False when a count cannot fit the bytes left.
    virtual bool readBody() = 0;

private:
    const char* name;
    bool always;
    bool complete = false;
};

// 3003: the new clan's id.
class CmdReceiveCreateClan : public ClanReplyReader {
public:
    CmdReceiveCreateClan(const char* bytes, int count) : ClanReplyReader(bytes, count, "CmdReceiveCreateClan", false) {}
    int clanId = 0;

private:
    void clear() override { clanId = 0; }
    bool readBody() override;
};

// 3004 and 3017: a list of clans, then each listed clan's level.
class CmdReceiveClan : public ClanReplyReader {
public:
    CmdReceiveClan(const char* bytes, int count) : ClanReplyReader(bytes, count, "CmdReceiveClan", false) {}
    std::vector<ClanInfoStruct> clans;

private:
    void clear() override { clans.clear(); }
    bool readBody() override;
};

// 3018 to 3021: the member who joined, left, was removed or had the title changed.
class CmdReceivedUserID : public ClanReplyReader {
public:
    CmdReceivedUserID(const char* bytes, int count) : ClanReplyReader(bytes, count, "CmdReceivedUserID", false) {}
    int userId = 0;

private:
    void clear() override { userId = 0; }
    bool readBody() override;
};

// 3015: a member asks for troops (read whatever the error byte).
class CmdReceiveRequestTroopMsg : public ClanReplyReader {
public:
    CmdReceiveRequestTroopMsg(const char* bytes, int count)
        : ClanReplyReader(bytes, count, "CmdReceiveRequestTroopMsg", true) {}
    int userId = 0;
    int donated = 0;
    int capacity = 0;
    std::string text;

private:
    void clear() override;
    bool readBody() override;
};

// 3016 (and the clan war's 15004): troops given by the first user to the second.
class CmdReceiveDonatedTroopMsg : public ClanReplyReader {
public:
    CmdReceiveDonatedTroopMsg(const char* bytes, int count)
        : ClanReplyReader(bytes, count, "CmdReceiveDonatedTroopMsg", false) {}
    int donorId = 0;
    int receiverId = 0;
    std::vector<TroopStruct> troops;

private:
    void clear() override;
    bool readBody() override;
};

// 3034: the clan's new god.
class CmdReceiveChangeHoly : public ClanReplyReader {
public:
    CmdReceiveChangeHoly(const char* bytes, int count) : ClanReplyReader(bytes, count, "CmdReceiveChangeHoly", false) {}
    std::string godName;

private:
    void clear() override { godName.clear(); }
    bool readBody() override;
};

// 3013: the clan's open troop requests, as chat lines of kind 1 (read whatever the error byte).
class CmdReceivedGetRequestTroop : public ClanReplyReader {
public:
    CmdReceivedGetRequestTroop(const char* bytes, int count)
        : ClanReplyReader(bytes, count, "CmdReceivedGetRequestTroop", true) {}
    std::vector<DataChat> requests;

private:
    void clear() override { requests.clear(); }
    bool readBody() override;
};

// The clan chat as the panel shows it: before each request every waiting history line of an
// earlier time, in stored order; a line of the same or a later time waits; the rest close the
// list in their order.
std::vector<DataChat> mergeClanChat(const std::vector<DataChat>& history, const std::vector<DataChat>& requests);
