#include "Game/GUIs/Event/EventDailyGiftGUI.h"

#include "engine/base/Log.h"

void EventDailyGiftGUI::startDialog(const std::string& title, const std::string& text,
                                    std::vector<DataInventoryItem> gifts) {
    titleKey = title;
    textKey = text;
    items = std::move(gifts);
    showing = true;
    engine::log("event daily gift with %zu items", items.size());
}
