/*
 * Helpers that battle screens share: the loot bonus sum, the theme's text line, and sprites and
 * buttons that fall back to an empty picture or a plain box when the wanted one cannot be made.
 */
#include "Game/GUIs/Battle/BattleScreenParts.h"

#include "Engine/GUI/framework/control/Button.h"
#include "Engine/Utility/LanguageManager.h"
#include "Game/Battle/BattleObject.h"
#include "Game/Data/JsonMgr.h"
#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"

#include <cmath>

namespace BattleScreenParts {

const engine::Size kPlainButtonSize(180.f, 60.f);

int lootBonus(int taken, double percent) {
    // Written as a negated test so that a NaN percentage also gives 0.
    if (!(percent > 0)) return 0;
    // The product is formed in double, so a large amount cannot overflow int on the way: 1005 at
    // 15 percent is 150.75, cut to 150.
    return clampToInt(std::trunc(static_cast<double>(taken) * percent / 100.0));
}

std::string themeText(int theme) {
    if (theme <= 0) return std::string();
    // A buff of -20 is shown as 20%. Widening before the negation keeps even the lowest int valid.
    const DataThemeStruct record = JsonMgr::getInstance()->getDataTheme(theme);
    // Built piece by piece: the localised buff name is shown, never read as a format.
    const long long strength = record.buff < 0 ? -static_cast<long long>(record.buff) : record.buff;
    return localizedText(record.typeBuff) + ": " + std::to_string(strength) + "%";
}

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
