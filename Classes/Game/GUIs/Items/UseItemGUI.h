#pragma once
// The two windows that choose how many items of a stack to spend ("useItem.json"): UseItemGUI
// for gold, elixir and dark-elixir packs, with the storage after the use, and ReduceTimeGUI for
// time items on one running job. Both count with "+" and "-" (a tap one step, a hold repeats);
// the close button drops the window, the accept only closes it.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "Game/Items/DataInventoryItem.h"
#include "Game/Items/ItemCounters.h"
#include "Game/MapObject/MapObject.h"
#include "engine/base/Ref.h"

#include <string>

class RepeatButtons;

class ItemCountWindow : public BasePopupDialog {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/useItem.json";
    bool init() override;
    virtual void accept(engine::Ref* sender, unsigned event) = 0;
    virtual void close(engine::Ref* sender, unsigned event) = 0;
    virtual void plusStep() = 0;
    virtual void minusStep() = 0;
    virtual void updateValue() = 0;
    // A "+" or "-" is pressed down.
    virtual void onRepeatPressed() {}
    CustomExt::UIWidget* getRoot() const { return root; }
    RepeatButtons* getRepeat() const { return repeat; }

protected:
    CustomExt::UIWidget* root = nullptr;
    RepeatButtons* repeat = nullptr; // a child
};

class UseItemGUI : public ItemCountWindow, public DialogInstance<UseItemGUI> {
public:
    static UseItemGUI* create() { return createDialog<UseItemGUI>(); }
    std::string typeName() const override { return "UseItemGUI"; }

    // Opens on a copy of a gold, elixir or dark-elixir pack stack; other items open nothing.
    virtual void startWithItem(const DataInventoryItem& item);
    void accept(engine::Ref* sender, unsigned event) override;
    void close(engine::Ref* sender, unsigned event) override;
    void plusStep() override {
        count.plus(item.count);
        updateValue();
    }
    void minusStep() override {
        count.minus();
        updateValue();
    }
    void updateValue() override;
    void onRepeatPressed() override { count.pressed(); }

    int getNumber() const { return count.n; }
    const std::string& getResourceKey() const { return key; }
    const DataInventoryItem& getItem() const { return item; }

protected:
    DataInventoryItem item;
    item_counters::PackCount count;
    std::string key;
    long long held = 0;
};

class ReduceTimeGUI : public ItemCountWindow, public DialogInstance<ReduceTimeGUI> {
public:
    static ReduceTimeGUI* create() { return createDialog<ReduceTimeGUI>(); }
    std::string typeName() const override { return "ReduceTimeGUI"; }

    // Opens on a job under way (a construction, an upgrade, a running research) when the player
    // holds time items; otherwise nothing opens.
    virtual void startWithBuilding(MapObject* object);
    void accept(engine::Ref* sender, unsigned event) override;
    void close(engine::Ref* sender, unsigned event) override;
    void closeDialog() override;
    void plusStep() override;
    void minusStep() override;
    void updateValue() override;

    bool isShowing() const { return building.get() != nullptr; }
    MapObject* getBuilding() const { return building.get(); }
    const item_counters::ReduceCount& getCount() const { return count; }
    // The time items' stack the window spends.
    DataInventoryItem* getStack() const;

protected:
    engine::RefPtr<MapObject> building; // kept while the window shows it
    item_counters::ReduceCount count;
};
