#include "Engine/Utility/Configuration.h"

Configuration* Configuration::getInstance() {
    static Configuration* instance = new Configuration();
    return instance;
}

bool Configuration::supportsS3TC() const { return false; }
