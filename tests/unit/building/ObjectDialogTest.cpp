// The selected-object button bar: which buttons a selected object gets, with their labels and
// prices, the title, the slides on the game screen, taps reaching the object, photo sharing, and
// an object going away under the bar.
#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Events/EventConfig.h"
#include "Game/Events/GoatEventMgr.h"
#include "Game/GUIs/Building/ObjectDialog.h"
#include "Game/Views/BuildingInfoView.h"
#include "Game/MapObject/StatusBuilding.h"
#include "Game/GUIs/City/CityGUIRight.h"
#include "Game/GUIs/City/CityGUITopCenter.h"
#include "Game/GUIs/City/CityGUITopLeft.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityGuiLeft.h"
#include "Game/GUIs/City/SortBuildingGUI.h"
#include "Game/GUIs/Clan/ChatGui.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GameProviders.h"
#include "Game/Data/JsonMgr.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/BarrackObject.h"
#include "Game/MapObject/ClanCastleObject.h"
#include "Game/MapObject/DecorationObject.h"
#include "Game/MapObject/DefenseObject.h"
#include "Game/MapObject/GoatCity.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/LaboratoryObject.h"
#include "Game/MapObject/ListWall.h"
#include "Game/MapObject/ObstacleObject.h"
#include "Game/MapObject/ResourcesObject.h"
#include "Game/MapObject/Rose.h"
#include "Game/MapObject/TownHallObject.h"
#include "Game/MapObject/TrapObject.h"
#include "Game/MapObject/Wall.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "Game/GUIs/City/CityScreens.h"
#include "engine/base/Director.h"
#include "engine/files/UserDefault.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/textures/Texture2D.h"
#include "support/CityData.h"
#include "support/AppFixture.h"
#include "support/Fingers.h"

#include <algorithm>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using engine::Vec2;

// The clock of the whole suite: SetUp copies it into Utility::curTime, and the cases give start
// times relative to it. A job started at kNow - 600 with a duration of 4000 therefore has 3400
// seconds left, whatever the real time is.
constexpr double kNow = 1000000;
constexpr float kSide = 40; // every picture of the fixture sheet is 40 x 40

// Every picture the bar can ask for.
const char* const kFrames[] = {"accept.png",
                               "cancel.png",
                               "quick_finish.png",
                               "upgrade_icon.png",
                               "train_icon.png",
                               "btn_share.png",
                               "info_icon.png",
                               "harvest_gold.png",
                               "harvest_elixir.png",
                               "harvest_dark_elixir.png",
                               "cancel_icon.png",
                               "rose_event/h_water_btn.png",
                               "reduce_time.png",
                               "select_line.png",
                               "rotate_icon.png",
                               "research_icon.png",
                               "remove_icon.png",
                               "request_troop_button.png",
                               "clan_button.png",
                               "create_spell.png",
                               "refresh.png",
                               "heal_btn.png",
                               "sleep_btn.png",
                               "wake_btn.png",
                               "add_jewels.png",
                               "event_tet/upgrade_de.png",
                               "event_tet/send_de.png",
                               "repair.png",
                               "bg_button.png",
                               "kho_do/ITEM_201_1.png",
                               "change_mode.png",
                               "direction_icon.png",
                               "sort_building/btn_remove.png",
                               "accept_share.png",
                               "bg_status_building.png"};

// These shorthands ask for the instance on each call instead of keeping a pointer. freshCase and
// several tests destroy the bar halfway through, so a stored pointer would dangle, while the next
// bar() gets a usable one.
GameDataMgr* data() { return GameDataMgr::getInstance(); }
ObjectDialog* bar() { return ObjectDialog::getInstance(); }
// Screen 2 is the one SetUp registers and brings to the front; the bar is expected to hang itself
// there when it is shown.
fr::Screen* gameScreen() { return fr::GuiMgr::shared()->getScreen(2); }

// The texts of the labels below a node, depth first.
void collectTexts(const engine::Node* node, std::vector<std::string>& out) {
    // A label is added before its own children are searched, so the texts come out in child order:
    // on a button the name first, then the costs. Nodes that are no labels are still searched,
    // because a label may sit deeper down.
    for (const engine::Node* child : node->getChildren()) {
        if (auto* label = dynamic_cast<const LabelBM*>(child)) out.push_back(label->getString());
        collectTexts(child, out);
    }
}
// One button: its picture, then the texts shown on it ("|" between them).
std::string describe(const fr::Button* button) {
    std::vector<std::string> texts;
    collectTexts(button, texts);
    std::string out = button->getFrameName();
    // The two upgrade buttons of a wall use the same picture and may show the same price, so
    // without this mark the expected rows could not tell them apart or notice that they had
    // changed places.
    if (button->getTag() == ObjectDialog::kTagElixirUpgrade) out += "#141";
    // The first text follows ": " and the later ones "|", as in "upgrade_icon.png:
    // UPGRADE|1,500|200|30|4". A button without labels is described by its picture name alone.
    for (size_t i = 0; i < texts.size(); ++i) out += (i == 0 ? ": " : "|") + texts[i];
    return out;
}
std::vector<std::string> row() {
    std::vector<std::string> out;
    for (fr::Button* button : bar()->getButtons()) out.push_back(describe(button));
    return out;
}
// The bar's own labels: its title.
std::vector<const LabelBM*> titles() {
    // Only direct children are looked at. The labels on the buttons are children of the buttons,
    // not of the bar, so they do not count as titles.
    std::vector<const LabelBM*> out;
    for (engine::Node* child : bar()->getChildren())
        if (auto* label = dynamic_cast<const LabelBM*>(child)) out.push_back(label);
    return out;
}
// Each call appends a new entry and merges nothing, so the list has to be emptied between cases;
// freshCase does that.
void give(int itemType, int count) { data()->itemList.push_back({0, itemType, 0, count}); }
// Uses the game's own price function, so an expected row pins how many seconds are charged and how
// the amount is written, not the price formula itself. A change of the formula does not break
// these tests.
std::string price(int seconds) { return Utility::standardNumber(Utility::getCostToBuyTime(seconds).amount); }

// The object is autoreleased, so it lives until the end of the frame unless something retains it.
// That is enough for a test that only calls select; one that runs frames must wrap the object in
// held. In the tables below state 255 is a new object not placed yet, 2 a normal one, 1 and 3 one
// with a running job, and 0 a trap waiting for repair.
template <class T> T* make(const std::string& type, int state, int level) {
    auto* object = new T();
    object->autorelease();
    object->type = type;
    object->state = state;
    object->level = level;
    return object;
}
// Keeps the object in the player's city (which then holds it).
template <class T> T* inCity(T* object) {
    // setCity is given the whole list again, not just the addition. Each pointer in it therefore
    // gets a reference of its own, the objects already in the city as well as the new one. Calls
    // can be chained to build up a city, as the trap case does with three traps.
    std::vector<MapObject*> list = data()->getBuildingList();
    for (MapObject* o : list) o->retain();
    object->retain();
    list.push_back(object);
    testing_support::setCity(std::move(list));
    return object;
}

