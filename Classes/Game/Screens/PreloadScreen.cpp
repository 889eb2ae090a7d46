#include "Game/Screens/PreloadScreen.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Network/GALogSender.h"
#include "Game/City/CityMgr.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/GUIs/Payment/PaymentSeaGUI.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/GuiFactory.h"
#include "Engine/Utility/JsonFile.h"
#include "Game/LaunchConfig.h"
#include "Game/LaunchConfigReader.h"
#include "Game/LoadTimeTables.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/CustomHttpClient.h"
#include "Game/Network/Chat/ServerChatCommunication.h"
#include "Game/Network/ServerCommunication.h"
#include "Game/Network/Login/TokenMgr.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "Game/Screens/DownloadedFile.h"
#include "Game/ResMgr/ResourceLoader.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/http/HttpClient.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/base/Scheduler.h"
#include "engine/base/SystemClock.h"
#include "engine/nodes/EditBox.h"
#include "engine/nodes/Layer.h"
#include "Engine/GUI/framework/control/Button.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/nodes/Sprite.h"
#include "Engine/GUI/framework/FrameworkUtils.h"
#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "engine/files/UserDefault.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <optional>

bool PreloadScreen::enableTheme = true;
std::vector<std::string> PreloadScreen::downloadPaths;
std::vector<std::string> PreloadScreen::downloadUrls;
std::vector<int32_t> PreloadScreen::downloadSizes;
int64_t PreloadScreen::downloadTotal = 0;

namespace {
const engine::ResetStep resetStatics("PreloadScreen statics", [] { PreloadScreen::resetStatics(); });

// Guards the download lists and the store type and reference code, which the Java side's
// downloader reads from its own thread while the main thread may be writing them.
std::mutex& launchStateMutex() {
    static std::mutex mutex;
    return mutex;
}

constexpr int kScreenId = 1;
constexpr int kFallbackChatPort = 465;
constexpr int kFallbackGamePort = 443;

// A missing text reads as "", a missing (or non-integer) number as 0.
const auto text = launch_config::textField;
const auto number = launch_config::numberField;

bool answered(engine::Ref* object, std::string* body) {
    auto* response = dynamic_cast<engine::HttpResponse*>(object);
    if (!response || !response->isSucceed() || response->getResponseCode() != 200) {
        if (response)
            engine::log("request %s failed: %d %s", response->getHttpRequest()->getTag().c_str(),
                        response->getResponseCode(), response->getErrorBuffer().c_str());
        return false;
    }
    *body = response->getResponseDataString();
    return true;
}

} // namespace

PreloadScreen* PreloadScreen::create() { return engine::create<PreloadScreen>(); }

PreloadScreen* PreloadScreen::getCurInstance() {
    fr::GuiMgr* gui = fr::GuiMgr::shared();
    // Asking for a missing id would make a new screen through the factory.
    return gui->hasScreen(kScreenId) ? dynamic_cast<PreloadScreen*>(gui->getScreen(kScreenId)) : nullptr;
}

PreloadScreen::PreloadScreen() {
    readConfig();
    const std::string external = PlatformUtil::getExternalStorageDirectory();
    if (!external.empty() && fileExists(external + "config")) PlatformUtil::addResource(external + "config");
    const bool fetchesItself = SOURCE_CLIENT == 14 &&
                               SOURCE_REF != AppSettings::getInstance()->getString(AppSettings::kPartnerRefCode);
    // Without the storage folder the files would land wherever the process happens to run.
    if (fetchesItself && external.empty()) engine::log("no external storage folder: expansion files not fetched");
    if (fetchesItself && !external.empty() && downloadPaths.empty()) {
        const std::string server = AppSettings::getInstance()->getString(AppSettings::kContentServer);
        struct Entry {
            const char* file;
            const char* path;
            int32_t size;
        };
        static const Entry high[] = {
            {"main.77.com.talvik.brakmoor.obb", "/res/main.77.com.talvik.brakmoor.mw.obb", 24474662},
            {"patch.1227.com.talvik.brakmoor.obb", "/res/patch.1227.com.talvik.brakmoor.obb", 36296699}};
        static const Entry standard[] = {
            {"main.79.com.talvik.brakmoor.obb", "/res/main.79.com.talvik.brakmoor.obb", 16710998},
            {"patch.2228.com.talvik.brakmoor.obb", "/res/patch.2228.com.talvik.brakmoor.obb", 14133219}};
        const Entry* set = ScreenUtils::screenRatio >= 1 ? high : standard;
        std::lock_guard<std::mutex> lock(launchStateMutex());
        for (int i = 0; i < 2; ++i) {
            downloadPaths.push_back(external + set[i].file);
            downloadUrls.push_back(server + set[i].path);
            downloadSizes.push_back(set[i].size);
        }
    }
}

