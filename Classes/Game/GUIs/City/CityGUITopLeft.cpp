#include "Game/GUIs/City/CityGUITopLeft.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GUIs/Event/NewEventGUI.h"
#include "Game/GUIs/Report/BattleReportGUI.h"
#include "Game/Network/HttpRequest.h"
#include "engine/files/UserDefault.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpResponse.h"
#include "engine/textures/Image.h"
#include "engine/textures/Texture2D.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <ctime>
#include <string>
#include <vector>

bool CityGUITopLeft::init() {
    if (!CityGuiButtonPart::init()) return false;
    GameDataMgr::addListener(this);
    return true;
}

CityGUITopLeft::~CityGUITopLeft() { GameDataMgr::removeListener(this); }

void CityGUITopLeft::initGUI() {
    if (!levelPanel) {
        levelPanel = engine::Node::create();
        addChild(levelPanel);
    }
    makeTutorialButtons(kTutorialButtons);
    if (inboxButton) return;
    inboxButton = makeButton(kInboxPicture, kInboxButtonSize, kInboxButtonName,
                             control_selector(CityGUITopLeft::onInbox));
    if (!inboxButton) return;
    inboxButton->setTag(kInboxTag);
    const engine::Size size = inboxButton->getContentSize();
    const float top = engine::Director::getInstance()->getVisibleSize().height;
    inboxButton->setPosition(engine::Vec2(kMargin + size.width / 2, top - kLevelPanelHeight - size.height / 2));
    drawInboxBadge();
}

void CityGUITopLeft::showInboxNotice(int count) {
    inboxNotice = count > 0 ? count : 0;
    drawInboxBadge();
}

void CityGUITopLeft::hideInboxNotice() {
    inboxNotice = 0;
    drawInboxBadge();
}

void CityGUITopLeft::drawInboxBadge() {
    if (!inboxButton) return;
    if (!inboxBadge && inboxNotice > 0) {
        inboxBadge = LabelBM::create("", FONT_TYPE_2);
        if (!inboxBadge) return;
        const engine::Size size = inboxButton->getContentSize();
        inboxBadge->setPosition(engine::Vec2(size.width, size.height));
        inboxButton->addChild(inboxBadge, 1);
    }
    if (!inboxBadge) return;
    inboxBadge->setText(std::to_string(inboxNotice));
    inboxBadge->setVisible(inboxNotice > 0);
}

void CityGUITopLeft::onInbox(engine::Ref*, unsigned) {
    hideInboxNotice();
    BattleReportGUI::startDialog();
}

namespace {
constexpr int kPictureConnectSeconds = 30;
constexpr int kPictureReadSeconds = 60;

bool webAddress(const std::string& url) {
    const size_t colon = url.find("://");
    if (colon == std::string::npos) return false;
    const std::string scheme = Utility::toUpper(url.substr(0, colon));
    return scheme == "HTTP" || scheme == "HTTPS";
}
} // namespace

void CityGUITopLeft::getImage(const DataMessage& notice, int index) {
    // The window's own opening is once a day, on the device's calendar.
    const std::string today = Utility::convertTimeStampToString(static_cast<long>(std::time(nullptr)));
    if (engine::UserDefault::getInstance()->getStringForKey(kPopupDateKey, "") == today) return;
    const std::string url = notice.msg + ".jpg";
    if (!webAddress(url)) {
        engine::log("event picture %d: not a web address", index);
        return;
    }
    engine::HttpRequest* request = HttpRequest::createRequest(
        url.c_str(), this, httpresponse_selector(CityGUITopLeft::onGetImg), engine::HttpRequest::Type::GET);
    HttpRequest::sendRequest(request, std::to_string(index).c_str(), kPictureConnectSeconds, kPictureReadSeconds);
}

void CityGUITopLeft::onGetImg(engine::Ref*, engine::Ref* answer) {
    auto* response = dynamic_cast<engine::HttpResponse*>(answer);
    if (!response) return;
    const std::string tag = response->getHttpRequest() ? response->getHttpRequest()->getTag() : std::string();
    engine::log("HTTP Status Code: %d, tag = %s", response->getResponseCode(), tag.c_str());
    if (!response->isSucceed()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->getErrorBuffer().c_str());
        return;
    }
    int index = -1;
    if (tag.size() == 1 && tag[0] >= '0' && tag[0] <= '9') index = tag[0] - '0';
    const std::vector<char>* bytes = response->getResponseData();
    auto* image = new engine::Image();
    auto* texture = new engine::Texture2D();
    if (index >= 0 && !bytes->empty() &&
        image->initWithImageData(reinterpret_cast<const unsigned char*>(bytes->data()), bytes->size()) &&
        texture->initWithImage(image)) {
        engine::log("EVENT IMG NUM: %s", tag.c_str());
        NewEventGUI::getInstance()->setTab(texture, index);
    } else {
        engine::log("event picture %s: not a picture", tag.c_str());
    }
    texture->release();
    image->release();
}

void CityGUITopLeft::updateUserInfo() {
    if (GameDataMgr* data = GameDataMgr::getCurInstance()) shownName = data->myInfo.name;
    updateData();
}
