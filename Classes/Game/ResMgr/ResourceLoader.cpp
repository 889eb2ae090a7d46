/*
 * Builds the shaders, then requests the atlas pictures and counts the answers until the start-up
 * screen can be told that loading is finished. loadResources drives this: it fills the list, sets
 * the counters and sends one request per picture, each of which ends in loadingCallBack. loadPlist
 * comes last, registers the sprite frames of the whole list and uses the list up.
 */
#include "Game/ResMgr/ResourceLoader.h"

#include "Engine/GUI/framework/GuiMgr.h"
#include "Game/Views/StartupScreensView.h"
#include "engine/base/Director.h"
#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"
#include "Game/ResMgr/CustomSpriteFrameCache.h"
#include "engine/textures/GLProgram.h"
#include "engine/textures/ShaderCache.h"
#include "engine/textures/Texture2D.h"
#include "engine/textures/TextureCache.h"

#include <cstdio>

namespace {
// Atlases before this index are loaded when their sprite frames are registered.
constexpr int kFirstAsyncAtlas = 7;
} // namespace

ResourceLoader::ResourceLoader() = default;

// The list belongs to this object; after loadPlist it is null and nothing is freed here.
ResourceLoader::~ResourceLoader() { delete list; }

// Order matters: the first seven names are those that kFirstAsyncAtlas leaves out of the
// asynchronous loading, so a name added among them means changing that constant. The list has 27
// names, 20 of them requested asynchronously.
void ResourceLoader::getList() {
    delete list;
    list = new std::vector<std::string>{"buildings/WALL", "buildings/AMC", "buildings/RES_1", "buildings/RES_2",
                                        "buildings/DEC",  "buildings/ROS", "Content/effect2"};
    // 2 is left out because effect2 already stands among the first seven.
    for (int i : {0, 1, 3, 4, 5, 6, 7, 8}) list->push_back("Content/effect" + std::to_string(i));
    for (const char* name :
         {"tarn_gui/NewProject/all_gui", "Content/map_obj_bg", "Content/new_map_obj", "Content/defense_base",
          "tarn_gui/NewProject/battle_gui", "tarn_gui/NewProject/icons", "tarn_gui/NewProject/main_gui",
          "tarn_gui/NewProject/sort_building", "tarn_gui/NewProject/clan_war", "tarn_gui/NewProject/rock_maze2",
          "tarn_gui/NewProject/pm_sea", "tarn_gui/NewProject/add_g_gui2"})
        list->push_back(name);
    unused = 6;
}

// The programs share one vertex shader and differ in the fragment shader. One that fails to build
// is logged and left out of the shader cache, and the others still go in.
void ResourceLoader::loadShaders() {
    static const char* const table[][2] = {
        {"kShaderGrayProgram", "shaders/shaderGray.fsh"},        {"kShaderNormal", "shaders/shaderNormal.fsh"},
        {"kShaderLighter", "shaders/shaderLighter.fsh"},         {"kShaderRedHighLight", "shaders/redHighLight.fsh"},
        {"kShaderGreenHighLight", "shaders/greenHighLight.fsh"}, {"kShaderDark", "shaders/darkShader.fsh"},
        {"kShaderGreenNormal", "shaders/greenNormal.fsh"},       {"kShaderBlueNormal", "shaders/blueNormal.fsh"},
    };
    for (const auto& row : table) {
        engine::GLProgram* program = engine::GLProgram::create();
        if (!program->initWithVertexShaderFilename("shaders/shaderGray.vsh", row[1])) {
            engine::log("shader %s not built", row[0]);
            continue;
        }
        // Attribute locations take effect at linking, so they are bound before link; uniforms can
        // be looked up only in a linked program, so updateUniforms follows it.
        program->addAttribute(engine::GLProgram::kAttributeNamePosition, engine::GLProgram::kVertexAttribPosition);
        program->addAttribute(engine::GLProgram::kAttributeNameTexCoord, engine::GLProgram::kVertexAttribTexCoords);
        program->link();
        program->updateUniforms();
        engine::ShaderCache::getInstance()->addProgram(program, row[0]);
    }
}

void ResourceLoader::loadResources() {
    pixelFormat = 6;
    // Textures with alpha made from here on take 16 bits per pixel instead of 32, until the
    // default is set again.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA4444);
    getList();
    // The first seven count as loaded from the start. Both counters must be set before the first
    // request, which may be answered at once.
    loaded = kFirstAsyncAtlas;
    total = static_cast<int>(list->size());
    loadShaders();
    // Copy: a callback answered at once may already run loadPlist, which frees the list.
    std::vector<std::string> names(list->begin() + kFirstAsyncAtlas, list->end());
    for (const std::string& base : names) {
        const std::string picture = base + ".png";
        const std::string full = engine::FileUtils::getInstance()->fullPathForFilename(picture);
        if (engine::FileUtils::getInstance()->isFileExist(full)) {
            // The cache keeps this loader until the answer.
            engine::TextureCache::getInstance()->addImageAsync(full, this,
                                                               callfuncO_selector(ResourceLoader::loadingCallBack));
        } else {
            // A missing atlas counts as loaded at once.
            loadingCallBack(nullptr);
        }
    }
}

void ResourceLoader::loadingCallBack(engine::Ref*) {
    engine::log("call back load texture %d", loaded);
    ++loaded;
    if (total <= 0) return;
    // The second term puts the figure one atlas ahead: with 8 of 27 loaded, 29.6 + 3.7 gives 33.
    int percent = static_cast<int>(static_cast<float>(loaded * 100) / static_cast<float>(total) + 100.0 / total);
    StartupScreensView::get().updateLoadingPercent(percent);
    engine::log("atlases %d/%d", loaded, total);
    // Equality makes this fire once, on the last answer. Missing atlases have to be counted too,
    // or the total would not be reached.
    if (loaded == total) StartupScreensView::get().finishLoading();
}

void ResourceLoader::loadingCallBack2() { loadingCallBack(nullptr); }

// Takes the list away before walking it, so a second call, even one made during the loop, returns
// at once. The first true is the keep flag, which pins the sheets' textures.
void ResourceLoader::loadPlist() {
    if (!list) return;
    std::vector<std::string>* names = list;
    list = nullptr;
    for (const std::string& base : *names) CustomSpriteFrameCache::addSpriteFramesWithFile(base + ".plist", true, true);
    delete names;
}