PreloadScreen::~PreloadScreen() {
    if (resourceLoader) resourceLoader->release();
    if (userIdBox) userIdBox->release();
    if (loginButton) loginButton->release();
}

void PreloadScreen::resetStatics() {
    enableTheme = true;
    std::lock_guard<std::mutex> lock(launchStateMutex());
    downloadPaths.clear();
    downloadUrls.clear();
    downloadSizes.clear();
    downloadTotal = 0;
}

int64_t PreloadScreen::downloadSizeAt(size_t index) {
    std::lock_guard<std::mutex> lock(launchStateMutex());
    return index < downloadSizes.size() ? downloadSizes[index] : 0;
}

int PreloadScreen::sourceClient() {
    std::lock_guard<std::mutex> lock(launchStateMutex());
    return SOURCE_CLIENT;
}

bool PreloadScreen::needDownload() {
    const std::string partnerRef = AppSettings::getInstance()->getString(AppSettings::kPartnerRefCode);
    std::lock_guard<std::mutex> lock(launchStateMutex());
    switch (SOURCE_CLIENT) {
    case 13:
    case 10:
    case 18:
    case 19:
    case 20:
    case 21:
    case 101: return true;
    case 14: return SOURCE_REF == partnerRef;
    default: return false;
    }
}

namespace {
// The settings dialog's links: what the deployment gives, when usable; the defaults otherwise.
void readLinkSettings(const rapidjson::Value& config) {
    struct LinkSetting {
        const char* key;
        std::string* value;
        bool numeric;
        bool address;
    };
    const LinkSetting kLinks[] = {{"videoChannelUrl", &URL_VIDEO_CHANNEL, false, true},
                                  {"communityGroupUrl", &URL_COMMUNITY_GROUP, false, true},
                                  {"fanPageName", &FAN_PAGE_NAME, false, false},
                                  {"fanPageId", &FAN_PAGE_ID, true, false},
                                  {"websiteUrl", &URL_WEBSITE, false, true}};
    for (const LinkSetting& link : kLinks) {
        if (!config.HasMember(link.key)) continue;
        const rapidjson::Value& v = config[link.key];
        const std::string given = v.IsString() ? std::string(v.GetString(), v.GetStringLength()) : std::string();
        if (isUsableLink(given, link.numeric, link.address))
            *link.value = given;
        else
            engine::log("Config.json: %s is not usable, the default stays", link.key);
    }
}
} // namespace

void PreloadScreen::readConfig() {
    ScreenUtils::share();
    auto doc = jsonfile::loadPackaged("Config.json");
    rapidjson::Document empty;
    empty.SetObject();
    const rapidjson::Value& config = doc && doc->IsObject() ? static_cast<const rapidjson::Value&>(*doc) : empty;
    if (!doc || !doc->IsObject()) engine::log("Config.json missing or not an object");
    DEVELOPER_MODE = number(config, "buildType");
    GameDataMgr::getInstance()->encryptImage = number(config, "encryptImage");
    CUR_VERSION = text(config, "clientVersion");
    readLinkSettings(config);

    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    JSON_VERSION = defaults->getStringForKey("jsonVersion", "");
    engine::log("CACHE JSON VER %s", JSON_VERSION.c_str());
    const std::string packaged = text(config, "jsonVersion");
    const bool empty_ = JSON_VERSION.empty();
    if (empty_ || Utility::versionToNumber(packaged) >= Utility::versionToNumber(JSON_VERSION)) {
        if (!empty_) engine::log("NEED RESET");
        JSON_VERSION = packaged;
        for (const std::string& key : kRefreshableJsonFiles) defaults->setStringForKey(key.c_str(), "");
        defaults->setStringForKey("jsonVersion", "");
    }
    {
        std::lock_guard<std::mutex> lock(launchStateMutex());
        SOURCE_CLIENT = number(config, "storeType");
        SOURCE_REF = text(config, "refCode");
    }

    AppSettings* settings = AppSettings::getInstance();
    const std::string endpoint = settings->getString(AppSettings::kInfoEndpoint);
    NEED_LOG = endpoint == settings->getString(AppSettings::kProductionInfoEndpoint1) ||
               endpoint == settings->getString(AppSettings::kProductionInfoEndpoint2);
}

