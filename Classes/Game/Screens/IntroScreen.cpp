#include "Game/Screens/IntroScreen.h"

IntroScreen::IntroScreen() = default;
IntroScreen::~IntroScreen() = default;
