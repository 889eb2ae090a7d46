/*
 * Draws one army tile in several looks: battle slot, clan or Olympus badge, small result tile,
 * army-manager slot and donation tile. A layout method such as setDeployTroop clears the tile,
 * stores code and count, lets the background fix the size, then places pictures, count and stars
 * by that size. In battle, subTroop lowers the count; at zero the slot is disabled or becomes the
 * hero's skill button, and onButtonClick reads the count to choose between selecting and casting.
 * The label and button pointers are borrowed from the child list, so clearItem nulls them when the
 * children go.
 */
#include "Game/GUIs/Battle/BattleTroopItem.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Battle/BattleData.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Battle/BattleGui.h"
#include "Game/GUIs/Battle/BattleHud.h"
#include "Game/GUIs/Battle/BattleTroopGui.h"
#include "Game/GUIs/Battle/LayoutCommon.h"
#include "Game/GUIs/City/ListStar.h"
#include "Game/GUIs/Clan/DonateTroopGui.h"
#include "Game/Map/MapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

#include <algorithm>

namespace {

constexpr const char* kBattleSlot = "slot_troop_battle.png";
constexpr const char* kEmptySlot = "slot_empty.png";
constexpr const char* kBattleStarBar = "bg_star_troop_battle.png";
constexpr const char* kBattleStar = "star_troop_battle.png";
constexpr const char* kEndGameSlot = "slot_troop_end_game.png";
constexpr const char* kReportSlot = "history_gui/slot_troop.png";
constexpr const char* kReportStarBar = "history_gui/star_bar.png";
constexpr const char* kLogStarBar = "bg_star_log.png";
constexpr const char* kSmallStar = "history_gui/star_small.png";
constexpr const char* kRockMazeSlot = "train_troop_gui/small_icon/slot.png";
constexpr const char* kLogStar = "star_troop_log.png";
constexpr const char* kMinusPicture = "train_troop_gui/cancel.png";
constexpr const char* kSkillFolder = "tarn_gui/NewProject/unpack_god/";
constexpr const char* kSkillFrame = "tarn_gui/NewProject/unpack_god/bg_active_skill.png";
constexpr const char* kOlympusPicture = "kho_do/ITEM_46_1.png";
constexpr const char* kAresSwordPicture = "select_island/ic_ares_sword.png";
constexpr const char* kClanCode = "Clan";
constexpr const char* kOlympusCode = "Olympus";
constexpr const char* kAresSwordCode = "ITB_1";

constexpr float kBadgeScale = 0.5f;
constexpr float kSpellFill = 0.95f;
constexpr float kBattleStarScale = 0.8f;
// Six stars at scale 0.8 fill 4.8 star widths. Above that the scale is 4.8 / level, so eight stars
// are drawn at 0.6 and take the same width.
constexpr float kBattleStarsWidth = 4.8f; // in star widths, from level 7 on
constexpr float kSmallStarScale = 0.7f;
// The same rule with five stars at 0.7: level 7 gives a scale of 3.5 / 7 = 0.5.
constexpr float kSmallStarsWidth = 3.5f; // in star widths, from level 6 on
constexpr float kHeroLevelScale = 0.8f;
constexpr float kMinusScale = 0.8f;
constexpr float kBlinkSeconds = 0.4f;
// Stacking order inside a tile: background or button at the default depth, then the unit picture,
// the skill picture, and the labels on top.
constexpr int kPictureZ = 1;
constexpr int kLabelZ = 3;
constexpr int kSkillZ = 2;
constexpr int kSkillFrameZ = 10;
constexpr int kDonatePriority = -1;
// Caps the number of sprites but not the scale, which still uses the real level: in a battle slot,
// level 24 draws 20 stars at 0.2.
constexpr int kMaxShownStars = 20;

// Sizes given to pictures the pack lacks, so the tiles keep a shape and are drawn as boxes.
const engine::Size kSlotBox(96, 96);
const engine::Size kSmallSlotBox(64, 72);
const engine::Size kStarBarBox(80, 16);
const engine::Size kStarBox(12, 12);
const engine::Size kIconBox(40, 40);

const engine::Color3B kRemainColor(64, 38, 46);

// Heroes are the ARM codes numbered 11 to 15. The type is tested first, so a spell with a number
// in that range does not count as a hero.
bool isHero(const std::string& code) {
    if (Utility::getObjectType(code) != "ARM") return false;
    const int n = Utility::getObjectTypeNumber(code);
    return n >= 11 && n <= 15;
}

bool isSpell(const std::string& code) { return Utility::getObjectType(code) == "SPE"; }

// The picture, or an empty sprite of the given size standing for it.
engine::Sprite* pictureOrBox(const std::string& name, const engine::Size& box) {
    // The result can still be null when even the empty sprite cannot be made, so callers test it.
    if (engine::Sprite* s = engine::Sprite::create(name)) return s;
    engine::Sprite* s = engine::Sprite::create();
    if (s) s->setContentSize(box);
    return s;
}

// Only a picture already in the frame cache.
engine::Sprite* cachedPicture(const std::string& name) {
    if (!engine::SpriteFrameCache::getInstance()->hasSpriteFrame(name)) return nullptr;
    return engine::Sprite::createWithSpriteFrameName(name);
}

std::string withCode(const char* format, const std::string& code) {
    std::string text = format;
    CStringUtils::replace(text, "%s", code);
    return text;
}

std::string clanBadge(int icon) { return layout_common::clanBadgeName(layout_common::kMediumClanBadges, icon); }

std::string countText(int n) {
    std::string text = "x%d";
    CStringUtils::replace(text, "%d", n);
    return text;
}

// Scales each axis on its own, so proportions may change: a 50 by 100 picture stretched to 100 by
// 100 with fill 0.95 gets scales 1.9 and 0.95. An axis of size zero keeps its scale, which avoids
// a division by zero.
void stretchTo(engine::Node* node, const engine::Size& to, float fill) {
    const engine::Size own = node->getContentSize();
    if (own.width > 0) node->setScaleX(to.width * fill / own.width);
    if (own.height > 0) node->setScaleY(to.height * fill / own.height);
}

// Null when no battle is running, so tapping a filled army-manager slot then selects nothing,
// although it is wired to the same handler.
BattleTroopGui* battleBar() {
    BattleGui* gui = BattleMgr::getCurInstance() ? BattleHud::gui() : nullptr;
    return gui ? gui->getTroopBar() : nullptr;
}

} // namespace

