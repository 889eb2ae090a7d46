#pragma once
// Kept empty: nothing shows a logo screen.
class LogoScreen {
public:
    LogoScreen();
    ~LogoScreen();
};
