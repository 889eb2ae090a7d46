#pragma once
// A clean process on the real Java side: the VM is up, the Java side's records are empty and the
// platform bridge starts afresh.
#include "support/AppFixture.h"
#include "Jvm.h"

namespace jni_testing {

class JavaFixture : public testing_support::AppFixture {
protected:
    void SetUp() override {
        Jvm::env();
        JavaSide::reset();
        AppFixture::SetUp();
    }
};

} // namespace jni_testing
