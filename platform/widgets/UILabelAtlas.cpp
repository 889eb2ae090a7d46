/*
 * Draws a string with fixed-size cells cut from one picture, the character map. setProperty stores
 * the cell size, first character and map, then sets the text, which refreshes the content size.
 * paint turns each byte into a cell index and sends all quads to the painter in a single call. The
 * widget holds its own reference to the map, taken on loading and given back on replacement or
 * destruction.
 */
#include "widgets/UILabelAtlas.h"

#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/Painter.h"
#include "engine/render/PicturePainting.h"
#include "engine/textures/TextureCache.h"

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

UILabelAtlas::~UILabelAtlas() {
    if (charMap_) charMap_->release();
}

bool UILabelAtlas::init() {
    if (!UIWidget::init()) return false;
    ignoreSize_ = true;
    return true;
}

// A map that is missing or fails to load leaves charMap_ null but charMapFile_ set, so the widget
// keeps its size and paint draws a placeholder.
void UILabelAtlas::setProperty(const std::string& stringValue, const std::string& charMapFile, int itemWidth,
                               int itemHeight, const std::string& startCharMap) {
    charMapFile_ = charMapFile;
    itemWidth_ = itemWidth;
    itemHeight_ = itemHeight;
    startCharMap_ = startCharMap;
    if (charMap_) charMap_->release();
    charMap_ = nullptr;
    if (!engine::FileUtils::getInstance()->isFileExist(charMapFile))
        engine::log("UILabelAtlas: cannot load picture %s", charMapFile.c_str());
    else if ((charMap_ = engine::TextureCache::getInstance()->addImage(charMapFile)))
        charMap_->retain();
    // Comes last, because the content size it refreshes depends on the file name and cell size
    // stored above.
    setStringValue(stringValue);
}

void UILabelAtlas::setStringValue(const std::string& value) {
    stringValue_ = value;
    updateContentSize();
}

engine::Size UILabelAtlas::getContentSizeOfRenderer() const {
    // Without a map file the widget takes no room, whatever its text.
    if (charMapFile_.empty()) return engine::Size();
    return engine::Size(static_cast<float>(itemWidth_) * static_cast<float>(stringValue_.size()),
                        static_cast<float>(itemHeight_));
}

void UILabelAtlas::paint(engine::Painter& painter) {
    // Also keeps the divisions below from dividing by zero, by the cell size or by the text
    // length.
    if (charMapFile_.empty() || stringValue_.empty() || itemWidth_ <= 0 || itemHeight_ <= 0) return;
    const engine::Size box = contentSize_;
    if (!charMap_) {
        painter.drawPlaceholder(engine::Rect(0, 0, box.width, box.height), engine::placeholderColor());
        return;
    }
    const int columns = charMap_->getPixelsWide() / itemWidth_;
    const int rows = charMap_->getPixelsHigh() / itemHeight_;
    // A map smaller than one cell gives zero columns or rows, and the index % columns below would
    // then divide by zero.
    if (columns <= 0 || rows <= 0) return;
    // Drawn over the box the widget has (its asked size when it does not follow its content).
    const float w = box.width / static_cast<float>(stringValue_.size());
    // Cells stretch to fill the box: five characters in a box 100 wide get 20 each, whatever
    // itemWidth_ says.
    const float h = box.height;
    const engine::Color4B color = engine::paintColor(*this, charMap_->hasPremultipliedAlpha());
    // Only the first byte of startCharMap_ counts. The cast keeps bytes above 127 from turning
    // negative.
    const int start = startCharMap_.empty() ? 0 : static_cast<unsigned char>(startCharMap_[0]);
    std::vector<engine::PaintVertex> vertices;
    vertices.reserve(stringValue_.size() * 6);
    for (size_t i = 0; i < stringValue_.size(); ++i) {
        // With a map of 10 columns, cells of 16 by 16 and start '0' (48), the byte '7' (55) gives
        // index 7, so tx is 112 and ty is 0. Index 13 lies in the second row, with tx 48 and ty
        // 16.
        const int index = static_cast<unsigned char>(stringValue_[i]) - start;
        if (index < 0 || index >= columns * rows) continue; // not in the map: a gap
        const float tx = static_cast<float>(index % columns * itemWidth_);
        const float ty = static_cast<float>(index / columns * itemHeight_);
        const float x0 = w * static_cast<float>(i), x1 = x0 + w;
        // Bottom corners take the larger texture y, because texture rows count downwards while the
        // box's y grows upwards.
        const engine::PaintVertex bl{{x0, 0}, {tx, ty + itemHeight_}, color},
            br{{x1, 0}, {tx + itemWidth_, ty + itemHeight_}, color}, tl{{x0, h}, {tx, ty}, color},
            tr{{x1, h}, {tx + itemWidth_, ty}, color};
        // Two triangles for each character, hence the six vertices reserved above.
        vertices.insert(vertices.end(), {bl, br, tl, tl, br, tr});
    }
    // Empty when no character of the text is in the map; nothing is drawn then.
    if (!vertices.empty())
        painter.drawTexturedTriangles(charMap_->getName(), vertices.data(), vertices.size(),
                                      engine::PaintStyle{blend_, shaderKey_});
}

void UILabelAtlas::describe(std::string& out) const {
    UIWidget::describe(out);
    // Text and map are left out until a map file has been named.
    if (charMapFile_.empty()) return;
    out += " text=\"" + stringValue_ + "\" charMap=\"" + charMapFile_ + "\"";
}

} // namespace CustomExt
