#pragma once
// A fragment shader as the software GPU runs it: the source compiled, once at link time, into a
// program evaluated per fragment. The built-in programs are shaded natively (GLProgram::Shading);
// this is for the programs an application brings.
//
// The language is the part of the GPU's shading language such shaders use: `#ifdef GL_ES` /
// `#else` / `#endif`, precision statements and qualifiers; `varying` v_texCoord and
// v_fragmentColor (the vertex colour); `uniform` sampler2D, float and vec2..vec4; `void main()`
// with float/vecN locals, assignments (= += -= *= /=, to swizzles too), `if`/`else`, `discard`,
// `return`; expressions with + - * / ! ?:, comparisons, && ||, swizzles, vecN constructors,
// texture2D(sampler, v_texCoord) and dot min max clamp mix abs step floor fract pow sqrt.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FragmentProgram {
public:
    // Longest source compiled; a longer one is refused.
    static constexpr size_t kMaxSourceBytes = 64 * 1024;

    // nullptr, with the reason in *error ("line N: ..." naming the token), where the source uses
    // what this GPU cannot run.
    static std::unique_ptr<FragmentProgram> compile(const std::string& source, std::string* error);
    virtual ~FragmentProgram() = default;
    // The uniform values for the draws that follow, as set on the program; a declared uniform
    // left out reads 0, and components beyond the values given read 0.
    virtual void setUniforms(const std::map<std::string, std::vector<float>>& values) = 0;
    // One fragment: the sampled texel and the vertex colour, each 0..1; false when discarded.
    // `out` is clamped to 0..1 as a frame buffer of bytes stores it.
    virtual bool shade(const float texel[4], const float color[4], float out[4]) const = 0;
};

} // namespace engine
