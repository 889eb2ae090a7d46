/*
 * Builds labels in the game's font styles, colours ranges of letters and turns emoticon codes into
 * animated pictures. changeEmoticon() finds the codes, shows a picture on the first letter of
 * each, hides the other letters and shifts the neighbours to make room, then puts the label on a
 * list stepped by one scheduler entry. Letters are child nodes tagged with their UTF-16 index, so
 * byte offsets in the text are converted before a letter is looked up. New text or destruction
 * takes the label off the list.
 */
#include "Engine/GUI/framework/control/LabelBM.h"

#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/base/Director.h"
#include "engine/base/Scheduler.h"
#include "engine/base/Utf16.h"

#include <algorithm>

namespace {
// Set by purge() and never cleared, so it holds for the rest of the run and belongs to no single
// label.
bool s_condenseWhitespace = false;
}

FontItem LabelBM::getFontItem(FontType type) {
    const char* file = nullptr;
    engine::Color3B color(255, 255, 255);
    const engine::Color3B brown(125, 69, 14);
    switch (static_cast<int>(type)) {
    case 0: file = "soji_12.fnt"; break;
    case 1:
        file = "fista_16_non.fnt";
        color = brown;
        break;
    case 2: file = "soji_16.fnt"; break;
    case 3: file = "soji_20.fnt"; break;
    case 4: file = "soji_24.fnt"; break;
    case 5:
        file = "fista_16_non.fnt";
        color = Utility::getColor(2);
        break;
    case 6: file = "fista_16_non.fnt"; break;
    case 7:
        file = "fista_16_non.fnt";
        color = brown;
        break;
    case 8: file = "fista_16_non.fnt"; break;
    case 9:
        file = "fista_20_non.fnt";
        color = brown;
        break;
    case 10: file = "fista_20_non.fnt"; break;
    case 11: file = "fista_24_non.fnt"; break;
    case 12:
        file = "fista_24_non.fnt";
        color = brown;
        break;
    default: break;
    }
    // A style outside 0 to 12 gives an empty path and white. Callers pass the path on to the font
    // loading and log when that fails.
    if (!file) return FontItem{std::string(), color};
    // The language prefix stands between folder and file name, so each language can bring its own
    // font for the same style.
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
    if (!setFntFile(item.fontPath))
        engine::log("LabelBM::setFontType: %s, %d", item.fontPath.c_str(), static_cast<int>(type));
    setColor(item.color);
}

void LabelBM::setText(const std::string& text) { setString(text); }

void LabelBM::setString(const std::string& text) {
    // The letters are made anew: emoticons of the old ones must not outlive them.
    emoticons.clear();
    // A label with new text is not animated again until changeEmoticon() is called for it.
    stopEmoticons();
    CustomLabelBM::setString(text);
}

namespace {
// Every label with emoticons steps on one ticker, not one each.
constexpr float kEmoticonStep = 0.1f;
// Holds plain pointers that own nothing: a label must leave the list before it dies, or the next
// step would use freed memory.
std::vector<LabelBM*>& animatedLabels() {
    static std::vector<LabelBM*> labels;
    return labels;
}
void stepAnimatedLabels(float dt) {
    // A label may go while another is stepped: step a copy, asking the list each time. Labels off
    // the stage wait, as a node's own schedule would.
    const std::vector<LabelBM*> now = animatedLabels();
    for (LabelBM* label : now)
        if (std::find(animatedLabels().begin(), animatedLabels().end(), label) != animatedLabels().end() &&
            label->isRunning())
            label->changFrame(dt);
}
} // namespace

// The address of a local static serves as the scheduler's target. It is unique, lasts for the
// whole run and depends on no label, so any label may start or stop the ticker.
void* LabelBM::emoticonTicker() {
    static int ticker = 0;
    return &ticker;
}

LabelBM::~LabelBM() { stopEmoticons(); }

