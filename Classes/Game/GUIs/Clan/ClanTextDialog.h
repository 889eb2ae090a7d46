#pragma once
// The clan's one-line text dialogs (the troop request and the replay share): one layout with a
// title, a text box of at most 30 characters, a send and a close button.
#include "Game/GUIs/Common/BasePopupDialog.h"

#include <string>

namespace engine {
class EditBox;
}

class ClanTextDialog : public BasePopupDialog {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/clan_request_name.json";
    static constexpr int kTextLength = 30;

    bool init() override;
    std::string typeName() const override { return "ClanTextDialog"; }

    virtual void accept(engine::Ref* sender, unsigned event) = 0;
    virtual void close(engine::Ref* sender, unsigned event);

    void setText(const std::string& text);
    std::string getText() const;
    engine::EditBox* getInputBox() const { return inputBox; }

    // The clan dialogs' text box: black Arial 16 over the layout's "bgInput" (else the root), at
    // most maxLength characters.
    static engine::EditBox* addTextBox(CustomExt::UIWidget* root, int maxLength, const std::string& name);

protected:
    // The layout's root: its title and the like are filled by the dialog.
    CustomExt::UIWidget* root = nullptr;
    engine::EditBox* inputBox = nullptr;
};
