#pragma once
#include "engine/nodes/Node.h"

namespace engine {

// The root of what is shown; as large as the window.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;
    std::string typeName() const override { return "Scene"; }
};

} // namespace engine
