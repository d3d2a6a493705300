/*
 * Checks how DApplication starts from the text files under etc: what init() makes of good ones,
 * and with which message and exit status it ends the process on bad ones. The fixture gives each
 * test its own working folder with a valid etc/ae-config.txt, and as the paths are relative, a
 * test sets up its case by changing files there before init(). Failing starts run inside
 * EXPECT_EXIT, in a child process, so the parent's application stays as it was and one loop can
 * try many cases on it. Files do outlast a case, so a loop has to reset those the next case
 * depends on.
 */
#include "dicom/app/DApplication.h"
#include "dicom/core/Text.h"
#include "tests/support/Files.h"
#include "tests/support/Ports.h"

#include <gmock/gmock.h>
#include <unistd.h>

#include <thread>

namespace dicom {
namespace {

namespace fs = std::filesystem;

class StartUp : public testing::Test {
protected:
    StartUp() {
        fs::current_path(folder.path());
        test::writeFile("etc/ae-config.txt", "SERVER1 " + port + " 7\n");
    }
    // Runs before the members are destroyed, so the process has left the temporary folder by the
    // time that object goes.
    ~StartUp() override { fs::current_path(previous); }

    /// For a death test: starts the application as a user whom permissions bind, which root is not.
    void initUnprivileged() {
        constexpr uid_t nobody = 65534;
        if (::geteuid() == 0) {
            // Once root is given up, both folders must still be open to the new user, so that the
            // mode of the file under test decides the outcome and not that of a folder above it.
            for (const char* name : {".", "etc"})
                fs::permissions(name, fs::perms::all);
            // Cannot be undone in this process, hence only for the child of a death test. If it
            // fails, the assertion returns before init() runs.
            ASSERT_EQ(::setuid(nobody), 0);
        }
        application.init();
    }

