/*
 * Holds the keyboard's focus in one pointer shared by all boxes, and keeps each text within its
 * maximum length. A tap that ends on a box points it there, replacing the box before. Typed text
 * goes from insertText through setText, which makes the cut. Entering the stage registers for
 * touches; leaving it gives up both focus and registration.
 */
#include "engine/nodes/EditBox.h"

#include "engine/base/Director.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/nodes/Scale9Sprite.h"

namespace engine {

namespace {
EditBox* g_focused = nullptr;
ENGINE_RESETS_TO_START(g_focused);
} // namespace

EditBox* EditBox::focused() { return g_focused; }

void EditBox::attachWithIME() { g_focused = this; }

void EditBox::detachWithIME() {
    // A box leaving the stage must not take the focus from another that has it.
    if (g_focused == this) g_focused = nullptr;
}

EditBox* EditBox::create(const Size& size, const std::string& backgroundFile) {
    auto* box = new EditBox();
    if (!box->init()) {
        delete box;
        return nullptr;
    }
    box->setContentSize(size);
    box->setAnchorPoint(Vec2(0.5f, 0.5f));
    if (!backgroundFile.empty()) {
        if (Scale9Sprite* background = Scale9Sprite::create(backgroundFile)) {
            background->setPreferredSize(size);
            background->setPosition(size.width / 2, size.height / 2);
            box->addChild(background, -1);
        }
    }
    box->autorelease();
    return box;
}

namespace {
// The first `characters` characters of UTF-8 text.
std::string cutUtf8(const std::string& text, size_t characters) {
    size_t count = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // Bytes of the form 10xxxxxx continue a character and are not counted. Cutting "aéb" to 2
        // stops at the "b", byte 3, so the two bytes of "é" stay together.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        if (count == characters) return text.substr(0, i);
        ++count;
    }
    return text;
}
} // namespace

void EditBox::setText(const std::string& text) {
    // A negative maximum means no limit; 0 leaves the text empty.
    text_ = maxLength_ >= 0 ? cutUtf8(text, static_cast<size_t>(maxLength_)) : text;
}

void EditBox::insertText(const std::string& text) {
    std::string typed;
    // Newlines and tabs are dropped too. The cast keeps UTF-8 bytes from 0x80 up, which would be
    // negative in a signed char and fail the test.
    for (char c : text)
        if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7F) typed += c;
    setText(text_ + typed);
}

bool EditBox::isTouchOn(const Touch* touch) const {
    for (const Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const Vec2 p = convertTouchToNodeSpace(touch);
    return p.x >= 0 && p.y >= 0 && p.x <= contentSize_.width && p.y <= contentSize_.height;
}

// Claiming the touch is what brings its end to ccTouchEnded.
bool EditBox::ccTouchBegan(Touch* touch, Event*) { return touch && isTouchOn(touch); }

void EditBox::ccTouchEnded(Touch* touch, Event*) {
    if (touch && isTouchOn(touch)) attachWithIME();
}

void EditBox::onEnter() {
    Node::onEnter();
    // Uses the priority held now; setTouchPriority only stores a new one, for the next time the
    // box enters.
    Director::getInstance()->getTouchDispatcher()->addTargetedDelegate(this, touchPriority_, false);
}

void EditBox::onExit() {
    // Off the stage it can no longer be typed into.
    detachWithIME();
    Director::getInstance()->getTouchDispatcher()->removeDelegate(this);
    Node::onExit();
}

void EditBox::setMaxLength(int length) {
    maxLength_ = length;
    // Cuts the present text at once; raising the limit later does not bring the rest back.
    setText(text_);
}

void EditBox::describe(std::string& out) const {
    Node::describe(out);
    if (inputFlag_ == InputFlag::Password)
        out += " password length=" + std::to_string(text_.size());
    else
        out += " text=\"" + text_ + "\"";
    if (g_focused == this) out += " focused";
}

} // namespace engine
