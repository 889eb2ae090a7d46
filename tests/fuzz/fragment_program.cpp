// Any text given to the fragment program compiler: refused with a message, or a program that
// shades fragments to colours in 0..1.
#include "engine/render/FragmentProgram.h"
#include "FreshProcess.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    freshProcess();
    std::string error;
    auto program = engine::FragmentProgram::compile(std::string(reinterpret_cast<const char*>(data), size), &error);
    if (!program) {
        if (error.empty()) std::abort();
        return 0;
    }
    program->setUniforms({{"u_cut", {0.25f}}, {"u_tint", {0.5f, 1.f}}});
    const float texels[][4] = {{0.f, 0.f, 0.f, 0.f}, {1.f, 0.5f, 0.25f, 1.f}, {0.2f, 0.9f, 0.4f, 0.6f}};
    for (const auto& texel : texels) {
        float out[4];
        if (!program->shade(texel, texels[1], out)) continue;
        for (float v : out)
            if (!(v >= 0.f && v <= 1.f)) std::abort();
    }
    return 0;
}
