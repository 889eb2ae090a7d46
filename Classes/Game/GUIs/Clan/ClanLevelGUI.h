#pragma once
// The nine clan levels, three to a page: what each brings, its price and its time. The arrows
// turn the page with a 0.5 s slide, during which they take no touches.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Layer.h"

#include <vector>

namespace engine {
class ScrollView;
}

// One level of the overview, from "ClanLeveItem.json".
class ClanLevelItem : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ClanLeveItem.json";
    static ClanLevelItem* create();
    virtual void initGUI();
    virtual void setLevel(int level);
    CustomExt::UIWidget* getRoot() const { return root; }
    std::string typeName() const override { return "ClanLevelItem"; }

protected:
    CustomExt::UIWidget* root = nullptr;
};

class ClanLevelGUI : public BasePopupDialog, public DialogInstance<ClanLevelGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ClanLevelGUI.json";
    static constexpr int kLevels = 9;
    static constexpr int kPerPage = 3;
    static constexpr int kPages = 3;
    static constexpr int kExitTag = 0;
    static constexpr int kNextTag = 101;
    static constexpr int kPreviousTag = 102;
    static constexpr float kSlideSeconds = 0.5f;

    static ClanLevelGUI* create() { return createDialog<ClanLevelGUI>(); }
    bool init() override;
    std::string typeName() const override { return "ClanLevelGUI"; }
    void startDialog() override;
    virtual void initData();
    virtual void scroll2Page(int page);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void enableTouch(float dt);

    int getPage() const { return page; }
    bool isSliding() const { return sliding; }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::ScrollView* getScroll() const { return scroll; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::ScrollView* scroll = nullptr;
    int page = 1;
    float itemWidth = 0;
    bool sliding = false;
};
