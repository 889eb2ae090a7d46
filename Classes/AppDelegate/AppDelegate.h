#pragma once
#include "engine/base/Application.h"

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

    // The names (engine::InstanceRegistry) of the process-wide singletons the application
    // destroys at exit, in that order.
    static const std::vector<std::string>& exitOrder();
    static void destroySingletons();
    // The whole process back to how it starts: the singletons in the exit order, the socket
    // clients handed back, every other instance (the engine's last), then every static. The
    // desktop's restart of the application and the tests' reset between cases.
    static void tearDownProcess();
};
