#include "Engine/Utility/CNotification.h"

namespace {
CNotification* s_instance = nullptr;
}

CNotification* CNotification::shared() {
    if (!s_instance) s_instance = new CNotification();
    return s_instance;
}

void CNotification::purge() {
    delete s_instance;
    s_instance = nullptr;
}

void CNotification::cancelAll() { ++cancels; }
void CNotification::startNotification() { ++starts; }
