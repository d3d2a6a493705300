// The program as a server: storing, against an independent one and against what any server has to spend,
// and what its associations leave behind.

#include "bench/support/Report.h"
#include "dicom/app/DApplication.h"
#include "dicom/object/SOPInstanceRef.h"
#include "platform/AtomicFile.h"
#include "tests/dicom/net/support/Peer.h"
#include "tests/dicom/net/support/ServerProgram.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"
#include "tests/support/Files.h"
#include "tests/support/Ports.h"

#include <unistd.h>

#include <chrono>
#include <iostream>
#include <thread>

namespace {

using bench::atLeast;
using bench::atMost;
namespace fs = std::filesystem;

// Divides evenly by senderCount, so that each of the 8 folders gets 50 slices.
constexpr int sliceCount = 400;
constexpr int senderCount = 8;
/// Some 16 MB of them, the data set that costs a receiver the most memory for its size.
constexpr std::size_t emptyItemCount = 1'900'000;
// At some 800 KB each they come to about 240 MB, more than the growth allowed below, so a server
// that held them all in memory would miss its goal.
constexpr int filmSessionCount = 300;
/// Some 800 KB of them, just within what a peer's data set may hold.
constexpr std::size_t emptyFilmBoxCount = 99'990;
/// A disk that the files of fewer sessions than these fill.
constexpr int smallDiskMegabytes = 200;
constexpr int sessionsForTheSmallDisk = 200;
/// Far fewer than one for each session that cannot be moved out.
constexpr double mostLinesOfAFullDisk = 20;

// Both strings go in front of a command. Unsetting the variable keeps a value exported by the
// caller out of the runs at the defaults. The env is needed in the other too: xargs starts a
// program without a shell, where a bare assignment would not work.
const std::string defaults = "env -u TCP_NODELAY ";
const std::string noDelay = "env TCP_NODELAY=1 ";

/// Writes the slices into a folder for each sender, and returns the content of one.
std::string writeSlices(const fs::path& folder) {
    dicom::DApplication library;
    library.fillRegistry();
    fs::path name;
    // Slice 10 goes to folder 2 as 1.2.3.4.10. The name is declared outside the loop because its
    // last value, slice 399 in folder 7, is the file whose content is returned.
    for (int index = 0; index < sliceCount; ++index) {
        const std::string uid = "1.2.3.4." + std::to_string(index);
        name = folder / std::to_string(index % senderCount) / uid;
        fs::create_directories(name.parent_path());
        test::SampleImage{.instanceUID = uid, .rows = 512, .columns = 512}.writeTo(name);
    }
    return test::readFile(name);
}

// With a count of 0 this is a plain image, used to warm a server up or to see whether it still
// stores.
std::string imageWithEmptyItems(std::size_t count) {
    dicom::DApplication library;
    library.fillRegistry();
    return test::withEmptyReferences({}, count);
}

/// A film session whose Referenced Film Box Sequence holds nothing but empty items, in implicit VR.
std::string filmSessionWithEmptyItems(std::size_t count) {
    // The sequence has an undefined length, so it needs the delimiter that is appended at the end.
    std::string dataSet = test::bytes("00 20 00 05 FF FF FF FF");
    const std::string emptyItem = test::bytes("FE FF 00 E0 00 00 00 00");
    // Room for one more than the items, since the closing delimiter also takes 8 bytes. For 99,990
    // items that is 8 + 99,991 * 8 = 799,936 bytes.
    dataSet.reserve(dataSet.size() + (count + 1) * emptyItem.size());
    for (std::size_t index = 0; index < count; ++index)
        dataSet += emptyItem;
    return dataSet + test::bytes("FE FF DD E0 00 00 00 00");
}

// The options make storescu search folders and their subfolders, so the parent folder sends all
// 400 slices and a numbered one its 50. The folder comes last and unquoted, which lets a caller
// put the placeholder of xargs into it.
std::string storescu(int port, const std::string& folder, const std::string& options = {}) {
    return test::toolFor(port, "storescu +sd +r " + options) + folder;
}

/// Each run stores new files, and pays for nothing that an earlier run has left unwritten.
bench::Work intoEmpty(const std::string& folder, bench::Work work) {
    // The folder is captured by copy, since the work runs after this function has returned. Its
    // parent has to exist, because a single level is created.
    work.prepare = [folder] {
        fs::remove_all(folder);
        fs::create_directory(folder);
        ::sync();
    };
    return work;
}

/// A file system of its own, mounted on the folder for as long as this lives. It needs root.
class SmallDisk {
public:
    SmallDisk(fs::path folder, int megabytes) : folder_(std::move(folder)) {
        // The mount point has to exist before anything can be mounted on it.
        fs::create_directories(folder_);
        test::outputOf("mount -t tmpfs -o size=" + std::to_string(megabytes) + "m tmpfs '" +
                       folder_.string() + "'");
    }
    // A copy would unmount the same folder a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    // The exit code is ignored, so a failing umount does not throw out of the destructor.
    ~SmallDisk() { test::runCommand("umount '" + folder_.string() + "'"); }

private:
    fs::path folder_;
};

// A storescp on an unused port, running for as long as this lives. The exec puts the tool in the
// place of its shell, so that the process held here is storescp itself.
struct Storescp {
    explicit Storescp(const std::string& commandLine)
        : process("exec " + commandLine + " " + std::to_string(port)) {
        // Asked with C-ECHO until it answers, so that no transfer meets a closed port and no
        // waiting for the start is timed.
        test::waitUntil("storescp listens",
                        [this] { return test::runCommand(test::toolFor(port, "echoscu")).exitCode == 0; });
    }

