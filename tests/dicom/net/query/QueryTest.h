#pragma once

#include "tests/dicom/net/support/ServerTest.h"
#include "tests/support/DataSource.h"

namespace test {

/// Texts whose characters hold the bytes of delimiters and wildcards. In ISO 2022 IR 87 the second byte of
/// moto (本), miya (宮), bai (倍), setsu (接) and fu (府) is that of a backslash and that of hei (平) that of
/// "?", and the bytes of natsume (棗) are those of a backslash and a quote; in GBK and GB18030 the second
/// byte of ji (嘰) is that of a backslash.
namespace twoByte {
inline const std::string jis = "\x1B$B";
inline const std::string ascii = "\x1B(B";
/// 山本^修, 宮崎大学病院, 宮倍接, 接宮^倍 and the two names 宮本 and 府中.
inline const std::string yamamoto = jis + ";3K\\" + ascii + "^" + jis + "=$" + ascii;
inline const std::string miyazakiHospital = jis + "5\\:jBg3XIB1!" + ascii;
inline const std::string description = jis + "5\\G\\@\\" + ascii;
inline const std::string referring = jis + "@\\5\\" + ascii + "^" + jis + "G\\" + ascii;
inline const std::string operators = jis + "5\\K\\" + ascii + "\\" + jis + "I\\Cf" + ascii;
/// 平野^太郎, and 丙野^太郎, whom a "?" in place of the second byte of hei would match too.
inline const std::string hiranoFamily = jis + "J?Ln" + ascii;
inline const std::string hirano = hiranoFamily + "^" + jis + "B@O:" + ascii;
inline const std::string heino = jis + "J:Ln" + ascii + "^" + jis + "B@O:" + ascii;
/// 棗1, the Patient ID of 平野.
inline const std::string natsumeID = jis + "\\'" + ascii + "1";
/// 嘰^王 in GB18030 and 王^嘰 in GBK.
inline const std::string ji = "\x87\\";
inline const std::string gbName = ji + "^\xCD\xF5";
inline const std::string gbkName = "\xCD\xF5^" + ji;
} // namespace twoByte

/// A server whose store was filled by storescu and entered into a data source by the indexer, with images
/// that name no character set:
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

    /// Sends images again and anew with the texts of twoByte, and enters them:
    ///
    ///     patient                         character set     study  images
    ///     Q1   yamamoto, and the others   \ISO 2022 IR 87   1.4    1.4.1.1
    ///     Q22  gbName                     GB18030           1.5    1.5.1.1
    ///     P2   gbkName                    GBK               1.3    1.3.1.1 (JPEG)
    ///     natsumeID  hirano               \ISO 2022 IR 87   1.6    1.6.1.1
    ///     H2   heino                      \ISO 2022 IR 87   1.7    1.7.1.1
    void sendInTwoByteCharacterSets();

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
