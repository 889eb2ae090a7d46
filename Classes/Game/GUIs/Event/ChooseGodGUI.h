#pragma once
// The clan's god: the choice window (a first choice after the confirmation window, or a change
// paid in clan uranium) and the confirmation of a first choice. The clan record takes the god
// only on the server's yes.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

#include <string>

class ChooseGodGUI : public BasePopupDialog, public DialogInstance<ChooseGodGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/chooseGod.json";
    static constexpr int kGods = 3;
    static constexpr int kFirstGodNumber = 13;
    static ChooseGodGUI* create() { return createDialog<ChooseGodGUI>(); }
    std::string typeName() const override { return "ChooseGodGUI"; }
    bool init() override;
    void onExit() override;
    void startDialog() override;

    void setChangeGod(bool change) { changeGod = change; }
    bool isChangeGod() const { return changeGod; }
    virtual void chooseGod(engine::Ref* sender, unsigned event);
    virtual void showDetail(engine::Ref* sender, unsigned event);
    virtual void onClose(engine::Ref* sender, unsigned event);
    // The change accepted: 3034 with the chosen god, the window closes.
    void doChangeGod();
    // The uranium a change costs the clan at its level.
    static int changePrice();
    // The god index (0 Zeus, 1 Hera, 2 Ares) of a god code; any other code is Ares.
    static int indexOf(const std::string& godCode);
    CustomExt::UIWidget* getRoot() const { return root; }
    int getChosenNumber() const { return chosenNumber; }

protected:
    CustomExt::UIWidget* root = nullptr;
    bool changeGod = false;
    int chosenNumber = 0;
};

class ConfirmGodGUI : public BasePopupDialog, public DialogInstance<ConfirmGodGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/confirmGod.json";
    static ConfirmGodGUI* create() { return createDialog<ConfirmGodGUI>(); }
    std::string typeName() const override { return "ConfirmGodGUI"; }
    bool init() override;
    void onExit() override;
    using BasePopupDialog::startDialog;
    virtual void startDialog(int godIndex);
    virtual void accept(engine::Ref* sender, unsigned event);
    virtual void onClose(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    int index = 0;
};
