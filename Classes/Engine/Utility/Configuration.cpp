#include "Engine/Utility/Configuration.h"

bool Configuration::supportsS3TC() const { return false; }
