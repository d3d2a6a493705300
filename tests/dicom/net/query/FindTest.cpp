/*
 * Queries a running DICOM server and compares what comes back with the rows that its test source
 * is known to hold, once over SQLite and once over PostgreSQL. Most queries go out through
 * findscu, whose printed output is cut into one string per match; those that need exact bytes,
 * statuses or several requests on one association go through a peer that writes the messages
 * itself. Images are changed with dcmodify, sent with storescu and entered by the indexer, and the
 * queries for them have to come after that run. Refusals are checked twice, by the status returned
 * and by the text that the server logged, so a request must be followed by its log check before
 * the next failing request.
 */
#include "dicom/net/query/DataSource.h"
#include "tests/dicom/net/query/QueryTest.h"
#include "tests/dicom/support/Bytes.h"
#include "tests/support/Command.h"

#include <future>

namespace {

using namespace test;
using namespace testing;

using Texts = std::vector<std::string>;

/// Of a line such as "(0010,0020) LO [Q22 ]", without the padding.
std::string valueIn(const std::string& line) {
    // In "(0010,0020) LO [Q22 ]" the search for the end starts just before the last "]", steps
    // back over the blank and stops at the second 2, which gives "Q22". For "[]" or "[ ]" it steps
    // back as far as the "[" itself, so the length is 0 and the value empty. A line without
    // brackets, as for an element with no value, gives an empty string too.
    const auto start = line.find('[');
    if (start == line.npos)
        return "";
    // The length 2 is needed because the set holds a NUL, which would otherwise end the literal
    // after the blank. Searching for the last "]" keeps a value whole that contains one itself.
    const auto last = line.find_last_not_of(std::string(" \0", 2), line.rfind(']') - 1);
    return line.substr(start + 1, last - start);
}

/// What findscu printed of each match: its values in tag order, each followed by "|".
Texts matchesIn(const std::string& output) {
    // Without this check a query that failed would look like one that matched nothing, and the
    // cases that expect no match would pass on an error.
    EXPECT_THAT(output, HasSubstr("Received Final Find Response (Success)"));
    Texts matches;
    for (const std::string& line : dicom::split(output, '\n')) {
        // A header line opens a new match and the element lines after it add to that match.
        // Element lines before the first header belong to no match and are dropped, which also
        // keeps back() from being called on an empty list.
        if (line.starts_with("I: Find Response:"))
            matches.emplace_back();
        else if (line.starts_with("I: (") && !matches.empty())
            matches.back() += valueIn(line) + "|";
    }
    return matches;
}

// The expected strings follow the tag order of the response. A study reads date, time, accession
// number, UID and ID, as in "20200305|093000|A_1|1.1|S1|", and a value that is missing leaves its
// place empty, as in "||500!|1.4|S4|". A response that carries SpecificCharacterSet, the lowest of
// these tags, has it in front, so an expectation without it also states that no set was returned.
class Find : public QueryTestOnEngine {
protected:
    // The keys of one query in findscu's notation, and the matches that it must bring, in any
    // order. An empty list of matches states that the query succeeds and finds nothing.
    struct Case {
        Texts keys;
        Texts matches;
    };

    // The syntax is an option of findscu such as "-xi". It is joined to the keys without a blank,
    // so this relies on keyOptions beginning with one.
    Texts find(const std::string& level, const Texts& keys, const std::string& syntax = "") const {
        return matchesIn(outputOf(tool("findscu -v " + syntax + keyOptions(level, keys))));
    }

    // The order of the matches is left open, but their number is not: a row returned twice, as a
    // careless join over series or images would do, fails the case. The keys are printed on
    // failure because the cases of one call share a source line.
    void expect(const std::string& level, const std::vector<Case>& cases) const {
        for (const auto& [keys, matches] : cases)
            EXPECT_THAT(find(level, keys), UnorderedElementsAreArray(matches)) << PrintToString(keys);
    }

    /// Sends image 1.5.1.1 again as `uid`, such as 1.6.1.2 of study 1.6 and series 1.6.1, with `values`.
    void sendAs(const std::string& uid, const Texts& values) const {
        // copy_file throws if the target exists, so a UID can be used once per test and must not
        // be that of an image already in the folder.
        std::filesystem::copy_file(original("1.5.1.1"), original(uid));
        std::string changes;
        for (const std::string& value : values)
            changes += " -i " + shellWord(value);
        outputOf("dcmodify -nb" + changes + " -i StudyInstanceUID=" + uid.substr(0, 3) +
                 " -i SeriesInstanceUID=" + uid.substr(0, 5) + " -i SOPInstanceUID=" + uid + " " +
                 original(uid));
        outputOf("TCP_NODELAY=1 " + tool("storescu -R") + " " + original(uid));
    }

    /// Of each file, its character set and the keys, as pydicom decodes them.
    static Texts decoded(const std::string& files, const std::string& keys) {
        // The pattern is quoted so that Python expands it, not the shell, and the files are sorted
        // to make the order of the lines certain. A file without a character set shows "-", and
        // several terms are joined by a backslash, so an empty first term gives "\ISO 2022 IR 87".
        // The output ends with a newline, so the split leaves an empty last entry; callers that
        // compare the whole list expect that "" as well.
        return dicom::split(runPython(R"(
import glob, sys, pydicom
for path in sorted(glob.glob(sys.argv[1])):
    match = pydicom.dcmread(path, force=True)
    match.decode()
    terms = match.get("SpecificCharacterSet")
    parts = ["-" if terms is None else "\\".join([terms] if isinstance(terms, str) else terms)]
    print(" ".join(parts + [str(match.get(key, "")) for key in sys.argv[2:]]))
)",
                                      shellWord(files) + " " + keys),
                            '\n');
    }

    /// The matches of the keys as a peer reads them: each in the character set that it carries, or in the
    /// default repertoire.
    Texts decodedMatches(const std::string& level, const Texts& keys, const std::string& returned) const {
        // findscu writes one file per response and its file names repeat from run to run. A new
        // directory for each call keeps the responses of an earlier query out of the pattern that
        // is read back.
        const std::filesystem::path responses = folder / ("responses" + std::to_string(++responseFolders_));
        std::filesystem::create_directory(responses);
        outputOf(tool("findscu -X -od " + responses.string() + keyOptions(level, keys)));
        return decoded(responses / "*", returned);
    }

private:
    // Numbers the response directories within one test. It is mutable because the query methods
    // are const.
    mutable int responseFolders_ = 0;
};

// The parameter's printed name becomes the end of the test name, so a failure shows which engine
// it belongs to.
INSTANTIATE_TEST_SUITE_P(, Find, Values(Engine::SQLite, Engine::PostgreSQL), PrintToStringParamName());

