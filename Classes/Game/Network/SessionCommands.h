#pragma once
// The command ids the game-server session owns itself; the chat connection uses the first two too.
namespace session_cmd {

constexpr int HANDSHAKE = 0;        // the server's greeting
constexpr int LOGIN = 1;            // the log-in request and its answer
constexpr int CONNECTION_LOST = 37; // the server closes the connection, the error byte says why

} // namespace session_cmd
