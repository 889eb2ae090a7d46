/*
 * Builds the bars and the icon-and-amount rows shown in information panels. An InfoBar grows from
 * left to right: each item is placed at the current right end and widens it, so the order of
 * adding is the order on screen. The factory functions work out a percentage and a title, then
 * leave the assembly to makeBar(). Resource lists start as ColumnRow entries that buildColumn()
 * turns into rows stacked from the bottom up. Numbers in a caller's format text go through
 * formatInt(), which understands integer conversions only.
 */
#include "Game/MapObject/InfoBar.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/GUI/framework/control/Progressbar.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Items/DataInventoryItem.h"
#include "engine/base/Log.h"
#include "engine/base/Utf16.h"
#include "engine/nodes/Node.h"
#include "engine/textures/SpriteFrameCache.h"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace {

using engine::Size;
using engine::TextHAlignment;
using engine::Vec2;

// The item icons never shrink below half nor grow beyond their own size.
constexpr float kMinItemIconScale = 0.5f;
constexpr float kMaxItemIconScale = 1.0f;
// Only the G row of the small columns is scaled by this.
constexpr float kSmallCoinIconScale = 0.5f;
constexpr float kUraniumWrapWidth = 100.f;
constexpr float kNoWrap = -1.f;

// The key goes in place of the first "%s"; a format without one is the frame name itself.
std::string frameName(const std::string& format, const std::string& key) {
    // Plain text replacement: "god_clan/%s.png" with the key "a" gives "god_clan/a.png", and other
    // percent signs stay as they are.
    std::string name = format;
    const std::string::size_type at = name.find("%s");
    if (at != std::string::npos) name.replace(at, 2, key);
    return name;
}

// A label that could not be made counts as width 0, so the icon moves to the left end of the row.
float widthOf(const LabelBM* label) { return label ? label->getWidth() : 0.f; }

// One row of a column: what it shows and how its amount is written.
struct ColumnRow {
    // The three pointers are borrowed, not copied, so the texts must outlive the row; the rows
    // made here use constants.
    const char* key;
    int amount;
    const char* colourKey;
    const char* format;
    TextHAlignment alignment;
    float width;
    bool colourable;
    float iconScale;
};

// Centred, unwrapped, colourable and with the icon at full size; callers change single fields
// afterwards.
ColumnRow resourceRow(const char* key, int amount, const char* colourKey, const char* format = kSmallIconFormat) {
    return ColumnRow{key, amount, colourKey, format, TextHAlignment::CENTER, kNoWrap, true, 1.f};
}

// Rows of positive amounts only, stacked from the bottom in the given order.
template <typename Holder>
Holder* buildColumn(Holder* holder, const std::vector<ColumnRow>& rows, FontType font, bool coloured, bool right) {
    for (const ColumnRow& r : rows) {
        // Gold 500, elixir 0 and G 20 give two rows without a gap, gold at the bottom.
        if (r.amount <= 0) continue;
        engine::Sprite* row = createLabelBMWithType(r.key, r.amount, r.colourKey, font, coloured && r.colourable,
                                                    r.width, r.alignment, r.format);
        // Scaled after the row has been measured, so a smaller icon still takes the room of its
        // full size.
        if (r.iconScale != 1.f) {
            if (engine::Node* icon = row->getChildByTag(kRowIconTag)) icon->setScale(r.iconScale);
        }
        if (right)
            addLabelRight(holder, row);
        else
            addLabel(holder, row);
    }
    // Places the finished column by the middle of its left edge.
    holder->setAnchorPoint(Vec2(0, 0.5f));
    return holder;
}

std::vector<ColumnRow> mainRows(int gold, int elixir, int darkElixir, int g) {
    return {resourceRow("Gold_ProductionRate_Icon", gold, "gold"),
            resourceRow("Elixir_ProductionRate_Icon", elixir, "elixir"),
            resourceRow("DarkElixir_ProductionRate_Icon", darkElixir, "darkElixir"), resourceRow("2", g, "coin")};
}

std::vector<ColumnRow> smallRows(int gold, int elixir, int darkElixir, int g) {
    std::vector<ColumnRow> rows = {resourceRow("gold", gold, "gold"), resourceRow("elixir", elixir, "elixir"),
                                   resourceRow("dElixir", darkElixir, "darkElixir"), resourceRow("2", g, "coin")};
    // Relies on the G row being last; uranium is appended later by the caller and keeps its
    // full-size icon.
    rows.back().iconScale = kSmallCoinIconScale;
    return rows;
}