// The button carries the tile's tag because onDonateClick reads the tag of its sender. A tag set
// before the button exists is copied by makeSlotButton.
void BattleTroopItem::setTag(int tag) {
    engine::Node::setTag(tag);
    if (button) button->setTag(tag);
}

// Looks among the tile's direct children, so it finds the skill picture and not the blinking frame
// inside it, which has the same tag.
engine::Sprite* BattleTroopItem::getSkillPicture() const {
    return dynamic_cast<engine::Sprite*>(getChildByTag(kSkillTag));
}

// index, code, count and removed are left as they are. startBadgeSlot relies on this to keep the
// slot's position.
void BattleTroopItem::clearItem() {
    removeAllChildren();
    countLabel = nullptr;
    button = nullptr;
    starBar = nullptr;
    donatedLabel = nullptr;
    minusButton = nullptr;
    levelText.clear();
}

// Leaves the button unattached: the caller adds it and wires its handler. index has to be set
// beforehand, since it goes into the button's name, and size is valid afterwards for placing the
// rest.
void BattleTroopItem::makeSlotButton(const char* background) {
    engine::Sprite* bg = pictureOrBox(background, kSlotBox);
    size = bg ? bg->getContentSize() : kSlotBox;
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    button = fr::Button::create(bg);
    if (!button) return;
    button->setName("troop_button_" + std::to_string(index));
    button->setTag(getTag());
    button->setPosition(engine::Vec2(size.width / 2, size.height / 2));
}

