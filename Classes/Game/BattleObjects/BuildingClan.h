#pragma once
// The defender's clan castle: it never shoots; the first enemy unit in its range brings the
// defending clan troops out.
#include "Game/BattleObjects/BuildingObject.h"

#include <string>

class BuildingClan : public BuildingObject {
public:
    static constexpr const char* kIconPicture = "tarn_gui/NewProject/clan/big_avatar/%d.png";
    // The slot the search skips: id modulo kSlots against the tick modulo kSlots.
    static constexpr int kSlots = 20;
    // The clan troops come out this many battle columns right of the centre.
    static constexpr int kDropColumns = 3;

    std::string typeName() const override { return "BuildingClan"; }
    // Its range from the clan-castle record, then the clan icon.
    void setInfo(const std::string& code, int level) override;
    void loop() override;
    // An enemy unit within range: released, and the clan troops are dropped.
    void findTarget() override;
    void loadIcon();

    double range = 0; // map pixels
    bool released = false;
    engine::Node* icon = nullptr; // owned by the avatar
};
