#pragma once
// The panels over the Olympus mountain: the left panel (home, restart, tutorial), the right panel
// (the star bar and the six star gifts), the top-left panel (the event's items, the knight, the
// G) and the slot machine's button. Every panel reads the event's state.
#include "Engine/GUI/CloseCallBack.h"
#include "engine/nodes/Layer.h"

#include <array>

namespace CustomExt {
class UIWidget;
}
namespace fr {
class Button;
}

class OlympusGUILeft : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusGUILeft.json";
    enum { kHome = 0, kRestart = 1, kTutorial = 2 };
    static OlympusGUILeft* create();
    bool init() override;
    std::string typeName() const override { return "OlympusGUILeft"; }
    // The restart only once the climb is done, while restarts remain.
    virtual void updateStatus();
    void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void onButtonClick(int tag);
    fr::Button* getButton(int tag) const;
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    std::array<fr::Button*, 3> buttons{};
};

class OlympusGUIRight : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusGUIRight.json";
    static constexpr int kGifts = 6;
    static constexpr int kShakeTag = 141;
    static OlympusGUIRight* create();
    bool init() override;
    std::string typeName() const override { return "OlympusGUIRight"; }
    void updateStatus();
    virtual void updateStatus(int stars);
    virtual void updateProgressBar(int stars);
    virtual void showGiftList();
    virtual void hideGiftList();
    void onGiftClick(engine::Ref* sender, unsigned event);
    virtual void onGiftClick(int index);
    void onToggle(engine::Ref* sender, unsigned event);
    fr::Button* giftButton(int index) const;
    int getBarPercent() const { return barPercent; }
    int getWaiting() const { return waiting; }
    bool isListOpen() const { return open; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    std::array<fr::Button*, kGifts> buttons{};
    int barPercent = 0;
    int waiting = 0;
    bool open = false;
};

class OlympusGUITopLeft : public engine::Layer, public CloseCallBack {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusGUITopLeft.json";
    static OlympusGUITopLeft* create();
    bool init() override;
    std::string typeName() const override { return "OlympusGUITopLeft"; }
    virtual void initData();
    virtual void updateStatus();
    virtual void updateCoin();
    virtual void showAddG();
    void onBuyG(engine::Ref* sender, unsigned event);
    // Where the items of a pop-up fly: the button of that item type, or the panel.
    engine::Node* flightTarget(int type) const;
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
};

class OlympusSpinButton : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusSpinButton.json";
    static OlympusSpinButton* create();
    bool init() override;
    std::string typeName() const override { return "OlympusSpinButton"; }
    void onSpin(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
};

class OlympusGUI : public engine::Layer {
public:
    static OlympusGUI* create();
    bool init() override;
    std::string typeName() const override { return "OlympusGUI"; }
    virtual void initGUI();
    // The right panel with the stars, then the top-left and the left panel.
    virtual void updateStatus();
    OlympusGUILeft* getLeft() const { return left; }
    OlympusGUIRight* getRight() const { return right; }
    OlympusGUITopLeft* getTopLeft() const { return topLeft; }
    OlympusSpinButton* getSpinButton() const { return spin; }

protected:
    OlympusGUILeft* left = nullptr;
    OlympusGUIRight* right = nullptr;
    OlympusGUITopLeft* topLeft = nullptr;
    OlympusSpinButton* spin = nullptr;
};
