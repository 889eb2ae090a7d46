#pragma once
// A building or other object of a city map. The city reply fills these fields; the city
// controller places the object and drives it. Selected, it is the listener of the button bar.
#include "Engine/GUI/CloseCallBack.h"
#include "Engine/GUI/ObjectDialogListener.h"
#include "Game/MapObject/AttachedEffects.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

class Avatar;
class FramesEffect;
class InfoBar;
class LabelBM;
struct DataInventoryItem;
class ObjectDialog;
namespace engine {
class Sprite;
}

class MapObject : public engine::Node, public ObjectDialogListener, public CloseCallBack {
public:
    MapObject() = default;
    ~MapObject() override;

    std::string typeName() const override { return "MapObject"; }
    void describe(std::string& out) const override;

    // The job start time (and with it the builder's busy-until time).
    virtual void updateStartTime(int time);
    // The job start time the server answered, whole.
    void setStartTime(long long time) { startTime = time; }
    // The server's answer to the finish of a job whose time ran out: its start time when
    // accepted; when refused, the finish may be asked again.
    void onFinishAnswer(bool accepted, long long time) {
        if (accepted)
            startTime = time;
        else
            finishSent = false;
    }
    // Reads what its kind keeps of its level's configuration record (the base: maxLevel).
    virtual void loadConfigData();
    // The object's own work, on its tick (one in ten): the on-screen test, the picture's
    // animation step and, in the own city, the running job.
    virtual void loop();
    // On the other ticks: the on-screen test and the picture's animation step.
    virtual void updateOnScreen();
    // Rebuilds the level caption in the current language (after a language switch).
    virtual void updateToolTipLV();
    // The purchase this object waited for went through: its work goes on.
    virtual void acceptBuy();

    // Closes the button bar this object holds, if any; then, when the object may show its
    // information and `show` is true, opens the bar on this object.
    virtual void showInfo(bool show);
    // The bar this object opened and still holds. The bar is the screens': below them only whether
    // it is held is asked; getObjectDialog (null when none) is for the screens and tests.
    bool holdsObjectBar() const;
    ObjectDialog* getObjectDialog() const;
    // True when the object's cells are free for it on the map.
    virtual bool checkValid() const;
    // Placing and moving on the grids. addToMapLogic: not moving, footprint written into the
    // grids. RemoveFromMapLogic: a placed object that is not moving leaves the grids and moves.
    virtual void addToMapLogic();
    virtual void RemoveFromMapLogic();
    // 0 not moving, 1 over an invalid place, 2 over a valid place.
    virtual void setMoveState(int m);
    int getMoveState() const { return moveState; }
    // True when the cell point lies on the footprint and the object is enabled.
    virtual bool isInside(const engine::Vec2& cell) const;
    // Stores the cell and puts the object at the cell's point on the city map (ignored while
    // disabled).
    using engine::Node::setPosition;
    virtual void setPosition(int x, int y);
    virtual void resetPosition(int x, int y) { setPosition(x, y); }
    // Selected: shown as picked up, with its button bar; deselected: put down, the bar closed.
    virtual void setSelected(bool selected);
    bool isSelected() const { return selected; }
    // Sends the move of a placed object (not while the layout is being edited).
    virtual void sendMoveObj(const std::string& objectType, int objectId, int x, int y);
    // The layout editor's remove action: the object goes into the editor's queue.
    virtual void putToQueueEdit(engine::Ref* sender, unsigned event);
    // The highest level of this object's type (from the configuration).
    virtual int getMaxLevel() const;
    // The node the object is drawn with; made on first use as a child of the object.
    virtual engine::Node* getDisplayNode();
    // The picture node when it has been made; null before.
    engine::Node* getDisplayNodeIfMade() const { return displayNode.get(); }

    // A looping frames effect of that name ("<name>/00.png", ...) over the object's picture, at
    // `offset` from it and the given depth, stepped by the player state's effect registry;
    // nothing without a picture or when one of that name is attached already.
    virtual void addOtherEffect(const std::string& name, int frames, const engine::Vec2& offset, int depth,
                                float opacity = 255.f, bool flag = false);
    bool hasEffect(const std::string& name) const;
    // Removes the attached effects of that name; every one of them for the empty name.
    virtual void removeOtherEffect(const std::string& name);
    const std::vector<FramesEffect*>& getOtherEffects() const { return otherEffects.effects(); }

