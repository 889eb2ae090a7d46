#pragma once
// The clan chat replies: one new line (4002) and the history (4003). A line with a replay id
// above 0 carries the shared replay; with 0 no further share fields are sent.
#include "Game/Data/DataChat.h"
#include "Game/Network/Clan/ClanReplyReaders.h"

#include <vector>

// 4002: a line said in the clan chat (read whatever the error byte).
class CmdReceivedClanChatMsg : public ClanReplyReader {
public:
    CmdReceivedClanChatMsg(const char* bytes, int count)
        : ClanReplyReader(bytes, count, "CmdReceivedClanChatMsg", true) {}
    // Kind 2 with its share when the replay id is above 0, else kind 0; no time is sent.
    DataChat line;
    bool isShare() const { return line.share.replayId != 0; }

private:
    void clear() override { line = DataChat(); }
    bool readBody() override;
};

// 4003: the clan chat history, oldest first, and a time the player state keeps.
class CmdReceivedGetClanMsg : public ClanReplyReader {
public:
    CmdReceivedGetClanMsg(const char* bytes, int count)
        : ClanReplyReader(bytes, count, "CmdReceivedGetClanMsg", false) {}
    std::vector<DataChat> lines;
    long long lastTime = 0;

private:
    void clear() override {
        lines.clear();
        lastTime = 0;
    }
    bool readBody() override;
};