void BattleTroopItem::showCount(int shown) {
    if (countLabel) countLabel->setText(countText(shown));
}

void BattleTroopItem::putCountLabel(int shown, FontType font, float width) {
    countLabel = LabelBM::create(countText(shown), font, width, engine::TextHAlignment::CENTER);
    if (!countLabel) return;
    countLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Puts the label's top edge on the tile's top edge: in a tile 96 high, a label 20 high is
    // centred at 86.
    countLabel->setPos(size.width / 2, size.height - countLabel->getHeight() / 2);
    addChild(countLabel, kLabelZ);
}

// Fills starBar from its left edge. A level of zero or less draws nothing, because the loop does
// not run.
void BattleTroopItem::putStars(int level, const std::string& star, float scale, bool scaledSpacing) {
    if (!starBar) return;
    const float barHeight = starBar->getContentSize().height;
    // A level from a file or the server is never trusted for the number of sprites made.
    const int shown = std::min(level, kMaxShownStars);
    for (int i = 0; i < shown; ++i) {
        engine::Sprite* s = pictureOrBox(star, kStarBox);
        if (!s) continue;
        const float sw = s->getContentSize().width;
        s->setScale(scale);
        // Both forms step by sw * scale and differ in the first offset. For stars 12 wide at scale
        // 0.5, scaled spacing gives 3, 9, 15 and the other form gives 6, 12, 18.
        const float x = scaledSpacing ? (sw / 2 + i * sw) * scale : sw / 2 + i * sw * scale;
        s->setPosition(engine::Vec2(x, barHeight / 2));
        starBar->addChild(s);
    }
}

void BattleTroopItem::putHeroLevel(int level, float scale) {
    if (!starBar) return;
    // The number first: the localised word may hold a placeholder of its own.
    levelText = "%s %d";
    // For level 7 the text becomes "%s 7" here, and the next replacement puts in the localised
    // word.
    CStringUtils::replace(levelText, "%d", level);
    CStringUtils::replace(levelText, "%s", localizedText("LEVEL"));
    LabelBM* text = LabelBM::create(levelText, FONT_TYPE_0);
    if (!text) return;
    text->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    text->setScale(scale);
    const engine::Size bar = starBar->getContentSize();
    text->setPos(bar.width / 2, bar.height / 2);
    starBar->addChild(text);
}