ColumnRow uraniumRow(const char* key, const char* format, int uranium) {
    ColumnRow row = resourceRow(key, uranium, "uranium", format);
    row.alignment = TextHAlignment::LEFT;
    return row;
}

// ---- bars

constexpr const char* kBarFrame = "upgrade_building_gui/info_bar.png";
constexpr const char* kBarFillFrame = "upgrade_building_gui/info_bar_BG.png";
constexpr const char* kBarNextFillFrame = "upgrade_building_gui/info_bar_nextlv_BG.png";
constexpr const char* kClanIconFormat = "god_clan/%s.png";
constexpr const char* kTimeIconKey = "TIME";
constexpr const char* kPercentKey = "Boost_Damage_Icon";
constexpr float kTitleX = -110.f;
constexpr float kTitleY = 10.f;
constexpr float kTitleScale = 0.8f;
constexpr FontType kTitleFont = FONT_TYPE_2;
constexpr FontType kValueFont = FONT_TYPE_0;
constexpr int kIconZOrder = 1;

// The bar pictures are sprite frames; a missing one is logged and the bar goes without it.
CScaleSprite* barPicture(const char* frameName) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
    // Asked first so that a missing frame yields null rather than a picture without a frame;
    // callers have to cope with null.
    if (!cache->hasSpriteFrame(frameName)) {
        engine::log("InfoBar: no picture %s", frameName);
        return nullptr;
    }
    auto* picture = new CScaleSprite();
    picture->initWithSpriteFrame(cache->getSpriteFrameByName(frameName));
    picture->autorelease();
    return picture;
}

// The share of `max` in percent; nothing of a maximum that is not above 0.
float percentOf(float v, float max) { return max > 0 ? v * 100.f / max : 0.f; }

// A new bar filling from the left (the caller owns it).
Progressbar* newBar(const char* fillFrame, float percent) {
    // Comes with the reference from `new`, which makeBar() gives up once the InfoBar holds the
    // bar.
    auto* bar = new Progressbar(barPicture(fillFrame), barPicture(kBarFrame), 0, 0, percent, true);
    bar->setFromLeft(true);
    return bar;
}

// The next level's fill over the whole bar, and the current fill on a see-through copy of it.
Progressbar* newDoubleBar(float current, float max, float next) {
    // With current 200, next 300 and max 400, the outer bar is filled to 75 percent and the inner
    // one over it to 50, so the strip between them shows the gain.
    Progressbar* outer = newBar(kBarNextFillFrame, percentOf(next, max));
    CScaleSprite* clear = barPicture(kBarFrame);
    // The inner bar's own frame is made invisible; otherwise it would cover the fill of the outer
    // one.
    if (clear) clear->setOpacity(0);
    auto* inner = new Progressbar(barPicture(kBarFillFrame), clear, 0, 0, percentOf(current, max), true);
    inner->setFromLeft(true);
    inner->setPosition(Vec2(0, 0));
    outer->addChild(inner);
    // The outer bar holds its child now, so the creating reference is dropped.
    inner->release();
    return outer;
}

std::string smallIconKey(const std::string& key, bool trainTimeToo) {
    // Duration always gets the common time icon, training time only when the caller asks for it.
    if (key == "Duration_Icon" || (trainTimeToo && key == "TRAIN_TROOP_TIME")) return kTimeIconKey;
    return key;
}

std::string suffixOf(const std::string& key) { return key == kPercentKey ? "%" : ""; }

// Whole numbers of the figures; what a long cannot hold (or not a number) is not shown as one.
long whole(float v) {
    // Handled before the cast, since converting NaN to an integer is undefined. Other figures are
    // cut to the limit and lose their fraction: 12.9 becomes 12.
    if (std::isnan(v)) return 0;
    constexpr float kLimit = 9.0e15f;
    return static_cast<long>(std::max(-kLimit, std::min(kLimit, v)));
}

std::string number(float v) { return Utility::standardNumber(whole(v)); }