    // The bar's handlers. Redeclared here so that the bar can bind each one to this node as
    // the button's target; an object's class overrides those its buttons use.
    void infoBuilding(engine::Ref* sender, unsigned event) override;
    // Remembers which upgrade was asked: the elixir button of walls carries the tag 141.
    void upgrade(engine::Ref* sender, unsigned) override;
    void upgrade2(engine::Ref*, unsigned) override {}
    void quickFinish(engine::Ref* sender, unsigned event) override;
    void collect(engine::Ref*, unsigned) override {}
    void rotate(engine::Ref*, unsigned) override {}
    void selectLine(engine::Ref*, unsigned) override {}
    void accept(engine::Ref* sender, unsigned event) override;
    void cancel(engine::Ref* sender, unsigned event) override;
    void cancelUpgrade(engine::Ref* sender, unsigned event) override;
    void trainTroop(engine::Ref*, unsigned) override {}
    void research(engine::Ref*, unsigned) override {}
    void remove(engine::Ref*, unsigned) override {}
    void requestTroop(engine::Ref*, unsigned) override {}
    void showClan(engine::Ref*, unsigned) override {}
    void sellObject(engine::Ref*, unsigned) override {}
    void createSpell(engine::Ref*, unsigned) override {}
    void resetObject(engine::Ref*, unsigned) override {}
    void healKQ(engine::Ref*, unsigned) override {}
    void sleepKQ(engine::Ref*, unsigned) override {}
    void wakeKQ(engine::Ref*, unsigned) override {}
    void showUraniumShop(engine::Ref*, unsigned) override {}
    void reduceTime(engine::Ref* sender, unsigned event) override;
    void changeMode(engine::Ref*, unsigned) override {}
    void changeDirection(engine::Ref*, unsigned) override {}

    // ---- pictures, selection, placing, the tick (MapObject.cpp): the view developer's ----
    // The avatar "<type>_<picture number>", the ground tile and the anchor node; the visible
    // node "<type>#<id>" of the tile's size. Missing pictures are logged and skipped.
    virtual void loadAvatar();
    // Puts the pictures on the city map at the object's cell, with labels, sign, shadow and
    // the "TIME" effect; a placed object enters the grids.
    virtual void addToCity();
    // Takes every picture, label, bar and effect of the object off the map; the bar closes.
    virtual void destroy();
    // "GRASS_<width>_Shadow.png" (the round one for a few kinds) under the tile.
    virtual void addShadow();
    // Picked up: bounce and pulse, the move arrows in the own city, the labels when asked.
    virtual void effectSelect(bool showLabels);
    // Put down: the pulse stops, the arrows go, the labels hide.
    virtual void effectDeselect();
    // The progress bar above the tile.
    virtual void setUpgradeBarPos();
    // The name label above the tile by `offset` (times the map scale), the level line below it.
    virtual void setTooltipNamePos(int offset);
    // The anchor of hidden bars at the top centre of the tile.
    virtual void setHideBarPos();
    // Tile, avatar and shadow (and the progress bar unless the layout editor hides it).
    void setVisible(bool visible) override;
    // The arrows' fade-out ended: they leave the map.
    virtual void finishDeselect(engine::Node* arrows);
    // Swaps the tile: "BGWAR/<height>.png" for theme 5, else the current theme's.
    virtual void loadBg(int theme);
    // Hidden while off the screen, except "DEF_8" and traps.
    void viewInScreen();
    // The working animation "<type>_<level>_effect" over the avatar.
    void createAnimation(int frames);
    // The level-up sparkle and its resource pieces at the tile.
    void createSeedEffect();
    // The finish: sparkle and light pole, not for obstacles, walls and traps (but "TRA_3").
    void effectFinishBuilding();
    void lightPole();
    // The light pole's blinking ended: it goes.
    void lightPoleDone(engine::Node* pole, void* data);

    // Picture names by type, state and theme.
    static std::string groundPictureName(int height, int gameState, int theme);
    static std::string shadowPictureName(const std::string& type, int width);
    static std::string avatarName(const std::string& type, int level, int state);
    // Plays the sound the text table names under "<code><suffix>"; a key it lacks plays nothing.
    static void playCodeSound(const std::string& code, const char* suffix);
    // The depth of a picture at map height `y`: lower pictures come in front.
    static float depthAt(float y);
    // The object's point: the cell's point raised by `height` half-cell heights.
    engine::Vec2 cellPoint(int x, int y) const;
    // The name of the object's visible node: "<type>#<id>".
    std::string nodeName() const;

