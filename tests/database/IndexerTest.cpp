/*
 * Runs the indexer on a folder of images with a database of either engine, and judges it by its
 * output, its exit status and the rows it leaves. The tests work in rounds: store() and its
 * relatives write files into object-pool, index() runs the program, and source.sql() or patients()
 * reads the tables. Later rounds replace, damage or remove files, so that the next run has to
 * bring the rows into line with them. The order of storing matters, because the values of a
 * patient or study follow the latest file.
 */
#include "database/ImageEntry.h"
#include "dicom/core/Log.h"
#include "dicom/net/query/QueryDatabase.h"
#include "dicom/object/DFileContext.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleImage.h"
#include "tests/support/Command.h"
#include "tests/support/DataSource.h"
#include "tests/support/Process.h"

namespace {

using namespace dicom;
using namespace test;
using namespace testing;

class Indexer : public LibraryTest, public WithParamInterface<Engine> {
protected:
    // The indexer refuses to run without this folder, with exit status 3.
    Indexer() { std::filesystem::create_directory(folder / "object-pool"); }

    void store(
        const std::string& name, const std::function<void(DataSet&)>& change = [](DataSet&) {}) {
        // The name serves as both the file's name and the image's UID, which the indexer requires
        // to agree. Images that `change` leaves alone share one patient, one study and one series.
        const auto image = SampleImage{.instanceUID = name}.make();
        change(image->content());
        DFileContext(pathOf(name), platform::Links::Follow).write(*image);
        // The file system's own clock is too coarse to tell which of two files came last.
        std::filesystem::last_write_time(pathOf(name), clock += std::chrono::seconds(1));
    }

    /// Stores an image whose value, written as `written`, then had its bytes changed to `sent`.
    template <class Holder>
    void storeSending(const std::string& name,
                      const Attribute<Holder>& attribute,
                      const std::string& written,
                      const std::string& sent,
                      const std::string& patientID = "ALICE") {
        store(name, [&](DataSet& image) {
            // Set before the attribute, so that the attribute wins where it is the patient's ID
            // itself.
            image.set(attr::PatientID, patientID);
            image.set(attribute, written);
        });
        std::string file = readFile(pathOf(name));
        // The library would not write such a value, so the bytes are changed in the finished file.
        // `sent` has to be as long as `written`, or the lengths in the file would no longer fit,
        // and `written` must not occur earlier in the file.
        writeFile(pathOf(name), file.replace(file.find(written), written.size(), sent));
    }

    /// Stores images such as "1.2.3", which is of study "1" and series "1.2".
    void storeAs(const std::string& id, const std::string& surname, const std::vector<std::string>& names) {
        for (const std::string& name : names)
            store(name, [&](DataSet& image) {
                image.set(attr::PatientID, id);
                image.set(attr::PatientsName, surname);
                // The parts of a name have to be single digits: "1.2.3" is cut after 1 and after 3
                // characters. Names that begin alike thus fall into the same study or series.
                image.set(attr::StudyInstanceUID, name.substr(0, 1));
                image.set(attr::SeriesInstanceUID, name.substr(0, 3));
            });
    }

    std::string pathOf(const std::string& name) const { return folder / ("object-pool/" + name); }

    /// "A ALICE: 1.1.1 1.1.2; B BOB: 2.1.1". A row without children shows as an image "-".
    std::string patients() {
        // The left joins keep a patient whose studies, series or images are gone, so that a row
        // left behind by mistake shows up as "-". Sorting by patient puts the images of one
        // together, which the grouping below needs.
        std::string text;
        std::string previous;
        for (const std::string& line :
             split(source.sql(
                       "SELECT PPATIENTID || ' ' || PSURNAME, coalesce(ISOPINSTANCEUID, '-') FROM PATIENT"
                       " LEFT JOIN STUDY ON TPATIENTID = PPATIENTID"
                       " LEFT JOIN SERIES ON ESTUDYINSTANCEUID = TSTUDYINSTANCEUID"
                       " LEFT JOIN IMAGE ON ISERIESINSTANCEUID = ESERIESINSTANCEUID ORDER BY 1, 2"),
                   '\n')) {
            const std::vector<std::string> row = split(line, '|');
            // Passes over the empty piece after the last line break.
            if (row.size() < 2)
                continue;
            // Starts a group when the patient differs from that of the row before, and remembers
            // the new one in the same step.
            if (std::exchange(previous, row[0]) != row[0])
                text += (text.empty() ? "" : "; ") + row[0] + ":";
            text += " " + row[1];
        }
        return text;
    }

    /// Its output. Its exit status says whether it left out a file.
    std::string index() {
        const auto [exitCode, output] = runCommand(indexerIn(folder.path()));
        // Status 0 means that no file was left out and 2 that some were. The space before the 0
        // matters, as "10 left out" would otherwise match too. Runs meant to break off call
        // runCommand() instead, since they end without this line.
        EXPECT_EQ(exitCode, output.ends_with(" 0 left out\n") ? 0 : 2) << output;
        return output;
    }

    /// The indexer's peak memory in a run.
    double peakMegabytesOfIndexing() {
        // This is a full run, so it also enters the images, and tests check the rows after it.
        Process indexer(indexerIn(folder.path()) + " >/dev/null");
        indexer.wait();
        return indexer.peakMegabytes();
    }

    std::string rowCounts() {
        return source.sql("SELECT (SELECT count(*) FROM PATIENT), (SELECT count(*) FROM STUDY),"
                          "(SELECT count(*) FROM SERIES), (SELECT count(*) FROM IMAGE)");
    }

