/*
 * Builds the engine's built-in GL programs and keeps them, with those callers add, in a map that
 * holds one reference on each. The single instance is made on first use, and its constructor loads
 * the built-in set, so a lookup straight after getInstance already finds them. Loading and adding
 * both go through addProgram, where the newest program under a key wins. The destructor gives the
 * references back.
 */
#include "engine/textures/ShaderCache.h"

#include "engine/base/InstanceRegistry.h"

namespace engine {
namespace {
ShaderCache* s_shaders = nullptr;
const char* kVertex =
    "attribute vec4 a_position; attribute vec2 a_texCoord; attribute vec4 a_color;\n"
    "varying vec4 v_color; varying vec2 v_texCoord;\n"
    "void main() { gl_Position = CC_MVPMatrix * a_position; v_color = a_color; v_texCoord = a_texCoord; }\n";
const char* kFragment = "varying vec4 v_color; varying vec2 v_texCoord;\n"
                        "void main() { gl_FragColor = v_color * texture2D(CC_Texture0, v_texCoord); }\n";
} // namespace

ShaderCache* ShaderCache::getInstance() {
    if (!s_shaders) {
        s_shaders = new ShaderCache();
        InstanceRegistry::add("ShaderCache", &ShaderCache::destroyInstance);
    }
    return s_shaders;
}

void ShaderCache::destroyInstance() {
    delete s_shaders;
    s_shaders = nullptr;
}

ShaderCache::ShaderCache() { loadDefaultShaders(); }

ShaderCache::~ShaderCache() {
    for (auto& kv : programs_) kv.second->release();
}

void ShaderCache::loadDefaultShaders() {
    using Shading = GLProgram::Shading;
    // The rows share one vertex and one fragment text; the Shading value is what sets the programs
    // apart.
    static const struct {
        const char* key;
        Shading shading;
    } builtIn[] = {
        {kShaderPositionTextureColor, Shading::TextureColor},
        {kShaderPositionTextureColorAlphaTest, Shading::TextureColorAlphaTest},
        {kShaderPositionColor, Shading::Color},
        {kShaderPositionTexture, Shading::Texture},
        {kShaderPositionTextureUColor, Shading::TextureUColor},
        {kShaderPositionTextureA8Color, Shading::TextureA8Color},
        {kShaderPositionUColor, Shading::UColor},
    };
    for (const auto& row : builtIn) {
        const char* key = row.key;
        auto* p = GLProgram::create();
        p->setShading(row.shading);
        p->initWithVertexShaderByteArray(kVertex, kFragment);
        // GL applies attribute bindings at link time, so they come before link. Uniforms can be
        // looked up only in a linked program, so updateUniforms comes after it.
        p->addAttribute(GLProgram::kAttributeNamePosition, GLProgram::kVertexAttribPosition);
        p->addAttribute(GLProgram::kAttributeNameColor, GLProgram::kVertexAttribColor);
        p->addAttribute(GLProgram::kAttributeNameTexCoord, GLProgram::kVertexAttribTexCoords);
        p->link();
        p->updateUniforms();
        addProgram(p, key);
    }
}

// Puts a new program under each built-in key, so a pointer fetched earlier is no longer the
// registered one.
void ShaderCache::reloadDefaultShaders() { loadDefaultShaders(); }

void ShaderCache::addProgram(GLProgram* program, const std::string& key) {
    if (!program) return;
    // Retained before the old entry is released, so adding a program again under its own key
    // cannot destroy it.
    program->retain();
    auto it = programs_.find(key);
    if (it != programs_.end()) it->second->release();
    programs_[key] = program;
}

GLProgram* ShaderCache::programForKey(const std::string& key) const {
    auto it = programs_.find(key);
    return it == programs_.end() ? nullptr : it->second;
}

std::vector<std::string> ShaderCache::keys() const {
    std::vector<std::string> out;
    for (const auto& kv : programs_) out.push_back(kv.first);
    return out;
}

} // namespace engine
