// The hero and god window: which buttons each view shows (a hero's skills from level 10, a god's
// always; no next level at the top), the next-level switch, the town hall's requirement, the
// figure bars with their bonuses, the picture and description, and the hero's and god's skill
// pages.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Event/GodSkillInfo.h"
#include "Game/GUIs/Event/KQSkillInfo.h"
#include "Game/Map/MapMgr.h"
#include "Game/MapObject/InfoBar.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/GodInfoGUI.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/TownHallObject.h"
#include "engine/files/UserDefault.h"
#include "widgets/UIWidget.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

using layout_widgets::isShown;
using layout_widgets::labelText;

// Opens the hero and god window for a unit code and level and checks the buttons, figures and
// pages it then shows. The first fixture offers the opening and a king's altar; the one derived
// from it adds a full set of config documents, so that the expected figures can be worked out by
// hand. Documents go into UserDefault under their file names and reach the game when JsonMgr::init
// runs again. The window, the skill pages, GameDataMgr and MapMgr::scale outlive a single test,
// which is why buildings are removed and overrides withdrawn afterwards.
class GodInfo : public dialog_testing::DialogStage {
protected:
    // With `upgrade` false the window opens on the unit's current level without the upgrade
    // button; true opens the view that offers the upgrade and compares with the next level.
    static GodInfoGUI* open(const std::string& code, int level, bool upgrade = false) {
        GodInfoGUI* info = GodInfoGUI::getInstance();
        info->startDialog(code, level, upgrade);
        return info;
    }
    // The king's altar in the city, at `level`.
    static KQBarrack* addKingsAltar(int id, int level) {
        // The altar joins the list of the shared GameDataMgr, so a test that adds one takes it out
        // again with removeBuilding.
        auto* altar = new KQBarrack();
        altar->id = id;
        altar->type = "KQB_1";
        altar->level = level;
        altar->state = MapObject::kStateNormal;
        GameDataMgr::getInstance()->addToList(altar);
        return altar;
    }
};

TEST_F(GodInfo, TheViewsShowTheButtonsOfTheUnitAndItsLevel) {
    // The king's altar up to level 12, with the king's records at 9, 10 and 12.
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    // A hero's cap stands under the code of the altar, KQB_1 for ARM_11, while a god's stands
    // under its own code.
    defaults->setStringForKey("BuildCap.json", R"({"KQB_1": 12, "ARM_13": 5})");
    defaults->setStringForKey("KingQueen.json", R"({"ARM_11": {"9": {"hitpoints": 1}, "10": {"hitpoints": 2},
                                                                 "12": {"hitpoints": 3}}})");
    JsonMgr::getInstance()->init();
    struct Case {
        const char* code;
        int level;
        bool more, next;
    };
    // Level 10 offers a next level although the records skip 11, so the button does not depend on
    // a record for the level just above. At 12 the cap is reached and the button goes. ARM_13 has
    // btn_more at level 1 already, where the king at 9 has none.
    const Case cases[] = {
        {"ARM_11", 9, false, true},
        {"ARM_11", 10, true, true},
        {"ARM_11", 12, true, false},
        {"ARM_13", 1, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + " " + std::to_string(c.level));
        GodInfoGUI* info = open(c.code, c.level);
        EXPECT_EQ(isShown(info->getRoot(), "btn_more"), c.more);
        EXPECT_EQ(isShown(info->getRoot(), "btn_next_level"), c.next);
        EXPECT_EQ(isShown(info->getRoot(), "L_VIEW_NEXT_LEVEL"), c.next);
        EXPECT_FALSE(isShown(info->getRoot(), "upgrade"));
        EXPECT_FALSE(info->isShowingNext());
    }
    // UserDefault and JsonMgr keep their contents after the test, so the two documents are set
    // again and init is repeated; without it the tables would still hold the records above.
    defaults->setStringForKey("BuildCap.json", "");
    defaults->setStringForKey("KingQueen.json", "");
    JsonMgr::getInstance()->init();
}

