#pragma once
// Screen 1: reads the launch configuration, waits for the Java side's expansion-file check,
// asks the information server, downloads missing expansion files, loads the atlases, refreshes
// the configuration files and starts the game (servers and automatic log-in).
#include "Engine/GUI/framework/Screen.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class EditBox;
class ProgressTimer;
class Sprite;
} // namespace engine
class CScaleSprite;
namespace fr {
class Button;
}
class LabelBM;
class ResourceLoader;

class PreloadScreen : public fr::Screen {
public:
    // One of "Tip1" .. "Tip<kTipCount>" is shown under the bar.
    static constexpr int kTipCount = 31;

    static PreloadScreen* create();
    // Screen 1 while the GUI manager holds it; never makes one.
    static PreloadScreen* getCurInstance();
    PreloadScreen();
    ~PreloadScreen() override;
    bool init() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void keyBackClicked() override;
    std::string typeName() const override { return "PreloadScreen"; }
    void describe(std::string& out) const override;

    static void readConfig();
    void synUIDTester();
    void beginCheckVer();
    void checkVersion(engine::Ref* client, engine::Ref* response);
    void startDownloadResource();
    void downloadResource(bool count);
    void finishDownloadFile(engine::Ref* client, engine::Ref* response);
    bool checkThemeVersion() { return true; }
    void updateTips(float dt);
    void updatePercent(int percent);
    void beginLoadResource();
    void finishLoad();
    void requestConfig();
    void finishRequestConfig(engine::Ref* client, engine::Ref* response);
    void startGame();
    void openUpdate();
    void reset();
    void exit();
    void onButtonClick(engine::Ref* sender, unsigned event);

    // The information request of this launch configuration (values percent-encoded).
    static std::string infoRequestUrl();

    // Set by the Java side's callbacks (main thread).
    void setReady(bool value) { ready = value; }
    bool isReady() const { return ready; }
    void setTextUnderBar(const std::string& text) { textUnderBar = text; }
    const std::string& getTextUnderBar() const { return textUnderBar; }
    int getPercent() const { return percent; }
    const std::string& getStatusText() const { return statusText; }
    bool isDownloading() const { return downloading; }
    bool isTexturesLoaded() const { return texturesLoaded; }
    bool isConfigKnown() const { return configKnown; }
    bool isTester() const { return tester; }
    const std::string& getUpdateLink() const { return updateLink; }
    const std::string& getServerJsonVersion() const { return serverJsonVersion; }
    bool isConnectingShown() const { return connectingShown; }
    ResourceLoader* getResourceLoader() const { return resourceLoader; }

    static bool enableTheme;
    // Expansion files this screen fetches itself (in parallel lists), and their total size.
    static std::vector<std::string> downloadPaths;
    static std::vector<std::string> downloadUrls;
    static std::vector<int32_t> downloadSizes;
    static int64_t downloadTotal;
    static void resetStatics();
    // Whether the Java side's downloader fetches the expansion files of this channel itself.
    static bool needDownload();
    // For the Java side's threads: the size of a listed file (0 when absent) and the store type,
    // read under the lock that the main thread's writes of them take.
    static int64_t downloadSizeAt(size_t index);
    static int sourceClient();

private:
    void retryMessage(void (PreloadScreen::*step)());
    // The message box with one answer (or accept and close when !onlyAccept); accepting runs
    // `action` on this screen, which the box keeps alive until then.
    void askWith(const std::string& title, const std::string& text, const std::string& acceptLabel,
                 void (PreloadScreen::*action)(), bool onlyAccept = true);
    void showForcedUpdate();
    void setStatusText(const std::string& text);

    std::string textUnderBar;
    std::string updateLink;
    std::string serverJsonVersion;
    std::string jsonUrl;
    std::string statusText;
    std::string tipText;
    int percent = 0;
    bool ready = false;
    bool downloading = false;
    bool texturesLoaded = false;
    bool configKnown = false;
    bool restartAfterDownload = true;
    bool tester = false;
    bool connectingShown = false;
    unsigned downloadIndex = 0;
    ResourceLoader* resourceLoader = nullptr;
    // Children of the screen (no reference of their own).
    CScaleSprite* barBackground = nullptr;
    engine::ProgressTimer* progressTimer = nullptr;
    LabelBM* statusLabel = nullptr;
    LabelBM* connectingLabel = nullptr;
    engine::EditBox* userIdBox = nullptr; // owned: off the screen while the log-in is automatic
    fr::Button* loginButton = nullptr;    // owned, the same
};