TEST_P(Find, MatchesPatientsByNameAndID) {
    const std::string smith = "SMITH^JOHN|P1|";
    const std::string oneil = "O'NEIL^MARY ANN|P2|";
    const std::string berg = "VAN DER BERG^JOHN|Q1|";
    const std::string lowerSmith = "Smith^|Q22|";
    // A key without "^" is compared with the family name alone, so "SMITH" finds "SMITH^JOHN", and
    // "^JOHN" leaves the family name open. Case counts: "SM*" does not bring "Smith^". A comma in
    // a PatientID key separates alternatives, each of which may hold wildcards. "P1,Q*" with
    // "^JOHN" leaves out Q22, whose given name is empty. The last three cases hold characters that
    // mean something in SQL, and they must be compared as plain text and so find nothing.
    expect("PATIENT", {
                          {{"PatientName=", "PatientID="}, {smith, oneil, berg, lowerSmith}},
                          {{"PatientName=SMITH"}, {smith}},
                          {{"PatientName=SM*"}, {smith}},
                          {{"PatientName=S????"}, {smith, lowerSmith}},
                          {{"PatientName=*^JOHN"}, {smith, berg}},
                          {{"PatientName=V* D?R *G^J*N"}, {berg}},
                          {{"PatientName=O'NEIL^MARY ANN"}, {oneil}},
                          {{"PatientName=O'*^* *"}, {oneil}},
                          {{"PatientID=P?"}, {smith, oneil}},
                          {{"PatientID=P2,Q1"}, {oneil, berg}},
                          {{"PatientID=P1,Q*", "PatientName=^JOHN"}, {smith, berg}},
                          {{"PatientID=P1", "Modality=*", "SeriesNumber=*", "InstanceNumber=*"}, {smith}},
                          {{"PatientName=NOBODY"}, {}},
                          {{"PatientName=%*"}, {}},
                          {{"PatientName=' OR '1'='1"}, {}},
                          {{"PatientID=x') OR ('1'='1,*' OR '1'='1"}, {}},
                      });
}

TEST_P(Find, MatchesStudiesByDateTimeNumbersAndUIDs) {
    const std::string s1 = "20200305|093000|A_1|1.1|S1|";
    const std::string s2 = "20201231|100000|AX1|1.2|S2|";
    const std::string s3 = "20210101|235959|50%!|1.3|S3|";
    const std::string s4 = "||500!|1.4|S4|";
    const std::string s5 = "19991231|000000||1.5|S5|";
    // Both ends of a range belong to it, and an open end has no limit. S4 has neither date nor
    // time, so an empty key brings it but no range does, not even one open at the start. A time to
    // the minute, "0930", finds 093000. The accession numbers are chosen as near misses: if "_"
    // were a wildcard, "A_*" would bring AX1 too, and if "%" were one, "?0%!" would bring "500!"
    // as well as "50%!". Of a list of UIDs, one that is unknown, here 1.9, is no error.
    expect("STUDY", {
                        {{"StudyDate=", "StudyTime=", "AccessionNumber=*"}, {s1, s2, s3, s4, s5}},
                        {{"StudyDate=20200305"}, {s1}},
                        {{"StudyDate=20200305-20201231"}, {s1, s2}},
                        {{"StudyDate=-20200305"}, {s1, s5}},
                        {{"StudyDate=20201231-"}, {s2, s3}},
                        {{"StudyTime=0930"}, {s1}},
                        {{"StudyTime=090000-100000"}, {s1, s2}},
                        {{"StudyTime=-095959"}, {s1, s5}},
                        {{"StudyTime=100000-"}, {s2, s3}},
                        {{"AccessionNumber=A_*"}, {s1}},
                        {{"AccessionNumber=?0%!"}, {s3}},
                        {{"StudyID=S4"}, {s4}},
                        {{R"(StudyInstanceUID=1.2\1.4\1.9)"}, {s2, s4}},
                        {{"PatientID=P1", "StudyDate=20200306-"}, {s2}},
                        {{"PatientID=P2", "StudyID=S1"}, {}},
                    });
}

TEST_P(Find, TakesADateOfTheYearZeroForNoDateAndRefusesItAsAKey) {
    // Changes the file in place before sending it, so what the indexer later finds in the folder
    // has the new date too.
    const auto send = [&](const std::string& uid, const std::string& date) {
        outputOf("dcmodify -nb -m StudyDate=" + date + " " + original(uid));
        outputOf(tool("storescu") + " " + original(uid));
    };
    // The two dates lie on either side of the limit: a year of 0000 counts as no date, while 0001
    // is the first year that is kept and can be searched for.
    send("1.4.1.1", "00000101");
    send("1.5.1.1", "00010101");
    outputOf(indexerIn(folder.path()));

    expect("STUDY", {
                        {{"StudyDate=", "StudyID=S4"}, {"||500!|1.4|S4|"}},
                        {{"StudyDate=00010101"}, {"00010101|000000||1.5|S5|"}},
                        {{"StudyDate=-00011231"}, {"00010101|000000||1.5|S5|"}},
                    });
    // The year zero is tried as a single date, as the start of a range and as its end, since each
    // is a separate way for it to reach the comparison.
    for (const std::string date : {"00000101", "00000101-20200101", "-00001231"})
        EXPECT_THAT(runCommand(tool("findscu -v") + keyOptions("STUDY", {"StudyDate=" + date})).output,
                    HasSubstr("Error: DataSetDoesNotMatchSOPClass"))
            << date;
}

TEST_P(Find, MatchesSeriesAndImagesThroughTheLevelsAbove) {
    // Keys of the patient and of the study narrow a search for series, but their values are not
    // part of the match: it reads modality, series UID and series number. In the last case 1.4.1
    // is in the list of UIDs and still drops out, because its study has no date to fall into the
    // range.
    expect("SERIES", {
                         {{"StudyInstanceUID=1.1"}, {"CT|1.1.1|1|", "MR|1.1.2|2|"}},
                         {{"PatientName=SMITH", "Modality=CT"}, {"CT|1.1.1|1|", "CT|1.2.1|1|"}},
                         {{"SeriesNumber=2"}, {"MR|1.1.2|2|"}},
                         {{"Modality=M*"}, {"MR|1.1.2|2|"}},
                         {{"StudyID=S1", "Modality=?T", "SeriesNumber=*"}, {"CT|1.1.1|1|"}},
                         {{R"(SeriesInstanceUID=1.3.1\1.4.1)", "StudyDate=20000101-"}, {"CT|1.3.1|1|"}},
                     });
    // InstanceNumber is compared as a number, so "+02" finds 2. The two large values are the ends
    // of the 32-bit range; they are valid keys that match nothing, while the values one beyond
    // them are refused in the tests of QueryRequest. The last case names an image of P1 together
    // with patient P2, so it shows that the keys must all hold at once.
    expect("IMAGE", {
                        {{"SeriesInstanceUID=1.1.1", "InstanceNumber="}, {"1.1.1.1|1|", "1.1.1.2|2|"}},
                        {{"PatientName=O'NEIL", "InstanceNumber=*"}, {"1.3.1.1|1|"}},
                        {{"PatientID=P1", "InstanceNumber=2"}, {"1.1.1.2|2|"}},
                        {{"PatientID=P1", "InstanceNumber=+02"}, {"1.1.1.2|2|"}},
                        {{"InstanceNumber=2147483647"}, {}},
                        {{"InstanceNumber=-2147483648"}, {}},
                        {{R"(SOPInstanceUID=1.1.2.1\1.5.1.1)"}, {"1.1.2.1|1|", "1.5.1.1|1|"}},
                        {{"PatientID=P2", "SOPInstanceUID=1.1.1.1"}, {}},
                    });
    // With -xi findscu proposes implicit VR little endian alone, and with -xb it puts explicit VR
    // big endian first. The match must read the same whatever encoding is agreed on.
    for (const char* syntax : {"-xi", "-xb"})
        EXPECT_THAT(find("IMAGE", {"PatientID=Q1"}, syntax), ElementsAre("1.4.1.1|1|")) << syntax;
}

