/*
 * Fetches the theme pack and shows its progress on a bar. downloadTheme decides whether and which
 * pack to fetch, and startDownloadResource starts both the transfer and updateTips. From then on
 * the two run side by side: each finished file leads to the next request until none is left, which
 * sets ready, and updateTips, polling on each tick, sees that flag, stops itself and hides the
 * screen. A failed file leads to a dialog that starts the transfer again.
 */
#include "Game/Screens/DownloadScreen.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/GUI/framework/control/LabelBM.h"
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/PlatformUtil.h"
#include "Game/GUIs/Common/CustomDialog.h"
#include "Game/Map/MapMgr.h"
#include "Game/Network/CustomHttpClient.h"
#include "Game/Screens/DownloadedFile.h"
#include "Game/Screens/PreloadScreen.h"
#include "engine/base/Director.h"
#include "engine/http/HttpRequest.h"
#include "engine/http/HttpResponse.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/ProgressTimer.h"
#include "engine/files/UserDefault.h"

#include <cstdio>

// Entry i of the paths, URLs and sizes describes the same file, so the three must grow and be
// cleared together. Being static, they outlive the screen.
std::vector<std::string> DownloadScreen::themePaths;
std::vector<std::string> DownloadScreen::themeUrls;
std::vector<int32_t> DownloadScreen::themeSizes;
int64_t DownloadScreen::themeTotal = 0;

namespace {
const engine::ResetStep resetStatics("DownloadScreen statics", [] { DownloadScreen::resetStatics(); });
constexpr const char* kThemeFile = "theme.obb";
} // namespace

DownloadScreen* DownloadScreen::create() { return engine::create<DownloadScreen>(); }

void DownloadScreen::resetStatics() {
    themePaths.clear();
    themeUrls.clear();
    themeSizes.clear();
    themeTotal = 0;
}

// The timer and the label exist only if the background picture loads. The screen still counts as
// initialised without them, so later code has to check both pointers for null.
bool DownloadScreen::init() {
    if (!fr::Screen::init()) return false;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    barBackground = CScaleSprite::create("loadingBgBar.png");
    if (barBackground) {
        const engine::Size bar = barBackground->getContentSize();
        barBackground->setName("loadingBgBar");
        barBackground->setPosition(visible.width * 0.5f, visible.height - bar.height * 2);
        addChild(barBackground);
        if (engine::Sprite* fill = engine::Sprite::create("loadingBar.png")) {
            progressTimer = engine::ProgressTimer::create(fill);
            progressTimer->setType(engine::ProgressTimer::Type::Bar);
            // A midpoint at the left edge and a change along x only make the bar grow from left to
            // right.
            progressTimer->setMidpoint(engine::Vec2(0.f, 0.5f));
            progressTimer->setBarChangeRate(engine::Vec2(1.f, 0.f));
            progressTimer->setPosition(bar.width * 0.5f, bar.height * 0.5f);
            barBackground->addChild(progressTimer);
        }
        statusLabel = LabelBM::create(localizedText("CHECK_DATA"), FONT_TYPE_0, visible.width * 0.7f,
                                      engine::TextHAlignment::CENTER);
        if (statusLabel) {
            statusLabel->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
            statusLabel->setPosition(bar.width * 0.5f, bar.height * 0.5f);
            barBackground->addChild(statusLabel);
        }
    }
    ready = false;
    return true;
}

void DownloadScreen::updatePercent(int value) {
    // Only the top is limited; the received count can exceed the total, which is made of sizes
    // fixed in the code.
    percent = value > 100 ? 100 : value;
    if (progressTimer) progressTimer->setPercentage(static_cast<float>(percent));
}

