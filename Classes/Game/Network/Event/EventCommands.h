#pragma once
// The command ids of the seasonal events in use so far.
namespace event_cmd {

constexpr int SHARE_PHOTO_FB = 7009;
constexpr int DROP_GOAT = 7033;

} // namespace event_cmd