TEST_P(Find, MatchesBytesWhateverTheirCharacterSet) {
    const std::string latinU = "M\xDCLLER";
    const std::string latinO = "M\xD6LLER";
    const std::string utf8U = "M\xC3\x9CLLER";
    // The rows go straight into the table, without an image, a given name or a character set. That
    // is why the matches end in "^" and carry no set.
    for (const auto& [surname, id] : {std::pair(latinU, "U"), {latinO, "O"}, {utf8U, "8"}})
        source.sql("INSERT INTO PATIENT (PPATIENTID, PSURNAME) VALUES ('" + std::string(id) + "', '" +
                   surname + "')");
    expect("PATIENT", {
                          {{"PatientName=*\xDCLLER*"}, {latinU + "^|U|"}},
                          {{"PatientName=M\xD6*"}, {latinO + "^|O|"}},
                          {{"PatientName=M\xC3*"}, {utf8U + "^|8|"}},
                          {{"PatientName=M?LLER"}, {latinU + "^|U|", latinO + "^|O|"}},
                          {{"PatientName=M??LLER"}, {utf8U + "^|8|"}},
                          {{"PatientName=*LE**?", "PatientID=O*"}, {latinO + "^|O|"}},
                          {{"PatientName=*LLE"}, {}},
                      });
}

TEST_P(Find, ReturnsEveryGroupOfANameWholeAndMatchesTheFirst) {
    // In UTF-8, and in ISO 2022 with two-byte characters that hold the bytes of "^" and "=".
    const std::string wang =
        "Wang^XiaoDong=\xE7\x8E\x8B^\xE5\xB0\x8F\xE6\x9D\xB1="
        "\xE3\x83\xAF\xE3\x83\xB3^\xE3\x82\xB7\xE3\x83\xA3\xE3\x82\xAA\xE3\x83\x89\xE3\x83\xB3";
    const std::string yamada = "Yamada^Tarou=\x1B$B;3ED\x1B(B^\x1B$BB@O:\x1B(B=\x1B$B$d$^$@\x1B(B^"
                               "\x1B$B$?$m$&\x1B$(D=^\x1B(B";
    // In GB18030 the second byte of qi is that of "^".
    const std::string wangQiming = "\xCD\xF5^\xAB\x5E\xC3\xF7";
    outputOf("dcmodify -nb -i 'SpecificCharacterSet=GB18030' " + original("1.3.1.1"));
    outputOf("dcmodify -nb -i 'SpecificCharacterSet=\\ISO 2022 IR 87' " + original("1.5.1.1"));
    for (const auto& [uid, name] :
         {std::pair("1.4.1.1", wang), {"1.5.1.1", yamada}, {"1.3.1.1", wangQiming}}) {
        // Single quotes keep the shell from expanding the "$" in the escape sequences. This works
        // because none of the three names holds a single quote; names that may hold one go through
        // shellWord.
        outputOf("dcmodify -nb -m 'PatientName=" + name + "' " + original(uid));
        const std::string proposed = std::string_view(uid) == "1.3.1.1" ? "storescu -R -xs" : "storescu -R";
        outputOf("TCP_NODELAY=1 " + tool(proposed) + " " + original(uid));
    }
    outputOf(indexerIn(folder.path()));

    // The keys are compared with the group before the first "=", yet the match returns the name
    // with all its groups. In the last case the first "^" divides family from given name, and the
    // second, 0x5E after 0xAB, is half of a character. Taken for a delimiter it would split the
    // given name in two, which is why the key has to name GB18030.
    expect("PATIENT", {
                          {{"PatientID=Q*"}, {wang + "|Q1|", "\\ISO 2022 IR 87|" + yamada + "|Q22|"}},
                          {{"PatientName=Wang"}, {wang + "|Q1|"}},
                          {{"PatientName=*^XiaoDong"}, {wang + "|Q1|"}},
                          {{"PatientName=Yamada^T*"}, {"\\ISO 2022 IR 87|" + yamada + "|Q22|"}},
                          {{"SpecificCharacterSet=GB18030", "PatientName=" + wangQiming},
                           {"GB18030|" + wangQiming + "|P2|"}},
                          {{"SpecificCharacterSet=GB18030", "PatientName=*^\xAB\x5E*"},
                           {"GB18030|" + wangQiming + "|P2|"}},
                      });
}

