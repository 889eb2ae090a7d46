#pragma once
#include "engine/Application.h"

#include <functional>
#include <string>
#include <vector>

class GameClient;

// The only entry point the engine drives: launch, background, foreground, and the exit order.
class AppDelegate : public engine::Application {
public:
    AppDelegate();
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    // The application object, made at launch; null before.
    static GameClient* game;

    // The process-wide singletons in the order the application destroys them at exit.
    struct ExitStep {
        const char* name;
        std::function<void()> destroy;
    };
    static const std::vector<ExitStep>& exitOrder();
    static void destroySingletons();
};
