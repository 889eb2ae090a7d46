#pragma once
// A label drawn from a character map picture: fixed item size, characters from a start char.
#include "widgets/UIWidget.h"

namespace CustomExt {

class UILabelAtlas : public UIWidget {
public:
    static UILabelAtlas* create();
    ~UILabelAtlas() override;
    bool init() override;
    void setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth, int itemHeight,
                     const std::string& startCharMap);
    void setStringValue(const std::string& value);
    const std::string& getStringValue() const { return stringValue_; }
    const std::string& getCharMapFile() const { return charMapFile_; }
    int getItemWidth() const { return itemWidth_; }
    int getItemHeight() const { return itemHeight_; }
    const std::string& getStartCharMap() const { return startCharMap_; }
    // One quad a character, cut from the char map by its distance from the start character; a
    // char map that cannot be had draws a placeholder of the label's box.
    void paint(engine::Painter& painter) override;

    std::string typeName() const override { return "UILabelAtlas"; }
    void describe(std::string& out) const override;

protected:
    engine::Size getContentSizeOfRenderer() const override;
    std::string stringValue_, charMapFile_, startCharMap_;
    int itemWidth_ = 0, itemHeight_ = 0;
    engine::Texture2D* charMap_ = nullptr;
};

} // namespace CustomExt
