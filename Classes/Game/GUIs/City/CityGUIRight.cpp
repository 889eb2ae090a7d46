/*
 * Runs the right-hand buttons of the city screen, their notice badges and the flight of a won item
 * into the store button. The part registers for game data notices in init, and initGUI later loads
 * the layout, wires the buttons and hangs the badges on them. Badge updates may arrive before
 * that, so setBadge accepts a null badge. A flying item is a child of the game screen, not of this
 * part, and its last action comes back here to remove the picture and pulse the store button.
 */
#include "Game/GUIs/City/CityGUIRight.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/GUI/framework/Screen.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/GUI/NodePlacing.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/Utility.h"
#include "Game/City/CityMgr.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Effects/SeedResourcesEffect.h"
#include "Game/GUIs/City/CityGUITopRight.h"
#include "Game/GUIs/City/CityScreens.h"
#include "Game/GUIs/Common/NotifyIcon.h"
#include "Game/GUIs/Event/AchievementGUI.h"
#include "Game/GUIs/Items/MyStore.h"
#include "Game/GUIs/Setting/SettingGUI.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Map/CityMap.h"
#include "Game/Map/MapMgr.h"
#include "Game/Tutorial/TutorialMgr.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "Game/GUIs/Friends/FriendsGUI.h"

namespace {
constexpr int kGameScreen = 2;
// The badges stand this far in from the button's top left.
constexpr float kBadgeInset = 3.f;
// The shop caption's height above the button's bottom, before the map scale.
constexpr float kCaptionHeight = 20.f;

fr::Screen* gameScreen() { return fr::GuiMgr::shared()->getScreen(kGameScreen); }

// Does nothing when there is no current map manager or its city map is not a CityMap.
void deselect() {
    if (MapMgr* maps = MapMgr::getCurInstance())
        if (auto* map = dynamic_cast<CityMap*>(maps->getCityMap())) map->deselectBuilding();
}
} // namespace

bool CityGUIRight::init() {
    if (!CityGuiButtonPart::init()) return false;
    GameDataMgr::addListener(this);
    return true;
}

CityGUIRight::~CityGUIRight() {
    // Pairs with addListener in init; without it the data manager would go on notifying a
    // destroyed object.
    GameDataMgr::removeListener(this);
    if (storeEffect) storeEffect->release();
}

NotifyIcon* CityGUIRight::makeBadge(fr::Button* button) {
    if (!button) return nullptr;
    NotifyIcon* badge = NotifyIcon::create();
    if (!badge) return nullptr;
    const float h = button->getContentSize().height;
    // The position is in the button's own space: on a button 80 high the badge stands at (3, 77).
    // It starts hidden until a nonzero count arrives.
    badge->setPosition(engine::Vec2(kBadgeInset, h - kBadgeInset));
    badge->setVisible(false);
    button->addChild(badge);
    return badge;
}

void CityGUIRight::initGUI() {
    makeTutorialButtons(kTutorialButtons);
    // Once the shop button is wired, a repeated call stops here, so the layout is not loaded twice
    // and the badges are not doubled.
    if (shopButton || !loadLayout(kLayout)) return;
    const engine::SEL_ControlHandler click = control_selector(CityGUIRight::onButtonClick);
    shopButton = wireButton(kShopButtonName, kShopTag, click);
    achievementButton = wireButton(kAchievementButtonName, kAchievementTag, click);
    settingButton = wireButton(kSettingButtonName, kSettingTag, click);
    // The store and friend buttons share tag 4. That causes no clash because each has its own
    // handler and neither goes through the switch in onButtonClick.
    storeButton = wireButton(kStoreButtonName, kStoreTag, control_selector(CityGUIRight::showStore));
    friendButton = wireButton(kFriendButtonName, kFriendTag, control_selector(CityGUIRight::showFriend));
    shopBadge = makeBadge(shopButton);
    achievementBadge = makeBadge(achievementButton);
    if (shopButton) {
        const engine::Size size = shopButton->getContentSize();
        if (LabelBM* caption = LabelBM::create(localizedText("SHOP"), FONT_TYPE_0, size.width,
                                               engine::TextHAlignment::CENTER)) {
            caption->setPosition(engine::Vec2(size.width / 2, kCaptionHeight * static_cast<float>(MapMgr::scale)));
            shopButton->addChild(caption);
        }
    }
    if (storeButton && !storeEffect) {
        // This reference is owned by the part and released in the destructor.
        storeEffect = new SeedResourcesEffect();
        storeEffect->create(storeButton);
    }
}

