/*
 * Plays the frame pictures of a figure by action and direction, with an optional shadow. create()
 * clears the old state, loads sheets and frame counts, and ends in setAction(). Calls of loop()
 * then count ticks, show the current picture through nextFrame() and showPicture(), and step the
 * frame until the repeat limit hands over to processActionAfter(). Action, direction and frame
 * give a picture number, and from it a path into the sprite sheets or, without the frame cache, to
 * a single file. The avatar holds its own references to sprite and shadow, which dropSprite() and
 * removeShadow() give back.
 */
#include "Game/Avatar/Avatar.h"

#include "Engine/GUI/framework/control/CScaleSprite.h"
#include "Engine/Utility/JsonFile.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/GameDataMgr.h"
#include "Game/Data/GameState.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/render/PicturePainting.h"
#include "engine/textures/ShaderCache.h"
#include "engine/textures/SpriteFrameCache.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>

const char* const Avatar::ACTION_NAME[kActionCount] = {"idle", "run", "attack01", "attack02", "dead"};
// These hold until loadJsonInfo() replaces them. A count also scales the picture numbers in
// getImageNumber(), so changing one shifts the pictures of directions other than 5.
const int Avatar::DEFAULT_FRAME_COUNTS[kActionCount] = {6, 14, 13, 1, 0};

namespace {

// Figures of these types are single pictures or come with the city's own sheets.
const char* const kTypesWithoutSheets[] = {"WAL", "BAR", "AMC", "RES", "DEC", "ROS"};

// A figure is never split over more sheets than this.
constexpr int kMaxSheetCount = 32;

constexpr int kCityShadowDepth = -9;
constexpr int kShadowOrder = -1;

// What a reached repeat limit turns to, by `afterAction`; other values hold the last frame.
struct FallBack {
    int afterAction;
    int action;
};
const FallBack kFallBacks[] = {{1, Avatar::IDLE}, {3, Avatar::IDLE}, {5, Avatar::RUN}};

constexpr const char* kSinglePictureFolder = "buildings/";

std::string describeName(const std::string& name) { return name.empty() ? "(no name)" : name; }

} // namespace

Avatar* Avatar::create() { return engine::create<Avatar>(); }

// Each avatar gets its own copy, because loadJsonInfo() overwrites single entries for one figure.
Avatar::Avatar() { std::copy(std::begin(DEFAULT_FRAME_COUNTS), std::end(DEFAULT_FRAME_COUNTS), frameCounts); }

Avatar::~Avatar() { destroy(); }

// These three directions borrow the pictures of the opposite side, flipped: 4 has the same picture
// numbers as 6, 3 as 7 and 2 as 8.
bool Avatar::isMirroredDirection(int d) { return d == 2 || d == 3 || d == 4; }

int Avatar::getFrameCount(int forAction) const {
    return forAction >= 0 && forAction < kActionCount ? frameCounts[forAction] : 0;
}

void Avatar::create(int, const char* figureName, bool loadJson, bool frameCache) {
    if (!figureName) engine::log("Avatar: created without a name, no pictures will be found");
    useFrameCache = frameCache;
    name = figureName ? figureName : "";
    repeatLimit = kForever;
    ticks = 0;
    afterAction = 0;
    for (bool& missing : picturesMissing) missing = false;
    // The kept entries hold paths built from the previous name and folder, so they must go before
    // a new figure is shown.
    for (std::vector<Picture>& list : pictures) list.clear();
    if (useFrameCache) loadSheets();
    if (loadJson) loadJsonInfo();
    // Dropped before setAction(), which may already show the first picture; the other way round
    // that new sprite would be lost. Sheets and counts come earlier still, because that picture
    // depends on both.
    dropSprite();
    setAction(IDLE, 5, kForever, 0);
}

void Avatar::loadSheets() {
    const std::string type = Utility::getObjectType(name);
    for (const char* skipped : kTypesWithoutSheets)
        if (type == skipped) return;
    // sheetCount is read here, so it has to be set before create() runs.
    int sheets = sheetCount;
    if (sheets > kMaxSheetCount) {
        engine::log("Avatar %s: %d sheets is more than %d, loading %d", name.c_str(), sheets, kMaxSheetCount,
                    kMaxSheetCount);
        sheets = kMaxSheetCount;
    }
    const GameDataMgr* data = GameDataMgr::getCurInstance();
    const bool scrambled = data && data->encryptImage;
    // At least one sheet is tried, even for a count of 0. Below 2 the name has no suffix; with 3
    // sheets the names end in _0, _1 and _2.
    for (int i = 0; i < std::max(sheets, 1); ++i) {
        const std::string base = "avatar/" + name + (sheets < 2 ? std::string() : "_" + std::to_string(i));
        // A scrambled picture must be in the texture cache, unscrambled, before its sheet asks for it.
        if (scrambled && !Utility::createTexture(base + ".png", false))
            engine::log("Avatar %s: no picture %s.png", name.c_str(), base.c_str());
        CustomSpriteFrameCache::addSpriteFramesWithFile(base + ".plist");
    }
}

