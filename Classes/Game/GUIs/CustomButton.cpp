/*
 * Shows the title and background that belong to the control's present state and swaps them when
 * that state changes. The create overloads differ only in the init they run. The setters store
 * their value and then call needsLayout, which picks the parts for state_, centres them and fits
 * the button around them.
 */
#include "Game/GUIs/CustomButton.h"

#include "engine/base/Log.h"
#include "engine/labels/LabelProtocol.h"
#include "engine/labels/LabelTTF.h"
#include "engine/nodes/Sprite.h"

using namespace engine;

namespace {
template <class F> CustomButton* make(F&& f) { return engine::createWith<CustomButton>(std::forward<F>(f)); }
} // namespace

CustomButton* CustomButton::create() {
    return make([](CustomButton* b) { return b->init(); });
}
CustomButton* CustomButton::create(Node* label, Sprite* background) {
    return make([&](CustomButton* b) { return b->initWithLabelAndBackgroundSprite(label, background); });
}
CustomButton* CustomButton::create(const std::string& title, const std::string& font, float size) {
    return make([&](CustomButton* b) { return b->initWithTitleAndFontNameAndFontSize(title, font, size); });
}
CustomButton* CustomButton::create(Sprite* background) {
    return make([&](CustomButton* b) { return b->initWithBackgroundSprite(background); });
}

CustomButton::~CustomButton() = default;

Sprite* CustomButton::createEmptyBackground() const { return Sprite::create(); }

bool CustomButton::initWithLabelAndBackgroundSprite(Node* label, Sprite* background) {
    if (!Control::init()) return false;
    bool missing = reportMissingParts(label, background);
    // A null label fails the cast too. A node without LabelProtocol still passes this check as
    // long as there is a background.
    if (!dynamic_cast<LabelProtocol*>(label) && !background) {
        logAssert("The title needs the label and colour interfaces, or a background.", __FUNCTION__, __LINE__);
        missing = true;
    }
    // Half a button would show nothing and crash later; it is not made.
    if (missing) return false;

    preferredSize_ = Size();
    startWith(label, background);
    return true;
}

void CustomButton::setEnabled(bool enabled) {
    Control::setEnabled(enabled);
    needsLayout();
}

void CustomButton::setSelected(bool selected) {
    Control::setSelected(selected);
    needsLayout();
}

void CustomButton::setHighlighted(bool highlighted) {
    // state_ is set first because needsLayout reads it to choose the title and background; the
    // zoom comes after the new layout.
    state_ = highlighted ? CONTROL_STATE_HIGHLIGHTED : CONTROL_STATE_NORMAL;
    Control::setHighlighted(highlighted);
    needsLayout();
    zoomFor(highlighted, false);
}

void CustomButton::setPreferredSize(const Size& size) {
    // Only a size with both sides zero turns adjustment on: 0 x 0 gives true, 120 x 0 gives false.
    adjustBackgroundImage_ = size.width == 0 && size.height == 0;
    preferredSize_ = size;
    needsLayout();
}

void CustomButton::needsLayout() {
    // Setters may run before parentInited_ is set; until then nothing is looked up or moved.
    if (!parentInited_) return;
    // The parts of the last state are hidden before the lookups below replace the pointers, or
    // they could stay drawn beside the new ones.
    if (titleLabel_) titleLabel_->setVisible(false);
    if (backgroundSprite_) backgroundSprite_->setVisible(false);
    setLabelAnchorPoint(labelAnchorPoint_);

    currentTitle_ = getTitleForState(state_);
    currentTitleColor_ = getTitleColorForState(state_);
    titleLabel_ = getTitleLabelForState(state_);
    if (titleLabel_) {
        titleLabel_->setAnchorPoint(labelAnchorPoint_);
        // A label without LabelProtocol cannot take the text; it gets only the anchor, colour and
        // position.
        if (auto* label = dynamic_cast<LabelProtocol*>(titleLabel_.get())) label->setString(currentTitle_);
        titleLabel_->setColor(currentTitleColor_);
    }
    backgroundSprite_ = getBackgroundSpriteForState(state_);

    // Both centred first, so that the union is that of the centred boxes; the background keeps its size.
    const Vec2 centre(contentSize_.width / 2, contentSize_.height / 2);
    if (titleLabel_) titleLabel_->setPosition(centre);
    if (backgroundSprite_) backgroundSprite_->setPosition(centre);
    fitToShown();
}

void CustomButton::describe(std::string& out) const {
    Control::describe(out);
    if (!currentTitle_.empty()) out += " title=\"" + currentTitle_ + "\"";
}
