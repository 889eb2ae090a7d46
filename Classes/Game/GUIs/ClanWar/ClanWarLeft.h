#pragma once
// The war map's left panel: for now its home button (tag 1), which leaves the war map for the
// own city behind the loading clouds.
#include "engine/nodes/Layer.h"

#include <string>

namespace fr {
class Button;
}

class ClanWarLeft : public engine::Layer {
public:
    static constexpr int kHomeTag = 1;
    static constexpr const char* kHomeButtonName = "buttonHome";

    static ClanWarLeft* create();
    bool init() override;
    std::string typeName() const override { return "ClanWarLeft"; }

    virtual void onButtonClick(engine::Ref* sender, unsigned event);

private:
    fr::Button* homeButton = nullptr;
};
