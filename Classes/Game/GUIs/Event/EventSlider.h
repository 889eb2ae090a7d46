#pragma once
// The fold-out strip of event buttons on the city's top-left panel: the fold button, the daily
// quest, and one button per running event in a fixed order, closed up from the left with the
// background shrinking per missing button. Each button opens its event's window; "!" marks on the
// event buttons (tag 142) are repeated on the fold button while any remains.
#include "Game/GUIs/City/CityGuiButtonPart.h"
#include "engine/nodes/Layer.h"

#include <string>
#include <vector>

namespace CustomExt {
class UILayer;
class UIWidget;
} // namespace CustomExt
namespace engine {
class Node;
}

class EventSlider : public engine::Layer {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/EventSlider.json";
    static constexpr const char* kFold = "buttonEvent";
    static constexpr const char* kDailyQuest = "buttonDailyQuest";
    static constexpr const char* kMedal = "buttonMedal";
    static constexpr const char* kSeed = "buttonSeed";
    static constexpr const char* kVicStar = "buttonVicStar";
    static constexpr const char* kGoat = "stableBtn";
    static constexpr const char* kRockMaze = "rockMazeBtn";
    static constexpr const char* kOlympus = "olympusBtn";
    static constexpr const char* kResIsland = "btn_res_island";
    static constexpr int kEventButtons = 7;
    // The switchable buttons, in the strip's order.
    static const char* const kEventOrder[kEventButtons];
    static constexpr int kEventMarkTag = 142;
    // The daily quest's mark is the city parts' own badge.
    static constexpr int kQuestMarkTag = CityGuiButtonPart::kNotifyTag;
    // What the buttons open, by tag.
    enum Tag {
        kFoldTag = 0,
        kNewsTag = 1,
        kMedalTag,
        kSeedTag,
        kVicStarTag,
        kGoatTag,
        kRockMazeTag,
        kOlympusTag,
        kResIslandTag,
        kDailyQuestTag = 10
    };

    static EventSlider* create();
    std::string typeName() const override { return "EventSlider"; }

    // Loads the layout, wires and tags the buttons; the strip starts folded away.
    void initGUI();
    void reset() { items.clear(); }
    void showGoat(bool show) { showButtons(show, {kGoat}); }
    void showEventRose(bool show) { showButtons(show, {kMedal, kSeed}); }
    void showEventVicStar(bool show) { showButtons(show, {kVicStar}); }
    void showEventRockMaze(bool show) { showButtons(show, {kRockMaze}); }
    void showEventOlympus(bool show) { showButtons(show, {kOlympus}); }
    void showEventResIsland(bool show) { showButtons(show, {kResIsland}); }
    // The buttons of `items` side by side after the daily quest, the background cut to fit.
    void reorder();
    // Folds the strip out or in.
    void showSlider();
    void finishHide();
    void onButtonClick(engine::Ref* sender, unsigned event);
    // A tag-142 mark on the button (and on the fold button) / off the button.
    void showNotify(const std::string& name);
    void hideNotify(const std::string& name);
    void showDailyQuestNotify();
    void hideDailyQuestNotify();

    // The names in `items`, in order.
    std::vector<std::string> shownEvents() const;
    bool isDailyQuestNotifyShown() const;
    bool hasMark(const std::string& name, int tag = kEventMarkTag) const;
    // The engine button of a control (null when the layout lacks it).
    engine::Node* button(const std::string& name) const;
    CustomExt::UIWidget* widget(const std::string& name) const;
    int getDirection() const { return direction; }
    engine::Size getScrollSize() const { return scrollSize; }
    float getBackgroundWidth() const { return backgroundWidth; }

protected:
    void showButtons(bool show, std::initializer_list<const char*> names);
    void addMark(const std::string& name, int tag);
    void removeMark(const std::string& name, int tag);

    CustomExt::UILayer* layer = nullptr; // holds root
    CustomExt::UIWidget* root = nullptr;
    CustomExt::UIWidget* scrollView = nullptr;
    CustomExt::UIWidget* bgImage = nullptr;
    engine::Size scrollSize;
    float backgroundWidth = 0;
    float backgroundHeight = 0;
    int direction = 1;
    std::vector<CustomExt::UIWidget*> items;
};
