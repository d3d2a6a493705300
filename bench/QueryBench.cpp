// The program as a query and retrieve server: against itself with a smaller archive, and against an
// independent one.

#include "bench/support/Report.h"
#include "dicom/app/DApplication.h"
#include "dicom/net/query/PatientRootQRMod.h"
#include "dicom/object/DFileContext.h"
#include "tests/dicom/net/support/Peer.h"
#include "tests/dicom/net/support/ServerProgram.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"
#include "tests/support/DataSource.h"
#include "tests/support/Ports.h"

#include <malloc.h>

#include <functional>
#include <iomanip>
#include <sstream>

namespace {

using bench::atMost;
using namespace test;

constexpr int imagesPerPatient = 100;
constexpr int sliceCount = 400;
constexpr int fewSlices = 40;

void require(bool condition, const std::string& otherwise) {
    if (!condition)
        throw std::runtime_error(otherwise);
}

/// Each patient has two studies of two series of 25 images.
std::string rowsOf(int imageCount) {
    const auto rows = [](const std::string& table, const std::string& values, int count) {
        return "WITH RECURSIVE numbers(n) AS (SELECT 0 UNION ALL SELECT n + 1 FROM numbers WHERE n + 1 < " +
               std::to_string(count) + ") INSERT INTO " + table + " SELECT " + values + " FROM numbers;\n";
    };
    const int patients = imageCount / imagesPerPatient;
    return rows("PATIENT (PPATIENTID, PSURNAME)", "'P' || n, 'NAME' || n", patients) +
           rows("STUDY (TSTUDYINSTANCEUID, TPATIENTID)", "'1.' || n, 'P' || (n / 2)", 2 * patients) +
           rows("SERIES (ESERIESINSTANCEUID, ESTUDYINSTANCEUID, EMODALITY)",
                "'2.' || n, '1.' || (n / 2), 'CT'", 4 * patients) +
           rows("IMAGE (ISOPINSTANCEUID, ISERIESINSTANCEUID, INUMBER)", "'3.' || n, '2.' || (n / 25), n % 25",
                imageCount);
}

/// A server over rows without files. It is asked on one association, so that no tool's start-up is timed.
class Archive {
public:
    Archive(Engine engine, int imageCount) : source_(engine), server_(folder_.path()), peer_(server_.port()) {
        source_.sql(rowsOf(imageCount));
        peer_.associate({.contexts = {{1, findUID}}});
    }

    /// At image level, which leads through all four tables.
    void findOnePatient() {
        const std::string keys = implicitElement({0x0008, 0x0052}, "IMAGE ") +
                                 implicitElement({0x0008, 0x0060}, "CT") +
                                 implicitElement({0x0010, 0x0020}, "P7");
        peer_.sendMessage(1, CommandSet::request(0x0020, findUID).withDataSet(), keys);
        int matches = 0;
        while (peer_.receiveMessage().command.hasDataSet())
            ++matches;
        require(matches == imagesPerPatient, "the query found other images than the patient's");
    }

private:
    static constexpr std::string_view findUID = dicom::PatientRootQRMod::sopClassUIDs[0];

