#include "Engine/GUI/framework/control/LabelBM.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/Utf16.h"

namespace {
bool s_condenseWhitespace = false;
}

FontItem LabelBM::getFontItem(FontType type) {
    const char* file = nullptr;
    engine::Color3B color(255, 255, 255);
    const engine::Color3B brown(125, 69, 14);
    switch (static_cast<int>(type)) {
    case 0: file = "soji_12.fnt"; break;
    case 1: file = "fista_16_non.fnt"; color = brown; break;
    case 2: file = "soji_16.fnt"; break;
    case 3: file = "soji_20.fnt"; break;
    case 4: file = "soji_24.fnt"; break;
    case 5: file = "fista_16_non.fnt"; color = Utility::getColor(2); break;
    case 6: file = "fista_16_non.fnt"; break;
    case 7: file = "fista_16_non.fnt"; color = brown; break;
    case 8: file = "fista_16_non.fnt"; break;
    case 9: file = "fista_20_non.fnt"; color = brown; break;
    case 10: file = "fista_20_non.fnt"; break;
    case 11: file = "fista_24_non.fnt"; break;
    case 12: file = "fista_24_non.fnt"; color = brown; break;
    default: break;
    }
    if (!file) return FontItem{std::string(), color};
    return FontItem{std::string(kFontFolder) + LanguageManager::getInstance()->getPrefixLanguage() + file, color};
}

LabelBM* LabelBM::create(const std::string& text, FontType type, float width, engine::TextHAlignment alignment) {
    FontItem item = getFontItem(type);
    auto* l = new LabelBM();
    if (l->initWithString(text, item.fontPath, width, alignment, engine::Vec2())) {
        l->autorelease();
        l->setColor(item.color);
        return l;
    }
    engine::log("LabelBM::create: %s, %d", item.fontPath.c_str(), static_cast<int>(type));
    delete l;
    return nullptr;
}

void LabelBM::setFontType(FontType type) {
    FontItem item = getFontItem(type);
    if (!setFntFile(item.fontPath)) engine::log("LabelBM::setFontType: %s, %d", item.fontPath.c_str(), static_cast<int>(type));
    setColor(item.color);
}

void LabelBM::setText(const std::string& text) { setString(text); }

void LabelBM::setColorSegment(const engine::Color3B& color, int from, int to) {
    for (int i = from; i < to; ++i)
        if (engine::Node* letter = getChildByTag(i)) letter->setColor(color);
}

void LabelBM::setColorSegment(const engine::Color3B& color, const std::string& part) {
    if (part.empty()) return;
    size_t at = text_.find(part);
    if (at == std::string::npos) return;
    int start = static_cast<int>(engine::utf8ToUtf16(text_.substr(0, at)).size());
    int len = static_cast<int>(engine::utf8ToUtf16(part).size());
    setColorSegment(color, start, start + len);
}

float LabelBM::getLetterPosXLeft(engine::Sprite* letter) const {
    if (!letter) return 0.f;
    return (letter->getPositionX() - letter->getContentSize().width * letter->getAnchorPoint().x) * scaleX_;
}

void LabelBM::purge() { s_condenseWhitespace = true; }
bool LabelBM::isWhitespaceCondensed() { return s_condenseWhitespace; }
