#pragma once
// The bomber dialog as the bomber manager sees it.
#include "Game/Views/BomberView.h"

class BomberScreens : public BomberView {
public:
    void showDialog() override;
    bool isDialogShown() const override;
    void refresh() override;
    void openChest(int chest) override;
    void loop() override;
};
