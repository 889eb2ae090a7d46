/*
 * Shows a level number and a bar loaded from a JSON layout. init() puts the layout's root into the
 * layer; the setters store their value first and push it to the named widget afterwards, so the
 * getters answer even without a layout.
 */
#include "Game/GUIs/Battle/BlackProgressBar.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "engine/base/Log.h"
#include "widgets/UILabel.h"
#include "widgets/UILayer.h"
#include "widgets/UILoadingBar.h"

#include <algorithm>

bool BlackProgressBar::init() {
    if (!engine::Layer::init()) return false;
    root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    // A layout that cannot be read still counts as success, with root left null.
    if (!root) {
        engine::log("BlackProgressBar: %s cannot be read", kLayoutFile);
        return true;
    }
    auto* layer = CustomExt::UILayer::create();
    layer->addWidget(root);
    addChild(layer);
    return true;
}

void BlackProgressBar::setPercentage(int value) {
    percent = std::clamp(value, 0, 100);
    if (!root) return;
    if (auto* bar = dynamic_cast<CustomExt::UILoadingBar*>(root->getChildByName("black_hp_bar")))
        bar->setPercent(percent);
}

void BlackProgressBar::setLevel(int level) {
    levelText = std::to_string(level);
    if (!root) return;
    if (auto* label = dynamic_cast<CustomExt::UILabel*>(root->getChildByName("labelLevel"))) label->setText(levelText);
}
