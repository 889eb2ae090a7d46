#pragma once
// The training window with its pages for barracks, spells and the army. Keeps the
// troop-training changes the player made until they are sent.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Ref.h"

#include <string>

class ObjectWithTrainDialog;

class TrainDialogGUI : public ManagerInstance<TrainDialogGUI> {
public:
    // The page shown: of the object given to setBuilding.
    enum class Page { None, Army, Troops, Spells };

    virtual ~TrainDialogGUI() = default;

    // Sends the training changes not yet sent to the game server (every barracks' picks).
    virtual void sendData();
    // How many times sendData ran (the changes themselves arrive with the training screens).
    int sentCount() const { return sent; }

    // The object whose pages the window shows (kept alive while shown when it is counted).
    virtual void setBuilding(ObjectWithTrainDialog* object);
    ObjectWithTrainDialog* getBuilding() const { return building; }
    Page getCurrentPage() const { return page; }
    virtual void startDialog() { shown = true; }
    // Closes the window; the picks not yet sent go out, the object is let go.
    virtual void closeDialog();
    bool isShowing() const { return shown; }
    // Showing the pages of that object.
    bool shows(const ObjectWithTrainDialog* object) const { return shown && object && building == object; }
    // Pays in G for finishing now what takes `seconds` more (with its analytics event); false
    // when the player cannot pay.
    static bool payFinishNow(long long seconds);
    // The window's title line.
    virtual void updateTitle(const std::string& text) { title = text; }
    const std::string& getTitle() const { return title; }

protected:
    friend class ManagerInstance<TrainDialogGUI>;
    TrainDialogGUI() = default;
    int sent = 0;
    bool shown = false;
    std::string title;
    Page page = Page::None;
    ObjectWithTrainDialog* building = nullptr;
    engine::RefPtr<engine::Ref> buildingRef; // the same object, when it is counted
};
