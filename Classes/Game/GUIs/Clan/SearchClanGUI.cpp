/*
 * Runs the clan search page and the advanced panel that can lie over it. The byId flag, set by the
 * two check buttons, decides which request the search button sends. The panel is a single shared
 * object that survives being closed, while pages come and go. Page and panel therefore refer to
 * each other only loosely: opening sets the panel's owner, and closing the panel or destroying the
 * page clears it.
 */
#include "Game/GUIs/Clan/SearchClanGUI.h"

#include "Engine/Utility/CStringUtils.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Clan/ClanRules.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/nodes/EditBox.h"
#include "widgets/UIWidget.h"

using namespace layout_widgets;

// Holds the panel's creation reference from getInstance until destroyInstance.
AdvanceSearchClanGUI* AdvanceSearchClanGUI::instance = nullptr;

SearchClanGUI* SearchClanGUI::create() {
    auto* page = new SearchClanGUI();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

SearchClanGUI::~SearchClanGUI() {
    // The panel outlives the page: it forgets it.
    if (AdvanceSearchClanGUI* panel = AdvanceSearchClanGUI::getCurInstance())
        if (panel->getOwner() == this) panel->setOwner(nullptr);
}

bool SearchClanGUI::init() {
    if (!engine::Layer::init()) return false;
    cellSize = clan_page::rowSize("clan_gui/slot2.png", engine::Size(693, 58));
    root = clan_page::load(this, kLayoutFile, "SearchClanGUI");
    if (!root) {
        // Without its layout the page still lists what the search finds.
        table = engine::TableView::create(this, engine::Size(693, 300));
        if (!table) return false;
        table->setDelegate(this);
        addChild(table);
        return true;
    }
    engine::Size boxSize(300, 40);
    // The edit box takes the size of the layout's name field and sits inside it. Without that
    // field it is 300 by 40 and goes straight onto the root.
    CustomExt::UIWidget* field = find(root, "bg_clan_name");
    if (field) boxSize = field->getSize();
    searchBox = engine::EditBox::create(boxSize);
    if (!searchBox) return false;
    searchBox->setName("search_text");
    searchBox->setFont("Arial", 20);
    searchBox->setMaxLength(kSearchLength);
    searchBox->setReturnType(engine::EditBox::ReturnType::Done);
    searchBox->setFontColor(engine::Color3B(0, 0, 0));
    searchBox->setTouchPriority(0);
    searchBox->setAnchorPoint(engine::Vec2(0, 0));
    (field ? field->getRenderer() : root->getRenderer())->addChild(searchBox);
    clan_page::wire(root, "search", this, control_selector(SearchClanGUI::search));
    clan_page::wire(root, "btn_id_clan", this, control_selector(SearchClanGUI::checkID));
    clan_page::wire(root, "btn_name_clan", this, control_selector(SearchClanGUI::checkName));
    clan_page::wire(root, "btn_open_advance", this, control_selector(SearchClanGUI::openAdvanceSearch));
    table = clan_page::tableAt(root, root->getRenderer(), this, this, engine::Size(693, 300));
    if (!table) return false;
    setLabel(root, "clan_name", localizedText("SEARCH_CLAN_TEXT"));
    setLabel(root, "search_label", localizedText("SEARCH_LABEL"));
    // Searching by name is the starting choice; updateGUI brings the check marks in line with it.
    byId = false;
    updateGUI();
    table->reloadData();
    return true;
}

void SearchClanGUI::checkID(engine::Ref*, unsigned) {
    byId = true;
    updateGUI();
}

void SearchClanGUI::checkName(engine::Ref*, unsigned) {
    byId = false;
    updateGUI();
}

void SearchClanGUI::updateGUI() {
    setShown(root, "check_id", byId);
    setShown(root, "check_name", !byId);
}

void SearchClanGUI::search(engine::Ref*, unsigned) {
    const std::string text = searchBox ? searchBox->getText() : std::string();
    ServerCommunication* server = ServerCommunication::getInstance();
    // The id branch returns before the length check, which applies to names only.
    if (byId) {
        server->sendGetClanDetail(CStringUtils::stringToNum(text));
        return;
    }
    // size() counts bytes, not letters, so a name in multi-byte characters reaches the limit with
    // fewer letters.
    if (text.empty() || text.size() > clan_rules::kMaxSearchBytes) return;
    server->searchClan(text);
}

// The table and the button that opens the panel are hidden while the panel is up and come back
// when it closes.
void SearchClanGUI::setAdvanceSearchVisible(bool shown) {
    if (table) table->setVisible(!shown);
    setShown(root, "L_Advance_Search", !shown);
    setShown(root, "btn_open_advance", !shown);
}

void SearchClanGUI::openAdvanceSearch(engine::Ref*, unsigned) {
    AdvanceSearchClanGUI* panel = AdvanceSearchClanGUI::getInstance();
    if (!panel) return;
    setAdvanceSearchVisible(true);
    // The shared panel may still hang under an earlier parent, and a node can have only one.
    // Passing false detaches it without cleaning up its actions and callbacks, so it can be shown
    // again.
    panel->removeFromParentAndCleanup(false);
    if (CustomExt::UIWidget* slot = find(root, "scrollview")) panel->setPosition(slot->getPosition());
    panel->setOwner(this);
    root->getRenderer()->addChild(panel, 4);
}

// Makes the panel on first use. It is not autoreleased, so the reference from new keeps it alive
// while it has no parent. The pointer is set only after init succeeds, so a failed attempt is
// repeated at the next call.
AdvanceSearchClanGUI* AdvanceSearchClanGUI::getInstance() {
    if (instance) return instance;
    auto* panel = new AdvanceSearchClanGUI();
    if (!panel->init()) {
        delete panel;
        return nullptr;
    }
    instance = panel;
    engine::InstanceRegistry::add("AdvanceSearchClanGUI", &AdvanceSearchClanGUI::destroyInstance);
    return instance;
}

void AdvanceSearchClanGUI::destroyInstance() {
    if (!instance) return;
    AdvanceSearchClanGUI* panel = instance;
    // Cleared first, so getCurInstance already answers null while the panel is taken down. The
    // release below gives back the creation reference.
    instance = nullptr;
    panel->removeFromParentAndCleanup(true);
    panel->release();
}

bool AdvanceSearchClanGUI::init() {
    if (!engine::Layer::init()) return false;
    root = clan_page::load(this, kLayoutFile, "AdvanceSearchClanGUI");
    if (!root) return false;
    clan_page::wire(root, "btn_close", this, control_selector(AdvanceSearchClanGUI::close));
    setLabel(root, "L_CLOSE", localizedText("TYPE_CLOSE"));
    setPosition(engine::Vec2(0, 0));
    return true;
}

void AdvanceSearchClanGUI::close(engine::Ref*, unsigned) {
    // The owner is copied before it is cleared, as it is still needed to bring the page's table
    // back once the panel is detached.
    SearchClanGUI* page = owner;
    owner = nullptr;
    removeFromParentAndCleanup(false);
    if (page) page->setAdvanceSearchVisible(false);
}
