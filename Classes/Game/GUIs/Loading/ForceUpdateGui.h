#pragma once
// The dialog sending the player to the store for a required update.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

namespace CustomExt {
class UIWidget;
}

class ForceUpdateGui : public BasePopupDialog, public DialogInstance<ForceUpdateGui> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/update_game.json";
    enum ButtonTag { kApple = 0, kGoogle = 1, kDownload = 2 };

    static ForceUpdateGui* create() { return createDialog<ForceUpdateGui>(); }
    bool init() override;

    // Keeps the store link and opens the dialog.
    virtual void startUpdate(const std::string& url);
    virtual void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void getDownload() {}

    const std::string& getLink() const { return link; }
    CustomExt::UIWidget* getWidget(const std::string& name) const;
    std::string typeName() const override { return "ForceUpdateGui"; }

protected:
    std::string link;
    CustomExt::UIWidget* rootWidget = nullptr;
};
