#include "engine/nodes/RenderTexture.h"

#include "engine/base/Director.h"
#include "engine/base/Log.h"
#include "engine/files/FileUtils.h"
#include "engine/render/Renderer.h"

#include <cmath>

namespace engine {

// The pixels are kept as 8-bit RGBA, whatever format is asked for: the screenshot files want no less.
RenderTexture* RenderTexture::create(int width, int height, Texture2D::PixelFormat) {
    if (width <= 0 || height <= 0) {
        engine::log("RenderTexture: a %dx%d texture is refused", width, height);
        return nullptr;
    }
    const float scale = Director::getInstance()->getContentScaleFactor();
    const int wide = static_cast<int>(std::lround(width * static_cast<double>(scale)));
    const int high = static_cast<int>(std::lround(height * static_cast<double>(scale)));
    auto* rt = new RenderTexture();
    if (!rt->pixels_.resize(wide, high)) {
        engine::log("RenderTexture: no %dx%d pixels for a %dx%d texture", wide, high, width, height);
        rt->release();
        return nullptr;
    }
    rt->init();
    rt->setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    rt->autorelease();
    return rt;
}

void RenderTexture::begin() {
    drawing_ = true;
    pixels_.clearDepth();
}

void RenderTexture::end() { drawing_ = false; }

void RenderTexture::clear(const Color4B& color) { pixels_.clear(color); }

void RenderTexture::drawNode(Node* node) {
    if (!drawing_ || !node || pixels_.empty()) return;
    auto* director = Director::getInstance();
    const float scale = director->getContentScaleFactor();
    AffineTransform toPixels = Renderer::designToFrame(scale, scale, Vec2());
    // concat applies its argument last: the parent's world first, then the scale to pixels.
    if (Node* parent = node->getParent()) toPixels = parent->nodeToWorldTransform().concat(toPixels);
    // The depth was cleared at begin: what the pass painted before stays in it.
    Renderer::paint(node, pixels_, toPixels, director->isDepthTest(), false);
}

bool RenderTexture::saveToFile(const std::string& fileName, ImageFormat format) {
    const std::string path = FileUtils::getInstance()->getWritablePath() + fileName;
    const bool ok = format == ImageFormat::JPEG ? pixels_.writeJpeg(path) : pixels_.writePng(path);
    if (!ok) engine::log("RenderTexture: cannot save %s", path.c_str());
    return ok;
}

} // namespace engine
