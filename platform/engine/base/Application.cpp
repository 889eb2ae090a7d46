/*
 * Keeps the process-wide pointer to the application object, set on construction and cleared on
 * destruction.
 */
#include "engine/base/Application.h"

#include "engine/base/Log.h"

namespace engine {
namespace {
Application* s_app = nullptr;
}

Application::Application() {
    if (s_app) logAssert("one application per process", __FUNCTION__, __LINE__);
    s_app = this;
}

Application::~Application() {
    // A later object may have taken over the pointer, which must then stay.
    if (s_app == this) s_app = nullptr;
}

Application* Application::getInstance() { return s_app; }

} // namespace engine
