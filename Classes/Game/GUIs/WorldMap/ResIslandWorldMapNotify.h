#pragma once
// The resource-island event's notice, opened from the world portal while the event runs; its
// accept goes on to the world map. Built on the first showing and kept.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class ResIslandWorldMapNotify : public BasePopupDialog, public DialogInstance<ResIslandWorldMapNotify> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ResIslandNotifyWorldMap.json";
    static constexpr float kTextWidth = 635;

    static ResIslandWorldMapNotify* create() { return createDialog<ResIslandWorldMapNotify>(); }
    static ResIslandWorldMapNotify* getInstane() { return getInstance(); }
    std::string typeName() const override { return "ResIslandWorldMapNotify"; }
    bool init() override;
    void startDialog() override { BasePopupDialog::startDialog(); }
    // The notice is not shown again before the next start; the clouds close over the map.
    virtual void accept(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    CustomExt::UIWidget* root = nullptr;
};
