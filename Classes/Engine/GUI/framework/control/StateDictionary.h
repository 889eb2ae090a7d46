#pragma once
// A reference-counted table keyed by control state, as buttons keep their per-state looks.
#include "engine/base/Ref.h"

#include <map>

namespace fr {

template <class T> class StateDictionary : public engine::Ref {
public:
    static StateDictionary* create() {
        auto* d = new StateDictionary();
        d->autorelease();
        return d;
    }
    bool has(unsigned state) const { return items_.count(state) != 0; }
    // nullptr when the state has no entry.
    const T* find(unsigned state) const {
        auto it = items_.find(state);
        return it == items_.end() ? nullptr : &it->second;
    }
    void set(unsigned state, const T& value) { items_[state] = value; }
    void remove(unsigned state) { items_.erase(state); }
    const std::map<unsigned, T>& items() const { return items_; }
    size_t count() const { return items_.size(); }

private:
    std::map<unsigned, T> items_;
};

} // namespace fr