TEST_P(Find, TakesNoByteWithinACharacterForADelimiterAWildcardOrAnEscape) {
    using namespace twoByte;
    // A server that takes a backslash in a literal for an escape is made to take it for text by each
    // connection.
    if (GetParam() == Engine::PostgreSQL)
        source.sql("ALTER DATABASE quarnexdb SET standard_conforming_strings = off");
    // ALTER DATABASE ... SET reaches the sessions that begin after it, so it has to come before
    // the images are sent and the queries made.
    sendInTwoByteCharacterSets();
    const std::string texts = " -s +P 0008,0005 +P 0008,0080 +P 0008,0090 +P 0008,1030 +P 0008,1070"
                              " +P 0010,0010 +P 0010,0020 ";
    // Dumps the same text elements from the file that the server stored and from the one that was
    // sent. Equal dumps show that storing changed none of these texts, whatever bytes their
    // characters hold.
    for (const char* uid : {"1.4.1.1", "1.5.1.1", "1.3.1.1", "1.6.1.1"})
        EXPECT_EQ(outputOf("dcmdump -q" + texts + application.storagePath(dicom::UI(uid))),
                  outputOf("dcmdump -q" + texts + original(uid)))
            << uid;

    const std::string ir87 = "SpecificCharacterSet=\\ISO 2022 IR 87";
    const std::string gb18030 = "SpecificCharacterSet=GB18030";
    const std::string gbk = "SpecificCharacterSet=GBK";
    const std::string inIr87 = "\\ISO 2022 IR 87|";
    const std::string yamamotoQ1 = inIr87 + yamamoto + "|Q1|";
    const std::string hiranoWithID = inIr87 + hirano + "|" + natsumeID + "|";
    const std::string heinoH2 = inIr87 + heino + "|H2|";
    // Bytes count as wildcards, separators or quotes only outside a two-byte character. In the key
    // made of ";3K\" the backslash is the second half of a character, while the "*^?*" after the
    // return to ASCII is pattern and delimiter. Likewise natsumeID followed by ",H2" is a list of
    // two IDs, and in the last key the backslash and the quote form one character and the "?"
    // after them is a wildcard.
    expect("PATIENT", {
                          {{"PatientID=Q1"}, {yamamotoQ1}},
                          {{ir87, "PatientName=" + yamamoto}, {yamamotoQ1}},
                          {{ir87, "PatientName=" + jis + ";3K\\" + ascii + "*^?*"}, {yamamotoQ1}},
                          {{"PatientID=Q22"}, {"GB18030|" + gbName + "|Q22|"}},
                          {{gb18030, "PatientName=" + gbName}, {"GB18030|" + gbName + "|Q22|"}},
                          {{"PatientID=P2"}, {"GBK|" + gbkName + "|P2|"}},
                          {{gbk, "PatientName=" + gbkName}, {"GBK|" + gbkName + "|P2|"}},
                          {{gbk, "PatientName=*^" + ji}, {"GBK|" + gbkName + "|P2|"}},
                          {{ir87, "PatientName=" + hirano}, {hiranoWithID}},
                          {{ir87, "PatientName=" + hiranoFamily + "*"}, {hiranoWithID}},
                          {{ir87, "PatientName=" + jis + "J?" + ascii + "*"}, {}},
                          {{ir87, "PatientName=*^" + jis + "B@O:" + ascii}, {hiranoWithID, heinoH2}},
                          {{ir87, "PatientID=" + natsumeID}, {hiranoWithID}},
                          {{ir87, "PatientID=" + natsumeID + ",H2"}, {hiranoWithID, heinoH2}},
                          {{ir87, "PatientID=*'*"}, {hiranoWithID}},
                          {{ir87, "PatientID=" + jis + "\\'" + ascii + "?"}, {hiranoWithID}},
                      });
    expect("STUDY", {{{"PatientID=Q1"}, {inIr87 + "||500!|1.4|S4|"}}});
}

TEST_P(Find, ReadsTwoByteCharactersOnlyWhereTheSetOfTheirDataSetDeclaresThem) {
    using namespace twoByte;
    // In ISO 2022 IR 87 the second byte of oka (岡) is that of a comma, and those of miya (宮) and moto (本)
    // are that of a backslash; in any other set they stand for themselves.
    const std::string okada = jis + "2,ED" + ascii;
    const std::string miyamoto = jis + "5\\K\\" + ascii + "^X";
    std::filesystem::copy_file(original("1.5.1.1"), original("1.8.1.1"));
    // One file serves all the calls: each overwrites its set, ID and name and keeps its UIDs. An
    // image that is refused therefore leaves nothing behind that the next call would have to
    // avoid.
    const auto send = [&](const std::string& characterSet, const std::string& id, const std::string& name) {
        outputOf("dcmodify -nb -i " + shellWord("SpecificCharacterSet=" + characterSet) + " -m " +
                 shellWord("PatientID=" + id) + " -m " + shellWord("PatientName=" + name) +
                 " -m StudyInstanceUID=1.8 -m SeriesInstanceUID=1.8.1 -m SOPInstanceUID=1.8.1.1 " +
                 original("1.8.1.1"));
        // Inserting an empty value leaves an empty element in the file. Erasing it afterwards
        // gives an image that has no SpecificCharacterSet at all, which is the case meant by an
        // empty string here.
        if (characterSet.empty())
            outputOf("dcmodify -nb -e SpecificCharacterSet " + original("1.8.1.1"));
        return runCommand(tool("storescu -v") + " " + original("1.8.1.1")).output;
    };
    const struct {
        std::string characterSet;
        std::string id;
        std::string name;
    } undeclared[] = {
        {"ISO_IR 100", okada, "OKADA"},
        {"", okada, "OKADA"},
        {"ISO_IR 100", "MIYAMOTO", miyamoto},
        {"ISO_IR 192", "MIYAMOTO", miyamoto},
    };
    for (const auto& [characterSet, id, name] : undeclared) {
        EXPECT_THAT(send(characterSet, id, name), HasSubstr("(Error: CannotUnderstand)"))
            << characterSet << " " << name;
        // This must be checked before the accepted image is sent below, since that one has the
        // same UID and so the same storage path.
        EXPECT_FALSE(std::filesystem::exists(application.storagePath(dicom::UI("1.8.1.1"))));
    }
    EXPECT_THAT(send("\\ISO 2022 IR 87", okada, miyamoto), HasSubstr("(Success)"));
    outputOf(indexerIn(folder.path()));

    const std::string ir87 = "SpecificCharacterSet=\\ISO 2022 IR 87";
    expect("PATIENT", {{{ir87, "PatientID=" + okada}, {"\\ISO 2022 IR 87|" + miyamoto + "|" + okada + "|"}}});
    // Elsewhere the comma in oka is a list separator, and the backslash in miya one between values; but an
    // escape that the set does not allow says that the key is in a set that the identifier does not name.
    Peer peer = associate({.contexts = {{1, findUID}}});
    // Writes the identifier by hand, with its elements in ascending order of tag: the set
    // (0008,0005), the level (0008,0052), then the key. In another order the server would refuse
    // it for that reason and not for the one under test.
    const auto keyIn = [](const std::string& characterSet, dicom::Tag tag, const std::string& text) {
        return (characterSet.empty() ? "" : implicitElement({0x0008, 0x0005}, characterSet)) +
               implicitElement({0x0008, 0x0052}, "PATIENT ") + implicitElement(tag, text);
    };
    const struct {
        std::string keys;
        std::string failure;
    } refused[] = {
        {keyIn("", {0x0010, 0x0020}, okada), "not name [(0010,0020) PatientID]"},
        {keyIn("ISO_IR 100", {0x0010, 0x0020}, okada), "not name [(0010,0020) PatientID]"},
        {keyIn("ISO_IR 100", {0x0010, 0x0010}, miyamoto), "repertoire [(0010,0010) PatientsName]"},
        {keyIn("ISO_IR 192", {0x0010, 0x0010}, miyamoto), "repertoire [(0010,0010) PatientsName]"},
        {keyIn("ISO_IR 192", {0x0010, 0x0010}, okada), "not name [(0010,0010) PatientsName]"},
    };
    for (const auto& [keys, failure] : refused) {
        // The requests share one association, so this also shows that a refused identifier does
        // not end it.
        EXPECT_EQ(peer.ask(1, findRequest(), keys).status(), 0xA900) << failure;
        EXPECT_THAT(lastFailure(), HasSubstr(failure));
    }
}

