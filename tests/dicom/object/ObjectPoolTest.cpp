/*
 * Tests how the pool finds, counts, moves out and drops instances. An instance reaches it in three
 * ways: `newImage` makes a temporary, known while someone holds it; `store` writes a file and
 * registers it, to be loaded on demand; `keep` makes the pool an owner of an instance or of a
 * change to it. After lowering `memoryLimit` the tests call `get` or `keep`, which make room by
 * writing kept instances to files of their own, apart from the stored ones.
 */
#include "dicom/object/DFileContext.h"
#include "tests/dicom/object/SampleLibraryTest.h"

#include <set>
#include <thread>

namespace dicom {
namespace {

class Pool : public test::SampleLibraryTest {
protected:
    /// Puts an instance into the store, and returns the size of its file.
    std::uint64_t store(const UI& name, const UI& uid, const PN& patient = "Doe") {
        application.storedFile(name).write(*newImage(uid, patient));
        pool.registerStoredFile(name);
        return std::filesystem::file_size(application.storagePath(name));
    }

    bool hasFile(const UI& name) const { return std::filesystem::exists(application.storagePath(name)); }
    bool wasMovedOut(const UI& uid) const { return std::filesystem::exists(application.movedOutPath(uid)); }
    std::string patientOf(const UI& uid) { return asImage(pool.get(uid))->getPatientsName().text; }