void LabelBM::stopEmoticons() {
    std::vector<LabelBM*>& labels = animatedLabels();
    const auto it = std::find(labels.begin(), labels.end(), this);
    // A label that was never animated, or has already left, must not go on to take the ticker off.
    if (it == labels.end()) return;
    labels.erase(it);
    // The last one takes the ticker off.
    if (labels.empty())
        engine::Director::getInstance()->getScheduler()->unschedule(kEmoticonTickerKey, emoticonTicker());
}

void LabelBM::changeEmoticon() {
    changeTextByEmoticon();
    std::vector<LabelBM*>& labels = animatedLabels();
    // A second call must not list the label twice, or its pictures would advance two frames at
    // each tick.
    if (std::find(labels.begin(), labels.end(), this) == labels.end()) labels.push_back(this);
    engine::Scheduler* scheduler = engine::Director::getInstance()->getScheduler();
    if (!scheduler->isScheduled(kEmoticonTickerKey, emoticonTicker()))
        scheduler->schedule(stepAnimatedLabels, emoticonTicker(), kEmoticonStep, engine::Scheduler::kRepeatForever, 0.f,
                            false, kEmoticonTickerKey);
}

void LabelBM::changFrame(float) {
    for (auto& e : emoticons) e.changeFrame();
}

void LabelBM::changeTextByEmoticon() {
    // Codes match whatever the letter case.
    const std::string str = Emoticon::lowered(getString());
    emoticons.clear();
    dHeight = 0.f;
    auto* frames = engine::SpriteFrameCache::getInstance();
    // Codes are handled in table order, not text order. The text ":((" is met first by ":(" at
    // index 3 and then by ":((" at index 9, so the later entry sets the picture last.
    for (int k = 0; k < Emoticon::NUM_EMOTICON; ++k) {
        const std::string code = Emoticon::lowered(Emoticon::EMOTICON[k]);
        size_t pos = str.find(code);
        while (pos != std::string::npos) {
            // find() counts bytes but letter tags count UTF-16 units, so the text before the match
            // is converted: after "é " a code starts at byte 3 but at letter 2.
            int d = static_cast<int>(engine::utf8ToUtf16(str.substr(0, pos)).size());
            auto* letter = dynamic_cast<engine::Sprite*>(getChildByTag(d));
            // Recorded even when there is no such letter; the emoticon's changeFrame() then does
            // nothing.
            emoticons.emplace_back(code, letter);
            std::string name = emoticons.back().getNextFrame();
            if (letter && frames->hasSpriteFrame(name)) {
                letter->setDisplayFrame(frames->spriteFrameByName(name));
                // The label's colour would tint the picture; white lets it show its own colours.
                letter->setColor(engine::Color3B(255, 255, 255));
                // The rest of the code is hidden and not removed, so the tags still match the
                // text. The codes are ASCII, so bytes equal letters here: "o.O" at 5 hides 6 and
                // 7.
                for (int i = d + 1; i < d + static_cast<int>(code.size()); ++i)
                    if (engine::Node* hidden = getChildByTag(i)) hidden->setVisible(false);
                updatePosition(d);
            }
            pos = str.find(code, pos + code.size());
        }
    }
}

