/*
 * Small stateless helpers for bytes, error logging and node scaling. The scrambler and the scaling
 * functions return without a change on a null pointer or an empty size, so callers need not check
 * first.
 */
#include "Engine/GUI/framework/FrameworkUtils.h"

#include "Engine/Utility/TextRules.h"
#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <algorithm>

namespace fr {

std::string char2hex(char c) { return textrules::hexDigits(c, "0123456789abcdef"); }

void xOrData(unsigned char* bytes, int length, const std::string& key) {
    if (bytes == nullptr || length <= 0 || key.empty()) return;
    std::size_t k = 0;
    for (int i = 0; i < length; ++i) {
        // The key index wraps by hand: with the key "ab" bytes 0, 1 and 2 are combined with a, b
        // and a.
        bytes[i] ^= static_cast<unsigned char>(key[k]);
        if (++k == key.size()) k = 0;
    }
}

void logError(const std::string& where, const std::string& what) {
    engine::log("Error: %s - %s", where.c_str(), what.c_str());
}

void setFullScreen(engine::Node* node) {
    if (node == nullptr) return;
    const engine::Size content = node->getContentSize();
    if (content.width <= 0 || content.height <= 0) return;
    const engine::Size visible = engine::Director::getInstance()->getVisibleSize();
    // The larger ratio wins so that no gap remains: content of 480 x 480 in a visible 960 x 640
    // gives 2 and 1.33, so the scale is 2 and the height overflows.
    node->setScale(std::max(visible.width / content.width, visible.height / content.height));
}

void sketchX(engine::Node* node, float width) {
    if (node == nullptr || node->getContentSize().width == 0) return;
    node->setScaleX(width / node->getContentSize().width);
}

void sketchY(engine::Node* node, float height) {
    if (node == nullptr || node->getContentSize().height == 0) return;
    node->setScaleY(height / node->getContentSize().height);
}

} // namespace fr