    TemporaryFolder folder_;
    DataSource source_;
    ServerProgram server_;
    Peer peer_;
};

void compareArchiveSizes(bench::Report& report, Engine engine) {
    Archive large(engine, 100'000);
    Archive small(engine, 1'000);
    std::ostringstream name;
    name << engine << ": one patient among 100,000 images";
    report.ratio({name.str(), [&] { large.findOnePatient(); }},
                 {"among 1,000", [&] { small.findOnePatient(); }}, atMost(2));
}

/// One patient's slices, the first few in a study of their own.
void writeSlices(const std::string& store) {
    dicom::DApplication library;
    library.fillRegistry();
    std::filesystem::create_directory(store);
    for (int index = 0; index < sliceCount; ++index) {
        const std::string study = index < fewSlices ? "1.1" : "1.2";
        const std::string uid = study + ".1." + std::to_string(index);
        const auto slice = SampleImage{.instanceUID = uid, .rows = 512, .columns = 512}.make();
        slice->content().set(dicom::attr::StudyInstanceUID, study);
        slice->content().set(dicom::attr::SeriesInstanceUID, study + ".1");
        dicom::DFileContext(store + uid, platform::Links::Follow).write(*slice);
    }
}

// Without TCP_NODELAY, the tools of both sides would spend nearly all of the time waiting.
void retrieve(int port, const std::string& keys, int count) {
    const std::string output =
        outputOf("TCP_NODELAY=1 " + toolFor(port, "getscu -v -P --ignore -k PatientID=P1 " + keys));
    require(output.find("Completed Suboperations : " + std::to_string(count) + "\n") != output.npos, output);
}

void retrieveAll(int port) {
    retrieve(port, "-k QueryRetrieveLevel=PATIENT", sliceCount);
}

void compareRetrieval(bench::Report& report) {
    const TemporaryFolder folder;
    const DataSource source(Engine::SQLite);
    writeSlices(folder / "object-pool/");
    outputOf(indexerIn(folder.path()));
    const ServerProgram server(folder.path());

    retrieve(server.port(), "-k QueryRetrieveLevel=STUDY -k StudyInstanceUID=1.1", fewSlices);
    const double peakAfterFew = server.peakMegabytes();
    retrieveAll(server.port());
    report.figure("growth of peak memory from a C-GET of 40 slices to one of 400",
                  server.peakMegabytes() - peakAfterFew, "MB", atMost(1));

    const int port = test::unusedPort();
    writeFile(folder / "theirs/config", "MaxPDUSize = 16384\nMaxAssociations = 16\nAETable BEGIN\n" +
                                            std::string(serverTitle) + " " + folder / "theirs" +
                                            " R (10, 1024mb) ANY\nAETable END\n");
    outputOf("dcmqridx " + folder / "theirs" + " " + folder / "object-pool/*");
    const Process dcmqrscp("exec env TCP_NODELAY=1 dcmqrscp -c " + folder / "theirs/config" + " " +
                           std::to_string(port));
    waitUntil("dcmqrscp listens", [&] { return runCommand(toolFor(port, "echoscu")).exitCode == 0; });

    report.ratio({"C-GET of 400 CT slices", [&] { retrieveAll(server.port()); }},
                 {"dcmqrscp", [&] { retrieveAll(port); }}, atMost(1));
}

/// The indexer reads an image's attributes alone, and passes over its items: of empty ones, which cost a
/// reader the most memory for their bytes, it holds none, and it refuses more than the server takes.
void compareIndexerPeaks(bench::Report& report) {
    const TemporaryFolder folder;
    const DataSource source(Engine::SQLite);
    dicom::DApplication library;
    library.fillRegistry();
    const SampleImage image;
    const auto peakOfEntering = [&](const std::function<std::string()>& dataSet) {
        std::filesystem::remove_all(folder / "object-pool");
        std::filesystem::create_directory(folder / "object-pool");
        writeAsFile(image, dataSet(), folder / ("object-pool/" + image.instanceUID.text));
        // For the same reason, what the data set took goes back to the system first.
        ::malloc_trim(0);
        Process indexer(indexerIn(folder.path()) + " >/dev/null 2>&1");
        indexer.wait();
        return indexer.peakMegabytes();
    };

    constexpr std::size_t manyItems = 3'000'000;
    const double small = peakOfEntering([&] { return withEmptyReferences(image, 0); });
    const std::pair<std::string, std::function<std::string()>> cases[] = {
        {"3,000,000 empty items, refused", [&] { return withEmptyReferences(image, manyItems); }},
        {"99,900, nearly the most that the server takes",
         [&] { return withEmptyReferences(image, dicom::ElementReader::maxPartsFromPeer - 100); }},
        {"3,000,000 in a private sequence",
         [&] {
             return implicitElement({0x0009, 0x0010}, "KELVANE ") + bytes("09 00 00 10 FF FF FF FF") +
                    emptyItems(manyItems) + implicitElement(dicom::sequenceDelimiterTag, "") +
                    withEmptyReferences(image, 0);
         }},
    };
    for (const auto& [what, dataSet] : cases) {
        const double peak = peakOfEntering(dataSet);
        std::ostringstream detail;
        detail << std::fixed << std::setprecision(1) << "(" << peak << " MB against " << small << " MB)";
        report.figure("indexer's peak memory, an image of " + what + " / one without", peak / small, "x",
                      atMost(1.5), detail.str());
    }
}

} // namespace

int main() {
    bench::Report report;
    // While this process is small: a child counts what it holds until it begins its program.
    compareIndexerPeaks(report);
    compareArchiveSizes(report, Engine::SQLite);
    compareArchiveSizes(report, Engine::PostgreSQL);
    compareRetrieval(report);
    return report.exitCode();
}
