#pragma once
// Sprites of one texture drawn together in one batch. Only sprites of the batch's texture may be
// its children; the quad store grows by a third when they outnumber it.
#include "engine/nodes/Node.h"
#include "engine/textures/Texture2D.h"

#include <string>

namespace engine {

class SpriteBatchNode : public Node {
public:
    static constexpr unsigned kDefaultCapacity = 29;

    // nullptr (with a log line) without a texture.
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);
    // On the texture of a sprite frame.
    static SpriteBatchNode* createWithSpriteFrame(SpriteFrame* frame, unsigned capacity = kDefaultCapacity);
    // On a picture file, through the texture cache.
    static SpriteBatchNode* create(const std::string& fileName, unsigned capacity = kDefaultCapacity);
    ~SpriteBatchNode() override;

    virtual bool initWithTexture(Texture2D* texture, unsigned capacity);

    // Refuses (with a log line) anything but a sprite of the batch's texture.
    using Node::addChild;
    void addChild(Node* child, int zOrder, int tag) override;

    Texture2D* getTexture() const { return texture_; }
    unsigned getCapacity() const { return capacity_; }

    std::string typeName() const override { return "SpriteBatchNode"; }
    void describe(std::string& out) const override;

private:
    Texture2D* texture_ = nullptr;
    unsigned capacity_ = 0;
};

} // namespace engine