TEST_F(GodInfo, TheNextLevelButtonSwitchesBetweenTheTwoViews) {
    GodInfoGUI* info = open("ARM_11", 1);
    fr::Button* next = layout_widgets::hostedButton(info->getRoot(), "btn_next_level");
    ASSERT_NE(next, nullptr);
    info->onButtonClick(next, 0);
    EXPECT_TRUE(info->isShowingNext());
    // The label names the view a press leads to, not the one on screen, so it reads
    // L_CURRENT_LEVEL while the next level is shown.
    EXPECT_EQ(labelText(info->getRoot(), "L_VIEW_NEXT_LEVEL"), localizedText("L_CURRENT_LEVEL"));
    info->onButtonClick(next, 0);
    EXPECT_FALSE(info->isShowingNext());
    EXPECT_EQ(labelText(info->getRoot(), "L_VIEW_NEXT_LEVEL"), localizedText("L_VIEW_NEXT_LEVEL"));
}

TEST_F(GodInfo, TheUpgradeWaitsForTheTownHallTheAltarAsksFor) {
    GameDataMgr* d = GameDataMgr::getInstance();
    auto* hall = new TownHallObject();
    hall->id = -30;
    hall->type = "TOW_1";
    hall->level = 7;
    hall->state = MapObject::kStateNormal;
    d->addToList(hall);
    KQBarrack* altar = addKingsAltar(-31, 1);
    struct Case {
        int required;
        bool waits;
    };
    // The hall has level 7: an altar that asks for 8 waits, one that asks for 7 does not, so an
    // equal level is enough.
    for (const Case& c : {Case{8, true}, Case{7, false}}) {
        SCOPED_TRACE(c.required);
        // Set before the window opens, because the label and the state of the button are settled
        // by the opening.
        altar->townHallLevelRequired = c.required;
        GodInfoGUI* info = open("ARM_11", 1, true);
        EXPECT_TRUE(isShown(info->getRoot(), "upgrade"));
        EXPECT_EQ(isShown(info->getRoot(), "level_required"), c.waits);
        EXPECT_EQ(layout_widgets::hostedButton(info->getRoot(), "upgrade")->isEnabled(), !c.waits);
    }
    // An altar or hall left in the list would still be there for later tests that open the upgrade
    // view.
    d->removeBuilding(altar);
    d->removeBuilding(hall);
}

// ---- figures, picture, description and skill pages --------------------------------------------

// The king up to level 12 (skill levels 1 to 3 from level 10: the one at 9 does not count yet),
// Hera and Ares up to 3.
constexpr const char* kCaps = R"({"KQB_1": 12, "ARM_14": 3, "ARM_15": 3})";
// Keyed by unit code and then hero level. regenTime is in seconds, and skillLevel is the key into
// the unit's rows in the skill table below, so hero level 12 leads to skill row 3.
constexpr const char* kHeroes = R"({
    "ARM_11": {"9": {"hitpoints": 300, "damagePerAttack": 40, "regenTime": 600, "skillLevel": 1},
               "10": {"hitpoints": 320, "damagePerAttack": 45, "regenTime": 660, "skillLevel": 1},
               "11": {"hitpoints": 340, "damagePerAttack": 50, "regenTime": 720, "skillLevel": 2},
               "12": {"hitpoints": 400, "damagePerAttack": 60, "regenTime": 900, "skillLevel": 3}}})";
// The king's rows are keyed by skill level, the gods' by the god's own level. The king's
// damageIncrease runs 10, 20, 20, which gives one step with a gain and one without, and his
// speedIncrease is above zero at skill level 2 alone.
constexpr const char* kSkills = R"({
    "S_ARM_11": {"1": {"abilityTime": 5, "damageIncrease": 10, "speedIncrease": 0, "healthRecovery": 100,
                       "summonedUnits": 2},
                 "2": {"abilityTime": 6, "damageIncrease": 20, "speedIncrease": 5, "healthRecovery": 150,
                       "summonedUnits": 3},
                 "3": {"abilityTime": 8, "damageIncrease": 20, "speedIncrease": 0, "healthRecovery": 200,
                       "summonedUnits": 4}},
    "S_ARM_14": {"1": {"healthRecovery": 50}, "2": {"healthRecovery": 80}, "3": {"healthRecovery": 120}},
    "S_ARM_15": {"1": {"damageIncrease": 7}, "2": {"damageIncrease": 9}, "3": {"damageIncrease": 12}}})";
