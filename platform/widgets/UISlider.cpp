/*
 * Draws a slider from up to five pictures and keeps them lined up with one percentage. Each load
 * call fills a picture slot, and placePictures then sets the progress clip and the ball position
 * from the content size and percent_. A new percentage or size goes through the same method, so
 * loads, setPercent and setSize may come in any order.
 */
#include "widgets/UISlider.h"

namespace CustomExt {

UISlider* UISlider::create() {
    auto* w = new UISlider();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UISlider::init() {
    if (!UIWidget::init()) return false;
    // Set after the base init, which has already run the size update once with no pictures loaded;
    // the slots' null checks cover that pass.
    ignoreSize_ = true;
    touchEnabled_ = true;
    return true;
}

void UISlider::setScale9Enabled(bool enabled) {
    scale9_ = enabled;
    // With scale 9 on, the size given to setSize counts; with it off, the bar picture's own size
    // does.
    ignoreContentAdaptWithSize(!enabled);
}

void UISlider::loadBarTexture(const std::string& file, TextureResType type) {
    loadPicture(bar_, file, type, -1, "UISlider");
    // A new bar can change the slider's size, so this goes through the size update, which ends in
    // placePictures.
    updateContentSize();
}

void UISlider::loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                                    TextureResType type) {
    loadSlidBallTextureNormal(normal, type);
    loadSlidBallTexturePressed(pressed, type);
    loadSlidBallTextureDisabled(disabled, type);
}

void UISlider::loadSlidBallTextureNormal(const std::string& file, TextureResType type) {
    loadPicture(ballNormal_, file, type, 2, "UISlider");
    placePictures();
}

void UISlider::loadSlidBallTexturePressed(const std::string& file, TextureResType type) {
    loadPicture(ballPressed_, file, type, 2, "UISlider");
    // Hidden on loading, so that it does not cover the normal ball, which shares its position and
    // z-order.
    if (ballPressed_.sprite) ballPressed_.sprite->setVisible(false);
    placePictures();
}

void UISlider::loadSlidBallTextureDisabled(const std::string& file, TextureResType type) {
    loadPicture(ballDisabled_, file, type, 2, "UISlider");
    if (ballDisabled_.sprite) ballDisabled_.sprite->setVisible(false);
    placePictures();
}

void UISlider::loadProgressBarTexture(const std::string& file, TextureResType type) {
    loadPicture(progress_, file, type, 1, "UISlider");
    placePictures();
}

void UISlider::setPercent(int percent) {
    percent_ = percent < 0 ? 0 : (percent > 100 ? 100 : percent);
    placePictures();
}

void UISlider::onSizeChanged() {
    UIWidget::onSizeChanged();
    placePictures();
}

void UISlider::placePictures() {
    centrePictures({&bar_, &progress_});
    // For a width of 200 at 25 percent, reach is 50: the progress picture is clipped to 50 wide
    // and the ball's centre stands at x 50.
    const float reach = contentSize_.width * static_cast<float>(percent_) / 100.f;
    if (progress_.sprite) progress_.sprite->setClip(engine::Rect(0, 0, reach, contentSize_.height));
    const engine::Vec2 ball(reach, contentSize_.height / 2);
    for (PictureSlot* slot : {&ballNormal_, &ballPressed_, &ballDisabled_})
        if (slot->sprite) slot->sprite->setPosition(ball);
}

engine::Size UISlider::getContentSizeOfRenderer() const {
    return bar_.sprite ? bar_.sprite->getContentSize() : engine::Size();
}

void UISlider::describe(std::string& out) const {
    UIWidget::describe(out);
    describePicture(out, "bar", bar_);
    describePicture(out, "ball", ballNormal_);
    describePicture(out, "ballPressed", ballPressed_);
    describePicture(out, "ballDisabled", ballDisabled_);
    describePicture(out, "progress", progress_);
    out += " percent=" + std::to_string(percent_);
}

} // namespace CustomExt
