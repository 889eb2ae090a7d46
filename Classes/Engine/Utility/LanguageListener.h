#pragma once
// Told by LanguageManager after a language switch, once the live labels show the new texts:
// whatever builds texts of its own rebuilds them here.
class LanguageListener {
public:
    virtual ~LanguageListener() = default;
    virtual void onLanguageChanged(int language) = 0;
};