// Gives each test an empty game screen, a fixed clock, a sheet of equal pictures and a level cap
// of 10 for the listed types. Tests of the row itself call select, which puts the object on the
// bar directly. Tests of taps and slides go through the object's showInfo, keep the object with
// held, and run 0.3 seconds so that the slide is over before a position is used.
class ObjectDialogTest : public testing_support::AppFixture {
protected:
    void SetUp() override {
        // The base fixture comes first, since the resources, screens and singletons used below are
        // set up on top of it.
        AppFixture::SetUp();
        installGameProviders();
        useOwnResources();
        copySampleResource("tarn_gui/NewProject/font");
        writeResource("json/OpeningConfig.json", "{\"buyUranium\": 0}");
        Utility::resetFeatureSwitches();
        // One texture serves all pictures, each registered with the same rectangle. They differ
        // only by name, so the layout tests can compute positions from kSide alone.
        auto* texture = engine::Texture2D::create("bar_sheet.png", 512, 512);
        for (const char* frame : kFrames)
            engine::SpriteFrameCache::getInstance()->addSpriteFrame(
                engine::SpriteFrame::create(texture, engine::Rect(0, 0, kSide, kSide)), frame);
        screen = fr::Screen::create();
        fr::GuiMgr::shared()->addScreen(screen, 2);
        fr::GuiMgr::shared()->viewScreenById(2, -1, true);
        Utility::curTime = kNow;
        testing_support::giveCapacities(100000, 100000, 10000); // made first: it sets the game state
        // This has to stay below the call above, which leaves a game state of its own. State 0 is
        // the player's own city, the starting point of nearly all cases.
        GameDataMgr::gameState = 0;
        // Builds {"RES_1": 10, "RES_2": 10, ...}; the text is longer than one character once an
        // entry is in it, which is when a comma is needed. The cap of 10 is why a case picks level
        // 10 to get a row without an upgrade button and a lower level to get one with it.
        std::string caps = "{";
        for (const char* type : {"RES_1", "RES_2", "TOW_1", "BAR_1", "WAL_1", "KQB_1", "KQB_3", "DEC_1", "CLC_1",
                                 "LAB_1", "SPF_1", "DEF_7", "DEF_6", "DEF_11", "TRA_1", "GOA", "ROS_1"})
            caps += std::string(caps.size() > 1 ? ", " : "") + "\"" + type + "\": 10";
        engine::UserDefault::getInstance()->setStringForKey("BuildCap.json", caps + "}");
        // Runs after the caps are stored, so that they are there when the configuration is loaded.
        // The title test repeats the same order after storing its obstacle names.
        JsonMgr::getInstance()->init();
    }
    // What one case of a table may have changed, put back.
    void freshCase() {
        // The singletons are destroyed rather than reset, so the next getInstance starts from
        // nothing: no old buttons, no layout editing, no running tutorial, no goat food. The lists
        // and ids below belong to the game data, which stays alive, and are cleared one by one. A
        // case that changes other global state has to be added here if a later case could see it.
        ObjectDialog::destroyInstance();
        SortBuildingGUI::destroyInstance();
        TutorialMgr::destroyInstance();
        GoatEventMgr::destroyInstance();
        data()->itemList.clear();
        data()->godCode.clear();
        data()->setClanId(0);
        data()->resetDataCity();
        GameDataMgr::gameState = 0;
        GameDataMgr::isEditMode = false;
    }
    // Puts the bar up without the object's showInfo. The listener has to be set before the start,
    // because the bar is started for the object it holds. No time passes here, so on return the
    // bar still stands at the start height of its slide.
    void select(MapObject* object) {
        bar()->setListener(object);
        bar()->startDialog();
    }

    void TearDown() override {
        // The held objects go first, so that their destructors run while what the base fixture set
        // up is still there.
        kept.clear();
        AppFixture::TearDown();
    }
    // Keeps the object past the end of the frame (made objects are autoreleased).
    template <class T> T* held(T* object) {
        // The RefPtr adds a reference of its own, which outlives the autorelease pool and is
        // dropped in TearDown.
        kept.emplace_back(object);
        return object;
    }

    fr::Screen* screen = nullptr;
    std::vector<engine::RefPtr<MapObject>> kept;
};

// ---- the rows

struct RowCase {
    const char* name;
    // A function and not a finished object, because it must run after freshCase: many cases also
    // change items, clan, game state or singletons, and the reset would wipe that out.
    std::function<MapObject*(ObjectDialogTest&)> setup;
    std::vector<std::string> expected;
};

