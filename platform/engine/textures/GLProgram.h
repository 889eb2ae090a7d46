#pragma once
// A shader program: its two sources, attributes bound before linking and the uniforms set on it.
// Nothing is compiled; link() hands out a program name and the program records what it is told.
#include "engine/textures/GL.h"
#include "engine/base/Ref.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FragmentProgram;

class GLProgram : public Ref {
public:
    // Standard attribute slots.
    static constexpr int kVertexAttribPosition = 0;
    static constexpr int kVertexAttribColor = 1;
    static constexpr int kVertexAttribTexCoords = 2;
    static constexpr const char* kAttributeNamePosition = "a_position";
    static constexpr const char* kAttributeNameColor = "a_color";
    static constexpr const char* kAttributeNameTexCoord = "a_texCoord";

    // How the software GPU shades the program's fragments: the built-in programs natively,
    // any other through its compiled fragment source.
    enum class Shading {
        TextureColor,          // texel x vertex colour
        TextureColorAlphaTest, // the same, discarding alpha <= the "CC_AlphaValue" uniform (0 unset)
        Color,                 // vertex colour
        Texture,               // texel
        TextureUColor,         // texel x the "u_color" uniform
        TextureA8Color,        // vertex colour x the texel's alpha
        UColor,                // the "u_color" uniform
        Program                // the compiled fragment source (getFragmentProgram)
    };

    static GLProgram* create();
    ~GLProgram() override;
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
    void setShading(Shading shading) { shading_ = shading; }
    Shading getShading() const { return shading_; }
    // The fragment source compiled at link, for Shading::Program; nullptr when it could not be
    // (the program then draws texel x vertex colour).
    FragmentProgram* getFragmentProgram() const { return fragment_.get(); }

private:
    void setValues(int location, std::vector<float> values);

    std::string vertexSource_, fragmentSource_;
    std::map<std::string, int> attributes_;
    std::map<std::string, int> uniforms_;
    std::map<std::string, std::vector<float>> uniformValues_;
    bool linked_ = false;
    GLuint program_ = 0;
    Shading shading_ = Shading::Program;
    std::unique_ptr<FragmentProgram> fragment_;
};

} // namespace engine
