#pragma once
// Capabilities of the graphics device, asked before compressed textures are uploaded.
class Configuration {
public:
    static Configuration* getInstance();
    virtual ~Configuration() = default;

    // No device here takes S3TC pictures as they are: the texture code decodes them itself.
    virtual bool supportsS3TC() const;

private:
    Configuration() = default;
};