    // Initialised before the constructor body changes the working folder, so it holds the folder
    // to go back to.
    const fs::path previous = fs::current_path();
    const test::TemporaryFolder folder;
    const std::string port = toString(test::unusedPort());
    // Declared last, so it is destroyed first, while the folder and port objects still exist.
    DApplication application;
};

TEST_F(StartUp, ReadsTheConfiguration) {
    // As an editor that writes UTF-8 may begin them, with a byte-order mark.
    const std::string byteOrderMark = "\xEF\xBB\xBF";
    // Words may be spread over lines, and what follows the UID suffix is passed over.
    test::writeFile("etc/ae-config.txt", byteOrderMark + "SERVER1\n" + port + " 7.0.10 ignored\n");
    // Four things at once: CRLF line ends, a line holding only a blank, a title of exactly 16
    // characters, the longest accepted, and a repeated title. The later CT1 replaces the earlier,
    // which leaves two entries.
    test::writeFile("etc/dicom-AEs.txt",
                    byteOrderMark + "CT1 old 1\r\n \r\nSIXTEEN_LETTERS_\tmr  104\nCT1 new 2\n\n");
    test::writeFile("etc/storage.txt", byteOrderMark + "5000 64");
    application.init();

    EXPECT_EQ(application.ownAETitle.text, "SERVER1");
    EXPECT_EQ(application.listenerThread->port(), std::stoi(port));
    EXPECT_EQ(application.uidPrefix, "1.2.840.696969.455841.7.0.10");
    ASSERT_EQ(application.remoteAEs.size(), 2U);
    EXPECT_EQ(application.remoteAEs.at("CT1").host, "new");
    EXPECT_EQ(application.remoteAEs.at("CT1").port, 2);
    // Limits are given in megabytes and kept in bytes: 5000 << 20 is 5242880000, more than 32 bits
    // hold.
    EXPECT_EQ(application.pool.firstLimit, 5000ULL << 20);
    EXPECT_EQ(application.pool.memoryLimit, 64ULL << 20);
    EXPECT_EQ(application.storagePath("1.2.3"), "object-pool/1.2.3");
    EXPECT_TRUE(fs::is_directory("object-pool"));
}

TEST_F(StartUp, GoesOnWithoutLimitsOrCallersAndTakesAStoragePathAsItStands) {
    fs::create_directory("images");
    // The storage path is a plain prefix with no separator added: "images/ct" followed by "1.2.3"
    // gives this file name, and the pool then knows the object as "1.2.3".
    fs::copy(test::pydicomFile("test_files/CT_small.dcm"), "images/ct1.2.3");
    application.init(StorageMode::Local, nullptr, "images/ct");

    EXPECT_EQ(application.pool.firstLimit, 0U);
    EXPECT_EQ(application.pool.memoryLimit, 0U);
    EXPECT_TRUE(application.remoteAEs.empty());
    EXPECT_TRUE(application.pool.contains("1.2.3"));
}

TEST_F(StartUp, AFieldThatIsMissingOrWrongEndsTheProcessNamingItsPlace) {
    const struct {
        const char* file;
        std::string text;
        std::string place;
    } cases[] = {
        {"etc/ae-config.txt", "", "line 1, title"},
        {"etc/ae-config.txt", "KELVANE", "line 1, port"},
        {"etc/ae-config.txt", "KELVANE abc 1", "line 1, port"},
        {"etc/ae-config.txt", "KELVANE 0 1", "line 1, port"},
        {"etc/ae-config.txt", "KELVANE 99999 1", "line 1, port"},
        {"etc/ae-config.txt", "KELVANE -104 1", "line 1, port"},
        {"etc/ae-config.txt", "KELVANE\n\n" + port, "line 3, UID suffix"},
        {"etc/ae-config.txt", "KELVANE " + port + " 1a", "line 1, UID suffix"},
        {"etc/ae-config.txt", "KELVANE " + port + " 1,2", "line 1, UID suffix"},
        {"etc/ae-config.txt", "KELVANE " + port + " 12345678901234567", "line 1, UID suffix"},
        {"etc/ae-config.txt", "KELVANE " + port + " 1..2", "line 1, UID suffix"},
        {"etc/ae-config.txt", "KELVANE " + port + " .1", "line 1, UID suffix"},
        {"etc/ae-config.txt", "KELVANE " + port + " 1.", "line 1, UID suffix"},
        {"etc/ae-config.txt", "KELVANE " + port + " 01", "line 1, UID suffix"},
        {"etc/ae-config.txt", "KELVANE " + port + " 1.00", "line 1, UID suffix"},
        {"etc/ae-config.txt", "KEL\\VANE " + port + " 1", "line 1, title"},
        {"etc/ae-config.txt", "K\xC3\x89LVANE " + port + " 1", "line 1, title"},
        {"etc/ae-config.txt", "\xEF\xBB\xBF\xEF\xBB\xBFKELVANE " + port + " 1", "line 1, title"},
        {"etc/storage.txt", "", "line 1, first limit"},
        {"etc/storage.txt", "abc", "line 1, first limit"},
        {"etc/storage.txt", "500MB 64MB", "line 1, first limit"},
        {"etc/storage.txt", "-1 -1", "line 1, first limit"},
        {"etc/storage.txt", "17592186044416 64", "line 1, first limit"},
        {"etc/storage.txt", "500", "line 1, memory limit"},
        {"etc/storage.txt", "500\n64x", "line 2, memory limit"},
    };
    for (const auto& [file, text, place] : cases) {
        // Written first, so that a case for etc/storage.txt gets past a valid configuration; a
        // case for this same file overwrites it.
        test::writeFile("etc/ae-config.txt", "KELVANE " + port + " 1");
        test::writeFile(file, text);
        EXPECT_EXIT(application.init(), testing::ExitedWithCode(255),
                    testing::HasSubstr(std::string(file) + ", " + place + ")\nFatal errror"))
            << file << ": " << text;
        fs::remove("etc/storage.txt");
    }
}

TEST_F(StartUp, AFaultShowsEachByteThatIsNotPrintableAsHexAndSaysWhereItIs) {
    using namespace std::string_literals;
    // The s suffix keeps the bytes after a NUL, where a plain literal would end. Some literals are
    // split because an escape would otherwise take in the digits that follow: "\0" and "00" would
    // join into one octal escape, "\xA9" and "64" into one hex escape.
    const struct {
        const char* file;
        std::string text;
        std::string message;
    } cases[] = {
        {"etc/ae-config.txt", "KEL\0VANE 104 1"s, ": KEL\\x00VANE (etc/ae-config.txt, line 1, title)"},
        {"etc/ae-config.txt", "KELVANE 10\x7F 1", ": 10\\x7F (etc/ae-config.txt, line 1, port)"},
        {"etc/ae-config.txt", "KELVANE 104 1\0"s, ": 1\\x00 (etc/ae-config.txt, line 1, UID suffix)"},
        {"etc/dicom-AEs.txt", "C\x01T1 host 104", ": C\\x01T1 (etc/dicom-AEs.txt, line 1, title)"},
        {"etc/dicom-AEs.txt", "CT1 host 1\x1B[2J", ": 1\\x1B[2J (etc/dicom-AEs.txt, line 1, port)"},
        {"etc/dicom-AEs.txt", "CT1 host 104 \0#"s,
         "A word is too many: \\x00# (etc/dicom-AEs.txt, line 1, after port)"},
        {"etc/storage.txt",
         "5\0"
         "00 64"s,
         ": 5\\x0000 (etc/storage.txt, line 1, first limit)"},
        {"etc/storage.txt",
         "500 \xC3\xA9"
         "64",
         ": \\xC3\\xA964 (etc/storage.txt, line 1, memory limit)"},
    };
    for (const auto& [file, text, message] : cases) {
        test::writeFile("etc/ae-config.txt", "KELVANE " + port + " 1");
        test::writeFile(file, text);
        EXPECT_EXIT(application.init(), testing::ExitedWithCode(255), testing::HasSubstr(message))
            << file << ": " << printableBytes(text);
        fs::remove("etc/storage.txt");
        fs::remove("etc/dicom-AEs.txt");
    }
}

// The bound comes from counting bytes in 64 bits: 17592186044416 is 2^44, and shifted left by 20
// it would be 2^64, one too many. The number of twenty nines does not fit 64 bits even before the
// shift, and still has to be reported as too large.
TEST_F(StartUp, ASizeBeyondItsBoundIsToldSo) {
    const std::pair<std::string, std::string> cases[] = {
        {"17592186044415 64", ""},
        {"17592186044416 64", "A size is at most 17592186044415 megabytes: 17592186044416 (etc/storage.txt, "
                              "line 1, first limit)"},
        {"500 99999999999999999999",
         "A size is at most 17592186044415 megabytes: 99999999999999999999 (etc/storage.txt, line 1, memory "
         "limit)"},
        {"500 +64", "A size is a whole number of megabytes: +64 (etc/storage.txt, line 1, memory limit)"},
    };
    for (const auto& [text, message] : cases) {
        test::writeFile("etc/ae-config.txt", "KELVANE " + port + " 1");
        test::writeFile("etc/storage.txt", text);
        // An empty message marks a size that must be accepted. EXPECT_EXIT needs the child to
        // exit, so fatalExit(true) ends it with status 0 after init() has returned; the extra
        // parentheses keep the comma from splitting the macro's arguments.
        if (message.empty())
            EXPECT_EXIT((application.init(), DApplication::fatalExit(true)), testing::ExitedWithCode(0), "")
                << text;
        else
            EXPECT_EXIT(application.init(), testing::ExitedWithCode(255), testing::HasSubstr(message))
                << text;
    }
}

// The length of 10, five characters of two bytes, is passed explicitly because construction from a
// bare literal would stop at the first NUL.
TEST_F(StartUp, AFileInUTF16IsToBeSavedAsUTF8) {
    // As an editor saves "Unicode", in either byte order.
    const std::pair<std::string, std::string> marks[] = {
        {"\xFF\xFE", std::string("K\0E\0L\0 \0"
                                 "1\0",
                                 10)},
        {"\xFE\xFF", std::string("\0K\0E\0L\0 \0"
                                 "1",
                                 10)},
    };
    for (const char* file : {"etc/ae-config.txt", "etc/dicom-AEs.txt", "etc/storage.txt"})
        for (const auto& [mark, text] : marks) {
            test::writeFile("etc/ae-config.txt", "KELVANE " + port + " 1");
            test::writeFile(file, mark + text);
            EXPECT_EXIT(application.init(), testing::ExitedWithCode(255),
                        testing::HasSubstr(std::string(file) + " is in UTF-16 (it begins with " +
                                           printableBytes(mark) + "): save it as UTF-8"))
                << file;
            fs::remove("etc/storage.txt");
            fs::remove("etc/dicom-AEs.txt");
        }
}

// Unlike the lists of callers and limits, which may be absent, this file is required.
TEST_F(StartUp, WithoutItsOwnTitleAndPortTheServerDoesNotStart) {
    fs::remove("etc/ae-config.txt");
    EXPECT_EXIT(application.init(), testing::ExitedWithCode(255), "etc/ae-config.txt is missing");
}

TEST_F(StartUp, ABadTitleEndsTheProcess) {
    // The order matters: the callers' file is tried while the fixture's valid configuration is
    // still there, and only then is that one spoiled. The title has 17 characters, one too many,
    // and is the first word in both formats.
    for (const char* file : {"etc/dicom-AEs.txt", "etc/ae-config.txt"}) {
        test::writeFile(file, "SEVENTEEN_LETTERS 104 1");
        EXPECT_EXIT(application.init(), testing::ExitedWithCode(255),
                    "Exception caught: VR Encoding Protocol not met:length.*\n"
                    "Fatal errror, terminating application");
        fs::remove(file);
    }
}

// Only a file that is truly absent may count as left out. Here something exists under the name but
// cannot be read: a file without permissions, a link to nowhere, then a directory. Each is removed
// to free the name for the next.
TEST_F(StartUp, AFileThatCannotBeReadIsNotTakenForAnEmptyOne) {
    const std::pair<const char*, std::string> cases[] = {
        {"etc/ae-config.txt", "config file in ./etc"},
        {"etc/dicom-AEs.txt", "config file in ./etc"},
        {"etc/storage.txt", "etc/storage.txt"},
    };
    for (const auto& [file, subject] : cases) {
        const std::string line = "Error while accessing " + subject + ": " + file;
        test::writeFile(file, "");
        fs::permissions(file, fs::perms::none);
        EXPECT_EXIT(initUnprivileged(), testing::ExitedWithCode(255), line + ": Permission denied");
        fs::remove(file);

        fs::create_symlink("nowhere", file);
        EXPECT_EXIT(application.init(), testing::ExitedWithCode(255), line);
        fs::remove(file);

        fs::create_directory(file);
        EXPECT_EXIT(application.init(), testing::ExitedWithCode(255), line);
        fs::remove(file);
        // The first round has removed this file, and the later rounds need it valid to reach their
        // own fault.
        test::writeFile("etc/ae-config.txt", "SERVER1 " + port + " 7\n");
    }
}

TEST_F(StartUp, ALineOfTheCallersThatIsNotATitleAHostAndAPortEndsTheProcess) {
    for (const std::string line :
         {"CT1", "CT1,host,104", "# known callers", "CT1 host", "CT1 host 104x", "CT1 host -1",
          "CT1 host 65536", "CT1 host 104 MR1", "SEVENTEEN_LETTERS a 1", "CT\\1 a 1", "C\xC3\x89 a 1"}) {
        // The blank first line shows that empty lines are counted. The good line after the bad one
        // shows that fields are not taken from the next line: "CT1" alone must not use "MR1" as
        // its host.
        test::writeFile("etc/dicom-AEs.txt", "\n" + line + "\nMR1 host 104\n");
        EXPECT_EXIT(application.init(), testing::ExitedWithCode(255),
                    "etc/dicom-AEs.txt, line 2, .*\\): each line that holds anything names one caller by its "
                    "title, host and port")
            << line;
    }
}

TEST_F(StartUp, AnUncaughtExceptionEndsTheProcessWithoutAMessageBoxOnAnotherThread) {
    const auto failOnAThread = [this] {
        // Exits with 1 if the message handler is ever called, so the expected 255 proves that the
        // process ended without it.
        DApplication::setFatalMessageHandler([](const std::string&) { std::_Exit(1); });
        application.init();
        // The temporary jthread joins at the end of this statement, so the function cannot return
        // before the thread's uncaught exception has ended the process.
        std::jthread([] { throw std::runtime_error("the cause"); });
    };
    EXPECT_EXIT(failOnAThread(), testing::ExitedWithCode(255),
                " An exception has been thrown. \nException caught: the cause\nFatal errror");
}

} // namespace
} // namespace dicom
