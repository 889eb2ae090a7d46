/*
 * Holds a vertex and a fragment source as text, gives them a program name at link and keeps
 * attribute slots and uniform values in maps. One of the two init methods supplies the sources,
 * then link() compiles the fragment source if the shading mode is Program, so the mode has to be
 * chosen before linking. The uniform setters all go through setValues(), which stores the values
 * by name and passes the whole map to the compiled program when there is one.
 */
#include "engine/textures/GLProgram.h"

#include "engine/files/FileUtils.h"
#include "engine/base/Log.h"
#include "engine/render/FragmentProgram.h"

#include <atomic>

namespace engine {
namespace {
// Starts at 1 because a program_ of 0 means no name has been given yet.
std::atomic<GLuint> s_nextProgram{1};
} // namespace

GLProgram* GLProgram::create() {
    auto* p = new GLProgram();
    p->autorelease();
    return p;
}

GLProgram::~GLProgram() = default;

bool GLProgram::initWithVertexShaderByteArray(const std::string& vs, const std::string& fs) {
    if (vs.empty() || fs.empty()) return false;
    vertexSource_ = vs;
    fragmentSource_ = fs;
    linked_ = false;
    return true;
}

bool GLProgram::initWithVertexShaderFilename(const std::string& vfile, const std::string& ffile) {
    auto* fu = FileUtils::getInstance();
    std::string vs = fu->getStringFromFile(vfile);
    std::string fs = fu->getStringFromFile(ffile);
    if (vs.empty() || fs.empty()) {
        engine::log("GLProgram: can not read shader %s", vs.empty() ? vfile.c_str() : ffile.c_str());
        return false;
    }
    return initWithVertexShaderByteArray(vs, fs);
}

void GLProgram::addAttribute(const std::string& name, int index) { attributes_[name] = index; }

bool GLProgram::link() {
    if (vertexSource_.empty() || fragmentSource_.empty()) return false;
    // A relink keeps the first name, so a copy obtained from getProgram() still matches.
    if (!program_) program_ = s_nextProgram++;
    linked_ = true;
    // Cleared first, so a relink in another mode or a failed compile leaves nothing built from the
    // older source.
    fragment_.reset();
    if (shading_ == Shading::Program) {
        std::string error;
        fragment_ = FragmentProgram::compile(fragmentSource_, &error);
        if (fragment_)
            fragment_->setUniforms(uniformValues_);
        else
            engine::log("GLProgram: the fragment source is drawn as texture x colour: %s", error.c_str());
    }
    GLCall c;
    c.name = "glLinkProgram";
    c.args = {program_};
    GLCallLog::getInstance().record(c);
    return true;
}

void GLProgram::updateUniforms() {
    for (const char* n : {"CC_PMatrix", "CC_MVMatrix", "CC_MVPMatrix", "CC_Time", "CC_SinTime", "CC_CosTime",
                          "CC_Random01", "CC_Texture0"})
        getUniformLocationForName(n);
    setUniformLocationWith1i(getUniformLocationForName("CC_Texture0"), 0);
}

void GLProgram::use() { gl::useProgram(program_); }

void GLProgram::reset() {
    linked_ = false;
    uniforms_.clear();
    uniformValues_.clear();
    // The compiled program has its own uniforms and must be told that they are gone.
    if (fragment_) fragment_->setUniforms(uniformValues_);
}

int GLProgram::getUniformLocationForName(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    // Names get 0, 1, 2 and so on in order of first request; they leave the map only all together,
    // in reset(), so no two share a location.
    int loc = static_cast<int>(uniforms_.size());
    uniforms_[name] = loc;
    return loc;
}

void GLProgram::setValues(int location, std::vector<float> values) {
    // Searches by location; one that no name holds changes nothing.
    for (const auto& kv : uniforms_)
        if (kv.second == location) {
            uniformValues_[kv.first] = std::move(values);
            // The compiled program keeps its uniforms in place: no look-up by name per draw.
            if (fragment_) fragment_->setUniforms(uniformValues_);
            return;
        }
}

void GLProgram::setUniformLocationWith1i(int l, int v) { setValues(l, {static_cast<float>(v)}); }
void GLProgram::setUniformLocationWith1f(int l, float v) { setValues(l, {v}); }
void GLProgram::setUniformLocationWith2f(int l, float a, float b) { setValues(l, {a, b}); }
void GLProgram::setUniformLocationWith4f(int l, float a, float b, float c, float d) { setValues(l, {a, b, c, d}); }

} // namespace engine
