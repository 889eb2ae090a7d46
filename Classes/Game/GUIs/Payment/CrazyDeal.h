#pragma once
// The crazy deal: a bundle of items for one SMS top-up of a fixed amount while a countdown runs.
// Each opening builds the window (and reads its configuration) anew; it counts down every frame
// while shown and lets itself go when it leaves the screen.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <rapidjson/document.h>

#include <string>

namespace CustomExt {
class UIWidget;
}

class CrazyDeal : public BasePopupDialog, public DialogInstance<CrazyDeal> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/CrazyDeal.json";
    static constexpr const char* kConfigFile = "json/CrazyGift.json";
    static constexpr float kCellSide = 35.f;

    using DialogInstance<CrazyDeal>::getInstance;
    using DialogInstance<CrazyDeal>::getCurInstance;
    using DialogInstance<CrazyDeal>::destroyInstance;
    static CrazyDeal* create() { return createDialog<CrazyDeal>(); }
    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "CrazyDeal"; }

    void startDialog() override;
    virtual void buynow(engine::Ref* sender, unsigned event);
    virtual void close(engine::Ref* sender, unsigned event);
    void update(float dt) override;
    virtual void loadCrazyConfig();
    void loadCrazyConfig(const rapidjson::Value& document);

    int getAmount() const { return amount; }
    bool isOver() const { return over; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int amount = 0;
    long shownSeconds = -1;
    bool over = false;
};