bool PreloadScreen::init() {
    if (!fr::Screen::init()) return false;
    readConfig();
    auto* director = engine::Director::getInstance();
    director->setDepthTest(true);
    director->setProjection(engine::Director::Projection::_2D);
    const engine::Vec2 origin = director->getVisibleOrigin();
    const engine::Size visible = director->getVisibleSize();
    setPosition(origin);
    AUTO_LOGIN = true;

    const float w = visible.width;
    const float h = visible.height;
    if (CScaleSprite* background = CScaleSprite::create("loading.jpg")) {
        background->setName("loading");
        fr::setFullScreen(background);
        background->setPosition(w * 0.5f, h * 0.5f);
        addChild(background);
    }
    CustomSpriteFrameCache::addSpriteFramesWithFile("tarn_gui/NewProject/local_img_vn.plist", true, true);
    CustomSpriteFrameCache::addSpriteFramesWithFile("tarn_gui/NewProject/font/fista_16_non.plist", true, true);
    if (engine::Sprite* logo = CScaleSprite::createWithSpriteFrameName("logo.png")) {
        const engine::Size size = logo->getContentSize();
        logo->setName("logo");
        logo->setPosition(w - size.width * 0.5f * 1.2f, h - size.height * 0.5f * 1.2f);
        addChild(logo);
    }

    float barHeight = 20.f;
    barBackground = CScaleSprite::create("loadingBgBar.png");
    if (barBackground) {
        barHeight = barBackground->getContentSize().height;
        barBackground->setName("loadingBgBar");
        barBackground->setPosition(w * 0.5f, barHeight * 3);
        addChild(barBackground);
        const engine::Size barSize = barBackground->getContentSize();
        if (engine::Sprite* bar = engine::Sprite::create("loadingBar.png")) {
            progressTimer = engine::ProgressTimer::create(bar);
            progressTimer->setName("loadingBar");
            progressTimer->setType(engine::ProgressTimer::Type::Bar);
            progressTimer->setMidpoint(engine::Vec2(0.f, 0.5f));
            progressTimer->setBarChangeRate(engine::Vec2(1.f, 0.f));
            progressTimer->setPercentage(0);
            progressTimer->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);
            barBackground->addChild(progressTimer);
        }
        statusLabel = LabelBM::create(localizedText("CHECK_DATA"), FONT_TYPE_0, w * 0.7f,
                                      engine::TextHAlignment::CENTER);
        if (statusLabel) {
            statusLabel->setName("status");
            statusLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            statusLabel->setPosition(barSize.width * 0.5f, barSize.height * 0.5f);
            barBackground->addChild(statusLabel);
        }
    }

    // The developer log-in: a user-id box and a button, on screen only without the automatic
    // log-in. The box carries the stored user id to startGame either way.
    userIdBox = engine::EditBox::create(engine::Size(138, 42), "g_background.png");
    userIdBox->retain();
    userIdBox->setName("userId");
    userIdBox->setPosition(w * 0.5f, barHeight * 3);
    userIdBox->setReturnType(engine::EditBox::ReturnType::Done);
    userIdBox->setText(std::to_string(engine::UserDefault::getInstance()->getIntegerForKey("userLocalID", 6)));
    loginButton = fr::Button::createWithPicture("", "okbutton.png");
    if (loginButton) {
        loginButton->retain();
        loginButton->setName("developerLogin");
        loginButton->setPosition(w * 0.5f + userIdBox->getContentSize().width * 0.5f + 5, barHeight * 3);
        loginButton->addTargetWithActionForControlEvents(this, control_selector(PreloadScreen::onButtonClick), 32);
        if (LabelBM* label = LabelBM::create("LOG IN", FONT_TYPE_2)) {
            label->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            label->setPosition(loginButton->getContentSize().width * 0.5f, loginButton->getContentSize().height * 0.5f);
            loginButton->addChild(label);
        }
    }
    if (!AUTO_LOGIN) {
        addChild(userIdBox);
        if (loginButton) addChild(loginButton);
    }
    resourceLoader = new ResourceLoader();

    connectingLabel = LabelBM::create(localizedText("CONNECTING"), FONT_TYPE_2);
    if (connectingLabel) {
        connectingLabel->setName("connecting");
        connectingLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        connectingLabel->setPosition(w * 0.5f, barHeight * 3);
        connectingLabel->setVisible(false);
        addChild(connectingLabel);
    }

    // A new tip each launch: the seed is the launch time.
    Utility::seedRandom(static_cast<long>(engine::SystemClock::wallSeconds()));
    const int n = Utility::randomBetween(1, kTipCount + 1);
    addChild(engine::LayerColor::create(engine::Color4B(0, 0, 0, 100), w, barHeight * 2));
    tipText = localizedText("Tip" + std::to_string(n));
    if (LabelBM* tip = LabelBM::create(tipText, FONT_TYPE_10, w * 0.7f, engine::TextHAlignment::CENTER)) {
        tip->setName("tip");
        tip->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        tip->setPosition(w * 0.5f, barHeight * 2 - BORDER_SIZE * 5);
        addChild(tip);
    }
    setStatusText(localizedText("CHECK_DATA"));

    ready = false;
    downloading = false;
    GameDataMgr::getInstance();
    setKeypadEnabled(true);
    synUIDTester();
    return true;
}