    static long loggedLinesWith(const std::string& text) {
        return std::ranges::count_if(
            logLines(), [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }

    /// A name that holds more on the heap than a short one.
    const PN longName{std::string(300, 'X')};
};

TEST_F(Pool, ATemporaryLeavesWithItsLastUserWhateverItsUIDHasBecome) {
    store("1.1", "1.1");
    auto temporary = newImage("2.2");
    // The pool still knows the object as 2.2. Its release must remove that entry and leave the
    // stored 1.1, whose UID it now bears.
    temporary->setSOPInstanceUID("1.1");
    EXPECT_EQ(pool.get("2.2"), temporary);
    EXPECT_NE(pool.used(), 0U);

    temporary.reset();
    EXPECT_FALSE(pool.contains("2.2"));
    EXPECT_EQ(pool.used(), 0U);
    EXPECT_EQ(patientOf("1.1"), "Doe");
}

TEST_F(Pool, AUIDStaysKnownWhileAnyOfItsCopiesLives) {
    auto first = newImage("2.2");
    auto second = newImage("2.2");
    auto third = newImage("2.2");
    third.reset();
    EXPECT_EQ(pool.get("2.2"), second);
    first.reset();
    EXPECT_EQ(pool.get("2.2"), second);

    // While it is loaded, this file's instance is a further copy.
    store("1.1", "2.2");
    // The result is dropped at once, so the loaded copy has come and gone before the next lookup.
    pool.get("1.1");
    EXPECT_EQ(pool.get("2.2"), second);

    second.reset();
    EXPECT_FALSE(pool.contains("2.2"));
}

TEST_F(Pool, AStoredInstanceIsLoadedByItsFileNameAndCountedWhileItIsHeld) {
    store("1.1", "9.9");
    auto loaded = pool.get("1.1");
    // The file name is the key: the UID 9.9 inside the file does not become known to the pool.
    EXPECT_EQ(loaded->getSOPInstanceUID().text, "9.9");
    EXPECT_EQ(pool.get("1.1"), loaded);
    EXPECT_FALSE(pool.contains("9.9"));
    EXPECT_EQ(pool.used(), ObjectPool::sizeOf(*loaded));

    loaded.reset();
    EXPECT_EQ(pool.used(), 0U);
    EXPECT_TRUE(pool.contains("1.1"));
    EXPECT_TRUE(hasFile("1.1"));
}

TEST_F(Pool, OnlyANewFileChangesWhatAStoredUIDMeans) {
    store("1.1", "1.1", "Stored");
    // A temporary with the same UID must not hide the stored file, and `held` must not keep the
    // replaced file's content in use after the second `store`.
    const auto fromDisc = newImage("1.1", "Viewed");
    const auto held = pool.get("1.1");
    EXPECT_EQ(patientOf("1.1"), "Stored");

    store("1.1", "1.1", "Replaced");
    EXPECT_EQ(patientOf("1.1"), "Replaced");
}

TEST_F(Pool, MakesRoomByWritingOutTheLeastRecentlyUsedKeptInstanceThatNobodyHolds) {
    const auto size = store("9", "9");
    const auto held = newImage("1");
    const auto viewed = newImage("2");
    pool.keep(held);
    pool.keep(application.registry.prototypeOf(sampleClassUID).create());
    pool.keep(newImage("3"));
    pool.keep(newImage("4", "Oldest"));
    // Makes 3 more recently used than 4, which leaves 4 as the first to go.
    pool.get("3");

    // One byte less than the file size of 9 on top of what is there, so moving out a single
    // instance is enough.
    pool.memoryLimit = pool.used() + size - 1;
    pool.get("9");
    EXPECT_TRUE(wasMovedOut("4"));
    EXPECT_FALSE(wasMovedOut("3"));

    pool.memoryLimit = 0;
    EXPECT_EQ(patientOf("4"), "Oldest");
    EXPECT_TRUE(wasMovedOut("3"));
    // The file of 9 and those of 3 and 4; the held 1, the merely viewed 2 and the instance from
    // plain `create` left none.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(application.storageDir), {}), 3);
}

TEST_F(Pool, PassesOverAKeptInstanceForAsLongAsItCannotBeWritten) {
    store("9", "9");
    pool.keep(newImage("1", "Unwritable"));
    pool.keep(newImage("2"));
    // A folder of that name makes the write of 1 fail until it is removed.
    std::filesystem::create_directory(application.movedOutPath("1"));

    pool.memoryLimit = 0;
    EXPECT_EQ(patientOf("9"), "Doe");
    EXPECT_THAT(logLines(), testing::Contains(testing::StartsWith(
                                "Exception caught: DFileContext: error writing file: DStream Write Error:")));
    EXPECT_TRUE(wasMovedOut("2"));
    EXPECT_EQ(patientOf("1"), "Unwritable");

    std::filesystem::remove(application.movedOutPath("1"));
    pool.get("9");
    EXPECT_TRUE(wasMovedOut("1"));
}

TEST_F(Pool, AKeptInstanceThatGrowsMovesOthersOut) {
    pool.keep(newImage("1", longName));
    const auto growing = newImage("2");
    pool.keep(growing);
    // Full to the byte, so growth by the long name needs room. 1 can go, since the pool alone
    // holds it; 2 is held here and cannot.
    pool.memoryLimit = pool.used();

    pool.keep(growing, [&] { growing->setPatientsName(longName); });
    EXPECT_TRUE(wasMovedOut("1"));
    EXPECT_LE(pool.used(), pool.memoryLimit);
}

TEST_F(Pool, AKeptInstanceForWhichNoRoomCanBeMadeInMemoryGoesStraightToItsFile) {
    pool.memoryLimit = 0;
    pool.keep(newImage("1", "First"));
    EXPECT_TRUE(wasMovedOut("1"));
    EXPECT_EQ(pool.used(), 0U);
    {
        const auto image = asImage(pool.get("1"));
        pool.keep(image, [&] { image->setPatientsName("Changed"); });
    }
    EXPECT_EQ(pool.used(), 0U);
    EXPECT_EQ(patientOf("1"), "Changed");
}

TEST_F(Pool, WhereNoRoomCanBeMadeKeepsNothingThatWouldPassTheLimitAndChangesNothing) {
    pool.keep(newImage("1"));
    // Neither instance can make room: 1 has a folder in the place of its file, and 2 is held by
    // `kept`.
    std::filesystem::create_directory(application.movedOutPath("1"));
    const auto kept = newImage("2", "Kept");
    pool.keep(kept);
    pool.memoryLimit = pool.used();
    const std::uint64_t used = pool.used();

    for (int attempt = 0; attempt < 3; ++attempt) {
        // The callback alters `kept` itself, so a refusal has to restore the old name, as the
        // check after the loop shows.
        EXPECT_THROW(pool.keep(kept, [&] { kept->setPatientsName(longName); }), DNoRoomException);
        const auto refused = newImage("3");
        EXPECT_THROW(pool.keep(refused), DNoRoomException);
        // Asked while `refused` is still held: the refusal itself takes the UID out of the pool,
        // not the end of the last use.
        EXPECT_FALSE(pool.contains("3"));
    }
    EXPECT_EQ(kept->getPatientsName().text, "Kept");
    EXPECT_EQ(pool.used(), used);
    // Each try would write the same file in vain.
    EXPECT_EQ(loggedLinesWith(application.movedOutPath("1")), 1);

    // A change that takes no more room passes even at the full limit.
    pool.keep(kept, [&] { kept->setPatientsName("K"); });
    EXPECT_EQ(patientOf("2"), "K");
}

TEST_F(Pool, AUIDNamesOneInstanceAndOnlyAStoredOneCanBeStoredAnew) {
    auto first = newImage("1");
    auto second = newImage("1");
    // Refused while `first` lives under the same UID; once that is gone, the same instance can be
    // kept.
    EXPECT_THAT([&] { pool.keep(second); }, test::failsWith(testing::HasSubstr("has come to name another")));
    EXPECT_TRUE(pool.mayBeStored(*second));
    first.reset();
    // Hands over the last reference, so that the pool is free to move the instance out below.
    pool.keep(std::exchange(second, nullptr));
    EXPECT_FALSE(pool.mayBeStored(*newImage("1")));
    // A limit of zero for one `get` forces 1 into its file. There it still bars a new instance
    // with its UID, until `discard`.
    const std::uint64_t limit = std::exchange(pool.memoryLimit, 0);
    store("9", "9");
    pool.get("9");
    pool.memoryLimit = limit;
    ASSERT_TRUE(wasMovedOut("1"));
    EXPECT_FALSE(pool.mayBeStored(*newImage("1")));
    pool.discard("1");
    EXPECT_TRUE(pool.mayBeStored(*newImage("1")));

    // A kept change to a stored instance gives way to a new file, as the file would have.
    const auto changed = asImage(pool.get("9"));
    pool.keep(changed, [&] { changed->setPatientsName("Changed"); });
    EXPECT_TRUE(pool.mayBeStored(*newImage("9")));
}

TEST_F(Pool, AChangeToAStoredInstanceOutlivesItsUserButNotInItsFile) {
    store("1", "1");
    store("2", "2");
    // The change goes to a separate moved-out file; the stored file must keep these bytes.
    const std::string stored = test::readFile(application.storagePath("1"));
    {
        const auto image = asImage(pool.get("1"));
        pool.keep(image, [&] { image->setPatientsName("Changed"); });
    }
    pool.memoryLimit = 0;
    pool.get("2");
    EXPECT_EQ(pool.used(), 0U);
    EXPECT_EQ(patientOf("1"), "Changed");
    EXPECT_EQ(test::readFile(application.storagePath("1")), stored);
}

TEST_F(Pool, DiscardingAKeptInstanceDeletesTheFileThatItWasMovedOutToAndNoOther) {
    store("9", "9");
    pool.keep(newImage("1"));
    pool.keep(newImage("2"));
    pool.keep(newImage("3"));
    pool.memoryLimit = 0;
    pool.get("9");
    ASSERT_TRUE(wasMovedOut("1") && wasMovedOut("2"));
    pool.get("3");

    // 1 has a moved-out file to delete; 9 was stored and never kept, so `discard` must leave it.
    for (const UI uid : {"1", "3", "9"})
        pool.discard(uid);
    EXPECT_FALSE(pool.contains("1") || wasMovedOut("1"));
    EXPECT_FALSE(pool.contains("3") || wasMovedOut("3"));
    EXPECT_EQ(pool.used(), 0U);
    ASSERT_TRUE(pool.contains("9"));
    EXPECT_EQ(patientOf("9"), "Doe");

    // A stored file takes the place of the kept instance and of its moved-out file, so the
    // `discard` after it has nothing to delete.
    store("2", "2", "Stored");
    EXPECT_FALSE(wasMovedOut("2"));
    pool.discard("2");
    EXPECT_EQ(patientOf("2"), "Stored");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(application.storageDir), {}), 2);
}

TEST_F(Pool, NoKeptInstanceStandsForAStoredFileAndDiscardingOneLeavesTheFileKnown) {
    store("8", "8", "Stored");
    store("9", "9", "Stored");
    const auto twin = newImage("9", "Twin");
    EXPECT_THAT([&] { pool.keep(twin); },
                test::failsWith(testing::HasSubstr("has come to name another instance")));
    // Kept first and then displaced by the file, so it cannot be kept again although it is still
    // held.
    const auto displaced = newImage("7", "Kept");
    pool.keep(displaced);
    store("7", "7", "Stored");
    EXPECT_THAT([&] { pool.keep(displaced); },
                test::failsWith(testing::HasSubstr("has come to name another")));

    {
        const auto image = asImage(pool.get("8"));
        pool.keep(image, [&] { image->setPatientsName("Changed"); });
    }
    pool.memoryLimit = 0;
    pool.get("9");
    ASSERT_TRUE(wasMovedOut("8"));
    // Only 8 has a kept change; for it `discard` brings the stored content back.
    for (const UI uid : {"7", "8", "9"}) {
        pool.discard(uid);
        ASSERT_TRUE(pool.contains(uid)) << uid.text;
        EXPECT_EQ(patientOf(uid), "Stored") << uid.text;
    }
    EXPECT_FALSE(wasMovedOut("8"));
}

TEST_F(Pool, TheScanPassesOverWhatIsNotAStoredInstance) {
    // Written but not registered, so only the scan can make it known.
    application.storedFile("1.1").write(*newImage("1.1"));
    // Five strays but four log lines: `.1.4.123`, with its leading dot, is passed over in silence.
    // The line feed in the last name must be logged as \x0A, or the name could start a log line of
    // its own.
    for (const char* stray : {"readme.txt", "1.2", "1.3/inside", ".1.4.123", "1.5\nDApplication: forged"})
        test::writeFile(application.storageDir + stray, "stray");

    const std::size_t linesBefore = logLines().size();
    pool.scanStore();
    EXPECT_TRUE(pool.contains("1.1"));
    EXPECT_FALSE(pool.contains("1.2"));
    EXPECT_FALSE(pool.contains("1.3"));
    EXPECT_EQ(pool.used(), 0U);
    // A line for each on standard error.
    const std::string ignoring = "DApplication: ignoring ";
    std::vector<std::string> lines;
    const std::vector<std::string> logged = logLines();
    // Skips what was logged before the scan; the order of the rest depends on the folder's
    // iteration, hence the unordered match.
    std::copy_if(logged.begin() + static_cast<std::ptrdiff_t>(linesBefore), logged.end(),
                 std::back_inserter(lines),
                 [](const std::string& line) { return !line.starts_with("DStream: "); });
    EXPECT_THAT(
        lines,
        testing::UnorderedElementsAre(
            ignoring + "readme.txt in the storage folder: its name is not a UID",
            ignoring + "1.2 in the storage folder: DFileContext: error reading file: DStream Read Error: "
                       "read failed at position 0x00000000: the file ends inside its preamble",
            ignoring + "1.3 in the storage folder: DFileContext: error reading file: Cannot open file: " +
                application.storageDir + "1.3 is not a regular file",
            ignoring + "1.5\\x0ADApplication: forged in the storage folder: its name is not a UID"));
}

TEST_F(Pool, NewUIDsAreWellFormedAndNeverRepeat) {
    application.uidPrefix = "1.2.840.696969.455841.";
    std::set<std::string> uids;
    for (int i = 0; i < 1000; ++i)
        uids.insert(pool.newUID().text);
    EXPECT_EQ(uids.size(), 1000U);
    EXPECT_THAT(uids,
                testing::Each(testing::MatchesRegex(R"(1\.2\.840\.696969\.455841(\.[1-9][0-9]*){2,3})")));
}

TEST_F(Pool, ConcurrentThreadsCreateResolveChangeAndRelease) {
    const std::array<UI, 3> stored{"1", "2", "3"};
    for (const UI& uid : stored)
        store(uid, uid);
    const SOP& prototype = application.registry.prototypeOf(sampleClassUID);

    constexpr int threadCount = 8;
    constexpr int rounds = 60;
    std::vector<std::jthread> threads;
    while (threads.size() < threadCount) {
        // Each round resolves a temporary, creates an unstored twin of a stored UID, and adds 1 to
        // the stored instance's number. Reading and writing it inside the callback matters: `keep`
        // must run the callbacks for an instance one at a time, or two threads could read the same
        // number and a change would be lost.
        threads.emplace_back([&] {
            for (int round = 0; round < rounds; ++round) {
                const auto temporary = prototype.createWithNewInstanceUID();
                EXPECT_EQ(SOPInstanceRef::fromSOP(*temporary).dereference(), temporary);

                const UI& uid = stored[round % stored.size()];
                const auto twin = prototype.createWithInstanceUID(uid);
                const auto image = asImage(pool.get(uid));
                pool.keep(image, [&] {
                    image->setAccessionNumber(intToString(stringToInt(image->getAccessionNumber().text) + 1));
                });
            }
        });
    }
    // Joins all threads, so the sum is read after the last change: 8 * 60 = 480, or 160 for each
    // UID.
    threads.clear();

    int changes = 0;
    for (const UI& uid : stored)
        changes += stringToInt(asImage(pool.get(uid))->getAccessionNumber().text);
    EXPECT_EQ(changes, threadCount * rounds);
}

} // namespace
} // namespace dicom
