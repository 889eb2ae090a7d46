/*
 * Offers the account types again and explains which one failed. startDialog writes the message
 * with the current social name before the dialog opens, and a tapped button either opens the
 * portal log-in or sets the chosen type in TokenMgr and starts an account change.
 */
#include "Game/GUIs/Login/LoginErrorGui.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/Network/Login/TokenMgr.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

bool LoginErrorGui::init() {
    if (!BasePopupDialog::init() || !buildLayout(kLayoutFile)) return false;
    setName("LoginErrorGui");
    setLabel("title", "thongbao");
    wireButton("buttonGoogle", 0);
    wireButton("buttonLumo", 1);
    wireButton("buttonFacebook", 2);
    wireButton("buttonPontix", 6);
    const int language = LanguageManager::getInstance()->getCurrentLanguage();
    // In Thai and Indonesian the Lumo and Pontix buttons are hidden, and the Google button moves
    // into the place of the Lumo one.
    if (language == LanguageManager::THAI || language == LanguageManager::INDONESIAN) {
        CustomExt::UIWidget* lumo = getWidget("buttonLumo");
        if (lumo) lumo->setVisible(false);
        if (CustomExt::UIWidget* pontix = getWidget("buttonPontix")) pontix->setVisible(false);
        if (CustomExt::UIWidget* google = getWidget("buttonGoogle"); google && lumo)
            google->setPosition(lumo->getPosition());
    }
    return true;
}

void LoginErrorGui::startDialog() {
    setMessage(Utility::replaceString(localizedText("LOGIN_LUMOPLAY_ERROR"), "%s",
                                      TokenMgr::getInstance()->getSocialNameField()));
    BasePopupDialog::startDialog();
}

// Can be called repeatedly: the label before is found by its tag and removed, so texts do not pile
// up. The wrap width is the background's width less eight borders, with 400 standing in when the
// background has no hosted picture.
void LoginErrorGui::setMessage(const std::string& text) {
    message = text;
    CustomExt::UIWidget* notify = getWidget("notify");
    if (!notify) return;
    notify->removeChildByTag(kMessageTag);
    auto* bg = dynamic_cast<ORVOGUIObject*>(getWidget("bgImage"));
    const float width = bg && bg->hostedNode ? bg->hostedNode->getContentSize().width : 400.f;
    if (LabelBM* label = LabelBM::create(text, FONT_TYPE_9, width - BORDER_SIZE * 8, engine::TextHAlignment::CENTER)) {
        label->setTag(kMessageTag);
        notify->addChild(label);
    }
}

void LoginErrorGui::onButtonClick(engine::Ref*, int tag) {
    // Keeps the dialog alive until the method returns, since closeDialog still has to run on it
    // after the other calls.
    engine::RefPtr<LoginErrorGui> keep(this);
    if (tag == 1) {
        LoginGui::getInstance()->startDialog();
    } else {
        // The type is set before the account change starts, so that the change finds the new
        // choice.
        TokenMgr::getInstance()->setSocial(tag);
        TokenMgr::getInstance()->doChangeAccount();
    }
    closeDialog();
}
