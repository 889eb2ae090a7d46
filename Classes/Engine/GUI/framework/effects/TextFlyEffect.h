#pragma once
// A text that rises by 50 over 1.5 s on a layer of the global layer stack, fades out over 0.5 s
// and is then taken off its layer.
#include "Engine/GUI/framework/effects/BaseEffect.h"
#include "engine/base/Types.h"

#include <string>

namespace engine {
class Node;
}
class LabelBM;

class TextFlyEffect : public BaseEffect {
public:
    static constexpr float kRise = 50.f;
    static constexpr float kRiseTime = 1.5f;
    static constexpr float kFadeTime = 0.5f;

    // nullptr, with a log line, without the layer (no stack set, or no such layer) or the font.
    static TextFlyEffect* create(const engine::Vec2& point, const std::string& text, int layerIndex);
    // Removes the node from its parent.
    static void callBackFly(engine::Node* node);
    LabelBM* getLabel() const;

private:
    engine::RefPtr<engine::Node> label;
};