// Steps common to every bar factory: icon, bar, the title label's place, the title.
InfoBar* makeBar(engine::Sprite* icon, Progressbar* bar, float percent, const std::string& title) {
    InfoBar* info = InfoBar::create();
    // The icon goes in before the bar and so stands to its left; without one the bar begins the
    // row.
    if (icon) info->addIcon(icon, 0);
    info->addBar(bar, percent, static_cast<float>(BORDER_SIZE), kTitleFont, kValueFont);
    // addBar() has retained the bar, so this ends the reference handed over by the caller.
    bar->release();
    // The title label exists only after addBar(), which is why its place and text are set here.
    if (LabelBM* label = info->getTitleLabel()) {
        label->setAnchorPoint(Vec2(0, 0.5f));
        label->setPosition(Vec2(kTitleX * ScreenUtils::textureRatio(), kTitleY));
        label->setScale(kTitleScale);
    }
    info->setTitle(title);
    return info;
}

// " text" appended to the title, its letters in `colour` (UTF-16 indices, as the label counts).
void appendColouredText(InfoBar* info, const std::string& title, const std::string& text, const engine::Color3B& colour,
                        bool colourIt) {
    const std::string full = title + " " + text;
    info->setTitle(full);
    LabelBM* label = info->getTitleLabel();
    if (!label || !colourIt) return;
    // Byte counts would shift the colour after letters that take several bytes in UTF-8. For the
    // title "HP: 5" and the text "max", the segment runs from 5 to 9, beginning at the joining
    // space.
    const int from = static_cast<int>(engine::utf8ToUtf16(title).size());
    const int to = static_cast<int>(engine::utf8ToUtf16(full).size());
    label->setColorSegment(colour, from, to);
}

std::string singleTitle(const std::string& key, float value) {
    // A value of 15 reads ": 15" after the localized name, with "%" added for the percent key.
    return localizedText(key) + ": " + number(value) + suffixOf(key);
}

std::string doubleTitle(const std::string& key, float current, float next) {
    const std::string suffix = suffixOf(key);
    std::string title = localizedText(key) + ": " + number(current) + suffix;
    // Shows the gain and not the new total: 20 going to 25 reads "20 + 5". Equal values leave the
    // second part out.
    if (next != current) title += " + " + number(next - current) + suffix;
    return title;
}

engine::Sprite* smallIcon(const std::string& key) {
    return engine::Sprite::createWithSpriteFrameName(frameName(kSmallIconFormat, key));
}

} // namespace

// ---- InfoBar

InfoBar* InfoBar::create() {
    auto* info = new InfoBar();
    info->init();
    info->autorelease();
    return info;
}

InfoBar::~InfoBar() {
    // Matches the retains in addBar() and addIcon(). The two labels are children of the bar and
    // are not released here.
    if (bar) bar->release();
    if (icon) icon->release();
}

// AddItem() centres an item on the height of that moment, so set the height before adding; items
// already placed do not move.
void InfoBar::setHeight(float h) { setContentSize(Size(getContentSize().width, h)); }

namespace {
// A bar's size is its background picture's; other nodes show their scaled content.
float widthOfItem(engine::Node* node) {
    if (auto* image = dynamic_cast<Image*>(node)) return image->getWidth();
    return node->getContentSize().width * node->getScaleX();
}
} // namespace

void InfoBar::AddItem(engine::Node* node, float gap) {
    if (!node) return;
    const Size size = getContentSize();
    // Uses the width before updateSize() widens it. With a width of 40, an item of 20 and a gap of
    // 5, the centre is at 55 and the new width is 65.
    node->setPosition(Vec2(size.width + widthOfItem(node) / 2 + gap, size.height / 2));
    addChild(node);
    updateSize(node, gap);
}

void InfoBar::updateSize(engine::Node* node, float gap) {
    const Size size = getContentSize();
    setContentSize(Size(size.width + widthOfItem(node) + gap, size.height));
}

void InfoBar::addIcon(engine::Sprite* sprite, float gap) {
    if (!sprite) return;
    if (icon) icon->release();
    icon = sprite;
    icon->retain();
    AddItem(sprite, gap);
    // Raises the icon above the bar, so it is drawn on top where the two meet.
    reorderChild(sprite, kIconZOrder);
}

