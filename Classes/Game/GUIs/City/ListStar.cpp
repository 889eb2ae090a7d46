#include "Game/GUIs/City/ListStar.h"

#include "engine/nodes/Node.h"
#include "engine/nodes/Sprite.h"

#include <algorithm>

namespace {
constexpr const char* kStar = "star_troop_log.png";
// No tile shows more; a level from the server never sets how many sprites are made.
constexpr int kMostStars = 20;
const engine::Size kStarBox(12, 12);
} // namespace

engine::Node* createListStar(int level, int) {
    engine::Node* row = engine::Node::create();
    if (!row) return nullptr;
    const int n = std::max(0, std::min(level, kMostStars));
    float x = 0, height = 0;
    for (int i = 0; i < n; ++i) {
        engine::Sprite* star = engine::Sprite::create(kStar);
        if (!star) {
            star = engine::Sprite::create();
            if (!star) continue;
            star->setContentSize(kStarBox);
        }
        const engine::Size s = star->getContentSize();
        star->setPosition(engine::Vec2(x + s.width / 2, s.height / 2));
        x += s.width;
        height = std::max(height, s.height);
        row->addChild(star);
    }
    row->setContentSize(engine::Size(x, height));
    return row;
}