void Avatar::loadJsonInfo() {
    const std::string path = "avatar/json/" + name + "_info.json";
    // The description belongs to the packaged sheets: a stored copy could not come with its pictures.
    std::unique_ptr<rapidjson::Document> doc = jsonfile::loadPackaged(path.c_str());
    if (!doc || !doc->IsObject()) {
        engine::log("Avatar %s: no description in %s, default frame counts", describeName(name).c_str(), path.c_str());
        return;
    }
    auto counts = doc->FindMember("frCounts");
    if (counts == doc->MemberEnd() || !counts->value.IsArray()) {
        engine::log("Avatar %s: %s has no \"frCounts\" array", name.c_str(), path.c_str());
    } else {
        const auto& list = counts->value;
        // Entries are matched to actions by position and checked one by one. On a new avatar [8,
        // 0] sets idle to 8, logs the 0 and keeps 14 for run, and leaves the remaining actions as
        // they were.
        const rapidjson::SizeType n = std::min<rapidjson::SizeType>(list.Size(), kActionCount);
        for (rapidjson::SizeType i = 0; i < n; ++i) {
            if (list[i].IsInt() && list[i].GetInt() >= 1 && list[i].GetInt() <= kMaxFrameCount)
                frameCounts[i] = list[i].GetInt();
            else
                engine::log("Avatar %s: \"frCounts\" entry %u of %s is no frame count from 1 to %d, keeping %d",
                            name.c_str(), i, path.c_str(), kMaxFrameCount, frameCounts[i]);
        }
        if (list.Size() < static_cast<rapidjson::SizeType>(kActionCount))
            engine::log("Avatar %s: \"frCounts\" of %s has %u of %d entries", name.c_str(), path.c_str(), list.Size(),
                        kActionCount);
    }
    auto info = doc->FindMember("frInfo");
    if (info == doc->MemberEnd() || !info->value.IsObject()) {
        engine::log("Avatar %s: %s has no \"frInfo\"", name.c_str(), path.c_str());
        return;
    }
    const struct {
        const char* key;
        int* into;
    } sizes[] = {{"width", &frameWidth}, {"height", &frameHeight}};
    for (const auto& s : sizes) {
        auto v = info->value.FindMember(s.key);
        if (v != info->value.MemberEnd() && v->value.IsInt() && v->value.GetInt() >= 0)
            *s.into = v->value.GetInt();
        else
            engine::log("Avatar %s: \"frInfo\".\"%s\" of %s is no size, keeping %d", name.c_str(), s.key, path.c_str(),
                        *s.into);
    }
}

void Avatar::setAction(int newAction, int newDirection, int newRepeatLimit, int newAfterAction) {
    // Other methods index the per-action arrays with `action` unchecked, so a bad number is
    // refused here, before any state changes.
    if (newAction < 0 || newAction >= kActionCount) {
        engine::log("Avatar %s: no action %d, staying on %s", describeName(name).c_str(), newAction,
                    ACTION_NAME[action]);
        return;
    }
    action = newAction;
    direction = newDirection;
    repeatLimit = newRepeatLimit;
    afterAction = newAfterAction;
    frame = 0;
    loops = 0;
    // A rate set by updatefrs() ends with the action, so call updatefrs() after setAction(), not
    // before.
    frameRate = 1.0;
    // loop() never shows a picture for an action of at most one frame, so a still one has to be
    // shown here. Otherwise the old picture stays until the next step.
    if (isStill() || alwaysRefresh) nextFrame();
}

