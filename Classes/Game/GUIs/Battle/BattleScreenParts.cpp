#include "Game/GUIs/Battle/BattleScreenParts.h"

#include "Engine/GUI/framework/control/Button.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

namespace BattleScreenParts {

const engine::Size kPlainButtonSize(180.f, 60.f);

engine::Sprite* spriteOrEmpty(const std::string& file) {
    if (engine::Sprite* sprite = engine::Sprite::create(file)) return sprite;
    engine::log("battle screen: no picture %s", file.c_str());
    return engine::Sprite::create();
}

fr::Button* plainButton() {
    engine::Sprite* box = engine::Sprite::create();
    if (!box) return nullptr;
    box->setContentSize(kPlainButtonSize);
    return fr::Button::create(box);
}

fr::Button* buttonOrBox(const std::string& picture) {
    if (fr::Button* button = fr::Button::createWithPicture("", picture)) return button;
    // A person still sees where to tap and can tap it.
    engine::log("battle screen: no picture %s, a plain button instead", picture.c_str());
    return plainButton();
}

} // namespace BattleScreenParts
