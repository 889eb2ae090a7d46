#pragma once
// A set of pointers asked about far more often than it changes (the scheduler's paused targets,
// asked at every object's death): open addressing in a power-of-two table, one multiply and a
// probe or two per question, no allocation per entry.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

class PointerSet {
public:
    size_t count(const void* p) const {
        if (!p) return hasNull_ ? 1 : 0;
        if (slots_.empty()) return 0;
        for (size_t i = home(p);; i = (i + 1) & mask()) {
            if (slots_[i] == p) return 1;
            if (slots_[i] == nullptr) return 0;
        }
    }
    void insert(const void* p) {
        if (!p) {
            hasNull_ = true;
            return;
        }
        if (count(p)) return;
        if ((used_ + 1) * 4 > slots_.size() * 3) rebuild();
        size_t i = home(p);
        while (slots_[i] != nullptr && slots_[i] != tomb()) i = (i + 1) & mask();
        if (slots_[i] == nullptr) ++used_;
        slots_[i] = p;
        ++size_;
    }
    void erase(const void* p) {
        if (!p) {
            hasNull_ = false;
            return;
        }
        if (slots_.empty()) return;
        for (size_t i = home(p);; i = (i + 1) & mask()) {
            if (slots_[i] == nullptr) return;
            if (slots_[i] == p) {
                slots_[i] = tomb(); // a later entry's probe may pass through here
                --size_;
                return;
            }
        }
    }
    size_t size() const { return size_ + (hasNull_ ? 1 : 0); }

private:
    static const void* tomb() { return reinterpret_cast<const void*>(uintptr_t{1}); }
    size_t mask() const { return slots_.size() - 1; }
    size_t home(const void* p) const {
        const auto bits = static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p));
        return static_cast<size_t>((bits >> 4) * 0x9E3779B97F4A7C15ull >> shift_);
    }
    // Grows when the live entries fill half the table, else only clears the erased slots.
    void rebuild() {
        size_t capacity = slots_.empty() ? 16 : slots_.size();
        while (size_ * 2 >= capacity) capacity *= 2;
        std::vector<const void*> old;
        old.swap(slots_);
        slots_.assign(capacity, nullptr);
        shift_ = 64;
        for (size_t c = capacity; c > 1; c >>= 1) --shift_;
        used_ = 0;
        size_ = 0;
        for (const void* p : old)
            if (p && p != tomb()) {
                size_t i = home(p);
                while (slots_[i] != nullptr) i = (i + 1) & mask();
                slots_[i] = p;
                ++used_;
                ++size_;
            }
    }

    std::vector<const void*> slots_; // null: never used; tomb(): erased
    size_t used_ = 0;                // slots not null
    size_t size_ = 0;                // live entries but the null pointer
    unsigned shift_ = 64;
    bool hasNull_ = false;
};

} // namespace engine
