#pragma once
// Replies 4014 and 4012: the player's mails. Both carry the same mail records; 4014 holds each
// mail's gifts inside it, 4012 sends them after the last mail as (mail id, gifts) entries. Only
// 4014 knows the tournament-registration mail (code 12). The reading never hands on part of a
// list: a body that ends early or lies about a count leaves `mails` empty.
#include "Engine/Network/packet/CPacket.h"
#include "Game/Data/DataNewMail.h"

#include <vector>

class CmdReceiveMailList : public CPacket {
public:
    bool readData();
    bool isComplete() const { return complete; }

    // The mail type of a code (the number before the "@" of a mail's text); 0 for a mail that is
    // not kept. Code 12 is known only where `withRegistration` holds.
    static int typeOfCode(int code, bool withRegistration);
    // The whole number at the start of the text, up to its first "@" (the whole text without
    // one); -1 when that is no number.
    static int codeOf(const std::string& text);

    std::vector<DataNewMail> mails;

protected:
    CmdReceiveMailList(const char* bytes, int count, bool giftsInside, const char* name)
        : CPacket(bytes, count), giftsInside(giftsInside), name(name) {}

private:
    bool readMails();
    // One mail's gifts: int k, k x (byte group, int m, m x (byte item, int amount)). `keep`
    // null reads and drops them.
    bool readGifts(std::vector<DataInventoryItem>* keep);

    bool giftsInside;
    const char* name;
    bool complete = false;
};

class CmdReceiveMailV3 : public CmdReceiveMailList {
public:
    CmdReceiveMailV3(const char* bytes, int count) : CmdReceiveMailList(bytes, count, true, "CmdReceiveMailV3") {}
};

class CmdReceiveNewMail : public CmdReceiveMailList {
public:
    CmdReceiveNewMail(const char* bytes, int count) : CmdReceiveMailList(bytes, count, false, "CmdReceiveNewMail") {}
};
