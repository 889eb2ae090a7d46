#pragma once

// The game's engine layer; nothing to set up yet, kept so start-up has one place to do it.
class Engine {
public:
    Engine() {}
    ~Engine() {}
    static void init() {}
};
