#pragma once

#include "tests/dicom/net/support/ServerTest.h"
#include "tests/support/DataSource.h"

namespace test {

/// A server whose store was filled by storescu and entered into a data source by the indexer:
///
///     patient                  study  date      time    accession  ID  series          images
///     P1   SMITH^JOHN          1.1    20200305  093000  A_1        S1  1.1.1  CT 1     1.1.1.1, 1.1.1.2
///                                                                      1.1.2  MR 2     1.1.2.1
///                              1.2    20201231  100000  AX1        S2  1.2.1  CT 1     1.2.1.1
///     P2   O'NEIL^MARY ANN     1.3    20210101  235959  50%!       S3  1.3.1  CT 1     1.3.1.1 (JPEG)
///     Q1   VAN DER BERG^JOHN   1.4                      500!       S4  1.4.1  CT 1     1.4.1.1
///     Q22  Smith               1.5    19991231  000000             S5  1.5.1  CT 1     1.5.1.1
///
/// An image's number is the last component of its UID, and no two images have the same pixels.
class QueryTest : public ServerTest {
protected:
    static constexpr std::string_view findUID = "1.2.840.10008.5.1.4.1.2.1.1";
    static constexpr std::string_view getUID = "1.2.840.10008.5.1.4.1.2.1.3";

    explicit QueryTest(Engine engine = Engine::SQLite);

    /// The file that was sent.
    std::string original(const std::string& imageUID) const { return folder / ("sent/" + imageUID); }

    /// The options of findscu and getscu for a level and keys such as "PatientID=P1".
    static std::string keyOptions(const std::string& level, const std::vector<std::string>& keys);

    /// An identifier in implicit VR little endian. Both texts need an even length.
    static std::string identifier(std::string_view level, std::string_view patientID = "");

    static CommandSet findRequest() { return CommandSet::request(0x0020, findUID).withDataSet(); }
    static CommandSet getRequest() { return CommandSet::request(0x0010, getUID).withDataSet(); }

    DataSource source;
};

/// The same, on each database engine in turn.
class QueryTestOnEngine : public QueryTest, public testing::WithParamInterface<Engine> {
protected:
    QueryTestOnEngine() : QueryTest(GetParam()) {}
};

} // namespace test
