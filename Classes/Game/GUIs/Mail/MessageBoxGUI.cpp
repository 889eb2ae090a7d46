#include "Game/GUIs/Mail/MessageBoxGUI.h"

#include "Engine/GUI/framework/control/LabelBM.h"

MessageBoxGUI::~MessageBoxGUI() {
    if (table) {
        table->setDataSource(nullptr);
        table->setDelegate(nullptr);
        table->release();
    }
}

bool MessageBoxGUI::init() {
    if (!engine::Layer::init()) return false;
    setContentSize(engine::Size(kWidth, kHeight));
    table = engine::TableView::create(this, engine::Size(kWidth, kHeight));
    if (!table) return false;
    table->retain();
    table->setVerticalFillOrder(engine::TableView::VerticalFillOrder::TOP_DOWN);
    table->setDelegate(this);
    table->setPosition(engine::Vec2(-kWidth / 2, -kHeight / 2));
    addChild(table);
    return true;
}

void MessageBoxGUI::setListMessage(const std::vector<DataMessage>& list) {
    messages = list;
    reloadData();
}

void MessageBoxGUI::reloadData() {
    if (table) table->reloadData();
}

engine::TableViewCell* MessageBoxGUI::tableCellAtIndex(engine::TableView* t, int idx) {
    engine::TableViewCell* cell = t->dequeueCell();
    if (!cell) {
        cell = engine::TableViewCell::create();
        LabelBM* title = LabelBM::create("", FONT_TYPE_2, kWidth - 40);
        LabelBM* text = LabelBM::create("", FONT_TYPE_0, kWidth - 40);
        if (title) {
            title->setPosition(engine::Vec2(kWidth / 2, kRowHeight * 0.75f));
            cell->addChild(title, 0, kTitleTag);
        }
        if (text) {
            text->setPosition(engine::Vec2(kWidth / 2, kRowHeight * 0.3f));
            cell->addChild(text, 0, kTextTag);
        }
    }
    if (idx < 0 || idx >= static_cast<int>(messages.size())) return cell;
    const DataMessage& m = messages[static_cast<size_t>(idx)];
    if (auto* title = dynamic_cast<LabelBM*>(cell->getChildByTag(kTitleTag))) title->setText(m.subject);
    if (auto* text = dynamic_cast<LabelBM*>(cell->getChildByTag(kTextTag))) text->setText(m.msg);
    return cell;
}
