#pragma once
// The animated figure of a troop, hero, walker or animated building part: one frame picture at a
// time, chosen by action, direction and frame number, stepped by the game's logic ticks (never by
// the frame clock, so a battle re-run steps it the same way), with an optional shadow.
//
//   Avatar* a = Avatar::create();          // or new Avatar() and a reference of one's own
//   a->create(0, "ARM_1", true, true);      // sheets, description, idle facing set 0
//   a->setAction(Avatar::RUN, 7, -1, 0);
//   a->loop();                              // once per logic tick
#include "Engine/Utility/Utility.h"
#include "Game/Avatar/StandInBox.h"
#include "engine/nodes/Node.h"

#include <string>
#include <vector>

namespace engine {
class Sprite;
class SpriteFrame;
} // namespace engine

class Avatar : public engine::Node {
public:
    // Actions by index; the names are the folders of the frame pictures.
    static constexpr int IDLE = 0;
    static constexpr int RUN = 1;
    static constexpr int ATTACK01 = 2;
    static constexpr int ATTACK02 = 3;
    static constexpr int DEAD = 4;
    static constexpr int kActionCount = 5;
    static const char* const ACTION_NAME[kActionCount];
    // Frame counts before the description is read; the dead action's is known only from there.
    static const int DEFAULT_FRAME_COUNTS[kActionCount];
    // A count larger than this in a description is taken for a broken file.
    static constexpr int kMaxFrameCount = 999;
    // The figure has a single picture set for the action.
    static constexpr int kNoDirection = -1;
    // No repeat limit: the action runs for ever.
    static constexpr int kForever = -1;

    // A new avatar handed to the pool; `create(int, ...)` gives it its figure.
    static Avatar* create();
    Avatar();
    ~Avatar() override;

    // Keeps the figure's name, loads its sprite sheets (when frames come from the frame cache and
    // the figure is not a wall, barrack, army camp, resource, decoration or rose), reads its
    // description when asked and shows idle facing the unmirrored set. The first argument is not used.
    virtual void create(int unused, const char* name, bool loadJson, bool useFrameCache);
    // Starts an action from its first frame; after `repeatLimit` runs (-1: never) `afterAction`
    // applies: 1 or 3 back to idle, 5 to run, anything else holds the last frame shown.
    virtual void setAction(int action, int direction, int repeatLimit, int afterAction);
    // One logic tick.
    virtual void loop();
    virtual void processActionAfter();
    virtual void nextFrame();
    virtual void changeFrame(const char* pictureName);
    // The picture number of the current frame: the frame, offset by the direction's picture set.
    virtual long long getImageNumber() const;
    // "<name>/<action>/image000N.png" (N up to 9) or "<name>/<action>/image00NN.png".
    virtual std::string getImageName() const;
    // Pairs of logic ticks per frame; setAction puts it back to 1.
    virtual void updatefrs(double rate);
    // A shadow from the sprite frame: in the city (own, visiting, scouting) at depth -9 for the
    // caller to place, elsewhere under the figure inside the avatar.
    virtual void addShadow(const char* frameName);
    virtual void removeShadow();
    // "avatar/json/<name>_info.json": "frCounts" and "frInfo" "width"/"height". What is missing or
    // wrong keeps its value, with a log line.
    virtual void loadJsonInfo();
    // Takes the avatar apart: shadow and sprite gone, and out of its parent when it hangs in one.
    virtual void destroy();

    // Draws nothing of its own: the sprite and the shadow draw.
    virtual void draw() {}
    // While the figure has no picture, its stand-in box (when one is set) shows where it is.
    void paint(engine::Painter& painter) override;
    // The box painted while the figure has no picture (the pack lacks it); none by default.
    void setStandIn(const StandIn& box) { standIn = box; }
    const StandIn& getStandIn() const { return standIn; }
    // The sprite takes the same order.
    void setZOrder(int z) override;
    // The sprite and the shadow follow.
    void setVisible(bool visible) override;
    // A sprite or shadow hanging outside the avatar moves along (the shadow keeps its offset).
    void setPosition(const engine::Vec2& point) override;
    void setPosition(float x, float y) { setPosition(engine::Vec2(x, y)); }

    // Before create(): how many sheets the figure's frames are split over.
    void setSheetCount(int count) { sheetCount = count; }
    int getSheetCount() const { return sheetCount; }
    void setAlwaysRefresh(bool on) { alwaysRefresh = on; }
    bool isAlwaysRefresh() const { return alwaysRefresh; }

    const std::string& getAvatarName() const { return name; }
    int getAction() const { return action; }
    int getDirection() const { return direction; }
    // Directions 2, 3 and 4 show their picture set mirrored.
    bool isMirrored() const { return isMirroredDirection(direction); }
    static bool isMirroredDirection(int direction);
    int getFrame() const { return frame; }
    int getLoops() const { return loops; }
    int getRepeatLimit() const { return repeatLimit; }
    int getAfterAction() const { return afterAction; }
    int getTicks() const { return ticks; }
    double getFrameRate() const { return frameRate; }
    // 0 for an index that is no action.
    int getFrameCount(int forAction) const;
    int getFrameWidth() const { return frameWidth; }
    int getFrameHeight() const { return frameHeight; }
    bool isUseFrameCache() const { return useFrameCache; }
    engine::Sprite* getSprite() const { return sprite; }
    engine::Sprite* getShadow() const { return shadow; }

    std::string typeName() const override { return "Avatar"; }
    void describe(std::string& out) const override;

protected:
    void loadSheets();
    bool isStill() const { return frameCounts[action] == 1; }
    // Drops the avatar's reference on the sprite, taking it out of wherever it hangs.
    void dropSprite();

    // A picture as changeFrame looks for it: its frame name, or its file under the single
    // pictures' folder; the frame once found, while the frame cache keeps its frames.
    struct Picture {
        std::string path;
        engine::SpriteFrame* frame = nullptr;
        unsigned long long revision = 0;
        Utility::KeptTexture texture; // a single picture's, once found
    };
    // The current frame's picture, its name built once per action and picture number (a figure
    // steps through the same few names all battle long).
    Picture& currentPicture();
    void showPicture(Picture& picture);

    int frameCounts[kActionCount];
    engine::Sprite* sprite = nullptr; // one reference, however it was made
    engine::Sprite* shadow = nullptr; // one reference
    std::string name;
    int action = IDLE;
    int direction = 5;
    double frameRate = 1.0;
    int afterAction = 0;
    int ticks = 0;
    int frameWidth = 0;
    int frameHeight = 0;
    bool useFrameCache = true;
    int sheetCount = 1;
    bool alwaysRefresh = true;
    int frame = 0;
    int loops = 0;
    int repeatLimit = kForever;
    // An action whose first picture could not be made is not looked for again on every frame (a
    // figure missing from the pack would otherwise cost a file search per frame).
    bool picturesMissing[kActionCount] = {};
    // By action, by picture number; emptied when the figure is made again.
    std::vector<Picture> pictures[kActionCount];
    static constexpr long long kMaxKeptPictures = 10 * kMaxFrameCount;
    Picture unkept;
    StandIn standIn;
};