void Avatar::loop() {
    // Checked before the frame count, so a limit of 0 ends even a still action at once. With any
    // other limit a still action never ends, since its loops are not counted.
    if (loops == repeatLimit) {
        processActionAfter();
        return;
    }
    // A still action has nothing to step; one without pictures neither.
    const int count = frameCounts[action];
    // This also keeps a count of 0 away from the modulo below.
    if (count <= 1) return;
    ++ticks;
    if (ticks < 2 * frameRate) return;
    // A hidden avatar skips only the drawing; frames and loops go on, so a limited action still
    // ends on time.
    if (isVisible()) nextFrame();
    ticks = 0;
    // The frame is shown first and advanced afterwards. With 6 frames and a limit of 1, showing
    // frame 5 makes loops 1 and wraps frame to 0; the next call finds the limit reached, with
    // picture 5 still on screen.
    if (frame == count - 1) ++loops;
    frame = (frame + 1) % count;
}

// Without a matching entry nothing changes: loops stays at the limit, and later calls of loop()
// end here again until someone sets a new action.
void Avatar::processActionAfter() {
    for (const FallBack& f : kFallBacks) {
        if (f.afterAction == afterAction) {
            setAction(f.action, direction, kForever, 0);
            return;
        }
    }
}

void Avatar::nextFrame() {
    if (picturesMissing[action]) return;
    showPicture(currentPicture());
}

// The reference is meant for immediate use: a later call may resize the list and move its entries,
// or overwrite `unkept`.
Avatar::Picture& Avatar::currentPicture() {
    const long long shown = getImageNumber();
    std::vector<Picture>& list = pictures[action];
    // A direction far out of the usual ten would make a long list: such a picture is not kept.
    if (shown < 0 || shown >= kMaxKeptPictures) {
        unkept = Picture();
        unkept.path = (useFrameCache ? std::string() : kSinglePictureFolder) + getImageName();
        return unkept;
    }
    const std::size_t number = static_cast<std::size_t>(shown);
    if (list.size() <= number) list.resize(number + 1);
    Picture& picture = list[number];
    if (picture.path.empty()) picture.path = (useFrameCache ? std::string() : kSinglePictureFolder) + getImageName();
    return picture;
}

long long Avatar::getImageNumber() const {
    if (direction == kNoDirection) return frame;
    // Each step away from direction 5 skips one full set of frames. With 6 idle frames, direction
    // 5 uses 0 to 5, directions 4 and 6 use 6 to 11, and frame 2 of direction 3 is 2 + 2 * 6 = 14.
    // The wide type keeps extreme directions from overflowing.
    return frame + std::llabs(static_cast<long long>(direction) - 5) * frameCounts[action];
}

std::string Avatar::getImageName() const {
    const long long number = getImageNumber();
    char file[32];
    // 7 gives image0007.png and 12 gives image0012.png, but 123 gives image00123.png, with five
    // digits.
    std::snprintf(file, sizeof file, number <= 9 ? "image000%lld.png" : "image00%lld.png", number);
    return name + "/" + ACTION_NAME[action] + "/" + file;
}

// Shows a picture outside the action's sequence without touching frame or loops, so the next
// visible step of loop() replaces it.
void Avatar::changeFrame(const char* pictureName) {
    Picture picture;
    picture.path = (useFrameCache ? std::string() : kSinglePictureFolder) + (pictureName ? pictureName : "");
    showPicture(picture);
}

void Avatar::showPicture(Picture& picture) {
    if (!sprite) {
        if (useFrameCache) {
            sprite = engine::Sprite::createWithSpriteFrameName(picture.path);
        } else {
            sprite = engine::Sprite::create(picture.path);
            if (!sprite) engine::log("Avatar %s: no picture %s", name.c_str(), picture.path.c_str());
        }
        if (!sprite) {
            // Stops nextFrame() from searching again at every step; the mark lasts until create()
            // clears it.
            picturesMissing[action] = true;
            return;
        }
        sprite->retain();
        sprite->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
        addChild(sprite);
    } else if (useFrameCache) {
        // A frame that is missing leaves the last one that could be shown (and is looked for, and
        // logged, each time).
        engine::SpriteFrameCache* cache = engine::SpriteFrameCache::getInstance();
        // A found frame is reused only while the cache's revision is unchanged; after that the
        // pointer may be out of date and is looked up anew.
        if (!picture.frame || picture.revision != engine::SpriteFrameCache::revision()) {
            picture.frame = cache->spriteFrameByName(picture.path);
            picture.revision = engine::SpriteFrameCache::revision();
        }
        if (!picture.frame) return;
        sprite->setDisplayFrame(picture.frame);
    } else {
        // An animated picture steps through files: the sprite takes the next one in place of a new
        // sprite per step, placed as a new one would be (last of its z-order), unless something
        // else has taken it or runs actions on it.
        auto* same = dynamic_cast<CScaleSprite*>(sprite);
        if (same && sprite->getParent() == this && sprite->numberOfRunningActions() == 0) {
            if (engine::Texture2D* texture = Utility::createTexture(picture.path, false, picture.texture)) {
                same->showTexture(texture, picture.path);
                reorderChild(sprite, 0);
                sprite->setFlipX(isMirroredDirection(direction));
                return;
            }
        }
        dropSprite();
        sprite = CScaleSprite::create(picture.path);
        // With sprite now null, the next step takes the first-sprite branch, which marks the
        // action as missing if that fails too.
        if (!sprite) return;
        sprite->retain();
        sprite->setShaderProgramKey(engine::ShaderCache::kShaderPositionTextureColorAlphaTest);
        addChild(sprite);
    }
    sprite->setFlipX(isMirroredDirection(direction));
}

