#pragma once
// What the three log-in dialogs share: a layout file under the widget layer sized to the screen
// with its background scaled to the screen height, labels filled from localisation keys,
// buttons wired by tag to onButtonClick, edit boxes inside their background widgets, and the
// message box of an input or portal error.
#include "Game/GUIs/Common/BasePopupDialog.h"

#include <string>

namespace CustomExt {
class UIWidget;
}
namespace engine {
class EditBox;
}

class LoginDialogBase : public BasePopupDialog {
public:
    // On the stage and visible.
    bool isOpen() const;
    CustomExt::UIWidget* getWidget(const std::string& name) const;
    // Shows the message box: title "thongbao", the text of the key followed by the code, the
    // close label "BACK"; code 0 shows nothing. A code the tables have no text for (a portal's
    // new status) shows the general failure, the key followed by kGeneralErrorCode.
    void showError(const std::string& textKey, int code);
    static constexpr int kGeneralErrorCode = 1;

    virtual void onButtonClick(engine::Ref* sender, int tag) = 0;

protected:
    bool buildLayout(const char* file);
    void setLabel(const std::string& name, const std::string& key);
    void wireButton(const std::string& name, int tag);
    engine::EditBox* makeEditBox(const std::string& backgroundName, int maxLength, const std::string& placeHolderKey,
                                 bool password, int touchPriority);
    void onButton(engine::Ref* sender, unsigned event);

    CustomExt::UIWidget* rootWidget = nullptr;
};
