#include "dicom/net/query/QueryDatabase.h"
#include "tests/dicom/support/Bytes.h"

#include <gtest/gtest.h>

namespace {

using namespace dicom;
using namespace test;

PatientRootQRMod decoded(const std::string& dataSet, const TransferSyntax& syntax) {
    PatientRootQRMod identifier;
    decode(dataSet, identifier, syntax);
    return identifier;
}

PatientRootQRMod decoded(std::string_view notation) {
    return decoded(bytes(notation), ExplicitVRLittleEndian::syntax);
}

std::string whereClauseOf(const PatientRootQRMod& identifier) {
    return QueryDatabase().buildWhereClause(extractFindKeys(identifier));
}

TEST(PatientRootQRMod, HoldsRangesAndListsWhereAnImageHoldsOneValue) {
    constexpr std::string_view keys = "08 00 20 00 'DA' 12 00 '20200305-20201231 '"
                                      "08 00 30 00 'TM' 06 00 '-0930 '"
                                      "08 00 52 00 'CS' 06 00 'SERIES'"
                                      "08 00 60 00 'CS' 02 00 'CT'"
                                      "10 00 20 00 'LO' 04 00 'A,B '"
                                      "20 00 0E 00 'UI' 0C 00 '1.2.3\\1.2.4' 00";
    const PatientRootQRMod identifier = decoded(keys);
    EXPECT_EQ(encode(identifier, ExplicitVRLittleEndian::syntax), bytes(keys));
    EXPECT_EQ(identifier.find(attr::query::Modality)->text, "CT");
    EXPECT_EQ(identifier.find(attr::Modality), nullptr);
    EXPECT_EQ(identifier.find(attr::StudyDate), nullptr);
    EXPECT_EQ(whereClauseOf(identifier),
              "EMODALITY='CT' AND ESERIESINSTANCEUID IN ('1.2.3','1.2.4') AND"
              " ESTUDYINSTANCEUID IN(SELECT TSTUDYINSTANCEUID FROM STUDY WHERE"
              " TDATE BETWEEN TO_DATE('5/Mar/2020', 'DD-MON-YYYY') AND"
              " TO_DATE('31/Dec/2020', 'DD-MON-YYYY') AND TTIME<= '09:30:00' AND"
              " TPATIENTID IN(SELECT PPATIENTID FROM PATIENT WHERE PPATIENTID IN ('A','B')))");
}

TEST(PatientRootQRMod, AKeyThatIsAbsentEmptyOrBlankConstrainsNothing) {
    EXPECT_EQ(whereClauseOf(decoded("08 00 52 00 'CS' 06 00 'IMAGE '")), "");
    EXPECT_EQ(whereClauseOf(decoded("08 00 18 00 'UI' 02 00 '\\' 00"
                                    "08 00 20 00 'DA' 00 00"
                                    "08 00 30 00 'TM' 00 00"
                                    "08 00 50 00 'SH' 02 00 '  '"
                                    "08 00 52 00 'CS' 06 00 'IMAGE '"
                                    "10 00 10 00 'PN' 04 00 '*^* '"
                                    "10 00 20 00 'LO' 00 00"
                                    "20 00 0D 00 'UI' 00 00"
                                    "20 00 11 00 'IS' 00 00"
                                    "20 00 13 00 'IS' 00 00")),
              "");
}

TEST(PatientRootQRMod, TakesForWildcardsAndSeparatorsOnlyTheCharactersOfOneByteThatTheKeyHolds) {
    // In ISO 2022 IR 87 the second byte of hei (平) is that of "?", of moto (本) that of a backslash, of
    // shiri (尻) and oka (岡) that of a comma, and natsume (棗) has those of a backslash and a quote; in GBK
    // the second byte of ji (嘰) is that of a backslash, and the four bytes of a character of GB18030 end in
    // a digit.
    const std::string jis = "\x1B$B";
    const std::string ascii = "\x1B(B";
    const std::string hirano = jis + "J?Ln" + ascii;
    const std::string okada = jis + "2,ED" + ascii;
    const std::string ir87 = "\\ISO 2022 IR 87 ";
    const struct {
        std::string characterSet;
        dicom::Tag tag;
        std::string key;
        std::string clause;
    } cases[] = {
        {ir87,
         {0x0010, 0x0010},
         hirano + "^" + jis + "B@O:" + ascii,
         "PSURNAME='" + hirano + "' AND PNAME='" + jis + "B@O:" + ascii + "'"},
        {ir87, {0x0010, 0x0010}, hirano + "*", "PSURNAME LIKE '" + hirano + "%' ESCAPE '!'"},
        {ir87,
         {0x0010, 0x0010},
         jis + "J?" + ascii + "?" + jis + "!!!%!_" + ascii,
         "PSURNAME LIKE '" + jis + "J?" + ascii + "_" + jis + "!!!!!!!%!!!_" + ascii + "' ESCAPE '!'"},
        {ir87,
         {0x0010, 0x0020},
         jis + "?," + ascii + ",X*",
         "(PPATIENTID='" + jis + "?," + ascii +
             "' OR PPATIENTID LIKE 'X%' AND PPATIENTID LIKE 'X%'"
             " ESCAPE '!')"},
        {ir87,
         {0x0010, 0x0020},
         jis + ";3K\\" + ascii + "," + jis + "\\'" + ascii,
         "PPATIENTID IN ('" + jis + ";3K\\" + ascii + "','" + jis + "\\''" + ascii + "')"},
        {"GBK ", {0x0010, 0x0010}, "\x87\\*", "PSURNAME LIKE '\x87\\%' ESCAPE '!'"},
        {"GB18030 ", {0x0010, 0x0020}, "\x95\x32\x82\x36?", "PPATIENTID LIKE '\x95\x32\x82\x36_' ESCAPE '!'"},
        {ir87, {0x0010, 0x0020}, okada, "PPATIENTID='" + okada + "'"},
        // Either Japanese term lets both Japanese sets count: bai (倍) in JIS X 0208 and a kanji of JIS X
        // 0212 end in the byte of a backslash.
        {"\\ISO 2022 IR 159 ",
         {0x0010, 0x0020},
         jis + "G\\" + ascii,
         "PPATIENTID='" + jis + "G\\" + ascii + "'"},
        {ir87, {0x0010, 0x0020}, "\x1B$(D0\\" + ascii, "PPATIENTID='\x1B$(D0\\" + ascii + "'"},
        {"ISO 2022 IR 13\\ISO 2022 IR 87 ",
         {0x0010, 0x0010},
         "\xD4\xCF\xC0\xDE^" + hirano + "\x1B(J*",
         "PSURNAME='\xD4\xCF\xC0\xDE' AND PNAME LIKE '" + hirano + "\x1B(J%' ESCAPE '!'"},
        {"\\ISO 2022 IR 149 ",
         {0x0010, 0x0010},
         "\x1B$)C\xC8\xAB*",
         "PSURNAME LIKE '\x1B$)C\xC8\xAB%' ESCAPE '!'"},
        // In a set that allows no escape, an escape says that the key is in a set that the identifier does
        // not name, so neither the wildcard in hei nor the comma in oka can be told from a byte within a
        // kanji.
        {"", {0x0010, 0x0010}, hirano, ""},
        {"ISO_IR 100", {0x0010, 0x0020}, okada, ""},
        {"", {0x0010, 0x0020}, okada, ""},
        {"ISO_IR 192", {0x0020, 0x0010}, okada, ""},
        // Nor does an escape of a set of two-byte characters that no term names: JIS X 0208 under sets that
        // name neither IR 87 nor IR 159.
        {"ISO 2022 IR 13 ", {0x0010, 0x0010}, hirano, ""},
        {"\\ISO 2022 IR 149 ", {0x0010, 0x0010}, hirano, ""},
        {"\\ISO 2022 IR 58 ", {0x0010, 0x0020}, okada, ""},
        {"ISO 2022 IR 999 ", {0x0020, 0x0010}, okada, ""},
    };
    for (const auto& [characterSet, tag, key, clause] : cases) {
        const PatientRootQRMod identifier =
            decoded(implicitElement({0x0008, 0x0005}, characterSet) +
                        implicitElement({0x0008, 0x0052}, "PATIENT ") + implicitElement(tag, key),
                    ImplicitVRLittleEndian::syntax);
        if (clause.empty())
            EXPECT_THROW(whereClauseOf(identifier), DVREncodingException) << characterSet << " " << key;
        else
            EXPECT_EQ(whereClauseOf(identifier), clause) << characterSet << " " << key;
    }
}

} // namespace
