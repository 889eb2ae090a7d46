#pragma once
// The daily gift of an event: a title, a text and the items the player receives today.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Items/DataInventoryItem.h"

#include <string>
#include <vector>

class EventDailyGiftGUI : public ManagerInstance<EventDailyGiftGUI> {
public:
    virtual ~EventDailyGiftGUI() = default;
    // Opens with localised keys for the title and the text.
    virtual void startDialog(const std::string& titleKey, const std::string& textKey,
                             std::vector<DataInventoryItem> gifts);
    void close() { showing = false; }

    bool isShowing() const { return showing; }
    const std::string& getTitleKey() const { return titleKey; }
    const std::string& getTextKey() const { return textKey; }
    const std::vector<DataInventoryItem>& getItems() const { return items; }

protected:
    friend class ManagerInstance<EventDailyGiftGUI>;
    EventDailyGiftGUI() = default;
    bool showing = false;
    std::string titleKey;
    std::string textKey;
    std::vector<DataInventoryItem> items;
};