void CityGUIRight::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    // A sender that is no node counts as tag 0, which matches no case.
    switch (button ? button->getTag() : 0) {
    case kShopTag:
        // The selection is dropped before the shop opens, so no building stays selected behind it.
        deselect();
        CityMgr::getInstance()->showShop(true);
        break;
    case kAchievementTag:
        AchievementGUI::getInstance()->showDialog();
        // The tutorial's last step points here.
        if (TutorialMgr* tutorial = TutorialMgr::getCurInstance()) tutorial->removeArrowFrom(achievementButton);
        break;
    case kSettingTag:
        if (SettingGUI* dialog = SettingGUI::getInstance()) {
            dialog->startDialog();
        } else {
            engine::log("CityGUIRight: no settings dialog");
        }
        hideNotify(kSettingButtonName);
        break;
    default: break;
    }
}

void CityGUIRight::showStore(engine::Ref*, unsigned) {
    MyStore* store = MyStore::getInstance();
    if (store && !store->isOpen()) store->startDialog();
}

void CityGUIRight::showFriend(engine::Ref*, unsigned) {
    if (FriendsGUI* window = FriendsGUI::getInstance()) window->startDialog();
}

void CityGUIRight::setBadge(NotifyIcon* badge, int count) {
    if (!badge) return;
    badge->setVisible(count != 0);
    // At 0 the badge is only hidden and keeps its old number, which the next nonzero count
    // overwrites.
    if (count != 0) badge->setNumber(count);
}

void CityGUIRight::updateShopNotify() { ++shopNotifyUpdates; }

void CityGUIRight::setShopNotify(int count) { setBadge(shopBadge, count); }

void CityGUIRight::showAchievementNotify(int finished) {
    achievementNotify = finished;
    setBadge(achievementBadge, finished);
}

engine::Vec2 CityGUIRight::storeTarget() const {
    fr::Screen* screen = gameScreen();
    if (!storeButton || !storeButton->getParent() || !screen) return engine::Vec2();
    const engine::Size size = storeButton->getContentSize();
    // The button's position is in its parent's space, so the parent converts it. Half the size is
    // added afterwards in world units: a button of 80 by 60 at world (700, 40) gives (740, 70),
    // which is then turned into screen coordinates. Without a button, parent or screen the result
    // is (0, 0).
    const engine::Vec2 world = storeButton->getParent()->convertToWorldSpace(storeButton->getPosition()) +
                               engine::Vec2(size.width / 2, size.height / 2);
    return screen->convertToNodeSpace(world);
}

void CityGUIRight::getItemEffect(DataInventoryItem* item, const engine::Vec2& start) {
    if (!item) return;
    // Type 0 is handed over whole to the top-right part; when that part is absent nothing flies.
    if (item->type == 0) {
        // The premium currency goes to the G of the top right.
        CityScreens* city = CityScreens::getCurInstance();
        if (CityGuiButtonPart* topRight = city ? city->getCityGUITopRight() : nullptr)
            topRight->getItemEffect(item, start);
        return;
    }
    fr::Screen* screen = gameScreen();
    if (!screen) return;
    engine::Sprite* picture = makeItemPicture(*item);
    if (!picture) return;
    picture->setPosition(screen->convertToNodeSpace(start));
    screen->addChild(picture, kItemEffectDepth);
    // The picture swells and shrinks for 0.4 seconds and then flies for 0.6. The target is
    // computed now, while the sequence is built, so a button that moves during the flight is not
    // followed. The closure holds this part but not the item, which is not needed for the landing.
    picture->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.f),
                                  engine::MoveTo::create(0.6f, storeTarget()),
                                  // The flight keeps the panel until it lands.
                                  engine::CallFuncN::create([self = engine::RefPtr<CityGUIRight>(this)](
                                                                engine::Node* node) { self->onItemArrived(node); })}));
}

void CityGUIRight::onItemArrived(engine::Node* picture) {
    if (picture) picture->removeFromParent();
    // There is no effect when the layout had no store button.
    if (storeEffect) storeEffect->runEffect();
}