TEST_F(ObjectDialogTest, RowPerObjectKindStateAndGameState) {
    const RowCase cases[] = {
        {"gold mine, normal, level 3 of 10, own city",
         [](ObjectDialogTest&) {
             // Four different amounts, so the expected text also pins the order of the cost
             // labels: gold, elixir, dark elixir, costG. They share one upgrade button here,
             // unlike the wall below, which gets a button for each currency.
             auto* mine = make<ResourcesObject>("RES_1", 2, 3);
             mine->costGold = 1500;
             mine->costElixir = 200;
             mine->costDarkElixir = 30;
             mine->costG = 4;
             return mine;
         },
         {"info_icon.png: INFO", "upgrade_icon.png: UPGRADE|1,500|200|30|4", "harvest_gold.png: COLLECT"}},
        {"gold mine at its maximum level: no upgrade",
         [](ObjectDialogTest&) { return make<ResourcesObject>("RES_1", 2, 10); },
         {"info_icon.png: INFO", "harvest_gold.png: COLLECT"}},
        {"gold mine upgrading, with time-reduction items",
         [](ObjectDialogTest&) {
             // The time left is 4000 - 600 elapsed - 100 already reduced = 3300 seconds, and that
             // is what the finish button charges. Owning items of type 4 is what adds the
             // reduce-time button; the next case has none and lacks it.
             auto* mine = make<ResourcesObject>("RES_1", 3, 3);
             mine->startTime = static_cast<long long>(kNow) - 600;
             mine->duration = 4000;
             mine->timeReduction = 100;
             give(4, 2);
             return mine;
         },
         {"info_icon.png: INFO", "cancel_icon.png: CANCEL_UPGRADE", "quick_finish.png: QUICK_FINISH|" + price(3300),
          "reduce_time.png: REDUCE_TIME"}},
        {"gold mine upgrading, no time-reduction items",
         [](ObjectDialogTest&) {
             auto* mine = make<ResourcesObject>("RES_1", 3, 3);
             mine->startTime = static_cast<long long>(kNow);
             mine->duration = 60;
             return mine;
         },
         {"info_icon.png: INFO", "cancel_icon.png: CANCEL_UPGRADE", "quick_finish.png: QUICK_FINISH|" + price(60)}},
        {"gold mine whose job is overdue: the price of no time",
         [](ObjectDialogTest&) {
             // The job ended 50 seconds ago (started 100 ago, lasting 50). The remaining time must
             // stop at zero rather than go negative, so the button shows 0.
             auto* mine = make<ResourcesObject>("RES_1", 1, 1);
             mine->startTime = static_cast<long long>(kNow) - 100;
             mine->duration = 50;
             return mine;
         },
         {"info_icon.png: INFO", "cancel_icon.png: CANCEL_UPGRADE", "quick_finish.png: QUICK_FINISH|0"}},
        {"elixir collector, normal",
         [](ObjectDialogTest&) { return make<ResourcesObject>("RES_2", 2, 10); },
         {"info_icon.png: INFO", "harvest_elixir.png: COLLECT"}},
        {"new object not placed: nothing in the row",
         [](ObjectDialogTest&) { return make<ResourcesObject>("RES_1", 255, 1); },
         {}},
        {"obstacle, no removal running",
         [](ObjectDialogTest&) {
             // No start time is set, so no removal is running and the button offers the removal
             // with its elixir price.
             auto* stone = make<ObstacleObject>("OBS_3", 2, 1);
             stone->costElixir = 500;
             return stone;
         },
         {"remove_icon.png: REMOVE|500"}},
        {"obstacle while its removal runs",
         [](ObjectDialogTest&) {
             // The state is 2 as in the case before. Only the start time and duration tell that a
             // removal is running, and 30 - 10 = 20 seconds are left to pay for.
             auto* stone = make<ObstacleObject>("OBS_3", 2, 1);
             stone->startTime = static_cast<long long>(kNow) - 10;
             stone->duration = 30;
             return stone;
         },
         {"quick_finish.png: QUICK_FINISH|" + price(20)}},
        {"town hall in the own city: share first",
         [](ObjectDialogTest&) { return make<TownHallObject>("TOW_1", 2, 10); },
         {"btn_share.png: SHARE", "info_icon.png: INFO"}},
        {"barracks: the kept train button with its fixed label",
         [](ObjectDialogTest&) { return make<BarrackObject>("BAR_1", 2, 10); },
         {"info_icon.png: INFO", "train_icon.png: TRAIN"}},
        {"barracks upgrading: no training",
         [](ObjectDialogTest&) { return make<BarrackObject>("BAR_1", 3, 4); },
         {"info_icon.png: INFO", "cancel_icon.png: CANCEL_UPGRADE", "quick_finish.png: QUICK_FINISH|0"}},
        {"wall with an elixir cost: gold and elixir upgrades, select row",
         [](ObjectDialogTest&) {
             // Gold and elixir are alternatives for a wall, so each gets an upgrade button with
             // its own price instead of two labels on one button. The equal amounts leave only the
             // tag to tell them apart. The dark elixir cost of zero adds no label.
             auto* wall = make<Wall>("WAL_1", 2, 5);
             wall->costGold = 20000;
             wall->costElixir = 20000;
             wall->costDarkElixir = 0;
             return wall;
         },
         {"info_icon.png: INFO", "upgrade_icon.png: UPGRADE|20,000", "upgrade_icon.png#141: UPGRADE|20,000",
          "select_line.png: SELECT_LINE"}},
        {"hero altar below full health: heal with its price",
         [](ObjectDialogTest&) {
             // 1000 - 400 = 600 points are missing, and at 0.5 points a second they take 1200
             // seconds, the time the heal button charges for. The mark is set to now, so no
             // healing since then has to be counted in.
             auto* altar = make<KQBarrack>("KQB_1", 2, 10);
             altar->maxHitPoints = 1000;
             altar->hitPointsAtMark = 400;
             altar->markTime = static_cast<long long>(kNow);
             altar->regenPerSecond = 0.5f;
             return altar;
         },
         {"info_icon.png: INFO", "heal_btn.png: HEAL|" + price(1200)}},
        {"hero altar, awake at full health: sleep; upgrade with uranium",
         [](ObjectDialogTest&) {
             // At full health the heal button gives way to the sleep button. The dark elixir and
             // uranium costs stand on one upgrade button, in that order.
             auto* altar = make<KQBarrack>("KQB_1", 2, 3);
             altar->maxHitPoints = 1000;
             altar->hitPointsAtMark = 1000;
             altar->costDarkElixir = 9000;
             altar->uraniumCost = 12;
             return altar;
         },
         {"info_icon.png: INFO", "upgrade_icon.png: UPGRADE|9,000|12", "sleep_btn.png: SLEEP"}},
        {"hero altar asleep: wake",
         [](ObjectDialogTest&) {
             // Same health situation as above, but isAwake is false, and that alone turns sleep
             // into wake. Level 10 keeps the upgrade button out of the row.
             auto* altar = make<KQBarrack>("KQB_1", 2, 10);
             altar->maxHitPoints = 10;
             altar->hitPointsAtMark = 10;
             altar->isAwake = false;
             return altar;
         },
         {"info_icon.png: INFO", "wake_btn.png: GAURD"}},
        {"god altar without a chosen god: one info, the uranium shop",
         [](ObjectDialogTest&) {
             // freshCase has emptied godCode, so no god is chosen. Then there is neither a second
             // info button nor a sleep button, although the altar is at full health.
             auto* altar = make<KQBarrack>("KQB_3", 2, 10);
             altar->maxHitPoints = 10;
             altar->hitPointsAtMark = 10;
             return altar;
         },
         {"info_icon.png: INFO", "bg_button.png: SHOP"}},
        {"god altar with a chosen god, in a clan",
         [](ObjectDialogTest&) {
             // The chosen god adds a second button with the same info picture, told apart by its
             // label L_GOD, and brings the sleep button back.
             data()->godCode = "GOD_1";
             data()->setClanId(77);
             auto* altar = make<KQBarrack>("KQB_3", 2, 10);
             altar->maxHitPoints = 10;
             altar->hitPointsAtMark = 10;
             return altar;
         },
         {"info_icon.png: INFO", "info_icon.png: L_GOD", "sleep_btn.png: SLEEP", "bg_button.png: SHOP"}},
        {"decoration not active, discounted refresh",
         [](ObjectDialogTest&) {
             // The effect started 200 seconds ago and lasted 100, so it is over and a refresh is
             // offered. The discount window runs from one second before now to one second after,
             // so the entry of 30 for DEC_1 applies and the price of 99 is shown as 69.
             auto* statue = make<DecorationObject>("DEC_1", 2, 1);
             statue->effectDuration = 100;
             statue->startTime = static_cast<long long>(kNow) - 200;
             statue->resetPrice = 99;
             EventConfig::decoDiscountStart = static_cast<long long>(kNow) - 1;
             EventConfig::decoDiscountEnd = static_cast<long long>(kNow) + 1;
             EventConfig::decoDiscountConfig = std::make_unique<rapidjson::Document>();
             EventConfig::decoDiscountConfig->Parse("{\"DEC_1\": 30}");
             return statue;
         },
         {"info_icon.png: INFO", "upgrade_icon.png: UPGRADE", "refresh.png: REFRESH|69", "add_jewels.png: ADD_JEWEL"}},
        {"decoration active: no refresh",
         [](ObjectDialogTest&) {
             // No duration or start time is set, which counts as active. The refresh price is
             // given all the same, to show that a price alone does not bring up the button. Level
             // 10 removes the upgrade.
             auto* statue = make<DecorationObject>("DEC_1", 2, 10);
             statue->resetPrice = 99;
             return statue;
         },
         {"info_icon.png: INFO", "add_jewels.png: ADD_JEWEL"}},
        {"clan castle of a player in a clan",
         [](ObjectDialogTest&) {
             data()->setClanId(5);
             auto* castle = make<ClanCastleObject>("CLC_1", 2, 10);
             // One second past the limit. Together with the next case, where exactly 1200 seconds
             // have passed and the button is missing, this pins the comparison: more than 1200
             // seconds must have gone by since the last request.
             castle->lastRequestTime = static_cast<long long>(kNow) - 1201;
             return castle;
         },
         {"info_icon.png: INFO", "request_troop_button.png: REQUEST_TROOP", "clan_button.png: BUTTON_CLAN"}},
        {"clan castle while a request waits",
         [](ObjectDialogTest&) {
             data()->setClanId(5);
             auto* castle = make<ClanCastleObject>("CLC_1", 2, 10);
             castle->lastRequestTime = static_cast<long long>(kNow) - 1200;
             return castle;
         },
         {"info_icon.png: INFO", "clan_button.png: BUTTON_CLAN"}},
        {"laboratory researching, with time-reduction items",
         [](ObjectDialogTest&) {
             // The research button stays in the row while research runs; the running research and
             // the owned item of type 4 together add the reduce-time button.
             auto* lab = make<LaboratoryObject>("LAB_1", 2, 10);
             lab->isResearching = true;
             give(4, 1);
             return lab;
         },
         {"info_icon.png: INFO", "reduce_time.png: REDUCE_TIME", "research_icon.png: RESEARCH"}},
        {"ground-mode defence",
         [](ObjectDialogTest&) { return make<DefenseObject>("DEF_7", 2, 10); },
         {"info_icon.png: INFO", "change_mode.png: CHANGE_MODE|MODE_GROUND_DEF_7"}},
        {"all-mode defence",
         [](ObjectDialogTest&) { return make<DefenseObject>("DEF_6", 2, 10); },
         {"info_icon.png: INFO", "change_mode.png: CHANGE_MODE|MODE_ALL_DEF_6"}},
        {"turning defence",
         [](ObjectDialogTest&) { return make<DefenseObject>("DEF_11", 2, 10); },
         {"info_icon.png: INFO", "direction_icon.png: CHANGE_DIRECTION"}},
        {"trap to repair, two traps waiting",
         [](ObjectDialogTest&) {
             // State 0 marks a trap that waits for repair. Repairing all costs 300 + 450 = 750:
             // the selected trap is part of the sum, while the third one, armed in state 2, is
             // left out although it has a cost of 1000.
             auto* trap = inCity(make<TrapObject>("TRA_1", 0, 10));
             trap->repairCost = 300;
             inCity(make<TrapObject>("TRA_1", 0, 10))->repairCost = 450;
             inCity(make<TrapObject>("TRA_1", 2, 10))->repairCost = 1000;
             return trap;
         },
         {"info_icon.png: INFO", "repair.png: L_REPAIR|300", "repair.png: L_REPAIR_ALL|750"}},
        {"armed trap, nothing to repair",
         [](ObjectDialogTest&) { return inCity(make<TrapObject>("TRA_1", 2, 10)); },
         {"info_icon.png: INFO"}},
        {"goat short of food",
         [](ObjectDialogTest&) {
             // A goat of level 1 reads the entry at index 2 of this list, so it needs 10. The four
             // items of type 31 owned are shown against that as 4/10.
             GoatEventMgr::getInstance()->setRequiredFood({0, 0, 10, 20});
             give(31, 4);
             return make<GoatCity>("GOA", 2, 1);
         },
         {"info_icon.png: INFO", "event_tet/upgrade_de.png: FOOD_OF_GOAT|4/10", "event_tet/send_de.png: HARVEST_GOAT"}},
        {"goat at level 3: only sent home",
         [](ObjectDialogTest&) { return make<GoatCity>("GOA", 2, 3); },
         {"info_icon.png: INFO", "event_tet/send_de.png: HARVEST_GOAT"}},
        {"rose growing: holy water with the count",
         [](ObjectDialogTest&) {
             // Three waters are needed and two are owned, hence 2/3. The button is shown even when
             // there are too few; whether it can be pressed is checked in
             // HolyWaterNeedsThreeItems.
             give(10, 2);
             return make<Rose>("ROS_1", 1, 1);
         },
         {"info_icon.png: INFO", "rose_event/h_water_btn.png: WATER|2/3", "quick_finish.png: QUICK_FINISH|0"}},
        {"visiting: a building gets only its info",
         [](ObjectDialogTest&) {
             // In the own city this level 3 hall would also get share and upgrade buttons. Game
             // state 2 takes away everything except the info.
             GameDataMgr::gameState = 2;
             return make<TownHallObject>("TOW_1", 2, 3);
         },
         {"info_icon.png: INFO"}},
        {"visiting: an obstacle gets nothing",
         [](ObjectDialogTest&) {
             GameDataMgr::gameState = 2;
             return make<ObstacleObject>("OBS_1", 2, 1);
         },
         {}},
        {"layout editing: a building with an entry gets the remove button",
         [](ObjectDialogTest&) {
             // The mine has to be in the city and have its id before the sort mode starts, because
             // the editing entries are made from the city's objects at that moment. The case
             // further down leaves the object out of the city and so gets no entry.
             auto* mine = inCity(make<ResourcesObject>("RES_1", 2, 3));
             mine->id = 9;
             SortBuildingGUI::getInstance()->startSortMode(1);
             return mine;
         },
         {"sort_building/btn_remove.png: L_REMOVE"}},
        {"layout editing in mode 3: a defence may change its mode",
         [](ObjectDialogTest&) {
             // Mode 3 keeps the mode button next to the remove button. The label carries the type,
             // as it does outside of editing.
             auto* tower = inCity(make<DefenseObject>("DEF_7", 2, 10));
             tower->id = 4;
             SortBuildingGUI::getInstance()->startSortMode(3);
             return tower;
         },
         {"change_mode.png: CHANGE_MODE|MODE_GROUND_DEF_7", "sort_building/btn_remove.png: L_REMOVE"}},
        {"layout editing: an object without an entry keeps its normal buttons",
         [](ObjectDialogTest&) {
             // The mine is never put into the city, so it has no entry and no remove button. It
             // keeps its collect button, but the info button is absent while the layout is edited.
             SortBuildingGUI::getInstance()->startSortMode(1);
             return make<ResourcesObject>("RES_1", 2, 10);
         },
         {"harvest_gold.png: COLLECT"}},
        {"during the tutorial: no share, no cancel",
         [](ObjectDialogTest&) {
             // The running flag is set from inside a derived class, and makeInstanceAs installs
             // that class as the tutorial singleton. freshCase destroys it again before any
             // further case.
             struct Running : TutorialMgr {
                 Running() { setDoing(true); }
             };
             TutorialMgr::makeInstanceAs<Running>();
             auto* hall = make<TownHallObject>("TOW_1", 3, 2);
             hall->startTime = static_cast<long long>(kNow);
             return hall;
         },
         {"info_icon.png: INFO", "quick_finish.png: QUICK_FINISH|0"}},
    };
    // The reset comes before the setup, so a case sees only its own changes. The bar is destroyed
    // at the end of each round as well, so the last case does not leave one behind that still
    // holds its object. No frame runs in between, which is why the autoreleased objects survive
    // the comparison.
    for (const RowCase& c : cases) {
        SCOPED_TRACE(c.name);
        freshCase();
        MapObject* object = c.setup(*this);
        select(object);
        EXPECT_EQ(row(), c.expected);
        ObjectDialog::destroyInstance();
    }
}

