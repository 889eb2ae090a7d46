#pragma once
// The command ids of the clans in use so far (their manager is not built yet).
namespace clan_cmd {

constexpr int JOIN_CLAN = 3005;
constexpr int LEAVE_CLAN = 3006;
constexpr int KICK_MEMBER = 3008;
constexpr int MEMBER_LEFT = 3019;
constexpr int ANSWER_JOIN_REQUEST = 3031;

} // namespace clan_cmd
