#pragma once
// A shader program: its two sources, attributes bound before linking and the uniforms set on it.
// Nothing is compiled; link() hands out a program name and the program records what it is told.
#include "engine/textures/GL.h"
#include "engine/base/Ref.h"

#include <map>
#include <string>
#include <vector>

namespace engine {

class GLProgram : public Ref {
public:
    // Standard attribute slots.
    static constexpr int kVertexAttribPosition = 0;
    static constexpr int kVertexAttribColor = 1;
    static constexpr int kVertexAttribTexCoords = 2;
    static constexpr const char* kAttributeNamePosition = "a_position";
    static constexpr const char* kAttributeNameColor = "a_color";
    static constexpr const char* kAttributeNameTexCoord = "a_texCoord";

    static GLProgram* create();
    bool initWithVertexShaderByteArray(const std::string& vertexSource, const std::string& fragmentSource);
    // Sources found by FileUtils; false (with a log line) when either is missing or empty.
    bool initWithVertexShaderFilename(const std::string& vertexFile, const std::string& fragmentFile);

    void addAttribute(const std::string& name, int index);
    // False before the sources are set.
    bool link();
    // Looks up the standard uniforms (matrices, time, sampler).
    void updateUniforms();
    void use();
    void reset();

    int getUniformLocationForName(const std::string& name);
    void setUniformLocationWith1i(int location, int value);
    void setUniformLocationWith1f(int location, float value);
    void setUniformLocationWith2f(int location, float a, float b);
    void setUniformLocationWith4f(int location, float a, float b, float c, float d);

    const std::map<std::string, int>& getAttributes() const { return attributes_; }
    // Values last set per uniform name.
    const std::map<std::string, std::vector<float>>& getUniformValues() const { return uniformValues_; }
    const std::map<std::string, int>& getUniforms() const { return uniforms_; }
    bool isLinked() const { return linked_; }
    GLuint getProgram() const { return program_; }
    const std::string& getVertexSource() const { return vertexSource_; }
    const std::string& getFragmentSource() const { return fragmentSource_; }

private:
    void setValues(int location, std::vector<float> values);

    std::string vertexSource_, fragmentSource_;
    std::map<std::string, int> attributes_;
    std::map<std::string, int> uniforms_;
    std::map<std::string, std::vector<float>> uniformValues_;
    bool linked_ = false;
    GLuint program_ = 0;
};

} // namespace engine
