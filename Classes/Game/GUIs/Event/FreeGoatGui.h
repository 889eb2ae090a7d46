#pragma once
// Today's free goat gift: the gifts in a strip, taken with the OK button when the stable has room
// for them. Kept for the life of the process.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>
#include <vector>

class ItemButton;
namespace CustomExt {
class UIWidget;
}

class FreeGoatGui : public BasePopupDialog, public DialogInstance<FreeGoatGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/RoseEvent_DailyGift.json";

    static FreeGoatGui* create() { return createDialog<FreeGoatGui>(); }
    bool init() override;
    std::string typeName() const override { return "FreeGoatGui"; }

    // The strip again from "freeGift" (each gift once), then the window.
    void startDialog() override;
    // Room for the goats: asks for them (7030) and the items fly to the inventory; else the
    // message that the stable is full. The window closes either way.
    void accept(engine::Ref*, unsigned);

    bool isShowing() const { return isRunning() && isVisible(); }
    CustomExt::UIWidget* getRoot() const { return root; }
    engine::Node* getStrip() const { return strip; }
    const std::vector<ItemButton*>& getItemButtons() const { return items; }

private:
    CustomExt::UIWidget* root = nullptr;
    engine::Node* strip = nullptr;
    std::vector<ItemButton*> items; // children of the strip
};