void InfoBar::addBar(Progressbar* newBar, float p, float gap, FontType titleFont, FontType valueFont) {
    if (!newBar) return;
    // Retained before the old one is released, so handing in the bar already held does not destroy
    // it.
    newBar->retain();
    if (bar) bar->release();
    bar = newBar;
    AddItem(bar, gap);
    fromLeft = bar->isFromLeft();
    const float width = bar->getWidth();
    // The texts begin at the side from which the bar fills.
    const auto alignment = fromLeft ? engine::TextHAlignment::LEFT : engine::TextHAlignment::RIGHT;
    valueLabel = LabelBM::create("", valueFont, width, alignment);
    if (valueLabel) bar->addChild(valueLabel);
    // Sets the outermost bar, so a double bar needs the next level's share here.
    setPercent(p);
    titleLabel = LabelBM::create("", titleFont, width, alignment);
    if (titleLabel) {
        // The title sits directly on the bar's top edge: a bar 30 high and a label 20 high give y
        // = 40.
        titleLabel->setPosition(Vec2(0, bar->getHeight() + titleLabel->getHeight() / 2));
        bar->addChild(titleLabel);
    }
}

void InfoBar::setFromLeft(bool b) {
    // Turns only the fill; the labels keep the alignment chosen in addBar().
    fromLeft = b;
    if (bar) bar->setFromLeft(b);
}

void InfoBar::setValue(int v) {
    // Stored even without a label, so that setValueText() can write the number again in another
    // format.
    value = v;
    if (valueLabel) valueLabel->setString(formatInt(valueFormat, v));
}

void InfoBar::setValue(const std::string& text) {
    // Leaves the stored number alone; a later setValueText() replaces this text with that number.
    if (valueLabel) valueLabel->setString(text);
}

void InfoBar::setValueText(const std::string& format) {
    valueFormat = format;
    if (valueLabel) valueLabel->setString(formatInt(valueFormat, value));
}

void InfoBar::setTitle(int v) {
    if (titleLabel) titleLabel->setString(formatInt(titleFormat, v));
}

void InfoBar::setTitle(const std::string& text) {
    if (titleLabel) titleLabel->setString(text);
}

void InfoBar::setTitleText(const std::string& format) {
    titleFormat = format;
    // Filled with the number last given to setValue(int), as the title keeps none of its own.
    if (titleLabel) titleLabel->setString(formatInt(titleFormat, value));
}

void InfoBar::setPercent(float p) {
    // Shares can exceed the range when a next level lies above the maximum: 450 of 400 is 112.5
    // and shows as 100. NaN shows as an empty bar.
    percent = std::isnan(p) ? 0.f : std::min(100.f, std::max(0.f, p));
    if (bar) bar->setPercent(percent);
}

void InfoBar::setValueWithAnimation(int, float) {}

void InfoBar::describe(std::string& out) const {
    engine::Sprite::describe(out);
    // Whole percent: what a person reading the scene needs of the bar.
    out += " percent=" + std::to_string(static_cast<int>(std::lround(percent)));
}

namespace {
// One integer conversion: flags "-+ 0#", a width, then d, i, u, x or X.
std::string convertInt(const std::string& flags, int width, char conversion, int v) {
    std::string digits;
    std::string sign;
    if (conversion == 'd' || conversion == 'i') {
        // Widened first because the lowest int has no positive counterpart in int; -2147483648
        // still gives its digits.
        const long long n = v;
        digits = std::to_string(n < 0 ? -n : n);
        if (n < 0)
            sign = "-";
        else if (flags.find('+') != std::string::npos)
            sign = "+";
        else if (flags.find(' ') != std::string::npos)
            sign = " ";
    } else {
        // Negative numbers wrap as in printf: with a 32-bit int, -1 gives 4294967295 for u and
        // ffffffff for x.
        const auto n = static_cast<unsigned>(v);
        if (conversion == 'u') {
            digits = std::to_string(n);
        } else {
            const char* hex = conversion == 'x' ? "0123456789abcdef" : "0123456789ABCDEF";
            unsigned rest = n;
            // Runs at least once, so 0 gives "0" and not an empty text.
            do {
                digits.insert(digits.begin(), hex[rest % 16]);
                rest /= 16;
            } while (rest);
            // Zero gets no prefix. Kept in `sign`, the prefix stays in front of any zero padding.
            if (n && flags.find('#') != std::string::npos) sign = conversion == 'x' ? "0x" : "0X";
        }
    }
    // For -42 in width 6, no flag gives "   -42", '0' gives "-00042" and '-' gives "-42   ". With
    // both flags the '-' wins, as it is tested first.
    const int pad = width - static_cast<int>(sign.size() + digits.size());
    if (pad <= 0) return sign + digits;
    if (flags.find('-') != std::string::npos) return sign + digits + std::string(pad, ' ');
    if (flags.find('0') != std::string::npos) return sign + std::string(pad, '0') + digits;
    return std::string(pad, ' ') + sign + digits;
}
} // namespace

