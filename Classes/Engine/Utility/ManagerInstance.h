#pragma once
// The one-instance pattern of the plain (non-node) managers:
//
//   class MyMgr : public ManagerInstance<MyMgr> {
//       friend class ManagerInstance<MyMgr>;
//       MyMgr() = default;
//       void instanceMade();   // optional: runs once the instance is the one getInstance() gives
//       void instanceEnding(); // optional: runs before destroyInstance() lets it go
//   };
//
// getInstance() makes the manager on first use and registers its destroy step with
// engine::InstanceRegistry under the class's name, which is where the application's exit order
// finds it; getCurInstance() never makes it; destroyInstance() deletes it, or drops the
// instance's reference when the manager is counted (engine::Ref). A counted manager released
// elsewhere to its end is forgotten too. A class may hide getInstance()/destroyInstance() with its
// own, calling these: the registry then runs its destroyInstance().
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Ref.h"

#include <type_traits>

template <class T> class ManagerInstance {
public:
    static T* getInstance() {
        if (!instance_) {
            T* made = new T();
            instance_ = made;
            self_ = made;
            made->instanceMade();
            engine::InstanceRegistry::add(engine::InstanceRegistry::nameOf<T>(), &T::destroyInstance);
        }
        return instance_;
    }
    static T* getCurInstance() { return instance_; }
    static void destroyInstance() {
        T* t = instance_;
        if (!t) return;
        instance_ = nullptr;
        self_ = nullptr;
        t->instanceEnding();
        if constexpr (std::is_base_of_v<engine::Ref, T>)
            t->release();
        else
            delete t;
    }

protected:
    ManagerInstance() = default;
    ~ManagerInstance() {
        if (self_ == this) {
            instance_ = nullptr;
            self_ = nullptr;
        }
    }
    void instanceMade() {}
    void instanceEnding() {}

private:
    static inline T* instance_ = nullptr;
    // The same object seen as this base, to know it in the base's destructor.
    static inline const ManagerInstance* self_ = nullptr;
};
