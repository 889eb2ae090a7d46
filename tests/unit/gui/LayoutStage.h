#pragma once
// A running scene over a resource root of its own, where a sprite frame of any name can be had
// (except names that start with "missing") unless a test asks for loaded sheets only, with the
// game's real buttons, pictures and sheets.
// Every singleton of the layout reader is torn down afterwards.
#include "Engine/GUI/GUIReader.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/GUI/framework/control/Button.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/nodes/Scene.h"
#include "engine/nodes/Sprite.h"
#include "engine/textures/SpriteFrameCache.h"
#include "engine/touch/Touch.h"
#include "Game/GameProviders.h"
#include "support/AppFixture.h"
#include "support/Fingers.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace layout_test {

// The control events a button sends: 1 touch down, 32 up inside, 64 up outside, 128 cancel.
class ButtonEvents : public engine::Ref {
public:
    void watch(fr::Button* button) {
        button->addTargetWithActionForControlEvents(this, static_cast<engine::SEL_ControlHandler>(&ButtonEvents::on),
                                                    1 | 32 | 64 | 128);
    }
    void on(engine::Ref*, unsigned event) { events.push_back(static_cast<int>(event)); }
    std::vector<int> events;
};

class LayoutStage : public testing_support::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        installGameProviders();
        res_ = writablePath() + "res/";
        std::filesystem::create_directories(res_ + "common");
        std::filesystem::create_directories(res_ + "ui");
        engine::FileUtils::getInstance()->setResourceRoot(res_);
        engine::FileUtils::getInstance()->setSearchPaths({});
        // The cache's frames first (it installs its own loader when made), then made-up ones.
        engine::SpriteFrameCache::getInstance();
        engine::Sprite::setFrameLoader([](const std::string& name) -> engine::SpriteFrame* {
            auto* cache = engine::SpriteFrameCache::getInstance();
            if (cache->hasSpriteFrame(name)) return cache->spriteFrameByName(name);
            if (!anyFrame || name.empty() || name.rfind("missing", 0) == 0) return nullptr;
            engine::Texture2D* t = engine::Texture2D::create(name, 40, 20);
            engine::SpriteFrame* f = engine::SpriteFrame::create(t, engine::Rect(0, 0, 40, 20), false, engine::Vec2(),
                                                                 engine::Size(40, 20));
            f->setName(name);
            return f;
        });
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    // Only the frames of loaded sheets from now on.
    void onlySheetFrames() { anyFrame = false; }

    void TearDown() override {
        anyFrame = true;
        fingers_.clear();
        scene = nullptr;
        CustomExt::GUIReader::purgeGUIReader();
        engine::Sprite::setFrameLoader(nullptr);
        AppFixture::TearDown();
    }

    void writeFile(const std::string& relative, const std::string& bytes) {
        std::filesystem::create_directories(std::filesystem::path(res_ + relative).parent_path());
        std::ofstream out(res_ + relative, std::ios::binary);
        out << bytes;
    }
    // A sprite sheet of one frame named after it, over a small picture of the sample pack.
    void writeSheet(const std::string& relative) {
        std::string picture = std::filesystem::path(relative).stem().string() + ".png";
        writeFile(relative, "<?xml version=\"1.0\" encoding=\"UTF-8\"?><plist version=\"1.0\"><dict>"
                            "<key>frames</key><dict><key>" +
                                relative +
                                ".frame</key><dict>"
                                "<key>frame</key><string>{{0,0},{8,8}}</string><key>offset</key><string>{0,0}</string>"
                                "<key>rotated</key><false/><key>sourceSize</key><string>{8,8}</string></dict></dict>"
                                "<key>metadata</key><dict><key>format</key><integer>2</integer>"
                                "<key>textureFileName</key><string>" +
                                picture + "</string></dict></dict></plist>");
        std::filesystem::copy_file(resourceRoot() + "tarn_gui/NewProject/olympus.png",
                                   std::filesystem::path(res_ + relative).parent_path() / picture,
                                   std::filesystem::copy_options::overwrite_existing);
    }
    bool sheetLoaded(const std::string& relative) {
        return engine::SpriteFrameCache::getInstance()->isLoaded(res_ + relative);
    }
    const std::string& resDir() const { return res_; }

    // Reads a layout and keeps the tree alive for the test.
    CustomExt::UIWidget* load(const std::string& path) {
        CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(path.c_str());
        if (root) scene->addChild(root);
        return root;
    }

    engine::TouchDispatcher* dispatcher() { return testing_support::Fingers::dispatcher(); }
    void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    engine::Touch* down(float x, float y, int id = 0) { return fingers_.down(x, y, id); }
    void move(engine::Touch* t, float x, float y) { fingers_.move(t, x, y); }
    void up(engine::Touch* t, float x, float y) { fingers_.up(t, x, y); }
    void cancel(engine::Touch* t) { fingers_.cancel(t); }

    engine::Scene* scene = nullptr;
    static inline bool anyFrame = true;

private:
    std::string res_;
    testing_support::Fingers fingers_;
};

} // namespace layout_test