    // Has to stay before the process, whose command line is built from it: members are initialised
    // in the order of their declaration.
    const int port = test::unusedPort();
    test::Process process;
};

// Runs the comparisons over one set of slices and prepared data sets. Those that time storing
// share one server, while those that measure memory start their own, so that they don't inherit
// what earlier work has left there.
class Comparison {
public:
    // The initialisers of the members do the work: they write the slices, build the data sets and
    // start the server. The report is held by reference and has to outlive this object.
    explicit Comparison(bench::Report& report) : report_(report) {}

    // Their time is divided by ours, so a higher figure is better: 12 s against 1 s gives 12,
    // which meets the goal of at least 10.
    void withStorescp() {
        fs::create_directory(scratch_);
        const Storescp storescp(defaults + "storescp -od " + scratch_);
        // It takes too long to be run over and over.
        const auto start = std::chrono::steady_clock::now();
        test::outputOf(defaults + storescu(storescp.port, slices_));
        const std::chrono::duration<double> theirs = std::chrono::steady_clock::now() - start;

        // One work is passed, so one time comes back.
        const double ours = bench::secondsPerRun({oneSender(defaults)}).front();
        report_.figure("storescp / our server, all at their defaults", theirs.count() / ours, "x",
                       atLeast(10), detail(theirs.count(), ours));
    }

    // The floor adds up the two things a storing server has to do: receive the slices, timed with
    // a storescp that discards them, and write as many files. If these take 0.4 s and 0.6 s, the
    // server may take 1.25 s for both.
    void withTheFloor() {
        const Storescp sink(noDelay + "storescp --ignore");
        const auto writeFiles = [this] {
            for (int index = 0; index < sliceCount; ++index) {
                platform::AtomicFile file(scratch_ + std::to_string(index));
                // The content of one slice stands for all of them, so that reading the files is
                // not timed as well.
                file.write(std::as_bytes(std::span(slice_)));
                file.commit();
            }
        };
        const auto seconds = bench::secondsPerRun(
            {oneSender(noDelay), bench::command("send", noDelay + storescu(sink.port, slices_)),
             intoEmpty(scratch_, {"write", writeFiles})});
        const double floor = seconds[1] + seconds[2];
        report_.figure("our server / sending to a sink plus durable writing", seconds[0] / floor, "x",
                       atMost(1.25), detail(seconds[0], floor));
    }

