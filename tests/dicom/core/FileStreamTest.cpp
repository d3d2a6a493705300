/*
 * Writes and reads real files in temporary folders to check buffering, replacement on commit and
 * the wording of failures. An output stream leaves the file at its path untouched until commit(),
 * so the tests commit before they read back; an output destroyed earlier leaves nothing behind.
 * Two tests lower process-wide resource limits, which must be restored before anything else needs
 * files.
 */
#include "dicom/core/DBinaryFileStream.h"
#include "tests/dicom/support/LibraryTest.h"

#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <numeric>

namespace dicom {
namespace {

using test::failsWith;

// Counts hidden files too, so a temporary file left behind would show.
std::ptrdiff_t filesIn(const test::TemporaryFolder& folder) {
    return std::distance(std::filesystem::directory_iterator(folder.path()), {});
}

TEST(FileStream, MovesPiecesOfEverySizeAcrossItsBuffer) {
    const test::TemporaryFolder folder;
    // The sizes lie around 16384 bytes, and the small ones shift the pieces after them off its
    // multiples.
    const std::size_t pieces[] = {1, 16383, 2, 16384, 7, 16385, 9000, 9000, 100000, 3};
    std::string content(std::accumulate(std::begin(pieces), std::end(pieces), std::size_t{0}), '\0');
    // As 251 does not divide 16384, a block repeated or moved by that distance would not match.
    for (std::size_t i = 0; i < content.size(); ++i)
        content[i] = static_cast<char>(i % 251);

    DBinaryFileStream output(folder / "file", StreamMode::Output, platform::Links::Follow);
    for (const std::size_t size : pieces)
        output.write(&content[output.byteCount()], size);
    output.commit();
    EXPECT_EQ(test::readFile(folder / "file"), content);

    CustomStream input(folder / "file", platform::Links::Follow);
    std::string read(content.size(), '\0');
    for (const std::size_t size : pieces)
        input.read(&read[input.byteCount()], size);
    EXPECT_EQ(read, content);
    EXPECT_TRUE(input.atEnd());

    // Going back must still work after the end has been reached.
    input.seek(300);
    input.read(read.data(), 1);
    EXPECT_EQ(read[0], content[300]);
}

TEST(FileStream, LeavesTheOldFileAndNoOtherUnlessCommitted) {
    const test::TemporaryFolder folder;
    test::writeFile(folder / "file", "old");
    {
        const std::string large(100000, 'x');
        DBinaryFileStream output(folder / "file", StreamMode::Output, platform::Links::Follow);
        output.write(large.data(), large.size());
        EXPECT_EQ(test::readFile(folder / "file"), "old");
    }
    EXPECT_EQ(test::readFile(folder / "file"), "old");
    EXPECT_EQ(filesIn(folder), 1);
}

TEST(FileStream, HoldsEveryDescriptorThatItNeedsBeforeItReplacesAFile) {
    const test::TemporaryFolder folder;
    test::writeFile(folder / "file", "old");
    DBinaryFileStream output(folder / "file", StreamMode::Output, platform::Links::Follow);
    output.write("new", 3);

    rlimit usual;
    ::getrlimit(RLIMIT_NOFILE, &usual);
    // A soft limit of 0 lets no new descriptor be opened, while those already open still work. The
    // hard limit stays, so that the usual one can be restored, which readFile() needs.
    const rlimit none{0, usual.rlim_max};
    ::setrlimit(RLIMIT_NOFILE, &none);
    EXPECT_NO_THROW(output.commit());
    ::setrlimit(RLIMIT_NOFILE, &usual);
    EXPECT_EQ(test::readFile(folder / "file"), "new");
}

TEST(FileStream, SaysWhatFailed) {
    const test::TemporaryFolder folder;
    test::writeFile(folder / "short", std::string(141, 'x'));
    ASSERT_EQ(::mkfifo((folder / "pipe").c_str(), 0600), 0);

    CustomStream input(folder / "short", platform::Links::Follow);
    // One of the 141 bytes is left for a read of two; the message gives the position where that
    // read began, 140 or 8C.
    input.skip(140);
    std::array<char, 2> two{};
    EXPECT_THAT([&] { input.read(two.data(), two.size()); },
                failsWith("DStream Read Error: read failed at position 0x0000008C: the file ends"));
    EXPECT_THAT([&] { input.write(two.data(), two.size()); },
                failsWith("DStream Write Error:Stream not in output mode"));

    std::filesystem::create_symlink(folder / "short", folder / "link");
    // The pipe has no writer, so an open that waited for one would hang the test.
    const std::pair<std::string, std::string> refusals[] = {
        {"missing", ": No such file or directory"},
        {".", " is not a regular file"},
        {"pipe", " is not a regular file"},
        {"link", " is not a regular file"},
    };
    for (const auto& refusal : refusals) {
        const std::string path = folder / refusal.first;
        EXPECT_THAT([&] { CustomStream stream(path, platform::Links::Refuse); },
                    failsWith("Cannot open file: " + path + refusal.second));
    }
    EXPECT_EQ(CustomStream(folder / "link", platform::Links::Follow).limit(), 141);
    EXPECT_THAT(
        [&] { DBinaryFileStream stream(folder / "no/file", StreamMode::Output, platform::Links::Follow); },
        failsWith("DStream Write Error:unable to open file " + folder / "no/file" +
                  " for writing : " + folder / "no" + ": No such file or directory"));

    // Unlike a folder's permissions, a limit on the size of files binds root too.
    DBinaryFileStream output(folder / "large", StreamMode::Output, platform::Links::Follow);
    const std::string large(100000, 'x');
    rlimit usual;
    ::getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit small{1000, usual.rlim_max};
    // By default this signal ends the process; ignored, it lets the write fail with an error that
    // can be checked.
    std::signal(SIGXFSZ, SIG_IGN);
    ::setrlimit(RLIMIT_FSIZE, &small);
    EXPECT_THAT([&] { output.write(large.data(), large.size()); },
                failsWith("DStream Write Error: write failed at position 0x00000000: " + folder / "large" +
                          ": File too large"));
    ::setrlimit(RLIMIT_FSIZE, &usual);
}

} // namespace
} // namespace dicom