// Does nothing once a path is listed, so a second call does not add the pack twice, not even from
// another screen. The theme must also be switched on in the user settings and in PreloadScreen.
void DownloadScreen::downloadTheme() {
    if (!themePaths.empty() || !engine::UserDefault::getInstance()->getBoolForKey("USE_THEME", false) ||
        !PreloadScreen::enableTheme)
        return;
    const std::string folder = PlatformUtil::getExternalStorageDirectory2();
    if (folder.empty()) {
        engine::log("no second storage folder: the theme pack is not fetched");
        return;
    }
    // A map scale above 0.6 takes the large pack, otherwise the smaller one; both are stored under
    // the same file name.
    const bool high = MapMgr::scale > 0.6;
    themePaths.push_back(folder + kThemeFile);
    themeUrls.push_back(AppSettings::getInstance()->getString(AppSettings::kContentServer) +
                        (high ? "/res/theme.obb" : "/res/themeSD.obb"));
    // The progress total comes from these byte counts, so they have to change together with the
    // packs on the server.
    themeSizes.push_back(high ? 18994507 : 6820629);
    startDownloadResource();
}

void DownloadScreen::startDownloadResource() {
    // Starts from zero because a retry comes through here again and would otherwise count the
    // sizes twice.
    themeTotal = 0;
    for (int32_t size : themeSizes) themeTotal += size;
    schedule(schedule_selector(DownloadScreen::updateTips), 0.f);
    downloading = true;
    ready = false;
    // With nothing to fetch no request goes out; the next updateTips finds ready set and finishes
    // in the usual way.
    if (!anyToFetch(themePaths, PlatformUtil::getExternalStorageDirectory2() + kThemeFile)) {
        ready = true;
        return;
    }
    beginDownloads(downloadIndex);
    downloadResource(true);
}

// A false result from sendNextDownload is taken as the end of the list. count is true only for the
// first request of a run, not for those that follow a finished file.
void DownloadScreen::downloadResource(bool count) {
    if (!sendNextDownload({themePaths, themeUrls, themeSizes}, downloadIndex, count, fileExists, "DOWNLOAD_THEME", this,
                          httpresponse_selector(DownloadScreen::finishDownloadFile)))
        ready = true;
}

void DownloadScreen::finishDownloadFile(engine::Ref*, engine::Ref* object) {
    const bool ok = storeCurrentDownload({themePaths, themeUrls, themeSizes}, downloadIndex, object);
    if (!ok) {
        // The lambda holds a reference, so the screen is still there when the player answers the
        // dialog. ready stays false meanwhile, so updateTips keeps running.
        engine::RefPtr<DownloadScreen> self(this);
        CustomDialog::showMessage(localizedText("NOTIFY_TITLE"), localizedText("NOTIFY_RETRY_CONNECT"),
                                  localizedText("YES"), [self] { self->startDownloadResource(); });
        return;
    }
    downloadResource(false);
}

void DownloadScreen::updateTips(float) {
    if (downloading) {
        const int received = CustomHttpClient::getInstance()->getTotalRecv();
        // Whole kilobytes first, then megabytes: 1572864 bytes give 1536 and show as 1.50, and the
        // large pack's total shows as 18.11.
        const double receivedMb = (received / 1024) / 1024.0;
        const double totalMb = (themeTotal / 1024) / 1024.0;
        char buffer[64];
        std::snprintf(buffer, sizeof buffer, "%.2f MB / %.2f MB", receivedMb, totalMb);
        textUnderBar = buffer;
        // Multiplied as double, since an int would overflow beyond about 21 million bytes. 1572864
        // received of 18994507 gives 8.
        updatePercent(themeTotal > 0 ? static_cast<int>(static_cast<double>(received) * 100 / themeTotal) : 0);
    }
    // Comes before the ready test, so the last figures still reach the label on the closing tick.
    if (statusLabel) statusLabel->setText(textUnderBar);
    if (!ready) return;
    // Stops the polling before the dialog opens; otherwise each further tick would open another
    // one.
    unschedule(schedule_selector(DownloadScreen::updateTips));
    if (engine::UserDefault::getInstance()->getBoolForKey("USE_THEME", false)) {
        engine::RefPtr<DownloadScreen> self(this);
        CustomDialog::showMessage(localizedText("NOTIFY_TITLE"), localizedText("RESET_TO_APPLY_THEME"),
                                  localizedText("YES"), [self] { self->reset(); });
    }
    setVisible(false);
}

void DownloadScreen::reset() { PlatformUtil::resetApp(); }
