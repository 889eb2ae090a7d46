#pragma once
// The listeners of one owner, told once per change. A listener is listed once, may leave (or
// remove another) while being told, and only those still listed when their turn comes hear it.
// Not owned: a listener leaves before it goes, usually in its destructor.
#include <algorithm>
#include <vector>

template <class Listener> class Listeners {
public:
    void add(Listener* listener) {
        if (listener && std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
    }
    void remove(Listener* listener) { list.erase(std::remove(list.begin(), list.end(), listener), list.end()); }
    void clear() { list.clear(); }
    bool contains(const Listener* listener) const {
        return std::find(list.begin(), list.end(), listener) != list.end();
    }
    bool empty() const { return list.empty(); }
    size_t size() const { return list.size(); }

    // Calls `tell(listener)` on each listener, in the order they came.
    template <class Tell> void notify(Tell tell) const {
        const std::vector<Listener*> told = list;
        for (Listener* listener : told)
            if (contains(listener)) tell(*listener);
    }

private:
    std::vector<Listener*> list;
};
