#pragma once
// Short floating notices near the top of the game screen: at most four at a time, the newest
// on top, each fading out after a second.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Sprite.h"

namespace engine {
class FiniteTimeAction;
}

#include <vector>

class TextNotify : public engine::Sprite, public DialogInstance<TextNotify> {
public:
    static constexpr int kMaxNotices = 4;

    static TextNotify* create() { return createDialog<TextNotify>(); }
    ~TextNotify() override;
    bool init() override;

    void popUpNotify(const std::string& text, const engine::Color3B& colour);
    void popUpNotifyTextColor(const std::string& text, const engine::Color3B& colour, const std::string& part1,
                              const engine::Color3B& colour1, const std::string& part2, const engine::Color3B& colour2,
                              const std::string& part3, const engine::Color3B& colour3);
    // G paid and dark elixir gained; uranium bought.
    void popUpGetDElixir(long paid, long gained, const engine::Color3B& colour);
    void popUpBuyUranium(long paid, long gained);

    void removeText(engine::Node* notice);
    // Gives a notice its background band and puts it under this sprite.
    void addNotify(engine::Node* notice);
    static engine::FiniteTimeAction* createAnimation();

    // Oldest first.
    const std::vector<engine::Node*>& getActiveNotices() const { return activeNotices; }
    std::string typeName() const override { return "TextNotify"; }

protected:
    struct Part {
        std::string text;
        engine::Color3B colour;
    };
    void popUp(const std::string& text, const engine::Color3B& colour, const std::vector<Part>& parts);
    void popUpFourPieces(const std::string& key1, long paid, const char* icon1, const std::string& key2, long gained,
                         const char* icon2, const engine::Color3B& colour);
    void removeTextNode(engine::Node* notice);
    void attachToGameScreen();

    std::vector<engine::Node*> activeNotices; // one reference each
};
