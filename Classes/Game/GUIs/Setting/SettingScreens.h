#pragma once
// The settings dialogs behind SettingsView: SettingGUI and RenameGui.
#include "Game/Views/SettingsView.h"

class SettingScreens : public SettingsView {
public:
    void finishQuit() override;
    void onChangeNameAnswer(int error) override;
};