// percentSkill feeds the SkillRate bar and timeSkill the stun time in seconds. ARM_15 has no
// timeSkill, as its second passive bar takes the spell's damage instead.
constexpr const char* kGods = R"({
    "ARM_14": {"1": {"percentSkill": 20, "timeSkill": 1.5}, "2": {"percentSkill": 25, "timeSkill": 2.0},
               "3": {"percentSkill": 30, "timeSkill": 3.0}},
    "ARM_15": {"1": {"percentSkill": 10}, "2": {"percentSkill": 15}, "3": {"percentSkill": 20}}})";
constexpr const char* kSpells = R"({"SPE_7": {"1": {"damagePerStrike": 70}, "2": {"damagePerStrike": 90},
                                              "3": {"damagePerStrike": 120}}})";
// A clan skill that shortens the heroes' regeneration by 20 %.
constexpr const char* kClanSkills = R"({"7": {"1": {"buff": 20, "typeBuff": "KING_QUEEN_HOLY_REGEN_TIME"}}})";

// Replaces six config documents, so that each expected figure follows from the tables above, and
// undoes the shared state its tests touch.
class GodFigures : public GodInfo {
protected:
    void SetUp() override {
        GodInfo::SetUp();
        configure({{"BuildCap.json", kCaps},
                   {"KingQueen.json", kHeroes},
                   {"SkillHero.json", kSkills},
                   {"Troop.json", kGods},
                   {"SpellLevel.json", kSpells},
                   {"ClanSkill.json", kClanSkills}});
        // Kept because the description test changes the scale; TearDown puts this value back even
        // when that test stops early.
        scale = MapMgr::scale;
    }
    void TearDown() override {
        MapMgr::scale = scale;
        GameDataMgr* d = GameDataMgr::getInstance();
        // The clan, its skill and the HP_TROOP buff come from the bonus test; left in place they
        // would change the hit points and the regeneration time in later tests.
        d->shownInfo.clan.id = 0;
        d->shownInfo.clanSkills.clear();
        d->updateBuff("HP_TROOP", 0);
        // The skill pages are shared instances that hold the bars of their last update, so the
        // next test gets new ones.
        GodSkillInfo::destroyInstance();
        KQSkillInfo::destroyInstance();
        // Names the same six documents as SetUp. A document added there has to be added here too,
        // or it would stay in force after these tests.
        std::vector<std::pair<const char*, std::string>> none;
        for (const char* file :
             {"BuildCap.json", "KingQueen.json", "SkillHero.json", "Troop.json", "SpellLevel.json", "ClanSkill.json"})
            none.push_back({file, ""});
        configure(none);
        GodInfo::TearDown();
    }
    static void configure(const std::vector<std::pair<const char*, std::string>>& documents) {
        // Stores every document before the single init, so that the tables are read with all of
        // them in place.
        for (const auto& d : documents) engine::UserDefault::getInstance()->setStringForKey(d.first, d.second);
        JsonMgr::getInstance()->init();
    }
    // Calls the window's click handler directly, not through a touch, so a press says nothing
    // about whether the button is shown or enabled.
    static void press(GodInfoGUI* info, const char* button) {
        info->onButtonClick(layout_widgets::hostedButton(info->getRoot(), button), 0);
    }
    // The titles of the bars on `holder`, bottom to top.
    static std::vector<std::string> titles(engine::Node* holder) {
        std::vector<std::string> out;
        // A missing holder gives an empty list, so the size check of the caller fails and no null
        // pointer is followed.
        if (!holder) return out;
        // Children that are not bars are passed over by the cast. The titles keep the order of the
        // children, and the tests rely on it when they pick a bar by its index.
        for (engine::Node* n : holder->getChildren())
            if (auto* bar = dynamic_cast<InfoBar*>(n)) out.push_back(bar->getTitleLabel()->getString());
        return out;
    }
    static std::string head(const std::string& key, const std::string& rest) { return localizedText(key) + rest; }
    // rfind with position 0 can match only at the very start, so it does not search the rest of
    // the text. A title may go on after the part that is compared.
    static bool startsWith(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }
    double scale = 1;
};

