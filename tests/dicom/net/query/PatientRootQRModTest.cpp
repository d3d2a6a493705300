#include "dicom/net/query/QueryDatabase.h"
#include "tests/dicom/support/Bytes.h"

#include <gtest/gtest.h>

namespace {

using namespace dicom;
using namespace test;

PatientRootQRMod decoded(std::string_view notation) {
    PatientRootQRMod identifier;
    decode(bytes(notation), identifier, ExplicitVRLittleEndian::syntax);
    return identifier;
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

} // namespace
