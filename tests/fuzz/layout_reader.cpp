// Layout files of any content: the reader must log and carry on, never crash or leak.
#include "Engine/GUI/GUIReader.h"
#include "Engine/GUI/LayoutNodeKit.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "widgets/DictionaryHelper.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A button stand-in so that nested hosts take the button paths of the reader.
class FuzzButton : public engine::Layer {
public:
    static FuzzButton* create(engine::Node* bg) {
        auto* b = new FuzzButton();
        b->init();
        b->addChild(bg);
        b->autorelease();
        return b;
    }
};

class FuzzKit : public LayoutNodeKit {
public:
    void addSpriteFramesWithFile(const std::string&) override {}
    engine::Layer* createButton(engine::Node* bg) override { return FuzzButton::create(bg); }
    engine::Layer* createButtonWithFrameName(const std::string&, const std::string& frame) override {
        engine::Sprite* bg = engine::Sprite::createWithSpriteFrameName(frame);
        return bg ? FuzzButton::create(bg) : nullptr;
    }
    engine::Layer* asButton(engine::Node* node) override { return dynamic_cast<FuzzButton*>(node); }
};

std::string root;
FuzzKit kit;

void setUp() {
    char pattern[] = "/tmp/brakmoor-fuzz-layout-XXXXXX";
    if (!mkdtemp(pattern)) std::abort();
    root = pattern;
    engine::setLogSink([](const std::string&) {});
    if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    engine::FileUtils::getInstance()->setResourceRoot(root);
    engine::Sprite::setFrameLoader([](const std::string& name) -> engine::SpriteFrame* {
        if (name.empty() || name[0] == 'm') return nullptr;
        return engine::SpriteFrame::create(engine::Texture2D::create(name, 8, 8), engine::Rect(0, 0, 8, 8), false,
                                           engine::Vec2(), engine::Size(8, 8));
    });
    LayoutNodeKit::install(&kit);
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (root.empty()) setUp();
    {
        std::ofstream out(root + "/layout.json", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile("layout.json");
    if (tree) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        scene->addChild(tree);
        tree->getChildByName("bgImage");
        engine::Director::getInstance()->dumpScene();
        tree->removeFromParent();
    }
    engine::Director::getInstance()->mainLoop(0.f);
    if (CustomExt::DictionaryHelper::shareHelper()->cachedCount() != 0) std::abort(); // every record released
    return 0;
}
