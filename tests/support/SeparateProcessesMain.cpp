// The main() of the tests that connect to a DataSource. It gives each test a process of its own, as ctest
// does, since the driver manager goes on using the first settings that it has read.

#include "tests/support/Process.h"

#include <gmock/gmock.h>

#include <cstdlib>
#include <filesystem>
#include <iostream>

namespace {

bool passesAlone(const testing::TestInfo& test) {
    const std::string program = std::filesystem::read_symlink("/proc/self/exe");
    const std::string name = std::string(test.test_suite_name()) + "." + test.name();
    return test::Process("exec '" + program + "' --gtest_filter=" + name).wait() == 0;
}

class Separator : public testing::EmptyTestEventListener {
    void OnTestProgramStart(const testing::UnitTest& tests) override {
        if (tests.test_to_run_count() <= 1)
            return;

        int failures = 0;
        for (int suiteIndex = 0; suiteIndex < tests.total_test_suite_count(); ++suiteIndex) {
            const testing::TestSuite& suite = *tests.GetTestSuite(suiteIndex);
            for (int index = 0; index < suite.total_test_count(); ++index)
                if (const auto& test = *suite.GetTestInfo(index); test.should_run() && !passesAlone(test))
                    ++failures;
        }
        std::cout << failures << " of " << tests.test_to_run_count() << " tests failed.\n";
        std::exit(failures == 0 ? EXIT_SUCCESS : EXIT_FAILURE);
    }
};

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::UnitTest::GetInstance()->listeners().Append(std::make_unique<Separator>().release());
    return RUN_ALL_TESTS();
}
