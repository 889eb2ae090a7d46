#include "engine/render/FragmentProgram.h"

namespace engine {

std::unique_ptr<FragmentProgram> FragmentProgram::compile(const std::string&, std::string* error) {
    if (error) *error = "no fragment programs can be run";
    return nullptr;
}

} // namespace engine
