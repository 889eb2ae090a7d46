/*
 * Draws the progress bar, the status sign and the working effect of a building that trains or
 * brews. addToCity creates the bar and the sign once, hidden, and hangs them on the map, while the
 * effect belongs to the owner and is found again by name. show and hide switch between the working
 * look and the sign, update moves the bar, and destroy takes everything down so that a later show
 * can build it anew.
 */
#include "Game/MapObject/TrainingBar.h"

#include "Engine/GUI/FramesEffect.h"
#include "Engine/GUI/framework/control/FontType.h"
#include "Engine/GUI/framework/control/Progressbar.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/MapObject/StatusBuilding.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/MapObject.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {
constexpr const char* kBarPicture = "building_time_bar.png";
constexpr const char* kBarBackground = "building_time_bg.png";

CityMap* cityMap() { return MapMgr::getInstance()->getCityMap(); }
float mapScale() { return static_cast<float>(MapMgr::scale); }

// A node that already has a parent is left alone, which lets addToCity be called repeatedly. With
// no city map the node stays unattached until a later call.
void putOnMap(engine::Node* node) {
    if (!node || node->getParent()) return;
    if (CityMap* map = cityMap()) map->addChild(node, TrainingBar::kDepth);
}

// The icon frame, or an empty sprite named after it when the pack lacks it.
engine::Sprite* iconSprite(const std::string& name) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(name);
    if (!sprite) sprite = engine::Sprite::create();
    if (sprite) sprite->setName(name);
    return sprite;
}
} // namespace

TrainingBar::~TrainingBar() {
    // Only the references go: the map may be tearing its children down right now.
    bar.reset();
    sign.reset();
}

// The cast holds because addToCity stores an InfoBar in this pointer; the sign below follows the
// same rule.
InfoBar* TrainingBar::getBar() const { return static_cast<InfoBar*>(bar.get()); }

StatusBuilding* TrainingBar::getSign() const { return static_cast<StatusBuilding*>(sign.get()); }

bool TrainingBar::isSignShown() const { return sign && sign->isVisible(); }

void TrainingBar::addToCity(MapObject& owner) {
    if (!sign) {
        sign.reset(StatusBuilding::create());
        sign->setVisible(false);
    }
    putOnMap(sign.get());
    if (!bar) {
        InfoBar* info = InfoBar::create();
        auto* progress = new Progressbar(kBarPicture, kBarBackground, 0);
        progress->setFromLeft(true);
        info->addBar(progress, 0, 0, FONT_TYPE_2, FONT_TYPE_2);
        // Gives up the reference from new; the info bar keeps the progress bar from here.
        progress->release();
        info->setTitle(Utility::timeToShortString(static_cast<long>(owner.duration)));
        info->setVisible(false);
        bar.reset(info);
    }
    putOnMap(bar.get());
    setPosition(owner);
}

void TrainingBar::setPosition(MapObject& owner) {
    // The effect is a child of the owner and moves with it; bar and sign hang on the map.
    const engine::Vec2 centre = owner.getPosition();
    // The sign stands half the background's height above the owner's position and the bar its own
    // height further. Heights of 80 and 30 put them at +40 and +70.
    const float halfTile = owner.bgSize.height / 2;
    if (sign) sign->setPosition(centre + engine::Vec2(0, halfTile));
    if (bar) bar->setPosition(centre + engine::Vec2(0, halfTile + bar->getContentSize().height));
}

FramesEffect* TrainingBar::getEffect(const MapObject& owner) const {
    if (effectName.empty()) return nullptr;
    for (FramesEffect* e : owner.getOtherEffects())
        if (e->getName() == effectName) return e;
    return nullptr;
}

// Clearing the name matters as much as removing the effect: getEffect takes an empty name to mean
// that none is running.
void TrainingBar::stopEffect(MapObject& owner) {
    if (!effectName.empty()) owner.removeOtherEffect(effectName);
    effectName.clear();
}

