#pragma once
// The application fixture with the foundation services' headers at hand and short names for
// the test's own resource folder.
#include "support/AppFixture.h"

#include "Engine/Utility/AppSettings.h"
#include "Engine/Utility/GameConfig.h"
#include "Engine/Utility/LanguageManager.h"
#include "Engine/Utility/ScreenUtils.h"
#include "Engine/Utility/Utility.h"
#include "Game/Data/JsonMgr.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/SystemClock.h"
#include "engine/files/UserDefault.h"

#include <string>

class UtilityFixture : public testing_support::AppFixture {
protected:
    // The sample resource pack of the repository, without the final '/'.
    static std::string packRoot() { return std::string(BRAKMOOR_SOURCE_DIR) + "/resources"; }

    // Switches to the test's own (initially empty) resource folder.
    std::string ownRoot() { return useOwnResources(); }
    void writeFile(const std::string& relative, const std::string& bytes) { writeResource(relative, bytes); }
};
