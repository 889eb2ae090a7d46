/*
 * Fills the page with a vertical table of clans, this object being both its data source and its
 * delegate. init() reads the table's place and size from the layout, asks the server for clans,
 * and then builds and loads the table.
 */
#include "Game/GUIs/Clan/JoinClanGUI.h"

#include "Engine/GUI/ORVOGUIReader.h"
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "Game/Network/ServerCommunication.h"
#include "engine/base/Log.h"
#include "widgets/UIWidget.h"

JoinClanGUI* JoinClanGUI::create() {
    auto* page = new JoinClanGUI();
    if (!page->init()) {
        delete page;
        return nullptr;
    }
    page->autorelease();
    return page;
}

bool JoinClanGUI::init() {
    if (!engine::Layer::init()) return false;
    cellSize = engine::Size(693, 58);
    // The layout only gives the table its place; it is not shown.
    engine::Vec2 place(0, 0);
    // Used when the layout or its "scrollview" is missing; the width equals that of a cell, so
    // rows still fit.
    engine::Size size(693, 300);
    if (CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(kLayoutFile)) {
        if (CustomExt::UIWidget* slot = layout_widgets::find(tree, "scrollview")) {
            place = slot->getPosition();
            size = slot->getSize();
        }
        // The page takes the layout's size even if the slot was not found.
        setContentSize(tree->getSize());
    } else {
        engine::log("JoinClanGUI: %s cannot be read, the table stands alone", kLayoutFile);
    }
    ServerCommunication::getInstance()->sendGetClan();
    table = engine::TableView::create(this, size);
    if (!table) return false;
    table->setDirection(engine::ScrollView::Direction::VERTICAL);
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(this);
    table->setPosition(place);
    addChild(table);
    table->reloadData();
    return true;
}
