// The city's head-up display: the notice badge the parts share.
#include "support/DialogStage.h"

#include "Engine/GUI/framework/control/LabelBM.h"
#include "Game/GUIs/City/CityGuiButtonPart.h"
#include "Game/GUIs/Common/NotifyIcon.h"

#include <string>
#include <vector>

namespace {

// A part with one hand-made button of a known height.
class BadgePart : public CityGuiButtonPart {
public:
    static BadgePart* create() { return engine::create<BadgePart>(); }
    std::string typeName() const override { return "BadgePart"; }
    engine::Node* addButton(const std::string& name, float height) {
        engine::Node* button = engine::Node::create();
        button->setName(name);
        button->setContentSize(engine::Size(90, height));
        buttons->addChild(button);
        return button;
    }
};

class CityHudTest : public dialog_testing::DialogStage {};

int badges(const engine::Node* button) {
    int n = 0;
    for (const engine::Node* child : button->getChildren()) n += child->getTag() == CityGuiButtonPart::kNotifyTag;
    return n;
}

TEST_F(CityHudTest, TheBadgeStandsOnceOnItsButtonAndGoesWhenHidden) {
    struct Case {
        const char* name;
        std::vector<char> steps; // s show, h hide
        int badges;
    };
    const std::vector<Case> cases = {
        {"shown once", {'s'}, 1},
        {"shown twice: one badge", {'s', 's'}, 1},
        {"hidden", {'s', 'h'}, 0},
        {"hidden without one: nothing", {'h'}, 0},
        {"hidden twice, shown again", {'s', 'h', 'h', 's'}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::RefPtr<BadgePart> part(BadgePart::create());
        engine::Node* button = part->addButton("buttonClanWar", 60);
        engine::Node* other = part->addButton("buttonAttack", 60);
        for (char step : c.steps) {
            if (step == 's')
                part->showNotify("buttonClanWar");
            else
                part->hideNotify("buttonClanWar");
        }
        EXPECT_EQ(badges(button), c.badges);
        EXPECT_EQ(part->hasNotify("buttonClanWar"), c.badges == 1);
        EXPECT_EQ(badges(other), 0) << "only the named button";
        if (c.badges == 0) continue;
        auto* icon = dynamic_cast<NotifyIcon*>(button->getChildByTag(CityGuiButtonPart::kNotifyTag));
        ASSERT_NE(icon, nullptr);
        EXPECT_FLOAT_EQ(icon->getPosition().x, 55);
        EXPECT_FLOAT_EQ(icon->getPosition().y, 55);
        EXPECT_FLOAT_EQ(icon->getScale(), 0.6f);
        EXPECT_EQ(icon->getLabel()->getString(), "!");
    }
}

TEST_F(CityHudTest, ABadgeForAButtonThePartLacksIsRefused) {
    engine::RefPtr<BadgePart> part(BadgePart::create());
    part->showNotify("buttonNone");
    part->hideNotify("buttonNone");
    EXPECT_FALSE(part->hasNotify("buttonNone"));
    EXPECT_EQ(CityGuiButtonPart::addNotifyIcon(nullptr, engine::Vec2()), nullptr);
}

} // namespace