TEST_F(ObjectDialogTest, ButtonsStandLeftToRightUApartCentredOnTheBarsLine) {
    select(make<ResourcesObject>("RES_1", 2, 3));
    const float U = static_cast<float>(BORDER_SIZE);
    const std::vector<fr::Button*>& buttons = bar()->getButtons();
    ASSERT_EQ(buttons.size(), 3u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        SCOPED_TRACE(i);
        // Button i starts U after the end of the one before it, and half its width is added
        // because positions are centres. The first centre is at U + 20, the second at 2U + 60.
        EXPECT_EQ(buttons[i]->getPosition(), Vec2(i * (kSide + U) + U + kSide / 2, 0));
        EXPECT_EQ(buttons[i]->getParent(), bar());
    }
    // Each button takes up its width plus one gap in front of it, so the bar ends flush with the
    // right edge of the last button: 2(40 + U) + U + 40 = 3(40 + U). The height stays 0, since the
    // buttons are centred on the bar's line.
    EXPECT_EQ(bar()->getContentSize(), engine::Size(3 * (kSide + U), 0));
    // The text has to match the log message letter for letter, spelling included.
    EXPECT_TRUE(log->contains("button posision"));
}

TEST_F(ObjectDialogTest, CostLabelsWiderThanTheButtonAreFitted) {
    auto* mine = make<ResourcesObject>("RES_1", 2, 3);
    // A price of ten digits, too wide for a 40-wide button. A margin of U on both sides leaves 40
    // - 2U, and the label is shrunk horizontally to exactly that.
    mine->costGold = 1234567890;
    select(mine);
    engine::Node* cost = bar()->upgradeButton->getChildByTag(ObjectDialog::kTagCost);
    ASSERT_NE(cost, nullptr);
    const float room = kSide - 2 * BORDER_SIZE;
    EXPECT_LT(cost->getScaleX(), 1.f);
    EXPECT_FLOAT_EQ(cost->getContentSize().width * cost->getScaleX(), room);
    EXPECT_EQ(cost->getPosition(), Vec2(kSide / 2, kSide - 3.5f * BORDER_SIZE));
}

