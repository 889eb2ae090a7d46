#pragma once
// Kept empty: nothing shows an intro.
class IntroScreen {
public:
    IntroScreen();
    ~IntroScreen();
};
