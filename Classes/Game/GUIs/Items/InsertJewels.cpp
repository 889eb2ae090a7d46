#include "Game/GUIs/Items/InsertJewels.h"

#include "Game/MapObject/DecorationObject.h"

void InsertJewels::startWithDecoration(DecorationObject* shown) {
    decoration = shown;
    showing = shown != nullptr;
}

void InsertJewels::closeDialog() {
    decoration = nullptr;
    showing = false;
}

void InsertJewels::openSlot(int decorationId) {
    if (!showing || !decoration || decoration->id != decorationId) return;
    for (int& slot : decoration->jewelSlots)
        if (slot == DecorationObject::kSlotLocked) {
            slot = DecorationObject::kSlotOpen;
            return;
        }
}
