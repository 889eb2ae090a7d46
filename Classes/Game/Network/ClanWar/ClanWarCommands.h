#pragma once
// The command ids of the clan war in use so far (its manager is not built yet).
namespace clan_war_cmd {

constexpr int EDIT_MAP = 15006;
constexpr int MAP_READY = 15016; // the stored layout requests may go out
constexpr int MODE_DEF_MAP = 15020;
constexpr int DIRECTION_MAP = 15027;
constexpr int CHALLENGE = 15028;
constexpr int CHALLENGE_RESPONSE = 15031;

} // namespace clan_war_cmd
