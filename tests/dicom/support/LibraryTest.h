#pragma once

#include "dicom/app/DApplication.h"
#include "dicom/core/DException.h"
#include "dicom/core/Log.h"
#include "tests/support/Files.h"

#include <gmock/gmock.h>

namespace test {

/// The library with every class registered and an empty store, but without configuration or server.
class LibraryTest : public testing::Test {
protected:
    LibraryTest() {
        application.storageDir = folder / "store/";
        // The limit of etc/storage.txt, which what a test keeps stays far below.
        application.pool.memoryLimit = std::uint64_t{64} << 20;
        application.fillRegistry();
        application.pool.scanStore();
    }

    TemporaryFolder folder;
    dicom::DApplication application;
};

/// Matches a function that throws a DException with this text: EXPECT_THAT([&] { ... }, failsWith("...")).
template <class Text>
auto failsWith(const Text& text) {
    return testing::ThrowsMessage<dicom::DException>(testing::Matcher<std::string>(text));
}

} // namespace test
