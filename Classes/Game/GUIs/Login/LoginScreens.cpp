/*
 * Forwards each LoginView call to the shared instance of the matching dialog, so callers of the
 * view need not know the dialog classes; no state is kept here.
 */
#include "Game/GUIs/Login/LoginScreens.h"

#include "Game/GUIs/Login/LoginErrorGui.h"
#include "Game/GUIs/Login/LoginGui.h"
#include "Game/GUIs/Login/RegisterGui.h"

void LoginScreens::startLoginDialog() { LoginGui::getInstance()->startDialog(); }

void LoginScreens::loginError(int error) { LoginGui::getInstance()->loginError(error); }

void LoginScreens::startLoginErrorDialog() { LoginErrorGui::getInstance()->startDialog(); }

void LoginScreens::displayErrorRegister(int code) { RegisterGui::getInstance()->displayErrorRegister(code); }

void LoginScreens::closeRegisterDialog() { RegisterGui::getInstance()->closeDialog(); }
