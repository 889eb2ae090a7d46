#pragma once
// The quest's dialogs on the Olympus map: the first attack (free), an attack again (G or an
// attack-again ticket), the quest won with three stars, and the restart of the climb (G or a
// reset ticket). Each is built from its layout on its first opening and refreshed on every one.
#include "Game/Events/Olympus.h"
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

namespace CustomExt {
class UIWidget;
}

// What the four dialogs share: the layout, the buttons wired by tag.
class OlympusDialogBase : public BasePopupDialog {
public:
    CustomExt::UIWidget* getRoot() const { return root; }
    void onButtonClick(engine::Ref* sender, unsigned event);
    virtual void onButtonClick(int tag) = 0;
    fr::Button* button(const char* name) const;

protected:
    // Builds the layout once with these buttons and their tags.
    bool build(const char* file, std::initializer_list<std::pair<const char*, int>> wired);
    // The quest's battle behind the closing clouds.
    static void startBattle();
    CustomExt::UIWidget* root = nullptr;
};

class AttackDialog : public OlympusDialogBase, public DialogInstance<AttackDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusMessageDialog.json";
    enum { kAccept = 0, kCancel = 1 };
    static AttackDialog* create() { return createDialog<AttackDialog>(); }
    std::string typeName() const override { return "AttackDialog"; }
    void startDialog() override;
    using OlympusDialogBase::onButtonClick;
    void onButtonClick(int tag) override;
};

class AttackAgainDialog : public OlympusDialogBase, public DialogInstance<AttackAgainDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusResetDialog.json";
    enum { kByG = 0, kCancel = 1, kByTicket = 2 };
    static AttackAgainDialog* create() { return createDialog<AttackAgainDialog>(); }
    std::string typeName() const override { return "AttackAgainDialog"; }
    void setQuest(const OlympusQuest& q) { quest = q; }
    int getPrice() const;
    void startDialog() override;
    using OlympusDialogBase::onButtonClick;
    void onButtonClick(int tag) override;

protected:
    OlympusQuest quest;
};

class QuestCompleteDialog : public OlympusDialogBase, public DialogInstance<QuestCompleteDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusNotifyDialog.json";
    static QuestCompleteDialog* create() { return createDialog<QuestCompleteDialog>(); }
    std::string typeName() const override { return "QuestCompleteDialog"; }
    void startDialog() override;
    using OlympusDialogBase::onButtonClick;
    void onButtonClick(int tag) override;
};

class OlympusResetDialog : public OlympusDialogBase, public DialogInstance<OlympusResetDialog> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/OlympusResetDialog.json";
    enum { kByG = 0, kCancel = 1, kByTicket = 2 };
    static OlympusResetDialog* create() { return createDialog<OlympusResetDialog>(); }
    std::string typeName() const override { return "OlympusResetDialog"; }
    void startDialog() override;
    void onExit() override;
    using OlympusDialogBase::onButtonClick;
    void onButtonClick(int tag) override;
};
