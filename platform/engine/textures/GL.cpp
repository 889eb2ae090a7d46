#include "engine/textures/GL.h"

#include "engine/base/InstanceRegistry.h"

#include <algorithm>

namespace engine {

GLCallLog& GLCallLog::getInstance() {
    static GLCallLog log;
    return log;
}

static const ResetStep resetGLCallLog("GLCallLog", [] { GLCallLog::getInstance().clear(); });

std::vector<GLCall> GLCallLog::calls() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return calls_;
}

std::vector<GLCall> GLCallLog::callsNamed(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<GLCall> out;
    for (const auto& c : calls_)
        if (c.name == name) out.push_back(c);
    return out;
}

void GLCallLog::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    calls_.clear();
    pendingError_ = GL_NO_ERROR;
    failAfterName_.clear();
}

void GLCallLog::failNext(GLenum error) {
    std::lock_guard<std::mutex> lock(mutex_);
    pendingError_ = error;
}

size_t GLCallLog::liveTextures() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return live_.size();
}

void GLCallLog::failAfter(const std::string& callName, GLenum error) {
    std::lock_guard<std::mutex> lock(mutex_);
    failAfterName_ = callName;
    failAfterError_ = error;
}

void GLCallLog::record(GLCall call) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!failAfterName_.empty() && call.name == failAfterName_) {
        pendingError_ = failAfterError_;
        failAfterName_.clear();
    }
    // Bounded, so a long-running host does not grow without end.
    if (calls_.size() >= 100000) calls_.erase(calls_.begin(), calls_.begin() + 50000);
    calls_.push_back(std::move(call));
}

GLenum GLCallLog::takeError() {
    std::lock_guard<std::mutex> lock(mutex_);
    GLenum e = pendingError_;
    pendingError_ = GL_NO_ERROR;
    return e;
}

GLuint GLCallLog::newTexture() {
    std::lock_guard<std::mutex> lock(mutex_);
    GLuint n = nextName_++;
    live_.push_back(n);
    return n;
}

void GLCallLog::deleteTexture(GLuint name) {
    std::lock_guard<std::mutex> lock(mutex_);
    live_.erase(std::remove(live_.begin(), live_.end(), name), live_.end());
    pixels_.erase(name);
    if (bound_ == name) bound_ = 0;
}

void GLCallLog::bind(GLuint name) {
    std::lock_guard<std::mutex> lock(mutex_);
    bound_ = name;
}

GLuint GLCallLog::bound() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return bound_;
}

void GLCallLog::store(GLuint name, std::shared_ptr<const TexturePixels> pixels) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!name) return;
    if (pixels)
        pixels_[name] = std::move(pixels);
    else
        pixels_.erase(name);
}

std::shared_ptr<const TexturePixels> GLCallLog::pixelsOf(GLuint name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = pixels_.find(name);
    return it == pixels_.end() ? nullptr : it->second;
}

namespace gl {
namespace {
void rec(const char* name, std::vector<long long> args, size_t bytes = 0, const void* data = nullptr) {
    GLCall c;
    c.name = name;
    c.args = std::move(args);
    c.dataBytes = bytes;
    c.data = data;
    GLCallLog::getInstance().record(std::move(c));
}
} // namespace

void genTextures(GLsizei n, GLuint* names) {
    std::vector<long long> args{n};
    for (GLsizei i = 0; i < n; ++i) {
        names[i] = GLCallLog::getInstance().newTexture();
        args.push_back(names[i]);
    }
    rec("glGenTextures", args);
}
void deleteTextures(GLsizei n, const GLuint* names) {
    std::vector<long long> args{n};
    for (GLsizei i = 0; i < n; ++i) {
        GLCallLog::getInstance().deleteTexture(names[i]);
        args.push_back(names[i]);
    }
    rec("glDeleteTextures", args);
}
void bindTexture(GLenum target, GLuint name) {
    GLCallLog::getInstance().bind(name);
    rec("glBindTexture", {target, name});
}
void texParameteri(GLenum target, GLenum pname, GLint value) { rec("glTexParameteri", {target, pname, value}); }
void pixelStorei(GLenum pname, GLint value) { rec("glPixelStorei", {pname, value}); }
void texImage2D(GLenum target, GLint level, GLint internalFormat, GLsizei width, GLsizei height, GLint border,
                GLenum format, GLenum type, const void* pixels, size_t bytes) {
    rec("glTexImage2D", {target, level, internalFormat, width, height, border, format, type}, bytes, pixels);
    GLCallLog& log = GLCallLog::getInstance();
    std::shared_ptr<TexturePixels> stored;
    const size_t need = static_cast<size_t>(width > 0 ? width : 0) * (height > 0 ? height : 0) * 4;
    if (level == 0 && pixels && format == GL_RGBA && type == GL_UNSIGNED_BYTE && need && bytes >= need) {
        stored = std::make_shared<TexturePixels>();
        stored->width = width;
        stored->height = height;
        const auto* p = static_cast<const uint8_t*>(pixels);
        stored->rgba.assign(p, p + need);
    }
    if (level == 0) log.store(log.bound(), std::move(stored));
}
void compressedTexImage2D(GLenum target, GLint level, GLenum internalFormat, GLsizei width, GLsizei height,
                          GLint border, GLsizei imageSize, const void*) {
    rec("glCompressedTexImage2D", {target, level, internalFormat, width, height, border, imageSize},
        imageSize > 0 ? static_cast<size_t>(imageSize) : 0);
}
GLenum getError() { return GLCallLog::getInstance().takeError(); }
std::shared_ptr<const TexturePixels> texturePixels(GLuint name) { return GLCallLog::getInstance().pixelsOf(name); }
void drawTexture(GLuint name, float x, float y, float w, float h) {
    rec("drawTexture", {name, static_cast<long long>(x), static_cast<long long>(y), static_cast<long long>(w),
                        static_cast<long long>(h)});
}
void useProgram(GLuint program) { rec("glUseProgram", {program}); }
} // namespace gl

} // namespace engine
