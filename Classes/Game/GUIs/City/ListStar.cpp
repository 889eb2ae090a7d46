/*
 * Builds a plain node holding a left-to-right row of star sprites and sizes it to the stars that
 * were added. The star helper tries the sheet's frame, then the loose picture, then an empty box,
 * so the row keeps its spacing even without art.
 */
#include "Game/GUIs/City/ListStar.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {
constexpr const char* kStarFrame = "train_troop_gui/star_troop.png";
// The pack's loose star, for a pack without the sheet's frame.
constexpr const char* kStarFile = "star_troop_log.png";
// No tile shows more; a level from the server never sets how many sprites are made.
constexpr int kMostStars = 20;
const engine::Size kStarBox(12, 12);

// A sprite of zero width counts as a failed load, which sends star() on to its next source.
bool drawn(const engine::Sprite* s) { return s && s->getContentSize().width > 0; }

engine::Sprite* star() {
    if (engine::Sprite* s = engine::Sprite::createWithSpriteFrameName(kStarFrame); drawn(s)) return s;
    if (engine::Sprite* s = engine::Sprite::create(kStarFile); drawn(s)) return s;
    engine::Sprite* box = engine::Sprite::create();
    if (box) box->setContentSize(kStarBox);
    return box;
}
} // namespace

engine::Node* createListStar(int count, int maxWidth) {
    engine::Node* row = engine::Node::create();
    if (!row) return nullptr;
    const int n = std::max(0, std::min(count, kMostStars));
    float x = 0, height = 0;
    for (int i = 0; i < n; ++i) {
        engine::Sprite* s = star();
        if (!s) continue;
        const engine::Size size = s->getContentSize();
        s->setPosition(engine::Vec2(x + size.width / 2, size.height / 2));
        x += size.width;
        height = std::max(height, size.height);
        row->addChild(s);
    }
    row->setContentSize(engine::Size(x, height));
    // Five 12-wide stars give x = 60, so a maxWidth of 30 scales the row to 0.5 and 80 leaves it
    // alone. The content size set above stays unscaled.
    if (maxWidth != 0 && static_cast<float>(maxWidth) < x) row->setScale(static_cast<float>(maxWidth) / x);
    return row;
}