void PreloadScreen::describe(std::string& out) const {
    fr::Screen::describe(out);
    out += " status=\"" + statusText + "\" percent=" + std::to_string(percent);
}

void PreloadScreen::setStatusText(const std::string& value) {
    if (value == statusText) return;
    statusText = value;
    if (statusLabel) statusLabel->setText(value);
    if (!value.empty()) engine::log("preload: %s", value.c_str());
}

void PreloadScreen::onEnterTransitionDidFinish() {
    fr::Screen::onEnterTransitionDidFinish();
    PlatformUtil::checkDownloadResource();
    schedule(schedule_selector(PreloadScreen::updateTips), 0.f);
}

void PreloadScreen::onExit() {
    fr::Screen::onExit();
    // Once the game screen is up the preload screen is not needed again.
    fr::GuiMgr::shared()->removeScreen(kScreenId);
}

void PreloadScreen::keyBackClicked() {
    if (CustomDialog::isShowing()) {
        exit();
        return;
    }
    askWith(localizedText("NOTIFY_TITLE_EXIT"), localizedText("NOTIFY_EXIT_GAME"), localizedText("LABEL_ACCEPT"),
            &PreloadScreen::exit, false);
}

void PreloadScreen::synUIDTester() {
    tester = false;
    const int stored = engine::UserDefault::getInstance()->getIntegerForKey("UID_TESTER", -1);
    for (int i = 0; i < CityMgr::numOfUID; ++i)
        if (CityMgr::UID_TESTER_ARR()[i] == stored) tester = true;
}

void PreloadScreen::updatePercent(int value) {
    percent = value > 100 ? 100 : value;
    if (progressTimer) progressTimer->setPercentage(static_cast<float>(percent));
}

