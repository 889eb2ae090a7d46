/*
 * Forwards the calls of the SettingsView interface to the static handlers of the two dialogs.
 */
#include "Game/GUIs/Setting/SettingScreens.h"

#include "Game/GUIs/Setting/RenameGui.h"
#include "Game/GUIs/Setting/SettingGUI.h"

void SettingScreens::finishQuit() { SettingGUI::finishQuit(); }

void SettingScreens::onChangeNameAnswer(int error) { RenameGui::onChangeNameAnswer(error); }