TEST_F(ObjectDialogTest, NewObjectGetsAcceptAndCancelOnItsNodeAndNoTitle) {
    auto* object = make<ResourcesObject>("RES_1", 255, 1);
    select(object);
    engine::Node* display = object->getDisplayNode();
    // The pair hangs on the object's own node and not on the bar, so it moves with the object
    // while a place is sought. The offsets are 30 to the right and left of the node's origin, at a
    // height of 20.
    EXPECT_EQ(display->getChildByTag(ObjectDialog::kTagAccept), bar()->acceptButton);
    EXPECT_EQ(display->getChildByTag(ObjectDialog::kTagCancel), bar()->cancelButton);
    EXPECT_EQ(bar()->acceptButton->getPosition(), Vec2(0.75f * kSide, 0.5f * kSide));
    EXPECT_EQ(bar()->cancelButton->getPosition(), Vec2(-0.75f * kSide, 0.5f * kSide));
    EXPECT_TRUE(titles().empty());

    // Selected again once placed, the pair leaves the object.
    object->state = 2;
    // The same object is selected again without destroying the bar, so the bar itself has to take
    // the pair off the node.
    select(object);
    EXPECT_EQ(display->getChildByTag(ObjectDialog::kTagAccept), nullptr);
    EXPECT_EQ(display->getChildByTag(ObjectDialog::kTagCancel), nullptr);
}

TEST_F(ObjectDialogTest, WallRows) {
    struct Case {
        const char* name;
        int walls;
        int goldEach;
        int capacity;
        std::vector<std::string> expected;
    };
    const Case cases[] = {
        {"three walls below the capacity",
         3,
         1000,
         100000,
         {"upgrade_icon.png: UPGRADE|3,000", "rotate_icon.png: ROTATE"}},
        {"three walls at the capacity", 3, 1000, 3000, {"rotate_icon.png: ROTATE"}},
        {"three walls without a gold cost", 3, 0, 100000, {"rotate_icon.png: ROTATE"}},
        {"a row of one wall", 1, 1000, 100000, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The gold capacity is the limit the summed price is checked against. Three walls at 1000
        // make 3000: below 100000 the upgrade is offered, at a capacity of exactly 3000 it is not,
        // so the price must be strictly lower.
        testing_support::giveCapacities(c.capacity, 0, 0);
        // Holds the walls for the duration of the case, independent of the row object that lists
        // them.
        std::vector<engine::RefPtr<Wall>> walls;
        auto* wallRow = make<ListWall>("WAL_1", 2, 4);
        wallRow->posX = 10;
        wallRow->posY = 10;
        for (int i = 0; i < c.walls; ++i) {
            // The walls have different levels, 4, 5 and 6, so the price is a sum over the single
            // walls and not the row's level times a count.
            Wall* wall = make<Wall>("WAL_1", 2, 4 + i);
            wall->maxLevel = 10; // below its last level: the row counts its price
            wall->costGold = c.goldEach;
            walls.emplace_back(wall);
            wallRow->walls.push_back(wall);
        }
        select(wallRow);
        EXPECT_EQ(row(), c.expected);
        const std::vector<const LabelBM*> title = titles();
        // The bar is reused from case to case here, so exactly one title also shows that the title
        // of the previous row was removed. A wall row is titled by name only, without a level.
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0]->getString(), "WAL_1");
        EXPECT_EQ(title[0]->getPosition().y, 60.f);
    }
}

TEST_F(ObjectDialogTest, Titles) {
    struct Case {
        const char* name;
        const char* type;
        int level;
        int theme;
        double scale;
        const char* expected;
    };
    const Case cases[] = {
        {"a building: name, LEVEL and its level", "RES_1", 3, 0, 1.0, "RES_1 LEVEL 3"},
        {"an obstacle: no level", "OBS_2", 1, 0, 1.0, "OBS_2"},
        {"a builder hut: no level", "BDH_1", 1, 0, 0.5, "BDH_1"},
        {"an obstacle under a theme: the themed key", "OBS_2", 1, 4, 1.0, "OBS_4_3"},
        {"an obstacle of an unconfigured theme", "OBS_2", 1, 5, 1.0, "OBS_5_0"},
        {"a name holding a stray conversion stays as it is", "RES_%s", 7, 0, 1.0, "RES_%s LEVEL 7"},
    };
    // The themed name numbers of OBS_2, one per theme.
    engine::UserDefault::getInstance()->setStringForKey("Obstacle.json",
                                                        R"({"OBS_2": {"1": {"theme1": 7, "theme4": 3}}})");
    // Reads the obstacle names just stored. Theme 4 maps OBS_2 to number 3, giving the key
    // OBS_4_3; theme 5 has no entry and falls back to 0, giving OBS_5_0.
    JsonMgr::getInstance()->init();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::currentTheme = c.theme;
        MapMgr::scale = c.scale;
        // Every case uses the same class and changes only the type text, so the title, and whether
        // a level follows it, depends on the type and not on the C++ class. RES_%s shows that a
        // name is not treated as a format string.
        select(make<ObstacleObject>(c.type, 2, c.level));
        const std::vector<const LabelBM*> title = titles();
        ASSERT_EQ(title.size(), 1u);
        EXPECT_EQ(title[0]->getString(), c.expected);
        // The height follows the map's zoom: 65 at full size and 32.5 at a scale of 0.5.
        EXPECT_FLOAT_EQ(title[0]->getPosition().y, static_cast<float>(65 * c.scale));
        EXPECT_EQ(title[0]->getPosition().x, bar()->getContentSize().width / 2);
    }
}