    static constexpr int kDisplayDepth = 20000;   // the visible node, over the pictures
    static constexpr int kTagMoveFootprint = 141; // the red or green footprint under the tile
    static constexpr int kAvatarDepthOverTile = 10000;
    static constexpr int kTopDepth = 100000;    // labels, arrows, bars
    static constexpr int kAnchorDepth = 100001; // the hidden-bar anchor
    static constexpr int kEffectDepth = 30000;  // "TIME", the working animation
    static constexpr int kTimeEffectFrames = 5;
    static constexpr int kNameLabelOffset = 15;
    static constexpr int kNameOverBar = 70;
    static constexpr float kBounceScale = 1.1f;
    static constexpr float kBounceSeconds = 0.15f;
    // ---- end of pictures, selection, placing ----

    // ---- jobs: upgrade, finish, cancel, finish now, time items (MapObjectJobs.cpp): the jobs developer's ----
    // Seconds left of the running job: duration + startTime - now - timeReduction (may be
    // negative once it is over).
    long long getRemainingTime() const;
    // The job's step on the object's tick: the bar shows the time left; the first tick on
    // which it is below zero finishes the job (with its finish request).
    virtual void upgrading(float dt);
    // The job is over: the finish request when `sendRequest` and the job took time, a level
    // more after an upgrade, the experience, state 2, the pictures rebuilt, the builder freed.
    virtual void finishUpgrade(bool sendRequest);
    // The player holds the next job's gold, elixir, dark elixir and G.
    virtual bool checkRes();
    // The running job's progress bar (made when missing); the finish may be asked again.
    virtual void setUpgrade();
    // The message box's answers (CloseCallBack): closed; accepted (the released builder).
    void callBack() override;
    void acceptCallBack() override;
    // Pays and starts the next job (placement, upgrade or wall upgrade request).
    virtual void doUpgrade();
    // The upgrade decision: town hall, builder, resources, then doUpgrade.
    virtual void upgrade();
    virtual void cancelBuy();
    // Refunds half of each resource price (G never) and ends the job, when the refund fits.
    virtual void doCancelUpgrade();
    // Rows of the building information screen; the upgrade screen's rows.
    virtual void addInfo();
    virtual void addInfoUpgrade();
    // An upgrade screen's row: the value now against the last level's, and what the next adds
    // ("/3000 +500"). One text for every building.
    static std::string upgradeRowText(int now, int most, int after);
    void addInfoUpgradeRow(const std::string& icon, int now, int most, int after) const;
    virtual void addAnimation();
    // `count` time items of that kind on the running job.
    virtual void useReduceItem(const DataInventoryItem& item, int count);
    // After the quick finish was paid: the job ends without its finish request.
    void doQuickFinish();
    // Prices the time left, spends the G and finishes now; nothing when the G cannot be spent.
    void quickFinish();
    // Offers to finish this busy object's job so that its builder becomes free.
    void releaseBuilder();
    // Wall rows: asks before upgrading the whole row in gold or elixir.
    void showUpgradeListWallDialog(bool withElixir);
    void acceptUpgradeWalls() {}
    // Experience a job of that many seconds brings: floor(sqrt(seconds)).
    static int getExpOfJob(long long seconds);
    // The G price of the time left of the running job.
    int getQuickFinishCost() const;
    // A job is running: under construction or upgrading.
    bool isBusy() const { return state == kStateBuilding || state == kStateUpgrading; }
    InfoBar* getProgressBar() const;
    // The job's bar leaves the map.
    void removeProgressBar();
    // The level whose record prices the next job: the current one while the object is new,
    // under construction or at maxLevel, else the one above.
    int getNextConfigLevel() const;
    // The current record's footprint and hit points (a record without a footprint keeps the
    // old one: a 0-cell object would fall through the grids).
    void setCurrentRecord(int w, int h, int hp);
    // The next job's figures from its record; a price the record lacks is 0.
    void setNextJob(int buildTime, int gold, int elixir, int darkElixir, int g, int townHall);
    // ---- end of jobs ----

