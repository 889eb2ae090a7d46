// The city controller's heroes, the timer's farmers and eagles, and the goat event's drop
// button's click (the screens show the button: CityMgr::showDropGoatButton).
#include "Game/City/CityMgr.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/CityKingQueen.h"
#include "Game/MapObject/Eagle.h"
#include "Game/MapObject/Farmer.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/DialogsView.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"

#include <algorithm>

namespace {

constexpr const char* kThirdAltar = "KQB_3";
// The first two altars and their heroes; the third's hero is the clan's choice.
const struct {
    const char* altar;
    const char* hero;
} kAltarHeroes[] = {{"KQB_1", "ARM_11"}, {"KQB_2", "ARM_12"}};
constexpr int kLowestClanLevelForHero = 1;
// The user of the own profile whose status value allows the clan-chat announcement.
constexpr int kAnnouncingStatus = 1;

// The goat manager's state in which the visited city is full.
constexpr int kGoatFull = 2;

const engine::Color3B kNoticeColour(255, 255, 255);

// Takes the walker out of the list before destroying it, so the list no longer holds it while
// destroy() runs. A walker that is not in the list is left alone, so a second call with the same
// list and pointer neither destroys nor releases it again.
template <class T> void releaseFromList(std::vector<T*>& list, T* walker) {
    const auto at = std::find(list.begin(), list.end(), walker);
    if (at == list.end()) return;
    list.erase(at);
    walker->destroy();
    walker->release();
}

// Stops right after the first match: the erase invalidates the iterators of the loop, so going on
// would be undefined behaviour. An unknown id changes nothing.
template <class T> void removeById(std::vector<T*>& list, int id) {
    for (T* walker : list)
        if (walker->walkerId == id) {
            releaseFromList(list, walker);
            return;
        }
}

// Clears the altars' pointers to their heroes, so that no altar keeps one to a released walker. A
// null code means every altar. Without a data manager it returns quietly and does not create one.
void forgetHeroes(const char* altarCode) {
    GameDataMgr* data = GameDataMgr::getCurInstance();
    if (!data) return;
    for (KQBarrack* altar : data->getKingBarrackList())
        if (!altarCode || altar->type == altarCode) altar->setHeroWalker(nullptr);
}

void notice(const std::string& text) { DialogsView::get().popUpNotify(text, kNoticeColour); }

} // namespace

// Replaces the altar's hero: the old one goes first, so a repeated call does not stack heroes.
// With showCityTroop off the call only removes. heroCode counts for the third altar alone; the
// other two take theirs from kAltarHeroes, so "KQB_1" gives "ARM_11" whatever is passed.
void CityMgr::createKingQueenOnCity(const std::string& altarCode, const std::string& heroCode) {
    if (GameDataMgr::isEditMode) return;
    destroyKing(altarCode);
    if (!GameDataMgr::showCityTroop) return;
    GameDataMgr* data = GameDataMgr::getInstance();
    bool created = false;
    // Walks a copy, so a change to the manager's list during the calls below cannot upset the
    // loop.
    for (KQBarrack* altar : std::vector<KQBarrack*>(data->getKingBarrackList())) {
        if (altar->type != altarCode || altar->state != MapObject::kStateNormal) continue;
        std::string code;
        int level = altar->level;
        for (const auto& h : kAltarHeroes)
            if (altarCode == h.altar) code = h.hero;
        if (altarCode == kThirdAltar) {
            // A clan level of 0 leaves the altar without a hero; from level 1 on, the hero stands
            // at the clan's god level and not at the altar's own.
            if (data->myInfo.clan.level < kLowestClanLevelForHero) break;
            code = heroCode;
            level = data->myInfo.clan.godLevel;
            altar->loadConfigData();
        }
        // Empty for an altar code outside the table, or for the third altar when no hero was
        // named.
        if (code.empty()) continue;
        CityKingQueen* hero = CityKingQueen::create();
        if (!hero) continue;
        hero->setInfo(altarCode, code, level, altar->posX, altar->posY, altar->isAwake ? 1 : 0);
        addCityHero(hero);
        altar->setHeroWalker(hero);
        created = true;
    }
    // Drawn once after the loop, and only if a hero was added.
    if (created) renderObj(true);
}

// The altars' pointers are cleared even when no hero is found in the list.
void CityMgr::destroyKing(const std::string& altarCode) {
    const auto first = std::find_if(cityHeroes.begin(), cityHeroes.end(),
                                    [&](const CityKingQueen* hero) { return hero->altarType == altarCode; });
    if (first != cityHeroes.end()) releaseFromList(cityHeroes, *first);
    forgetHeroes(altarCode.c_str());
}

// The list is emptied by the swap before the first destroy(), so code reached from there sees no
// half-destroyed heroes in cityHeroes.
void CityMgr::destroyKingList() {
    std::vector<CityKingQueen*> held;
    held.swap(cityHeroes);
    for (CityKingQueen* hero : held) {
        hero->destroy();
        hero->release();
    }
    forgetHeroes(nullptr);
}

// Without the altar or a chosen god it does nothing, and a hero already standing stays.
void CityMgr::createHolyOnCity() {
    GameDataMgr* data = GameDataMgr::getInstance();
    const std::string& chosen = data->myInfo.clan.godName;
    if (data->getKingOject(kThirdAltar) && !chosen.empty()) createKingQueenOnCity(kThirdAltar, chosen);
}

void CityMgr::onReceiveUnlockHoly(const std::string& heroCode) {
    GameDataMgr* data = GameDataMgr::getInstance();
    // The clan has its god whether or not this city has the altar yet.
    data->myInfo.clan.godName = heroCode;
    KQBarrack* altar = data->getKingOject(kThirdAltar);
    if (!altar) return;
    altar->loadConfigData();
    // The hit points are kept as a value and the time it held, so both are set together: full as
    // of now.
    altar->hitPointsAtMark = static_cast<float>(altar->maxHitPoints);
    altar->markTime = Utility::getCurTime();
    createKingQueenOnCity(kThirdAltar, heroCode);
    // The server chose the hero awake: nothing to ask of it.
    altar->isAwake = true;
    // The hero was created from the altar's earlier isAwake, hence the separate guard() here.
    // There may be no hero, for example in edit mode or with showCityTroop off.
    if (CityKingQueen* hero = altar->getHeroWalker()) hero->guard();
    if (data->myInfo.valueK != kAnnouncingStatus) return;
    std::string text = localizedText("UNLOCK_HOLY_TEXT");
    CStringUtils::replaceAll(text, "@Name", localizedText(heroCode));
    ServerCommunication::getInstance()->sendClanChat(text);
    notice(text);
}

void CityMgr::removeFarmer(int id) { removeById(farmers, id); }

void CityMgr::removeAngryBird(int id) { removeById(eagles, id); }

// Works on the owner of the city on show, who must be a member of the player's clan. The checks
// run in order, each ending in its own notice; past both, only the request is sent and nothing
// changes locally.
void CityMgr::onClickDropGoatButton(engine::Ref*, unsigned) {
    GameDataMgr* data = GameDataMgr::getInstance();
    const int userId = data->shownInfo.userId;
    if (!data->getClanMember(userId)) {
        notice(localizedText("CANT_DROP_GOAT"));
        return;
    }
    if (GoatEventMgr::getInstance()->getState() == kGoatFull) {
        notice(localizedText("FULL_DROP_GOAT"));
        return;
    }
    ServerCommunication::getInstance()->sendDropGoat(userId);
}
