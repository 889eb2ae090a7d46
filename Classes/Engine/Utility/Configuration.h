#pragma once
// Capabilities of the graphics device, asked before compressed textures are uploaded.
#include "Engine/Utility/ManagerInstance.h"

class Configuration : public ManagerInstance<Configuration> {
public:
    virtual ~Configuration() = default;

    // No device here takes S3TC pictures as they are: the texture code decodes them itself.
    virtual bool supportsS3TC() const;

private:
    friend class ManagerInstance<Configuration>;
    Configuration() = default;
};
