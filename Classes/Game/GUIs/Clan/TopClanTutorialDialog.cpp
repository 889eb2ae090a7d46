#include "Game/GUIs/Clan/TopClanTutorialDialog.h"

#include "Game/Map/MapMgr.h"
#include "engine/nodes/Sprite.h"

bool TopClanTutorialDialog::init() {
    if (!BasePopupDialog::init()) return false;
    pictureArea = engine::Node::create();
    pictureArea->setName("pictureArea");
    addChild(pictureArea);
    return true;
}

void TopClanTutorialDialog::updateImage(engine::Sprite* sprite) {
    if (!sprite) return;
    const bool small = MapMgr::scale <= 0.6;
    const float width = small ? 270.f : 620.f;
    const float height = small ? 140.f : 320.f;
    const engine::Size size = sprite->getContentSize();
    sprite->setTag(kPictureTag);
    if (size.width > 0 && size.height > 0) sprite->setScale(width / size.width, height / size.height);
    sprite->setPositionY(sprite->getPositionY() - height / 20);
    pictureArea->removeChildByTag(kPictureTag);
    pictureArea->addChild(sprite);
}
