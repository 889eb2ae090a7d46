#pragma once
// The top-left part of the city's head-up display (the player's name, level and inbox).
#include "Game/GUIs/City/CityGuiButtonPart.h"

#include <set>
#include <string>

class CityGUITopLeft : public CityGuiButtonPart {
public:
    static constexpr size_t kTutorialButtons = 4;
    static CityGUITopLeft* create() { return engine::create<CityGUITopLeft>(); }
    void initGUI() override {
        if (!levelPanel) {
            levelPanel = engine::Node::create();
            addChild(levelPanel);
        }
        makeTutorialButtons(kTutorialButtons);
    }
    std::string typeName() const override { return "CityGUITopLeft"; }
    // The notice mark of the button named by the key (such as "daily_quest").
    virtual void showNotify(const std::string& key) { notices.insert(key); }
    virtual void hideNotify(const std::string& key) { notices.erase(key); }
    bool isNotifyShown(const std::string& key) const { return notices.count(key) != 0; }

    // The player's level and name (a child; null before initGUI).
    engine::Node* levelPanel = nullptr;

protected:
    std::set<std::string> notices;
};
