#pragma once
// Shader programs by key. The built-in programs are there from the start.
#include "engine/textures/GLProgram.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class ShaderCache {
public:
    static constexpr const char* kShaderPositionTextureColor = "ShaderPositionTextureColor";
    static constexpr const char* kShaderPositionTextureColorAlphaTest = "ShaderPositionTextureColorAlphaTest";
    static constexpr const char* kShaderPositionColor = "ShaderPositionColor";
    static constexpr const char* kShaderPositionTexture = "ShaderPositionTexture";
    static constexpr const char* kShaderPositionTextureUColor = "ShaderPositionTexture_uColor";
    static constexpr const char* kShaderPositionTextureA8Color = "ShaderPositionTextureA8Color";
    static constexpr const char* kShaderPositionUColor = "ShaderPosition_uColor";

    static ShaderCache* getInstance();
    static void destroyInstance();

    void loadDefaultShaders();
    void reloadDefaultShaders();
    // Replaces a program of the same key.
    void addProgram(GLProgram* program, const std::string& key);
    // nullptr when nothing is registered under the key.
    GLProgram* programForKey(const std::string& key) const;
    std::vector<std::string> keys() const;

private:
    ShaderCache();
    ~ShaderCache();
    std::map<std::string, GLProgram*> programs_;
};

} // namespace engine
