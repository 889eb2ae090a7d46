/*
 * Builds a batch node around one texture and admits only sprites that share it. The three
 * factories all end in initWithTexture, which takes the node's reference on the texture; the
 * destructor gives it back. addChild compares each sprite with that texture and enlarges the
 * recorded capacity when the children outnumber it.
 */
#include "engine/nodes/SpriteBatchNode.h"

#include "engine/base/Log.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/TextureCache.h"

namespace engine {

SpriteBatchNode* SpriteBatchNode::createWithTexture(Texture2D* texture, unsigned capacity) {
    return createWith<SpriteBatchNode>([&](SpriteBatchNode* b) { return b->initWithTexture(texture, capacity); });
}

SpriteBatchNode* SpriteBatchNode::createWithSpriteFrame(SpriteFrame* frame, unsigned capacity) {
    return createWithTexture(frame ? frame->getTexture() : nullptr, capacity);
}

SpriteBatchNode* SpriteBatchNode::create(const std::string& fileName, unsigned capacity) {
    return createWithTexture(TextureCache::getInstance()->addImage(fileName), capacity);
}

SpriteBatchNode::~SpriteBatchNode() {
    if (texture_) texture_->release();
}

bool SpriteBatchNode::initWithTexture(Texture2D* texture, unsigned capacity) {
    if (!texture) {
        engine::log("SpriteBatchNode: no texture to batch on");
        return false;
    }
    if (!Node::init()) return false;
    // Taken after the last step that can fail, and paired with the release in the destructor.
    texture->retain();
    texture_ = texture;
    capacity_ = capacity ? capacity : kDefaultCapacity;
    return true;
}

void SpriteBatchNode::addChild(Node* child, int zOrder, int tag) {
    // A null child passes both checks below and is left to Node::addChild.
    auto* sprite = dynamic_cast<Sprite*>(child);
    if (child && !sprite) {
        engine::log("SpriteBatchNode: only sprites can be batched");
        return;
    }
    if (sprite && sprite->getTexture() != texture_) {
        engine::log("SpriteBatchNode: a child sprite must use the batch's texture");
        return;
    }
    // Compared afterwards, so that capacity grows only if Node::addChild really took the child.
    const size_t before = children_.size();
    Node::addChild(child, zOrder, tag);
    if (children_.size() > before && children_.size() > capacity_) {
        // Grow by a third, as the quad store does, so that adding one at a time stays cheap.
        unsigned grown = (capacity_ + 1) * 4 / 3;
        // With capacity 29 the thirtieth child gives 30 * 4 / 3 = 40; the child count is the
        // floor.
        capacity_ = grown > children_.size() ? grown : static_cast<unsigned>(children_.size());
    }
}

void SpriteBatchNode::describe(std::string& out) const {
    Node::describe(out);
    out += " texture=\"" + (texture_ ? texture_->getKey() : std::string()) + "\"";
    out += " capacity=" + std::to_string(capacity_);
}

} // namespace engine
