#pragma once
#include "Engine/Utility/ManagerInstance.h"

// The selected-object button bar. One per process.
class ObjectDialog : public ManagerInstance<ObjectDialog> {
public:
    virtual ~ObjectDialog() = default;

protected:
    friend class ManagerInstance<ObjectDialog>;
    ObjectDialog() = default;
};
