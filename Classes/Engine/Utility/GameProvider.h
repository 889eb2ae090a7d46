#pragma once
// How the engine layer reaches the game: an interface the engine declares, which the game
// implements and registers at launch (installGameProviders) and tests replace with their own.
// While nothing is registered the interface's own base class answers, each operation with its
// neutral answer; one that is a misuse says so once in the log.
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"

#include <set>
#include <string>

template <class Interface> class GameProvider {
public:
    // The registered implementation, else the neutral one.
    static Interface& get() {
        Interface* provider = slot();
        return provider ? *provider : neutral();
    }
    // Not owned, and must outlive its registration; nullptr goes back to the neutral answers.
    static void install(Interface* provider) {
        // Tests install their own; a reset puts the neutral answers back.
        static const engine::ResetStep reset(engine::InstanceRegistry::nameOf<Interface>() + " provider",
                                             [] { install(nullptr); });
        slot() = provider;
        said().clear();
    }
    static bool isInstalled() { return slot() != nullptr; }

protected:
    GameProvider() = default;
    ~GameProvider() = default;

    // A question asked of no game: logged the first time until the next install.
    static void unanswered(const char* what) {
        if (said().insert(what).second) engine::log("%s: no game registered", what);
    }

private:
    static Interface*& slot() {
        static Interface* provider = nullptr;
        return provider;
    }
    static Interface& neutral() {
        static Interface answers;
        return answers;
    }
    static std::set<std::string>& said() {
        static std::set<std::string> what;
        return what;
    }
};
