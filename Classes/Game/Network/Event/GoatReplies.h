#pragma once
// The goat event's reply cases (7029 to 7039), in the event rows.
class CPacket;
class ServerCommunication;

namespace goat_replies {

int info(ServerCommunication&, CPacket* p);
int freeGoats(ServerCommunication&, CPacket* p);
int boughtGoats(ServerCommunication&, CPacket* p);
int boughtFood(ServerCommunication&, CPacket* p);
int fromFriend(ServerCommunication&, CPacket* p);
int luckyItem(ServerCommunication&, CPacket* p);
int stableUpgraded(ServerCommunication&, CPacket* p);
int rank(ServerCommunication&, CPacket* p);

} // namespace goat_replies
