#include "dicom/object/DFileContext.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"
#include "tests/support/DataSource.h"

namespace {

using namespace dicom;
using namespace test;
using namespace testing;

class Indexer : public LibraryTest, public WithParamInterface<Engine> {
protected:
    Indexer() { std::filesystem::create_directory(folder / "object-pool"); }

    void store(
        const std::string& name, const std::function<void(DataSet&)>& change = [](DataSet&) {}) {
        const auto image = SampleImage{.instanceUID = name}.make();
        change(image->content());
        DFileContext(folder / ("object-pool/" + name)).write(*image);
    }

    std::string index() { return outputOf(indexerIn(folder.path())); }

    std::string rowCounts() {
        return source.sql("SELECT (SELECT count(*) FROM PATIENT), (SELECT count(*) FROM STUDY),"
                          "(SELECT count(*) FROM SERIES), (SELECT count(*) FROM IMAGE)");
    }

    DataSource source{GetParam()};
};

INSTANTIATE_TEST_SUITE_P(, Indexer, Values(Engine::SQLite, Engine::PostgreSQL), PrintToStringParamName());

TEST_P(Indexer, AddsWhatIsNewAndReportsWhatItCannotRead) {
    store("1.2");
    store("1.3");
    writeFile(folder / "object-pool/1.1", readFile(folder / "object-pool/1.2").substr(0, 400));
    writeFile(folder / "object-pool/notes.txt", "not an image");
    writeFile(folder / "object-pool/.1.4.777", "still arriving");

    EXPECT_THAT(index(), AllOf(HasSubstr("cannot enter object-pool/1.1"), HasSubstr("notes.txt"),
                               EndsWith("2 added, 0 already known, 2 left out\n")));
    EXPECT_EQ(rowCounts(), "1|1|1|2\n");

    store("1.4", [](DataSet& image) { image.set(attr::SeriesInstanceUID, "1.2.3.9"); });
    EXPECT_THAT(index(), EndsWith("1 added, 2 already known, 2 left out\n"));
    EXPECT_EQ(rowCounts(), "1|1|2|3\n");
}

TEST_P(Indexer, EntersAwkwardValuesUnderTheNameOfTheirFile) {
    store("1.1", [](DataSet& image) {
        image.set(attr::SOPInstanceUID, "9.9");
        image.set(attr::PatientsName, "M\xFCLLER'); --^Ann^Middle");
        image.set(attr::PatientsBirthDate, "00000000");
        image.set(attr::StudyDate, "20240229");
        image.set(attr::StudyTime, "090507.25");
        image.set(attr::SeriesDate, "20230229");
        image.set(attr::SeriesTime, "");
        image.set(attr::ImageNumber, "+007");
    });
    index();
    EXPECT_EQ(source.sql("SELECT PSURNAME, PNAME, PDATEOFBIRTH, TDATE, TTIME, EDATE, ETIME, INUMBER,"
                         "ISOPINSTANCEUID FROM PATIENT, STUDY, SERIES, IMAGE"),
              "M\xFCLLER'); --|Ann||2024-02-29|09:05:07|||7|1.1\n");
}

TEST_P(Indexer, KeepsPatientsWithoutAnIDApart) {
    for (const std::string number : {"1", "2"})
        store("1." + number, [&](DataSet& image) {
            image.set(attr::PatientID, "");
            image.set(attr::PatientsName, "Name" + number);
            image.set(attr::StudyInstanceUID, "5." + number);
            image.set(attr::SeriesInstanceUID, "6." + number);
        });
    index();
    EXPECT_EQ(
        source.sql("SELECT PSURNAME, TSTUDYINSTANCEUID FROM PATIENT JOIN STUDY ON TPATIENTID = PPATIENTID"
                   " ORDER BY 1"),
        "Name1|5.1\nName2|5.2\n");
}

TEST_P(Indexer, FailsWhenTheDatabaseDoes) {
    store("1.1");
    source.sql("ALTER TABLE IMAGE RENAME COLUMN ITIME TO GONE");
    EXPECT_EQ(runCommand(indexerIn(folder.path())).exitCode, 1);
    EXPECT_EQ(rowCounts(), "0|0|0|0\n");

    source.takeDown();
    EXPECT_EQ(runCommand(indexerIn(folder.path())).exitCode, 1);
}

} // namespace
