#pragma once
// The clan search page of the tabbed window: by name (3017, 1 to 30 bytes) or by id (3037),
// the clans found by name in a table; the advanced panel over the table.
#include "Game/GUIs/Clan/ClanTableViewCell.h"

namespace engine {
class EditBox;
}

class SearchClanGUI : public ClanListPage {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/search_clan.json";
    static constexpr int kSearchLength = 30;
    static SearchClanGUI* create();
    ~SearchClanGUI() override;
    bool init() override;
    std::string typeName() const override { return "SearchClanGUI"; }

    void search(engine::Ref* sender, unsigned event);
    void checkID(engine::Ref* sender, unsigned event);
    void checkName(engine::Ref* sender, unsigned event);
    void openAdvanceSearch(engine::Ref* sender, unsigned event);
    virtual void setAdvanceSearchVisible(bool shown);
    virtual void updateGUI();

    bool isById() const { return byId; }
    engine::EditBox* getSearchBox() const { return searchBox; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
    engine::EditBox* searchBox = nullptr;
    bool byId = false;
};

// The advanced search's panel over the search page; it offers closing only.
class AdvanceSearchClanGUI : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/SearchClanAdvance.json";
    static AdvanceSearchClanGUI* getInstance();
    static AdvanceSearchClanGUI* getCurInstance() { return instance; }
    static void destroyInstance();
    bool init() override;
    void setOwner(SearchClanGUI* page) { owner = page; }
    SearchClanGUI* getOwner() const { return owner; }
    void close(engine::Ref* sender, unsigned event);
    std::string typeName() const override { return "AdvanceSearchClanGUI"; }

private:
    static AdvanceSearchClanGUI* instance;
    CustomExt::UIWidget* root = nullptr;
    SearchClanGUI* owner = nullptr; // not owned: the page up when it opened
};
