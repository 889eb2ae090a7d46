#pragma once
// The reward pop-up ("receive_item.json"): the items received, in rows of five; G and directly
// granted resources are credited when it opens, and its accept flies every item home (G to the
// G counter) before it goes. One at a time: a second show while one is up is dropped, and each
// reward gets a fresh pop-up.
#include "Game/Items/DataInventoryItem.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Layer.h"

#include <functional>
#include <string>
#include <vector>

class SeedResourcesEffect;
namespace CustomExt {
class UIWidget;
}

class ReceiveItemGUI : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/receive_item.json";
    static constexpr int kContainerTag = 141;
    static constexpr int kColumns = 5;
    static constexpr int kTouchPriority = -10000;
    static constexpr int kButtonPriority = -10001;
    static constexpr int kScreenZ = 100000;

    // The pop-up, made on first use; cleared when it closes.
    static ReceiveItemGUI* getinstance();
    static ReceiveItemGUI* getCurInstance() { return instance; }
    static void destroyInstance();
    ~ReceiveItemGUI() override;
    bool init() override;
    std::string typeName() const override { return "ReceiveItemGUI"; }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Shows a list and credits its G and granted resources.
    virtual void show(const std::vector<DataInventoryItem>& items);
    // Shows one item under its name; nothing is credited.
    virtual void show(const DataInventoryItem& item);
    // Where the items fly (after show): one node, or several that all bounce on arrival.
    void setTarget(engine::Node* node);
    void setTargets(const std::vector<engine::Node*>& nodes);
    // Run once when the pop-up closes.
    void setCallBack(std::function<void()> action) { completion = std::move(action); }
    // The accept: the items fly, the completion runs, the pop-up goes.
    virtual void close(engine::Ref* sender, unsigned event);

    bool isShown() const { return shown; }
    engine::Node* getContainer() const { return container; }
    const std::vector<DataInventoryItem>& getItems() const { return items; }
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    void getItemEffect(const DataInventoryItem& item, const engine::Vec2& point);
    void onComplete();
    void present();

    static inline ReceiveItemGUI* instance = nullptr;
    CustomExt::UIWidget* root = nullptr;
    engine::Node* container = nullptr;
    std::vector<DataInventoryItem> items;
    bool single = false;
    bool shown = false;
    std::vector<engine::RefPtr<engine::Node>> targets;
    std::function<void()> completion;
    SeedResourcesEffect* arrival = nullptr; // owned
};

// The reward-list tooltip: the items a gift would give while a finger stays on its button. One
// for the process.
class GiftInfo : public engine::LayerColor {
public:
    static constexpr int kColumns = 5;
    static GiftInfo* getInstance();
    static void destroyInstance();
    std::string typeName() const override { return "GiftInfo"; }

    void startDialogWithItem(engine::Node* sender, const std::vector<DataInventoryItem>& items,
                             const std::string& title);
    void initGUI(const std::vector<DataInventoryItem>& items, const std::string& title);
    void setPos(engine::Node* sender);
    const std::vector<DataInventoryItem>& getItems() const { return items; }

protected:
    static inline GiftInfo* instance = nullptr;
    std::vector<DataInventoryItem> items;
};
