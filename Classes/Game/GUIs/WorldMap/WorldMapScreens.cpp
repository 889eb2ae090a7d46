/*
 * Carries out the world map's requests on the screen: it finds a dialog and passes the data on,
 * writes chat lines, or animates uranium flying over the game screen. The home and guide buttons
 * are the state shared between calls: showMapButtons makes, places and shows them, flyUraniumHome
 * uses the home button as its target, and showHelpGift hands it to the gift dialog. Both flights
 * end in fly, which works in world coordinates and adds a short ending for the clan. Where a
 * screen, dialog or target is not there, the request is dropped quietly.
 */
#include "Game/GUIs/WorldMap/WorldMapScreens.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Game/GUIs/Items/FriendInviteGiftDialog.h"
#include "Game/GUIs/WorldMap/IslandDialogs.h"
#include "Game/GUIs/WorldMap/ResIslandWorldMapNotify.h"
#include "Game/Items/GiftLists.h"
#include "Game/Map/MapMgr.h"
#include "Game/Views/CityHudView.h"
#include "Game/Views/ItemsView.h"
#include "Game/WorldMap/IslandObject.h"
#include "Game/WorldMap/WorldMapMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Director.h"
#include "engine/nodes/Sprite.h"

namespace {

constexpr int kHomeTag = 3;
constexpr int kGuideTag = 4;
constexpr int kFlightZOrder = 100000;
constexpr const char* kUraniumPicture = "kho_do/ITEM_201_1.png";

fr::Screen* gameScreen() { return fr::GuiMgr::shared()->getScreen(MapMgr::kGameScreenId); }

// Tries the name as a sprite frame first and then as a picture in the layout folder; the result is
// null if both fail.
fr::Button* mapButton(const char* frame) {
    fr::Button* b = fr::Button::createWithFrameName("", frame);
    if (!b) b = fr::Button::createWithPicture("", std::string("tarn_gui/NewProject/") + frame);
    return b;
}

} // namespace

void WorldMapScreens::showResIslandNotice() {
    if (ResIslandWorldMapNotify* notice = ResIslandWorldMapNotify::getInstane()) notice->startDialog();
}

void WorldMapScreens::showMapButtons(bool shown) {
    // Without the game screen nothing changes, and the buttons keep the state they had.
    fr::Screen* screen = gameScreen();
    if (!screen) return;
    // Kept while the screen may free them: a button the screen dropped is made again.
    if (home && home->getParent() != screen) {
        // The two are made and dropped as a pair, because only home is tested when deciding
        // whether to make them again.
        home.reset();
        guide.reset();
    }
    if (!home && shown) {
        // Local holders come first so that the members are set only when both buttons exist; if
        // one fails, the next call with shown true tries again.
        engine::RefPtr<fr::Button> madeHome(mapButton("home.png"));
        engine::RefPtr<fr::Button> madeGuide(mapButton("npc.png"));
        if (!madeHome || !madeGuide) return;
        home = madeHome;
        guide = madeGuide;
        const float scale = ScreenUtils::share()->getMinScale();
        const engine::Vec2 origin = engine::Director::getInstance()->getVisibleOrigin();
        for (fr::Button* b : {home.get(), guide.get()}) {
            b->setScale(scale);
            screen->addChild(b);
        }
        // The content size is unscaled, so each length is multiplied by scale. With origin (0, 0),
        // scale 0.5, a home button of 100 by 80 and a guide 60 high, home is centred at (30, 25)
        // and guide at (30, 60), resting on its top edge.
        const engine::Size h = home->getContentSize();
        const float guideHeight = guide->getContentSize().height * scale;
        home->setPosition(origin.x + 5 + h.width * scale / 2, origin.y + 5 + h.height * scale / 2);
        guide->setPosition(home->getPositionX(), home->getPositionY() + h.height * scale / 2 + guideHeight / 2);
        home->setTag(kHomeTag);
        home->setName("world_home");
        guide->setTag(kGuideTag);
        WorldMapMgr* map = WorldMapMgr::getInstance();
        home->addTargetWithActionForControlEvents(map, control_selector(WorldMapMgr::onHomeTapped), 32);
        guide->addTargetWithActionForControlEvents(map, control_selector(WorldMapMgr::onGuideTapped), 32);
    }
    // Hiding before the buttons were ever made leaves both null, hence the checks.
    if (home) home->setVisible(shown);
    if (guide) guide->setVisible(shown);
}

void WorldMapScreens::showAttackIsland(int islandId) {
    if (AttackIslandGui* d = AttackIslandGui::getInstance()) d->showIsland(islandId);
}

void WorldMapScreens::showMyIsland(const DataIsland& record) {
    if (OccupyIslandGui* d = OccupyIslandGui::getInstance()) d->showMyIsland(record);
}

