#pragma once

// The application object: the hooks the application delegate calls on start, background and
// foreground.
class GameClient {
public:
    bool start();
    void onEnterBackground();
    void onEnterForeground();
    // Sends the pending troop-training changes to the game server.
    void saveData();

    // Not called by the start-up path: the game screen owns initialisation and the loop.
    void init();
    void initGUIs();
    void initAvatar() {}
    void loadShaders();
    void update(float dt);
    void onPause() {}
    void onResume() {}
    void exit();
};
