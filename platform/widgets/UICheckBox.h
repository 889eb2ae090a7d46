/*
 * Declares a touchable widget made of five picture slots and one selected flag. The loaders fill
 * the slots, setSelectedState moves the flag and the cross together, and the size overrides keep
 * the slots centred and let the background decide the content size.
 */
#pragma once
// A check box: background, selected background, cross, and their disabled looks.
#include "widgets/UIWidget.h"

namespace CustomExt {

class UICheckBox : public UIWidget {
public:
    static UICheckBox* create();
    bool init() override;
    // The cross comes third, ahead of the disabled background. All five files are plain strings,
    // so swapped arguments still compile.
    void loadTextures(const std::string& backGround, const std::string& backGroundSelected, const std::string& cross,
                      const std::string& backGroundDisabled, const std::string& frontCrossDisabled,
                      TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureBackGround(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureBackGroundSelected(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureFrontCross(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureBackGroundDisabled(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    void loadTextureFrontCrossDisabled(const std::string& file, TextureResType type = UI_TEX_TYPE_LOCAL);
    const std::string& getBackGroundFile() const { return backGround_.file; }
    const std::string& getBackGroundSelectedFile() const { return backGroundSelected_.file; }
    const std::string& getFrontCrossFile() const { return frontCross_.file; }
    const std::string& getBackGroundDisabledFile() const { return backGroundDisabled_.file; }
    const std::string& getFrontCrossDisabledFile() const { return frontCrossDisabled_.file; }
    // Reports the background's type alone; it speaks for the other pictures only when all were
    // loaded with the same type, as loadTextures does.
    TextureResType getTexturesType() const { return backGround_.type; }
    // Changes the visibility of the normal cross and leaves the four other pictures as they are.
    void setSelectedState(bool selected);
    bool getSelectedState() const { return selected_; }
    std::string typeName() const override { return "UICheckBox"; }
    void describe(std::string& out) const override;

protected:
    // The pictures centred in the widget's box.
    void onSizeChanged() override;
    engine::Size getContentSizeOfRenderer() const override;
    PictureSlot backGround_, backGroundSelected_, frontCross_, backGroundDisabled_, frontCrossDisabled_;
    // Starts unselected, so a newly loaded cross is hidden until setSelectedState(true).
    bool selected_ = false;
};

} // namespace CustomExt
