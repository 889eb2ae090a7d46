#pragma once
// One island node of the clan's world map: its record and state, the uranium it holds now, its
// marks (names, avatar, the collect notice, the help mark) and what a tap on it does.
#include "Game/WorldMap/DataIsland.h"
#include "engine/nodes/Node.h"

#include <string>

namespace engine {
class Sprite;
}
class LabelBM;

class IslandObject : public engine::Node {
public:
    static IslandObject* create() { return engine::create<IslandObject>(); }
    bool init() override;

    static constexpr int kMarksZOrder = 100000;
    static constexpr const char* kPictureFrame = "worldmap/Island_%d.png";

    virtual void setTypeIsland(int type, int x, int y, bool mirrored);
    // New server data: the record's place and picture stay; the state is worked out and drawn.
    virtual void updateData(const DataIsland& record);
    virtual void checkState();
    virtual void showState();
    // One logic tick: an island of the player's makes uranium.
    virtual void loop();
    virtual void onClickIsland();
    virtual void updateHelpingRequirement(bool on);
    // The harvest: the island's time becomes now, the player's share flies home, 14003 is sent.
    virtual void harvestUranium();

    const DataIsland& getData() const { return data; }
    DataIsland& getData() { return data; }
    int getState() const { return state; }
    int getStoredUranium() const { return storedUranium; }
    bool isMirrored() const { return mirrored; }
    bool hasCollectNotice() const { return collectNotice != nullptr; }
    bool isCollectNoticeShown() const;
    // What the collect notice shows ("" without one).
    std::string collectNoticeText() const;
    // How many times the notice's text was written (it changes only with the amount).
    int getCollectNoticeWrites() const { return collectWrites; }
    bool hasHelpMark() const { return helpMark != nullptr; }
    engine::Node* getMarks() const { return marks; }

protected:
    void showCollectIcon(int amount);
    void addNameLabel(const std::string& text, bool red, float offset);

    DataIsland data;
    int state = 0;
    int storedUranium = 0;
    bool mirrored = false;
    engine::Node* marks = nullptr;         // a child
    engine::Node* collectNotice = nullptr; // in marks
    LabelBM* collectLabel = nullptr;       // in the notice
    int shownAmount = -1;
    int collectWrites = 0;
    engine::Node* helpMark = nullptr; // in marks
    engine::Sprite* picture = nullptr;
};