void PreloadScreen::updateTips(float) {
    if (downloading) {
        const int received = CustomHttpClient::getInstance()->getTotalRecv();
        const double receivedMb = (received / 1024) / 1024.0;
        const double totalMb = (downloadTotal / 1024) / 1024.0;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f MB / %.2f MB", receivedMb, totalMb);
        if (textUnderBar != buffer) engine::log("download %s", buffer);
        textUnderBar = buffer;
        // Nothing to fetch means nothing to show, not a division by zero.
        updatePercent(totalMb > 0 ? static_cast<int>(receivedMb * 100 / totalMb) : 0);
    }
    setStatusText(textUnderBar);
    if (!ready) return;
    unschedule(schedule_selector(PreloadScreen::updateTips));
    setStatusText("");
    if (downloading) {
        engine::log("load game");
        beginLoadResource();
    } else {
        engine::log("check version");
        beginCheckVer();
    }
}

std::string PreloadScreen::infoRequestUrl() {
    std::string url = AppSettings::getInstance()->getString(AppSettings::kInfoEndpoint);
    url += "?platform=android&package_name=" + Utility::UrlEncode(PlatformUtil::getPacketName());
    url += "&source=" + std::to_string(SOURCE_CLIENT);
    if (DEVELOPER_MODE == 2) url += "&live=1";
    url += "&version_code=" + Utility::UrlEncode(CUR_VERSION);
    url += "&login_version=1";
    url += "&ref_code=" + Utility::UrlEncode(SOURCE_REF);
    MapMgr::getInstance()->getMapConfig();
    url += MapMgr::scale > 0.6 ? "&isHD=1" : "&isHD=0";
    return url;
}

void PreloadScreen::beginCheckVer() {
    engine::log("Begin Check Version");
    if (!AUTO_LOGIN) return;
    const std::string url = infoRequestUrl();
    engine::log("URL %s", url.c_str());
    auto* request = engine::HttpRequest::create();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag("INFO");
    request->setResponseCallback(this, httpresponse_selector(PreloadScreen::checkVersion));
    engine::HttpClient::getInstance()->send(request);
}

void PreloadScreen::retryMessage(void (PreloadScreen::*step)()) {
    askWith(localizedText("NOTIFY_TITLE"), localizedText("NOTIFY_RETRY_CONNECT"), localizedText("YES"), step);
}

void PreloadScreen::askWith(const std::string& title, const std::string& text, const std::string& acceptLabel,
                            void (PreloadScreen::*action)(), bool onlyAccept) {
    engine::RefPtr<PreloadScreen> self(this);
    CustomDialog::showMessage(
        title, text, acceptLabel, [self, action] { (self.get()->*action)(); }, onlyAccept);
}

void PreloadScreen::showForcedUpdate() {
    askWith(localizedText("NOTIFY_TITLE"), localizedText("FORCE_UPDATE_VER_NOTIFY"), localizedText("LABEL_UPDATE"),
            &PreloadScreen::openUpdate);
}

