#pragma once
// The chat connection's table from a reply's command id to its case: the greeting, the log-in
// and the world-chat lines; every other id is ignored. The chat connection reports no codes, so
// what a case returns goes nowhere.
#include "Game/Network/ReplyTable.h"

#include <vector>

class ServerChatCommunication;

using ChatReplyTable = ReplyTable<ServerChatCommunication>;

namespace chat_replies {

void addRows(std::vector<ChatReplyTable::Row>& rows);
// The table of the rows above, made on first use.
const ChatReplyTable& table();

} // namespace chat_replies
