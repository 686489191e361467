#include "platform/jni/JavaVmHost.h"

#include <gtest/gtest.h>

using platform::JavaVmHost;

namespace {

// This program starts no VM of its own, so the checks before one is made can be seen.
TEST(JavaVmHostTest, AMissingJavaPartIsNamedAndNoVmStarts) {
    platform::JavaVmSettings settings;
    settings.classPath = "/nowhere/makeover.jar";
    EXPECT_EQ(JavaVmHost::start(settings), "the game's Java part is missing: /nowhere/makeover.jar");
    EXPECT_FALSE(JavaVmHost::isRunning());
}

TEST(JavaVmHostTest, TheJarIsLookedForBesideTheLibrary) {
    std::string library = JavaVmHost::libraryPath();
    EXPECT_NE(library.find("libmakeover.so"), std::string::npos) << library;
    std::string folder = library.substr(0, library.rfind('/'));
    EXPECT_EQ(JavaVmHost::defaultClassPath(), folder + "/../java/makeover.jar");
}

}  // namespace
