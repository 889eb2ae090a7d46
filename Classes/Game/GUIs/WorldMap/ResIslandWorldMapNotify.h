#pragma once
// The resource-island event's notice, opened from the world portal while the event runs.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"

class ResIslandWorldMapNotify : public BasePopupDialog, public DialogInstance<ResIslandWorldMapNotify> {
public:
    static ResIslandWorldMapNotify* create() { return createDialog<ResIslandWorldMapNotify>(); }
    static ResIslandWorldMapNotify* getInstane() { return getInstance(); }
    std::string typeName() const override { return "ResIslandWorldMapNotify"; }
};
