#include "Game/GUIs/Loading/ForceUpdateGui.h"

#include "Engine/GUI/ORVOGUIObject.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "engine/Director.h"
#include "engine/GLView.h"
#include "engine/Log.h"
#include "widgets/UILabelBMFont.h"
#include "widgets/UILayer.h"

namespace {
constexpr unsigned kTouchUpInside = 32;
}

bool ForceUpdateGui::init() {
    if (!BasePopupDialog::init()) return false;
    auto* director = engine::Director::getInstance();
    const engine::Size size = director->getVisibleSize();
    auto* uiLayer = CustomExt::UILayer::create();
    rootWidget = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile);
    if (!rootWidget) {
        engine::logAssert("update dialog layout cannot be read", __FUNCTION__, __LINE__);
        return false;
    }
    uiLayer->addWidget(rootWidget);
    rootWidget->setSize(size);
    if (CustomExt::UIWidget* bg = rootWidget->getChildByName("bgImage")) {
        const float designHeight = director->getOpenGLView() ? director->getOpenGLView()->getDesignResolutionSize().height : 0;
        if (designHeight > 0) bg->setScaleY(size.height / designHeight);
    }
    const struct {
        const char* name;
        int tag;
    } buttons[] = {{"btn_Apple", kApple}, {"btn_Google", kGoogle}, {"btn_Download", kDownload}};
    for (const auto& b : buttons) {
        auto* host = dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName(b.name));
        auto* button = host ? dynamic_cast<fr::Button*>(host->hostedNode) : nullptr;
        if (!button) continue;
        button->setTag(b.tag);
        button->addTargetWithActionForControlEvents(this, control_selector(ForceUpdateGui::onButtonClick),
                                                    kTouchUpInside);
        if (b.tag == kApple) {
            host->setVisible(false);
            button->setVisible(false);
        }
    }
    if (auto* notify = dynamic_cast<CustomExt::UILabelBMFont*>(rootWidget->getChildByName("notify"))) {
        notify->setText("");
        auto* bg = dynamic_cast<ORVOGUIObject*>(rootWidget->getChildByName("bgImage"));
        const float width = bg && bg->hostedNode ? bg->hostedNode->getContentSize().width : size.width;
        if (LabelBM* label = LabelBM::create(localizedText("FORCE_UPDATE_VER_NOTIFY"), FONT_TYPE_9,
                                             width - BORDER_SIZE * 8, engine::TextHAlignment::CENTER))
            notify->addChild(label);
    }
    addChild(uiLayer);
    setContentNode(uiLayer);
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
    const int tag = node ? node->getTag() : -1;
    if (tag == kApple || tag == kGoogle)
        PlatformUtil::openURL(link);
    else if (tag == kDownload)
        getDownload();
    closeDialog();
}
