#pragma once
// The small tabbed window: the tabbed window's tabs and one page, in a smaller frame. The
// settings dialog shows its pages in it.
#include "Game/GUIs/Clan/ClanGUI.h"

class BGTabSmall : public ClanGUI, public DialogInstance<BGTabSmall> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/nap_the_bg_GUI.json";
    static constexpr float kTabBarX = 50;
    static constexpr float kTabBarY = 379;
    static constexpr int kTabBarBorders = 5;

    using DialogInstance<BGTabSmall>::getInstance;
    using DialogInstance<BGTabSmall>::getCurInstance;
    static BGTabSmall* create() { return createDialog<BGTabSmall>(); }
    static void destroyInstance();

    bool init() override;
    void addTab(TabButton* tab) override;
    // Opens with the first tab selected.
    void startDialog() override;
    // Opens and, once the window has appeared, selects tab `index`.
    virtual void showDialog(int index);
    void finishStart() override;
    // The page (tag 420) centred on the background, in place of the one before.
    virtual void setPage(engine::Node* page);
    // The background the tab bar and the pages stand on.
    engine::Node* getContentPanel() const { return pagePicture; }
    int getOpeningTab() const { return openingTab; }
    std::string typeName() const override { return "BGTabSmall"; }

protected:
    int openingTab = 0;
};