    // Here ls names the folders 0 to 7, and xargs starts a storescu for each, all at the same
    // time. The eight send the same 400 slices as the one sender, and may take no longer than it
    // does.
    void withOneSender() {
        const std::string all =
            "ls " + slices_ + " | xargs -P0 -I% " + noDelay + storescu(server_.port(), slices_ + "%");
        report_.ratio(intoEmpty(store_, bench::command("eight senders", all)), oneSender(noDelay), atMost(1));
    }

    /// With a server of its own, which has not yet reached any peak.
    void withItselfEarlier() {
        const test::TemporaryFolder folder;
        const test::ServerProgram server(folder.path());
        const auto sendNewImages = [&](int rounds) {
            // New instance UIDs are invented for the images sent, so that a repeated round adds
            // files instead of sending the same instances again.
            test::outputOf(noDelay +
                           storescu(server.port(), slices_, "+II --repeat " + std::to_string(rounds)));
        };
        // The first 400 images bring the server to its working size before anything is measured.
        // The nine rounds after them add 3,600, whose names take some 0.9 MB of the 1.5 MB
        // allowed.
        sendNewImages(1);
        // The pool remembers the name of each file, in some 250 bytes.
        growth("from 400 to 4,000 images", server, atMost(1.5), [&] { sendNewImages(9); });
        growth("over 1,000 connections", server, atMost(0.5), [&] {
            for (int count = 0; count < 1000; ++count)
                test::outputOf(noDelay + test::toolFor(server.port(), "echoscu"));
        });
    }

    /// Also with a server of its own, since its peak is what counts.
    void withEmptyItemsFromEachSender() {
        const test::TemporaryFolder folder;
        const test::ServerProgram server(folder.path());
        const test::AssociateRequest storage{.contexts = {{1, test::ctImageUID}}};
        // Opens an association of its own at each call, so that the threads below share no
        // connection.
        const auto store = [&](const std::string& dataSet) {
            test::Peer peer(server.port());
            peer.associate(storage);
            return peer.ask(1, test::CommandSet::storeRequest(test::ctImageUID, "1.2.3.4.5"), dataSet)
                .status();
        };
        // What a first image costs once then belongs to the peak before, and not to the growth.
        store(imageWithEmptyItems(0));

        const double peakBefore = server.peakMegabytes();
        // Sized before the threads start, so that each writes to an element of its own without a
        // lock and no element moves.
        std::vector<std::uint16_t> statuses(senderCount);
        std::vector<std::jthread> senders;
        for (std::uint16_t& status : statuses)
            senders.emplace_back([&] { status = store(emptyItems_); });
        // Destroying a jthread joins it. The statuses and the peak are final only after this.
        senders.clear();
        std::string answers = "(answered";
        for (const std::uint16_t status : statuses)
            answers += " " + dicom::toHexString(status).substr(4);
        report_.figure("growth of peak memory, " + std::to_string(senderCount) + " senders of 16 MB of items",
                       server.peakMegabytes() - peakBefore, "MB", atMost(400), answers + ")");
    }

    /// Print is open to everybody, so what matters is that nothing of an association outlives it.
    void withFilmSessionsOneAfterAnother() {
        const test::TemporaryFolder folder;
        const test::ServerProgram server(folder.path());
        const test::AssociateRequest print{.contexts = {{1, dicom::basicFilmSessionUID}}};
        growth("over " + std::to_string(filmSessionCount) + " film sessions of 800 KB", server, atMost(100),
               [&] {
                   // The sessions come one at a time, each on a new association that is released
                   // before the next begins. A refusal throws, since sessions that were never made
                   // would pass for low memory.
                   for (int count = 0; count < filmSessionCount; ++count) {
                       test::Peer peer(server.port());
                       peer.associate(print);
                       requireSuccess("N-CREATE", createFilmSession(peer).status());
                       release(peer);
                   }
               });
    }

