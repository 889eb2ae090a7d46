// The clan skills: the clan's level caps what a skill may rise to and what it gives, the
// player's uranium pays the upgrade at once and comes back on a refusal, and the skill tooltip
// stays on screen wherever its icon stands.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Clan/ClanMgr.h"
#include "Game/Clan/ClanSkills.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Clan/ClanSkillButton.h"
#include "Game/GUIs/Clan/ClanSkillGui.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/Network/Clan/ClanCommands.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/files/UserDefault.h"
#include "support/ReplyFixtures.h"
#include "support/SentPackets.h"
#include "widgets/UIWidget.h"

#include <string>
#include <vector>

namespace {

using layout_widgets::hostedButton;
using layout_widgets::isShown;
using layout_widgets::labelText;
using wire_bytes::Body;

// Each test starts as a member of clan 5 with no learnt skill and the feature switched on, and
// looks at the outgoing packets through sent. The tests set the clan's level, the learnt skill and
// the uranium themselves, because those values decide every outcome here.
class ClanSkills : public dialog_testing::DialogStage {
protected:
    void SetUp() override {
        DialogStage::SetUp();
        // The sample's skill table and building caps.
        JsonMgr::getInstance()->init();
        data = GameDataMgr::getInstance();
        GameDataMgr::gameState = 0;
        data->myInfo.userId = 11;
        data->myInfo.clan.id = 5;
        data->myInfo.clanSkills.clear();
        // Zero leaves the clan skills open. The switches are written before any window is made, so
        // no test begins with a value left by another one.
        switches(R"({"clanSkill": 0})");
        testing_support::recordPackets(sent);
    }
    void TearDown() override {
        // The recorder fills sent, which dies with the fixture, so the observer has to be dropped
        // before that happens.
        ServerCommunication::sendObserver = nullptr;
        switches("");
        DialogStage::TearDown();
    }
    // Puts the switch text where the game keeps its opening configuration. The reset comes after
    // the write, so that switches read from then on come from the new text.
    static void switches(const std::string& json) {
        engine::UserDefault::getInstance()->setStringForKey("OpeningConfig.json", json);
        Utility::resetFeatureSwitches();
    }
    // Leaves the player with one skill at most. Level 0 is expressed by having no entry: learn(2,
    // 0) gives an empty list, learn(2, 1) the single entry {2, 1}.
    void learn(int skill, int level) {
        data->myInfo.clanSkills.clear();
        if (level > 0) data->myInfo.clanSkills.push_back({skill, level});
    }
    // Reduces the recorded packets to their command numbers in sending order, so one comparison
    // checks both how many went out and which they were.
    std::vector<int> commands() const {
        std::vector<int> out;
        for (const auto& p : sent) out.push_back(p.command);
        return out;
    }
    // Red is the palette's entry 2. A widget that is not found counts as not red, so the helper
    // can be called without checking the name first.
    static bool isRed(CustomExt::UIWidget* root, const char* name) {
        CustomExt::UIWidget* w = layout_widgets::find(root, name);
        return w && w->getColor() == Utility::getColor(2);
    }
    GameDataMgr* data = nullptr;
    std::vector<testing_support::SentPacket> sent;
};

// The sample table: skill 2 ("TRAIN_TROOP_TIME") gives 2.5, 5.0 and 7.5 % for 200, 400 and 800
// uranium; skill 1 is the speed, written without "%"; every skill has three levels.
TEST_F(ClanSkills, TheClansLevelCapsTheRowAndTheUpgrade) {
    // The expectations follow from level and clanLevel: overLimit means the level is above the
    // clan's, maxed means level 3, and canConfirm needs a level below the clan's. The text in
    // require is the clan level the next step asks for, which is level + 1.
    struct Case {
        const char* name;
        int skill, level, clanLevel;
        std::string index, less; // less: "" when not shown
        bool overLimit, maxed, canConfirm;
        std::string require; // "" when hidden
    };
    // The loss is the value at the clan's level minus the value at the skill's own level. Level 3
    // of skill 2 in a level 1 clan gives 2.5 - 7.5 = -5.0, and level 1 in a level 0 clan gives 0 -
    // 2.5 = -2.5. When the levels are equal nothing is lost and the label stays hidden.
    const Case cases[] = {
        {"not learnt", 2, 0, 3, "0.0%", "", false, false, true, ""},
        {"below the clan", 2, 1, 3, "2.5%", "", false, false, true, ""},
        {"at the clan's level", 2, 2, 2, "5.0%", "", false, false, false, "3"},
        {"above the clan's level", 2, 3, 1, "7.5%", "-5.0%", true, true, false, "4"},
        {"a clan at level 0", 2, 1, 0, "2.5%", "-2.5%", true, false, false, "2"},
        {"no clan level, nothing learnt", 2, 0, 0, "0.0%", "", false, false, false, "1"},
        {"the speed, without a unit", 1, 2, 3, "5.0", "", false, false, true, ""},
        {"the speed over the clan's level", 1, 2, 1, "5.0", "-2.5", true, false, false, "3"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.clan.level = c.clanLevel;
        learn(c.skill, c.level);
        // More than the dearest price of 800, so that only the levels can decide whether the
        // confirmation is open.
        data->setMoney("uranium", 5000);
        ClanSkillItem* item = ClanSkillItem::create(nullptr, nullptr);
        ASSERT_NE(item, nullptr);
        ASSERT_NE(item->getRow(), nullptr);
        // Level 0 also has a data record to show, which is why the rows for an unlearnt skill
        // expect "0.0%" and not an empty label.
        item->setSlotWithData(JsonMgr::getInstance()->getDataSkillClan(c.skill, c.level));
        CustomExt::UIWidget* r = item->getRow();
        EXPECT_EQ(labelText(r, "labelStatus"),
                  c.level == 0 ? localizedText("NOT_LEARN") : localizedText("Level") + std::to_string(c.level));
        EXPECT_EQ(labelText(r, "labelIndex"), c.index);
        EXPECT_EQ(isShown(r, "L_OVER_LIMIT_CLAN_LEVEL"), c.overLimit);
        EXPECT_EQ(isShown(r, "labelIndexLess"), !c.less.empty());
        if (!c.less.empty()) EXPECT_EQ(labelText(r, "labelIndexLess"), c.less);
        EXPECT_EQ(isShown(r, "buttonUpgrade"), !c.maxed);
        EXPECT_EQ(isShown(r, "L_NOTIFY_MAX_LV"), c.maxed);
        // The button carries the skill's number as its tag. It is read only below the top level,
        // since a maxed row shows the notice in place of the button.
        if (!c.maxed) EXPECT_EQ(hostedButton(r, "buttonUpgrade")->getTag(), c.skill);

        UpgradeClanSkill* upgrade = UpgradeClanSkill::getInstance();
        ASSERT_NE(upgrade, nullptr);
        // The dialog gets the skill and the player's level, and compares that level with the
        // clan's. The same numbers that drew the row therefore have to lead to a matching
        // confirmation state.
        upgrade->showUpgradeGui(c.skill, c.level);
        EXPECT_EQ(hostedButton(upgrade->getRoot(), "buttonOK")->isEnabled(), c.canConfirm);
        // The requirement appears when the clan's level is what stops the upgrade. A maxed skill
        // in a low clan shows it too: level 3 in a level 1 clan asks for 4. The number is searched
        // for inside the sentence, since the wording belongs to the language file.
        EXPECT_EQ(isShown(upgrade->getRoot(), "labelRequire"), !c.require.empty());
        if (!c.require.empty())
            EXPECT_NE(labelText(upgrade->getRoot(), "labelRequire").find(c.require), std::string::npos)
                << labelText(upgrade->getRoot(), "labelRequire");
        // A press on a disabled confirmation sends nothing.
        sent.clear();
        // The handler is called directly, past the button's own disabled state, so the dialog
        // itself has to turn the press down.
        upgrade->onButtonClick(nullptr, 32);
        EXPECT_EQ(commands().size(), c.canConfirm ? 1u : 0u);
        // Answers a sent request with a refusal, so that no upgrade is left waiting when the next
        // case begins. It also runs for cases that sent nothing, where it must do no harm.
        ClanMgr::getInstance()->onSkillReply(4, 0);
        upgrade->remove();
    }
}

TEST_F(ClanSkills, TheUraniumColoursThePriceAndPaysOrOffersTheShop) {
    struct Case {
        const char* name;
        long long uranium;
        bool sends;
    };
    // Skill 2 from level 1: the price of level 2 is 400.
    const Case cases[] = {{"one short", 399, false}, {"just enough", 400, true}, {"more", 900, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.clan.level = 3;
        learn(2, 1);
        data->setMoney("uranium", c.uranium);
        ClanSkillItem* item = ClanSkillItem::create(nullptr, nullptr);
        ASSERT_NE(item, nullptr);
        item->setSlotWithData(JsonMgr::getInstance()->getDataSkillClan(2, 1));
        EXPECT_EQ(labelText(item->getRow(), "cost"), "400");
        // The price turns red exactly when the purse cannot pay it, so the colour is the opposite
        // of the expected sending, in the row and in the dialog alike.
        EXPECT_EQ(isRed(item->getRow(), "cost"), !c.sends);

        UpgradeClanSkill* upgrade = UpgradeClanSkill::getInstance();
        upgrade->showUpgradeGui(2, 1);
        EXPECT_EQ(upgrade->getPrice(), 400);
        EXPECT_EQ(isRed(upgrade->getRoot(), "cost"), !c.sends);
        // The dialog shows the step from the present value to the next level's, while the row
        // shows the present value alone.
        EXPECT_EQ(labelText(upgrade->getRoot(), "labelIndex"), "2.5% -> 5.0%");
        sent.clear();
        upgrade->onButtonClick(nullptr, 32);
        if (c.sends) {
            ASSERT_EQ(commands(), (std::vector<int>{clan_cmd::UPGRADE_CLAN_SKILL}));
            // The price is taken when the request goes out, before any answer: 900 becomes 500,
            // and 400 becomes 0.
            EXPECT_EQ(data->getMoney("uranium"), c.uranium - 400);
            // Error 4 refuses the upgrade, which must return the 400 just taken.
            ClanMgr::getInstance()->onSkillReply(4, 0);
        } else {
            EXPECT_TRUE(commands().empty());
            EXPECT_EQ(data->getMoney("uranium"), c.uranium);
            CustomDialog* box = CustomDialog::getCurInstance();
            ASSERT_NE(box, nullptr);
            EXPECT_TRUE(box->isRunning());
            EXPECT_EQ(box->getText(), localizedText("NOTIFY_NEED_MORE_URANIUM"));
            // The box has to go before the next case, which would otherwise find it still current.
            box->remove(nullptr);
        }
        // Holds for both branches: the uranium was either returned after the refusal or never
        // taken.
        EXPECT_EQ(data->getMoney("uranium"), c.uranium);
        upgrade->remove();
    }
}

TEST_F(ClanSkills, TheServersAnswerRaisesTheSkillOrGivesTheUraniumBack) {
    struct Case {
        const char* name;
        int error;
        int level;         // after the answer
        long long uranium; // after the answer
    };
    // Both cases start from 1000 uranium and level 1 and pay 400. Success keeps the purse at 600
    // and raises the level to 2, while error 4 restores 1000 and leaves the level at 1.
    const Case cases[] = {{"yes", 0, 2, 600}, {"refused", 4, 1, 1000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        data->myInfo.clan.level = 3;
        learn(2, 1);
        data->setMoney("uranium", 1000);
        ClanSkillGui* window = ClanSkillGui::getInstance();
        ASSERT_NE(window, nullptr);
        window->showDialog();
        EXPECT_EQ(labelText(window->getRoot(), "labelUranium"), Utility::standardNumber(1000));
        // Rows count from zero, so row 1 holds skill 2.
        ASSERT_NE(window->rowAt(1), nullptr);
        EXPECT_EQ(labelText(window->rowAt(1)->getRow(), "labelIndex"), "2.5%");
        // The row's button opens the dialog at the player's level, which sends the upgrade.
        window->upgradeSkill(hostedButton(window->rowAt(1)->getRow(), "buttonUpgrade"), 32);
        UpgradeClanSkill* upgrade = UpgradeClanSkill::getCurInstance();
        ASSERT_NE(upgrade, nullptr);
        EXPECT_EQ(upgrade->getSkill(), 2);
        sent.clear();
        upgrade->onButtonClick(nullptr, 32);
        EXPECT_EQ(commands(), (std::vector<int>{clan_cmd::UPGRADE_CLAN_SKILL}));
        EXPECT_EQ(data->getMoney("uranium"), 600);
        EXPECT_EQ(data->getClanSkillLevel(2), 1) << "the level waits for the answer";
        // The answer travels through the reply handling instead of a direct call to ClanMgr. A
        // success carries one byte, the new level 2; a refusal has an empty body.
        ASSERT_TRUE(reply_fixtures::deliver(
            wire_bytes::reply(clan_cmd::UPGRADE_CLAN_SKILL, c.error, c.error == 0 ? Body().byte(2) : Body())));
        EXPECT_EQ(data->getClanSkillLevel(2), c.level);
        EXPECT_EQ(data->getMoney("uranium"), c.uranium);
        // The window draws from the player's data again here, so the row's text shows the level
        // the answer left behind.
        window->updateData();
        EXPECT_EQ(labelText(window->rowAt(1)->getRow(), "labelIndex"), c.error == 0 ? "5.0%" : "2.5%");
        upgrade->remove();
        window->remove();
    }
}

TEST_F(ClanSkills, AClosedFeatureOnlySaysComingSoon) {
    switches(R"({"clanSkill": 4102444800})");
    data->myInfo.clan.level = 3;
    ClanSkillGui* window = ClanSkillGui::getInstance();
    ASSERT_NE(window, nullptr);
    window->showDialog();
    // A dialog from earlier use may still be current. Removing it first means that one found
    // running below can only come from this press.
    if (UpgradeClanSkill* open = UpgradeClanSkill::getCurInstance()) open->remove();
    window->upgradeSkill(hostedButton(window->rowAt(0)->getRow(), "buttonUpgrade"), 32);
    CustomDialog* box = CustomDialog::getCurInstance();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getText(), localizedText("COMING_SOON"));
    const UpgradeClanSkill* upgrade = UpgradeClanSkill::getCurInstance();
    // Either outcome will do: the dialog was never made, or it exists but is not on screen.
    EXPECT_TRUE(!upgrade || !upgrade->isRunning());
    box->remove(nullptr);
    window->remove();
}

TEST_F(ClanSkills, TheTooltipStaysInsideTheScreen) {
    const float b = static_cast<float>(BORDER_SIZE);
    const engine::Size tip(200, 80);
    struct Case {
        const char* name;
        engine::Vec2 point, place;
    };
    // The place is the tooltip's lower right corner. It spans 200 to the left, so x must be at
    // least 200 + b, and 80 upwards, so y may be at most 640 - 80 - b. The point (400, 200) meets
    // both and stays; (0, 640) is moved on both axes.
    const Case cases[] = {
        {"room everywhere", {400, 200}, {400, 200}},
        {"near the left edge", {30, 200}, {200 + b, 200}},
        {"near the top", {400, 600}, {400, 640 - 80 - b}},
        {"the top-left corner", {0, 640}, {200 + b, 640 - 80 - b}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const engine::Vec2 at = clan_skills::tooltipPlace(c.point, tip, 640, b);
        EXPECT_FLOAT_EQ(at.x, c.place.x);
        EXPECT_FLOAT_EQ(at.y, c.place.y);
    }

    // An icon held at the screen's top-left corner shows its tooltip fully on screen.
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    DataSKillClan speed = JsonMgr::getInstance()->getDataSkillClan(6, 2);
    ClanSkillButton* icon = ClanSkillButton::createClanSkillButton(speed, 0.7f);
    ASSERT_NE(icon, nullptr);
    // At x 0 and just under the top edge, a tooltip opening to the left and upwards would leave
    // the screen on two sides unless it is moved.
    icon->setPosition(engine::Vec2(0, visible.height - icon->getContentSize().height / 2));
    screen->addChild(icon);
    icon->showInfo(nullptr, 1);
    ClanSkillInfo* info = ClanSkillInfo::getCurInstance();
    ASSERT_NE(info, nullptr);
    ASSERT_NE(info->getParent(), nullptr);
    const engine::Size size = info->getContentSize();
    // The corner is taken in world coordinates, so the four edge checks do not depend on which
    // node the tooltip hangs from.
    const engine::Vec2 lowerLeft = info->convertToWorldSpace(engine::Vec2(0, 0));
    EXPECT_GE(lowerLeft.x, 0.f);
    EXPECT_GE(lowerLeft.y, 0.f);
    EXPECT_LE(lowerLeft.x + size.width, visible.width);
    EXPECT_LE(lowerLeft.y + size.height, visible.height);
    // Skill 6's value is written without "%".
    EXPECT_NE(info->getText().find("4.0"), std::string::npos) << info->getText();
    EXPECT_EQ(info->getText().find("4.0%"), std::string::npos) << info->getText();
    // Hiding only detaches the tooltip: the object is still asked for its parent afterwards.
    icon->hideInfo(nullptr, 64);
    EXPECT_EQ(info->getParent(), nullptr);
    icon->removeFromParent();
}

TEST_F(ClanSkills, ALanguageTextIsFilledOnlyAtItsFirstConversion) {
    // The first conversion takes the text whatever its type, and its width and precision are
    // dropped, so "%5.1f faster" gives "2.5% faster". In printf a string passed for %d would be
    // undefined behaviour. A doubled percent sign becomes one without using up the value, later
    // conversions stay as written, and so does a lone sign at the end.
    const struct {
        const char* format;
        const char* filled;
    } cases[] = {
        {"Troops move %s faster", "Troops move 2.5% faster"},
        {"Level %d", "Level 2.5%"},
        {"%5.1f faster", "2.5% faster"},
        {"100%% sure: %s", "100% sure: 2.5%"},
        {"%d then %s", "2.5% then %s"},
        {"no conversion", "no conversion"},
        {"ends with %", "ends with %"},
    };
    for (const auto& c : cases) EXPECT_EQ(clan_skills::fillFormat(c.format, "2.5%"), c.filled) << c.format;
}

} // namespace
