#include "Engine/Utility/ScreenUtils.h"

#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/JsonFile.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/GLView.h"
#include "engine/base/InstanceRegistry.h"
#include "engine/base/Log.h"
#include "engine/nodes/Node.h"

#include <rapidjson/document.h>

#include <algorithm>
#include <cmath>

int BORDER_SIZE = 5;
engine::Size defauleSpriteSize;
float ScreenUtils::screenRatio = 1;

namespace {

ENGINE_RESETS_TO_START(BORDER_SIZE);
ENGINE_RESETS_TO_START(defauleSpriteSize);
ENGINE_RESETS_TO_START(ScreenUtils::screenRatio);

float numberOf(const rapidjson::Value& object, const char* name) {
    if (!object.IsObject()) return 0;
    auto it = object.FindMember(name);
    return it != object.MemberEnd() && it->value.IsNumber() ? static_cast<float>(it->value.GetDouble()) : 0.f;
}

} // namespace

ScreenUtils* ScreenUtils::share() { return getInstance(); }

void ScreenUtils::destroyShare() { destroyInstance(); }

int ScreenUtils::chooseResolution(const std::vector<ResolutionSet>& sets, float selectScale, float width, float height,
                                  float* fit) {
    auto fitOf = [&](const ResolutionSet& s) { return std::min(width / s.width, height / s.height); };
    for (std::size_t i = 0; i < sets.size(); ++i) {
        const float f = fitOf(sets[i]);
        engine::log("scale: %f", f);
        const float t = f > 0 ? 1.f / f : HUGE_VALF; // >= 1: the set covers the screen
        int chosen = -1;
        if (t >= 1.f || i + 1 == sets.size()) {
            chosen = static_cast<int>(i);
        } else {
            const float fn = fitOf(sets[i + 1]);
            const float g = fn > 0 ? 1.f / fn : HUGE_VALF;
            if (g > 1.f) chosen = t + (g - t) * selectScale > 1.f ? static_cast<int>(i) : static_cast<int>(i + 1);
        }
        if (chosen >= 0) {
            if (fit != nullptr) *fit = fitOf(sets[chosen]);
            return chosen;
        }
    }
    return -1;
}

void ScreenUtils::init() {
    std::unique_ptr<rapidjson::Document> file = jsonfile::load("Screen.json");
    if (!file || !file->IsObject()) {
        engine::log("ScreenUtils: %s missing or not a JSON object", "Screen.json");
        file.reset(new rapidjson::Document());
        file->SetObject();
    }
    rapidjson::Document& doc = *file;
    const int num = static_cast<int>(numberOf(doc, "num"));
    const std::string first = "0";
    if (doc.HasMember(first.c_str())) {
        selectScale_ = numberOf(doc[first.c_str()], "selectScale");
        limitZoom_ = numberOf(doc[first.c_str()], "limitZoom");
    }
    defauleSpriteSize = engine::Size(numberOf(doc, "defaultWidth"), numberOf(doc, "defaultHeight"));
    for (int i = 0; i < num; ++i) {
        const std::string name = std::to_string(i);
        auto it = doc.FindMember(name.c_str());
        if (it == doc.MemberEnd() || !it->value.IsObject()) {
            engine::log("ScreenUtils: resolution set %d missing", i);
            continue;
        }
        ResolutionSet set;
        set.width = numberOf(it->value, "width");
        set.height = numberOf(it->value, "height");
        set.defaultWidth = numberOf(it->value, "defaultWidth");
        set.defaultHeight = numberOf(it->value, "defaultHeight");
        set.textureRatio = numberOf(it->value, "textureRatio");
        if (set.width <= 0 || set.height <= 0) {
            engine::log("ScreenUtils: resolution set %d has no size", i);
            continue;
        }
        screenRatio = set.textureRatio;
        sets_.push_back(set);
    }

    const engine::Size window = engine::Director::getInstance()->getWinSizeInPixels();
    if (defauleSpriteSize.width > 0 && defauleSpriteSize.height > 0) {
        scale_ = std::min(window.width / defauleSpriteSize.width, window.height / defauleSpriteSize.height);
    }
    imageScale_ = 1;
    float fit = 1;
    const int index = chooseResolution(sets_, selectScale_, window.width, window.height, &fit);
    if (index >= 0) {
        imageScale_ = fit;
        spriteSize_ = engine::Size(sets_[index].width, sets_[index].height);
        textureRatio_ = sets_[index].textureRatio;
    }
    if (imageScale_ > 0 && limitZoom_ >= std::fabs(imageScale_ - 1.f) / imageScale_) imageScale_ = 1;
}

