// Runs a test with libvaskor.so loaded into a real Java virtual machine, beside the activity and the asset
// reader in java/. The machine checks every JNI call; a warning or a leaked reference fails the test.
#pragma once

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>

namespace vaskor {

class JvmFixture : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// Sets a system property, through which the Java classes learn their folders.
    static void setProperty(const std::string& name, const std::string& value);

    driver::TemporaryFolder packaged;
    driver::TemporaryFolder writable;
};

}  // namespace vaskor
