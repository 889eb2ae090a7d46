// Layout files of any content: the reader must log and carry on, never crash or leak.
#include "Engine/GUI/GUIReader.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Game/GameProviders.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/base/MessageBox.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "widgets/DictionaryHelper.h"
#include "FreshProcess.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>

namespace {

std::string root;

void setUp() {
    if (root.empty()) {
        char pattern[] = "/tmp/brakmoor-fuzz-layout-XXXXXX";
        if (!mkdtemp(pattern)) std::abort();
        root = pattern;
        engine::setLogSink(engine::dropLogLine);
        if (!std::freopen("/dev/null", "w", stdout)) std::abort();
    }
    freshProcess();
    engine::FileUtils::getInstance()->setResourceRoot(root);
    installGameProviders(); // a layout's sheets load through the game's cache, as in the application
    engine::Sprite::setFrameLoader([](const std::string& name) -> engine::SpriteFrame* {
        if (name.empty() || name[0] == 'm') return nullptr;
        return engine::SpriteFrame::create(engine::Texture2D::create(name, 8, 8), engine::Rect(0, 0, 8, 8), false,
                                           engine::Vec2(), engine::Size(8, 8));
    });
    engine::Director::getInstance()->runWithScene(engine::Scene::create());
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    setUp();
    // The reader takes the bytes as the text of a file in the root: nothing is written or read.
    const std::string text(reinterpret_cast<const char*>(data), size);
    CustomExt::UIWidget* tree = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonText(text,
                                                                                     (root + "/layout.json").c_str());
    if (tree) {
        engine::Scene* scene = engine::Director::getInstance()->getRunningScene();
        scene->addChild(tree);
        tree->getChildByName("bgImage");
        engine::Director::getInstance()->dumpScene();
        tree->removeFromParent();
    }
    engine::Director::getInstance()->mainLoop(0.f);
    engine::MessageBox::reset(); // missing pictures are shown to the developer
    if (CustomExt::DictionaryHelper::shareHelper()->cachedCount() != 0) std::abort(); // every record released
    return 0;
}
