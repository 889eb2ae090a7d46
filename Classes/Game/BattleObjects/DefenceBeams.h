#pragma once
// Display helpers the beam and bolt defences share: where a beam ends on a target, and putting
// held pictures on the battle map and taking them off again.
#include "Game/Battle/BattleObject.h"
#include "engine/base/Types.h"

#include <string>

class FramesEffect;
class Lightning;
namespace engine {
class Node;
}

namespace defence_beams {

// Beams and bolts lie over everything on the map; the glows and hit pictures over them.
constexpr int kBeamDepth = 100000;
constexpr int kGlowDepth = 100001;
// Glows and hit pictures are drawn adding their light.
constexpr engine::BlendFunc kAdditive{1, 772};
// Both inferno towers: the frames of the beam and of the core's glow, and how far above the
// plate (times the map scale) the beam leaves.
constexpr int kInfernoLaserFrames = 5;
constexpr int kInfernoGlowFrames = 5;
constexpr double kInfernoMuzzleRaise = 120;

// Where an inferno tower's beam leaves, above its plate.
engine::Vec2 infernoMuzzle(const engine::Vec2& plate);

// The target's figure raised by a sixth of its height (times the map scale).
engine::Vec2 beamEnd(const BattleObject& target);
// A bolt or beam put on the map and held; null when the map or the node is missing.
Lightning* holdOnMap(Lightning* node, int depth);
// Off the map and let go.
void drop(Lightning*& node);
void drop(engine::Node*& node);
// A looping frame effect at a point of the map, added blending, held; null without a map.
FramesEffect* holdGlow(const std::string& name, int frames, const engine::Vec2& at, int depth);
void drop(FramesEffect*& effect);
// A frame effect played once at a point of the map with added blending.
FramesEffect* flashOnce(const std::string& name, int frames, const engine::Vec2& at, int depth);

} // namespace defence_beams
