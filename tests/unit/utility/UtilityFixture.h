#pragma once
// A resource root and writable folder of its own, a fixed clock, and every singleton of the
// foundation services destroyed afterwards so no test sees another's state.
#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Json/JsonMgr.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/SystemClock.h"
#include "engine/UserDefault.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

class UtilityFixture : public ::testing::Test {
protected:
    // The sample resource pack of the repository.
    static std::string packRoot() { return std::string(BRAKMOOR_SOURCE_DIR) + "/resources"; }

    void SetUp() override {
        char pattern[] = "/tmp/brakmoor-util-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        mkdir((dir_ + "/res").c_str(), 0700);
        mkdir((dir_ + "/res/common").c_str(), 0700);
        mkdir((dir_ + "/res/json").c_str(), 0700);
        mkdir((dir_ + "/writable").c_str(), 0700);
        engine::FileUtils::getInstance()->setWritablePath(dir_ + "/writable");
        useRoot(packRoot());
        engine::SystemClock::setUtcOffsetSeconds(0);
    }

    void TearDown() override {
        LanguageManager::destroyInstance();
        ScreenUtils::destroyShare();
        GameConfig::destroyShare();
        AppSettings::destroyInstance();
        JsonMgr::destroyInstance();
        Utility::resetFeatureSwitches();
        Utility::curTime = 0;
        Utility::curClientTime = 0;
        BORDER_SIZE = 5;
        ScreenUtils::screenRatio = 1;
        defauleSpriteSize = engine::Size();
        globalLabelBMID = 0;
        engine::UserDefault::destroyInstance();
        engine::Director::destroyInstance();
        engine::FileUtils::destroyInstance();
        engine::SystemClock::reset();
        const std::string command = "rm -rf '" + dir_ + "'";
        if (std::system(command.c_str()) != 0) ADD_FAILURE() << "cannot remove " << dir_;
    }

    void useRoot(const std::string& root) {
        engine::FileUtils::getInstance()->setResourceRoot(root);
        engine::FileUtils::getInstance()->setSearchPaths({});
    }
    // Switches to the test's own (initially empty) resource root.
    std::string ownRoot() {
        useRoot(dir_ + "/res");
        return dir_ + "/res";
    }
    void writeFile(const std::string& relative, const std::string& bytes) {
        std::ofstream out(dir_ + "/res/" + relative, std::ios::binary);
        out << bytes;
    }

    std::string dir_;
};