    /// One association may keep as many sessions as it likes, but the memory limit holds for them.
    void withFilmSessionsOnOneAssociation() {
        const test::TemporaryFolder folder;
        test::writeFile(folder / "etc/storage.txt", "500 64\n");
        const test::ServerProgram server(folder.path());
        const test::AssociateRequest print{.contexts = {{1, dicom::basicFilmSessionUID}}};

        const double before = settledMegabytes(server);
        test::Peer peer(server.port());
        peer.associate(print);
        // The request names no instance, so the UID has to be taken from the answer.
        std::string first;
        for (int count = 0; count < filmSessionCount; ++count) {
            const auto created = createFilmSession(peer);
            requireSuccess("N-CREATE", created.status());
            if (count == 0)
                first = created.command.uid(test::CommandSet::affectedInstance);
        }
        // Asks for the oldest session after 299 others have followed it, to show that keeping
        // memory low has not lost it.
        const auto set = test::CommandSet::request(0x0120, dicom::basicFilmSessionUID)
                             .set(test::CommandSet::requestedInstance, first)
                             .withDataSet();
        requireSuccess("N-SET of the first session",
                       peer.ask(1, set, test::bytes("00 20 10 00 02 00 00 00 '3 '")).status());
        // Measured while the association is still open and all its sessions exist.
        const double open = settledMegabytes(server);
        release(peer);
        const double ended = settledMegabytes(server);

        const std::string sessions = std::to_string(filmSessionCount) + " film sessions";
        report_.figure("growth of memory while one association makes " + sessions, open - before, "MB",
                       atMost(150), "(of 800 KB; its first still answers N-SET)");
        report_.figure("growth of memory after that association has ended", ended - before, "MB",
                       atMost(150));
    }

    /// Where the sessions that would be moved out cannot be written, those that would pass the limit are
    /// refused, and the disk is the store's again once their association has ended.
    void withFilmSessionsOnAFullDisk() {
        const test::TemporaryFolder folder;
        test::writeFile(folder / "etc/storage.txt", "500 64\n");
        // The order of these declarations matters. On the way out the server stops first, then the
        // disk is unmounted, which would fail while files on it are open, and the folder beneath
        // goes last.
        const SmallDisk disk(folder / "object-pool", smallDiskMegabytes);
        const test::ServerProgram server(folder.path());
        // Film sessions go over context 1 and the image over context 3, since the IDs of
        // presentation contexts have to be odd.
        const test::AssociateRequest print{
            .contexts = {{1, dicom::basicFilmSessionUID}, {3, test::ctImageUID}}};

        const double before = settledMegabytes(server);
        test::Peer peer(server.port());
        peer.associate(print);
        int refused = 0;
        for (int count = 0; count < sessionsForTheSmallDisk; ++count) {
            const std::uint16_t status = createFilmSession(peer).status();
            // A refusal for lack of resources is expected here and counted. Any other status but
            // success ends the benchmark.
            if (status == resourceLimitation)
                ++refused;
            else
                requireSuccess("N-CREATE", status);
        }
        // Read before the release, so that it covers the sessions and nothing that follows them.
        const double peak = server.peakMegabytes();
        release(peer);
        const double ended = settledMegabytes(server);

        // A new association, as the first is over. Its image can be stored only if the disk has
        // room again.
        test::Peer sender(server.port());
        sender.associate(print);
        requireSuccess(
            "C-STORE after the association",
            sender
                .ask(3, test::CommandSet::storeRequest(test::ctImageUID, "1.2.3.4.5"), imageWithEmptyItems(0))
                .status());
        const std::string log = test::readFile(folder / "server.log");
        std::size_t diskFull = 0;
        // Counts each occurrence in the log, going on one character after the last one found.
        for (auto at = log.find(noSpace); at != log.npos; at = log.find(noSpace, at + 1))
            ++diskFull;

        const std::string sessions = std::to_string(sessionsForTheSmallDisk) + " film sessions";
        const std::string onTheDisk = " on a disk of " + std::to_string(smallDiskMegabytes) + " MB";
        report_.figure("growth of peak memory while one association makes " + sessions + onTheDisk,
                       peak - before, "MB", atMost(150),
                       "(" + std::to_string(refused) + " refused with 0213; a C-STORE after it succeeds)");
        report_.figure("growth of memory after that association has ended", ended - before, "MB",
                       atMost(150));
        report_.figure("lines that say the disk is full, over those " + sessions, double(diskFull), "",
                       atMost(mostLinesOfAFullDisk));
    }

private:
    static constexpr std::uint16_t resourceLimitation = 0x0213;
    static constexpr std::string_view noSpace = "No space left on device";

