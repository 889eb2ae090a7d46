/*
 * Loads the event's configuration and answers shop and raid questions from it together with the
 * player's counters. A purchase takes its G first, keeps what was asked in the pending fields and
 * sends a command; the server's answer then credits the goods or returns the G, and until it comes
 * no second purchase starts. A raid goes from the closing clouds to the attack command, with a way
 * back to the event screen. Event replies overwrite the counters and feed the rankings before the
 * view is told to refresh.
 */
#include "Game/WorldMap/ResIslandMgr.h"

#include "Engine/Sound/CSound.h"
#include "Game/Battle/MatchSearch.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Events/EventGuide.h"
#include "Game/Items/GiftLists.h"
#include "Game/Network/Battle/BattleCommands.h"
#include "Game/Network/Event/EventCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/ResIslandView.h"
#include "Game/WorldMap/ResIslandRankingData.h"
#include "engine/base/Log.h"

namespace {

using Value = rapidjson::Value;

GameDataMgr* game() { return GameDataMgr::getInstance(); }
ResIslandView& view() { return ResIslandView::get(); }

// The resource key of an island: gold, elixir, dark elixir.
const char* const kResourceKeys[3] = {"gold", "elixir", "darkElixir"};

bool isTicketKind(int kind) { return kind >= ResIslandMgr::kGold && kind <= ResIslandMgr::kDarkElixir; }

// Valid only for ticket kinds: 50, 51 and 52 give 0, 1 and 2, while a smaller kind would wrap to a
// huge index. Callers test isTicketKind first.
size_t ticketSlot(int kind) { return static_cast<size_t>(kind - ResIslandMgr::kGold); }

} // namespace

// A virtual call made in a constructor runs this class's own loadConfig, not an override in a
// derived class.
ResIslandMgr::ResIslandMgr() { loadConfig(); }

// Everything is reset before the file is read, so a reload doesn't append to old tiers and packs,
// and a file that can't be read leaves the defaults.
void ResIslandMgr::loadConfig() {
    darkTownhallLevel = 0;
    tierCount = kDefaultTiers;
    for (auto& tiers : ticketTiers) tiers.clear();
    swordPacks.clear();
    freeGift = {};
    islandValues.clear();
    bonusByLevel.clear();
    if (const std::unique_ptr<rapidjson::Document> doc = JsonMgr::loadJsonFile(kConfigFile); doc && doc->IsObject()) {
        if (const Value* config = jsonMember(*doc, "config"))
            darkTownhallLevel = jsonIntMember(*config, "darkTownhallLevel");
        if (const Value* shop = jsonMember(*doc, "shopTicket")) {
            for (int kind = kGold; kind <= kDarkElixir; ++kind) {
                const Value* tiers = jsonMember(*shop, std::to_string(kind).c_str());
                if (!tiers || !tiers->IsArray()) continue;
                // File order matters: the number of tickets already bought is the index into this
                // list.
                for (const Value& t : tiers->GetArray())
                    if (t.IsObject())
                        ticketTiers[ticketSlot(kind)].push_back({jsonIntMember(t, "cost"), jsonIntMember(t, "num")});
            }
            // The length of the elixir list sets the daily limit for all three ticket kinds.
            if (const Value* elixir = jsonMember(*shop, "51"); elixir && elixir->IsArray())
                tierCount = static_cast<int>(elixir->Size());
        }
        if (const Value* packs = jsonMember(*doc, "shopAres"); packs && packs->IsObject())
            for (auto m = packs->MemberBegin(); m != packs->MemberEnd(); ++m) {
                // The member's name is the number of swords and its value the price: a member "10"
                // with value 90 becomes an offer of 10 swords for 90 G. Names that aren't positive
                // whole numbers are skipped.
                int count = 0;
                if (gift_lists::wholeNumberName(m->name, count) && count > 0)
                    swordPacks.push_back({jsonInt(m->value), count});
            }
        if (const Value* gift = jsonMember(*doc, "freeGift")) {
            // Same order as the types array in loadGiftListFromConfig, which pairs the two by
            // index.
            const char* const keys[4] = {"goldTicket", "elixirTicket", "darkElixirTicket", "aresSword"};
            for (size_t i = 0; i < freeGift.size(); ++i) freeGift[i] = jsonIntMember(*gift, keys[i]);
        }
        if (const Value* map = jsonMember(*doc, "map"); map && map->IsObject())
            for (auto m = map->MemberBegin(); m != map->MemberEnd(); ++m) {
                int level = 0;
                if (!gift_lists::wholeNumberName(m->name, level) || !m->value.IsObject()) continue;
                std::array<int, 3>& values = islandValues[level];
                for (size_t i = 0; i < values.size(); ++i) values[i] = jsonIntMember(m->value, kResourceKeys[i]);
            }
        if (const Value* bonus = jsonMember(*doc, "bonus"); bonus && bonus->IsObject())
            for (auto m = bonus->MemberBegin(); m != bonus->MemberEnd(); ++m) {
                int level = 0;
                if (!gift_lists::wholeNumberName(m->name, level) || !m->value.IsObject()) continue;
                auto& thresholds = bonusByLevel[level];
                for (auto t = m->value.MemberBegin(); t != m->value.MemberEnd(); ++t) {
                    int threshold = 0;
                    // Every level of a type is a gift (the file gives one per type).
                    if (gift_lists::wholeNumberName(t->name, threshold))
                        thresholds.emplace_back(threshold, gift_lists::itemsOf(t->value));
                }
            }
    }
    tutorialPictures = event_guide::pagesOf("ResourceIsland");
    // Has to come after the bonus table is filled, since it copies the player's entry out of it.
    selectBonus();
}

