#include "Game/Screens/LogoScreen.h"

LogoScreen::LogoScreen() = default;
LogoScreen::~LogoScreen() = default;
