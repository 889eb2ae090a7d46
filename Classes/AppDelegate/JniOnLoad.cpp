// The Java side loads libbrakmoor.so; the VM it runs in is kept for every later Java call.
#include "engine/jni/JniHelper.h"

#include <jni.h>

extern "C" JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void*) {
    engine::JniHelper::setJavaVM(vm);
    return JNI_VERSION_1_6;
}