void PreloadScreen::checkVersion(engine::Ref*, engine::Ref* object) {
    std::string body;
    if (!answered(object, &body)) {
        retryMessage(&PreloadScreen::beginCheckVer);
        return;
    }
    engine::log("PreloadScreen::checkVersion");
    const std::optional<launch_config::InfoAnswer> read = launch_config::readInfoAnswer(body);
    if (!read) {
        engine::log("information answer is not a JSON object");
        retryMessage(&PreloadScreen::beginCheckVer);
        return;
    }
    const launch_config::InfoAnswer& answer = *read;
    if (answer.enableSMS) enableSMS = *answer.enableSMS;

    if (answer.maintain && !tester) {
        engine::log("preload: maintenance");
        askWith(localizedText("NOTIFY_TITLE"), answer.maintainText, localizedText("LABEL_QUIT"), &PreloadScreen::exit);
    } else {
        updateLink = answer.updateLink;
        engine::log("updateUrl %s ", updateLink.c_str());
        GameDataMgr::versionServer = answer.lowestVersion;
        const int mine = Utility::versionToNumber(CUR_VERSION);
        const int lowest = Utility::versionToNumber(GameDataMgr::versionServer);
        engine::log("%d %d", mine, lowest);
        if (mine < lowest) {
            engine::log("preload: forced update");
            showForcedUpdate();
        } else {
            SERVER_IP = answer.serverIp;
            SERVER_PORT = answer.serverPort;
            SERVER_IP_CHAT = answer.chatIp;
            SERVER_PORT_CHAT = answer.chatPort;
            URL_GET_MESSAGE = answer.mailApi;
            AppSettings* settings = AppSettings::getInstance();
            if (SERVER_PORT_CHAT == 0) {
                SERVER_IP_CHAT = settings->getString(AppSettings::kFallbackChatServer);
                SERVER_PORT_CHAT = kFallbackChatPort;
            }
            if (SERVER_PORT == 0) {
                SERVER_IP = settings->getString(AppSettings::kFallbackGameServer);
                SERVER_PORT = kFallbackGamePort;
            }
            PlatformUtil::setPaymentLiveStatus(answer.paymentLive);
            TokenMgr* tokens = TokenMgr::getInstance();
            if (answer.sessionKeyUrl) tokens->setSessionKeyUrl(*answer.sessionKeyUrl);
            if (answer.loginUrl) tokens->setLoginUrl(*answer.loginUrl);
            if (answer.registerUrl) tokens->setRegisterUrl(*answer.registerUrl);
            serverJsonVersion = answer.jsonVersion;
            jsonUrl = answer.jsonUrl;
            configKnown = true;
            smsType = answer.smsType;
            cardType = 1;
            defaultLogin = answer.defaultLogin;
            enableTrackingSource = answer.enableTrackingSource;
            PlatformUtil::setEnableORVOTrackingSource(enableTrackingSource);
            enableTheme = false;
            engine::log("servers: game %s:%d chat %s:%d", SERVER_IP.c_str(), SERVER_PORT, SERVER_IP_CHAT.c_str(),
                        SERVER_PORT_CHAT);
            startDownloadResource();
        }
        if (answer.country) {
            const std::string& country = *answer.country;
            PaymentSeaGUI::country = country == "th" ? 520 : country == "id" ? 510 : country == "my" ? 502 : 452;
            PlatformUtil::initOrvoTracker(country);
            if (engine::UserDefault::getInstance()->getIntegerForKey("CUR_LA", -1) == -1)
                LanguageManager::getInstance()->setDefaultLanguage(PaymentSeaGUI::country);
            URL_GET_MESSAGE += LanguageManager::getInstance()->getCountryId();
        } else {
            PlatformUtil::initOrvoTracker("");
        }
        if (answer.seaPayment) PaymentSeaGUI::partner = *answer.seaPayment;
        if (answer.writeReplayUrl) GameDataMgr::writeReplayUrl = *answer.writeReplayUrl;
        if (answer.newVersion) {
            GameDataMgr::newUpdate = mine < Utility::versionToNumber(*answer.newVersion);
            if (GameDataMgr::newUpdate) GameDataMgr::updateUrl = updateLink;
        }
        if (answer.isOver) GameDataMgr::isOver = *answer.isOver;
    }
    GameDataMgr::paymentOn = answer.paymentOn;
}

void PreloadScreen::startDownloadResource() {
    downloadTotal = 0;
    for (int32_t size : downloadSizes) downloadTotal += size;
    schedule(schedule_selector(PreloadScreen::updateTips), 0.f);
    downloading = true;
    ready = false;
    if (!anyToFetch(downloadPaths, PlatformUtil::getExternalStorageDirectory() + "config")) {
        ready = true;
        return;
    }
    beginDownloads(downloadIndex);
    downloadResource(true);
}

void PreloadScreen::downloadResource(bool count) {
    // A theme pack of an older version counts as missing.
    auto present = [this](const std::string& path) {
        return fileExists(path) &&
               (path != PlatformUtil::getExternalStorageDirectory2() + "theme.obb" || checkThemeVersion());
    };
    if (!sendNextDownload({downloadPaths, downloadUrls, downloadSizes}, downloadIndex, count, present, "DOWNLOAD_RES",
                          this, httpresponse_selector(PreloadScreen::finishDownloadFile)) &&
        restartAfterDownload)
        reset();
}

void PreloadScreen::finishDownloadFile(engine::Ref*, engine::Ref* object) {
    const bool ok = storeCurrentDownload({downloadPaths, downloadUrls, downloadSizes}, downloadIndex, object);
    if (!ok) {
        retryMessage(&PreloadScreen::startDownloadResource);
        return;
    }
    engine::log("FINISH DOWNLOAD RES %s", downloadPaths[downloadIndex].c_str());
    readConfig();
    downloadResource(false);
}

