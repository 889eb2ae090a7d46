/*
 * Makes the sprites, labels and titled buttons of the chat rows; titledButton is built on the
 * other two helpers and leaves the touch handler to its caller, who must also check for null.
 */
#include "Game/GUIs/Clan/ChatRowParts.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/Utility.h"

namespace chat_rows {

engine::Sprite* picture(const std::string& name) {
    if (engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(name)) return s;
    if (engine::Sprite* s = engine::Sprite::create(name)) return s;
    return engine::Sprite::create();
}

LabelBM* label(const std::string& text, FontType font, float width, engine::TextHAlignment align) {
    return LabelBM::create(text, font, width, align);
}

fr::Button* titledButton(const std::string& frame, const std::string& title) {
    // The first try takes the frame by name. The second wraps whatever picture finds, which may be
    // a plain file or an empty sprite.
    fr::Button* button = fr::Button::createWithFrameName("", frame);
    if (!button) button = fr::Button::create(picture(frame));
    if (!button) return nullptr;
    button->setTouchPriority(0);
    const engine::Size size = button->getContentSize();
    if (LabelBM* text = label(title, FONT_TYPE_0, -1.f, engine::TextHAlignment::CENTER)) {
        text->setColor(Utility::getColor(8));
        text->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        button->addChild(text, 1);
    }
    return button;
}

} // namespace chat_rows
