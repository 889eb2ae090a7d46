#pragma once
// The one-instance pattern of the dialog and overlay classes:
//
//   class MyDialog : public BasePopupDialog, public DialogInstance<MyDialog> {
//   public:
//       static MyDialog* create() { return createDialog<MyDialog>(); }
//       ...
//   };
//
// getInstance() makes the dialog on first use (through T::create(), so null when init fails),
// keeps one reference and registers T::destroyInstance() (this one unless T hides it) with engine::InstanceRegistry under the
// class's name, where the application's exit order finds it; destroyInstance() takes it off the
// stage and drops that reference.
#include "engine/base/InstanceRegistry.h"
#include "engine/nodes/Node.h"

template <class T> T* createDialog() {
    T* dialog = new T();
    if (dialog->init()) {
        dialog->autorelease();
        return dialog;
    }
    delete dialog;
    return nullptr;
}

template <class T> class DialogInstance {
public:
    static T* getInstance() {
        if (!instance_) {
            instance_ = T::create();
            if (instance_) {
                instance_->retain();
                engine::InstanceRegistry::add(engine::InstanceRegistry::nameOf<T>(), &T::destroyInstance);
            }
        }
        return instance_;
    }
    static T* getCurInstance() { return instance_; }
    static void destroyInstance() {
        if (!instance_) return;
        T* dialog = instance_;
        instance_ = nullptr;
        dialog->removeFromParentAndCleanup(true);
        dialog->release();
    }

protected:
    // The dialog left the stage: the next getInstance() makes a new one, and this one goes once
    // the stage lets it go.
    static void dropInstance(T* dialog) {
        if (instance_ != dialog) return;
        instance_ = nullptr;
        dialog->autorelease();
    }

private:
    static inline T* instance_ = nullptr;
};
