#pragma once
// The destruction percent and the stars won, at the bottom right of the battle screen.
#include "engine/nodes/Layer.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class BattleBottomRightGui : public engine::Layer {
public:
    static BattleBottomRightGui* create() { return engine::create<BattleBottomRightGui>(); }
    std::string typeName() const override { return "BattleBottomRightGui"; }
    bool init() override;

    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/BattleGui_BottomRight.json";

    virtual void initGui();
    // Visible, "0%", no star.
    virtual void show();
    virtual void hide();
    virtual void updatePercent(int percent);
    // The first n star images.
    virtual void showStar(int n);
    // The star flies to its place; at the end the battle manager hears of it and the star goes.
    virtual void playEffectStar(int n);
    virtual void onEffectStarFinish(engine::Node* star);
    // A sparkle of three small stars around the target node.
    virtual void scaleInFinish(engine::Node* node, engine::Node* target);

    // Where a star's flight ends: the star image's place on the panel.
    engine::Vec2 starPlace(int n) const;

    int getPercentShown() const { return percentShown; }
    int getStarsShown() const { return starsShown; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int percentShown = 0;
    int starsShown = 0;
};