void ScreenUtils::setupScreenScale() {
    engine::Director* director = engine::Director::getInstance();
    engine::GLView* view = director->getOpenGLView();
    const engine::Size frame = view != nullptr ? view->getFrameSize() : director->getWinSizeInPixels();
    chosen_ = ResolutionSet();
    const int index = chooseResolution(sets_, selectScale_, frame.width, frame.height);
    if (index >= 0) chosen_ = sets_[index];

    const int w = static_cast<int>(chosen_.width);
    const int h = static_cast<int>(chosen_.height);
    engine::FileUtils::getInstance()->setSearchPaths({"common", getFolderResource(w, h)});
    resourceSize_ = spriteSize_ = engine::Size(chosen_.width, chosen_.height);
    BORDER_SIZE = static_cast<int>(BORDER_SIZE * chosen_.textureRatio);
    engine::log("ScaleFactor %f>>>>>>>>>>", 1.0);
    const bool hasDesign = chosen_.defaultWidth > 0 && chosen_.defaultHeight > 0;
    if (view != nullptr && hasDesign) {
        view->setDesignResolutionSize(chosen_.defaultWidth, chosen_.defaultHeight, engine::ResolutionPolicy::NO_BORDER);
    }
    textureRatio_ = screenRatio = chosen_.textureRatio;
    director->setContentScaleFactor(1);
    if (hasDesign) {
        const engine::Size visible = director->getVisibleSize();
        minScale_ = std::min(visible.width / chosen_.defaultWidth, visible.height / chosen_.defaultHeight);
    } else {
        engine::log("ScreenUtils: no resolution set chosen, min scale stays %f", static_cast<double>(minScale_));
    }
}

float ScreenUtils::defaultScale() { return share()->getScale(); }
float ScreenUtils::imageScale() { return share()->getImageScale(); }
float ScreenUtils::textureRatio() { return share()->textureRatio_; }

void ScreenUtils::scale(engine::Node* node) {
    if (node != nullptr) node->setScale(imageScale());
}

void ScreenUtils::sketchX(engine::Node* node, float width) {
    if (node == nullptr || node->getContentSize().width == 0) return;
    node->setScaleX(width / node->getContentSize().width);
}

void ScreenUtils::sketchY(engine::Node* node, float height) {
    if (node == nullptr || node->getContentSize().height == 0) return;
    node->setScaleY(height / node->getContentSize().height);
}

float ScreenUtils::getWidth(engine::Node* node) {
    return node == nullptr ? 0 : node->getContentSize().width * node->getScaleX();
}

float ScreenUtils::getHeight(engine::Node* node) {
    return node == nullptr ? 0 : node->getContentSize().height * node->getScaleY();
}

std::string ScreenUtils::getFolderResource(int width, int height) {
    std::string folder = std::to_string(width) + "_" + std::to_string(height);
    if (GameConfig::shared()->isEncryptImage()) folder += "_encrypt";
    return folder;
}

std::string ScreenUtils::fileFull(const std::string& name) {
    const engine::Size size = share()->getSpriteSize();
    return getFolderResource(static_cast<int>(size.width), static_cast<int>(size.height)) + "/" + name;
}

std::string ScreenUtils::fileCommon(const std::string& name) {
    return (GameConfig::shared()->isEncryptCommon() ? "common_encrypt/" : "common/") + name;
}
