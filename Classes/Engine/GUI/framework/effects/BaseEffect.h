#pragma once
// The common base of the framework's effect helpers: reference-counted, so a helper can hand
// itself out made by create() and keep the node it launched alive for as long as it is held.
#include "engine/base/Ref.h"

class BaseEffect : public engine::Ref {
public:
    ~BaseEffect() override = default;
};