TEST_F(GodFigures, EachViewStacksItsFourFiguresWithTheirTitles) {
    const std::string regen = localizedText("TIME_REG") + ": ";
    struct Case {
        const char* name;
        bool next;
        std::vector<std::string> starts; // bottom to top
    };
    // Worked from the hero records of levels 11 and 12: skill level 3 - 2 = 1, hit points 400 -
    // 340 = 60, damage 60 - 50 = 10. The time is the exception, as the next view shows 900 s by
    // itself and not 720 plus 180.
    const Case cases[] = {
        {"current level 11 against 12",
         false,
         {head("SKILL_LEVEL", ": 2"), regen + Utility::timeToShortStringCap(720), head("Hitpoints_Icon", ": 340"),
          head("Damage_Icon", ": 50")}},
        // The next level's time in the title, the next level's part in the others.
        {"next level 12",
         true,
         {head("SKILL_LEVEL", ": 2 + 1"), regen + Utility::timeToShortStringCap(900),
          head("Hitpoints_Icon", ": 340 + 60"), head("Damage_Icon", ": 50 + 10")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GodInfoGUI* info = open("ARM_11", 11);
        // The opening in each row starts on the current level, so a single press reaches the next
        // one.
        if (c.next) press(info, "btn_next_level");
        const std::vector<std::string> shown = titles(info->getFigures());
        ASSERT_EQ(shown.size(), c.starts.size());
        for (size_t i = 0; i < shown.size(); ++i)
            EXPECT_TRUE(startsWith(shown[i], c.starts[i])) << shown[i] << " / " << c.starts[i];
    }
    // The upgrade view compares with the next level as well.
    GodInfoGUI* info = open("ARM_11", 11, true);
    // Checked before the third title is taken, since an index past the end of a vector is
    // undefined.
    ASSERT_EQ(titles(info->getFigures()).size(), 4u);
    EXPECT_TRUE(startsWith(titles(info->getFigures())[2], head("Hitpoints_Icon", ": 340 + 60")));
}

TEST_F(GodFigures, TheCurrentViewShowsTheClanAndItemBonuses) {
    GameDataMgr* d = GameDataMgr::getInstance();
    d->shownInfo.clan.id = 5;
    d->shownInfo.clan.level = 1;
    // Skill 7 at level 1 leads to the entry "7", "1" of kClanSkills. It is set on shownInfo, the
    // player being looked at, and not on myInfo.
    d->shownInfo.clanSkills = {{7, 1}};
    d->updateBuff("HP_TROOP", 10);
    GodInfoGUI* info = open("ARM_11", 9);
    const std::vector<std::string> shown = titles(info->getFigures());
    ASSERT_EQ(shown.size(), 4u);
    // 20 % of 600 s saved, and 10 % of 300 hit points added.
    EXPECT_EQ(shown[1], localizedText("TIME_REG") + ": " + Utility::timeToShortStringCap(600) + " -" +
                            Utility::timeToShortStringCap(120));
    // A bonus is written with one decimal and no space after its plus, which sets it apart from a
    // next-level part such as " + 60".
    EXPECT_NE(shown[2].find(" +30.0"), std::string::npos) << shown[2];
    // The buff is for hit points alone, so the damage title must have no plus at all.
    EXPECT_EQ(shown[3].find('+'), std::string::npos) << shown[3];
    // The next level's view carries no bonus.
    press(info, "btn_next_level");
    // Compared as a whole: the 660 s of level 10 stand alone, without the clan's 20 % (132 s)
    // behind them.
    EXPECT_EQ(titles(info->getFigures())[1], localizedText("TIME_REG") + ": " + Utility::timeToShortStringCap(660));
}

TEST_F(GodFigures, ThePictureAndTheDescriptionFollowTheUnitAndTheView) {
    GodInfoGUI* info = open("ARM_14", 1);
    ASSERT_NE(info->getAvatarNode(), nullptr);
    ASSERT_EQ(info->getAvatarNode()->getChildren().size(), 1u);
    EXPECT_EQ(info->getAvatarNode()->getChildren().at(0)->getName(), "tarn_gui/NewProject/unpack_god/big_god_1.png");
    std::string text = localizedText("Information_ARM_14");
    const std::string title = localizedText("ARM_14") + " " + localizedText("LEVEL") + " 1";
    // Swaps each "@Name", five characters long, for the unit's title. The search goes on behind
    // the inserted title, so a title that held the marker itself could not keep the loop going for
    // ever.
    for (size_t at = text.find("@Name"); at != std::string::npos; at = text.find("@Name", at + title.size()))
        text.replace(at, 5, title);
    ASSERT_NE(info->getDescription(), nullptr);
    EXPECT_EQ(info->getDescription()->getString(), text);
    EXPECT_TRUE(info->getDescription()->isVisible());
    // A hero's picture stands on its background; one picture per opening.
    info = open("ARM_11", 10);
    // Still one child after the second opening, so the god's picture has made way for the hero's.
    ASSERT_EQ(info->getAvatarNode()->getChildren().size(), 1u);
    EXPECT_EQ(info->getAvatarNode()->getChildren().at(0)->getName(), "upgrade_troop/icon/troop_bg.png");
    // A small screen hides the description, and so does the upgrade view.
    MapMgr::scale = 0.5;
    info = open("ARM_11", 10);
    EXPECT_FALSE(info->getDescription()->isVisible());
    // Back to 1 so that the upgrade view alone accounts for the next hiding; the last opening then
    // shows that the description returns.
    MapMgr::scale = 1;
    info = open("ARM_11", 10, true);
    EXPECT_FALSE(info->getDescription()->isVisible());
    info = open("ARM_11", 10);
    EXPECT_TRUE(info->getDescription()->isVisible());
}

TEST_F(GodFigures, TheUpgradeViewShowsTheAltarsCostOnItsButton) {
    GameDataMgr* d = GameDataMgr::getInstance();
    KQBarrack* altar = addKingsAltar(-32, 10);
    // The costs are set on the altar because the hero's upgrade is the upgrade of that building.
    altar->costDarkElixir = 5000;
    altar->uraniumCost = 40;
    GodInfoGUI* info = open("ARM_11", 10, true);
    EXPECT_NE(info->getCostRow(), nullptr);
    // A second opening replaces the row.
    open("ARM_11", 10, true);
    CustomExt::UIWidget* label = layout_widgets::find(info->getRoot(), "upgrade_button_label");
    ASSERT_NE(label, nullptr);
    int rows = 0;
    // Adds 1 for each child that carries the cost tag, so a row left over from the first opening
    // would make 2.
    for (engine::Node* n : label->getChildren()) rows += n->getTag() == GodInfoGUI::kCostTag;
    EXPECT_EQ(rows, 1);
    d->removeBuilding(altar);
}

TEST_F(GodFigures, MoreSwitchesBetweenTheFiguresAndTheUnitsSkillPage) {
    struct Case {
        const char* code;
        int level;
        bool god;
    };
    // The king needs level 10 here, the first with a skill page; a god has one from level 1.
    for (const Case& c : {Case{"ARM_14", 1, true}, Case{"ARM_11", 10, false}}) {
        SCOPED_TRACE(c.code);
        GodInfoGUI* info = open(c.code, c.level);
        press(info, "btn_more");
        ASSERT_TRUE(info->isShowingSkills());
        ASSERT_NE(info->getSkillPage(), nullptr);
        // The cast succeeds only for the god's page, so the hero's row expects null from it.
        EXPECT_EQ(dynamic_cast<GodSkillInfo*>(info->getSkillPage()) != nullptr, c.god);
        EXPECT_NE(info->getSkillPage()->getParent(), nullptr);
        EXPECT_FALSE(isShown(info->getRoot(), "panel_info"));
        // Kept because getSkillPage gives null once the page is closed. The page itself is a
        // shared instance that lives on until TearDown, so its parent can still be asked for.
        SkillInfoPage* page = info->getSkillPage();
        press(info, "btn_more");
        EXPECT_FALSE(info->isShowingSkills());
        EXPECT_EQ(info->getSkillPage(), nullptr);
        EXPECT_EQ(page->getParent(), nullptr);
        EXPECT_TRUE(isShown(info->getRoot(), "panel_info"));
        // An opening starts on the figures.
        press(info, "btn_more");
        info = open(c.code, c.level);
        EXPECT_FALSE(info->isShowingSkills());
        // The press before this opening left the skill page up, so the opening has to detach it as
        // well as reset the flag.
        EXPECT_EQ(page->getParent(), nullptr);
    }
}

TEST_F(GodFigures, TheHeroSkillPageComparesTheSkillLevelWithTheTopAndTheNext) {
    // This title has no space after its colon or around its plus, unlike the other bars.
    const std::string boost = localizedText("Boost_Damage_Icon") + ":";
    struct Case {
        const char* name;
        int level;
        bool next;
        int shownSkill;
        std::string damageTitle;
        size_t bars;
    };
    // The speed bar follows the skill level shown, not the current one. From hero level 11 the
    // step goes from skill 2 with speed 5 to skill 3 with speed 0, and the fifth bar is missing;
    // from level 10 it goes to skill 2, and the bar is there.
    const Case cases[] = {
        // Below level 10 the hero has no skill yet: all zeros.
        {"level 9", 9, false, 0, boost + "0", 4},
        {"level 10", 10, false, 1, boost + "10", 4},
        // The next skill level deals more: its part is added; the speed bar comes with its speed.
        {"level 10, next", 10, true, 2, boost + "10+10", 5},
        // The same damage at the next skill level: the current value alone.
        {"level 11, next", 11, true, 3, boost + "20", 4},
    };
    KQSkillInfo* page = KQSkillInfo::getInstance();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same page is filled again for each row, so the exact number of bars also shows that
        // those of the row before are gone.
        page->updateData("ARM_11", c.level, c.next);
        EXPECT_EQ(labelText(page->getRoot(), "lb_active_skill_level"),
                  localizedText("Level") + std::to_string(c.shownSkill));
        const std::vector<std::string> shown = titles(page->barsOf(KQSkillInfo::kBarPanel));
        ASSERT_EQ(shown.size(), c.bars);
        EXPECT_EQ(shown[2], c.damageTitle);
    }
    page->updateData("ARM_11", 10, false);
    EXPECT_EQ(titles(page->barsOf(KQSkillInfo::kBarPanel))[0],
              localizedText("Duration_Icon") + ": " + Utility::timeToShortStringCap(5));
    // The duration takes the next skill level's 6 s alone, where the damage bar would add the
    // difference.
    page->updateData("ARM_11", 10, true);
    EXPECT_EQ(titles(page->barsOf(KQSkillInfo::kBarPanel))[0],
              localizedText("Duration_Icon") + ": " + Utility::timeToShortStringCap(6));
}

TEST_F(GodFigures, TheGodSkillPageShowsEachGodsOwnFigures) {
    struct Case {
        const char* code;
        bool next;
        std::string active;
        std::vector<std::string> passive;
    };
    // Each row is at level 2 and its next view at 3. Hera's recovery gives 120 - 80 = 40 and her
    // stun time 3.0 - 2.0 = 1.0, with the unit written once, after the sum.
    const Case cases[] = {
        {"ARM_14",
         false,
         head("HP_REGEN", ": 80"),
         {head("SkillRate", ": 25"), localizedText("STUN_TIME") + ": 2.0 s"}},
        {"ARM_14",
         true,
         head("HP_REGEN", ": 80 + 40"),
         {head("SkillRate", ": 25 + 5"), localizedText("STUN_TIME") + ": 2.0 + 1.0 s"}},
        // Ares strikes with the spell's damage.
        {"ARM_15", false, head("Damage_Icon", ": 9"), {head("SkillRate", ": 15"), head("Damage_Icon", ": 90")}},
        {"ARM_15",
         true,
         head("Damage_Icon", ": 9 + 3"),
         {head("SkillRate", ": 15 + 5"), head("Damage_Icon", ": 90 + 30")}},
    };
    GodSkillInfo* page = GodSkillInfo::getInstance();
    ASSERT_NE(page, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.code) + (c.next ? " next" : ""));
        page->updateData(c.code, 2, c.next);
        // Both skills carry the god's own level, and the next view shows 3 by itself, not "2 + 1".
        const std::string level = localizedText("Level") + (c.next ? "3" : "2");
        EXPECT_EQ(labelText(page->getRoot(), "lb_active_skill_level"), level);
        EXPECT_EQ(labelText(page->getRoot(), "lb_passive_skill_level"), level);
        const std::vector<std::string> active = titles(page->barsOf(GodSkillInfo::kActiveBars));
        ASSERT_EQ(active.size(), 1u);
        EXPECT_TRUE(startsWith(active[0], c.active)) << active[0];
        const std::vector<std::string> passive = titles(page->barsOf(GodSkillInfo::kPassiveBars));
        ASSERT_EQ(passive.size(), c.passive.size());
        for (size_t i = 0; i < passive.size(); ++i)
            EXPECT_TRUE(startsWith(passive[i], c.passive[i])) << passive[i] << " / " << c.passive[i];
    }
}

