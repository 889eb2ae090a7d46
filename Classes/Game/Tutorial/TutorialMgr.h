#pragma once
// Leads a new player through the first hour: the guide's and the goblin's dialogs, a scripted
// goblin raid, a scripted attack, the first buildings, training, a first attack, the name and the
// town hall's upgrade. A second, short tutorial brings the dark-elixir storage at town-hall level
// 7. The step is the player's tutorial step, kept by the server (each passed step goes out as
// 1009); the rest of the game asks isDoing() and calls run() when something a step waits for may
// have changed. The overlay and the panels are reached through TutorialView.
#include "Engine/Utility/ManagerInstance.h"
#include "engine/base/Types.h"
#include "engine/nodes/Node.h"

#include <string>

class LabelBM;
class MapObject;
namespace engine {
class Sprite;
}

class TutorialMgr : public ManagerInstance<TutorialMgr> {
public:
    static constexpr int kLastStep = 71;        // the end
    static constexpr int kLastDialogStep = 70;  // from here on the server's step ends the tutorial
    static constexpr int kLastRunningStep = 69; // the main tutorial runs up to this step
    static constexpr int kRaidStep = 11;
    static constexpr int kAttackStep = 15;
    static constexpr int kNameStep = 60;
    static constexpr int kSecondTutorialLevel = 7; // a town hall above 6 runs the second tutorial
    static constexpr int kTutorial2BuildStep = 4;
    static constexpr int kTutorial2LastStep = 6;
    static constexpr int kRaidGoblins = 2;
    static constexpr int kTrainedSpaces = 20; // the army the training block asks for
    static constexpr int kHandPoints = 5;
    static constexpr int kArrowTag = 110;
    static constexpr int kDropHintTag = 111;
    static constexpr int kCaptionZOrder = 20000;

    static TutorialMgr* getinstance() { return getInstance(); }
    virtual ~TutorialMgr();

    // A tutorial was started in this process and its step (or, past the main one, the town hall
    // without a dark-elixir storage) says it still runs.
    virtual bool isDoing() const;
    // Marks a tutorial as started in this process (what a start does), or forgets that one was.
    void setDoing(bool running) { started = running; }
    int getStep() const;

    virtual void startTutorial();
    virtual void startTutorial2();
    // Shows the current step; hands a city step over to checkStatus.
    virtual void run();
    virtual void run2();
    virtual void checkStatus();
    virtual void checkStatus2();
    // Back to the first step of an interrupted block.
    virtual void rollback();
    virtual void nextStep();
    // One step on with the passed steps reported; nothing shown.
    virtual void nextStepWithSend();
    // The last goblin of the raid died (the city is back in game state 0).
    virtual void finishTutGoblin();
    // The loading clouds opened on a new map.
    virtual void changeMap();

    // The raid's goblins: read and counted down by the battle manager. True when the death just
    // counted was the raid's last.
    int getGoblinsLeft() const { return goblinsLeft; }
    bool goblinDied();
    virtual void createBattle1();
    virtual void createBattle2();
    virtual void beginAttack();

    // Deploy hints in battle: the tapping hand (the scripted attack) and the holding hand.
    virtual void dropTroopAnm(bool on);
    virtual void holdDropTroopAnm(bool on);

    // ---- pointing, also for features outside the tutorial --------------------------------
    virtual void createArrow();
    virtual void createArrowOnObj(engine::Node* node, const std::string& text);
    virtual void createArrowOnLayer(engine::Node* node);
    virtual void hideArrow();
    virtual void createCircle();
    virtual void createCircleOnObj(engine::Node* node, float scale);
    // The button tapped takes the arrow or the circle off when either stands on it.
    void removeArrowFrom(const engine::Node* node);
    void removeCircleFrom(const engine::Node* node);
    void setCurButton(engine::Node* button) { curButton.reset(button); }
    engine::Node* getCurButton() const { return curButton.get(); }
    void setButtonEnable(float);
    virtual void moveCameraToMapObject(MapObject* object, double scale);
    virtual void setEnableBuilding(bool enabled);

    // ---- guidance through the shop and the city -----------------------------------------
    virtual void focusOnShop();
    virtual void focusOnShopItem(int row);
    virtual void focusOnShopRes(int row);
    virtual void focusOnAccept();
    virtual void followBuild(const std::string& type, int row);
    virtual void followFinishBuild(const std::string& type);
    virtual void followUpgradeBuild(const std::string& type);
    virtual void followTrainTroop();
    virtual void followFinishTrain();
    // `kind`: 1 gold, 2 elixir, 3 dark elixir.
    virtual void followBuyRes(int kind);

    // ---- the name chosen at the name step -------------------------------------------------
    // Sends 1011 and holds the name until the answer; false (nothing sent) while one is held.
    virtual bool sendName(const std::string& name);
    bool hasPendingName() const { return !pendingName.empty(); }
    // The answer to 1011: the name becomes the player's on 0; a refusal keeps the old one.
    virtual void onChangeNameAnswer(int error);

    // What the arrow points at now, or null.
    engine::Node* getFollowedNode() const { return followed.get(); }
    engine::Sprite* getArrow() const { return arrow.get(); }
    engine::Sprite* getCircle() const { return circle.get(); }
    engine::Sprite* getHand() const { return hand.get(); }
    LabelBM* getDropHint() const { return dropHint.get(); }
    int getStep2() const { return step2; }
    void setStep2(int step) { step2 = step; }
    int getStartStep() const { return startStep; }
    int getNextStepToReport() const { return nextStepToReport; }
    bool isStarted() const { return started; }
    int getHandPointIndex() const { return handPointIndex; }

protected:
    friend class ManagerInstance<TutorialMgr>;
    TutorialMgr();
    // At exit: the overlay goes with the manager.
    void instanceEnding();
    void setStep(int step);
    void reportStep(int n);
    void reportPass();
    // The build rule: buy type at shop row `row`, finish it, then the step becomes `exit`.
    void buildRule(const std::string& type, int row, int exit);
    // The end of the main tutorial, and of the second.
    void endTutorial();
    void endTutorial2();
    void pointAt(engine::Node* node) { createArrowOnObj(node, ""); }
    // A row of the shop's open tab (`target`: a TutorialView::Target of the shop's rows).
    void focusOnShopRow(int target, int row);
    // The tutorial's own arrow, made at its start when none exists.
    void makeTutorialArrow();
    void removeCaption();
    void startDropTroopAnm();
    void startHoldDropTroopAnm();
    void createEffectDrop();
    void attachHand(const char* hintKey);
    MapObject* selected() const;

    engine::RefPtr<LabelBM> caption;
    engine::RefPtr<LabelBM> dropHint;
    engine::RefPtr<engine::Node> curButton;
    engine::RefPtr<engine::Sprite> arrow;
    engine::RefPtr<engine::Sprite> circle;
    bool started = false;
    int goblinsLeft = 0;
    int nextStepToReport = 0;
    int startStep = 0;
    engine::RefPtr<engine::Sprite> hand;
    engine::Vec2 handPoints[kHandPoints];
    int handPointIndex = 0;
    int step2 = 0;                         // the second tutorial's step; 0 before it starts
    engine::RefPtr<engine::Node> followed; // the node the arrow was put on last
    std::string pendingName;
    std::string nameBefore;
};
