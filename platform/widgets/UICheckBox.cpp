/*
 * Loads the five pictures of a check box and keeps the cross in step with the selected state.
 * selected_ is the source of truth: setSelectedState and loadTextureFrontCross both copy it to the
 * cross sprite, so state and picture may be set in either order. The plain background alone gives
 * the content size, and a change of size centres all five pictures again.
 */
#include "widgets/UICheckBox.h"

namespace CustomExt {

UICheckBox* UICheckBox::create() {
    auto* w = new UICheckBox();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UICheckBox::init() {
    // The base sets itself up first; the two flags are written after it, so that its init cannot
    // undo them.
    if (!UIWidget::init()) return false;
    ignoreSize_ = true;
    touchEnabled_ = true;
    return true;
}

void UICheckBox::loadTextures(const std::string& backGround, const std::string& backGroundSelected,
                              const std::string& cross, const std::string& backGroundDisabled,
                              const std::string& frontCrossDisabled, TextureResType type) {
    // The background goes first, but the order does not matter, as each loader touches its own
    // slot only.
    loadTextureBackGround(backGround, type);
    loadTextureBackGroundSelected(backGroundSelected, type);
    loadTextureFrontCross(cross, type);
    loadTextureBackGroundDisabled(backGroundDisabled, type);
    loadTextureFrontCrossDisabled(frontCrossDisabled, type);
}

void UICheckBox::loadTextureBackGround(const std::string& file, TextureResType type) {
    loadPicture(backGround_, file, type, 0, "UICheckBox");
    // Needed here alone, since getContentSizeOfRenderer reads no other picture.
    updateContentSize();
}

void UICheckBox::loadTextureBackGroundSelected(const std::string& file, TextureResType type) {
    loadPicture(backGroundSelected_, file, type, 0, "UICheckBox");
    if (backGroundSelected_.sprite) backGroundSelected_.sprite->setVisible(false);
}

void UICheckBox::loadTextureFrontCross(const std::string& file, TextureResType type) {
    loadPicture(frontCross_, file, type, 1, "UICheckBox");
    // Takes the current state, so a box selected before its cross was loaded shows the cross
    // straight away.
    if (frontCross_.sprite) frontCross_.sprite->setVisible(selected_);
}

void UICheckBox::loadTextureBackGroundDisabled(const std::string& file, TextureResType type) {
    loadPicture(backGroundDisabled_, file, type, 0, "UICheckBox");
    if (backGroundDisabled_.sprite) backGroundDisabled_.sprite->setVisible(false);
}

void UICheckBox::loadTextureFrontCrossDisabled(const std::string& file, TextureResType type) {
    loadPicture(frontCrossDisabled_, file, type, 1, "UICheckBox");
    if (frontCrossDisabled_.sprite) frontCrossDisabled_.sprite->setVisible(false);
}

void UICheckBox::setSelectedState(bool selected) {
    // The state is recorded even without a cross sprite; the loader applies it later.
    selected_ = selected;
    if (frontCross_.sprite) frontCross_.sprite->setVisible(selected);
}

void UICheckBox::onSizeChanged() {
    // The base handles the new size before the pictures are centred.
    UIWidget::onSizeChanged();
    centrePictures({&backGround_, &backGroundSelected_, &frontCross_, &backGroundDisabled_, &frontCrossDisabled_});
}

engine::Size UICheckBox::getContentSizeOfRenderer() const {
    // Without a background the size is empty, whatever the cross measures.
    return backGround_.sprite ? backGround_.sprite->getContentSize() : engine::Size();
}

void UICheckBox::describe(std::string& out) const {
    UIWidget::describe(out);
    describePicture(out, "box", backGround_);
    describePicture(out, "boxSelected", backGroundSelected_);
    describePicture(out, "cross", frontCross_);
    describePicture(out, "boxDisabled", backGroundDisabled_);
    describePicture(out, "crossDisabled", frontCrossDisabled_);
    // Added for a selected box only, so a description without the word means unselected.
    if (selected_) out += " selected";
}

} // namespace CustomExt
