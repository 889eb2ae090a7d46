#include "Engine/Utility/DeviceUtils.h"

void DeviceUtils::showAds() {}

void DeviceUtils::hideAds() {}

void DeviceUtils::showLeaderboard() {}

void DeviceUtils::sendHighscore(double) {}