void PreloadScreen::beginLoadResource() {
    engine::log("preload: loading atlases");
    if (loginButton) {
        loginButton->setVisible(false);
        loginButton->setEnabled(false);
    }
    userIdBox->setVisible(false);
    if (barBackground) barBackground->setVisible(true);
    resourceLoader->loadResources();
}

void PreloadScreen::finishLoad() {
    texturesLoaded = true;
    if (!configKnown && AUTO_LOGIN) return;
    connectingShown = true;
    if (barBackground) barBackground->setVisible(false);
    if (connectingLabel) connectingLabel->setVisible(true);
    setStatusText(localizedText("CONNECTING"));
    engine::log("finish load texture");
    resourceLoader->loadPlist();
    requestConfig();
}

void PreloadScreen::requestConfig() {
    if (NEED_LOG && Utility::versionToNumber(JSON_VERSION) >= Utility::versionToNumber(serverJsonVersion)) {
        startGame();
        return;
    }
    auto* request = engine::HttpRequest::create();
    request->setUrl(jsonUrl);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setTag("CONFIG_SET");
    request->setResponseCallback(this, httpresponse_selector(PreloadScreen::finishRequestConfig));
    engine::HttpClient::getInstance()->send(request);
}

void PreloadScreen::finishRequestConfig(engine::Ref*, engine::Ref* object) {
    std::string body;
    rapidjson::Document doc;
    bool ok = answered(object, &body);
    if (ok) {
        doc.Parse<rapidjson::kParseIterativeFlag>(body.c_str(), body.size());
        ok = !doc.HasParseError() && doc.IsObject();
        // Every member must be a file's text; a set with anything else is not stored at all.
        for (auto it = doc.MemberBegin(); ok && it != doc.MemberEnd(); ++it) ok = it->value.IsString();
        if (!ok) engine::log("configuration set is not an object of texts");
    }
    if (!ok) {
        retryMessage(&PreloadScreen::requestConfig);
        return;
    }
    engine::UserDefault* defaults = engine::UserDefault::getInstance();
    engine::log("SAVING............");
    for (auto it = doc.MemberBegin(); it != doc.MemberEnd(); ++it) {
        const std::string name(it->name.GetString(), it->name.GetStringLength());
        const std::string key = name + ".json";
        // A set refreshes the event and troop tables only; any other name (the launch
        // configuration above all) would replace a packaged file on every later launch.
        if (std::find(kRefreshableJsonFiles.begin(), kRefreshableJsonFiles.end(), key) == kRefreshableJsonFiles.end()) {
            engine::log("configuration set: %s is not a refreshable file, not stored", name.c_str());
            continue;
        }
        engine::log("SAVING %s............", name.c_str());
        defaults->setStringForKey(key.c_str(), std::string(it->value.GetString(), it->value.GetStringLength()));
    }
    defaults->setStringForKey("jsonVersion", serverJsonVersion);
    defaults->flush();
    startGame();
}

void PreloadScreen::startGame() {
    const int userId = std::atoi(userIdBox->getText().c_str());
    engine::UserDefault::getInstance()->setIntegerForKey("userLocalID", userId);
    engine::UserDefault::getInstance()->flush();
    GameDataMgr::uId = userId;
    if (GameDataMgr::firstLaunchGame) {
        GuiFactory::createScreens();
        GameDataMgr::firstLaunchGame = false;
    }
    ServerCommunication::getInstance()->connectServer();
    ServerChatCommunication::getInstance()->connectServer();
    GALogSender::getInstance()->lastStep = "send get token";
    TokenMgr::getInstance()->autoLogin();
    engine::log("finishLoad");
}

void PreloadScreen::openUpdate() {
    PlatformUtil::openURL(updateLink);
    showForcedUpdate();
}

void PreloadScreen::reset() { PlatformUtil::resetApp(); }

void PreloadScreen::exit() { engine::Director::getInstance()->end(); }

void PreloadScreen::onButtonClick(engine::Ref*, unsigned) { beginLoadResource(); }
