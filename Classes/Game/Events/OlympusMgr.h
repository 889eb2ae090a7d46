#pragma once
// The Olympus event: nine quests fought in order for up to three stars each, and gifts that fall
// due as the stars add up. The event's reply (7057) is stored into its object.
#include "Engine/Utility/ManagerInstance.h"
#include "Game/Events/OlympusState.h"

#include <array>
#include <vector>

// The state the server sent, and the quests and gifts the client makes of it.
struct OlympusObject : OlympusState {
    static constexpr int kQuests = 9;
    // A quest's state: -1 locked, 0 playable, 1 won.
    static constexpr int kLocked = -1;
    static constexpr int kPlayable = 0;
    static constexpr int kWon = 1;

    struct Quest {
        int stars = 0;
        int attacks = 0;
        int state = kLocked;
    };
    struct Gift {
        int id = 0;
        int stars = 0; // the total that makes it due
        bool received = false;
    };

    // Back to the start: the first quest playable, the others locked, no stars, no gift received;
    // one more reset counted.
    void reset();

    int currentQuest = 1; // counting from 1
    int totalStars = 0;
    std::array<Quest, kQuests> quests{};
    // From the event's configuration.
    std::vector<Gift> gifts;
};

class OlympusMgr : public ManagerInstance<OlympusMgr> {
public:
    virtual ~OlympusMgr() = default;
    OlympusObject* getOlympusObject() { return &object; }

protected:
    friend class ManagerInstance<OlympusMgr>;
    OlympusMgr() {
        object.reset();
        object.resetCount = 0;
    }
    OlympusObject object;
};
