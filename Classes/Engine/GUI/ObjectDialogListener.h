#pragma once
// Receives the taps of the selected-object button bar; every handler does nothing unless the
// object's class overrides it.
//
// A plain interface, not a counted object: the map objects that implement it already are engine
// nodes, and a second counted base would give them two reference counts. The bar binds each
// button to the implementing node as its target, with the node's own override as the action.
#include "engine/base/Ref.h"

class ObjectDialogListener {
public:
    virtual ~ObjectDialogListener() = default;

    virtual void infoBuilding(engine::Ref*, unsigned) {}
    virtual void upgrade(engine::Ref*, unsigned) {}
    virtual void upgrade2(engine::Ref*, unsigned) {}
    virtual void quickFinish(engine::Ref*, unsigned) {}
    virtual void collect(engine::Ref*, unsigned) {}
    virtual void rotate(engine::Ref*, unsigned) {}
    virtual void selectLine(engine::Ref*, unsigned) {}
    virtual void accept(engine::Ref*, unsigned) {}
    virtual void cancel(engine::Ref*, unsigned) {}
    virtual void cancelUpgrade(engine::Ref*, unsigned) {}
    virtual void trainTroop(engine::Ref*, unsigned) {}
    virtual void research(engine::Ref*, unsigned) {}
    virtual void remove(engine::Ref*, unsigned) {}
    virtual void requestTroop(engine::Ref*, unsigned) {}
    virtual void showClan(engine::Ref*, unsigned) {}
    virtual void sellObject(engine::Ref*, unsigned) {}
    virtual void createSpell(engine::Ref*, unsigned) {}
    virtual void resetObject(engine::Ref*, unsigned) {}
    virtual void healKQ(engine::Ref*, unsigned) {}
    virtual void sleepKQ(engine::Ref*, unsigned) {}
    virtual void wakeKQ(engine::Ref*, unsigned) {}
    virtual void showUraniumShop(engine::Ref*, unsigned) {}
    virtual void reduceTime(engine::Ref*, unsigned) {}
    virtual void changeMode(engine::Ref*, unsigned) {}
    virtual void changeDirection(engine::Ref*, unsigned) {}
};