TEST_P(Find, CountsAnEscapeOfTwoByteCharactersOnlyWhereATermNamesItsSet) {
    using namespace twoByte;
    // Names in each set of two-byte characters, with the escapes of the terms that name them: katakana and
    // kanji, Korean and Chinese in G1, and 鷗 of JIS X 0212.
    const struct {
        std::string characterSet;
        std::string name;
    } written[] = {
        {"ISO 2022 IR 13\\ISO 2022 IR 87", "\xD4\xCF\xC0\xDE^\xC0\xDB\xB3=\x1B$B;3ED\x1B(J^\x1B$BB@O:\x1B(J"},
        {"\\ISO 2022 IR 149", "Hong^Gildong=\x1B$)C\xC8\xAB^\x1B$)C\xB1\xE6\xB5\xBF"},
        {"\\ISO 2022 IR 58", "Wang^XiaoDong=\x1B$)A\xCD\xF5^\x1B$)A\xD0\xA1\xB6\xAB"},
        {"\\ISO 2022 IR 87\\ISO 2022 IR 159", "Mori^Ogai=\x1B$B?9\x1B(B^\x1B$(Dl?\x1B$B30\x1B(B"},
    };
    Texts matches;
    // The numbers 0 to 3 give the studies 1.8 to 1.11 and the patients K0 to K3. The UIDs of the
    // study, series and image are built from the number and not cut to a length, because "1.10"
    // and "1.11" have two digits in their second component.
    for (std::size_t number = 0; number < std::size(written); ++number) {
        const auto& [characterSet, name] = written[number];
        const std::string study = "1." + std::to_string(number + 8);
        const std::string image = study + ".1.1";
        std::filesystem::copy_file(original("1.1.1.1"), original(image));
        std::string changes;
        for (const std::string& change : {"SpecificCharacterSet=" + characterSet, "PatientName=" + name,
                                          "PatientID=K" + std::to_string(number), "StudyInstanceUID=" + study,
                                          "SeriesInstanceUID=" + study + ".1", "SOPInstanceUID=" + image})
            changes += " -i " + shellWord(change);
        outputOf("dcmodify -nb" + changes + " " + original(image));
        EXPECT_THAT(runCommand(tool("storescu -v") + " " + original(image)).output, HasSubstr("(Success)"))
            << lastFailure();
        // The expectations are gathered in the order of the table, so matches[1] below is the
        // Korean name.
        matches.push_back(characterSet + "|" + name + "|K" + std::to_string(number) + "|");
    }
    sendInTwoByteCharacterSets();
    expect("PATIENT", {
                          {{"PatientID=K*"}, matches},
                          {{"SpecificCharacterSet=\\ISO 2022 IR 149", "PatientName=Hong"}, {matches[1]}},
                      });

    // 平野 in JIS X 0208 is read in pairs only where a term names ISO 2022 IR 87: elsewhere the "?" in 平
    // would match 丙野 too, and the escape says that the key is in a set that the identifier does not name.
    expect("PATIENT", {{{"SpecificCharacterSet=\\ISO 2022 IR 87", "PatientName=" + hiranoFamily + "*"},
                        {"\\ISO 2022 IR 87|" + hirano + "|" + natsumeID + "|"}}});
    // None of these sets names ISO 2022 IR 87, though all but one are terms for other sets. The
    // key's escape must be refused under each, and the log must name the element that holds it.
    for (const char* characterSet :
         {"ISO 2022 IR 13", "\\ISO 2022 IR 149", "\\ISO 2022 IR 58", "ISO 2022 IR 999"}) {
        const Texts keys{std::string("SpecificCharacterSet=") + characterSet,
                         "PatientName=" + hiranoFamily + "*"};
        EXPECT_THAT(runCommand(tool("findscu -v" + keyOptions("PATIENT", keys))).output,
                    HasSubstr("Received Final Find Response (Error: DataSetDoesNotMatchSOPClass)"))
            << characterSet;
        EXPECT_THAT(lastFailure(), HasSubstr("[(0010,0010) PatientsName]"));
    }
}

TEST_P(Find, FailsForPatientsAndStudiesUntilTheIndexerHasBroughtAnEarlierSourceUpToDate) {
    const std::string wang = "Wang^XiaoDong=\xE7\x8E\x8B^\xE5\xB0\x8F\xE6\x9D\xB1=";
    const auto send = [&](const std::string& uid, const std::string& changes) {
        outputOf("dcmodify -nb " + changes + " " + original(uid));
        outputOf("TCP_NODELAY=1 " + tool("storescu -R") + " " + original(uid));
    };
    // The rows are then as an earlier indexer left them, with the first group of the name alone and no
    // character set.
    send("1.4.1.1", "-m 'PatientName=" + wang + "' -i 'SpecificCharacterSet=ISO_IR 192'");
    // The rows must exist before the later columns are dropped and the source is stamped as an
    // earlier one; otherwise there would be no old entries for the indexer to bring up to date.
    outputOf(indexerIn(folder.path()));
    source.dropAll(dicom::laterColumns);
    source.stampAsBefore(dicom::entryRevision);

    Peer peer = associate({.contexts = {{1, findUID}}});
    // 0xC000 says that the server could not process the request, unlike 0xA900, which blames the
    // identifier. The query itself is valid here.
    EXPECT_EQ(peer.ask(1, findRequest(), identifier("PATIENT ")).status(), 0xC000);
    // The indexer is to read the odbc.ini that the server reads.
    // It names the indexer beside the program that runs, so that it works wherever the server runs.
    const std::string command =
        "cd " + std::filesystem::current_path().string() +
        " && ODBCINI=" + std::string(std::getenv("ODBCINI")) + " " +
        (std::filesystem::read_symlink("/proc/self/exe").parent_path() / "kelvane-index").string();
    // The server runs within the test program, so /proc/self/exe leads to the directory in which
    // the indexer is expected. ODBCINI has to be set in the environment, since a std::string
    // cannot be made from a null pointer.
    EXPECT_THAT(lastFailure(), HasSubstr("no column PATIENT.PNAMEGROUPS: run " + command + " to add it"));
    EXPECT_EQ(peer.ask(1, findRequest(), identifier("STUDY ")).status(), 0xC000);
    EXPECT_THAT(lastFailure(), HasSubstr("no column STUDY.TCHARACTERSET: run " + command));
    // A search for series needs none of the dropped columns for its answer and goes on working
    // before the indexer has run.
    EXPECT_THAT(find("SERIES", {"PatientID=Q1"}), ElementsAre("CT|1.4.1|1|"));

    std::filesystem::copy_file(original("1.5.1.1"), original("1.6.1.1"));
    send("1.6.1.1",
         "-m PatientID=Q3 -m PatientName=NEW^ONE -m StudyInstanceUID=1.6 -m SeriesInstanceUID=1.6.1"
         " -m SOPInstanceUID=1.6.1.1");
    // The seven are the images that the source held from the start, and the eighth is the new one.
    // The queries that follow show that entering them again restored the later groups of the name
    // and the set, and the last run, with 8 already known, shows that this happens once.
    EXPECT_THAT(outputOf(indexerIn(folder.path())),
                EndsWith("1 added, 7 entered again by this version's rules, 0 already known, 0 left out\n"));
    expect("PATIENT", {{{"PatientID=Q*"}, {"ISO_IR 192|" + wang + "|Q1|", "Smith^|Q22|", "NEW^ONE|Q3|"}}});
    expect("STUDY", {{{"PatientID=Q1"}, {"ISO_IR 192|||500!|1.4|S4|"}}});
    EXPECT_THAT(outputOf(indexerIn(folder.path())), EndsWith("0 added, 8 already known, 0 left out\n"));
}

