#pragma once
// What the war map's panels share: their buttons wired from one table, and the one-instance
// pattern: getinstance() makes the panel on first use
// (null when init fails), keeps one reference and registers destroy() with
// engine::InstanceRegistry; destroy() takes it off the stage and drops that reference.
#include "Game/GUIs/Clan/ClanPageParts.h"
#include "engine/base/InstanceRegistry.h"

#include <initializer_list>

struct WarPanelButton {
    const char* name;
    int tag;
    engine::SEL_ControlHandler handler;
};

// Each button of the table the layout has calls its handler on `target`.
inline void wireWarPanelButtons(CustomExt::UIWidget* root, engine::Ref* target,
                                std::initializer_list<WarPanelButton> buttons) {
    for (const WarPanelButton& b : buttons)
        if (layout_widgets::find(root, b.name)) clan_page::wire(root, b.name, target, b.handler, b.tag);
}

template <class T> class WarPanelInstance {
public:
    static T* getinstance() {
        if (!instance_) {
            auto* made = new T();
            if (!made->init()) {
                delete made;
                return nullptr;
            }
            instance_ = made;
            engine::InstanceRegistry::add(engine::InstanceRegistry::nameOf<T>(), &T::destroy);
        }
        return instance_;
    }
    static T* getCurInstance() { return instance_; }
    static void destroy() {
        T* gone = instance_;
        if (!gone) return;
        instance_ = nullptr;
        gone->removeFromParentAndCleanup(true);
        gone->release();
    }

private:
    static inline T* instance_ = nullptr;
};