    // The yardstick of three comparisons: all 400 slices over one association, into an emptied
    // store. The environment is one of the two prefixes above.
    bench::Work oneSender(const std::string& environment) const {
        return intoEmpty(store_,
                         bench::command("one sender", environment + storescu(server_.port(), slices_)));
    }

    // Milliseconds are cut off and not rounded: 1.2349 s is shown as 1234 ms.
    static std::string detail(double seconds, double yardstick) {
        return "(" + std::to_string(int(seconds * 1000)) + " ms against " +
               std::to_string(int(yardstick * 1000)) + " ms)";
    }

    /// A connection's thread ends a moment after its peer.
    static void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(200)); }

    // Waits first, so that the threads of connections just closed are not counted.
    static double settledMegabytes(const test::Process& server) {
        settle();
        return server.residentMegabytes();
    }

    /// On the context 1 of a film session.
    test::ReceivedMessage createFilmSession(test::Peer& peer) const {
        // Returns the whole answer, because one caller needs the UID in it besides the status.
        return peer.ask(1, test::CommandSet::request(0x0140, dicom::basicFilmSessionUID).withDataSet(),
                        filmBoxes_);
    }

    // Asks for the release of the association and then reads until the connection ends, so that a
    // measurement after it does not find the association still open.
    static void release(test::Peer& peer) {
        peer.send(test::pdu(5, test::bytes("00 00 00 00")));
        peer.receiveToTheEnd();
    }

    // Warnings throw too, since zero alone counts as success.
    static void requireSuccess(std::string_view request, std::uint16_t status) {
        if (status != 0)
            throw std::runtime_error(std::string(request) + " answered " + dicom::toHexString(status));
    }

    // Measures the server before and after the work. Memory may grow up to the given goal, but a
    // single thread or descriptor more than before misses its own.
    void growth(const std::string& span,
                const test::Process& server,
                bench::Goal megabytes,
                const std::function<void()>& work) {
        const auto measure = [&server] {
            settle();
            return std::tuple(server.residentMegabytes(), server.threads(), server.descriptors());
        };
        const auto [memoryBefore, threadsBefore, descriptorsBefore] = measure();
        work();
        const auto [memory, threads, descriptors] = measure();
        report_.figure("growth of memory " + span, memory - memoryBefore, "MB", megabytes);
        report_.figure("growth of threads " + span, threads - threadsBefore, "", atMost(0));
        report_.figure("growth of descriptors " + span, descriptors - descriptorsBefore, "", atMost(0));
    }

    // The order of the members is that of their making: the folder, the paths in it, the slices
    // and data sets, and the server last. They go in reverse, so the server has stopped before its
    // folder is removed.
    bench::Report& report_;
    const test::TemporaryFolder folder_;
    // The paths end in a slash because file names are simply appended to them.
    const std::string slices_ = folder_ / "slices/";
    const std::string scratch_ = folder_ / "scratch/";
    const std::string store_ = folder_ / "object-pool/";
    // This initialiser also writes all the slices to the disk, which the comparisons rely on.
    const std::string slice_ = writeSlices(slices_);
    const std::string emptyItems_ = imageWithEmptyItems(emptyItemCount);
    const std::string filmBoxes_ = filmSessionWithEmptyItems(emptyFilmBoxCount);
    const test::ServerProgram server_{folder_.path()};
};

} // namespace

int main() try {
    bench::Report report;
    Comparison compare(report);
    compare.withStorescp();
    compare.withTheFloor();
    compare.withOneSender();
    compare.withItselfEarlier();
    compare.withEmptyItemsFromEachSender();
    compare.withFilmSessionsOneAfterAnother();
    compare.withFilmSessionsOnOneAssociation();
    // Stands last because its mount needs root: without it, the other comparisons have run by the
    // time this one fails.
    compare.withFilmSessionsOnAFullDisk();
    return report.exitCode();
} catch (const std::exception& failure) {
    // Caught, so that the servers stop and the folders and the disk are taken away on the way out.
    std::cerr << failure.what() << '\n';
    return 1;
}
