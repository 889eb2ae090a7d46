/*
 * Turns a chat emoticon code into the name of its current picture and steps that picture through a
 * short loop. A step advances the counter, builds the frame name and swaps the frame on the letter
 * sprite.
 */
#include "Engine/GUI/framework/control/Emoticon.h"

#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

#include <cstdio>

const std::array<std::string, Emoticon::NUM_EMOTICON> Emoticon::EMOTICON = {
    "-_-",  ":'(", ">\"<", ":(", ":c", ":-w", ":/",  ":o",  ":*",  ":((", "(^^^)",
    "_()_", ":ss", ":zzz", ":d", ":3", "=((", "*_*", "o.O", "$_$", ":-\""};

Emoticon::Emoticon(const std::string& c, engine::Sprite* letterSprite) : code(lowered(c)), sprite(letterSprite) {}

std::string Emoticon::lowered(const std::string& text) {
    std::string out = text;
    // Only ASCII capitals change, so the byte length stays the same and offsets found in the
    // result also fit the original text.
    for (char& ch : out)
        if (ch >= 'A' && ch <= 'Z') ch = static_cast<char>(ch - 'A' + 'a');
    return out;
}

std::string Emoticon::getFrame(const std::string& name) const {
    const std::string wanted = lowered(name);
    int number = 0;
    // There is no break, so a later equal entry would win. ":(" at index 3 gives number 4, hence
    // "4/idle/image0000.png" at frame 0.
    for (int i = 0; i < NUM_EMOTICON; ++i)
        if (lowered(EMOTICON[i]) == wanted) number = i + 1;
    char picture[64];
    std::snprintf(picture, sizeof picture, "%d/idle/image000%d.png", number, frame);
    return picture;
}

std::string Emoticon::getNextFrame(const std::string& name) {
    // Runs 0, 1, 2, 3, 0. The counter moves before the name is built, so a new emoticon first
    // names frame 1.
    frame = (frame + 1) % NUM_FRAME;
    return getFrame(name);
}

void Emoticon::changeFrame() {
    if (!sprite) return;
    std::string name = getNextFrame();
    auto* frames = engine::SpriteFrameCache::getInstance();
    // A picture absent from the cache leaves the old one showing, though the counter has already
    // moved on.
    if (frames->hasSpriteFrame(name)) sprite->setDisplayFrame(frames->spriteFrameByName(name));
}