// Needs an exact match on the town-hall level; a level without an entry leaves no bonus gifts. The
// result is a copy, so it has to be selected again whenever the level or the table changes.
void ResIslandMgr::selectBonus() {
    const auto it = bonusByLevel.find(game()->myInfo.townHallLevel);
    if (it != bonusByLevel.end())
        bonusGifts = it->second;
    else
        bonusGifts.clear();
}

// ---- counters and offers ------------------------------------------------------------------------

int* ResIslandMgr::counterOf(int kind) {
    // Casting const away is sound because this overload is only reached on a non-const object. The
    // const overload holds the one lookup table for both.
    return const_cast<int*>(static_cast<const ResIslandMgr*>(this)->counterOf(kind));
}

// The array follows the kind numbers from 50 to 53, so kind 52 reads index 2, the dark-elixir
// tickets. A new kind needs its counter at the matching place.
const int* ResIslandMgr::counterOf(int kind) const {
    const int* const counters[] = {&goldTickets, &elixirTickets, &darkElixirTickets, &swords};
    if (kind < kFirstGiftKind || kind > kSword) return nullptr;
    return counters[kind - kFirstGiftKind];
}

int* ResIslandMgr::boughtOf(int kind) {
    return const_cast<int*>(static_cast<const ResIslandMgr*>(this)->boughtOf(kind));
}

const int* ResIslandMgr::boughtOf(int kind) const {
    const int* const bought[] = {&goldBought, &elixirBought, &darkElixirBought};
    return isTicketKind(kind) ? bought[ticketSlot(kind)] : nullptr;
}

int ResIslandMgr::getCount(int kind) const {
    const int* c = counterOf(kind);
    return c ? *c : 0;
}

int ResIslandMgr::getBought(int kind) const {
    const int* b = boughtOf(kind);
    return b ? *b : 0;
}

const std::vector<ResIslandMgr::Offer>* ResIslandMgr::tiersOf(int kind) const {
    return isTicketKind(kind) ? &ticketTiers[ticketSlot(kind)] : nullptr;
}

// Without a configured level the threshold is 0, which lets every town hall from 0 upwards
// through.
bool ResIslandMgr::isHasDarkElixir() const { return game()->myInfo.townHallLevel >= darkTownhallLevel; }

std::array<int, 3> ResIslandMgr::getIslandValue() const {
    const auto it = islandValues.find(game()->myInfo.townHallLevel);
    return it != islandValues.end() ? it->second : std::array<int, 3>{};
}

ResIslandMgr::Offer ResIslandMgr::nextTicketOffer(int kind) const {
    const std::vector<Offer>* tiers = tiersOf(kind);
    if (!tiers || tiers->empty()) return {};
    // A list shorter than the tier count, or a count from the server out of range, stays on a
    // tier that exists.
    const int last = std::min(tierCount, static_cast<int>(tiers->size())) - 1;
    // std::clamp requires its low bound not to exceed the high one, and an empty elixir list makes
    // the tier count 0.
    if (last < 0) return {};
    // With 5 tiers configured but only 3 in this list, last is 2, so a player who has bought 4
    // still gets the third offer.
    return (*tiers)[static_cast<size_t>(std::clamp(getBought(kind), 0, last))];
}