void WorldMapScreens::showFriendIsland(const DataIsland& record) {
    if (OccupyIslandGui* d = OccupyIslandGui::getInstance()) d->showFriendIsland(record);
}

// Takes world coordinates for both ends. The item shrinks in two steps of 0.2 seconds, moves for
// 0.8 and is gone after 1.2 seconds; with toClan it waits 0.1 and shrinks for another 0.1, which
// makes 1.4.
void WorldMapScreens::fly(int amount, const engine::Vec2& from, const engine::Vec2& to, bool toClan) {
    fr::Screen* screen = gameScreen();
    engine::Sprite* item = engine::Sprite::create(kUraniumPicture);
    if (!screen || !item) return;
    const float scale = static_cast<float>(MapMgr::scale);
    // The label is a child of the item, so it moves, shrinks and disappears with it.
    if (LabelBM* label = LabelBM::create("x" + std::to_string(amount), FONT_TYPE_2, 200,
                                         engine::TextHAlignment::CENTER)) {
        const engine::Size s = item->getContentSize();
        label->setPos(s.width / 2 - 5 * scale, s.height * 2 / 3 - 3 * scale);
        label->setRotation(-35);
        item->addChild(label);
    }
    // Positions of a child are relative to its parent, so both ends are converted into the
    // screen's own space.
    item->setPosition(screen->convertToNodeSpace(from));
    screen->addChild(item, kFlightZOrder);
    const engine::Vec2 end = screen->convertToNodeSpace(to);
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::ScaleTo::create(0.2f, 0.8f), engine::ScaleTo::create(0.2f, 0.6f), engine::MoveTo::create(0.8f, end)};
    if (toClan) {
        steps.push_back(engine::DelayTime::create(0.1f));
        steps.push_back(engine::ScaleTo::create(0.1f, 0.2f));
    }
    // Must stay the last step: it takes the item off the screen, and nothing else here does.
    steps.push_back(engine::RemoveSelf::create());
    item->runAction(engine::Sequence::create(steps));
}

void WorldMapScreens::flyUraniumHome(int amount, const engine::Vec2& from) {
    if (!home) return;
    const engine::Size s = home->getContentSize();
    // The centre is given in the button's own unscaled units; convertToWorldSpace applies the
    // button's scale and position.
    fly(amount, from, home->convertToWorldSpace(engine::Vec2(s.width / 2, s.height / 2)), false);
}

void WorldMapScreens::flyUraniumToClan(int amount, const engine::Vec2& from) {
    IslandObject* clanHome = WorldMapMgr::getInstance()->getClanHome();
    // The flight ends at the origin of the clan home's marks node, so without that node there is
    // no target.
    if (!clanHome || !clanHome->getMarks()) return;
    fly(amount, from, clanHome->getMarks()->convertToWorldSpace(engine::Vec2()), true);
}

void WorldMapScreens::setChestGift(int index) {
    if (ChestIslandGui* d = ChestIslandGui::getInstance()) d->setGiftIndex(index);
}

void WorldMapScreens::moreChests(int index) {
    if (ChestIslandGui* d = ChestIslandGui::getCurInstance()) d->onMoreChests(index);
}

void WorldMapScreens::showHelpGift(int itemType) {
    FriendInviteGiftDialog* d = FriendInviteGiftDialog::getInstance();
    if (!d) return;
    // The dialog is started first and adjusted afterwards: the close button is hidden and, if the
    // map's home button exists, it is passed as the inventory button.
    d->startDialog(localizedText("NOTIFY_TITLE"), localizedText("L_RES_ISLAND_CALL_HELP_MESSAGE"),
                   {gift_lists::itemOf(itemType, 1, 1)}, nullptr, nullptr, ItemsView::kGiftListReceive);
    d->showCloseButton(false);
    if (home) d->setButtonInventory(home.get());
}

void WorldMapScreens::addHelpIslandRequest(const std::string& name) {
    std::string line = localizedText("OTHER_NOTIFY_HELP");
    CStringUtils::replaceAll(line, "@Name", name);
    CityHudView::get().addChatMessage(0, line);
}

void WorldMapScreens::addHelpOccupyResult(const std::array<std::string, 3>& names) {
    std::string line = localizedText("HELP_OCCUPY_RESULT");
    // The placeholders are numbered, so the order of names decides who appears where; an empty
    // name leaves its place in the sentence blank.
    CStringUtils::replaceAll(line, "@Name1", names[0]);
    CStringUtils::replaceAll(line, "@Name2", names[1]);
    CStringUtils::replaceAll(line, "@Name3", names[2]);
    CityHudView::get().addChatMessage(0, line);
}
