#pragma once
// A bar showing a percentage: the bar picture is clipped by a window over the background.
#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/control/Image.h"
#include "engine/nodes/ScrollView.h"

class Progressbar : public Image {
public:
    Progressbar(const std::string& barFile, const std::string& backgroundFile, double percent);
    // `twoSided` takes the margin off both ends.
    Progressbar(CScaleSprite* bar, CScaleSprite* background, double marginX, double marginY, double percent,
                bool twoSided);
    ~Progressbar() override;

    // Clamped to 0..100.
    void setPercent(double p);
    double getPercent() const { return percent; }
    void setFromLeft(bool left);
    bool isFromLeft() const { return fromLeft; }
    engine::Sprite* getImgBar() const { return bar; }
    engine::ScrollView* getClipView() const { return clipView; }
    int getBarWidth() const { return barWidth; }
    // A hook for subclasses.
    virtual void onUpdate() {}

    std::string typeName() const override { return "Progressbar"; }

protected:
    void build(CScaleSprite* barSprite, CScaleSprite* background);

    double percent = 0;
    double marginX = 0;
    double marginY = 0;
    bool fromLeft = false;
    int barWidth = 0;
    engine::Rect textureRect;
    engine::Sprite* bar = nullptr;
    engine::ScrollView* clipView = nullptr;
};