// The name label's height on its button: A is fixed, B and C follow the map's zoom.
TEST_F(ObjectDialogTest, NameLabelHeightsFollowTheZoom) {
    const float U = static_cast<float>(BORDER_SIZE);
    struct Case {
        const char* name;
        double zoom;
        const char* frame; // the wall's info (A) and select-row (C), the mine's collect (B)
        float height;
    };
    // B stays at 5U down to just above 0.6, and from 0.6 on it is 4U divided by the zoom: 4U / 0.5
    // = 8U. C at 0.5 is 5U / 0.5 = 10U. The pair 0.61 and 0.6 pins that the switch value itself
    // already belongs to the zoomed-out side.
    const Case cases[] = {
        {"A at full zoom", 1.0, "info_icon.png", 5 * U},
        {"A zoomed out", 0.5, "info_icon.png", 5 * U},
        {"B at full zoom", 1.0, "harvest_gold.png", 5 * U},
        {"B just above the switch", 0.61, "harvest_gold.png", 5 * U},
        {"B at the switch", 0.6, "harvest_gold.png", static_cast<float>(4 * U / 0.6)},
        {"B zoomed out", 0.5, "harvest_gold.png", 8 * U},
        {"C at full zoom", 1.0, "select_line.png", 5 * U},
        {"C zoomed out", 0.5, "select_line.png", 10 * U},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set before the selection, because the heights are computed while the row is made.
        MapMgr::scale = c.zoom;
        if (std::string(c.frame) == "harvest_gold.png")
            select(make<ResourcesObject>("RES_1", 2, 10));
        else
            select(make<Wall>("WAL_1", 2, 10));
        fr::Button* button = bar()->getButton(c.frame);
        ASSERT_NE(button, nullptr);
        const LabelBM* label = nullptr;
        // The last label found wins. That is unambiguous here, since level 10 leaves no upgrade
        // button and the three buttons looked at carry only their name.
        for (engine::Node* child : button->getChildren())
            if (auto* l = dynamic_cast<const LabelBM*>(child)) label = l;
        ASSERT_NE(label, nullptr);
        EXPECT_FLOAT_EQ(label->getPosition().y, c.height);
        EXPECT_FLOAT_EQ(label->getPosition().x, kSide / 2);
    }
}

TEST_F(ObjectDialogTest, HolyWaterNeedsThreeItems) {
    for (int owned : {2, 3}) {
        SCOPED_TRACE(owned);
        freshCase();
        give(10, owned);
        select(make<Rose>("ROS_1", 1, 1));
        fr::Button* water = bar()->getButton("rose_event/h_water_btn.png");
        ASSERT_NE(water, nullptr);
        // Two owned leaves the button visible but disabled, three enables it: the limit is
        // inclusive.
        EXPECT_EQ(water->isEnabled(), owned >= 3);
    }
}

// The wall's two upgrade buttons call the same handler; the elixir one is told by its tag.
TEST_F(ObjectDialogTest, TheElixirUpgradeOfAWallIsToldByItsTag) {
    auto* wall = held(make<Wall>("WAL_1", 2, 5));
    wall->costGold = 100;
    wall->costElixir = 100;
    // Shown through the object itself and not through select, because a tap has to find the bar at
    // rest on the screen.
    wall->showInfo(true);
    runFor(0.3);
    const std::vector<fr::Button*>& buttons = bar()->getButtons();
    ASSERT_EQ(buttons.size(), 4u);
    struct Case {
        fr::Button* button;
        bool elixir;
    };
    // The row is info, gold upgrade, elixir upgrade, select line. The elixir button is pressed
    // first, so the gold tap afterwards must set payWithElixir back to false and cannot pass on
    // the starting value.
    const Case cases[] = {{buttons[2], true}, {buttons[1], false}};
    for (const Case& c : cases) {
        testing_support::Fingers fingers;
        // The centre of the button in its own coordinates, turned into screen coordinates after
        // the slide has ended. Taken earlier, the point would miss the button.
        const Vec2 at = c.button->convertToWorldSpace(Vec2(kSide / 2, kSide / 2));
        fingers.up(fingers.down(at.x, at.y), at.x, at.y);
        EXPECT_EQ(wall->payWithElixir, c.elixir);
        // The upgrade screen it opened takes every touch: it is closed before the next button.
        BuildingInfoView::get().closeInfoDialogIfMade();
    }
}

// A person taps a bar button by its node name: the picture's name without folder and extension,
// a second button of the same picture numbered; a bar made again names its buttons the same way.
TEST_F(ObjectDialogTest, BarButtonsAreNamedAfterTheirPictures) {
    auto* wall = held(make<Wall>("WAL_1", 2, 5));
    wall->costGold = 100;
    wall->costElixir = 100;
    const struct {
        const char* frame;
        const char* name;
    } expected[] = {{"upgrade_icon.png", "bar_upgrade_icon"}, {"upgrade_icon.png", "bar_upgrade_icon_2"}};
    // The second round shows the bar again after a full close. If the numbering carried on instead
    // of starting afresh, the names would go on to _3 and _4.
    for (int showing = 0; showing < 2; ++showing) {
        SCOPED_TRACE(showing);
        wall->showInfo(true);
        runFor(0.3);
        std::vector<std::string> names;
        for (fr::Button* button : bar()->getButtons())
            if (button->getFrameName() == "upgrade_icon.png") names.push_back(button->getName());
        ASSERT_EQ(names.size(), std::size(expected));
        for (size_t i = 0; i < names.size(); ++i) EXPECT_EQ(names[i], expected[i].name);
        wall->showInfo(false);
        // Lets the closing slide finish, so the next round starts with an emptied bar.
        runFor(0.3);
    }
    freshCase();
    select(make<Rose>("ROS_1", 1, 1));
    fr::Button* water = bar()->getButton("rose_event/h_water_btn.png");
    ASSERT_NE(water, nullptr);
    // The picture is rose_event/h_water_btn.png: the folder and the extension are dropped and the
    // prefix bar_ is added. As the only button with this picture it gets no number.
    EXPECT_EQ(water->getName(), "bar_h_water_btn");
}

TEST_F(ObjectDialogTest, GetButtonFindsTheFirstButtonOfAPicture) {
    select(make<ResourcesObject>("RES_2", 2, 3));
    fr::Button* collect = bar()->getButton("harvest_elixir.png");
    ASSERT_NE(collect, nullptr);
    EXPECT_EQ(collect->getFrameName(), "harvest_elixir.png");
    // A picture that is not in the row gives null rather than some other button, so callers can
    // use getButton to ask whether a button is there.
    EXPECT_EQ(bar()->getButton("harvest_gold.png"), nullptr);
    EXPECT_EQ(bar()->getButton("info_icon.png"), bar()->getButtons().front());
}

// ---- on the game screen

struct CountingMine : ResourcesObject {
    void collect(engine::Ref*, unsigned event) override {
        ++collects;
        lastEvent = event;
    }
    void infoBuilding(engine::Ref*, unsigned) override { ++infos; }
    int collects = 0;
    int infos = 0;
    unsigned lastEvent = 0;
};

Vec2 centreOf(const engine::Node* node) {
    return node->convertToWorldSpace(Vec2(node->getContentSize().width / 2, node->getContentSize().height / 2));
}

