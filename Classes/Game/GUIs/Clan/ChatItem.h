#pragma once
// One row of the chat panel: a text or system line, a troop request with its donation bar and
// donate button, or a shared replay with its result and view button. Built anew for every row.
#include "Game/Data/DataChat.h"
#include "engine/nodes/Layer.h"

#include <string>

class LabelBM;
namespace engine {
class Sprite;
class ProgressTimer;
} // namespace engine
namespace fr {
class Button;
} // namespace fr

class ChatItem : public engine::LayerColor {
public:
    static ChatItem* create();
    std::string typeName() const override { return "ChatItem"; }

    // Row heights of the kinds with fixed rows.
    static constexpr float kRequestHeight = 124.f;
    static constexpr float kShareHeight = 150.f;
    // Own donations to one request above which the player may give no more.
    static constexpr int kMaxOwnDonations = 4;

    static float getWidthChat() { return 295.f; }
    static float getWidthBgChat() { return 342.f; }

    virtual void setMessage(int level, const std::string& name, const std::string& text, const engine::Color3B& colour,
                            long long time, int userId);
    virtual void setRequest(const DataChat& line, int index);
    virtual void setSharedReplay(const DataChat& line, int index);
    void onButtonClick(engine::Ref* sender, unsigned event);
    void onViewClick(engine::Ref* sender, unsigned event);
    virtual void viewReplay();

    float getRowHeight() const { return rowHeight; }
    bool isRequest() const { return request; }
    bool hasLevelBadge() const { return levelBadge != nullptr; }
    LabelBM* getNameLabel() const { return nameLabel; }
    LabelBM* getMessageLabel() const { return messageLabel; }
    fr::Button* getDonateButton() const { return donateButton; }
    fr::Button* getViewButton() const { return viewButton; }
    LabelBM* getDonatedNotice() const { return donatedNotice; }
    LabelBM* getCounterLabel() const { return counterLabel; }
    engine::ProgressTimer* getBar() const { return bar; }
    int getIndex() const { return index; }
    int getReplayId() const { return replayId; }
    const std::string& getAttacker() const { return attacker; }
    const std::string& getDefender() const { return defender; }

protected:
    LabelBM* nameLabel = nullptr;
    LabelBM* messageLabel = nullptr;
    engine::Node* levelBadge = nullptr;
    engine::Node* separator = nullptr;
    LabelBM* counterLabel = nullptr;
    LabelBM* donatedNotice = nullptr;
    engine::ProgressTimer* bar = nullptr;
    fr::Button* donateButton = nullptr;
    fr::Button* viewButton = nullptr;
    float rowHeight = 0.f;
    int userId = 0;
    int donated = 0;
    int capacity = 0;
    bool request = false;
    int replayId = 0;
    std::string attacker;
    std::string defender;
    int index = 0;
};

// One member of the panel's online list.
class MemberItem : public engine::Node {
public:
    // Names longer than this many UTF-16 units are cut and "..." added.
    static constexpr int kMaxNameLength = 11;

    static MemberItem* create();
    bool init() override;
    std::string typeName() const override { return "MemberItem"; }
    void setUserData(const std::string& name, bool online, bool showBackground);

    LabelBM* getNameLabel() const { return nameLabel; }
    engine::Sprite* getBackgroundSprite() const { return background; }
    bool isOnlineShown() const { return onlineShown; }

    // The name as the row shows it.
    static std::string shownName(const std::string& name);

protected:
    engine::Sprite* background = nullptr;
    LabelBM* nameLabel = nullptr;
    engine::Sprite* status = nullptr;
    bool onlineShown = false;
};
