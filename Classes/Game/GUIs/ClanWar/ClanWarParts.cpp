/*
 * Gives the war's panels and tables their shared helpers for emblems, numbered texts and reusable
 * row cells.
 */
#include "Game/GUIs/ClanWar/ClanWarParts.h"

#include "Engine/Utility/LanguageManager.h"
#include "Game/GUIs/Common/TableRows.h"
#include "engine/nodes/Sprite.h"
#include "widgets/UIWidget.h"

namespace war_parts {

void putEmblem(CustomExt::UIWidget* holder, const char* folder, int emblem) {
    if (!holder) return;
    engine::Node* picture = holder->getRenderer();
    // The old picture goes before the new one loads, so an emblem without an image leaves the
    // widget empty instead of showing another clan's.
    picture->removeChildByTag(kEmblemTag, true);
    engine::Sprite* sprite = engine::Sprite::create(folder + std::to_string(emblem) + ".png");
    if (!sprite) return;
    const engine::Size size = holder->getSize();
    sprite->setPosition(engine::Vec2(size.width / 2, size.height / 2));
    picture->addChild(sprite, 1, kEmblemTag);
}

std::string withNumber(const std::string& key, int n) {
    std::string text = localizedText(key);
    const std::string mark = "@num";
    // Only the first mark is replaced: "Need @num players" with 5 becomes "Need 5 players". A text
    // without the mark comes back unchanged.
    if (const size_t at = text.find(mark); at != std::string::npos) text.replace(at, mark.size(), std::to_string(n));
    return text;
}

RowCell* RowCell::take(engine::TableView* table, const char* file, const char* rowName, const char* who, bool* made) {
    if (made) *made = false;
    // A reused cell still shows its former row's content, so the caller must fill in every part
    // again.
    if (auto* cell = dynamic_cast<RowCell*>(table->dequeueCell())) return cell;
    auto* cell = new RowCell();
    if (!cell->init()) {
        delete cell;
        return nullptr;
    }
    cell->autorelease();
    cell->row = table_rows::adoptRow(cell, file, rowName, true, who, kRowTag);
    if (made) *made = true;
    return cell;
}

// Null also covers an index whose cell is not currently shown.
CustomExt::UIWidget* RowCell::rowAt(const engine::TableView* table, int idx) {
    auto* cell = table ? dynamic_cast<RowCell*>(table->cellAtIndex(idx)) : nullptr;
    return cell ? cell->row : nullptr;
}

} // namespace war_parts