// The format never reaches printf, so a conversion such as %s is copied as text instead of reading
// an argument that was not passed. Each integer conversion gets the same number: "%d of %d" with 7
// gives "7 of 7".
std::string InfoBar::formatInt(const std::string& format, int v) {
    std::string out;
    for (std::string::size_type i = 0; i < format.size(); ++i) {
        if (format[i] != '%') {
            out += format[i];
            continue;
        }
        if (i + 1 < format.size() && format[i + 1] == '%') {
            out += '%';
            ++i;
            continue;
        }
        // Looks ahead with j and moves i only when the whole conversion is recognised.
        std::string::size_type j = i + 1;
        std::string flags;
        while (j < format.size() && std::string("-+ 0#").find(format[j]) != std::string::npos) flags += format[j++];
        int width = 0;
        // A width of two digits at most: a text, not a buffer, is padded.
        for (int n = 0; n < 2 && j < format.size() && std::isdigit(static_cast<unsigned char>(format[j])); ++n)
            width = width * 10 + (format[j++] - '0');
        if (j < format.size() && std::string("diuxX").find(format[j]) != std::string::npos) {
            out += convertInt(flags, width, format[j], v);
            // Stands on the conversion letter; the loop's own step goes past it.
            i = j;
            continue;
        }
        // Not a known conversion: only the percent sign is written, and the characters after it
        // follow as plain text. "%123d" comes out unchanged, since the third digit is no
        // conversion letter.
        out += '%';
    }
    return out;
}

// ---- bar factories

InfoBar* createInfoBarWithType(const std::string& key, float value, float max, const std::string& unit) {
    const float p = percentOf(value, max);
    // The unit follows the value only: 150 of 200 with the unit "x" reads "150x/200" on a bar at
    // 75 percent.
    const std::string title = localizedText(key) + ": " + number(value) + unit + "/" + number(max);
    // Unlike the other bars with a small icon, this one keeps the training time's own icon key.
    return makeBar(smallIcon(smallIconKey(key, false)), newBar(kBarFillFrame, p), p, title);
}

InfoBar* createInfoBarWithType(const std::string& key, float current, float max, float next) {
    // The percentage passed on is the next level's, because addBar() applies it to the outer bar;
    // the current share would wipe out the gain strip.
    return makeBar(smallIcon(smallIconKey(key, true)), newDoubleBar(current, max, next), percentOf(next, max),
                   doubleTitle(key, current, next));
}

InfoBar* createInfoBarNoMaxValue(const std::string& key, float value, float max, const std::string& text,
                                 const engine::Color3B& colour) {
    const float p = percentOf(value, max);
    const std::string title = singleTitle(key, value);
    InfoBar* info = makeBar(smallIcon(smallIconKey(key, true)), newBar(kBarFillFrame, p), p, title);
    // Sets the title a second time, now with the extra text, and colours only that part.
    appendColouredText(info, title, text, colour, true);
    return info;
}

InfoBar* createInfoBarUpgradeClan(const std::string& key, float current, float max, int next) {
    // Figures are written by numberToM here, both the current one and the gain, instead of the
    // standard number form.
    const std::string shownCurrent = Utility::numberToM(whole(current));
    std::string title = localizedText(key) + ": " + shownCurrent;
    if (static_cast<float>(next) != current)
        title += " + " + Utility::numberToM(whole(static_cast<float>(next) - current));
    // The icon comes from the clan pictures, with the key used unchanged.
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName(kClanIconFormat, key));
    return makeBar(icon, newDoubleBar(current, max, static_cast<float>(next)), percentOf(static_cast<float>(next), max),
                   title);
}

InfoBar* createInfoBarWithoutIcon(const std::string& key, float value, float max, const std::string& text,
                                  const engine::Color3B& colour) {
    const float p = percentOf(value, max);
    const std::string title = singleTitle(key, value);
    // No icon is passed, so the bar is the first item and stands one border width from the left
    // end.
    InfoBar* info = makeBar(nullptr, newBar(kBarFillFrame, p), p, title);
    appendColouredText(info, title, text, colour, true);
    return info;
}

InfoBar* createInfoBarWithoutIcon(const std::string& key, float current, float max, float next, const std::string& text,
                                  const engine::Color3B& colour) {
    const std::string title = doubleTitle(key, current, next);
    InfoBar* info = makeBar(nullptr, newDoubleBar(current, max, next), percentOf(next, max), title);
    // The text is appended in the title's own colour; `colour` is not applied for double bars.
    appendColouredText(info, title, text, colour, false);
    return info;
}