    DataSource source{GetParam()};
    // Starts at the present and moves on by a second with each file stored, so that a file stored
    // again has a new time, later than those before it.
    std::filesystem::file_time_type clock = std::filesystem::file_time_type::clock::now();
};

INSTANTIATE_TEST_SUITE_P(, Indexer, Values(Engine::SQLite, Engine::PostgreSQL), PrintToStringParamName());

TEST_P(Indexer, AddsWhatIsNewAndReportsWhatItCannotReadOrFind) {
    store("1.2");
    store("1.3");
    // Cut after 400 bytes, which is the position 0x00000190 in the message expected.
    writeFile(folder / "object-pool/1.1", readFile(folder / "object-pool/1.2").substr(0, 400));
    writeFile(folder / "object-pool/notes.txt", "not an image");
    // The name holds a line break and an escape sequence. Printed as they are, they would forge a
    // second message and clear the terminal, so the output has to show them as \x0A and \x1B.
    writeFile(folder / "object-pool/1.4\nkelvane-index: cannot enter \x1B[2J", "not an image");
    // A name that starts with a dot is that of a file still being written. It is passed over
    // without a message, and is not among the 10 left out.
    writeFile(folder / "object-pool/.1.4.777", "still arriving");
    // Entered under the UID that it holds, this image would clash with the real 1.3.
    store("1.5", [](DataSet& image) { image.set(attr::SOPInstanceUID, "1.3"); });
    store("1.6", [](DataSet& image) { image.set(attr::StudyInstanceUID, ""); });
    SampleImage{.instanceUID = "1.7"}.writeTo(folder / "1.7");
    // The link leads to a good image, yet it is refused, as only regular files are taken.
    std::filesystem::create_symlink(folder / "1.7", pathOf("1.7"));
    std::filesystem::create_symlink(folder / "gone", pathOf("1.8"));
    std::filesystem::create_directory(pathOf("1.9"));
    storeSending("3.1", attr::PatientsName, "AB_CD", "AB\\CD");
    store("3.2", [](DataSet& image) { image.set(attr::PatientID, "SMITH,J"); });

    const std::string output = index();
    EXPECT_THAT(
        output,
        AllOf(HasSubstr("cannot enter object-pool/1.1: DStream Read Error: read failed at position "
                        "0x00000190: the file ends inside the"),
              HasSubstr("cannot enter object-pool/notes.txt: its name is not a UID\n"),
              HasSubstr("cannot enter object-pool/1.4\\x0Akelvane-index: cannot enter \\x1B[2J: its name "
                        "is not a UID\n"),
              HasSubstr("object-pool/1.5: its SOPInstanceUID is 1.3"),
              HasSubstr("object-pool/1.6: it has no StudyInstanceUID"),
              HasSubstr("object-pool/1.7: Cannot open file: object-pool/1.7 is not a regular file"),
              HasSubstr("object-pool/1.8: Cannot open file: object-pool/1.8 is not a regular file"),
              HasSubstr("object-pool/1.9: Cannot open file: object-pool/1.9 is not a regular file"),
              HasSubstr("object-pool/3.1: VR Encoding Protocol not met:unexpected character "
                        "repertoire [(0010,0010) PatientsName]"),
              HasSubstr("object-pool/3.2: its ID holds a comma, which a key takes for a list "
                        "[(0010,0020) PatientID]"),
              EndsWith("2 added, 0 already known, 10 left out\n")));
    // A line for each file left out, and the summary.
    EXPECT_EQ(std::ranges::count(output, '\n'), 11) << output;
    // One patient, one study and one series, which the images 1.2 and 1.3 share. The files left
    // out have created no rows.
    EXPECT_EQ(rowCounts(), "1|1|1|2\n");

    // A new file, now with a name that is a UID. Its series is new as well, so series go from 1 to
    // 2 and images from 2 to 3, while the 10 bad files are reported again.
    store("1.4", [](DataSet& image) { image.set(attr::SeriesInstanceUID, "1.2.3.9"); });
    EXPECT_THAT(index(), EndsWith("1 added, 2 already known, 10 left out\n"));
    EXPECT_EQ(rowCounts(), "1|1|2|3\n");
}

TEST_P(Indexer, TheCommandThatTheServerGivesRunsInTheServersFolder) {
    store("1.2");
    const std::filesystem::path settings = std::getenv("ODBCINI");
    const std::filesystem::path previous = std::filesystem::current_path();
    // As the server gives it, wherever it runs, with ODBCINI as it was set for the server, and pasted in
    // another folder.
    const std::pair<std::string, std::string> cases[] = {
        {"var", "var/odbc.ini"},
        {"it's here", folder / "it's here/odbc.ini"},
    };
    // The first run adds the image and the second finds it known, so the counts expected are "1
    // added, 0 already known" and then "0 added, 1 already known". The second place has a space
    // and an apostrophe, which the command has to quote for the shell.
    for (int added = 1; const auto& [place, odbcIni] : cases) {
        std::filesystem::create_directory(folder / place);
        std::filesystem::copy_file(settings, folder.path() / place / "odbc.ini");
        // The command is made from the folder and the ODBCINI of this process, so both are set as
        // the server would have them. Both are put back before the command runs, for it has to
        // work without them.
        std::filesystem::current_path(folder.path());
        ::setenv("ODBCINI", odbcIni.c_str(), true);
        const std::string command = indexerCommand(KELVANE_BUILD_DIR "/kelvane");
        ::setenv("ODBCINI", settings.c_str(), true);
        std::filesystem::current_path(previous);

        // Run from the root, where the relative var/odbc.ini of the first case would lead nowhere
        // unless the command takes care of it.
        const CommandResult run = runCommand("cd / && " + command);
        EXPECT_EQ(run.exitCode, 0) << command << "\n" << run.output;
        EXPECT_THAT(run.output, EndsWith(std::to_string(added) + " added, " + std::to_string(1 - added) +
                                         " already known, 0 left out\n"))
            << command;
        added = 0;
    }
}

TEST_P(Indexer, ReadsTheAttributesOfAnImageAndPassesOverItsPixels) {
    store("1.1");
    // What a run needs with small images alone. The runs below are measured against it, since the
    // program and its driver take memory of their own.
    const double small = peakMegabytesOfIndexing();

    // 16384 x 16384 pixels of 16 bits, 512 MiB, nearly all of them in a hole of the file system.
    store("1.2");
    std::string file = readFile(pathOf("1.2"));
    const auto patch = [&](const std::string& from, const std::string& to) {
        ASSERT_NE(file.find(from), file.npos);
        file.replace(file.find(from), from.size(), to);
    };
    // The rows go from 4 to 16384 and the columns from 6 to 16384, with the low byte first: 00 40
    // is 0x4000. The length of the pixels goes from 0x30, which is 4 x 6 x 2 bytes, to 0x20000000,
    // which is 16384 x 16384 x 2.
    patch(bytes("28 00 10 00 02 00 00 00 04 00"), bytes("28 00 10 00 02 00 00 00 00 40"));
    patch(bytes("28 00 11 00 02 00 00 00 06 00"), bytes("28 00 11 00 02 00 00 00 00 40"));
    patch(bytes("E0 7F 10 00 30 00 00 00"), bytes("E0 7F 10 00 00 00 00 20"));
    // The pixels are the last 48 bytes of the file.
    const std::size_t pixelsStart = file.size() - 48;
    writeFile(pathOf("1.2"), file);
    // Growing the file to the length that it now declares makes it complete without writing 512
    // MiB.
    std::filesystem::resize_file(pathOf("1.2"), pixelsStart + (std::size_t{1} << 29));
    // Reading the pixels into memory would exceed these 16 MB many times over. The count below
    // shows that the run saved memory and yet entered the image.
    EXPECT_LT(peakMegabytesOfIndexing(), small + 16);
    EXPECT_EQ(rowCounts(), "1|1|1|2\n");

    // A file cut short within its pixels is no image.
    std::filesystem::resize_file(pathOf("1.2"), pixelsStart + (std::size_t{1} << 29) - 1);
    // One byte is missing from the end. The row of the complete image has to go as well, so that
    // only 1.1 is left.
    EXPECT_THAT(index(), AllOf(HasSubstr("cannot enter object-pool/1.2: "), EndsWith(" 1 left out\n")));
    EXPECT_EQ(rowCounts(), "1|1|1|1\n");
}

// Empty items cost the most memory for their bytes. Holding these would take some 10 MB.
TEST_P(Indexer, PassesOverTheItemsOfAnImageAndRefusesAsManyAsTheServerRefuses) {
    store("1.1");
    const double small = peakMegabytesOfIndexing();

    const auto storeWithEmptyItems = [&](const std::string& name, std::size_t count) {
        const SampleImage image{.instanceUID = UI(name)};
        writeAsFile(image, withEmptyReferences(image, count), pathOf(name));
    };
    // Within the limit, beside the image's lists of texts.
    storeWithEmptyItems("1.2", ElementReader::maxPartsFromPeer - 100);
    // The 4 MB allowed are well below what the items would take if they were held.
    EXPECT_LT(peakMegabytesOfIndexing(), small + 4);
    EXPECT_EQ(rowCounts(), "1|1|1|2\n");

    storeWithEmptyItems("1.3", ElementReader::maxPartsFromPeer + 1);
    EXPECT_THAT(index(), HasSubstr("cannot enter object-pool/1.3: The data set has too many values and items "
                                   "[(0008,1140) ReferencedImageSequence]\n"));
    // The image refused adds no row, and the others stay.
    EXPECT_EQ(rowCounts(), "1|1|1|2\n");
}

// Values that are valid but awkward are entered, and those that stand for no date become null;
// none of them keeps the image out. The surname holds a quote and the end of a statement, the
// birth date is all zeros, the series date is a 29 February of 2023, the time has a fraction,
// which is dropped, and "+007" is the number 7.
TEST_P(Indexer, EntersAwkwardValues) {
    store("1.1", [](DataSet& image) {
        image.set(attr::PatientsName, "M\xFCLLER'); --^Ann^Middle");
        image.set(attr::PatientsBirthDate, "00000000");
        image.set(attr::StudyDate, "20240229");
        image.set(attr::StudyTime, "090507.25");
        image.set(attr::SeriesDate, "20230229");
        image.set(attr::SeriesTime, "");
        image.set(attr::ImageNumber, "+007");
    });
    index();
    // The four tables are joined without a condition, which gives a single row because each of
    // them holds just one.
    EXPECT_EQ(source.sql("SELECT PSURNAME, PNAME, PDATEOFBIRTH, TDATE, TTIME, EDATE, ETIME, INUMBER,"
                         "ISOPINSTANCEUID FROM PATIENT, STUDY, SERIES, IMAGE"),
              "M\xFCLLER'); --|Ann||2024-02-29|09:05:07|||7|1.1\n");
}

TEST_P(Indexer, EntersAValueOnlyAsItsFileHoldsIt) {
    using namespace std::string_literals;
    // A NUL at the end is taken for padding, so the ID is ALICE. In the next image the NUL stands
    // inside the value, where cutting it would file EVE's image under ALICE, so it is refused.
    storeSending("1.1", attr::PatientID, "ALICE_", "ALICE\0"s);
    storeSending("1.2", attr::PatientID, "ALICE_EVE", "ALICE\0EVE"s);
    // The replacements are padded with spaces to the 12 characters of the original. -2147483648 is
    // the lowest number of 32 bits and is entered; 2147483648 is one above the highest and is
    // refused.
    storeSending("1.3", attr::ImageNumber, "+00000000001", "-2147483648 ");
    storeSending("1.4", attr::ImageNumber, "+00000000001", "2147483648  ");
    EXPECT_THAT(index(), AllOf(HasSubstr("object-pool/1.2: VR Encoding Protocol not met:unexpected character "
                                         "repertoire [(0010,0020) PatientID]"),
                               HasSubstr("object-pool/1.4: VR Encoding Protocol not met:unexpected character "
                                         "repertoire [(0020,0013) ImageNumber]"),
                               EndsWith("2 added, 0 already known, 2 left out\n")));
    EXPECT_EQ(source.sql("SELECT TPATIENTID, INUMBER FROM STUDY, SERIES, IMAGE ORDER BY ISOPINSTANCEUID"),
              "ALICE|1\nALICE|-2147483648\n");
}

// With the empty ID as a key, both studies would fall to one patient, and the second name would
// replace the first.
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

TEST_P(Indexer, MovesAStudyThatWasSentAgainWholeInOneRun) {
    storeAs("A", "ALICE", {"1.1.1", "1.1.2", "1.2.1"});
    index();

    // Neither an image of a third patient, nor a new one that comes first, gets in the way.
    storeAs("C", "CAROL", {"1.1.9"});
    // All three known images come again, so nothing holds the study under A any longer. They count
    // as added, like the new 1.1.3, which makes 4. The image of C cannot enter, as its study now
    // stands under B.
    storeAs("B", "BOB", {"1.1.3", "1.1.2", "1.2.1", "1.1.1"});
    EXPECT_THAT(index(), AllOf(HasSubstr("cannot enter object-pool/1.1.9"),
                               EndsWith("4 added, 0 already known, 1 left out\n")));
    EXPECT_EQ(patients(), "B BOB: 1.1.1 1.1.2 1.1.3 1.2.1");
}

TEST_P(Indexer, LeavesOutAnImageWhileItsStudyStandsUnderAnotherPatient) {
    storeAs("A", "ALICE", {"1.1.1", "1.1.2", "1.2.1"});
    index();

    // 1.1.1 is not sent again and keeps study 1 under A. The rows of 1.1.2 and 1.2.1 go, since
    // their files no longer say what was entered, but the new versions cannot enter yet, nor can
    // 1.1.3.
    storeAs("B", "BOB", {"1.1.2", "1.2.1", "1.1.3"});
    EXPECT_THAT(index(), AllOf(HasSubstr("1.1.3: its series or study stands under another study or patient"),
                               EndsWith("0 added, 1 already known, 3 left out\n")));
    EXPECT_EQ(patients(), "A ALICE: 1.1.1");

    // With the last image of A gone, this run also enters the three files that the run before left
    // out, though they have not changed since.
    storeAs("B", "BOB", {"1.1.1"});
    index();
    EXPECT_EQ(patients(), "B BOB: 1.1.1 1.1.2 1.1.3 1.2.1");
}

TEST_P(Indexer, MovesASeriesToAnotherStudyOnceAllOfItHasGone) {
    const auto inStudy = [](const char* uid) {
        return [uid](DataSet& image) { image.set(attr::StudyInstanceUID, uid); };
    };
    const auto studies = [&] {
        index();
        // STUDY and IMAGE are joined without a condition, so the count is that of all images. It
        // is also that of the study's own as long as there is one study; a second would show as a
        // further line.
        return source.sql("SELECT TSTUDYINSTANCEUID, count(*) FROM STUDY, IMAGE GROUP BY 1");
    };
    store("1.1", inStudy("5"));
    store("1.2", inStudy("5"));
    EXPECT_EQ(studies(), "5|2\n");
    // The series still stands under study 5 because of 1.2. So the row of 1.1 goes and the file
    // waits, until 1.2 follows it to study 6 and both are entered.
    store("1.1", inStudy("6"));
    EXPECT_EQ(studies(), "5|1\n");
    store("1.2", inStudy("6"));
    EXPECT_EQ(studies(), "6|2\n");
}

TEST_P(Indexer, NamesAPatientAfterTheirLatestImage) {
    storeAs("A", "ALISE", {"1.1.1", "1.1.2"});
    index();
    // Stored in the reverse order of their names, so that the latest file is 1.1.1. Taking the
    // last by name would give ALYCE.
    storeAs("A", "ALYCE", {"1.1.2"});
    storeAs("A", "ALICE", {"1.1.1"});
    index();
    EXPECT_EQ(patients(), "A ALICE: 1.1.1 1.1.2");

    // A name that came with an image under the wrong ID leaves with that image.
    storeAs("A", "BOB", {"2.1.1"});
    index();
    // The image moves to its right patient. A loses the name BOB with it and gets back ALICE,
    // which 1.1.1 still gives.
    storeAs("B", "BOB", {"2.1.1"});
    index();
    EXPECT_EQ(patients(), "A ALICE: 1.1.1 1.1.2; B BOB: 2.1.1");
}

TEST_P(Indexer, EntersTheGroupsOfANameWholeOrNoneAfterTheFirst) {
    // The images are of the same patient, so each case meets the row that the one before left.
    // Where a name is not taken, that older row is what is expected.
    const auto namedAfter = [&](const std::string& image, const std::string& name, const CS& characterSet) {
        store(image, [&](DataSet& content) {
            content.set(attr::PatientsName, name);
            if (!characterSet.text.empty())
                content.set(attr::SpecificCharacterSet, {characterSet});
        });
        index();
        return source.sql("SELECT PSURNAME, PNAME, PNAMEGROUPS FROM PATIENT");
    };
    const std::string wang = "\xE7\x8E\x8B";
    const std::string ma = "\x1B$B$^\x1B(B";
    const std::string x(127, 'x');
    const std::string y(106, 'y');
    const std::string z(103, 'z');
    // In GB18030 and GBK the second byte of qi is that of "^".
    const std::string gbName = "\xCD\xF5^\xAB\x5E\xC3\xF7";
    // Of a later group only the first two parts are kept, so "^^Z" shrinks to "^". Last groups of
    // 106 and 103 bytes lie on either side of the limit: with the longer, all groups after the
    // first are dropped, and with the shorter, both are kept. An empty name, or one with a part of
    // 256 bytes, leaves the row as it was. The names in GB18030 and GBK show that a "^" inside a
    // character divides nothing.
    const struct {
        std::string name;
        std::string row;
        CS characterSet = "";
    } cases[] = {
        {"Wang^XiaoDong^^=" + wang + "^Xiao=" + ma + "^^Z", "Wang|XiaoDong|=" + wang + "^Xiao=" + ma + "^\n",
         "ISO 2022 IR 87"},
        {"Wang^XiaoDong", "Wang|XiaoDong|\n"},
        {"=" + wang + "==", "||=" + wang + "^==\n"},
        {"", "||=" + wang + "^==\n"},
        {"A^B=" + x + "=" + x, "A|B|\n"},
        {y + "=" + y + "=" + y, y + "||\n"},
        {y + "=" + y + "^=" + z, y + "||=" + y + "^=" + z + "^\n"},
        {std::string(256, 'w') + "^JOHN", y + "||=" + y + "^=" + z + "^\n"},
        {"JOHN^" + std::string(256, 'w'), y + "||=" + y + "^=" + z + "^\n"},
        {gbName, "\xCD\xF5|\xAB\x5E\xC3\xF7|\n", "GB18030"},
        {"Wang^Qiming=" + gbName, "Wang|Qiming|=" + gbName + "\n", "GBK"},
    };
    int image = 0;
    for (const auto& [name, row, characterSet] : cases)
        EXPECT_EQ(namedAfter("1." + std::to_string(++image), name, characterSet), row) << name;
}

// A text of the default repertoire reads the same in every set, so only one that holds other bytes binds the
// row to its set: its image gives the row that set, and erases what it lacks and cannot be read in it.
TEST_P(Indexer, KeepsEveryTextThatStillReadsRightInTheSetOfItsRow) {
    // Returns to ASCII after two-byte characters, as a text in ISO 2022 has to before it ends.
    const std::string ascii = "\x1B(B";
    const std::string yamamoto = "\x1B$B;3K\\" + ascii;
    const std::string hospital = "\x1B$B5\\:jBg3XIB1!" + ascii;
    const std::string ir87 = "\\ISO 2022 IR 87";
    // The rows build up from case to case, in one patient and one study. In 1.2 the name binds the
    // patient to ISO_IR 100, while the study has only ASCII and stays without a set. SMITH in 1.4
    // replaces the name and leaves that set, in which it reads the same. In 1.6 the physician's
    // name binds the study to ISO_IR 192, so the Japanese description, unreadable in it, is
    // erased; ACC2 stays.
    const struct {
        std::string image;
        std::vector<CS> characterSet;
        std::string name;
        std::string accession;
        std::string description;
        std::string physician;
        std::string rows;
    } cases[] = {
        {"1.1", {}, "SMITH", "ACC1", "", "WHO^DR", "SMITH||ACC1||WHO^DR|"},
        {"1.2",
         {"ISO_IR 100"},
         "M\xFCller^J\xFCrgen",
         "",
         "KOPF",
         "",
         "M\xFCller|ISO_IR 100|ACC1|KOPF|WHO^DR|"},
        {"1.3", {}, "", "ACC2", "", "", "M\xFCller|ISO_IR 100|ACC2|KOPF|WHO^DR|"},
        {"1.4", {}, "SMITH", "", "", "", "SMITH|ISO_IR 100|ACC2|KOPF|WHO^DR|"},
        {"1.5",
         {"", "ISO 2022 IR 87"},
         yamamoto,
         "",
         hospital,
         "",
         yamamoto + "|" + ir87 + "|ACC2|" + hospital + "|WHO^DR|" + ir87},
        {"1.6",
         {"ISO_IR 192"},
         "",
         "",
         "",
         "M\xC3\xBCller^Hans",
         yamamoto + "|" + ir87 + "|ACC2||M\xC3\xBCller^Hans|ISO_IR 192"},
        {"1.7",
         {"ISO_IR 192"},
         "M\xC3\xBCller^J\xC3\xBCrgen",
         "",
         "HEAD",
         "",
         "M\xC3\xBCller|ISO_IR 192|ACC2|HEAD|M\xC3\xBCller^Hans|ISO_IR 192"},
        // Sent again, an image takes away only what no other gives: the latest name is that of 1.5, and 1.6
        // took the description of 1.5 away with its set.
        {"1.7", {"ISO_IR 100"}, "", "Z", "", "", yamamoto + "|" + ir87 + "|Z||M\xC3\xBCller^Hans|ISO_IR 192"},
    };
    for (const auto& entry : cases) {
        store(entry.image, [&](DataSet& content) {
            // The texts need the coding of their set, or the bytes of their characters would be
            // taken for separators such as "\" and "^".
            const CharacterCoding coding = codingOf(entry.characterSet);
            content.set(attr::PatientsName, PN(entry.name, coding));
            content.set(attr::AccessionNumber, entry.accession);
            content.set(attr::StudyDescription, LO(entry.description, coding));
            content.set(attr::ReferringPhysiciansName, PN(entry.physician, coding));
            MultiValue<CS> characterSet;
            characterSet.values = entry.characterSet;
            // An image of the default repertoire leaves the attribute out.
            if (!characterSet.values.empty())
                content.set(attr::SpecificCharacterSet, characterSet);
        });
        index();
        EXPECT_EQ(source.sql("SELECT PSURNAME, PCHARACTERSET, TACCESSIONNUMBER, TSTUDYDESCRIPTION,"
                             " TREFERRINGPHYSICIAN, TCHARACTERSET FROM PATIENT, STUDY"),
                  entry.rows + "\n")
            << entry.image << " " << entry.name;
    }
}

TEST_P(Indexer, GivesAStudyTheSameTextsInEitherOrderOfItsImages) {
    // The two images complement each other: this one gives the accession number and the physician,
    // the other the name and the description. So the full row shows that neither erased what it
    // merely lacks.
    const auto withoutSet = [](DataSet& image) {
        image.set(attr::PatientsName, "");
        image.set(attr::AccessionNumber, "ACC1");
        image.set(attr::ReferringPhysiciansName, "WHO^DR");
    };
    const auto inLatin1 = [](DataSet& image) {
        image.set(attr::SpecificCharacterSet, {CS("ISO_IR 100")});
        image.set(attr::PatientsName, "M\xFCller^J\xFCrgen");
        image.set(attr::StudyDescription, "K\xD6PF");
        image.set(attr::AccessionNumber, "");
    };
    const auto inStudy = [](const char* study, const std::function<void(DataSet&)>& change) {
        // Copies what it captures, since the function returned outlives this call. The number of
        // the study is also the patient's ID, which keeps studies 5 and 6 from sharing a patient.
        return [=](DataSet& image) {
            image.set(attr::PatientID, study);
            image.set(attr::StudyInstanceUID, study);
            image.set(attr::SeriesInstanceUID, std::string(study) + ".1");
            change(image);
        };
    };
    // One study entered one image at a time, the other in one run.
    store("5.1", inStudy("5", withoutSet));
    index();
    store("5.2", inStudy("5", inLatin1));
    index();
    // The reverse of the order used for study 5, and both in one run.
    store("6.1", inStudy("6", inLatin1));
    store("6.2", inStudy("6", withoutSet));
    index();
    EXPECT_EQ(
        source.sql("SELECT TSTUDYINSTANCEUID, PSURNAME, PCHARACTERSET, TACCESSIONNUMBER, TSTUDYDESCRIPTION,"
                   " TREFERRINGPHYSICIAN, TCHARACTERSET FROM PATIENT JOIN STUDY ON TPATIENTID = PPATIENTID"
                   " ORDER BY 1"),
        "5|M\xFCller|ISO_IR 100|ACC1|K\xD6PF|WHO^DR|ISO_IR 100\n"
        "6|M\xFCller|ISO_IR 100|ACC1|K\xD6PF|WHO^DR|ISO_IR 100\n");
}

TEST_P(Indexer, EntersAgainWhatAnEarlierRevisionOfItsRulesEntered) {
    const std::string gbName = "\xCD\xF5^\xAB\x5E\xC3\xF7";
    store("1.1", [&](DataSet& image) {
        image.set(attr::PatientID, "GB");
        image.set(attr::PatientsName, gbName);
        image.set(attr::SpecificCharacterSet, {CS("GB18030")});
    });
    storeAs("SMITH_J", "SMITH", {"2.1.1"});
    storeAs("C", "CAROL", {"3.1.1"});
    index();

    // As the revision before left them: the name cut where the second byte of qi is that of "^", a name
    // erased by an image sent again without it, and an ID that it took, but that a key would now split.
    source.sql("UPDATE PATIENT SET PNAME = '\xAB' WHERE PPATIENTID = 'GB';"
               "UPDATE PATIENT SET PSURNAME = NULL, PNAME = NULL WHERE PPATIENTID = 'C'");
    // The time is put back after the change and the length stays the same, so the file looks
    // unchanged. Only the older stamp below makes the indexer read it again and find the comma.
    const auto modified = std::filesystem::last_write_time(pathOf("2.1.1"));
    std::string file = readFile(pathOf("2.1.1"));
    writeFile(pathOf("2.1.1"), file.replace(file.find("SMITH_J"), 7, "SMITH,J"));
    std::filesystem::last_write_time(pathOf("2.1.1"), modified);
    source.stampAsBefore(dicom::entryRevision);
    // Until the indexer runs, the server says so at its start, with the command.
    const auto startLine = [] {
        reportRowsOfOtherRules();
        return logLines().back();
    };
    // The three are 1.1, 2.1.1 and 3.1.1, whose rows all bear the older stamp.
    EXPECT_THAT(startLine(), AllOf(StartsWith("DApplication: the data source holds 3 images that another "
                                              "version entered by other rules"),
                                   HasSubstr(": run cd "), EndsWith("/kelvane-index")));
    // A file replaced since is an image added, whatever entered its row.
    storeAs("C", "CAROL", {"3.1.1"});

    // The file of 3.1.1 was stored again and counts as added, 1.1 is entered again for its stamp
    // alone, and 2.1.1 is left out for the comma in its ID.
    EXPECT_THAT(index(),
                EndsWith("1 added, 1 entered again by this version's rules, 0 already known, 1 left out\n"));
    EXPECT_EQ(source.sql("SELECT PSURNAME, PNAME FROM PATIENT WHERE PPATIENTID = 'GB'"),
              "\xCD\xF5|\xAB\x5E\xC3\xF7\n");
    // The patient SMITH_J is gone: an image that the present rules refuse does not keep the row
    // that older rules gave it.
    EXPECT_EQ(patients(), "C CAROL: 3.1.1; GB \xCD\xF5: 1.1");
    // The rows now bear the present stamp, so the same files are not entered a second time, and
    // the server has nothing to report.
    EXPECT_THAT(index(), EndsWith("0 added, 2 already known, 1 left out\n"));
    EXPECT_THAT(startLine(), Not(HasSubstr("another version")));
}

// As from a table that was restored, or a column that was dropped by hand.
TEST_P(Indexer, EntersEveryImageAgainOnceItAddsAColumnThoughTheRowsBearThisRevisionsStamps) {
    const std::string wang = "Wang^XiaoDong=\xE7\x8E\x8B^\xE5\xB0\x8F\xE6\x9D\xB1=";
    store("1.1", [&](DataSet& image) {
        image.set(attr::PatientID, "W");
        image.set(attr::PatientsName, wang);
    });
    storeAs("SMITH_J", "SMITH", {"2.1.1"});
    storeAs("C", "CAROL", {"3.1.1"});
    index();

    // The indexer adds missing columns, but they start out empty. The stamps say that the rows are
    // up to date, so only the adding itself can tell it to read the files again.
    source.dropAll(dicom::laterColumns);
    // Refused by this version, but entered as the file was before: a change that the stamp cannot see.
    const auto modified = std::filesystem::last_write_time(pathOf("2.1.1"));
    std::string file = readFile(pathOf("2.1.1"));
    writeFile(pathOf("2.1.1"), file.replace(file.find("SMITH_J"), 7, "SMITH,J"));
    std::filesystem::last_write_time(pathOf("2.1.1"), modified);

    // No file has a new time, so none counts as added. The two good ones are entered again, and
    // 2.1.1 is refused and loses its row.
    EXPECT_THAT(index(),
                EndsWith("0 added, 2 entered again by this version's rules, 0 already known, 1 left out\n"));
    // One null would make the whole concatenation null, so this also shows that PNAMEGROUPS was
    // filled again.
    EXPECT_EQ(
        source.sql("SELECT PSURNAME || '^' || PNAME || PNAMEGROUPS FROM PATIENT WHERE PPATIENTID = 'W'"),
        wang + "\n");
    EXPECT_EQ(patients(), "C CAROL: 3.1.1; W Wang: 1.1");
    EXPECT_THAT(index(), EndsWith("0 added, 2 already known, 1 left out\n"));
}

TEST_P(Indexer, ErasesAValueOnlyForACorrectionThatLacksIt) {
    const auto accessionAfter = [&](const std::vector<std::pair<std::string, std::string>>& images) {
        // Stored in the order given, so within a run the last image is the latest.
        for (const auto& sent : images)
            store(sent.first, [&](DataSet& image) { image.set(attr::AccessionNumber, sent.second); });
        index();
        return source.sql("SELECT TACCESSIONNUMBER FROM STUDY");
    };
    EXPECT_EQ(accessionAfter({{"1.1", "X"}}), "X\n");
    // 1.2 is later but new, and lacks the number. That takes away nothing, because 1.1 still gives
    // X.
    EXPECT_EQ(accessionAfter({{"1.2", ""}}), "X\n");
    EXPECT_EQ(accessionAfter({{"1.1", "Y"}, {"1.2", ""}}), "Y\n");
    // Now both images lack the number and no other gives it, so it is erased.
    EXPECT_EQ(accessionAfter({{"1.1", ""}, {"1.2", ""}}), "\n");
}

// A value of a patient or a study is that of the latest image that gives one, among those that are stored
// now, and its character set goes with it. So an image sent again changes only what it changes, whatever came
// of the others: it gives its own values and takes away only those that no other image gives.
TEST_P(Indexer, GivesARowTheValuesOfTheLatestImagesThatStillGiveThem) {
    using Look = std::function<void(DataSet&)>;
    // Returns a function that gives an image its texts and their set. It captures copies, as it is
    // used long after the call.
    const auto look = [](const std::vector<CS>& characterSet, const std::string& name,
                         const std::string& accession, const std::string& description) -> Look {
        return [=](DataSet& image) {
            MultiValue<CS> terms;
            terms.values = characterSet;
            if (!terms.values.empty())
                image.set(attr::SpecificCharacterSet, terms);
            const CharacterCoding coding = codingOf(characterSet);
            image.set(attr::PatientsName, PN(name, coding));
            image.set(attr::AccessionNumber, accession);
            image.set(attr::StudyDescription, LO(description, coding));
        };
    };
    // Hon and hei: the second byte of one is that of "\", of the other that of "?".
    const std::string honHei = "\x1B$BK\\J?\x1B(B";
    const std::string ir87 = "\\ISO 2022 IR 87";
    const Look named = look({"ISO_IR 100"}, "M\xFCller^J\xFCrgen", "ACC-R1", "K\xD6PF");
    const Look nameless = look({}, "", "", "");
    const Look ofStudy2 = look({}, "", "ACC-R2", "");
    const Look inJis = look({"", "ISO 2022 IR 87"}, honHei, "ACC-J", honHei);
    // This and `deleted` are marks that are recognized by their address. Neither is called: the
    // loop handles both before it comes to store an image.
    const Look* const unreadable = nullptr;
    // Its rows stay, as those of another store's file would: they may give what no file here gives.
    const Look deleted;
    // Both studies belong to one patient, so the name and its set show in both lines, while the
    // accession number and the description belong to the study.
    const std::string asNamed = "1|M\xFCller|ISO_IR 100|ACC-R1|K\xD6PF|ISO_IR 100\n"
                                "2|M\xFCller|ISO_IR 100|ACC-R2||\n";
    const std::string asNameless = "1|||||\n2|||ACC-R2||\n";
    const std::string asJis = "1|" + honHei + "|" + ir87 + "|ACC-J|" + honHei + "|" + ir87 + "\n2|" + honHei +
                              "|" + ir87 + "|ACC-R2||\n";
    // One run each, after those before. Images "1.1.1" and "1.2.1" are of two series of study 1.
    const struct {
        // The state carries over from run to run. Sending 1.2.1 again without texts changes
        // nothing while 1.1.1 gives them; once 1.1.1 comes without them too, or becomes
        // unreadable, they go. After 1.2.1 is deleted its values stay, although 2.1.1, sent again,
        // has no name to give.
        std::vector<std::pair<std::string, const Look*>> sent;
        std::string rows;
    } runs[] = {
        {{{"1.1.1", &named}, {"1.2.1", &nameless}, {"2.1.1", &ofStudy2}}, asNamed},
        {{{"1.2.1", &nameless}}, asNamed},
        {{{"1.2.1", &nameless}, {"1.1.1", &named}}, asNamed},
        {{{"1.1.1", &named}, {"1.2.1", &nameless}, {"2.1.1", &ofStudy2}}, asNamed},
        {{{"1.1.1", &nameless}}, asNameless},
        {{{"1.1.1", &named}}, asNamed},
        {{{"1.1.1", unreadable}}, asNameless},
        {{{"1.2.1", &inJis}}, asJis},
        {{{"1.2.1", &inJis}, {"2.1.1", &ofStudy2}}, asJis},
        {{{"1.2.1", &deleted}, {"2.1.1", &ofStudy2}}, asJis},
    };
    for (int run = 1; const auto& [sent, rows] : runs) {
        for (const auto& [image, appearance] : sent) {
            if (appearance == &deleted) {
                std::filesystem::remove(pathOf(image));
                continue;
            }
            if (appearance == unreadable) {
                writeFile(pathOf(image), "not an image");
                // Gives the damaged file a later time as well, so that it is seen to have changed.
                std::filesystem::last_write_time(pathOf(image), clock += std::chrono::seconds(1));
                continue;
            }
            // The loop's structured bindings are captured under names of their own, as not all
            // compilers capture them directly. The IDs come first; they put all images under one
            // patient and derive study and series from the name.
            store(image, [&, &image = image, look = appearance](DataSet& content) {
                content.set(attr::PatientID, "R1");
                content.set(attr::StudyInstanceUID, image.substr(0, 1));
                content.set(attr::SeriesInstanceUID, image.substr(0, 3));
                (*look)(content);
            });
        }
        index();
        EXPECT_EQ(
            source.sql("SELECT TSTUDYINSTANCEUID, PSURNAME, PCHARACTERSET, TACCESSIONNUMBER,"
                       " TSTUDYDESCRIPTION, TCHARACTERSET FROM PATIENT JOIN STUDY ON TPATIENTID = PPATIENTID"
                       " ORDER BY 1"),
            rows)
            << "run " << run;
        ++run;
    }
}

TEST_P(Indexer, WithdrawsAFileThatBecameUnreadableButReadsNoneThatIsUnchanged) {
    storeAs("A", "ALICE", {"1.1.1"});
    storeAs("B", "BOB", {"2.1.1"});
    storeAs("C", "CAROL", {"3.1.1"});
    index();

    writeFile(pathOf("1.1.1"), "not an image");
    const auto modified = std::filesystem::last_write_time(pathOf("2.1.1"));
    // The same length and the same time, but none of the content. The indexer has to count it as
    // known and keep BOB's row, which shows that it did not read the file.
    writeFile(pathOf("2.1.1"), std::string(std::filesystem::file_size(pathOf("2.1.1")), 'x'));
    std::filesystem::last_write_time(pathOf("2.1.1"), modified);
    // The image is still good, but its place in the store is now taken by a link, which is
    // refused. So its row goes too.
    std::filesystem::rename(pathOf("3.1.1"), folder / "3.1.1");
    std::filesystem::create_symlink(folder / "3.1.1", pathOf("3.1.1"));
    EXPECT_THAT(index(), EndsWith("0 added, 1 already known, 2 left out\n"));
    EXPECT_EQ(patients(), "B BOB: 2.1.1");
}

TEST_P(Indexer, LeavesTheRowsOfAnotherStoreWhereTheyAre) {
    storeAs("A", "ALICE", {"1.1.1", "1.1.2", "2.1.1", "3.1.1"});
    index();
    // A row whose file is missing may belong to another store that shares the database, so its
    // absence is no reason to delete it.
    std::filesystem::remove(pathOf("1.1.2"));
    std::filesystem::remove(pathOf("3.1.1"));

    // 1.1.1 cannot move to B, because the row of 1.1.2 keeps study 1 under A; its own old row
    // goes. Study 2 had no other image and moves.
    storeAs("B", "BOB", {"1.1.1", "2.1.1"});
    index();
    EXPECT_EQ(patients(), "A ALICE: 1.1.2 3.1.1; B BOB: 2.1.1");
}

TEST_P(Indexer, ChecksRowsWithoutAStampOnceAndKeepsTheColumnsOfOthers) {
    storeAs("A", "ALICE", {"1.1.1", "1.1.2", "2.1.1", "3.1.1"});
    index();
    // Takes the stamps away, as if another program had entered the rows, and marks two columns
    // that the indexer has to leave alone.
    source.sql("UPDATE IMAGE SET ISTAFILENAME = NULL, IKEY = 'kept'; UPDATE SERIES SET ESTATUS = 'kept'");
    storeAs("B", "BOB", {"1.1.1", "1.1.2"});
    // Unreadable, but its row bears no stamp to show that this file was ever entered. So the row
    // stays, unlike that of a stamped image that goes bad.
    writeFile(pathOf("3.1.1"), "of a class that only others can read");

    // The three are 1.1.1 and 1.1.2, which move to B, and 2.1.1, which is unchanged but had no
    // stamp. It counts as added, yet keeps its row and the marks in it.
    EXPECT_THAT(index(), EndsWith("3 added, 0 already known, 1 left out\n"));
    EXPECT_EQ(patients(), "A ALICE: 2.1.1 3.1.1; B BOB: 1.1.1 1.1.2");
    EXPECT_EQ(
        source.sql("SELECT IKEY, ESTATUS FROM IMAGE JOIN SERIES ON ISERIESINSTANCEUID = ESERIESINSTANCEUID"
                   " WHERE ISOPINSTANCEUID = '2.1.1'"),
        "kept|kept\n");
    // The first run left its stamps, so the three are now known without being entered again.
    EXPECT_THAT(index(), EndsWith("0 added, 3 already known, 1 left out\n"));
}

TEST_P(Indexer, CompletesAMoveThatWasBrokenOff) {
    storeAs("A", "ALICE", {"1.1.1", "1.1.2"});
    index();
    storeAs("B", "BOB", {"1.1.1", "1.1.2"});

    // Rows can still be deleted, but none can be written.
    source.sql("ALTER TABLE IMAGE RENAME COLUMN ITIME TO GONE");
    // Not index(), which expects the status of a finished run. The old rows go and the new ones
    // fail, which leaves the tables empty halfway through the move.
    runCommand(indexerIn(folder.path()));
    EXPECT_EQ(patients(), "");

    source.sql("ALTER TABLE IMAGE RENAME COLUMN GONE TO ITIME");
    // Nothing remembers the broken move. The files themselves are enough to complete it, as they
    // no longer have rows.
    index();
    EXPECT_EQ(patients(), "B BOB: 1.1.1 1.1.2");
}

TEST_P(Indexer, SaysWhereItLookedForAStoreThatIsNotThere) {
    std::filesystem::remove(folder / "object-pool");
    const auto [exitCode, output] = runCommand(indexerIn(folder.path()));
    // A status of its own, apart from 1 for a failing database and 2 for files left out.
    EXPECT_EQ(exitCode, 3);
    EXPECT_THAT(output, HasSubstr("there is no folder " + (folder / "object-pool/") + "; start it"));
}

TEST_P(Indexer, FailsWhenTheDatabaseDoes) {
    store("1.1");
    // Without this column no image can be inserted. The rows of its patient, study and series must
    // not stay behind either, so all four counts are 0.
    source.sql("ALTER TABLE IMAGE RENAME COLUMN ITIME TO GONE");
    EXPECT_EQ(runCommand(indexerIn(folder.path())).exitCode, 1);
    EXPECT_EQ(rowCounts(), "0|0|0|0\n");

    // Now the database cannot be used at all, and the status has to be the same as for a failed
    // statement.
    source.takeDown();
    EXPECT_EQ(runCommand(indexerIn(folder.path())).exitCode, 1);
}

} // namespace
