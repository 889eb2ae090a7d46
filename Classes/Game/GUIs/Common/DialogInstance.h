#pragma once
// The one-instance pattern of the dialog and overlay classes:
//
//   class MyDialog : public BasePopupDialog, public DialogInstance<MyDialog> {
//   public:
//       static MyDialog* create() { return createDialog<MyDialog>(); }
//       ...
//   };
//
// getInstance() makes the dialog on first use (through T::create(), so null when init fails) and
// keeps one reference; destroyInstance() takes it off the stage and drops that reference; the
// application runs it at exit.
#include "engine/Node.h"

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
            if (instance_) instance_->retain();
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

private:
    static inline T* instance_ = nullptr;
};
