#pragma once
// The selected-object button bar: one row of action buttons for the object the player tapped,
// slid up at the bottom of the game screen. One bar for the whole application, rebuilt for each
// selection. It holds no reference on the object; the object's destructor makes the bar forget
// it.
#include "Engine/GUI/ObjectDialogListener.h"
#include "Game/GUIs/Common/DialogInstance.h"
#include "engine/base/Ref.h"
#include "engine/nodes/Sprite.h"

#include <string>
#include <vector>

namespace fr {
class Button;
}
class MapObject;

class ObjectDialog : public engine::Sprite, public DialogInstance<ObjectDialog> {
public:
    // Tags of the pieces hung on buttons and on a new object's display node.
    static constexpr int kTagName = 1;
    static constexpr int kTagCost = 2;
    static constexpr int kTagElixirUpgrade = 141;
    static constexpr int kTagItemPicture = 141;
    static constexpr int kTagAccept = 51;
    static constexpr int kTagCancel = 52;
    static constexpr int kGameZOrder = 2;
    static constexpr int kGameScreenId = 2;

    static ObjectDialog* create() { return createDialog<ObjectDialog>(); }
    // Empties the bar, then lets the singleton go.
    static void destroyInstance();

    ObjectDialog();
    ~ObjectDialog() override;
    bool init() override;
    void onEnter() override;
    void onExit() override;
    std::string typeName() const override { return "ObjectDialog"; }

    // Rebuilds the row for the object; an object that is no map object gets an empty bar.
    void setListener(ObjectDialogListener* listener);
    // Puts the bar on the game screen and slides it up.
    void startDialog();
    // Slides the bar down; at the end it is emptied and taken off the screen.
    void closeDialog();
    // Removes every child, empties the row, takes the bar off its parent, size (0, 0).
    void destroy();
    // The map object is going away: nothing of the bar may call it any more.
    void forgetObject(MapObject* object);

    // The first button of the row made from that sprite frame, or null.
    fr::Button* getButton(const std::string& frameName) const;
    // Appends the button at the right end of the row.
    void addButton(fr::Button* button);
    // The node name a button of that picture gets in the bar as it stands.
    std::string buttonName(const std::string& frameName) const;
    void addButtonLabel(const std::string&, fr::Button*) {}
    const std::vector<fr::Button*>& getButtons() const { return buttons; }
    ObjectDialogListener* getListener() const { return listener; }
    MapObject* getMapObject() const { return mapObject; }

    // One per kind of button; each adds nothing unless the selected object calls for it.
    void addShareModeButton();
    void addInfoButton();
    void addUpgradeButton(int);
    void addUpgradeDecButton(int);
    void addCollectButton(const std::string& typeCode);
    void addCancelUpgradeButton();
    void addHolyWaterButton();
    void addQuickFinishButton(int);
    void addReduceTimeButton();
    void addSelectRowButton();
    void addRotateButton();
    void addAcceptButton();
    void addCancelButton();
    void addTrainTroopButton();
    void addResearchButton();
    void addRemoveButton();
    void addRequestTroopButton();
    void addClanButton();
    void addSpellButton();
    void addResetButton();
    void addHealButton();
    void addSleepButton();
    void addWakeButton();
    void addAddJewelButton();
    void addFeedGoatButton();
    void addSendGoatButton();
    void addRepairButton();
    void addRepairAllButton();
    void addUraniumStoreButton();
    void addChangeModeGround();
    void addChangeModeAll();
    void addChangeDirection();
    void addRemoveBuilding();
    void addShareScrButton();
    void addCancelShareButton();

    // The town hall's photo-sharing mode.
    void startSharePhotoMode(engine::Ref* sender, unsigned event);
    void startShareDialog();
    void shareScreen(engine::Ref* sender, unsigned event);
    void cancelShare(engine::Ref* sender, unsigned event);

    // Made once and reused for every object; the tutorial and the city map reach them.
    fr::Button* acceptButton = nullptr;
    fr::Button* cancelButton = nullptr;
    fr::Button* quickFinishButton = nullptr;
    fr::Button* upgradeButton = nullptr;
    fr::Button* trainButton = nullptr;

private:
    // A new button of the frame bound to the target's action, with its name label at the height.
    fr::Button* newButton(const char* frameName, engine::Ref* target, engine::SEL_ControlHandler action,
                          const char* labelKey, float labelHeight, float labelWidthExtra = 0);
    // A kept button taken back for this row: no old actions, no old parent, no tagged pieces.
    void takeKept(fr::Button* button, engine::SEL_ControlHandler action, bool dropTagged);
    void addNameLabel(fr::Button* button, const std::string& text, float height, float width, int tag);
    void addTitle();
    void addWallRowTitle();
    void buildWallRow();
    void buildObject();
    void showCityParts(bool show);

    std::vector<fr::Button*> buttons; // children of the bar, in row order (not owned)
    ObjectDialogListener* listener = nullptr;
    MapObject* mapObject = nullptr;
    std::vector<engine::RefPtr<fr::Button>> kept; // holds the five kept buttons
};