// Shared by the battle bar and the army manager. Returns false for an empty slot, so that the
// callers stop before adding a skill picture or a minus button.
bool BattleTroopItem::buildSlot(const TroopStruct& troop, int slot, bool scaledStarSpacing) {
    clearItem();
    index = slot;
    code = troop.type;
    // A negative count is stored as zero, so the rest of the class can treat zero as spent.
    count = std::max(0, troop.count);
    makeSlotButton(kBattleSlot);
    // An empty slot is only its picture.
    if (code.empty()) {
        if (engine::Sprite* empty = pictureOrBox(kEmptySlot, size)) {
            empty->setPosition(engine::Vec2(size.width / 2, size.height / 2));
            addChild(empty);
        }
        return false;
    }
    const float w = size.width, h = size.height;
    if (button) {
        button->addTargetWithActionForControlEvents(this, control_selector(BattleTroopItem::onButtonClick),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(button);
    }
    engine::Sprite* unit = isSpell(code) ? pictureOrBox(withCode("spell/spell_item/%s.png", code), size)
                                         : pictureOrBox(withCode("%s_Battle.png", code), size);
    if (unit) {
        // Spell pictures are fitted to 95% of the slot, while unit pictures keep their own size.
        if (isSpell(code)) stretchTo(unit, size, kSpellFill);
        unit->setPosition(engine::Vec2(w / 2, h / 2));
        addChild(unit, kPictureZ);
    }
    putCountLabel(count, FONT_TYPE_2, -1.f);
    starBar = pictureOrBox(kBattleStarBar, kStarBarBox);
    if (starBar) {
        starBar->setPosition(engine::Vec2(w / 2, starBar->getContentSize().height));
        addChild(starBar, kPictureZ);
    }
    if (!isHero(code)) {
        // The division is reached only for levels above kBattleStarsFullUpTo, so level 0 takes the
        // fixed scale and cannot divide by zero.
        const float scale = troop.level <= kBattleStarsFullUpTo ? kBattleStarScale : kBattleStarsWidth / troop.level;
        putStars(troop.level, kBattleStar, scale, scaledStarSpacing);
    } else {
        putHeroLevel(troop.level, 1.f);
        // The label is hidden rather than left out, so showCount still has a label to update.
        if (countLabel) countLabel->setVisible(false);
    }
    return true;
}

void BattleTroopItem::setDeployTroop(const TroopStruct& troop, int slot) {
    if (!buildSlot(troop, slot, true)) return;
    // The hero's skill button, shown once the hero is on the field.
    if (!isSpell(code) && JsonMgr::getInstance()->getKingQueenInfo(code, troop.level).skillLevel > 0) {
        if (engine::Sprite* skill = pictureOrBox(kSkillFolder + code + ".png", kIconBox)) {
            const engine::Size ps = skill->getContentSize();
            if (engine::Sprite* frame = pictureOrBox(kSkillFrame, ps)) {
                // The frame shares the picture's tag one level down, which lets greySkill remove
                // it from the picture by that tag.
                frame->setTag(kSkillTag);
                frame->setAnchorPoint(engine::Vec2(1.f, 0.f));
                // Anchored by its bottom right corner, the frame sticks out of the picture by
                // BORDER_SIZE to the right and below.
                frame->setPosition(
                    engine::Vec2(static_cast<float>(BORDER_SIZE) + ps.width, static_cast<float>(-BORDER_SIZE)));
                // One blink takes 0.8 seconds, half of it fading out and half fading in, and
                // repeats until the frame is removed.
                frame->runAction(engine::RepeatForever::create(engine::Sequence::create(
                    {engine::FadeOut::create(kBlinkSeconds), engine::FadeIn::create(kBlinkSeconds)})));
                skill->addChild(frame, kSkillFrameZ);
            }
            skill->setPosition(engine::Vec2(size.width - ps.width / 2, size.height - ps.height / 2));
            skill->setTag(kSkillTag);
            // Stays hidden while the hero can still be deployed; whenSpent shows it.
            skill->setVisible(false);
            addChild(skill, kSkillZ);
        }
    }
    // A bar rebuilt mid-battle: a spent entry stays spent and a used skill stays used.
    if (count == 0) whenSpent();
    // Has to come after whenSpent, which enables the button of a spent hero. In the other order a
    // used skill could be tapped again.
    if (getSkillPicture() && skillAlreadyUsed()) greySkill();
}

// Looks the hero up in the battle data by this slot's code. With no battle, no data or no such
// object the answer is false, so the skill counts as unused.
bool BattleTroopItem::skillAlreadyUsed() const {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    const BattleData* data = battle ? battle->getBattleData() : nullptr;
    const BattleObject* hero = data ? data->getObjectType(code, true) : nullptr;
    return hero && hero->skillUsed;
}

// The picture stays in view, drawn with the grey shader, and the blinking ends because its frame
// is removed. Without a skill picture only the button is disabled.
void BattleTroopItem::greySkill() {
    if (button) button->setEnabled(false);
    if (engine::Sprite* skill = getSkillPicture()) {
        skill->setShaderProgramKey(fr::Button::kShaderGrayKey);
        skill->removeChildByTag(kSkillTag);
    }
}

// Common start of the clan and Olympus slots, which get neither count label nor stars. index is
// not touched, so a tap still reports the position that setDeployTroop gave this slot.
void BattleTroopItem::startBadgeSlot(const TroopStruct& troop) {
    clearItem();
    code = troop.type;
    count = std::max(0, troop.count);
    makeSlotButton(kBattleSlot);
    if (button) {
        button->addTargetWithActionForControlEvents(this, control_selector(BattleTroopItem::onButtonClick),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(button);
    }
}

void BattleTroopItem::setClan(const TroopStruct& troop) {
    startBadgeSlot(troop);
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // Without a running battle the icon number falls back to 0.
    if (engine::Sprite* badge = pictureOrBox(clanBadge(battle ? battle->attackerClanIcon : 0), kIconBox)) {
        badge->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(badge, kPictureZ);
    }
}

void BattleTroopItem::setOlympus(const TroopStruct& troop) {
    startBadgeSlot(troop);
    if (engine::Sprite* pack = pictureOrBox(kOlympusPicture, kIconBox)) {
        pack->setScale(kBadgeScale);
        pack->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(pack, kPictureZ);
    }
}

void BattleTroopItem::subTroop(int n) {
    // A negative n takes nothing off, and the result stops at zero: a count of 3 less 5 leaves 0.
    const long long left = static_cast<long long>(count) - std::max(0, n);
    count = left < 0 ? 0 : static_cast<int>(left);
    showCount(count);
    if (count == 0) whenSpent();
}

// Called once count is zero. A slot without a skill picture is disabled; one with a skill picture
// stays tappable, and onButtonClick then takes its casting branch.
void BattleTroopItem::whenSpent() {
    if (!button) return;
    engine::Sprite* skill = getSkillPicture();
    button->setEnabled(skill != nullptr);
    if (skill) {
        // The deployed hero's slot becomes its skill button.
        skill->setVisible(true);
        button->setEnabledNoEff(true);
    }
}

void BattleTroopItem::onButtonClick(engine::Ref* sender, unsigned) {
    // With units left, a tap selects the slot. At zero it goes on to the hero's skill and leaves
    // the bar's selection alone.
    if (count >= 1) {
        if (BattleTroopGui* bar = battleBar()) bar->onItemClick(index);
        return;
    }
    BattleMgr* battle = BattleMgr::getCurInstance();
    if (!battle) return;
    BattleData* data = battle->getBattleData();
    // The tick test inside returns before the button is disabled: with lastDropTick at 100, taps
    // up to and including tick 100 + kSkillDebounceTicks are ignored, and a later one can still
    // cast.
    if (BattleObject* hero = data ? data->getObjectType(code, true) : nullptr) {
        // Part of the deployment's own tap: the skill stays ready.
        if (battle->getTick() <= battle->lastDropTick + kSkillDebounceTicks) return;
        // The cast is recorded like a drop, so a tap on another deployed hero's skill within the
        // same number of ticks is ignored too.
        battle->lastDropTick = battle->getTick();
        battle->castSkill(hero);
    }
    // Once per battle, whether or not the hero was still there.
    if (auto* tapped = dynamic_cast<fr::Button*>(sender)) tapped->setEnabled(false);
    greySkill();
}

void BattleTroopItem::putSmallPicture(const TroopStruct& troop, int clanIcon, bool onlyCached) {
    const std::string& c = troop.type;
    std::string name;
    float scale = 1.f;
    bool stretch = false;
    // The three fixed codes are tested before the general patterns; otherwise they would end up as
    // a "%s_Small.png" name built from the code.
    if (c == kAresSwordCode) {
        name = kAresSwordPicture;
    } else if (c == kClanCode) {
        name = clanBadge(clanIcon);
        // The badge is always looked for; only unit pictures wait for the cache.
        onlyCached = false;
    } else if (c == kOlympusCode) {
        name = kOlympusPicture;
        scale = kBadgeScale;
    } else if (isSpell(c)) {
        name = withCode("spell/spell_icon_small/%s.png", c);
        stretch = true;
    } else {
        name = withCode("%s_Small.png", c);
    }
    engine::Sprite* pic = onlyCached ? cachedPicture(name) : pictureOrBox(name, kIconBox);
    // With onlyCached set, a picture missing from the frame cache is left out, and the rest of the
    // tile is still drawn.
    if (!pic) return;
    if (stretch)
        stretchTo(pic, size, 1.f);
    else
        pic->setScale(scale);
    pic->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    addChild(pic, kPictureZ);
}

// Common body of the end-of-battle and report tiles, which differ in background, star bar, cache
// rule and clan icon. It makes no button, so these tiles take no taps.
void BattleTroopItem::putSmallTile(const TroopStruct& troop, const SmallTile& look) {
    clearItem();
    code = troop.type;
    count = std::max(0, troop.count);
    engine::Sprite* bg = pictureOrBox(look.background, kSmallSlotBox);
    // The size has to be known before putSmallPicture runs, which centres and stretches by it.
    size = bg ? bg->getContentSize() : kSmallSlotBox;
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (bg) {
        bg->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(bg);
    }
    putSmallPicture(troop, look.clanIcon, look.onlyCached);
    // These codes show the picture alone. countLabel and starBar stay null from clearItem, and the
    // methods that use them test for that.
    if (code == kClanCode || code == kOlympusCode || code == kAresSwordCode) return;
    putCountLabel(count, FONT_TYPE_0, size.width + 10);
    starBar = pictureOrBox(look.starBar, kStarBarBox);
    if (!starBar) return;
    starBar->setPosition(engine::Vec2(size.width / 2, starBar->getContentSize().height / 2));
    addChild(starBar, kPictureZ);
    // Heroes get their level as text in the bar. Unlike in a battle slot, their count stays
    // visible.
    if (isHero(code)) {
        putHeroLevel(troop.level, kHeroLevelScale);
        return;
    }
    const float scale = troop.level <= kSmallStarsFullUpTo ? kSmallStarScale : kSmallStarsWidth / troop.level;
    putStars(troop.level, kSmallStar, scale, true);
}

void BattleTroopItem::setDropTroopEndGame(const TroopStruct& troop) {
    const BattleMgr* battle = BattleMgr::getCurInstance();
    // The clan badge comes from the running battle, or is number 0 without one.
    putSmallTile(troop, {kEndGameSlot, kLogStarBar, false, battle ? battle->attackerClanIcon : 0});
}

void BattleTroopItem::setTroopBattleReport(const TroopStruct& troop, int clanIcon) {
    // An icon below 1 is shown as badge 1. Unit and spell pictures are taken from the frame cache
    // alone, while the clan badge is also tried outside it.
    putSmallTile(troop, {kReportSlot, kReportStarBar, true, clanIcon < 1 ? 1 : clanIcon});
}

// Heroes have no case of their own here: they get a star row and a visible count like other units.
void BattleTroopItem::setTroopInRockMaze(const TroopStruct& troop) {
    clearItem();
    code = troop.type;
    count = std::max(0, troop.count);
    engine::Sprite* bg = pictureOrBox(kRockMazeSlot, kSmallSlotBox);
    size = bg ? bg->getContentSize() : kSmallSlotBox;
    setContentSize(size);
    setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    if (bg) {
        bg->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(bg);
    }
    engine::Sprite* pic = isSpell(code) ? pictureOrBox(withCode("spell/spell_icon_small/%s.png", code), size)
                                        : pictureOrBox(withCode("train_troop_gui/small_icon/%s.png", code), kIconBox);
    if (pic) {
        if (isSpell(code)) stretchTo(pic, size, 1.f);
        pic->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(pic, kPictureZ);
    }
    putCountLabel(count, FONT_TYPE_0, -1.f);
    starBar = pictureOrBox(kLogStarBar, kStarBarBox);
    if (!starBar) return;
    starBar->setPosition(engine::Vec2(size.width / 2, starBar->getContentSize().height / 2));
    addChild(starBar, kPictureZ);
    const float scale = troop.level <= kSmallStarsFullUpTo ? kSmallStarScale : kSmallStarsWidth / troop.level;
    // Unscaled first offset: for stars 10 wide at scale 0.7 the centres lie at 5, 12, 19.
    putStars(troop.level, kLogStar, scale, false);
}

void BattleTroopItem::setTroopInArmyManager(const TroopStruct& troop, int slot) {
    // Reset before the slot is built, since clearItem keeps it; a reused tile would otherwise
    // start with units already taken off.
    removed = 0;
    if (!buildSlot(troop, slot, false)) return;
    const float h = size.height;
    minusButton = fr::Button::create(pictureOrBox(kMinusPicture, kIconBox));
    if (!minusButton) return;
    minusButton->setScale(kMinusScale);
    const engine::Size ms = minusButton->getContentSize();
    // Puts the scaled button into the top left corner: one of 40 by 40 at scale 0.8 in a slot 96
    // high is centred at (16, 80).
    minusButton->setPosition(engine::Vec2(ms.width * kMinusScale / 2, h - ms.height * kMinusScale / 2));
    minusButton->addTargetWithActionForControlEvents(this, control_selector(BattleTroopItem::onMinusButtonClick),
                                                     engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    // Shown on request through setVisibleMinusButton.
    minusButton->setVisible(false);
    addChild(minusButton, kLabelZ);
}

// Builds the fixed parts of a donation tile: button, unit picture and an empty star bar. Numbers
// and level are filled in afterwards by the caller, so they can change without a rebuild.
void BattleTroopItem::startDonateSlot(const TroopStruct& troop, bool tappable, double starBarDivisor) {
    clearItem();
    code = troop.type;
    count = std::max(0, troop.count);
    makeSlotButton(kBattleSlot);
    if (button) {
        button->setTouchPriority(kDonatePriority);
        if (tappable)
            button->addTargetWithActionForControlEvents(this, control_selector(BattleTroopItem::onDonateClick),
                                                        engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
        addChild(button);
    }
    if (engine::Sprite* unit = pictureOrBox(withCode("%s_Battle.png", code), size)) {
        unit->setPosition(engine::Vec2(size.width / 2, size.height / 2));
        addChild(unit, kPictureZ);
    }
    starBar = pictureOrBox(kBattleStarBar, kStarBarBox);
    if (starBar) {
        // The divisor lowers the bar: with a bar 16 high, 1 puts its centre at 8 and 2 puts it at
        // 4.
        starBar->setPosition(
            engine::Vec2(size.width / 2, static_cast<float>(starBar->getContentSize().height / 2 / starBarDivisor)));
        addChild(starBar, kPictureZ);
    }
}

void BattleTroopItem::setDonateTroop(const TroopStruct& troop, int donated, int donationsMade) {
    startDonateSlot(troop, true, 1.0);
    updateDonateTroop(troop, donated, donationsMade);
}

// Shows a tile without a click handler. Passing 0 donations lets the remaining count decide
// whether the button is enabled. A map scale of zero or less is replaced by 1, so the divisor
// cannot be zero.
void BattleTroopItem::setDonateWarClan(const TroopStruct& troop) {
    startDonateSlot(troop, false, MapMgr::scale > 0 ? MapMgr::scale : 1.0);
    setNumTroopRemain(count, 0);
    setLevel(troop.level);
}

// Refreshes a tile built by startDonateSlot in place. setDonateTroop ends with the same call, so
// the first display and later updates follow one path.
void BattleTroopItem::updateDonateTroop(const TroopStruct& troop, int donated, int donationsMade) {
    count = std::max(0, troop.count);
    setDonatedNum(donated);
    setNumTroopRemain(troop.count, donationsMade);
    setLevel(troop.level);
}

void BattleTroopItem::setDonatedNum(int n) {
    // The label is replaced on each call, so the former one has to go first or the numbers would
    // be drawn over each other.
    if (donatedLabel) donatedLabel->removeFromParent();
    donatedLabel = LabelBM::create(std::to_string(n), FONT_TYPE_2);
    if (!donatedLabel) return;
    donatedLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    // Centres the label in the left half of the tile less half its own width, plus 3: with a tile
    // 96 wide and a label 20 wide, x is 3 + (48 - 20) / 2 = 17.
    donatedLabel->setPos(3 + (size.width / 2 - donatedLabel->getWidth()) / 2,
                         size.height - donatedLabel->getHeight() / 2);
    addChild(donatedLabel, kLabelZ);
}

void BattleTroopItem::setNumTroopRemain(int remain, int donationsMade) {
    // Found by tag instead of through a member, so after clearItem the lookup simply fails and a
    // new label is made.
    auto* label = dynamic_cast<LabelBM*>(getChildByTag(kRemainTag));
    if (!label) {
        label = LabelBM::create("", FONT_TYPE_5);
        if (label) {
            label->setColor(kRemainColor);
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            label->setPos(size.width / 2, static_cast<float>(-BORDER_SIZE * MapMgr::scale));
            addChild(label, kLabelZ, kRemainTag);
        }
    }
    if (label) label->setText(std::to_string(remain));
    // The tile can be tapped while the player is below kMaxDonations and units remain; reaching
    // either limit disables it.
    setEnabled(donationsMade < kMaxDonations && remain != 0);
}

void BattleTroopItem::setLevel(int level) {
    if (!starBar) return;
    // The former stars are removed first, so repeated updates do not pile up.
    starBar->removeAllChildren();
    engine::Node* stars = createListStar(level, 0);
    if (!stars) return;
    const engine::Size bar = starBar->getContentSize();
    const float width = stars->getContentSize().width;
    // Stars are shrunk to fit but not enlarged: a row 100 wide in a bar 80 wide gets scale 0.8,
    // while a row 60 wide keeps its size.
    if (width > bar.width && width > 0) stars->setScale(bar.width / width);
    stars->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    stars->setPosition(engine::Vec2(bar.width / 2, bar.height / 2));
    starBar->addChild(stars);
}

void BattleTroopItem::setEnabled(bool enabled) {
    if (button) button->setEnabled(enabled);
}

void BattleTroopItem::setTouchEnabled(bool enabled) {
    if (button) button->setTouchEnabled(enabled);
}

void BattleTroopItem::setVisibleMinusButton(bool visible) {
    if (minusButton) minusButton->setVisible(visible);
}

// The label shows count minus removed. With 5 units taken off and a new count of 3, removed drops
// to 3 and the label reads x0 rather than a negative number.
void BattleTroopItem::updateTroopNumber(int n) {
    count = std::max(0, n);
    // Units already taken off cannot outnumber the new count.
    removed = std::min(removed, count);
    showCount(count - removed);
}

// count stays unchanged and removed grows up to it: with a count of 5, two taps leave removed at 2
// and show x3, and taps after the fifth change nothing.
void BattleTroopItem::onMinusButtonClick(engine::Ref*, unsigned) {
    if (count - removed > 0) ++removed;
    showCount(count - removed);
}

void BattleTroopItem::onDonateClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!node || !data) return;
    // The tag encodes a position in GameDataMgr's troopList: kDonateTagBase + 2 stands for
    // troopList[2]. The subtraction is done in long long so that an extreme tag cannot overflow.
    const long long at = static_cast<long long>(node->getTag()) - kDonateTagBase;
    // The list may be shorter than when the tag was set, so the position is checked against its
    // present size before it is used.
    if (at < 0 || at >= static_cast<long long>(data->troopList.size())) {
        engine::log("BattleTroopItem: donation tile tag %d is no troop of the list", node->getTag());
        return;
    }
    if (DonateTroopGui* donate = DonateTroopGui::getCurInstance())
        donate->donateTroop(data->troopList[static_cast<size_t>(at)].type);
}
