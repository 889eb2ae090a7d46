#pragma once
// The command ids of the chat connection besides the greeting and the log-in (session_cmd).
namespace chat_cmd {

constexpr int GLOBAL_CHAT = 4005; // one world-chat line, sent or received

} // namespace chat_cmd
