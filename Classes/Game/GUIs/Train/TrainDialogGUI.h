#pragma once
// The army control dialog: one frame (title, exit, previous and next, a column of building
// buttons) for the pages of every object with a training page: the army overview, each barracks
// and the spell factory. Keeps the troop-training changes the player made until they are sent:
// every change of page, the closing, the leaving of the stage and the background send them.
#include "Game/GUIs/Common/BasePopupDialog.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/base/Ref.h"

#include <string>
#include <vector>

class ObjectWithTrainDialog;
class MapObject;
namespace fr {
class Button;
}

class TrainDialogGUI : public BasePopupDialog, public DialogInstance<TrainDialogGUI> {
public:
    static constexpr const char* kLayoutFile = "tarn_gui/NewProject/ArmyManagerControlGUI.json";
    static constexpr int kArmyTag = 0;
    static constexpr int kBarrackTags[] = {1, 2, 3, 4};
    static constexpr int kDarkBarrackTags[] = {10, 11};
    static constexpr int kSpellFactoryTag = 100;
    static constexpr float kStateInterval = 0.5f;
    static constexpr const char* kTrainingIcon = "ic_training.png";
    static constexpr const char* kBuildingIcon = "ic_building.png";

    // The page shown: of the object given to setBuilding.
    enum class Page { None, Army, Troops, Spells };

    static TrainDialogGUI* create() { return createDialog<TrainDialogGUI>(); }
    ~TrainDialogGUI() override;
    bool init() override;
    std::string typeName() const override { return "TrainDialogGUI"; }

    // Sends the training changes not yet sent to the game server (every barracks' picks).
    virtual void sendData();
    // How many times sendData ran.
    int sentCount() const { return sent; }

    // Shows the object's page (the object is kept alive while shown when it is counted).
    virtual void setBuilding(ObjectWithTrainDialog* object);
    ObjectWithTrainDialog* getBuilding() const { return building; }
    Page getCurrentPage() const { return page; }
    void startDialog() override;
    // Closes the window; the picks not yet sent go out, the object is let go. Nothing but the
    // sending while a press on the troop page goes on.
    void closeDialog() override;
    void remove() override;
    void onEnter() override;
    void onExit() override;
    bool isShowing() const { return shown; }
    // Showing the pages of that object.
    bool shows(const ObjectWithTrainDialog* object) const { return shown && object && building == object; }
    // Pays in G for finishing now what takes `seconds` more (with its analytics event); false
    // when the player cannot pay.
    static bool payFinishNow(long long seconds);
    // The window's title line: a text, or the shown object's type name followed by " n (used/total)"
    // (n counted from 1).
    virtual void updateTitle(const std::string& text);
    virtual void updateTitle(int index, int queueUsed, int queueCapacity);
    // The same on the window when it is made.
    static void updateTitleOf(int index, int queueUsed, int queueCapacity);
    const std::string& getTitle() const { return title; }

    // ---- building buttons
    // Selection marks for that object, then the buttons' states.
    void updateGUI(ObjectWithTrainDialog* object);
    // Enabled in the normal state; "ic_training.png" while training, "ic_building.png" (and
    // disabled) while building or upgrading.
    void updateStateButton();
    void updateSTTbar(float dt);
    fr::Button* getBuildingButton(int tag) const;
    // The state icon's frame of a building button ("" when hidden), and whether its selection
    // mark shows.
    std::string stateIconOf(int tag) const;
    bool isMarked(int tag) const;

    // ---- handlers
    void onButtonClick(engine::Ref* sender, unsigned event);
    void close(engine::Ref* sender, unsigned event);
    void nextBarrack(engine::Ref* sender, unsigned event);
    void previousBarrack(engine::Ref* sender, unsigned event);
    CustomExt::UIWidget* getRoot() const { return root; }

protected:
    struct BuildingButton {
        int tag = 0;
        fr::Button* button = nullptr;
        CustomExt::UIWidget* mark = nullptr;
        CustomExt::UIWidget* state = nullptr;
        std::string shownIcon;
    };
    BuildingButton* buttonOf(int tag);
    const BuildingButton* buttonOf(int tag) const;
    void step(MapObject* (*next)(MapObject*));
    void takePage();
    void showState(BuildingButton& b, const MapObject* object);

    int sent = 0;
    bool shown = false;
    std::string title;
    Page page = Page::None;
    ObjectWithTrainDialog* building = nullptr;
    engine::RefPtr<engine::Ref> buildingRef; // the same object, when it is counted
    engine::RefPtr<engine::Node> pageNode;   // the page in the content holder
    CustomExt::UIWidget* root = nullptr;
    CustomExt::UIWidget* holder = nullptr;
    std::vector<BuildingButton> buttons;
};
