#pragma once
// The overlay that fetches the optional theme pack with the preload screen's download scheme,
// shown over the game screen by the settings dialog. The information answer switches the theme
// off, so in this system it never has anything to fetch.
#include "Engine/GUI/framework/Screen.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <cstdint>
#include <string>
#include <vector>

namespace engine {
class ProgressTimer;
}
class CScaleSprite;
class LabelBM;

// Made on first use (getInstance()) and kept for the life of the process.
class DownloadScreen : public fr::Screen, public DialogInstance<DownloadScreen> {
public:
    static DownloadScreen* create();
    bool init() override;

    void downloadTheme();
    void startDownloadResource();
    void downloadResource(bool count);
    void finishDownloadFile(engine::Ref* client, engine::Ref* response);
    void updateTips(float dt);
    void updatePercent(int percent);
    void readConfig() {}
    void reset();

    bool isReady() const { return ready; }
    bool isDownloading() const { return downloading; }
    int getPercent() const { return percent; }
    const std::string& getTextUnderBar() const { return textUnderBar; }
    std::string typeName() const override { return "DownloadScreen"; }

    // The theme pack's download lists (in parallel) and their total size.
    static std::vector<std::string> themePaths;
    static std::vector<std::string> themeUrls;
    static std::vector<int32_t> themeSizes;
    static int64_t themeTotal;
    static void resetStatics();

private:
    CScaleSprite* barBackground = nullptr; // children, no reference of their own
    engine::ProgressTimer* progressTimer = nullptr;
    LabelBM* statusLabel = nullptr;
    std::string textUnderBar;
    unsigned downloadIndex = 0;
    int percent = 0;
    bool ready = false;
    bool downloading = false;
};
