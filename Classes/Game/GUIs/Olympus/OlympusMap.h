#pragma once
// The Olympus mountain: nine quest buttons up a tall scroll view, the stars won on each, the arrow
// over the quest to play next, and the gods' quests. A tap opens the quest's dialog; the win and
// the lucky win fill the stars quest by quest and complete the climb.
#include "Engine/GUI/CloseCallBack.h"
#include "engine/nodes/Layer.h"

#include <array>

namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}
namespace engine {
class Sprite;
}

// Three stars over a quest button ("StarPanel.json").
class StarPanel : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/StarPanel.json";
    static constexpr const char* kStarOn = "ic_star_on.png";
    static constexpr const char* kStarOff = "ic_star_off.png";
    static StarPanel* create();
    bool init() override;
    std::string typeName() const override { return "StarPanel"; }
    // 0 hides the panel; n shows the first min(n, 3) stars lit.
    virtual void updateStar(int n);
    int getLitStars() const { return lit; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int lit = 0;
};

class OlympusMap : public engine::Layer, public CloseCallBack {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusGUIMap.json";
    static constexpr double kTapGuardSeconds = 4;
    static constexpr float kScrollSpeed = 480.f; // points a second at map scale 1
    static constexpr float kWinStepSeconds = 0.25f;
    static OlympusMap* create();
    bool init() override;
    std::string typeName() const override { return "OlympusMap"; }

    virtual void initGUI();
    virtual void updateStatus();
    void onQuestClick(engine::Ref* sender, unsigned event);
    // Quest of that index tapped.
    virtual void onQuestClick(int index);
    // The no-army message accepted: troop training at the first barracks.
    void acceptCallBack() override;
    virtual void scrollBackStart();
    virtual void scroll2CurrentQuest();
    virtual void scroll2Top();
    // The seconds scroll2Top takes from the current offset.
    float getTimeScroll2TopTime() const;
    virtual void effectWin();
    virtual void effectLuckyWin();

    fr::Button* questButton(int index) const;
    StarPanel* starPanel(int index) const;
    engine::Sprite* getArrow() const { return arrow; }
    bool isArrowShown() const;
    float getOffset() const { return offset; }
    bool isWinning() const { return winNext >= 0; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void winStep(float dt);
    void finishWin();
    float viewHeight() const;
    float contentHeight() const;

    CustomExt::UIWidget* root = nullptr;
    CustomExt::UIWidget* scrollView = nullptr;
    std::array<fr::Button*, 9> buttons{};
    std::array<StarPanel*, 9> panels{};
    engine::Sprite* arrow = nullptr;
    bool athena = false;
    bool hera = false;
    double tapStamp = 0;
    float offset = 0;
    int winNext = -1;
    bool lucky = false;
};