TEST_F(GodFigures, HoldingASkillShowsItsBubbleInPlaceOfItsNameAndLevel) {
    GodSkillInfo* page = GodSkillInfo::getInstance();
    ASSERT_NE(page, nullptr);
    page->updateData("ARM_15", 1, false);
    // Index 1 is the passive skill and index 0 the active one.
    EXPECT_EQ(page->bubbleText(1), localizedText("SKILL_PASSIVE_ARM_15_INFO"));
    fr::Button* passive = layout_widgets::hostedButton(page->getRoot(), "btn_passive_skill");
    ASSERT_NE(passive, nullptr);
    EXPECT_FALSE(page->isBubbleShown(0));
    EXPECT_FALSE(page->isBubbleShown(1));
    // A touch can end inside the button, outside it or by being cancelled. If one of these were
    // not handled, the bubble would stay up after the finger has gone.
    for (unsigned release : {engine::CONTROL_EVENT_TOUCH_UP_INSIDE, engine::CONTROL_EVENT_TOUCH_UP_OUTSIDE,
                             engine::CONTROL_EVENT_TOUCH_CANCEL}) {
        SCOPED_TRACE(release);
        passive->sendActionsForControlEvents(engine::CONTROL_EVENT_TOUCH_DOWN);
        EXPECT_TRUE(page->isBubbleShown(1));
        EXPECT_FALSE(page->isBubbleShown(0));
        EXPECT_FALSE(isShown(page->getRoot(), "lb_passive_skill_name"));
        EXPECT_FALSE(isShown(page->getRoot(), "lb_passive_skill_level"));
        // Only the labels of the held skill give way; those of the other stay.
        EXPECT_TRUE(isShown(page->getRoot(), "lb_active_skill_name"));
        passive->sendActionsForControlEvents(release);
        EXPECT_FALSE(page->isBubbleShown(1));
        EXPECT_TRUE(isShown(page->getRoot(), "lb_passive_skill_name"));
        EXPECT_TRUE(isShown(page->getRoot(), "lb_passive_skill_level"));
    }
}

} // namespace
