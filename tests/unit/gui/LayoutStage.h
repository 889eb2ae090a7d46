#pragma once
// A running scene with a resource root of its own, sprite frames of any name (except names that
// start with "missing"), and a node kit whose buttons record their control events like the
// game's push button. Tears every singleton of the layout reader down afterwards.
#include "Engine/GUI/GUIReader.h"
#include "Engine/GUI/LayoutNodeKit.h"
#include "Engine/GUI/ORVOGUIReader.h"
#include "Engine/Utility/LanguageManager.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/Touch.h"
#include "widgets/DictionaryHelper.h"
#include "widgets/UILabelBMFont.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace layout_test {

// Events: 1 touch down, 32 up inside, 64 up outside, 128 cancel.
class TestButton : public engine::Layer {
public:
    static TestButton* create(engine::Node* background) {
        auto* b = new TestButton();
        b->init();
        b->setTouchMode(engine::TouchMode::OneByOne);
        b->setTouchEnabled(true);
        b->ignoreAnchorPointForPosition(false);
        b->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        b->background = background;
        if (background) {
            b->setContentSize(background->getContentSize());
            background->setPosition(engine::Vec2(b->getContentSize().width / 2, b->getContentSize().height / 2));
            b->addChild(background, 0);
        }
        b->autorelease();
        return b;
    }
    bool isTouchInside(engine::Touch* touch) const {
        engine::Vec2 p = parent_ ? parent_->convertToNodeSpace(touch->getLocation()) : touch->getLocation();
        return boundingBox().containsPoint(p);
    }
    bool ccTouchBegan(engine::Touch* touch, engine::Event*) override {
        if (!isTouchInside(touch) || !enabled || !isVisibleInTree()) return false;
        pushed = true;
        events.push_back(1);
        return true;
    }
    void ccTouchEnded(engine::Touch* touch, engine::Event*) override {
        pushed = false;
        events.push_back(isTouchInside(touch) ? 32 : 64);
    }
    void ccTouchCancelled(engine::Touch*, engine::Event*) override {
        pushed = false;
        events.push_back(128);
    }
    std::string typeName() const override { return "TestButton"; }

    engine::Node* background = nullptr;
    bool pushed = false;
    bool enabled = true;
    bool zoomOnTouchDown = true;
    int holds = 0;
    std::vector<int> events;
};

class TestKit : public LayoutNodeKit {
public:
    void addSpriteFramesWithFile(const std::string& plist) override { sheets.push_back(plist); }
    engine::Node* createScale9Sprite(const std::string& name, bool isFrame, const engine::Rect& insets) override {
        engine::Node* n = LayoutNodeKit::createScale9Sprite(name, isFrame, insets);
        if (n) n->setName("scale9");
        return n;
    }
    engine::Layer* createButton(engine::Node* background) override { return TestButton::create(background); }
    engine::Layer* createButtonWithFrameName(const std::string&, const std::string& frameName) override {
        engine::Sprite* bg = engine::Sprite::createWithSpriteFrameName(frameName);
        return bg ? TestButton::create(bg) : nullptr;
    }
    engine::Layer* asButton(engine::Node* node) override { return dynamic_cast<TestButton*>(node); }
    bool isPushed(engine::Layer* b) override { return static_cast<TestButton*>(b)->pushed; }
    bool isTouchInside(engine::Layer* b, engine::Touch* t) override { return static_cast<TestButton*>(b)->isTouchInside(t); }
    bool getZoomOnTouchDown(engine::Layer* b) override { return static_cast<TestButton*>(b)->zoomOnTouchDown; }
    void holdAnimation(engine::Layer* b, float) override { ++static_cast<TestButton*>(b)->holds; }
    void addChildToBg(engine::Layer* b, engine::Node* node, int z) override {
        static_cast<TestButton*>(b)->background->addChild(node, z);
    }
    std::vector<std::string> sheets;
};

class LayoutStage : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/brakmoor-layout-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        mkdir((dir_ + "/res").c_str(), 0700);
        mkdir((dir_ + "/res/common").c_str(), 0700);
        mkdir((dir_ + "/res/ui").c_str(), 0700);
        mkdir((dir_ + "/writable").c_str(), 0700);
        engine::FileUtils::getInstance()->setWritablePath(dir_ + "/writable");
        engine::FileUtils::getInstance()->setResourceRoot(dir_ + "/res");
        engine::FileUtils::getInstance()->setSearchPaths({});
        engine::Sprite::setFrameLoader([](const std::string& name) -> engine::SpriteFrame* {
            if (name.empty() || name.rfind("missing", 0) == 0) return nullptr;
            engine::Texture2D* t = engine::Texture2D::create(name, 40, 20);
            engine::SpriteFrame* f = engine::SpriteFrame::create(t, engine::Rect(0, 0, 40, 20), false, engine::Vec2(),
                                                                 engine::Size(40, 20));
            f->setName(name);
            return f;
        });
        LayoutNodeKit::install(&kit);
        scene = engine::Scene::create();
        engine::Director::getInstance()->runWithScene(scene);
    }
    void TearDown() override {
        for (auto* t : touches_) t->release();
        touches_.clear();
        engine::Director::destroyInstance();
        ORVOGUIReader::destroyInstance();
        CustomExt::GUIReader::purgeGUIReader();
        CustomExt::DictionaryHelper::purgeDictionaryHelper();
        CustomExt::UILabelBMFont::setColorSegmentHandlers(nullptr, nullptr);
        LanguageManager::destroyInstance();
        LayoutNodeKit::install(nullptr);
        engine::Sprite::setFrameLoader(nullptr);
        engine::FileUtils::destroyInstance();
        const std::string command = "rm -rf '" + dir_ + "'";
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
    }

    void writeFile(const std::string& relative, const std::string& bytes) {
        std::ofstream out(dir_ + "/res/" + relative, std::ios::binary);
        out << bytes;
    }
    std::string resDir() const { return dir_ + "/res/"; }

    // Reads a layout and keeps the tree alive for the test.
    CustomExt::UIWidget* load(const std::string& path) {
        CustomExt::UIWidget* root = ORVOGUIReader::getInstance()->ORVOwidgetFromJsonFile(path.c_str());
        if (root) scene->addChild(root);
        return root;
    }

    engine::TouchDispatcher* dispatcher() { return engine::Director::getInstance()->getTouchDispatcher(); }
    void frame(float dt) { engine::Director::getInstance()->mainLoop(dt); }
    engine::Touch* down(float x, float y, int id = 0) {
        auto* t = new engine::Touch(id);
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        touches_.push_back(t);
        dispatcher()->touchesBegan({t});
        return t;
    }
    void move(engine::Touch* t, float x, float y) {
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        dispatcher()->touchesMoved({t});
    }
    void up(engine::Touch* t, float x, float y) {
        t->setTouchInfo(engine::Vec2(x, y), engine::Vec2(x, y));
        dispatcher()->touchesEnded({t});
    }
    void cancel(engine::Touch* t) { dispatcher()->touchesCancelled({t}); }

    TestKit kit;
    engine::Scene* scene = nullptr;
    std::string dir_;

private:
    std::vector<engine::Touch*> touches_;
};

} // namespace layout_test
