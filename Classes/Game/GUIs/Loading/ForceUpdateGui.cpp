/*
 * Builds the update dialog from its layout and acts on its buttons. startUpdate stores the link
 * and opens the dialog; the buttons share one handler, which tells them apart by tag and reads the
 * stored link.
 */
#include "Game/GUIs/Loading/ForceUpdateGui.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "engine/base/Director.h"
#include "engine/base/GLView.h"
#include "widgets/UILabelBMFont.h"

bool ForceUpdateGui::init() {
    if (!BasePopupDialog::init()) return false;
    rootWidget = loadLayout(kLayoutFile);
    if (!rootWidget) return false;
    auto* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    auto* bg = dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("bgImage"));
    if (bg) {
        bg->setScale(1.f);
        // Without a GL view the height is 0 and the scaling below is skipped, which also avoids a
        // division by zero.
        const float designHeight =
            director->getOpenGLView() ? director->getOpenGLView()->getDesignResolutionSize().height : 0;
        // Stretches the background in height alone: 1200 visible over a design height of 800 gives
        // 1.5.
        if (designHeight > 0) bg->setScaleY(size.height / designHeight);
    }
    const auto handler = control_selector(ForceUpdateGui::onButtonClick);
    if (fr::Button* apple = wireButton(rootWidget, "btn_Apple", kApple, handler)) {
        // Both the button and the widget that hosts it are hidden.
        apple->setVisible(false);
        if (CustomExt::UIWidget* host = rootWidget->getChildByName("btn_Apple")) host->setVisible(false);
    }
    wireButton(rootWidget, "btn_Google", kGoogle, handler);
    wireButton(rootWidget, "btn_Download", kDownload, handler);
    if (auto* notify = dynamic_cast<CustomExt::UILabelBMFont*>(rootWidget->getChildByName("notify"))) {
        // The layout's own text is emptied and a wrapped label is put in as its child. The wrap
        // width comes from the background's content, or from the screen if there is none, less
        // eight borders.
        notify->setText("");
        const float width = bg && bg->hostedNode ? bg->hostedNode->getContentSize().width : size.width;
        if (LabelBM* label = LabelBM::create(localizedText("FORCE_UPDATE_VER_NOTIFY"), FONT_TYPE_9,
                                             width - BORDER_SIZE * 8, engine::TextHAlignment::CENTER))
            notify->addChild(label);
    }
    return true;
}

CustomExt::UIWidget* ForceUpdateGui::getWidget(const std::string& name) const {
    return rootWidget ? rootWidget->getChildByName(name) : nullptr;
}

void ForceUpdateGui::startUpdate(const std::string& url) {
    link = url;
    startDialog();
}

void ForceUpdateGui::onButtonClick(engine::Ref* sender, unsigned) {
    auto* node = dynamic_cast<engine::Node*>(sender);
    // The fallback is -1 because 0 is already a real tag, kApple.
    const int tag = node ? node->getTag() : -1;
    if (tag == kApple || tag == kGoogle)
        PlatformUtil::openURL(link);
    else if (tag == kDownload)
        getDownload();
    // Reached for every tag, so an unknown sender closes the dialog too.
    closeDialog();
}
