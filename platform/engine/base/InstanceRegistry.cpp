#include "engine/base/InstanceRegistry.h"

#include "engine/base/Log.h"
#include "engine/base/Ref.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cxxabi.h>
#include <memory>
#include <mutex>

namespace engine {
namespace {

// Destroying one instance may make another anew (a destructor asking for a manager already
// gone); the walk goes round again for those, but never forever.
constexpr int kMaxWalks = 8;

struct Entry {
    std::string name;
    InstanceRegistry::Destroy destroy;
    std::uint64_t made; // when its instance was last made: larger is newer
};

struct Reset {
    std::string name;
    std::function<void()> reset;
};

struct Registry {
    std::mutex mutex;
    std::vector<Entry> entries;
    std::uint64_t clock = 0;
    std::vector<Reset> resets;
};

// Constructed on first use: statics of other files register from their own initialisers.
Registry& registry() {
    static Registry r;
    return r;
}

// The entries made after `since`, those named in `order` first in its order, then the others;
// newest first among equals.
std::vector<Entry> walk(const std::vector<std::string>& order, std::uint64_t since, bool listedOnly) {
    Registry& r = registry();
    std::vector<Entry> fresh;
    {
        std::lock_guard<std::mutex> lock(r.mutex);
        for (const Entry& e : r.entries)
            if (e.made > since) fresh.push_back(e);
    }
    std::sort(fresh.begin(), fresh.end(), [](const Entry& a, const Entry& b) { return a.made > b.made; });
    std::vector<Entry> out;
    std::vector<bool> taken(fresh.size(), false);
    for (const std::string& name : order)
        for (size_t i = 0; i < fresh.size(); ++i)
            if (!taken[i] && fresh[i].name == name) {
                taken[i] = true;
                out.push_back(fresh[i]);
            }
    if (!listedOnly)
        for (size_t i = 0; i < fresh.size(); ++i)
            if (!taken[i]) out.push_back(fresh[i]);
    return out;
}

std::uint64_t now() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    return r.clock;
}

} // namespace

void InstanceRegistry::add(const std::string& name, Destroy destroy) {
    if (!destroy) return;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    const std::uint64_t made = ++r.clock;
    for (Entry& e : r.entries)
        if (e.destroy == destroy) {
            e.name = name;
            e.made = made;
            return;
        }
    r.entries.push_back({name, destroy, made});
}

void InstanceRegistry::destroyListed(const std::vector<std::string>& order) {
    for (const Entry& e : walk(order, 0, true)) e.destroy();
}

void InstanceRegistry::destroyAll(const std::vector<std::string>& order) {
    std::uint64_t since = 0;
    for (int round = 0; round < kMaxWalks; ++round) {
        const std::uint64_t start = now();
        for (const Entry& e : walk(order, since, false)) e.destroy();
        AutoreleasePool::getInstance().clear();
        if (now() == start) return;
        since = start;
    }
    engine::log("InstanceRegistry: instances still made anew after %d walks", kMaxWalks);
}

std::vector<std::string> InstanceRegistry::walkOrder(const std::vector<std::string>& order) {
    std::vector<std::string> names;
    for (const Entry& e : walk(order, 0, false)) names.push_back(e.name);
    return names;
}

void InstanceRegistry::addReset(const std::string& name, std::function<void()> reset) {
    if (!reset) return;
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    r.resets.push_back({name, std::move(reset)});
}

void InstanceRegistry::resetStatics() {
    std::vector<Reset> resets;
    {
        Registry& r = registry();
        std::lock_guard<std::mutex> lock(r.mutex);
        resets = r.resets;
    }
    for (const Reset& s : resets) s.reset();
}

std::vector<std::string> InstanceRegistry::resetNames() {
    Registry& r = registry();
    std::lock_guard<std::mutex> lock(r.mutex);
    std::vector<std::string> names;
    for (const Reset& s : r.resets) names.push_back(s.name);
    return names;
}

std::string InstanceRegistry::shortTypeName(const std::type_info& type) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(type.name(), nullptr, nullptr, &status),
                                                     std::free);
    std::string name = status == 0 && demangled ? demangled.get() : type.name();
    // The namespaces before the class's own name, not those inside its template arguments.
    const auto colons = name.rfind("::", name.find('<'));
    return colons == std::string::npos ? name : name.substr(colons + 2);
}

} // namespace engine