// ---- rows and columns

engine::Sprite* createLabelBMWithType(const std::string& key, int amount, const std::string& colourKey, FontType font,
                                      bool coloured, float width, TextHAlignment alignment, const std::string& format) {
    // The amount stands left and the icon right. A label 60 wide and an icon of 30 by 30 put the
    // label's right edge at 60, the icon's centre at 75, and make the row 90 by 30.
    engine::Sprite* holder = engine::Sprite::create();
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName(format, key));
    // The row takes its height from the icon alone; without one it is 0 high and adds no height to
    // a column.
    const Size iconSize = icon ? icon->getContentSize() : Size();
    LabelBM* label = LabelBM::create(Utility::standardNumber(amount), font, width, alignment);
    const float labelWidth = widthOf(label);
    if (label) {
        label->setAnchorPoint(Vec2(1, 0.5f));
        label->setPosition(Vec2(labelWidth, iconSize.height / 2));
        if (coloured) label->setColor(Utility::getColorMoney(colourKey, amount));
        holder->addChild(label, 0, kRowLabelTag);
    }
    if (icon) {
        icon->setPosition(Vec2(labelWidth + iconSize.width / 2, iconSize.height / 2));
        // The tag lets buildColumn() find the icon again and scale it.
        holder->addChild(icon, 0, kRowIconTag);
    }
    holder->setContentSize(Size(labelWidth + iconSize.width, iconSize.height));
    return holder;
}

// The item form of a row: the amount is written as "3x", the icon is fitted to a given size, and
// the colour key and colour switch are ignored.
engine::Sprite* createLabelBMWithType(const std::string& key, int amount, const std::string&, FontType font, bool,
                                      float width, TextHAlignment alignment, const std::string& format,
                                      const Size& maxIconSize) {
    engine::Sprite* holder = engine::Sprite::create();
    engine::Sprite* icon = engine::Sprite::createWithSpriteFrameName(frameName(format, key));
    Size box;
    if (icon) {
        const Size iconSize = icon->getContentSize();
        // A picture without area cannot be fitted: it keeps its own (empty) size.
        float fit = 1.f;
        if (iconSize.width > 0 && iconSize.height > 0)
            fit = std::min(maxIconSize.width / iconSize.width, maxIconSize.height / iconSize.height);
        // The room comes from the unlimited fit, the drawn scale from the limited one. An icon of
        // 20 by 20 with a maximum of 40 by 40 has fit 2: it takes 40 by 40 but is drawn at its own
        // size.
        box = Size(fit * iconSize.width, fit * iconSize.height);
        icon->setScale(std::min(std::max(fit, kMinItemIconScale), kMaxItemIconScale));
    }
    LabelBM* label = LabelBM::create(std::to_string(amount) + "x", font, width, alignment);
    const float labelWidth = widthOf(label);
    if (label) {
        label->setAnchorPoint(Vec2(1, 0.5f));
        label->setPosition(Vec2(labelWidth, box.height / 2));
        holder->addChild(label, 0, kRowLabelTag);
    }
    if (icon) {
        icon->setPosition(Vec2(labelWidth + box.width / 2, box.height / 2));
        holder->addChild(icon, 0, kRowIconTag);
    }
    // The extra half border in height keeps stacked item rows apart.
    holder->setContentSize(Size(box.width + labelWidth, box.height + BORDER_SIZE / 2));
    return holder;
}

void addLabel(engine::Node* parent, engine::Node* row) {
    if (!parent || !row) return;
    const Size column = parent->getContentSize();
    const Size size = row->getContentSize();
    // Puts the row on top of the column: at a height of 40, a row 20 high is centred at 50 and the
    // column becomes 60 high. The width is that of the widest row.
    row->setPosition(Vec2(0, column.height + size.height / 2));
    parent->addChild(row);
    parent->setContentSize(Size(std::max(column.width, size.width), column.height + size.height));
}

void addLabelRight(engine::Node* parent, engine::Node* row) {
    if (!row) return;
    // With this anchor, x = 0 is the row's right edge, so rows of different widths line up on the
    // right.
    row->setAnchorPoint(Vec2(1, 0.5f));
    addLabel(parent, row);
}

