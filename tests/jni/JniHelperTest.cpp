// engine::JniHelper against a real JVM: look-ups, text conversion, Java errors, threads.
#include "support/Jvm.h"

#include "engine/jni/JniHelper.h"
#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>

using engine::JniHelper;
using jni_testing::Jvm;

namespace {

// Java's String.hashCode over UTF-16 code units, computed here independently of the JVM.
int javaHash(const std::u16string& units) {
    int h = 0;
    for (char16_t c : units) h = static_cast<int>(31u * static_cast<unsigned>(h) + c);
    return h;
}

int hashInJava(const std::string& utf8) {
    return JniHelper::callStaticIntMethod("java/util/Objects", "hashCode", "(Ljava/lang/Object;)I", utf8);
}

} // namespace

class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override { Jvm::env(); }
};

TEST_F(JniHelperTest, TextReachesJavaAsRealUtf8AndComesBackWhole) {
    struct Case {
        std::string utf8;
        std::u16string units;
    };
    const Case cases[] = {
        {"", u""},
        {"plain", u"plain"},
        {"\xC3\xA9t\xC3\xA9", u"\u00e9t\u00e9"},
        // Outside the basic plane: modified UTF-8 would need six bytes here.
        {"\xF0\x9F\x98\x80!", u"\U0001F600!"},
        // An embedded NUL survives (modified UTF-8 cannot carry a plain zero byte).
        {std::string("a\0b", 3), std::u16string(u"a\0b", 3)},
        // Malformed input becomes the replacement character, never a crash.
        {"x\xFFy", u"x\uFFFDy"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(hashInJava(c.utf8), javaHash(c.units)) << c.utf8;
        if (c.utf8 != "x\xFFy") {
            std::string back = JniHelper::callStaticStringMethod("java/lang/String", "valueOf",
                                                                 "(Ljava/lang/Object;)Ljava/lang/String;", c.utf8);
            EXPECT_EQ(back, c.utf8);
        }
    }
}

TEST_F(JniHelperTest, FailedLookUpsGiveTheFailureResultAndLeaveNothingPending) {
    testing_support::LogCapture log;
    JNIEnv* env = Jvm::env();
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("com/nowhere/Missing", "run", "()V"));
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "noSuchMethod", "()I"), 0);
    // The right name with the wrong signature is a missing method too.
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/String", "valueOf", "(I)I", 3), "");
    EXPECT_FALSE(JniHelper::callStaticBooleanMethod("java/lang/Boolean", "parseBoolean", "()Z"));
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.contains("class com/nowhere/Missing not found"));
    EXPECT_TRUE(log.contains("static method java/lang/Integer.noSuchMethod()I not found"));
}

TEST_F(JniHelperTest, AJavaExceptionIsClearedAndGivesTheFailureResult) {
    testing_support::LogCapture log;
    JNIEnv* env = Jvm::env();
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "12x"), 0);
    EXPECT_FALSE(env->ExceptionCheck());
    EXPECT_TRUE(log.contains("NumberFormatException"));
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "-12"), -12);
}

TEST_F(JniHelperTest, ArgumentsOfEachKindPass) {
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/String", "valueOf", "(Z)Ljava/lang/String;", true), "true");
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/Long", "toString", "(J)Ljava/lang/String;", 1234567890123LL),
              "1234567890123");
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/Double", "toString", "(D)Ljava/lang/String;", 0.5), "0.5");
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/Float", "toString", "(F)Ljava/lang/String;", 0.25f), "0.25");
    EXPECT_TRUE(
        JniHelper::callStaticBooleanMethod("java/lang/Boolean", "parseBoolean", "(Ljava/lang/String;)Z", "TRUE"));
}

TEST_F(JniHelperTest, WithoutAVmEveryCallFails) {
    JavaVM* vm = JniHelper::getJavaVM();
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod("java/lang/System", "gc", "()V"));
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "5"), 0);
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/String", "valueOf", "(I)Ljava/lang/String;", 5), "");
    JniHelper::setJavaVM(vm);
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I", "5"), 5);
}

TEST_F(JniHelperTest, ANativeThreadIsAttachedForItsCallsAndDetachedWhenItEnds) {
    auto liveThreads = [] { return JniHelper::callStaticIntMethod("java/lang/Thread", "activeCount", "()I"); };
    int before = liveThreads();
    int during = 0;
    std::string text;
    std::thread worker([&] {
        during = liveThreads();
        text = JniHelper::callStaticStringMethod("java/lang/Integer", "toString", "(I)Ljava/lang/String;", 42);
    });
    worker.join();
    EXPECT_EQ(text, "42");
    EXPECT_EQ(during, before + 1);
    EXPECT_EQ(liveThreads(), before);
}
