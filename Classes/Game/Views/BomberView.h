#pragma once
// What the bomber manager asks of the bomber dialog. Installed by the screens at launch; neutral
// (nothing shown) until then.
#include "Engine/Utility/GameProvider.h"

class BomberView : public GameProvider<BomberView> {
public:
    virtual ~BomberView() = default;

    // The dialog, built when needed, refreshed and opened.
    virtual void showDialog() {}
    virtual bool isDialogShown() const { return false; }
    // The dialog shows the bombers and the G charged again.
    virtual void refresh() {}
    // The soldier walks to chest `chest` (checked, 0 to 7) and blasts its wall.
    virtual void openChest(int) {}
    // One logic tick of the soldier while the dialog is up.
    virtual void loop() {}
};
