#pragma once
// Native callbacks that travel through Java travel as ids, never as pointers: Java gets a
// number, hands it back later, and only a number this table gave out and that is still live
// finds its callback. Ids are never reused, so a late or repeated answer cannot reach a newer
// callback. Safe from any thread.
#include <jni.h>

#include <map>
#include <mutex>

namespace engine {

template <class Callback> class JniCallbackTable {
public:
    // A fresh id, never 0.
    jlong add(Callback callback) {
        std::lock_guard<std::mutex> lock(mutex_);
        jlong id = ++lastId_;
        live_.emplace(id, std::move(callback));
        return id;
    }

    // Moves the callback of a live id out and forgets the id; false for any other number.
    bool take(jlong id, Callback& out) {
        std::lock_guard<std::mutex> lock(mutex_);
        auto it = live_.find(id);
        if (it == live_.end()) return false;
        out = std::move(it->second);
        live_.erase(it);
        return true;
    }

    // Forgets a live id (its owner went away before the answer); false when it was not live.
    bool remove(jlong id) {
        std::lock_guard<std::mutex> lock(mutex_);
        return live_.erase(id) > 0;
    }

    size_t size() const {
        std::lock_guard<std::mutex> lock(mutex_);
        return live_.size();
    }

private:
    mutable std::mutex mutex_;
    std::map<jlong, Callback> live_;
    jlong lastId_ = 0;
};

} // namespace engine
