// The bytes of a text read by the character sets that a Specific Character Set names.

#include "viewer/documents/CharacterSet.h"

#include "dicom/core/ParsedValues.h"

#include <gtest/gtest.h>

#include <vector>

namespace viewer {
namespace {

using Terms = std::vector<dicom::CS>;

struct Spelling {
    Terms terms;
    std::string bytes;
    std::string utf8;
};

QString shownName(const Terms& terms, const std::string& bytes) {
    const CharacterSet set(terms);
    return set.decodeName(dicom::PN(bytes, set.coding()));
}

TEST(CharacterSet, ShowsANameInEachSetAsItsTwinInUtf8) {
    const Spelling names[] = {
        {{"ISO_IR 100"}, "Buc^J\xE9r\xF4me", "Buc^Jérôme"},
        {{"ISO_IR 101"}, "Wa\xB3\xEAsa^Lech", "Wałęsa^Lech"},
        {{"ISO_IR 109"},
         "Bor\xF5^\xA1"
         "anna",
         "Borġ^Ħanna"},
        {{"ISO_IR 110"}, "\xD3uzis^\xABirts", "Ķuzis^Ģirts"},
        {{"ISO_IR 144"}, "\xB8\xD2\xD0\xDD\xDE\xD2^\xBF\xF1\xE2\xE0", "Иванов^Пётр"},
        {{"ISO_IR 127"}, "\xE2\xC8\xC7\xE6\xEA^\xE4\xE6\xD2\xC7\xD1", "قباني^لنزار"},
        {{"ISO_IR 126"}, "\xC4\xE9\xEF\xED\xF5\xF3\xE9\xEF\xF2^\xCD\xDF\xEA\xEF\xF2", "Διονυσιος^Νίκος"},
        {{"ISO_IR 138"}, "\xF9\xF8\xE5\xEF^\xE3\xE1\xE5\xF8\xE4", "שרון^דבורה"},
        {{"ISO_IR 148"}, "\xD6zt\xFCrk^\xDE\xFCkr\xFC", "Öztürk^Şükrü"},
        {{"ISO_IR 203"}, "L\xBDuvre^\xB4ofia", "Lœuvre^Žofia"},
        {{"ISO_IR 166"}, "\xCA\xC1\xAA\xD2\xC2^\xE3\xA8\xB4\xD5", "สมชาย^ใจดี"},
        {{"ISO_IR 13"}, "\xD4\xCF\xC0\xDE^\xC0\xDB\xB3", "ﾔﾏﾀﾞ^ﾀﾛｳ"},
        // The second byte of 玘 is that of "^".
        {{"GB18030"}, "\xCD\xF5^\xAB^\xC3\xF7", "王^玘明"},
        {{"GBK"}, "\xCD\xF5^\xAB^\xC3\xF7", "王^玘明"},
        {{"", "ISO 2022 IR 87"},
         "=\x1B$B;3ED\x1B(B^\x1B$BB@O:\x1B(B=\x1B$B$d$^$@\x1B(B^\x1B$B$?$m$&\x1B(B",
         "=山田^太郎=やまだ^たろう"},
        {{"ISO 2022 IR 13", "ISO 2022 IR 87"},
         "\xD4\xCF\xC0\xDE^\xC0\xDB\xB3=\x1B$B;3ED\x1B(J^\x1B$BB@O:\x1B(J=\x1B$B$d$^$@\x1B(J^\x1B$B$?$m$&"
         "\x1B(J",
         "ﾔﾏﾀﾞ^ﾀﾛｳ=山田^太郎=やまだ^たろう"},
        // 森 and 外 are of JIS X 0208, 鷗 of JIS X 0212.
        {{"", "ISO 2022 IR 87", "ISO 2022 IR 159"}, "=\x1B$B?9\x1B(B^\x1B$(Dl?\x1B$B30\x1B(B", "=森^鷗外"},
        // Either Japanese term lets both Japanese sets count.
        {{"", "ISO 2022 IR 87"}, "=\x1B$B?9\x1B(B^\x1B$(Dl?\x1B$B30\x1B(B", "=森^鷗外"},
        {{"", "ISO 2022 IR 159"}, "=\x1B$BG\\\x1B(B^\x1B$(D0\\", "=倍^伙"},
        {{"", "ISO 2022 IR 149"}, "=\x1B$)C\xC8\xAB^\x1B$)C\xB1\xE6\xB5\xBF", "=홍^길동"},
        {{"", "ISO 2022 IR 58"}, "=\x1B$)A\xCD\xF5^\x1B$)A\xD0\xA1\xB6\xAB", "=王^小东"},
        // Where the first term names a set of two-byte characters, a value begins in the default
        // repertoire all the same.
        {{"ISO 2022 IR 87"}, "JIS^TWO", "JIS^TWO"},
        {{"ISO 2022 IR 87"}, "\x1B$B;3ED\x1B(B^\x1B$BB@O:", "山田^太郎"},
        {{"ISO 2022 IR 159", "ISO 2022 IR 87"}, "MORI^\x1B$(Dl?\x1B$B30", "MORI^鷗外"},
        {{"ISO 2022 IR 149"}, "HONG^\x1B$)C\xB1\xE6\xB5\xBF", "HONG^길동"},
        {{"ISO 2022 IR 58"}, "WANG^\x1B$)A\xD0\xA1", "WANG^小"},
        {{"ISO 2022 IR 100", "ISO 2022 IR 126"},
         "M\xFCller^\x1B-F\xC4\xE7\xEC\xDE\xF4\xF1\xE7\xF2",
         "Müller^Δημήτρης"},
    };
    for (const auto& [terms, bytes, utf8] : names) {
        SCOPED_TRACE(utf8);
        const QString twin = shownName({"ISO_IR 192"}, utf8);
        EXPECT_EQ(twin, QString::fromUtf8(dicom::PN(utf8).toString()));
        EXPECT_EQ(shownName(terms, bytes), twin);
    }
}

TEST(CharacterSet, ShowsWhatItCannotDecodeAsTheReplacementCharacter) {
    const Spelling texts[] = {
        {{"ISO_IR 192"}, "Caf\xC3", "Caf\uFFFD"},
        {{"GB18030"}, "\xCD\xF5\x81", "王\uFFFD"},
        {{"ISO_IR 166"}, "\xCA\xFF", "ส\uFFFD"},
        // Half a character, a set that is not known, and a G1 that holds none.
        {{"", "ISO 2022 IR 87"}, "\x1B$B;3E", "山\uFFFD"},
        {{"", "ISO 2022 IR 87"}, "A\x1B$(Qab\x1B(Bc", "A\uFFFD\uFFFDc"},
        {{"", "ISO 2022 IR 149"}, "\xC8\xAB", "\uFFFD\uFFFD"},
        // Half a character of G1, and a place in JIS X 0208 that holds none.
        {{"", "ISO 2022 IR 149"}, "\x1B$)C\xC8", "\uFFFD"},
        {{"", "ISO 2022 IR 87"}, "\x1B$B/~\x1B(B", "\uFFFD"},
        {{"ISO 2022 IR 6", "ISO 2022 IR 87"}, "\x1B", "\uFFFD"},
        // A set of two-byte characters that no term names, whose bytes the library reads one by one.
        {{"ISO 2022 IR 13"}, "\x1B$B;3\x1B(JA", "\uFFFD\uFFFDA"},
        {{"", "ISO 2022 IR 149"}, "\x1B$B;3\x1B(B\xC8", "\uFFFD\uFFFD\uFFFD"},
        {{"", "ISO 2022 IR 87"}, "\x1B$)C\xC8\xAB", "\uFFFD\uFFFD"},
    };
    for (const auto& [terms, bytes, shown] : texts)
        EXPECT_EQ(CharacterSet(terms).decode(bytes), QString::fromUtf8(shown)) << shown;
}

TEST(CharacterSet, StartsEachValueAndEachLineFromTheFirstSet) {
    const Spelling texts[] = {
        {{"", "ISO 2022 IR 87"}, "\x1B$B;3ED\r\nAB", "山田\r\nAB"},
        {{"", "ISO 2022 IR 149"}, "\x1B$)C\xC8\xAB\\\xC8\xAB", "홍\\\uFFFD\uFFFD"},
        // Within a value an escape holds on, and a backslash within a character ends nothing.
        {{"", "ISO 2022 IR 87"}, "\x1B$B;3\\!\x1B(B", "山棔"},
        {{"ISO_IR 13"}, "\\~\x1B(B", "¥‾\x1B(B"},
        {{"ISO 2022 IR 87"}, "1CT1\\\x1B$B;3\r\nJIS2", "1CT1\\山\r\nJIS2"},
    };
    for (const auto& [terms, bytes, shown] : texts)
        EXPECT_EQ(CharacterSet(terms).decode(bytes), QString::fromUtf8(shown)) << shown;
}

TEST(CharacterSet, ReadsTheTextAsBeforeWhereNoneOrOnlyTheDefaultIsDeclared) {
    for (const Terms& terms : {Terms{}, Terms{"ISO_IR 6"}, Terms{""}, Terms{"ISO_IR 999"}}) {
        EXPECT_EQ(CharacterSet(terms).decode("B\xE9rard"), "Bérard");
        EXPECT_EQ(CharacterSet(terms).decode("B\xC3\xA9rard"), "Bérard");
    }
}

} // namespace
} // namespace viewer