// Compares with the shared tier count, not with the length of this kind's own list.
bool ResIslandMgr::canBuyTicket(int kind) const {
    if (!isTicketKind(kind) || getBought(kind) >= tierCount) return false;
    return kind != kDarkElixir || isHasDarkElixir();
}

std::vector<DataInventoryItem> ResIslandMgr::loadGiftListFromConfig() const {
    std::vector<DataInventoryItem> out;
    const int types[4] = {kGold, kElixir, kDarkElixir, kSword};
    for (size_t i = 0; i < freeGift.size(); ++i) {
        if (types[i] == kDarkElixir && !isHasDarkElixir()) continue;
        DataInventoryItem item;
        item.type = types[i];
        item.level = 1;
        // A count of 0 still adds an item to the list.
        item.count = freeGift[i];
        out.push_back(item);
    }
    return out;
}

// ---- purchases ------------------------------------------------------------------------------------

ResIslandMgr::Buy ResIslandMgr::pay(int cost) {
    if (cost < 0) return Buy::kNoOffer;
    if (cost > 0 && !CityMgr::getInstance()->useG(cost)) return Buy::kNoMoney;
    purchasePending = true;
    pendingPaid = cost;
    return Buy::kSent;
}

ResIslandMgr::Buy ResIslandMgr::buyTicket(int kind) {
    // Tickets and swords share one set of pending fields, so a second purchase would overwrite the
    // price to be refunded for the first.
    if (purchasePending) return Buy::kPending;
    if (!canBuyTicket(kind)) return Buy::kLimit;
    const Offer offer = nextTicketOffer(kind);
    if (offer.num <= 0) return Buy::kNoOffer;
    const Buy paid = pay(offer.cost);
    if (paid != Buy::kSent) return paid;
    pendingKind = kind;
    ServerCommunication::getInstance()->sendBuyIslandTicket(kind);
    return paid;
}

ResIslandMgr::Buy ResIslandMgr::buyAresSword(int pack) {
    if (purchasePending) return Buy::kPending;
    if (pack < 0 || static_cast<size_t>(pack) >= swordPacks.size()) return Buy::kNoOffer;
    // No test of the amount is needed here, because loadConfig keeps only packs with more than 0
    // swords.
    const Offer offer = swordPacks[static_cast<size_t>(pack)];
    const Buy paid = pay(offer.cost);
    if (paid != Buy::kSent) return paid;
    pendingSwords = offer.num;
    ServerCommunication::getInstance()->sendBuyAresSword(offer.num);
    return paid;
}

// Closes the waiting purchase for both kinds of answer. Code 0 runs the given success method,
// which also refreshes the view; any other code refunds the G and refreshes it here.
void ResIslandMgr::settlePurchase(int errorCode, void (ResIslandMgr::*success)()) {
    if (!purchasePending) {
        engine::log("ResIslandMgr: a purchase answer (%d) with none waiting, left", errorCode);
        return;
    }
    // Cleared before the outcome is handled, so a repeated answer finds nothing waiting and can't
    // credit or refund twice.
    purchasePending = false;
    const int paid = pendingPaid;
    pendingPaid = 0;
    if (errorCode == 0) {
        (this->*success)();
        return;
    }
    engine::log("ResIslandMgr: purchase refused with code %d, %d G given back", errorCode, paid);
    if (paid > 0) game()->addMoney("coin", paid);
    view().updateScreen();
    view().updateShops();
}

void ResIslandMgr::onBuyTicketAnswer(int errorCode) { settlePurchase(errorCode, &ResIslandMgr::onBuyTicketSuccess); }

void ResIslandMgr::onBuyAresSwordAnswer(int errorCode) {
    settlePurchase(errorCode, &ResIslandMgr::onBuyAresSwordSuccess);
}

void ResIslandMgr::onBuyTicketSuccess() {
    // Read before the bought count goes up, because that count picks the tier. With 1 bought, this
    // is the offer at index 1, the same index buyTicket charged for; after the increment it would
    // be the next one.
    const Offer paid = nextTicketOffer(pendingKind);
    if (int* bought = boughtOf(pendingKind)) {
        addMailGift(pendingKind, paid.num);
        *bought = *bought < INT_MAX ? *bought + 1 : *bought;
    }
    view().updateScreen();
    view().bounceItem(pendingKind);
    view().updateShops();
}

