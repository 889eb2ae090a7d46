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
        if (!instance_) make<T>();
        return instance_;
    }
    // Makes the instance a Sub, a stand-in that overrides some of T's virtual operations (a test
    // watching what calls them), unless there is an instance already; registered and ended as
    // getInstance()'s.
    template <class Sub> static Sub* makeInstanceAs() {
        static_assert(std::is_base_of_v<T, Sub> && std::has_virtual_destructor_v<T>);
        return instance_ ? dynamic_cast<Sub*>(instance_) : make<Sub>();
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
    template <class M> static M* make() {
        M* made = new M();
        instance_ = made;
        self_ = made;
        static_cast<T*>(made)->instanceMade();
        engine::InstanceRegistry::add(engine::InstanceRegistry::nameOf<T>(), &T::destroyInstance);
        return made;
    }

    static inline T* instance_ = nullptr;
    // The same object seen as this base, to know it in the base's destructor.
    static inline const ManagerInstance* self_ = nullptr;
};
