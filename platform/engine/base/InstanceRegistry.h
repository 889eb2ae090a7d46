#pragma once
// Where the process-wide instances and statics say how they are undone, so that one loop undoes
// them: the application's exit walks the instances it names, in its order; a test's reset walks
// every instance and then puts every static back.
//
// An instance registers its destroy step when it is made (under its class's name); a static
// registers its reset beside its definition:
//
//   int Foo::count = 0;
//   ENGINE_RESETS_TO_START(Foo::count);
//   static const engine::ResetStep resetBar("Foo bar", [] { Foo::clearBar(); });
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

namespace engine {

class InstanceRegistry {
public:
    // Destroys the instance if there is one; nothing when there is none.
    using Destroy = void (*)();

    // Registers the destroy step of an instance just made. A step registered again (its instance
    // made anew) keeps one entry and becomes the newest. Any thread.
    static void add(const std::string& name, Destroy destroy);

    // Destroys the instances named in `order`, in that order (newest first within one name).
    static void destroyListed(const std::vector<std::string>& order);
    // Destroys the instances named in `order` in that order, then every other one, newest first,
    // then releases what waits in the autorelease pool; again while that made any instance anew.
    static void destroyAll(const std::vector<std::string>& order);
    // The names of the registered instances in the order destroyAll(order) walks them first.
    static std::vector<std::string> walkOrder(const std::vector<std::string>& order);

    // Registers the reset of a static (usually through ResetStep).
    static void addReset(const std::string& name, std::function<void()> reset);
    // Runs every reset, in the order they were registered. No reset depends on another.
    static void resetStatics();
    static std::vector<std::string> resetNames();

    // The class name of T without its namespaces: the name T's instance registers under.
    template <class T> static std::string nameOf() { return shortTypeName(typeid(T)); }
    static std::string shortTypeName(const std::type_info& type);
};

// Registers a static's reset when the program starts: put it beside the static's definition (its
// object file is then linked whenever the static is used).
class ResetStep {
public:
    ResetStep(const std::string& name, std::function<void()> reset) {
        InstanceRegistry::addReset(name, std::move(reset));
    }
};

// The reset that puts `variable` back to the value it holds now: registered right after the
// definition, that is the value the program starts with.
template <class V> ResetStep resetToStart(const std::string& name, V& variable) {
    return ResetStep(name, [&variable, start = variable] { variable = start; });
}

} // namespace engine

#define ENGINE_RESET_JOIN2(a, b) a##b
#define ENGINE_RESET_JOIN(a, b) ENGINE_RESET_JOIN2(a, b)
// Right after a static's definition: it goes back to the value it starts with, under its own name.
#define ENGINE_RESETS_TO_START(variable)                                                                               \
    static const ::engine::ResetStep ENGINE_RESET_JOIN(resetToStart_, __LINE__) = ::engine::resetToStart(#variable,    \
                                                                                                         variable)
