/*
 * Checks that the log keeps a bounded history in memory and copies only some lines to standard
 * error.
 */
#include "dicom/core/Log.h"

#include "dicom/core/DException.h"

#include <gtest/gtest.h>

namespace dicom {
namespace {

TEST(Log, KeepsTheLast1024LinesInOrder) {
    // The 1025 lines push out whatever was logged before, and the line "1" as well.
    for (int line = 1; line <= 1025; ++line)
        log(std::to_string(line));

    const auto lines = logLines();
    ASSERT_EQ(lines.size(), 1024U);
    EXPECT_EQ(lines.front(), "2");
    EXPECT_EQ(lines.back(), "1025");
}

TEST(Log, RepeatsOnlyFailuresNoticesAndApplicationLinesOnStandardError) {
    testing::internal::CaptureStderr();
    // Must not reach standard error, so the text expected below lacks it.
    log("server: C-ECHO completed");
    log("DApplication: up");
    logException(DItemEncodingException());
    logNotice("DTCPContext server: refused");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "DApplication: up\nException caught: Item Encoding "
                                                      "Protocol not met: \nDTCPContext server: refused\n");
    EXPECT_EQ(logLines().back(), "DTCPContext server: refused");
}

} // namespace
} // namespace dicom