TEST_P(Find, ReturnsEachMatchInTheCharacterSetOfItsImage) {
    using namespace twoByte;
    sendAs("1.6.1.1", {"SpecificCharacterSet=\\ISO 2022 IR 87", "PatientID=Y6", "PatientName=" + yamamoto});
    sendAs("1.7.1.1", {"SpecificCharacterSet=GB18030", "PatientID=" + ji + "7", "PatientName=" + gbkName});
    sendAs("1.8.1.1",
           {"SpecificCharacterSet=ISO_IR 192", "PatientID=U8", "PatientName=M\xC3\xBCller^J\xC3\xBCrgen"});
    sendAs("1.9.1.1", {"SpecificCharacterSet=ISO_IR 100", "PatientID=L9", "PatientName=M\xFCller^J\xFCrgen"});
    outputOf(indexerIn(folder.path()));

    const std::string patientKeys = "PatientID PatientName";
    // Written in UTF-8, in which the script's output is compared. The same text was sent once as
    // UTF-8 and once as Latin-1, so both patients come out alike only if each response names the
    // set in which its bytes are written.
    const std::string muellerAsWritten = "M\u00FCller^J\u00FCrgen";
    EXPECT_THAT(decodedMatches("PATIENT", {}, patientKeys),
                UnorderedElementsAre("- P1 SMITH^JOHN", "- P2 O'NEIL^MARY ANN", "- Q1 VAN DER BERG^JOHN",
                                     "- Q22 Smith^", "ISO_IR 192 U8 " + muellerAsWritten,
                                     "ISO_IR 100 L9 " + muellerAsWritten,
                                     // pydicom takes the second byte of moto and of ji for a backslash, but
                                     // it reads each match as it reads the image.
                                     decoded(original("1.6.1.1"), patientKeys).front(),
                                     decoded(original("1.7.1.1"), patientKeys).front(), ""));
    EXPECT_THAT(decodedMatches("STUDY", {}, "StudyInstanceUID"),
                UnorderedElementsAre("- 1.1", "- 1.2", "- 1.3", "- 1.4", "- 1.5", "\\ISO 2022 IR 87 1.6",
                                     "GB18030 1.7", "ISO_IR 192 1.8", "ISO_IR 100 1.9", ""));
    // Checks the bytes themselves, without a decoder: the name and the ID leave the server as they
    // were sent.
    EXPECT_THAT(find("PATIENT", {}), Contains("GB18030|" + gbkName + "|" + ji + "7|"));
}

// Images of one study in different sets, each entered by a run of its own.
TEST_P(Find, FindsAStudyByEveryTextThatStillReadsRightInTheSetOfItsRow) {
    const std::string latinMueller = "M\xFCller^J\xFCrgen";
    const auto withoutSet = [](const std::string& patient) {
        return Texts{"PatientID=" + patient, "PatientName=", "AccessionNumber=ACC1",
                     "ReferringPhysicianName=WHO^DR"};
    };
    const auto inLatin1 = [&](const std::string& patient) {
        return Texts{"PatientID=" + patient, "SpecificCharacterSet=ISO_IR 100", "PatientName=" + latinMueller,
                     "StudyDescription=KOPF", "AccessionNumber="};
    };
    // Studies 1.6 and 1.7 get the same two kinds of image in opposite order, so a result that
    // depended on which came first would show. In each study one image has an accession number and
    // the other an empty one, and the number must survive both orders. In 1.8 both images declare
    // a set, and the two sets differ.
    const std::pair<std::string, Texts> images[] = {
        {"1.6.1.1", withoutSet("A6")},
        {"1.6.1.2", inLatin1("A6")},
        {"1.7.1.2", inLatin1("B7")},
        {"1.7.1.1", withoutSet("B7")},
        {"1.8.1.1",
         {"PatientID=J8", "SpecificCharacterSet=\\ISO 2022 IR 87", "PatientName=" + twoByte::yamamoto,
          "StudyDescription=" + twoByte::description, "AccessionNumber=ACC8"}},
        {"1.8.1.2",
         {"PatientID=J8", "SpecificCharacterSet=ISO_IR 192", "PatientName=M\xC3\xBCller^J\xC3\xBCrgen",
          "StudyDescription=Sch\u00E4del", "AccessionNumber="}},
    };
    for (const auto& [uid, values] : images) {
        sendAs(uid, values);
        // Running the indexer after each image fixes the order in which they reach the row. A
        // single run over the folder would leave that order to the indexer.
        outputOf(indexerIn(folder.path()));
    }

    // The study of 1.6 keeps the set of its first image, since the second brings no text beyond ASCII to it.
    expect("STUDY", {{{"AccessionNumber=ACC1"},
                      {"19991231|000000|ACC1|1.6|S5|", "ISO_IR 100|19991231|000000|ACC1|1.7|S5|"}},
                     {{"AccessionNumber=ACC8"}, {"ISO_IR 192|19991231|000000|ACC8|1.8|S5|"}}});
    const std::string muellerAsWritten = "M\u00FCller^J\u00FCrgen";
    // The patient A6 comes back in ISO_IR 100, although the row of its study 1.6 has no set: the
    // rows of patient and study each keep their own. J8 is found by "M*", so its name is now that
    // of the second image.
    EXPECT_THAT(decodedMatches("PATIENT", {"PatientName=M*"}, "PatientID PatientName"),
                UnorderedElementsAre("ISO_IR 100 A6 " + muellerAsWritten, "ISO_IR 100 B7 " + muellerAsWritten,
                                     "ISO_IR 192 J8 " + muellerAsWritten, ""));
}

