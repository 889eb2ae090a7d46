#include "widgets/UILabelAtlas.h"

#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"

namespace CustomExt {

UILabelAtlas* UILabelAtlas::create() {
    auto* w = new UILabelAtlas();
    if (w->init()) {
        w->autorelease();
        return w;
    }
    delete w;
    return nullptr;
}

bool UILabelAtlas::init() {
    if (!UIWidget::init()) return false;
    ignoreSize_ = true;
    return true;
}

void UILabelAtlas::setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                               int itemHeight, const std::string& startCharMap) {
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startCharMap_ = startCharMap;
    if (!engine::FileUtils::getInstance()->isFileExist(charMapFile))
        engine::log("UILabelAtlas: cannot load picture %s", charMapFile.c_str());
    setStringValue(stringValue);
}

void UILabelAtlas::setStringValue(const std::string& value) {
    stringValue_ = value;
    updateContentSize();
}

engine::Size UILabelAtlas::getContentSizeOfRenderer() const {
    if (charMapFile_.empty()) return engine::Size();
    return engine::Size(static_cast<float>(itemWidth_) * static_cast<float>(stringValue_.size()),
                        static_cast<float>(itemHeight_));
}

void UILabelAtlas::describe(std::string& out) const {
    UIWidget::describe(out);
    if (charMapFile_.empty()) return;
    out += " text=\"" + stringValue_ + "\" charMap=\"" + charMapFile_ + "\"";
}

} // namespace CustomExt
