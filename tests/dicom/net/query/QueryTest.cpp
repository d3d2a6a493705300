/*
 * Fills a server's store with images and enters them into the data source, so that tests can query
 * known patients, studies and series. Each image starts as a pydicom sample, gets its attributes
 * and pixels from dcmodify, goes to the server through storescu and is entered by the indexer. The
 * files that were sent stay on disk under their UIDs. The second sending, with other character
 * sets, rewrites or copies those files, so it builds on what the constructor left.
 */
#include "tests/dicom/net/query/QueryTest.h"

#include "tests/dicom/support/Bytes.h"
#include "tests/support/Command.h"

namespace test {
namespace {

struct Study {
    std::string patientID;
    std::string name;
    std::string date;
    std::string time;
    std::string accession;
    std::vector<std::string> images;
};

// Some accession numbers differ only where SQL has a wildcard: unescaped, A_1 would also find AX1,
// and 50%! would also find 500!. The UIDs need components of one digit, since the study and series
// UIDs are cut from them as the first three and five characters.
const std::vector<Study> studies{
    {"P1", "SMITH^JOHN", "20200305", "093000", "A_1", {"1.1.1.1", "1.1.1.2", "1.1.2.1"}},
    {"P1", "SMITH^JOHN", "20201231", "100000", "AX1", {"1.2.1.1"}},
    {"P2", "O'NEIL^MARY ANN", "20210101", "235959", "50%!", {"1.3.1.1"}},
    {"Q1", "VAN DER BERG^JOHN", "", "", "500!", {"1.4.1.1"}},
    {"Q22", "Smith", "19991231", "000000", "", {"1.5.1.1"}},
};
const std::string mrImage = "1.1.2.1";
const std::string jpegImage = "1.3.1.1";

// The values hold spaces, quotes and backslashes, so each has to pass the shell as one word.
std::string options(const std::string& flag, const std::vector<std::string>& values) {
    std::string text;
    for (const std::string& value : values)
        text += " " + flag + " " + shellWord(value);
    return text;
}

void writeImage(const std::string& file, const Study& study, const std::string& uid) {
    const std::vector<std::string> parts = dicom::split(uid, '.');
    const std::size_t side = uid == mrImage ? 64 : 128;
    // Two bytes for each pixel, filled with the UID over and over. A UID of seven characters and a
    // space make 8 bytes, which divide the 32768 bytes of a 128 by 128 image without remainder.
    std::string pixels;
    while (pixels.size() < 2 * side * side)
        pixels += uid + " ";

    writeFile(file + ".pixels", pixels);
    writeFile(file,
              readFile(pydicomFile(uid == mrImage ? "test_files/MR_small.dcm" : "test_files/CT_small.dcm")));
    // In the default repertoire, so that no match carries a character set.
    outputOf("dcmodify -nb -imt -ea SpecificCharacterSet -mf PixelData=" + file + ".pixels" +
             options("-i",
                     {"PatientID=" + study.patientID, "PatientName=" + study.name, "StudyDate=" + study.date,
                      "StudyTime=" + study.time, "AccessionNumber=" + study.accession, "StudyID=S" + parts[1],
                      "StudyInstanceUID=" + uid.substr(0, 3), "SeriesInstanceUID=" + uid.substr(0, 5),
                      "SeriesNumber=" + parts[2], "SOPInstanceUID=" + uid, "InstanceNumber=" + parts[3]}) +
             " " + file);
}

} // namespace

QueryTest::QueryTest(Engine engine) : source(engine) {
    std::string plainFiles;
    for (const Study& study : studies)
        for (const std::string& uid : study.images) {
            writeImage(original(uid), study, uid);
            if (uid != jpegImage)
                plainFiles += " " + original(uid);
        }
    // Compressed in place before it is sent, and sent by itself, because -xs is what proposes
    // lossless JPEG.
    outputOf("dcmcjpeg +e1 " + original(jpegImage) + " " + original(jpegImage));

    outputOf("TCP_NODELAY=1 " + tool("storescu -R") + plainFiles);
    outputOf("TCP_NODELAY=1 " + tool("storescu -R -xs") + " " + original(jpegImage));
    std::filesystem::create_directory_symlink(application.storageDir, folder / "object-pool");
    outputOf(indexerIn(folder.path()));
}

void QueryTest::sendInTwoByteCharacterSets() {
    using namespace twoByte;
    const std::string ir87 = "SpecificCharacterSet=\\ISO 2022 IR 87";
    for (const char* uid : {"1.6.1.1", "1.7.1.1"})
        std::filesystem::copy_file(original("1.5.1.1"), original(uid));
    const std::pair<std::string, std::vector<std::string>> changes[] = {
        {"1.4.1.1",
         {ir87, "PatientName=" + yamamoto, "InstitutionName=" + miyazakiHospital,
          "StudyDescription=" + description, "ReferringPhysicianName=" + referring,
          "OperatorsName=" + operators}},
        {"1.5.1.1", {"SpecificCharacterSet=GB18030", "PatientName=" + gbName, "InstitutionName=" + ji}},
        {"1.3.1.1", {"SpecificCharacterSet=GBK", "PatientName=" + gbkName}},
        {"1.6.1.1",
         {ir87, "PatientID=" + natsumeID, "PatientName=" + hirano, "StudyInstanceUID=1.6",
          "SeriesInstanceUID=1.6.1", "SOPInstanceUID=1.6.1.1"}},
        {"1.7.1.1",
         {ir87, "PatientID=H2", "PatientName=" + heino, "StudyInstanceUID=1.7", "SeriesInstanceUID=1.7.1",
          "SOPInstanceUID=1.7.1.1"}},
    };
    for (const auto& [uid, values] : changes) {
        outputOf("dcmodify -nb" + options("-i", values) + " " + original(uid));
        const std::string proposed = uid == jpegImage ? "storescu -R -xs" : "storescu -R";
        outputOf("TCP_NODELAY=1 " + tool(proposed) + " " + original(uid));
    }
    outputOf(indexerIn(folder.path()));
}

std::string QueryTest::keyOptions(const std::string& level, const std::vector<std::string>& keys) {
    return " -P -k QueryRetrieveLevel=" + level + options("-k", keys);
}

std::string QueryTest::identifier(std::string_view level, std::string_view patientID) {
    return implicitElement({0x0008, 0x0052}, level) + implicitElement({0x0010, 0x0020}, patientID);
}

} // namespace test
