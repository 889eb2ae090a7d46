#pragma once
// A slider: a bar, a ball in three looks and a progress bar, at a percentage.
#include "widgets/UIWidget.h"

namespace CustomExt {

class UISlider : public UIWidget {
public:
    static UISlider* create();
    bool init() override;
    void setScale9Enabled(bool enabled);
    bool isScale9Enabled() const { return scale9_; }
    void loadBarTexture(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadSlidBallTextures(const std::string& normal, const std::string& pressed, const std::string& disabled,
                              TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadSlidBallTextureNormal(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadSlidBallTexturePressed(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadSlidBallTextureDisabled(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadProgressBarTexture(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getBarFile() const { return bar_.file; }
    const std::string& getBallNormalFile() const { return ballNormal_.file; }
    const std::string& getBallPressedFile() const { return ballPressed_.file; }
    const std::string& getBallDisabledFile() const { return ballDisabled_.file; }
    const std::string& getProgressBarFile() const { return progress_.file; }
    // Kept within 0 to 100.
    void setPercent(int percent);
    int getPercent() const { return percent_; }
    std::string typeName() const override { return "UISlider"; }
    void describe(std::string& out) const override;

protected:
    engine::Size getContentSizeOfRenderer() const override;
    void onSizeChanged() override;
    // The pictures where the size and the percentage put them: the bar, the progress bar over it
    // cut to the percentage from the left, the ball on top at the percentage along the bar.
    void placePictures();
    bool scale9_ = false;
    PictureSlot bar_, ballNormal_, ballPressed_, ballDisabled_, progress_;
    int percent_ = 0;
};

} // namespace CustomExt