// A frame lasts 2 * rate calls of loop(), rounded up, so a larger rate is slower: 1.0 takes 2
// calls, 1.2 takes 3.
void Avatar::updatefrs(double rate) { frameRate = rate; }

void Avatar::addShadow(const char* frameName) {
    removeShadow();
    shadow = CScaleSprite::createWithSpriteFrameName(frameName ? frameName : "");
    if (!shadow) {
        engine::log("Avatar %s: no shadow frame %s", describeName(name).c_str(), frameName ? frameName : "(none)");
        return;
    }
    // This reference keeps the shadow alive without a parent, as the city branch below only sets
    // its depth and does not add it.
    shadow->retain();
    // In these states the shadow lies on the city map rather than in the avatar.
    if (GameState::stateIn(GameDataMgr::gameState, {GameState::kOwnCity, GameState::kVisit, GameState::kScouting}))
        shadow->setZOrder(kCityShadowDepth);
    else
        addChild(shadow, kShadowOrder);
}

void Avatar::removeShadow() {
    if (!shadow) return;
    shadow->removeFromParentAndCleanup(true);
    shadow->release();
    shadow = nullptr;
}

void Avatar::dropSprite() {
    if (!sprite) return;
    sprite->stopAllActions();
    sprite->removeFromParentAndCleanup(true);
    sprite->release();
    sprite = nullptr;
}

void Avatar::destroy() {
    removeShadow();
    dropSprite();
    // Without a parent, as after an earlier destroy(), there is nothing to detach from, and the
    // retain and autorelease below must not run.
    if (!getParent()) return;
    // The parent may hold the last reference: the avatar lives on until the frame ends.
    retain();
    removeAllChildrenWithCleanup(true);
    removeFromParentAndCleanup(true);
    onExit();
    autorelease();
}

void Avatar::paint(engine::Painter& painter) {
    if (sprite) return;
    engine::Color4B box = engine::placeholderColor();
    box.a = getDisplayedOpacity();
    paintStandIn(painter, standIn, box);
}

// The shadow is left out and keeps the depth that addShadow() gave it.
void Avatar::setZOrder(int z) {
    engine::Node::setZOrder(z);
    if (sprite) sprite->setZOrder(z);
}

void Avatar::setVisible(bool visible) {
    engine::Node::setVisible(visible);
    if (sprite) sprite->setVisible(visible);
    if (shadow) shadow->setVisible(visible);
}

void Avatar::setPosition(const engine::Vec2& point) {
    // A shadow under another parent does not move with the avatar, so it is shifted here. The
    // offset needs the old position and must be taken before the node moves: a shadow at 103.6
    // with the avatar at 100 gives 3, and a move to 200 puts it at 203.
    if (shadow && shadow->getParent() && shadow->getParent() != this) {
        const engine::Vec2 offset(std::trunc(shadow->getPositionX() - getPositionX()),
                                  std::trunc(shadow->getPositionY() - getPositionY()));
        shadow->setPosition(point + offset);
    }
    if (sprite && sprite->getParent() && sprite->getParent() != this) sprite->setPosition(point);
    engine::Node::setPosition(point);
}

void Avatar::describe(std::string& out) const {
    // After a step, the frame printed is the one to be shown next, because loop() advances it
    // after drawing.
    engine::Node::describe(out);
    out += " figure=\"" + name + "\" action=" + ACTION_NAME[action] + " direction=" + std::to_string(direction) +
           " frame=" + std::to_string(frame);
    if (repeatLimit != kForever) out += " loops=" + std::to_string(loops) + "/" + std::to_string(repeatLimit);
}
