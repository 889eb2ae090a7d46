#include "Engine/Sound/CSound.h"

namespace {
CSound* s_instance = nullptr;
}

CSound* CSound::shared() {
    if (!s_instance) s_instance = new CSound();
    return s_instance;
}

void CSound::purge() {
    delete s_instance;
    s_instance = nullptr;
}

void CSound::onEnterBackground() { background = true; }
void CSound::onResumeFromBackground() { background = false; }
