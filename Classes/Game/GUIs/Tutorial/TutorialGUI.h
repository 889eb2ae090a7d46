#pragma once
// The layer the tutorial speaks on: the guide's panel on the left and the goblin's on the right,
// each a speaker with a speech bubble holding the step's text. A panel slides in, the speaker
// pops up, the bubble swings open; from then on any touch moves the tutorial on. At the name
// step the guide's bubble also holds the name field and its accept button. While a bubble shows
// the layer swallows every touch.
#include "engine/nodes/Layer.h"

#include <string>

class LabelBM;
namespace engine {
class EditBox;
class Sprite;
class Action;
} // namespace engine
namespace fr {
class Button;
}

class TutorialGUI : public engine::Layer {
public:
    static constexpr int kTouchPriority = -200;
    static constexpr int kNameTouchPriority = -201;
    static constexpr int kZOrder = 200;
    // A bubble opens this long after a panel starts to slide in, and after a new text in an open
    // panel.
    static constexpr float kPanelOpenSeconds = 1.91f;
    static constexpr float kTextOpenSeconds = 0.51f;
    static constexpr int kMaxNameChars = 20;
    static constexpr const char* kNameBoxName = "tutorial_name";
    static constexpr const char* kAcceptName = "tutorial_accept";

    static TutorialGUI* create();
    static void destroyInstance();
    ~TutorialGUI() override;
    bool init() override;

    // The text of the key; null (nothing changes) when that key is on screen already.
    virtual LabelBM* showGuid(const std::string& key);
    virtual LabelBM* showGoblin(const std::string& key);
    virtual LabelBM* showInputName(const std::string& key);
    virtual void hideAll();
    virtual void resetGUI();
    virtual void changeName(engine::Ref* sender, unsigned event);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    void onFinishAnm();
    void finishHideAll();

    bool isShowing() const { return showing; }
    bool isReady() const { return ready; }
    bool isNameEntryActive() const { return nameEntryActive; }
    const std::string& getCurrentKey() const { return currentKey; }
    engine::Sprite* getGuidePanel() const { return guidePanel; }
    engine::Sprite* getGoblinPanel() const { return goblinPanel; }
    engine::Sprite* getGuideBubble() const { return guideBubble; }
    engine::Sprite* getGoblinBubble() const { return goblinBubble; }
    engine::EditBox* getNameField() const { return nameField; }
    fr::Button* getAcceptButton() const { return acceptButton; }
    std::string typeName() const override { return "TutorialGUI"; }

protected:
    // One speaker's pieces and where its panel and speaker move, the guide's (left) or the
    // goblin's (right); `mirror` turns the guide's angles into the goblin's.
    struct Side {
        engine::Sprite* panel = nullptr;
        engine::Sprite* speaker = nullptr;
        engine::Sprite* bubble = nullptr;
        engine::Vec2 start, overshoot, rest, panelHidden;
        float mirror = 1.f;
    };
    Side side(bool left) const;
    LabelBM* showSpeaker(bool left, const std::string& key);
    // The bubble's opening after `delay`, with its text; `guide` picks the side.
    LabelBM* openBubble(bool guide, const std::string& key, float delay);
    bool inLayer(const engine::Node* panel) const;

    bool showing = false;
    bool ready = false;
    bool nameEntryActive = false;
    engine::Sprite* guide = nullptr;
    engine::Sprite* goblin = nullptr;
    engine::Sprite* guidePanel = nullptr;
    engine::Sprite* goblinPanel = nullptr;
    engine::Sprite* guideBubble = nullptr;
    engine::Sprite* goblinBubble = nullptr;
    engine::Node* hiding = nullptr;
    engine::Action* hideAction = nullptr;
    std::string currentKey;
    engine::EditBox* nameField = nullptr; // a child of the guide's bubble while the name entry shows
    fr::Button* acceptButton = nullptr;

    static TutorialGUI* instance;
};
