#pragma once
// A fragment shader as the software GPU runs it: the source compiled, once at link time, into a
// program evaluated per fragment. The built-in programs are shaded natively (GLProgram::Shading);
// this is for the programs an application brings.
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class FragmentProgram {
public:
    // nullptr, with the reason in *error, where the source uses what this GPU cannot run.
    static std::unique_ptr<FragmentProgram> compile(const std::string& source, std::string* error);
    virtual ~FragmentProgram() = default;
    // The uniform values for the draws that follow, as set on the program.
    virtual void setUniforms(const std::map<std::string, std::vector<float>>& values) = 0;
    // One fragment: the sampled texel and the vertex colour, each 0..1; false when discarded.
    virtual bool shade(const float texel[4], const float color[4], float out[4]) const = 0;
};

} // namespace engine