void ResIslandMgr::onBuyAresSwordSuccess() {
    addMailGift(kSword, pendingSwords);
    view().updateScreen();
    view().bounceItem(kSword);
    view().updateShops();
}

// ---- the raid ---------------------------------------------------------------------------------------

ResIslandMgr::Raid ResIslandMgr::checkRaid(int kind) const {
    if (!isTicketKind(kind) || getCount(kind) <= 0) return Raid::kNoTicket;
    GameDataMgr* data = game();
    if (!data->canAttack()) return Raid::kNoArmy;
    const char* resource = kResourceKeys[ticketSlot(kind)];
    // Summed as long long so that a large store plus the island's value can't overflow. Holding
    // 9500 with 1000 to win and room for 10000 gives kOverStorage, while an exact fit is still
    // allowed.
    const long long wanted = static_cast<long long>(getIslandValue()[ticketSlot(kind)]) + data->getMoney(resource);
    if (data->getMaxCapacity(resource) < wanted) return Raid::kOverStorage;
    return Raid::kReady;
}

// Tests only the kind; tickets, army and storage are left to checkRaid.
void ResIslandMgr::sendAttack(int kind) {
    if (!isTicketKind(kind)) return;
    // Kept in a field because the curtain callback takes no argument.
    raidKind = kind;
    CityMgr::getInstance()->setState(GameState::kIslandList);
    CSound::shared()->playMusic("sound/prepare.ogg", true);
    // If closeCurtain returns false, the next step is called directly so that the raid still goes
    // out.
    if (!CityHudView::get().closeCurtain(callfunc_selector(ResIslandMgr::onCloudsClosedForRaid), this))
        onCloudsClosedForRaid();
}

void ResIslandMgr::onCloudsClosedForRaid() {
    view().enableRaids(false);
    // The city stays until the battle comes (the battle clears it): a refusal or no battle in
    // time brings the player home to the event screen.
    MatchSearch::getInstance()->awaitBattle(battle_cmd::RES_ISLAND_ATTACK, [] {
        if (CityMgr* city = CityMgr::getCurInstance()) city->setState(GameState::kOwnCity);
        view().enableRaids(true);
        view().showScreen();
    });
    ServerCommunication::getInstance()->sendResIslandAttack(raidKind);
}

void ResIslandMgr::getIslandResRanking() {
    ServerCommunication::getInstance()->sendCustomMessage(event_cmd::RES_ISLAND_RANKING);
}

void ResIslandMgr::showSelectIslandGUI() { view().showScreen(); }

// ---- replies ------------------------------------------------------------------------------------------

void ResIslandMgr::onGetResIslandEventInfo(const ResIslandInfo& info) {
    // Counters never go below nothing, whatever the server says.
    static_cast<ResIslandCounters&>(*this) = info;
    // The assignment above copies only the counters, leaving the daily-gift flag in info. fields()
    // points into this object, so a received -3 is stored as 0.
    for (int* counter : fields()) *counter = std::max(0, *counter);
    // Sent again after a town-hall upgrade: the bonus follows the town hall.
    selectBonus();
    view().updateScreen();
    view().updateShops();
    if (info.dailyGift) view().showDailyGift(loadGiftListFromConfig());
}

void ResIslandMgr::onGetResIslandEventRanking(const std::array<std::vector<ResIslandRankingItemData>, 3>& lists) {
    const UserInfoStruct& me = game()->myInfo;
    // One row serves all three lists; only its value changes from list to list. Without a clan,
    // the clan name and avatar keep their defaults.
    ResIslandRankingItemData own;
    own.userId = me.userId;
    own.name = me.name;
    own.clanId = me.clan.id;
    if (me.clan.id > 0) {
        own.clanName = me.clan.name;
        own.clanAvatar = me.clan.avatar;
    }
    // These totals come from the last event info, and are 0 until one has arrived.
    const int totals[3] = {goldTotal, elixirTotal, darkElixirTotal};
    ResIslandRankingData* ranking = ResIslandRankingData::getInstance();
    for (size_t i = 0; i < lists.size(); ++i) {
        own.value = totals[i];
        // List numbers start at 1, so index 0 is stored as gold.
        ranking->store(ResIslandRankingData::kGold + static_cast<int>(i), lists[i], own);
    }
    view().rankingChanged();
}