TEST_P(Find, ReturnsAKeyEmptyWhoseTextBreaksItsRulesButANameAsItsRowHoldsIt) {
    // SeriesNumber is an integer string, which "two" cannot be. The match must still arrive, with
    // that value empty, and the reason must be in the log.
    source.sql("UPDATE SERIES SET ENUMBER = 'two' WHERE EMODALITY = 'MR'");
    EXPECT_THAT(find("SERIES", {"StudyID=S1"}), UnorderedElementsAre("CT|1.1.1|1|", "MR|1.1.2||"));
    // The line names who asked.
    EXPECT_THAT(
        lastFailureLine(),
        HasSubstr(
            "unexpected character repertoire [(0020,0011) SeriesNumber]; peer \"FINDSCU\" at 127.0.0.1:"));

    // As an earlier version entered it, which took a backslash in a name.
    source.sql("UPDATE PATIENT SET PSURNAME = 'AB' || " +
               std::string(GetParam() == Engine::SQLite ? "char" : "chr") +
               "(92) || 'CD' WHERE PPATIENTID = 'P2'");
    // The backslash was put into the row by its code, 92, through char or chr as the engine calls
    // it, so the result does not depend on how a literal is read.
    EXPECT_THAT(find("PATIENT", {"PatientName=AB*"}), ElementsAre("AB\\CD^MARY ANN|P2|"));
}

// As a source filled by hand may hold them.
TEST_P(Find, ReturnsAMatchWithoutASetThatItsVRRefusesNorTheTextsThatItWouldMisread) {
    // A code string holds at most 16 characters out of capitals, digits, blank and underscore. The
    // first set has 23 characters and the one of P2 has a hyphen, so neither can be returned.
    // Without a set a byte such as 0xDC would be misread, so the name of P1 and the ID of study
    // 1.2 come back empty, while texts in plain ASCII, such as the name of P2, are kept.
    source.sql("UPDATE PATIENT SET PCHARACTERSET = 'ISO_IR 100 WAY TOO LONG', PSURNAME = 'M\xDCLLER'"
               " WHERE PPATIENTID = 'P1';"
               "UPDATE PATIENT SET PCHARACTERSET = 'ISO-IR 100' WHERE PPATIENTID = 'P2';"
               "UPDATE STUDY SET TCHARACTERSET = 'ISO_IR 100 WAY TOO LONG', TSTUDYID = 'S\xDC'"
               " WHERE TSTUDYINSTANCEUID = '1.2'");
    EXPECT_THAT(find("PATIENT", {}),
                UnorderedElementsAre("|P1|", "O'NEIL^MARY ANN|P2|", "VAN DER BERG^JOHN|Q1|", "Smith^|Q22|"));
    EXPECT_THAT(lastFailureLine(), HasSubstr("[(0008,0005) SpecificCharacterSet]; peer \"FINDSCU\" at "));
    EXPECT_THAT(find("STUDY", {"PatientID=P1"}),
                UnorderedElementsAre("20200305|093000|A_1|1.1|S1|", "20201231|100000|AX1|1.2||"));
    EXPECT_THAT(lastFailure(), HasSubstr("[(0008,0005) SpecificCharacterSet]"));
}

TEST_P(Find, FailsWhileTheDatabaseIsDownAndWorksWhenItIsBack) {
    // The association is opened while the database still runs and is kept throughout, so the test
    // shows that neither the failure nor the recovery needs a new one.
    Peer peer = associate({.contexts = {{1, findUID}, {3, getUID}}});
    source.takeDown();
    EXPECT_EQ(peer.ask(1, findRequest(), identifier("PATIENT ", "P2")).status(), 0xC000);
    EXPECT_EQ(peer.ask(3, getRequest(), identifier("PATIENT ", "P2")).status(), 0xC000);
    EXPECT_THAT(lastFailure(), HasSubstr("ODBC error"));

    source.bringUp();
    const ReceivedMessage match = peer.ask(1, findRequest(), identifier("PATIENT ", "P2"));
    EXPECT_EQ(match.status(), 0xFF00);
    EXPECT_THAT(match.dataSet, HasSubstr("O'NEIL"));
    // One patient has this ID, so the pending response with the data set is followed directly by
    // the final one.
    EXPECT_EQ(peer.receiveMessage().status(), 0x0000);
}

TEST_P(Find, ServesConcurrentAssociations) {
    std::vector<std::future<std::string>> outputs(6);
    // All six are started before the first result is awaited, so that their queries can overlap.
    // Three of the studies date from 2020 or later, and each run asks five times, which makes 15
    // matches per run.
    for (auto& output : outputs)
        output = std::async(std::launch::async, outputOf,
                            tool("findscu -v --repeat 5" + keyOptions("STUDY", {"StudyDate=20200101-"})));
    for (auto& output : outputs)
        EXPECT_THAT(matchesIn(output.get()), SizeIs(5 * 3));
}

// Requests as such: which are refused, with what status and log text, and whether the association
// can be used afterwards.
class QueryRequest : public QueryTestOnEngine {};

INSTANTIATE_TEST_SUITE_P(,
                         QueryRequest,
                         Values(Engine::SQLite, Engine::PostgreSQL),
                         PrintToStringParamName());

