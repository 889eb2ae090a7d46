/*
 * Adds only its reader name to HeaderOnlyReply; the base does the reading.
 */
#pragma once
// Reply 11005: header only.
#include "Game/Network/HeaderOnlyReply.h"

class CmdReceiveResearch : public HeaderOnlyReply {
public:
    CmdReceiveResearch(const char* bytes, int count) : HeaderOnlyReply(bytes, count, "CmdReceiveResearch") {}
};
