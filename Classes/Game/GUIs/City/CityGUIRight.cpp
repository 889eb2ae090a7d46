#include "Game/GUIs/City/CityGUIRight.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Setting/SettingGUI.h"
#include "Game/Items/DataInventoryItem.h"
#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

bool CityGUIRight::init() {
    if (!CityGuiButtonPart::init()) return false;
    GameDataMgr::addListener(this);
    return true;
}

CityGUIRight::~CityGUIRight() { GameDataMgr::removeListener(this); }

void CityGUIRight::initGUI() {
    makeTutorialButtons(kTutorialButtons);
    if (settingButton) return;
    settingButton = makeButton(kSettingPicture, kSettingButtonSize, kSettingButtonName,
                               control_selector(CityGUIRight::onButtonClick));
    if (!settingButton) return;
    const engine::Size size = settingButton->getContentSize();
    settingButton->setPosition(engine::Vec2(getContentSize().width - size.width / 2, size.height / 2));
}

void CityGUIRight::onButtonClick(engine::Ref*, unsigned) {
    SettingGUI* dialog = SettingGUI::getInstance();
    if (!dialog) {
        engine::log("CityGUIRight: no settings dialog");
        return;
    }
    dialog->startDialog();
}

void CityGUIRight::getItemEffect(DataInventoryItem* item, const engine::Vec2& from) {
    if (!item) return;
    const std::string name = "kho_do/" + item->getType(false) + ".png";
    engine::Sprite* picture = engine::Sprite::createWithSpriteFrameName(name);
    if (!picture) picture = engine::Sprite::create(name);
    if (!picture) {
        engine::log("CityGUIRight: no picture %s, an empty one flies", name.c_str());
        picture = engine::Sprite::create();
        if (!picture) return;
    }
    picture->setName(name);
    engine::Vec2 target;
    if (!tutorialButtons.empty() && tutorialButtons.front()->getParent())
        target = convertToNodeSpace(
            tutorialButtons.front()->getParent()->convertToWorldSpace(tutorialButtons.front()->getPosition()));
    picture->setPosition(convertToNodeSpace(from));
    addChild(picture, kItemEffectDepth);
    picture->runAction(
        engine::Sequence::create({engine::ScaleTo::create(0.2f, 1.1f), engine::ScaleTo::create(0.2f, 1.f),
                                  engine::MoveTo::create(0.6f, target), engine::RemoveSelf::create()}));
}
