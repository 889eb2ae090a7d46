#pragma once
// The skill pages of the hero and god window: layers (no popup of their own) that the window puts
// in place of its figures. Holding a skill's button shows its bubble text in place of the skill's
// name and level.
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

class LabelBM;
namespace CustomExt {
class UIWidget;
} // namespace CustomExt

class SkillInfoPage : public engine::Layer {
public:
    static constexpr int kIconTag = 141;
    static constexpr float kBarGap = 10.f;

    // Fills the page for `code` at `level`; `next` compares it with the next level.
    virtual void updateData(const std::string& code, int level, bool next) = 0;
    // Touch down on skill button (its tag the skill's index) / its release or cancel.
    void showBubble(engine::Ref* sender, unsigned event);
    void hideBubble(engine::Ref* sender, unsigned event);

    CustomExt::UIWidget* getRoot() const { return root; }
    // The bars node inside that panel (null without the panel).
    engine::Node* barsOf(const std::string& panel) const;
    bool isBubbleShown(size_t skill) const;
    std::string bubbleText(size_t skill) const;

    // Puts `bar` on `holder`, anchored at its right middle on the holder's width (the first bar
    // sets it), `kBarGap` above the bars before it; the holder grows by the bar's height and gap.
    static void stackBar(engine::Node* holder, engine::Node* bar);

protected:
    struct Skill {
        std::string button, bubble, name, level;
        LabelBM* text = nullptr; // the bubble's text, its child
    };
    bool initWithLayout(const char* file, const std::vector<Skill>& shown, const std::vector<std::string>& barPanels);
    // The bars node of the panel, emptied.
    engine::Node* emptyBars(const std::string& panel);
    void setIcon(const std::string& button, const std::string& frame);
    void setBubbleText(size_t skill, const std::string& text);
    void showBubbleOf(size_t skill, bool shown);

    CustomExt::UIWidget* root = nullptr;
    std::vector<Skill> skills;
};

// A hero's active skill: its name, level, icon and bubble, and the figures of its skill level
// against the top level's (and the next skill level's).
class KQSkillInfo : public SkillInfoPage, public DialogInstance<KQSkillInfo> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/KQSkillInfo.json";
    static constexpr const char* kBarPanel = "panel_skill_bar";
    static KQSkillInfo* create() { return createDialog<KQSkillInfo>(); }
    bool init() override;
    void updateData(const std::string& code, int level, bool next) override;
    std::string typeName() const override { return "KQSkillInfo"; }
};
