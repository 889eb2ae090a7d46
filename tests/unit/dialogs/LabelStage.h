/*
 * Gives label and bar tests a 256 by 64 texture from which named frames of a wanted size can be
 * registered, and readers that tell what a node shows.
 */
#pragma once
// The game on stage with a small sheet of named frames for the label and bar factories.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"

#include <string>

namespace label_testing {

class LabelStage : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        sheet = engine::Texture2D::create("label_stage", 256, 64);
    }
    // Frames all start at the sheet's corner and differ in name and size only. Call it after
    // SetUp, as sheet is null before.
    void addFrame(const std::string& name, const engine::Size& size) {
        engine::SpriteFrameCache::getInstance()->addSpriteFrame(
            engine::SpriteFrame::create(sheet, engine::Rect(0, 0, size.width, size.height), false, engine::Vec2(),
                                        size),
            name);
    }
    static std::string frameOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite ? sprite->getShownFrameName() : "<none>";
    }
    static std::string textOf(engine::Node* node) {
        auto* label = dynamic_cast<LabelBM*>(node);
        return label ? label->getString() : "<none>";
    }

    engine::Texture2D* sheet = nullptr;
};

} // namespace label_testing
