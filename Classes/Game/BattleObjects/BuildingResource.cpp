/*
 * Credits a storage's or producer's loot to the battle manager as the building loses hit points,
 * and shows how full it was at the start. setInfo() records the starting amounts and picks the
 * fill picture, so the record's loot has to be copied in before it runs. Each hit then compares
 * what is left with the share the current hit points allow, credits the difference and lets loot
 * pieces rise. A hit large enough to destroy the building, and the death itself, credit the
 * remainder, which is zeroed so that nothing counts twice.
 */
#include "Game/BattleObjects/BuildingResource.h"

#include "Engine/Utility/Utility.h"
#include "Game/Avatar/Avatar.h"
#include "Game/Battle/BattleMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Effects/SeedEffect.h"
#include "Game/Map/MapMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/ShaderCache.h"

#include <algorithm>

namespace {

constexpr int kFillPictureZOrder = 100000;
// The producer whose picture does not show its fill.
constexpr const char* kDarkDrill = "RES_3";

// What the share rule lets a building keep of `initial` at hit-point ratio `ratio`.
int keepOf(float ratio, int initial) {
    // The added 1 means a building at full hit points loses nothing: of 1000 it may keep 1001. At
    // half its hit points it keeps 501.
    const float keep = 1.0f + ratio * static_cast<float>(initial);
    return clampToInt(keep);
}

// Integer division, then a floor and a ceiling: 10 gold at 15 a piece gives 0, raised to 1 piece,
// while 1000 gold gives 66, cut to 40.
int piecesOf(int amount, int perPiece) { return std::clamp(amount / perPiece, 1, BuildingResource::kMostPieces); }

} // namespace

int BuildingResource::fillStage(long long fill) {
    if (fill <= 19) return 0;
    if (fill <= 45) return 1;
    if (fill <= 75) return 2;
    return 3;
}

long long BuildingResource::storageFill(int gold, int elixir, int darkElixir, int capacity) {
    // Widened to long long before the sum, so large amounts cannot overflow an int. With 100 gold,
    // 10 dark elixir and capacity 2000, held is 500 + 200 = 700, which gives 35 percent and fill
    // stage 1.
    const long long held = (static_cast<long long>(gold) + elixir) * 5 + static_cast<long long>(darkElixir) * 20;
    if (capacity <= 0) return held > 0 ? 100 : 0;
    return held * 100 / capacity;
}

long long BuildingResource::producerFill(int gold, int elixir, int capacity) {
    // Only the larger amount counts: 300 gold with capacity 1000 gives 600 * 100 / 1000 = 60, fill
    // stage 2.
    const long long held = 2 * static_cast<long long>(std::max(gold, elixir));
    if (capacity <= 0) return held > 0 ? 100 : 0;
    return held * 100 / capacity;
}

std::string BuildingResource::producerFillPicture(const std::string& code, int level, int stage) {
    return engine::formatText("buildings/%s_%d/attack01/image000%d.png", code.c_str(), level, std::clamp(stage, 0, 3));
}

void BuildingResource::setInfo(const std::string& code, int lvl) {
    // Every later share is taken of these starting amounts and not of what is left, so they must
    // not change during the battle.
    initialGold = gold;
    initialElixir = elixir;
    initialDarkElixir = darkElixir;
    const std::string type = Utility::getObjectType(code);
    if (type == "STO") {
        capacity = JsonMgr::getInstance()->getDataStorage(code, lvl).capacity;
        fillFrameSet = kFirstFillFrameSet + fillStage(storageFill(gold, elixir, darkElixir, capacity));
        if (avatar) avatar->setAction(Avatar::IDLE, fillFrameSet, Avatar::kForever, 0);
    } else if (type == "RES") {
        capacity = JsonMgr::getInstance()->getDataResources(code, lvl).capacity;
        if (code == kDarkDrill) return;
        fillPicture = producerFillPicture(code, lvl, fillStage(producerFill(gold, elixir, capacity)));
        // The picture name is already stored at this point; without an avatar there is just
        // nothing to hang the picture on.
        if (!avatar) return;
        if (engine::Sprite* fill = picture(fillPicture, "BuildingResource")) {
            fill->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
            avatar->addChild(fill, kFillPictureZOrder);
        }
    }
}

