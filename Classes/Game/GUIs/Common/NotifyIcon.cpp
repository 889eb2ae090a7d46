/*
 * Builds a sprite badge with a centred text label, which reads "!" until setNumber or setText
 * replaces it. create gives the badge to the autorelease pool only when init succeeds; a missing
 * picture or label does not make init fail.
 */
#include "Game/GUIs/Common/NotifyIcon.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/Utility.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/textures/Texture2D.h"

NotifyIcon* NotifyIcon::create() {
    auto* icon = new NotifyIcon();
    if (icon->init()) {
        icon->autorelease();
        return icon;
    }
    delete icon;
    return nullptr;
}

bool NotifyIcon::init() {
    // The sprite's own init, not initWithTexture, which would come back here.
    if (!engine::Sprite::init()) return false;
    if (engine::Texture2D* texture = Utility::createTexture(kPicture, false)) {
        const engine::Size size = texture->getContentSize();
        setTexture(texture);
        setTextureRect(engine::Rect(0, 0, size.width, size.height));
    } else {
        // No picture: the badge still carries its number.
        engine::log("NotifyIcon: no picture %s", kPicture);
    }
    label = LabelBM::create("!", FONT_TYPE_5, 1.f, engine::TextHAlignment::CENTER);
    if (label) {
        label->setColor(engine::Color3B(255, 255, 255));
        const engine::Size size = getContentSize();
        // Centred, then raised by three times the map scale: a 40 x 40 picture at scale 2 puts the
        // label at (20, 26).
        label->setPosition(engine::Vec2(size.width / 2, static_cast<float>(size.height / 2 + 3 * MapMgr::scale)));
        addChild(label);
    }
    return true;
}

void NotifyIcon::setNumber(int n) { setText(Utility::standardNumber(n)); }

void NotifyIcon::setText(const std::string& text) {
    if (label) label->setText(text);
}
