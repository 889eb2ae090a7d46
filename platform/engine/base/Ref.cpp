/*
 * Counts references, deletes an object when its last one goes, and defers releases through a
 * single autorelease pool.
 */
#include "engine/base/Ref.h"

#include "engine/base/Log.h"

#include <algorithm>

namespace engine {
namespace {
std::vector<Ref::DestroyHook>& hooks() {
    static std::vector<Ref::DestroyHook> h;
    return h;
}
} // namespace

Ref::Ref() = default;

Ref::~Ref() {
    // Derived parts are already destroyed here, so a hook can use the pointer as an identity but
    // not as the derived object.
    for (auto hook : hooks()) hook(this);
}

void Ref::addDestroyHook(DestroyHook hook) {
    auto& h = hooks();
    // A hook added twice is kept once, so it runs once per object.
    if (std::find(h.begin(), h.end(), hook) == h.end()) h.push_back(hook);
}

void Ref::retain() {
    ENGINE_ASSERT(refCount_ > 0, "retain on a released object");
    ++refCount_;
}

void Ref::release() {
    ENGINE_ASSERT(refCount_ > 0, "release on a released object");
    if (refCount_ == 0) return;
    if (--refCount_ == 0) delete this;
}

Ref* Ref::autorelease() {
    AutoreleasePool::getInstance().addObject(this);
    return this;
}

AutoreleasePool& AutoreleasePool::getInstance() {
    static AutoreleasePool pool;
    return pool;
}

// No retain: the pool takes over a reference the caller already holds.
void AutoreleasePool::addObject(Ref* object) { objects_.push_back(object); }

void AutoreleasePool::clear() {
    if (clearing_) return;
    clearing_ = true;
    // Releasing can autorelease more objects; those wait for the next frame.
    std::vector<Ref*> batch;
    // Swapping first leaves objects_ empty and free to grow while the batch is being released.
    batch.swap(objects_);
    for (Ref* o : batch) o->release();
    clearing_ = false;
}

bool AutoreleasePool::contains(const Ref* object) const {
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

} // namespace engine
