/*
 * Checks the value types on their own: which texts they accept, how they trim and print them, and
 * how they split them under a character coding. Most tests are tables of cases with one loop after
 * them, so a new case is a new row. The recurring hazard is a character of several bytes whose
 * second byte equals a backslash, ^ or =; it must not act as a separator, and this depends on the
 * coding passed along with the text.
 */
#include "dicom/core/BinaryValues.h"
#include "dicom/core/MultiValue.h"
#include "dicom/core/RangeValues.h"
#include "dicom/core/StringValues.h"
#include "tests/dicom/support/LibraryTest.h"

namespace dicom {

// GoogleTest finds this through the namespace of PN, so it cannot move into the unnamed namespace.
// The inner PrintToString shows bytes that are not printable as escapes.
void PrintTo(const PN::Group& group, std::ostream* stream) {
    *stream << testing::PrintToString(group.family + "^" + group.given);
}

namespace {

using namespace std::string_literals;

/// The stored text, read in the coding if one is given, or the text of the refusal.
template <class Value, CharacterCoding... Coding>
std::string checked(const std::string& text) {
    // With no coding given, the value's constructor uses its own default. Returning the refusal as
    // text lets one column of the table hold both outcomes.
    try {
        return Value(text, Coding...).text;
    } catch (const DVREncodingException& refusal) {
        return refusal.message;
    }
}

// The wording is the same whether the bound is an exact length, as 8 for DA, or a greatest one, as
// 12 for IS.
std::string tooLong(int bound) {
    return "VR Encoding Protocol not met:length of string must be equal to " + std::to_string(bound) +
           " bytes";
}

const std::string badCharacter = "VR Encoding Protocol not met:unexpected character repertoire";
const std::string impossible = "VR Encoding Protocol not met:a bound that names no real date or time";

// ISO 2022 IR 87: the second byte of moto (本), miya (宮), bai (倍) and setsu (接) is that of a backslash;
// in GBK that of ji (嘰) is too.
const std::string jis = "\x1B$B";
const std::string ascii = "\x1B(B";
const std::string yamamotoOsamu = jis + ";3K\\" + ascii + "^" + jis + "=$" + ascii;
const std::string miyazakiHospital = jis + "5\\:jBg3XIB1!" + ascii;
const std::string jiOfGbk = "\x87\\";
constexpr auto gb = CharacterCoding::Gb18030;
constexpr auto jp = CharacterCoding::Iso2022Japanese;

TEST(TextValues, AreCheckedForLengthThenTrimmedThenCheckedForCharacters) {
    // The order of the checks shows in the rows: " 123456789012" has 13 characters and is refused
    // for its length, though 12 would remain after trimming. An IS must also fit 32 bits, so
    // 2147483648 is refused despite its 10 digits. Null bytes at the end are dropped from LO, SH,
    // CS and PN, but a null followed by more text is refused, and UI allows one null at its end,
    // not two.
    const struct {
        // Each row picks the type and the coding through an instance of checked(). The bounds of a
        // range must exist in the calendar or on the clock: 20240229 passes and 20230229 does not.
        // Second 60 passes, as for a leap second, but 61 does not.
        std::string (*check)(const std::string&);
        std::string text;
        std::string expected;
    } cases[] = {
        {checked<IS>, " 42 ", "42"},
        {checked<IS>, " 123456789012", tooLong(12)},
        {checked<IS>, "  ", badCharacter},
        {checked<IS>, "", ""},
        {checked<IS>, "+0002147483647", tooLong(12)},
        {checked<IS>, "-2147483648 ", "-2147483648"},
        {checked<IS>, "+02147483647", "+02147483647"},
        {checked<IS>, "2147483648", badCharacter},
        {checked<IS>, "-2147483649", badCharacter},
        {checked<IS>, "999999999999", badCharacter},
        {checked<IS>, "1-2", badCharacter},
        {checked<IS>, "+", badCharacter},
        {checked<IS>, "-", badCharacter},
        {checked<DS>, "-1.5e+3 ", "-1.5e+3"},
        {checked<CS>, " Mono_2 ", "Mono_2"},
        {checked<CS>, "A-B", badCharacter},
        {checked<CS>, "  ", "  "},
        {checked<AE>, "A\\B", "A\\B"},
        {checked<AE>, "A\x16", badCharacter},
        {checked<SH>, "A\\B", badCharacter},
        {checked<LO>, "M\xFCller\x1B", "M\xFCller\x1B"},
        {checked<LO>, std::string(65, 'x'), tooLong(64)},
        {checked<LO>, "ALICE\0"s, "ALICE"},
        {checked<LO>, "ALICE \0\0 "s, "ALICE"},
        {checked<LO>, "ALICE\0MALLORY"s, badCharacter},
        {checked<LO>, "\0ALICE"s, badCharacter},
        {checked<LO>, " \0"s, " "},
        {checked<SH>, "A_1\0"s, "A_1"},
        {checked<SH>, "S1\0X"s, badCharacter},
        {checked<CS>, "CT\0"s, "CT"},
        {checked<LT>, " a\r\nb ", " a\r\nb"},
        {checked<LT>, std::string(1025, 'x'), tooLong(1024)},
        {checked<PN>, "A^B\n", badCharacter},
        {checked<PN>, "SMITH^\0^X"s, badCharacter},
        {checked<PN>, "SMITH^JOHN\0"s, "SMITH^JOHN"},
        {checked<PN>, "AB\\CD^EF", badCharacter},
        {checked<PN, jp>, yamamotoOsamu, yamamotoOsamu},
        {checked<PN, jp>, jis + "5\\" + ascii + "\\", badCharacter},
        {checked<PN, jp>, jis + "5\\K\\" + ascii, jis + "5\\K\\" + ascii},
        {checked<LO, jp>, miyazakiHospital, miyazakiHospital},
        {checked<SH, jp>, jis + "G\\@\\" + ascii, jis + "G\\@\\" + ascii},
        // Where no set of two-byte characters is declared, an escape designates nothing.
        {checked<PN>, yamamotoOsamu, badCharacter},
        {checked<LO>, miyazakiHospital, badCharacter},
        {checked<SH, gb>, jiOfGbk, jiOfGbk},
        {checked<SH>, jiOfGbk, badCharacter},
        {checked<LO, gb>, jiOfGbk + "\\" + jiOfGbk, badCharacter},
        {checked<PN, gb>, "\x95\x32\x82\x36\\", badCharacter},
        {checked<PN, gb>, jis + "5\\" + ascii, badCharacter},
        {checked<UI>, "1.2.3\0"s, "1.2.3"},
        {checked<UI>, "1.23\0\0"s, badCharacter},
        {checked<UI>, "../1", badCharacter},
        {checked<DA>, "", tooLong(8)},
        {checked<AS>, "35Y", tooLong(4)},
        {checked<rangeDA>, "19990101-19991231 ", "19990101-19991231"},
        {checked<rangeDA>, "1999-01-01", tooLong(8)},
        {checked<rangeDA>, "-", tooLong(8)},
        {checked<rangeTM>, "-", "VR Encoding Protocol not met:a range with no bound beside its hyphen"},
        {checked<rangeTM>, "-1200", "-1200"},
        {checked<rangeTM>, "120000.5", badCharacter},
        {checked<rangeTM>, "235960-", "235960-"},
        {checked<rangeTM>, "240000-", impossible},
        {checked<rangeTM>, "99-", impossible},
        {checked<rangeTM>, "1260", impossible},
        {checked<rangeTM>, "0800-123061", impossible},
        {checked<rangeDA>, "20240229", "20240229"},
        {checked<rangeDA>, "20230229", impossible},
        {checked<rangeDA>, "20200305-20201301", impossible},
        {checked<rangeDA>, "-00000000", impossible},
        {checked<rangeDA>, "00000101", impossible},
        {checked<rangeDA>, "00010101-", "00010101-"},
    };
    for (const auto& [check, text, expected] : cases)
        EXPECT_EQ(check(text), expected) << text;
}

TEST(Values, HaveTheirTextForms) {
    // A plain DA prints month 00 or 99 as an empty name, so 19990005 gives 5//1999, whereas a
    // range refuses a month that does not exist. A PN prints its first group that is not blank: in
    // " ^ ==^Jane" that is the third.
    const std::pair<std::string, std::string> cases[] = {
        {DA().toString(), "1/Jan/1972"},
        {DA("19991231").toString(), "31/Dec/1999"},
        {DA("19990005").toString(), "5//1999"},
        {DA("19999905").toString(), "5//1999"},
        {TM("235959.123").toString(), "23:59:59"},
        {TM("7").toString(), "7:0:0"},
        {TM("").toString(), "0:0:0"},
        {AS().toString(), "0 days"},
        {AS("035Y").toString(), "35 years"},
        {AS("004W").toString(), "4 weeks"},
        {PN("Doe^Jane^^^").toString(), "Doe, Jane"},
        {PN("Doe").toString(), "Doe, "},
        {PN("Doe^").toString(), "Doe, "},
        {PN("^Jane").toString(), ", Jane"},
        {PN("Wang^XiaoDong=\xE7\x8E\x8B^\xE5\xB0\x8F\xE6\x9D\xB1").toString(), "Wang, XiaoDong"},
        {PN("=\xE5\xB1\xB1\xE7\x94\xB0^\xE5\xA4\xAA\xE9\x83\x8E=\xE3\x82\x84\xE3\x81\xBE\xE3\x81\xA0^"
            "\xE3\x81\x9F\xE3\x82\x8D\xE3\x81\x86")
             .toString(),
         "\xE5\xB1\xB1\xE7\x94\xB0, \xE5\xA4\xAA\xE9\x83\x8E"},
        {PN(" ^ ==^Jane").toString(), ", Jane"},
        {PN("=^=").toString(), ", "},
        {rangeDA("19990101-19991231").toString(), "1/Jan/1999-31/Dec/1999"},
        {rangeDA(RangeKind::UpTo, "20000305").toString(), "-5/Mar/2000"},
        {rangeTM("0800-").toString(), "8:0:0-"},
        {US(65535).toString(), "65535"},
        {SS(-1).toString(), "-1"},
        {FL(0.5F).toString(), "0.500000"},
        {MultiValue<PN>{"AB^EF", "GH^IJ"}.toString(), "<AB, EF,GH, IJ>"},
        {MultiValue<DS, 2>().toString(), "<>"},
        {OW{{1, 2, 3}}.toString(), "<OW : 3>"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(PersonNames, AreSplitIntoGroupsAndComponentsOutsideCharactersOfSeveralBytes) {
    using Groups = std::vector<PN::Group>;
    // ISO 2022: two-byte sets of JIS X 0208 and 0212 in G0, Korean in G1, JIS X 0201 in G1 and in G0.
    const std::string mi = jis + "$^" + ascii;
    // Here the second byte is =, the separator of groups.
    const std::string so = jis + "$=" + ascii;
    const std::string jun = jis + "=^" + ascii;
    const std::string supplementary = "\x1B$(D=^" + ascii;
    // This escape designates the set for bytes above 7F, so ASCII stays in force and no return to
    // it is needed.
    const std::string korean = "\x1B$)C\xFB\xF3";
    const std::string katakana = "\xD4\xCF\xC0\xDE";
    const std::string roman = "\x1B(J";
    const std::string wang = "\xE7\x8E\x8B";
    const std::string xiaoDong = "\xE5\xB0\x8F\xE6\x9D\xB1";
    // GB18030: the second byte of qi and of ji is that of "^"; a character of four bytes holds digits.
    const std::string gbWang = "\xCD\xF5";
    const std::string qiMing = "\xAB\x5E\xC3\xF7";
    const std::string ji = "\xAD\x5E";
    const std::string fourBytes = "\x95\x32\x82\x36";
    // The groups hold the first two components, and the rest are dropped: Doe^Jane^Q^Dr^Jr gives
    // Doe and Jane. Read with the wrong coding, the same bytes split elsewhere: under the Japanese
    // one, AB 5E C3 F7 breaks at 5E and leaves AB as the given name. With GB18030 the escapes mean
    // nothing, so the last ^ in ESC $ B $ ^ separates.
    const struct {
        std::string text;
        Groups groups;
        // Rows that name no coding are read as ISO 2022 Japanese.
        CharacterCoding coding = jp;
    } cases[] = {
        {"", {{"", ""}}},
        {"Doe^Jane^Q^Dr^Jr", {{"Doe", "Jane"}}},
        {"Doe", {{"Doe", ""}}},
        {"Wang^XiaoDong=" + wang + "^" + xiaoDong + "=\xE3\x83\xAF\xE3\x83\xB3^\xE3\x82\xB7",
         {{"Wang", "XiaoDong"}, {wang, xiaoDong}, {"\xE3\x83\xAF\xE3\x83\xB3", "\xE3\x82\xB7"}}},
        {"Wang^XiaoDong=" + wang + "^" + xiaoDong + "=", {{"Wang", "XiaoDong"}, {wang, xiaoDong}, {"", ""}}},
        {"=" + wang + "^" + xiaoDong, {{"", ""}, {wang, xiaoDong}}},
        {"Yamada==" + mi, {{"Yamada", ""}, {"", ""}, {mi, ""}}},
        {"Yamada=" + mi + "^" + so + "=" + jun + "^" + supplementary,
         {{"Yamada", ""}, {mi, so}, {jun, supplementary}}},
        {mi + so + "^" + jun + "^" + jun + "=" + mi, {{mi + so, jun}, {mi, ""}}},
        {katakana + "^x=" + jis + "$^" + roman + "^" + jis + "$=" + roman,
         {{katakana, "x"}, {jis + "$^" + roman, jis + "$=" + roman}}},
        {"Hong^Gildong=" + korean + "^" + korean, {{"Hong", "Gildong"}, {korean, korean}}},
        // A set that is never left holds the rest; an escape without a designation stands alone.
        {jis + "$^^=", {{jis + "$^^=", ""}}},
        {"A\x1B^B", {{"A\x1B", "B"}}},
        {gbWang + "^" + qiMing, {{gbWang, qiMing}}, gb},
        {gbWang + "^" + qiMing, {{gbWang, "\xAB"}}},
        {katakana + "^x=" + jis + "$^" + roman,
         {{katakana, "x"}, {jis + "$", roman}},
         CharacterCoding::SingleByte},
        {"Wang^Qiming=" + gbWang + "^" + qiMing, {{"Wang", "Qiming"}, {gbWang, qiMing}}, gb},
        {ji + "^" + fourBytes + ji + "^" + ji, {{ji, fourBytes + ji}}, gb},
        {fourBytes + "^" + ji + "=" + ji, {{fourBytes, ji}, {ji, ""}}, gb},
        // A lead byte that no character follows stands alone; escapes are no designations.
        {"\x81=\xFE", {{"\x81", ""}, {"\xFE", ""}}, gb},
        {"\x1B$B$^", {{"\x1B$B$", ""}}, gb},
    };
    for (const auto& [text, groups, coding] : cases)
        EXPECT_EQ(PN(text, coding).groups, groups) << text;
}

TEST(CharacterCoding, ReadsInPairsOnlyTheSetsOfTwoByteCharactersThatATermNames) {
    using Terms = std::vector<CS>;
    // 山本 in JIS X 0208, and a kanji of JIS X 0212, which ESC $ ( D designates: the second byte of moto (本)
    // and of the other is that of a backslash.
    const std::string moto = jis + ";3K\\" + ascii;
    // Here the designation takes four bytes, one more than that of moto; a wrong length would
    // shift the pairing.
    const std::string ou = "\x1B$(Dl\\" + ascii;
    const Terms ir87{"", "ISO 2022 IR 87"};
    const Terms japanese{"", "ISO 2022 IR 87", "ISO 2022 IR 159"};
    // The count of parts is that of the values after splitting at the backslash, and undeclared
    // tells whether the text holds an escape that the terms do not cover. In two moto joined by a
    // backslash three bytes equal a backslash, but with IR 87 declared only the middle one
    // separates, which gives 2 parts. Without that declaration the backslash in a single moto
    // separates, which also gives 2.
    const struct {
        Terms terms;
        std::string text;
        std::size_t parts;
        bool undeclared;
    } cases[] = {
        {ir87, moto + "\\" + moto, 2, false},
        {japanese, moto + ou, 1, false},
        // Either Japanese term lets both Japanese sets count.
        {{"", "ISO 2022 IR 159"}, ou, 1, false},
        {{"", "ISO 2022 IR 159"}, moto, 1, false},
        {ir87, ou, 1, false},
        {ir87, jis + "A\x1B(J" + ";3K\\", 2, false},
        {{"", "ISO 2022 IR 149"}, "\x1B$)C\xC8\xAB", 1, false},
        {{"", "ISO 2022 IR 58"}, "\x1B$)A\xCD\xF5", 1, false},
        {{"ISO 2022 IR 13"}, "\xD4\x1B(J\x1B)I", 1, false},
        {{"ISO 2022 IR 100", "ISO 2022 IR 126"}, "M\xFC\x1B-F\xC4", 1, false},
        {{"ISO 2022 IR 999"}, ascii, 1, false},
        // An escape of a set that no term names designates nothing, and the bytes after it are read one by
        // one: the backslash in each kanji separates values.
        {ir87, "\x1B$(Q5\\" + ascii, 2, true},
        {{"ISO 2022 IR 13"}, moto, 2, true},
        {{"", "ISO 2022 IR 149"}, moto, 2, true},
        {{"", "ISO 2022 IR 58"}, moto, 2, true},
        {{"ISO 2022 IR 999"}, moto, 2, true},
        {ir87, "\x1B$)C\xC8\xAB", 1, true},
        {{"", "ISO 2022 IR 149"}, "\x1B$)A\xCD\xF5", 1, true},
        {{"ISO_IR 100"}, "\x1B(B", 1, true},
        {{"GB18030"}, moto, 2, true},
    };
    // An escape takes effect even in the middle of a pair: after the lone A, ESC ( J ends the
    // two-byte set, so the backslash at the end of that row separates. ESC ( B counts as declared
    // under an ISO 2022 term, even an unknown one, but not under ISO_IR 100.
    for (const auto& [terms, text, parts, undeclared] : cases) {
        // The trace names the last of the terms, so a row needs at least one.
        SCOPED_TRACE(testing::PrintToString(text) + " in " + terms.back().text);
        EXPECT_EQ(splitAt(text, '\\', codingOf(terms)).size(), parts);
        EXPECT_EQ(holdsUndeclaredEscape(text, terms), undeclared);
    }
}

TEST(Values, KeepTheirFieldsInStepWithATextThatWasRead) {
    rangeDA range;
    // Setting the text leaves the other fields as they were; validate() derives the kind and the
    // bounds from it.
    range.text = "-20000305 ";
    range.validate(CharacterCoding::SingleByte);
    EXPECT_EQ(range.kind, RangeKind::UpTo);
    EXPECT_EQ(range.to.month, 3);

    // The same object again: UpTo from the text before must not survive an empty one.
    range.text = "";
    range.validate(CharacterCoding::SingleByte);
    EXPECT_TRUE(range.isEmpty);
    EXPECT_EQ(range.kind, RangeKind::Single);
}

TEST(Text, ReadsTheLeadingNumber) {
    EXPECT_EQ(stringToInt("12abc"), 12);
    EXPECT_EQ(stringToInt(" -7"), -7);
    EXPECT_EQ(stringToInt("abc"), 0);
    // A number beyond the range of int is held at the greatest int instead of wrapping round.
    EXPECT_EQ(stringToInt("999999999999"), std::numeric_limits<int>::max());
}

} // namespace
} // namespace dicom
