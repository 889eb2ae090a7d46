#pragma once
// The one-instance pattern of the war map's panels: getinstance() makes the panel on first use
// (null when init fails), keeps one reference and registers destroy() with
// engine::InstanceRegistry; destroy() takes it off the stage and drops that reference.
#include "engine/base/InstanceRegistry.h"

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
