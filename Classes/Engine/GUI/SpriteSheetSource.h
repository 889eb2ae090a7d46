#pragma once
// Where the layout reader loads the sprite sheets a layout names: the game's sprite-frame cache
// (its ignore list of stopped events, the localised and DDS sheets, the pinned textures). While
// no game is registered the sheets are not loaded, said once in the log.
#include "Engine/Utility/GameProvider.h"

#include <string>

class SpriteSheetSource : public GameProvider<SpriteSheetSource> {
public:
    virtual ~SpriteSheetSource() = default;

    // Loads the sheet's frames unless they are loaded already (`reload` loads them again);
    // `keep` holds the sheet's texture for good.
    virtual void addSpriteFramesWithFile(const std::string&, bool /*keep*/, bool /*reload*/) {
        unanswered("SpriteSheetSource: the layout's sprite sheets");
    }
};
