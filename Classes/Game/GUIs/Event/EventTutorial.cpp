#include "Game/GUIs/Event/EventTutorial.h"

#include "Game/Map/MapMgr.h"
#include "engine/nodes/Sprite.h"

bool EventTutorial::init() {
    if (!BasePopupDialog::init()) return false;
    pictureArea = engine::Node::create();
    pictureArea->setName("pictureArea");
    addChild(pictureArea);
    loadingMark = engine::Node::create();
    loadingMark->setName("loading");
    addChild(loadingMark);
    return true;
}

void EventTutorial::updateImage(engine::Sprite* sprite) {
    if (sprite) {
        const bool fullScale = MapMgr::scale == 1;
        const float width = fullScale ? 620.f : 290.f;
        const float height = fullScale ? 320.f : 140.f;
        const engine::Size size = sprite->getContentSize();
        sprite->setTag(kPictureTag);
        if (size.width > 0 && size.height > 0) sprite->setScale(width / size.width, height / size.height);
        // A picture fetched again replaces the one on show.
        pictureArea->removeChildByTag(kPictureTag);
        pictureArea->addChild(sprite);
    }
    loadingMark->setVisible(false);
    buttonsEnabled = true;
}
