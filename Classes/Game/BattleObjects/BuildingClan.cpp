/*
 * Watches for enemy units and brings the defending clan's troops out once. setInfo() sets the
 * search range and hangs the clan's icon and name on the figure. loop() searches only during the
 * fight, and the first find sets released, which stops all later searches.
 */
#include "Game/BattleObjects/BuildingClan.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BaseInfo.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

namespace {
constexpr int kIconZOrder = 100000;
constexpr float kIconRise = 15.f;
constexpr float kNameWidth = 200.f;
} // namespace

void BuildingClan::setInfo(const std::string& code, int lvl) {
    (void)code;
    const int cells = JsonMgr::getInstance()->getDataClanCastle(lvl).range;
    range = BaseInfo::rangeToPixels(cells);
    loadIcon();
}

void BuildingClan::loadIcon() {
    // A repeated setInfo() adds no second icon, and a building that is not rebuilt gets none.
    if (icon || status == kNotRebuiltStatus || !avatar) return;
    const int iconId = BattleMgr::getInstance()->defenderClanIcon;
    // Without an icon the clan name is not shown either, as its label hangs on the picture.
    if (iconId < 1) return;
    engine::Sprite* picture = BuildingObject::picture(engine::formatText(kIconPicture, iconId), "BuildingClan");
    if (!picture) return;
    avatar->addChild(picture, kIconZOrder);
    picture->setPosition(engine::Vec2(0, static_cast<float>(kIconRise * MapMgr::scale)));
    icon = picture;
    const std::string& clanName = BattleMgr::getInstance()->defenderClanName;
    if (LabelBM* label = LabelBM::create(clanName, FONT_TYPE_4, kNameWidth, engine::TextHAlignment::CENTER)) {
        picture->addChild(label);
        const engine::Size& size = picture->getContentSize();
        label->setPosition(
            engine::Vec2(size.width / 2, static_cast<float>(10 * MapMgr::scale - label->getHeight() / 2)));
    }
}

void BuildingClan::loop() {
    BuildingObject::loop();
    BattleMgr* battle = BattleMgr::getInstance();
    if (released || state == STATE_DEAD || !battle->defenderHasClanTroops) return;
    if (battle->getPhase() != BattleMgr::PHASE_FIGHT) return;
    // Equal slots skip the search: id 25 pauses on ticks 5, 25 and 45 and searches on the other
    // nineteen of each twenty.
    if (tickMod(objectId, kSlots) == tickMod(battle->getTick(), kSlots)) return;
    findTarget();
}

void BuildingClan::findTarget() {
    MapMgr* maps = MapMgr::getCurInstance();
    if (!maps || released) return;
    const auto near = maps->getObjectInAreaByType(this, BattleObject::getPosition(), range, KIND_UNIT, false);
    if (near.empty()) return;
    // Set before the drop, so nothing the drop sets off can bring the troops out twice.
    released = true;
    BattleMgr::getInstance()->dropTroopFromClanHouse(getCurrentCell() + kDropColumns);
}