void stackInfoBar(engine::Node* holder, engine::Node* bar, float gap) {
    if (!holder || !bar) return;
    Size size = holder->getContentSize();
    const Size barSize = bar->getContentSize();
    // Must be tested before the bar is added. The first bar sets the holder's width, and later
    // ones align their right edges to it.
    if (holder->getChildren().empty()) size.width = barSize.width;
    bar->setAnchorPoint(Vec2(1, 0.5f));
    // The gap lies below each bar, the first included: two bars 30 high with gap 5 are centred at
    // 20 and 55, and the holder ends 70 high.
    bar->setPosition(Vec2(size.width, size.height + barSize.height * 0.5f + gap));
    holder->addChild(bar);
    size.height += barSize.height + gap;
    holder->setContentSize(size);
}

engine::Node* createListLabelRes(int gold, int elixir, int darkElixir, int g, FontType font, bool coloured, float,
                                 TextHAlignment) {
    // The last two arguments are ignored; each row brings its own width and alignment.
    return buildColumn(engine::Node::create(), mainRows(gold, elixir, darkElixir, g), font, coloured, false);
}

engine::Node* createListLabelRes(int gold, int elixir, int darkElixir, int g, int uranium, FontType font, bool coloured,
                                 float, TextHAlignment) {
    std::vector<ColumnRow> rows = mainRows(gold, elixir, darkElixir, g);
    // Added last, so uranium is the top row. The format "%s" makes the key the complete frame
    // name.
    rows.push_back(uraniumRow(kUraniumIconFrame, "%s", uranium));
    return buildColumn(engine::Node::create(), rows, font, coloured, false);
}

engine::Node* createListLabelResRight(int gold, int elixir, int darkElixir, int g, FontType font, bool coloured, float,
                                      TextHAlignment) {
    std::vector<ColumnRow> rows = mainRows(gold, elixir, darkElixir, g);
    // G is now the lowest row and gold the highest, the reverse of the left-hand column.
    std::reverse(rows.begin(), rows.end());
    return buildColumn(engine::Node::create(), rows, font, coloured, true);
}

engine::Sprite* createListLabelResSmall(int gold, int elixir, int darkElixir, int g, FontType font, bool coloured,
                                        float, TextHAlignment) {
    return buildColumn(engine::Sprite::create(), smallRows(gold, elixir, darkElixir, g), font, coloured, false);
}

engine::Sprite* createListLabelResSmall(int gold, int elixir, int darkElixir, int g, int uranium, FontType font,
                                        bool coloured, float, TextHAlignment) {
    std::vector<ColumnRow> rows = smallRows(gold, elixir, darkElixir, g);
    // Uses a small picture of its own through the small icon format, and stands above the G row.
    rows.push_back(uraniumRow("ic_uranium_small", kSmallIconFormat, uranium));
    return buildColumn(engine::Sprite::create(), rows, font, coloured, false);
}

engine::Sprite* createListLabelUranium(int uranium, FontType font, bool, float, TextHAlignment) {
    ColumnRow row = resourceRow(kUraniumIconFrame, uranium, "uranium", "%s");
    row.width = kUraniumWrapWidth;
    // The amount keeps the font's own colour; the caller's colour switch is ignored as well. An
    // amount of 0 or less leaves the holder empty.
    row.colourable = false;
    return buildColumn(engine::Sprite::create(), {row}, font, false, false);
}

engine::Node* createListLabelResPack(const std::vector<DataInventoryItem>& items, FontType font, bool, float,
                                     TextHAlignment) {
    engine::Node* holder = engine::Node::create();
    // Every item icon is fitted into the size of the gold icon.
    Size maxIconSize;
    // Loaded only to be measured; it is not added to the holder.
    if (engine::Sprite* reference =
            engine::Sprite::createWithSpriteFrameName(frameName(kSmallIconFormat, "Gold_ProductionRate_Icon")))
        maxIconSize = reference->getContentSize();
    // Walks backwards because addLabel() builds upwards: the first item of the list ends up on
    // top. Counts are not filtered, so an item with 0 still gets its row.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        addLabel(holder, createLabelBMWithType(it->getType(false), it->count, "", font, false, kNoWrap,
                                               TextHAlignment::LEFT, kItemIconFormat, maxIconSize));
    }
    // Placed by its lower left corner, unlike the resource columns, which are placed by the middle
    // of the left edge.
    holder->setAnchorPoint(Vec2(0, 0));
    return holder;
}