    // An object's states.
    static constexpr int kStateRuined = 0; // a sprung trap waiting for repair, a ruined clan castle
    static constexpr int kStateBuilding = 1;
    static constexpr int kStateNormal = 2;
    static constexpr int kStateUpgrading = 3;
    static constexpr int kStateNotPlaced = 255; // new from the shop, not placed yet

    int id = 0;
    std::string type;            // type code such as "TOW_1"
    long long startTime = 0;     // job start time
    long long pausedElapsed = 0; // production carried over an upgrade (producers)
    int state = 2;               // 255 not placed, 1 building, 2 normal, 3 upgrading, 0 trap to repair
    int level = 0;
    int posX = 0;
    int posY = 0;
    int width = 1;  // cells along x
    int height = 1; // cells along y
    long long timeBuffStart = 0;
    int reduceItemCount = 0;
    int timeReduction = 0;
    int direction = 0;
    bool payWithElixir = false; // walls: the upgrade is paid in elixir
    long long duration = 0;     // seconds of the running construction or upgrade
    bool finishSent = false;    // the job's finish was asked for and not yet answered
    // Costs of the next level.
    int costGold = 0;
    int costElixir = 0;
    int costDarkElixir = 0;
    int costG = 0;
    // Whether a tap on the object may show its information (the button bar).
    bool canShowInfo = true;
    // The object reacts to touches, moves and button presses.
    bool isEnabled = true;
    int moveState = 0;
    bool selected = false;

    // ---- fields: pictures, selection, placing ----
    bool isOnMap = false; // placed on the map (the layout editor takes objects off)
    bool hasAnimation = false;
    engine::Size bgSize; // twice the tile's content size
    // One reference each; null when not made (or the picture is missing).
    Avatar* avatar = nullptr;
    engine::Sprite* ground = nullptr;
    engine::Sprite* moveArrows = nullptr;
    engine::Sprite* upgradingSign = nullptr;
    engine::Node* anchorNode = nullptr;
    LabelBM* nameLabel = nullptr;
    LabelBM* levelLabel = nullptr;
    engine::Sprite* shadow = nullptr;
    FramesEffect* workEffect = nullptr;
    // ---- fields: jobs ----
    int maxLevel = 1;
    int townHallLevelRequired = 0;            // for the next job
    int hitPoints = 0;                        // of the current level
    bool needBuilder = true;                  // jobs of this object take a builder
    int builderIndex = -1;                    // the hut taken for the job; -1 when none was free
    engine::RefPtr<engine::Node> progressBar; // the InfoBar, present while a job runs

protected:
    // The object becomes that type where it stands (a mode change): its pictures and effects are
    // made again, its buffs looked up again, and it stays selected when it was.
    void rebuildAs(const std::string& newType, bool withBackground);
    // A picture from the frame cache or a file; an empty sprite of `size` (logged) when the pack
    // lacks it, so the object is still there to see and to tap. One reference for the caller.
    static engine::Sprite* pictureOrBlank(const std::string& name, const engine::Size& size);
    // What the jobs of every kind share: the builders' change told (the top bar counts them); a resource
    // analytics event (none for no amount); what the player lacks of a price (0 when it is held).
    static void refreshBuilderCount();
    static void designEvent(const char* resource, const char* event, const char* action, int amount);
    static int shortfall(int price, long long held);
    // A job just started is shown selected: with its bar while it takes time, finished at once
    // when it takes none.
    void showJobBegun(bool timed);
    // A new object put down: the accept and cancel buttons of its placement leave the anchor.
    void removePlacementButtons();
    static constexpr int kTagPlacementAccept = 51;
    static constexpr int kTagPlacementCancel = 52;
    // The floating texts of a job: the experience of its end, the time items took off.
    static constexpr int kExpTextKind = 25;
    static constexpr int kTimeTextKind = 24;
    static constexpr int kExpTextShift = 7; // left of the tile's centre
    // The ground tile of that picture under the footprint; the object's size follows the tile.
    void placeGround(const std::string& name);

    engine::RefPtr<engine::Node> displayNode;
    AttachedEffects otherEffects;

private:
    // The bar as the building screens hand it out (BuildingInfoView), checked against the bar there
    // is now before use: it may have been destroyed and made anew.
    void* heldBar = nullptr;
};
