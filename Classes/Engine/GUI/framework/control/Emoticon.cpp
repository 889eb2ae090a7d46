#include "Engine/GUI/framework/control/Emoticon.h"

#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"

#include <cstdio>

const std::array<std::string, Emoticon::NUM_EMOTICON> Emoticon::EMOTICON = {
    "-_-",  ":'(", ">\"<", ":(", ":c", ":-w", ":/",  ":o",  ":*",  ":((", "(^^^)",
    "_()_", ":ss", ":zzz", ":d", ":3", "=((", "*_*", "o.O", "$_$", ":-\""};

Emoticon::Emoticon(const std::string& c, engine::Sprite* letterSprite) : code(c), sprite(letterSprite) {}

std::string Emoticon::getNextFrame() {
    frame = (frame + 1) % NUM_FRAME;
    int number = 0;
    for (int i = 0; i < NUM_EMOTICON; ++i)
        if (EMOTICON[i] == code) {
            number = i + 1;
            break;
        }
    char name[64];
    std::snprintf(name, sizeof name, "%d/idle/image000%d.png", number, frame);
    return name;
}

void Emoticon::changeFrame() {
    if (!sprite) return;
    std::string name = getNextFrame();
    auto* frames = engine::SpriteFrameCache::getInstance();
    if (frames->hasSpriteFrame(name)) sprite->setDisplayFrame(frames->spriteFrameByName(name));
}