TEST_P(QueryRequest, IsRefusedForABadLevelOrIdentifierAndTheAssociationGoesOn) {
    Peer peer = associate({.contexts = {{1, findUID}, {3, getUID}, {5, ctImageUID}}});
    using namespace std::string_literals;
    const std::string image = identifier("IMAGE ");
    const std::string outOfOrder = "out of order or repeated";
    // An element stands before or after identifier(...) according to its tag, so that a case fails
    // for its own reason; the cases for outOfOrder break that order or repeat a tag on purpose.
    // Texts with a NUL inside need the suffix s, or they would end there. 2147483648 and
    // -2147483649 lie just outside the 32-bit range. In the last case the 18 bytes are the eight
    // NULs and the PatientID element after them, 8 of header and 2 of value.
    const std::pair<std::string, std::string> cases[] = {
        {identifier("Study "), "Invalid Query/Retrieve Level"},
        {implicitElement({0x0010, 0x0020}, "P1"), "Invalid Query/Retrieve Level"},
        {implicitElement({0x0008, 0x0020}, "2020-03-05") + identifier("STUDY "), "VR Encoding Protocol"},
        {implicitElement({0x0008, 0x0020}, "- ") + identifier("STUDY "), "bytes [(0008,0020) StudyDate]"},
        {implicitElement({0x0008, 0x0030}, "- ") + identifier("STUDY "), "hyphen [(0008,0030) StudyTime]"},
        {implicitElement({0x0008, 0x0030}, "240000- ") + identifier("STUDY "),
         "time [(0008,0030) StudyTime]"},
        {implicitElement({0x0008, 0x0030}, "99- ") + identifier("STUDY "), "time [(0008,0030) StudyTime]"},
        {implicitElement({0x0008, 0x0020}, "20201340") + identifier("STUDY "),
         "time [(0008,0020) StudyDate]"},
        {image + implicitElement({0x0020, 0x0013}, "1*"), "VR Encoding Protocol"},
        {image + implicitElement({0x0020, 0x0013}, "999999999999"), "VR Encoding Protocol"},
        {image + implicitElement({0x0020, 0x0013}, "2147483648"), "VR Encoding Protocol"},
        {image + implicitElement({0x0020, 0x0013}, "-2147483649 "), "VR Encoding Protocol"},
        {image + implicitElement({0x0020, 0x0013}, "1-2 "), "VR Encoding Protocol"},
        {identifier("SERIES") + implicitElement({0x0020, 0x0011}, "+ "), "VR Encoding Protocol"},
        {identifier("STUDY ") + implicitElement({0x0020, 0x000D}, "1.2*"),
         "a UID key takes no wildcard, only whole UIDs [(0020,000D) StudyInstanceUID]"},
        {implicitElement({0x0008, 0x0018}, "1.2.3\\1.2.?") + image,
         "a UID key takes no wildcard, only whole UIDs [(0008,0018) SOPInstanceUID]"},
        {identifier("IMAGE ", "P1\0P2 "s), "repertoire [(0010,0020) PatientID]"},
        {identifier("IMAGE ", "P1\0' OR '1'='1 "s), "repertoire [(0010,0020) PatientID]"},
        {implicitElement({0x0008, 0x0050}, "A\0_1 "s) + identifier("STUDY "), "(0008,0050) AccessionNumber"},
        {identifier("STUDY ") + implicitElement({0x0020, 0x0010}, "S\0 1"s), "(0020,0010) StudyID"},
        {implicitElement({0x0008, 0x0052}, "PATIENT ") + implicitElement({0x0010, 0x0010}, "SMITH^\0^X"s),
         "(0010,0010) PatientsName"},
        {implicitElement({0x0008, 0x0052}, "PATIENT ") + implicitElement({0x0010, 0x0010}, "=\xE7\x8E\x8B^X"),
         "a name key with nothing in its first group [(0010,0010) PatientsName]"},
        {implicitElement({0x0008, 0x0052}, "PATIENT ") + implicitElement({0x0010, 0x0010}, "A\\^M*"),
         "repertoire [(0010,0010) PatientsName]"},
        {implicitElement({0x0008, 0x0005}, "\\ISO 2022 IR 87 ") +
             implicitElement({0x0008, 0x0052}, "PATIENT ") +
             implicitElement({0x0010, 0x0010}, twoByte::operators + " "),
         "repertoire [(0010,0010) PatientsName]"},
        {implicitElement({0x0008, 0x0052}, "STUDY ") + implicitElement({0x0020, 0x000D}, "") +
             implicitElement({0x0010, 0x0020}, "P1"),
         outOfOrder + " [(0010,0020) PatientID]"},
        {identifier("STUDY ") + implicitElement({0x0008, 0x0020}, "20200305"),
         outOfOrder + " [(0008,0020) StudyDate]"},
        {identifier("STUDY ", "P1") + implicitElement({0x0010, 0x0020}, "P2"),
         outOfOrder + " [(0010,0020) PatientID]"},
        {identifier("STUDY ") + std::string(8, '\0') + implicitElement({0x0010, 0x0020}, "P2"),
         "the data set ends inside an element at offset 0x00000016, or holds 18 bytes after its last "
         "element that make no element"},
    };
    for (const auto& [keys, text] : cases) {
        EXPECT_EQ(peer.ask(1, findRequest(), keys).status(), 0xA900);
        EXPECT_THAT(lastFailure(), HasSubstr(text));
        // C-GET takes the same identifiers and must refuse them alike. It is asked after the log
        // was read, so the text checked above comes from the C-FIND.
        EXPECT_EQ(peer.ask(3, getRequest(), keys).status(), 0xA900);
    }
    // NULs at the end pad a key, as blanks do; and keys in order are taken.
    for (const std::string& padded :
         {identifier("STUDY ", "P1\0\0"s), implicitElement({0x0008, 0x0050}, "A_1\0"s) + identifier("STUDY "),
          identifier("STUDY ") + implicitElement({0x0020, 0x0010}, "S1\0 "s),
          identifier("STUDY ", "P1") + implicitElement({0x0020, 0x000D}, ""),
          implicitElement({0x0008, 0x0020}, "20200305") + identifier("STUDY ")}) {
        EXPECT_EQ(peer.ask(1, findRequest(), padded).status(), 0xFF00);
        // Reads on to the final response. One left unread would be taken for the answer to the
        // next request.
        while (peer.receiveMessage().status() == 0xFF00) {
        }
    }

    // The command names a storage class, which fits its presentation context but is no information
    // model that could be searched.
    const auto ofImageClass = findRequest().set(CommandSet::affectedClass, ctImageUID);
    EXPECT_EQ(peer.ask(5, ofImageClass, identifier("STUDY ")).status(), 0xA900);
    EXPECT_THAT(lastFailure(), HasSubstr("Information Model Unavailable"));

    // With no match there is a single response, the final one: command field 0x8020 for a C-FIND
    // response, status 0x0000 and no data set. It comes on the association that has seen all the
    // refusals above.
    const ReceivedMessage last = peer.ask(1, findRequest(), identifier("STUDY ", "P9"));
    EXPECT_EQ(last.status(), 0x0000);
    EXPECT_EQ(last.command.number(CommandSet::commandField), 0x8020);
    EXPECT_EQ(last.command.uid(CommandSet::affectedClass), findUID);
    EXPECT_FALSE(last.command.hasDataSet());
    EXPECT_THAT(dicom::logLines(), Contains("EMPTY SET!"));
}

TEST_P(QueryRequest, IsNotDisturbedByALateCancel) {
    // findscu sends its cancel after the first response, by which time the server may have sent
    // the others. All five studies must still arrive, and the second query on the association must
    // not take the cancel for its own.
    EXPECT_THAT(matchesIn(outputOf(tool("findscu -v --cancel 1 --repeat 2" + keyOptions("STUDY", {})))),
                SizeIs(2 * 5));
}

TEST_P(QueryRequest, IsServedOnlyToKnownCallersOnceAnyAreListed) {
    // The list is filled before the server restarts, so that it runs with the list from its first
    // association. With the map empty, as in the other tests, callers are not restricted.
    application.remoteAEs["FRIEND"] = {};
    restartServer();
    const std::vector<Proposal> contexts{{1, findUID}, {3, getUID}, {5, verificationUID}};

    // The association itself is accepted. The refusal comes with each query, as 0x0124, not
    // authorized, and verification goes on working for the same caller.
    Peer stranger = associate({.contexts = contexts, .calling = "STRANGER"});
    EXPECT_EQ(stranger.ask(1, findRequest(), identifier("PATIENT ")).status(), 0x0124);
    EXPECT_EQ(stranger.ask(3, getRequest(), identifier("PATIENT ")).status(), 0x0124);
    EXPECT_EQ(lastFailureLine(),
              "The calling AE title is not in etc/dicom-AEs.txt; peer \"STRANGER\" at " + stranger.address());
    EXPECT_EQ(stranger.ask(5, CommandSet::echoRequest()).status(), 0x0000);

    Peer known = associate({.contexts = contexts, .calling = "FRIEND"});
    EXPECT_EQ(known.ask(1, findRequest(), identifier("PATIENT ")).status(), 0xFF00);
}

} // namespace
