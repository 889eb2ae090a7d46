// The hero and god window: which buttons each view shows (a hero's skills from level 10, a god's
// always; no next level at the top), the next-level switch, and the town hall's requirement.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/JsonMgr.h"
#include "Game/GUIs/Common/LayoutWidgets.h"
#include "Game/GUIs/Event/GodInfoGUI.h"
#include "Game/MapObject/KQBarrack.h"
#include "Game/MapObject/TownHallObject.h"
#include "engine/files/UserDefault.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using layout_widgets::isShown;
using layout_widgets::labelText;

class GodInfo : public dialog_testing::DialogStage {
protected:
    static GodInfoGUI* open(const std::string& code, int level, bool upgrade = false) {
        GodInfoGUI* info = GodInfoGUI::getInstance();
        info->startDialog(code, level, upgrade);
        return info;
    }
};

TEST_F(GodInfo, TheViewsShowTheButtonsOfTheUnitAndItsLevel) {
    // The king's altar up to level 12, with the king's records at 9, 10 and 12.
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    defaults->setStringForKey("BuildCap.json", R"({"KQB_1": 12, "ARM_13": 5})");
    defaults->setStringForKey("KingQueen.json", R"({"ARM_11": {"9": {"hitpoints": 1}, "10": {"hitpoints": 2},
                                                                 "12": {"hitpoints": 3}}})");
    JsonMgr::getInstance()->init();
    struct Case {
        const char* code;
        int level;
        bool more, next;
    };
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
    auto* altar = new KQBarrack();
    altar->id = -31;
    altar->type = "KQB_1";
    altar->level = 1;
    altar->state = MapObject::kStateNormal;
    d->addToList(altar);
    struct Case {
        int required;
        bool waits;
    };
    for (const Case& c : {Case{8, true}, Case{7, false}}) {
        SCOPED_TRACE(c.required);
        altar->townHallLevelRequired = c.required;
        GodInfoGUI* info = open("ARM_11", 1, true);
        EXPECT_TRUE(isShown(info->getRoot(), "upgrade"));
        EXPECT_EQ(isShown(info->getRoot(), "level_required"), c.waits);
        EXPECT_EQ(layout_widgets::hostedButton(info->getRoot(), "upgrade")->isEnabled(), !c.waits);
    }
    d->removeBuilding(altar);
    d->removeBuilding(hall);
}

} // namespace