void TrainingBar::show(MapObject& owner, const std::string& iconName, const WorkingEffect& effect) {
    if (!bar) addToCity(owner);
    shown = true;
    bar->setVisible(true);
    // The building's name is raised above the bar so they do not overlap; hide puts it back.
    owner.setTooltipNamePos(static_cast<int>(bar->getContentSize().height) + MapObject::kNameOverBar);
    // The icon is replaced only when its name changes, so showing the same spell again keeps the
    // sprite.
    if (icon != iconName) {
        bar->removeChildByTag(kIconTag, true);
        if (engine::Sprite* sprite = iconSprite(iconName)) {
            sprite->setPosition(engine::Vec2(0, bar->getContentSize().height / 2));
            bar->addChild(sprite, 1, kIconTag);
        }
        icon = iconName;
    }
    if (sign) sign->setVisible(false);
    // A job finished by the base takes every effect of the owner with it: looked for anew.
    if (effectName != effect.name || !getEffect(owner)) {
        // The old effect is removed under its old name, so this comes before effectName is
        // overwritten.
        stopEffect(owner);
        effectName = effect.name;
        // The offset follows the map scale: a rise of 52 at scale 0.5 becomes 26.
        owner.addOtherEffect(effect.name, effect.frames, effect.offset * mapScale(), MapObject::kEffectDepth);
        if (FramesEffect* running = getEffect(owner)) {
            if (!effect.shader.empty()) {
                running->setShaderProgramKey(effect.shader);
                if (running->getSprite()) running->getSprite()->setShaderProgramKey(effect.shader);
            }
        } else {
            effectName.clear(); // no picture to run it over
        }
    }
}

// An empty key means no sign at all. The icon is kept, so showing the same one later needs no new
// sprite.
void TrainingBar::hide(MapObject& owner, const std::string& key) {
    shown = false;
    if (bar) bar->setVisible(false);
    owner.setTooltipNamePos(kNameLabelHidden);
    stopEffect(owner);
    signKey = key;
    if (!sign) return;
    sign->setVisible(!key.empty());
    if (!key.empty()) getSign()->setStatus(localizedText(key));
}

void TrainingBar::update(long long remaining, long long total) {
    InfoBar* info = getBar();
    if (!info) return;
    const long long left = std::max<long long>(0, remaining);
    info->setTitle(Utility::timeToShortString(static_cast<long>(left)));
    // A total below 1 would divide by zero and a job with no time left is done, so both show a
    // full bar. Multiplying before the integer division keeps whole percents: 200 left of 300
    // gives 100 x 100 / 300 = 33.
    const float percent = total < 1 || remaining <= 0 ? 100.f : static_cast<float>((total - left) * 100 / total);
    info->setPercent(percent);
}

void TrainingBar::destroy(MapObject& owner) {
    stopEffect(owner);
    for (engine::RefPtr<engine::Node>* node : {&bar, &sign}) {
        if (!*node) continue;
        (*node)->removeFromParentAndCleanup(true);
        node->reset();
    }
    shown = false;
    // The icon sprite went with the bar. A remembered name would make the next show skip it and
    // leave the new bar without an icon.
    icon.clear();
}

long long TrainingShared::now() { return Utility::getCurTime(); }

int TrainingShared::gameState() { return GameDataMgr::gameState; }

bool TrainingShared::troopsKnown() { return GameDataMgr::getInstance()->troopsKnown; }

void TrainingShared::hideWithSign(MapObject& owner, TrainingBar& bar, bool free, const char* otherKey) {
    std::string sign;
    // A sign appears only over a building in its normal state in the player's own city. Otherwise
    // the key stays empty and hide removes the sign.
    if (owner.state == MapObject::kStateNormal && gameState() == GameState::kOwnCity)
        sign = free ? "STATUS_FREE" : otherKey;
    bar.hide(owner, sign);
}
