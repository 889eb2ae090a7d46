#pragma once
// Reference-counted base of every engine object. Main thread only.
#include <functional>
#include <vector>

namespace engine {

class Node;

class Ref {
public:
    Ref();
    Ref(const Ref&) = delete;
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain();
    // Deletes the object when the count reaches zero.
    void release();
    // Hands one reference to the pool, released at the end of the current frame.
    Ref* autorelease();
    unsigned retainCount() const { return refCount_; }

    // Called from every Ref destructor, so the scheduler and the action manager never call
    // into a destroyed target.
    using DestroyHook = void (*)(Ref*);
    static void addDestroyHook(DestroyHook hook);

private:
    unsigned refCount_ = 1;
};

// Member selectors bound to an object, as engine callbacks.
typedef void (Ref::*SEL_SCHEDULE)(float);
typedef void (Ref::*SEL_CallFunc)();
typedef void (Ref::*SEL_CallFuncN)(Node*);
typedef void (Ref::*SEL_CallFuncND)(Node*, void*);
typedef void (Ref::*SEL_CallFuncO)(Ref*);
typedef void (Ref::*SEL_MenuHandler)(Ref*);
typedef void (Ref::*SEL_ControlHandler)(Ref*, unsigned int);
typedef void (Ref::*SEL_HttpResponse)(Ref* client, Ref* response);

class AutoreleasePool {
public:
    static AutoreleasePool& getInstance();
    void addObject(Ref* object);
    // Releases every object handed over since the last clear.
    void clear();
    bool contains(const Ref* object) const;
    size_t size() const { return objects_.size(); }

private:
    std::vector<Ref*> objects_;
    bool clearing_ = false;
};

// The engine's factory pattern: makes a T, runs its initialiser, hands the object to the pool;
// nullptr (and nothing leaked) when initialisation fails.
template <class T, class Init> T* createWith(Init&& initialise) {
    T* object = new T();
    if (initialise(object)) {
        object->autorelease();
        return object;
    }
    delete object;
    return nullptr;
}
template <class T> T* create() {
    return createWith<T>([](T* object) { return object->init(); });
}

// Keeps a reference for the lifetime of the holder.
template <class T> class RefPtr {
public:
    RefPtr() = default;
    RefPtr(T* p) : p_(p) {
        if (p_) p_->retain();
    }
    RefPtr(const RefPtr& o) : p_(o.p_) {
        if (p_) p_->retain();
    }
    RefPtr& operator=(const RefPtr& o) {
        reset(o.p_);
        return *this;
    }
    ~RefPtr() {
        if (p_) p_->release();
    }
    void reset(T* p = nullptr) {
        if (p) p->retain();
        if (p_) p_->release();
        p_ = p;
    }
    T* get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }

private:
    T* p_ = nullptr;
};

} // namespace engine

#define schedule_selector(S) static_cast<engine::SEL_SCHEDULE>(&S)
#define callfunc_selector(S) static_cast<engine::SEL_CallFunc>(&S)
#define callfuncN_selector(S) static_cast<engine::SEL_CallFuncN>(&S)
#define callfuncND_selector(S) static_cast<engine::SEL_CallFuncND>(&S)
#define callfuncO_selector(S) static_cast<engine::SEL_CallFuncO>(&S)
#define menu_selector(S) static_cast<engine::SEL_MenuHandler>(&S)
#define control_selector(S) static_cast<engine::SEL_ControlHandler>(&S)
#define httpresponse_selector(S) static_cast<engine::SEL_HttpResponse>(&S)