TEST_F(ObjectDialogTest, ATapOnABarButtonReachesTheObjectsHandler) {
    engine::RefPtr<CountingMine> mine(new CountingMine());
    // new leaves one reference and the RefPtr adds a second. Giving the first one back makes the
    // RefPtr the sole owner, without the autorelease pool being involved.
    mine->release();
    mine->type = "RES_1";
    mine->level = 10;
    mine->showInfo(true);
    runFor(0.3);
    fr::Button* collect = bar()->getButton("harvest_gold.png");
    ASSERT_NE(collect, nullptr);
    const Vec2 at = centreOf(collect);
    testing_support::Fingers fingers;
    // down returns the touch that up then ends at the same point. Pressing and releasing inside
    // the button is what raises the touch-up-inside event checked below.
    fingers.up(fingers.down(at.x, at.y), at.x, at.y);
    EXPECT_EQ(mine->collects, 1);
    EXPECT_EQ(mine->lastEvent, engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    // The info button stands in the same row, so this shows that the tap went to one handler only.
    EXPECT_EQ(mine->infos, 0);
}

TEST_F(ObjectDialogTest, AnObjectThatDoesNotOverrideCollectIgnoresTheTap) {
    auto* mine = held(make<ResourcesObject>("RES_1", 2, 10));
    mine->showInfo(true);
    runFor(0.3);
    fr::Button* collect = bar()->getButton("harvest_gold.png");
    ASSERT_NE(collect, nullptr);
    const Vec2 at = centreOf(collect);
    testing_support::Fingers fingers;
    fingers.up(fingers.down(at.x, at.y), at.x, at.y);
    // The tap runs into the base class's collect, and the bar must come through it unchanged,
    // still showing the same object.
    EXPECT_EQ(bar()->getMapObject(), mine);
}

TEST_F(ObjectDialogTest, ShowInfoSlidesTheBarUpAndAwayAgain) {
    const float U = static_cast<float>(BORDER_SIZE);
    auto* mine = held(make<ResourcesObject>("RES_1", 2, 3));
    mine->showInfo(true);
    EXPECT_EQ(bar()->getParent(), gameScreen());
    EXPECT_EQ(bar()->getZOrder(), 2);
    EXPECT_EQ(mine->getObjectDialog(), bar());
    const float x = engine::Director::getInstance()->getVisibleSize().width / 2;
    runFor(0.3);
    EXPECT_FLOAT_EQ(bar()->getPosition().x, x);
    // The slide starts at -10U, rises by 22.5U and comes back by 3U, so the bar rests at 9.5U.
    EXPECT_FLOAT_EQ(bar()->getPosition().y, -10 * U + 22.5f * U - 3 * U);
    EXPECT_EQ(bar()->getButtons().size(), 3u);

    mine->showInfo(false);
    EXPECT_EQ(mine->getObjectDialog(), nullptr);
    // The buttons are switched off as soon as closing begins, while the bar is still visible.
    // Otherwise a tap during the slide could reach an object that has already been deselected.
    for (fr::Button* button : bar()->getButtons()) EXPECT_FALSE(button->isTouchEnabled());
    runFor(0.3);
    EXPECT_EQ(bar()->getParent(), nullptr);
    // Only after the slide is the bar emptied and its size set back to zero, so the next object
    // starts with a clean layout.
    EXPECT_TRUE(bar()->getButtons().empty());
    EXPECT_TRUE(bar()->getChildren().empty());
    EXPECT_EQ(bar()->getContentSize(), engine::Size(0, 0));
}

TEST_F(ObjectDialogTest, AnObjectNoLongerShownLeavesTheBarToTheNextOne) {
    auto* first = held(make<ResourcesObject>("RES_1", 2, 3));
    auto* second = held(make<ResourcesObject>("RES_2", 2, 3));
    first->showInfo(true);
    second->showInfo(true);
    runFor(0.3);
    // The bar has already passed to the second object. The late call from the first must not close
    // it, so an object may close the bar only while the bar is its own.
    first->showInfo(false);
    runFor(0.3);
    EXPECT_EQ(bar()->getParent(), gameScreen());
    EXPECT_EQ(bar()->getMapObject(), second);
    EXPECT_NE(bar()->getButton("harvest_elixir.png"), nullptr);
}

TEST_F(ObjectDialogTest, StartHeightByGameState) {
    const float U = static_cast<float>(BORDER_SIZE);
    struct Case {
        const char* name;
        int gameState;
        bool editing;
        float start;
    };
    const Case cases[] = {
        {"own city", 0, false, -10 * U}, {"scouting", 12, false, 4.5f * U}, {"layout editing", 0, true, 8.5f * U}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameDataMgr::gameState = c.gameState;
        GameDataMgr::isEditMode = c.editing;
        select(make<ResourcesObject>("RES_1", 2, 3));
        // Read right after select, before any frame has run, so this is the starting point of the
        // slide and not its end.
        EXPECT_FLOAT_EQ(bar()->getPosition().y, c.start);
    }
}

TEST_F(ObjectDialogTest, AnObjectThatMayNotShowItsInformationOpensNoBar) {
    auto* mine = make<ResourcesObject>("RES_1", 2, 3);
    mine->canShowInfo = false;
    mine->showInfo(true);
    // Calling bar() may create the bar just for this check, so having no parent, not being absent,
    // is the sign that it was not shown.
    EXPECT_EQ(bar()->getParent(), nullptr);
    EXPECT_EQ(mine->getObjectDialog(), nullptr);
}

TEST_F(ObjectDialogTest, AnObjectReleasedWhileTheBarClosesLeavesNothingDangling) {
    // Made with a plain new and not handed to a pool, so the test owns the single reference and
    // decides the exact moment of destruction.
    auto* mine = new CountingMine();
    mine->type = "RES_1";
    mine->level = 3;
    mine->showInfo(true);
    runFor(0.3);
    mine->showInfo(false);
    // Much shorter than the 0.3 seconds given to a whole slide, so the bar is still on its way
    // down when the object goes.
    step(0.05f);
    // Drops the last reference, which works only because the bar does not keep its object alive.
    // The object has to clear itself from the bar when it is destroyed, and both getters must then
    // return null.
    mine->release(); // gone while the bar slides down
    EXPECT_EQ(bar()->getMapObject(), nullptr);
    EXPECT_EQ(bar()->getListener(), nullptr);
    runFor(0.3);
    EXPECT_EQ(bar()->getParent(), nullptr);
    // The kept buttons come back for the next object with no trace of the old one.
    auto* next = make<ResourcesObject>("RES_1", 2, 3);
    select(next);
    // The upgrade button is reused for later objects. Exactly one target means that the old
    // object's was removed and the new one's was added once; a leftover would make it two.
    EXPECT_EQ(bar()->upgradeButton->countTargetsForControlEvent(engine::CONTROL_EVENT_TOUCH_UP_INSIDE), 1u);
}

TEST_F(ObjectDialogTest, ANewObjectReleasedWithItsAcceptButtonLeavesNoCallToIt) {
    auto* fresh = new CountingMine();
    fresh->type = "RES_1";
    fresh->state = 255;
    // State 255 hangs the accept button on the object's own node, so button and object are tied
    // together in both directions when the object dies.
    select(fresh);
    fresh->release();
    EXPECT_EQ(bar()->acceptButton->countTargetsForControlEvent(engine::CONTROL_EVENT_TOUCH_UP_INSIDE), 0u);
    // Fires the button after the object is gone. With a target left behind, this would call into
    // freed memory instead of doing nothing.
    bar()->acceptButton->sendActionsForControlEvents(engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
}

TEST_F(ObjectDialogTest, TheBarIsOnThePopupListOnlyWhileOffScreen) {
    CityMgr* city = CityMgr::getInstance();
    // Counts the entries, not just whether one exists, so a bar listed twice would be noticed too.
    // It calls bar(), which would make a new bar after a destroy, so the last check below reads
    // the list directly.
    auto listed = [&] {
        const auto& list = city->getPopupDialogs();
        return std::count(list.begin(), list.end(), static_cast<engine::Ref*>(bar()));
    };
    auto* mine = held(make<ResourcesObject>("RES_1", 2, 3));
    mine->showInfo(true);
    EXPECT_EQ(listed(), 0);
    // Hiding all popups must not touch a bar that is on the screen; it is not listed then, so it
    // stays where it is.
    city->hideAllPopup(nullptr);
    EXPECT_EQ(bar()->getParent(), gameScreen());
    mine->showInfo(false);
    runFor(0.3);
    // Once the slide has ended the bar is back on the list, exactly once.
    EXPECT_EQ(listed(), 1);
    ObjectDialog::destroyInstance();
    EXPECT_TRUE(city->getPopupDialogs().empty()) << "a destroyed bar leaves the list";
}

struct CountingTutorial : TutorialMgr {
    // Marks the tutorial as running from the start. run only counts, so no real tutorial step can
    // change the screen during the test.
    CountingTutorial() { setDoing(true); }
    void run() override { ++runs; }
    int runs = 0;
};

TEST_F(ObjectDialogTest, EnteringAndLeavingTheScreenAdvanceARunningTutorial) {
    auto* tutorial = TutorialMgr::makeInstanceAs<CountingTutorial>();
    select(make<ResourcesObject>("RES_1", 2, 3));
    // The first advance comes with the start itself, before any frame has run. The second is
    // checked only after the closing slide.
    EXPECT_EQ(tutorial->runs, 1);
    bar()->closeDialog();
    runFor(0.3);
    EXPECT_EQ(tutorial->runs, 2);
}

TEST_F(ObjectDialogTest, LowZoomHidesTheSidePartsWhileTheBarIsShown) {
    CityMgr::getInstance();
    CityScreens* screens = CityScreens::getInstance();
    // Only the two side parts are given, because they are the ones hidden at low zoom; the null
    // places stand for parts this test does not need.
    screens->setCityGuiParts(CityGuiLeft::create(), CityGUIRight::create(), nullptr, nullptr, nullptr);
    // Has to be set before the selection, since hiding is decided when the bar comes up.
    MapMgr::scale = 0.5;
    select(make<ResourcesObject>("RES_1", 2, 3));
    EXPECT_FALSE(screens->getCityGuiLeft()->isVisible());
    EXPECT_FALSE(screens->getCityGUIRight()->isVisible());
    bar()->closeDialog();
    runFor(0.3);
    EXPECT_TRUE(screens->getCityGuiLeft()->isVisible());
    // The left part must come back with its buttons out, not merely be visible again.
    EXPECT_TRUE(screens->getCityGuiLeft()->isButtonShown());
    EXPECT_TRUE(screens->getCityGUIRight()->isVisible());
}

TEST_F(ObjectDialogTest, PhotoSharingModeFromTheTownHall) {
    CityMgr::getInstance();
    CityScreens* screens = CityScreens::getInstance();
    screens->setCityGUITopRight(CityGUITopRight::create());
    screens->setCityGuiParts(CityGuiLeft::create(), CityGUIRight::create(), CityGUITopLeft::create(),
                             CityGUITopCenter::create(), ChatGui::create());
    auto* hall = held(make<TownHallObject>("TOW_1", 2, 5));
    hall->showInfo(true);
    runFor(0.3);
    fr::Button* share = bar()->getButton("btn_share.png");
    ASSERT_NE(share, nullptr);
    testing_support::Fingers fingers;
    Vec2 at = centreOf(share);
    fingers.up(fingers.down(at.x, at.y), at.x, at.y);
    // The tap on share switches to game state 7 and replaces the row at once: the hall's normal
    // buttons give way to confirm and cancel.
    EXPECT_EQ(GameDataMgr::gameState, 7);
    EXPECT_EQ(row(), (std::vector<std::string>{"accept_share.png: CONFIRM", "cancel_icon.png: CANCEL_UPGRADE"}));
    // The pointers are kept so that the same five parts can be checked again after cancelling. The
    // top left part is not among them: it stays visible and only hides its buttons.
    const engine::Node* hidden[] = {screens->getCityGUIRight(), screens->getCityGuiLeft(),
                                    screens->getCityGUITopRight(), screens->getCityGUITopCenter(),
                                    screens->getChatGui()};
    for (const engine::Node* part : hidden) EXPECT_FALSE(part->isVisible()) << part->typeName();
    EXPECT_FALSE(screens->getCityGUITopLeft()->isButtonShown());

    // The new row must have come to rest before the position of its cancel button is taken for the
    // next tap.
    runFor(0.3);
    fr::Button* cancel = bar()->getButton("cancel_icon.png");
    ASSERT_NE(cancel, nullptr);
    at = centreOf(cancel);
    // Forgets the first tap, so the second begins without any earlier touch.
    fingers.clear();
    fingers.up(fingers.down(at.x, at.y), at.x, at.y);
    // Cancelling leads back to the own city, brings all hidden parts back and closes the bar,
    // which is gone once the slide has run.
    EXPECT_EQ(GameDataMgr::gameState, 0);
    for (const engine::Node* part : hidden) EXPECT_TRUE(part->isVisible()) << part->typeName();
    EXPECT_TRUE(screens->getCityGUITopLeft()->isButtonShown());
    runFor(0.3);
    EXPECT_EQ(bar()->getParent(), nullptr);
}

TEST_F(ObjectDialogTest, AListenerThatIsNoMapObjectGetsAnEmptyBar) {
    struct Stray : ObjectDialogListener {};
    Stray stray;
    // The listener is an object on the stack that is no MapObject. The bar must log it and store
    // null instead of the pointer, which would dangle as soon as the test returns.
    bar()->setListener(&stray);
    EXPECT_TRUE(bar()->getButtons().empty());
    EXPECT_EQ(bar()->getListener(), nullptr);
    EXPECT_TRUE(log->contains("no map object"));
}

TEST_F(ObjectDialogTest, MissingPicturesGiveALogLineAndAButtonWithoutPicture) {
    engine::SpriteFrameCache::getInstance()->removeSpriteFrames();
    // The bar keeps its buttons for reuse, so it is destroyed to make sure they are built again
    // after the pictures have gone.
    ObjectDialog::destroyInstance();
    select(make<ResourcesObject>("RES_1", 2, 3));
    EXPECT_EQ(bar()->getButtons().size(), 3u);
    // The button is still found by the name it was asked to show, so getButton does not depend on
    // the picture having been loaded.
    EXPECT_NE(bar()->getButton("harvest_gold.png"), nullptr);
    EXPECT_TRUE(log->contains("no sprite frame harvest_gold.png"));
}

TEST_F(ObjectDialogTest, StatusSignShowsItsText) {
    engine::RefPtr<StatusBuilding> sign(StatusBuilding::create());
    ASSERT_NE(sign->label, nullptr);
    // The label exists from the start with an empty text, so setStatus only has to change it and
    // can be called at any time after create.
    EXPECT_EQ(sign->label->getString(), "");
    sign->setStatus("FULL");
    EXPECT_EQ(sign->label->getString(), "FULL");
}

} // namespace
