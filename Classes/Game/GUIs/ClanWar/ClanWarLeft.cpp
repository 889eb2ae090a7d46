#include "Game/GUIs/ClanWar/ClanWarLeft.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/City/CityMgr.h"
#include "Game/ClanWar/ClanWarMgr.h"
#include "Game/Views/CityHudView.h"
#include "engine/base/Director.h"

ClanWarLeft* ClanWarLeft::create() { return engine::create<ClanWarLeft>(); }

bool ClanWarLeft::init() {
    if (!engine::Layer::init()) return false;
    homeButton = fr::Button::create(localizedText("CLAN_HOME"), "Arial", 24);
    if (!homeButton) return false;
    homeButton->setName(kHomeButtonName);
    homeButton->setTag(kHomeTag);
    const engine::Size size = engine::Director::getInstance()->getVisibleSize();
    homeButton->setPosition(engine::Vec2(size.width * 0.08f, size.height * 0.5f));
    homeButton->addTargetWithActionForControlEvents(this, control_selector(ClanWarLeft::onButtonClick),
                                                    engine::CONTROL_EVENT_TOUCH_UP_INSIDE);
    addChild(homeButton);
    return true;
}

void ClanWarLeft::onButtonClick(engine::Ref* sender, unsigned) {
    auto* button = dynamic_cast<engine::Node*>(sender);
    if (!button || button->getTag() != kHomeTag) return;
    ClanWarMgr* war = ClanWarMgr::getInstance();
    war->clearData();
    war->hideClanWarMap();
    CityMgr* city = CityMgr::getInstance();
    if (!CityHudView::get().closeCurtain(callfunc_selector(CityMgr::returnMyHome), city)) city->returnMyHome();
}