void BuildingResource::onDealDamage(BattleObject* dealer, int damage, int hitKind) {
    (void)hitKind;
    if (state == STATE_DEAD) return;
    // The hit as the loot rule sizes it: without the boost the base's damage formula adds.
    long long hit = damage;
    if (dealer) {
        // Damage 0 means "use the dealer's own damage", which is how a bullet reports its hits.
        if (damage == 0) hit = dealer->stats.damage;
        // The multiplier applies first, then the flat increase: 100 damage at 1.5 with an increase
        // of 5 makes 155.
        hit = static_cast<long long>(clampToInt(static_cast<double>(hit) * dealer->damageMultiplier)) +
              dealer->damageIncrease;
    }
    // Capped at the hit points left, so the comparison further down is true exactly when this hit
    // is enough to destroy.
    hit = std::min<long long>(hit, stats.hitPoints);
    // Taken before the damage is dealt, so the shares follow the hit points from before this hit
    // and the first hit on an undamaged building takes no loot.
    const float ratio =
        stats.maxHitPoints > 0 ? static_cast<float>(stats.hitPoints) / static_cast<float>(stats.maxHitPoints) : 0.0f;
    BattleMgr* battle = BattleMgr::getInstance();
    const float scale = static_cast<float>(MapMgr::scale);

    if (gold > 0) {
        const int keep = keepOf(ratio, initialGold);
        // After a heal the allowed share can exceed what is left; the test fails then and no gold
        // flows back.
        if (keep < gold) {
            const int taken = gold - keep;
            gold = keep;
            battle->addMoney("gold", taken);
            showLoot(kGoldEffect, piecesOf(taken, kGoldPerPiece), engine::Vec2());
        }
    }
    if (elixir > 0) {
        const int keep = keepOf(ratio, initialElixir);
        if (keep < elixir) {
            const int taken = elixir - keep;
            elixir = keep;
            battle->addMoney("elixir", taken);
            showLoot(kElixirEffect, piecesOf(taken, kGoldPerPiece), engine::Vec2(-20 * scale, -20 * scale));
        }
    }
    {
        const int keep = keepOf(ratio, initialDarkElixir);
        if (keep < initialDarkElixir) {
            // A heal may lift the share above what is left: nothing is taken then, and nothing
            // is made.
            const int taken = std::max(0, darkElixir - keep);
            darkElixir = std::min(darkElixir, keep);
            battle->addMoney("darkElixir", taken);
            showLoot(kDarkElixirEffect, piecesOf(taken, kDarkElixirPerPiece), engine::Vec2());
        }
    }
    // Done before the base deals the damage, so if that leads to death(), its own creditRest()
    // finds only zeros.
    if (hit >= stats.hitPoints) creditRest();
    BuildingObject::onDealDamage(dealer, damage, -1);
}

void BuildingResource::creditRest() {
    BattleMgr* battle = BattleMgr::getInstance();
    const int restGold = gold, restElixir = elixir, restDark = darkElixir;
    // Zeroed before crediting, which makes a second call harmless.
    gold = elixir = darkElixir = 0;
    if (restGold > 0) battle->addMoney("gold", restGold);
    if (restElixir > 0) battle->addMoney("elixir", restElixir);
    if (restDark > 0) battle->addMoney("darkElixir", restDark);
}

void BuildingResource::death() {
    if (state == STATE_DEAD) return;
    creditRest();
    BuildingObject::death();
}

void BuildingResource::showLoot(int effectKind, int pieces, const engine::Vec2& offset) {
    if (!avatar) return;
    const engine::Vec2 at = avatar->getPosition();
    for (int i = 0; i < pieces; ++i)
        (new SeedEffect())->create(effectKind, clampToInt(at.x + offset.x), clampToInt(at.y + offset.y), false);
}