// Works on the letters' positions alone and infers line breaks from large jumps in x. It first
// widens the picture's line, then moves lines vertically unless a picture has already made that
// line taller. Hidden letters are passed over throughout.
void LabelBM::updatePosition(int n) {
    const float kPictureHeight = 50.f, kLineJump = 100.f;
    auto visibleLetter = [this](int i) -> engine::Node* {
        engine::Node* l = getChildByTag(i);
        return (l && l->isVisible()) ? l : nullptr;
    };
    engine::Node* picture = getChildByTag(n);
    if (!picture) return;
    const int last = static_cast<int>(utf16_.size()) - 1;
    const float pw = picture->getContentSize().width, ph = picture->getContentSize().height;

    engine::Node* prev = picture;
    for (int i = n - 1; i >= 0 && n >= 1; --i)
        if (engine::Node* l = visibleLetter(i)) {
            prev = l;
            break;
        }
    int s = static_cast<int>(pw);
    for (int i = n + 1; i <= last; ++i) {
        if (engine::Node* next = visibleLetter(i)) {
            // The gap between the picture's right edge and the next visible letter's left edge
            // counts towards the room needed. A picture 50 wide at x 100 ends at 125; a letter 10
            // wide at 140 begins at 135, so the gap is 10 and s is 40. Without a gap s stays the
            // full width.
            float dx = (next->getPositionX() - next->getContentSize().width / 2) - (picture->getPositionX() + pw / 2);
            if (dx > 0) s = static_cast<int>(pw - dx);
            break;
        }
    }
    // Half the shift keeps the picture centred in the room made: with s 40 it moves 20, and the
    // letters after it move 40.
    picture->setPositionX(picture->getPositionX() + static_cast<float>(s / 2));

    int stop = 0;
    for (int i = n + 1; i <= last; ++i) {
        engine::Node* l = visibleLetter(i);
        if (!l) continue;
        // A letter 100 or more to the left of the previous one begins a new line, which must not
        // be shifted sideways: with prev at 300, a letter at 200 stops the loop and one at 201
        // does not.
        if (!(l->getPositionX() > prev->getPositionX() - kLineJump)) {
            stop = i;
            break;
        }
        l->setPositionX(l->getPositionX() + static_cast<float>(s));
        prev = l;
    }

    int lineStart = 0;
    engine::Node* after = picture;
    for (int i = n - 1; i >= 0; --i) {
        engine::Node* l = visibleLetter(i);
        if (!l) continue;
        if (l->getContentSize().height == kPictureHeight) return; // this line already grew
        if (l->getPositionX() > after->getPositionX() + kLineJump) {
            // Going backwards, a letter more than 100 to the right of its follower ends the line
            // above, so this line starts one further on.
            lineStart = i + 1;
            break;
        }
        after = l;
    }
    if (stop != 0) {
        // The same test to the right of the picture: as codes are handled in table order, a
        // picture placed earlier may stand on either side.
        for (int i = n + 1; i < stop; ++i)
            if (engine::Node* l = visibleLetter(i))
                if (l->getContentSize().height == kPictureHeight) return;
    }
    const int lineEnd = stop != 0 ? stop : last + 1;
    // With a picture 50 high, y changes by -17 for this line and by -34 for each later line, and
    // the label's height grows by 34.
    for (int i = lineStart; i < lineEnd; ++i)
        if (engine::Node* l = visibleLetter(i)) l->setPositionY(l->getPositionY() + 8 - ph / 2);
    if (stop != 0)
        for (int i = stop; i <= last; ++i)
            if (engine::Node* l = visibleLetter(i)) l->setPositionY(l->getPositionY() + 16 - ph);
    setContentSize(engine::Size(contentSize_.width, contentSize_.height + ph - 16));
    // Sums the growth since changeTextByEmoticon() last zeroed it: two lines with pictures 50 high
    // give 68.
    dHeight += ph - 16;
}

void LabelBM::setColorSegment(const engine::Color3B& color, int from, int to) {
    for (int i = from; i < to; ++i)
        if (engine::Node* letter = getChildByTag(i)) letter->setColor(color);
}

void LabelBM::setColorSegment(const engine::Color3B& color, const std::string& part) {
    if (part.empty()) return;
    size_t at = text_.find(part);
    if (at == std::string::npos) return;
    // Start and length are both turned into UTF-16 units to match the tags: "bc" in "ébc" lies at
    // byte 2 and colours letters 1 and 2. The search above minds the letter case.
    int start = static_cast<int>(engine::utf8ToUtf16(text_.substr(0, at)).size());
    int len = static_cast<int>(engine::utf8ToUtf16(part).size());
    setColorSegment(color, start, start + len);
}

float LabelBM::getLetterPosXLeft(engine::Sprite* letter) const {
    if (!letter) return 0.f;
    // The left edge measured from the label's own origin, not its parent's: x 30, width 10, anchor
    // 0.5 and label scale 2 give 50.
    return (letter->getPositionX() - letter->getContentSize().width * letter->getAnchorPoint().x) * scaleX_;
}

void LabelBM::purge() { s_condenseWhitespace = true; }
bool LabelBM::isWhitespaceCondensed() { return s_condenseWhitespace; }
