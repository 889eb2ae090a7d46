#pragma once
// The row of event buttons on the city's top-left panel: one button per running event, in a
// fixed order, closed up from the left, with the daily quest's mark.
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

class EventSlider : public engine::Node {
public:
    // The event buttons' names, in the slider's order.
    static constexpr const char* kGoat = "buttonGoat";
    static constexpr const char* kRose = "buttonRose";
    static constexpr const char* kVicStar = "buttonVicStar";
    static constexpr const char* kRockMaze = "buttonRockMaze";
    static constexpr const char* kOlympus = "buttonOlympus";
    static constexpr const char* kResIsland = "buttonResIsland";
    static constexpr float kButtonSize = 70.f;
    static constexpr int kNoticeTag = 141;

    static EventSlider* create() { return engine::create<EventSlider>(); }
    std::string typeName() const override { return "EventSlider"; }
    // Makes the six buttons, hidden; a second call keeps them.
    virtual void initGUI();
    // Every event button hidden.
    virtual void reset();
    virtual void showGoat(bool show) { showEvent(kGoat, show); }
    virtual void showEventRose(bool show) { showEvent(kRose, show); }
    virtual void showEventVicStar(bool show) { showEvent(kVicStar, show); }
    virtual void showEventRockMaze(bool show) { showEvent(kRockMaze, show); }
    virtual void showEventOlympus(bool show) { showEvent(kOlympus, show); }
    virtual void showEventResIsland(bool show) { showEvent(kResIsland, show); }
    // The shown buttons side by side from the left, in the slider's order.
    virtual void reorder();
    virtual void showDailyQuestNotify() { dailyQuestMark = true; }
    virtual void hideDailyQuestNotify() { dailyQuestMark = false; }
    bool isDailyQuestNotifyShown() const { return dailyQuestMark; }
    // The mark on the slider's event button of that name.
    virtual void showNotify(const std::string& name);
    // The names of the buttons shown, in order.
    std::vector<std::string> shownEvents() const;
    // The victory-star button: the event's window.
    void openVicStar(engine::Ref* sender, unsigned event);
    // The rock-maze button: the maze's board.
    void openRockMaze(engine::Ref* sender, unsigned event);
    // The Olympus button: the event's map.
    void openOlympus(engine::Ref* sender, unsigned event);

protected:
    void showEvent(const char* name, bool show);

    std::vector<engine::Node*> eventButtons; // children, in the slider's order
    bool dailyQuestMark = false;
};
