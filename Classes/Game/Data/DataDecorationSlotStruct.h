#pragma once
// The jewel slots of a decoration level ("json/EnchasingGemDeco.json").
struct DataDecorationSlotStruct {
    int numSlot = 0;
    int requireAmulet = 0;
    int percentUpgrade = 0;
    int addPercentIfUpgradeFail = 0;
    int requirePrick = 0;
    int percentOpenSlot = 0;
    int addPercentIfOpenFail = 0;
};
