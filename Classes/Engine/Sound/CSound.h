#pragma once
// The game's sound: music and effects with the player's switches.

class CSound {
public:
    static CSound* shared();
    static void purge();
    virtual ~CSound() = default;

    // Pauses music and effects while the application is in the background.
    virtual void onEnterBackground();
    virtual void onResumeFromBackground();
    bool isInBackground() const { return background; }

protected:
    CSound() = default;
    bool background = false;
};
