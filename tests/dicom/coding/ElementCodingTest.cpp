/*
 * Checks how single data elements are turned into bytes and back, by passing hand-written data
 * sets and sample objects through the decode and encode helpers. Most tests are tables: a case is
 * decoded into a fresh object, and the text of its value, or the message of the DException, is
 * compared with the expected one. The template reading serves two of these tables and adds a round
 * trip for what is accepted. Later tests cover what is skipped, the order of elements, zero
 * padding and truncated ends, and the last ones the VR and length chosen on writing.
 */
#include "tests/dicom/support/Bytes.h"
#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleIOD.h"

namespace dicom {
namespace {

using test::bytes, test::decode, test::encode, test::failsWith, test::implicitElement;
using test::sample::Values;
namespace key = test::sample::attr;

const auto& implicit = ImplicitVRLittleEndian::syntax;
const auto& explicitLittle = ExplicitVRLittleEndian::syntax;
const auto& explicitBig = ExplicitVRBigEndian::syntax;

using namespace std::string_literals;

// Compared in whole with the message of the exception, so a case that expects this text fails if
// the refusal carries the extra detail of the constant below.
const std::string refused = "VR Encoding Protocol not met";
const std::string badCharacter = refused + ":unexpected character repertoire";

// Writing and reading are checked apart against the same literal bytes, so an error that both
// directions share cannot cancel itself out.
TEST(ElementCoding, EachSyntaxHasItsBytes) {
    Values values;
    values.setAccessionNumber("ABC");
    test::sample::Reference reference;
    // Three characters need one byte of padding: a UID gets a NUL, while the texts "ABC" and "1\2"
    // get a blank.
    reference.setReferencedSOPInstanceUID("1.2");
    values.setReferencedStudySequence({reference});
    // 512 is 0x0200, so its bytes are 00 02 in little endian and 02 00 in big endian, and a
    // missing swap shows.
    values.setRows(512);
    values.setPixelSpacing({"1", "2"});
    values.setMaskSubPixelShift({0.5F, -2.0F});

    // An implicit header is the tag and a length of four bytes. The sequence and its item are
    // written with the undefined length FF FF FF FF, so each needs its delimiter after the
    // content.
    const std::string inImplicit = bytes("08 00 50 00  04 00 00 00  'ABC '"
                                         "08 00 10 11  FF FF FF FF  FE FF 00 E0 FF FF FF FF"
                                         "08 00 55 11  04 00 00 00  '1.2' 00"
                                         "FE FF 0D E0 00 00 00 00  FE FF DD E0 00 00 00 00"
                                         "28 00 10 00  02 00 00 00  00 02"
                                         "28 00 30 00  04 00 00 00  '1\\2 '"
                                         "28 00 14 61  08 00 00 00  00 00 00 3F 00 00 00 C0");
    // The explicit header adds the VR. Most VRs here leave two bytes for the length, but SQ has
    // two reserved bytes and then a length of four; items and delimiters have no VR at all.
    const std::string inLittle = bytes("08 00 50 00  'SH' 04 00  'ABC '"
                                       "08 00 10 11  'SQ' 00 00 FF FF FF FF  FE FF 00 E0 FF FF FF FF"
                                       "08 00 55 11  'UI' 04 00  '1.2' 00"
                                       "FE FF 0D E0 00 00 00 00  FE FF DD E0 00 00 00 00"
                                       "28 00 10 00  'US' 02 00  00 02"
                                       "28 00 30 00  'DS' 04 00  '1\\2 '"
                                       "28 00 14 61  'FL' 08 00  00 00 00 3F 00 00 00 C0");
    // Tags, lengths and binary numbers are swapped, each tag half by itself, whereas the letters
    // of the VRs and the text values keep their order.
    const std::string inBig = bytes("00 08 00 50  'SH' 00 04  'ABC '"
                                    "00 08 11 10  'SQ' 00 00 FF FF FF FF  FF FE E0 00 FF FF FF FF"
                                    "00 08 11 55  'UI' 00 04  '1.2' 00"
                                    "FF FE E0 0D 00 00 00 00  FF FE E0 DD 00 00 00 00"
                                    "00 28 00 10  'US' 00 02  02 00"
                                    "00 28 00 30  'DS' 00 04  '1\\2 '"
                                    "00 28 61 14  'FL' 00 08  3F 00 00 00 C0 00 00 00");

    // The positions have to match those of allTransferSyntaxes: the fourth to sixth syntaxes write
    // a data set without pixels just as explicit little endian does.
    const std::array expected{inImplicit, inLittle, inBig, inLittle, inLittle, inLittle};
    for (std::size_t i = 0; i < expected.size(); ++i) {
        const TransferSyntax& syntax = *allTransferSyntaxes[i];
        EXPECT_EQ(encode(values, syntax), expected[i]) << syntax.uid;

        Values read;
        decode(expected[i], read, syntax);
        // The text of the whole object is compared, which also covers the nested item and shows
        // elements that should not have been set.
        EXPECT_EQ(read.toString(), values.toString()) << syntax.uid;
    }
}

const std::string absent = "absent";

/// The value that a data set of the class reads from the element, `absent`, or the refusal. What it takes
/// has to be written so that it reads back, and is written again the same.
template <class Class>
std::string reading(const AttributeDescriptor& attribute, const std::string& value) {
    Class values;
    try {
        decode(implicitElement(attribute.tag, value), values, implicit);
    } catch (const DException& failure) {
        return failure.message;
    }
    // This stands outside the first try block on purpose of the result: a DException from writing
    // an accepted value escapes and fails the test, and is not returned as if reading had refused
    // the value.
    const std::string written = encode(values, implicit);
    try {
        Class again;
        decode(written, again, implicit);
        // The second writing is compared with the first and not with the input, since an accepted
        // input need not be in the written form: "1\2\" for PixelSpacing reads as just two values.
        EXPECT_EQ(encode(again, implicit), written) << attribute.name << " " << testing::PrintToString(value);
    } catch (const DException& failure) {
        // ADD_FAILURE records the failure without leaving the function, so the caller still gets
        // the value and compares it.
        ADD_FAILURE() << attribute.name << " " << testing::PrintToString(value)
                      << " does not read back: " << describe(failure);
    }
    // Presence is asked first because an element can be present with an empty text, as an
    // AccessionNumber of no length is, and that has to differ from an absent one.
    return values.has(attribute) ? values.toString(attribute) : absent;
}

// Limits hold for each value and not for the whole element: "1.23456789012345" has the 16
// characters a decimal string may have, and its trailing blank is padding, while
// "1.234567890123456" has 17 and is refused. Fixed counts are checked too: PixelSpacing takes two
// values and forgives an empty third, and LUTDescriptor needs three words, so 6 bytes pass and 4
// do not. Binary values must fill whole words, which 3 bytes of LUTData do not.
TEST(ElementCoding, AValueIsReadLeftAbsentOrRefused) {
    const struct {
        const AttributeDescriptor& attribute;
        std::string value;
        std::string expected;
    } cases[] = {
        {key::AccessionNumber, "", ""},
        {key::AccessionNumber, "ABC", "ABC"},
        {key::AccessionNumber, std::string(18, 'A'), refused},
        {key::StudyDate, "", absent},
        {key::StudyDate, "1999.12.31", refused},
        {key::Rows, "", absent},
        {key::Rows, bytes("01 00 00 00"), refused},
        {key::FrameTimeVector, "", absent},
        {key::FrameTimeVector, "\\1\\\\2 ", "<,1,,2>"},
        {key::FrameTimeVector, "1\\", "<1,>"},
        {key::FrameTimeVector, "12\\1.23456789012345 ", "<12,1.23456789012345>"},
        {key::FrameTimeVector, "1.234567890123456\\12", refused},
        {key::ShutterShape, " ", "< >"},
        {key::ShutterShape, "  ", "< >"},
        {key::DateOfLastCalibration, "19991231\\20000305 ", "<31/Dec/1999,5/Mar/2000>"},
        {key::DateOfLastCalibration, "19991231\\ ", "<31/Dec/1999>"},
        {key::PixelSpacing, "1\\2\\", "<1,2>"},
        {key::PixelSpacing, "\\ ", "<,>"},
        {key::PixelSpacing, "1 ", refused},
        {key::PixelSpacing, "1\\2\\3 ", refused},
        {key::LUTDescriptor, bytes("01 00 02 00 03 00"), "<1,2,3>"},
        {key::LUTDescriptor, bytes("01 00 02 00"), refused},
        {key::LUTData, bytes("FF FF 01"), refused},
    };
    for (const auto& [attribute, value, expected] : cases)
        EXPECT_EQ(reading<Values>(attribute, value), expected) << attribute.name << " " << value;
}

// A backslash separates values only where it is a character of its own. A name shows as its first
// part, ", " and the part after "^", so two names without a second part give "<X, ,Y, >". An
// attribute of a single value refuses a true separator, but takes the same byte inside a
// character. In ISO_IR 100 each byte is a character, so there the pair 87 5C does split, and
// leaves an empty last name.
TEST(ElementCoding, ATextIsSplitAndCheckedInTheCharacterSetOfItsDataSet) {
    // In ISO 2022 IR 87 the second byte of miya (宮), moto (本), fu (府), bai (倍) and setsu (接) is that of
    // a backslash, and the second of hei (平) that of "?"; in GBK the second byte of ji (嘰) is too.
    const std::string jis = "\x1B$B";
    // This escape sequence returns to ASCII, and the one above switches to two-byte characters.
    // Only a backslash after the return can separate values.
    const std::string ascii = "\x1B(B";
    // The pairs are "5\" and "K\", so both backslash bytes belong to characters and the text is
    // one value.
    const std::string miyamoto = jis + "5\\K\\" + ascii;
    const std::string fuchu = jis + "I\\Cf" + ascii;
    const std::string ji = "\x87\\";
    // The leading backslash leaves the first character set empty, which stands for the default
    // repertoire, and names the second as one reached by escape sequences. The final blank makes
    // the length even.
    const std::string ir87 = "\\ISO 2022 IR 87 ";
    const struct {
        std::string characterSet;
        const AttributeDescriptor& attribute;
        std::string value;
        std::string expected;
    } cases[] = {
        {ir87, key::OperatorsName, miyamoto + "\\" + fuchu, "<" + miyamoto + ", ," + fuchu + ", >"},
        {ir87, key::OperatorsName, miyamoto + "\\" + fuchu + "\\", "<" + miyamoto + ", ," + fuchu + ", ,, >"},
        {ir87, key::PatientsName, jis + ";3K\\" + ascii + "^" + jis + "=$" + ascii,
         jis + ";3K\\" + ascii + ", " + jis + "=$" + ascii},
        {ir87, key::AccessionNumber, jis + "G\\@\\J?" + ascii, jis + "G\\@\\J?" + ascii},
        {ir87, key::PatientsName, miyamoto + "\\" + fuchu, badCharacter},
        {ir87, key::AccessionNumber, jis + "5\\" + ascii + "\\", badCharacter},
        {"GBK ", key::OperatorsName, ji + "\\" + ji, "<" + ji + ", ," + ji + ", >"},
        {"GB18030 ", key::AccessionNumber, ji + "\x95\x32\x82\x36", ji + "\x95\x32\x82\x36"},
        {"GB18030 ", key::AccessionNumber, ji + "\\", badCharacter},
        {"", key::AccessionNumber, ji, badCharacter},
        {"ISO_IR 100", key::OperatorsName, "M\xDCLLER\\" + ji, "<M\xDCLLER, ,\x87, ,, >"},
    };
    for (const auto& [characterSet, attribute, value, expected] : cases) {
        Values values;
        std::string read;
        try {
            // The character set has the lower tag and comes first, so it is known when the text
            // after it is split. The helper reading cannot serve here, as it builds a data set of
            // one element only.
            decode(implicitElement({0x0008, 0x0005}, characterSet) + implicitElement(attribute.tag, value),
                   values, implicit);
            read = values.toString(attribute);
        } catch (const DException& failure) {
            read = failure.message;
        }
        EXPECT_EQ(read, expected) << characterSet << " " << attribute.name << " " << value;
    }
}

// The order of blank and NUL matters: "\0 " counts as no value, but " \0" keeps a value of one
// blank. A backslash makes values even if nothing but NULs surround it, so "\0\\\0" is a list of
// two empty ones. A UID gives up a single NUL as its padding, and a second one is an unexpected
// character.
TEST(ElementCoding, NULsAloneOrWithBlanksPadAsBlanksDo) {
    const std::string blank = " ";
    const struct {
        const AttributeDescriptor& attribute;
        std::string value;
        // What the class Values gives, where an element without a value may end up absent.
        std::string optional;
        // What RequiredValues gives for the same bytes: the list that may be empty is then present
        // as "<>", while ShutterShape and PixelSpacing are refused.
        std::string required;
    } cases[] = {
        {key::ShutterShape, "", absent, refused},
        {key::ShutterShape, "\0"s, absent, refused},
        {key::ShutterShape, "\0\0"s, absent, refused},
        {key::ShutterShape, "\0 "s, absent, refused},
        {key::ShutterShape, " \0"s, "< >", "< >"},
        {key::ShutterShape, "A\\\0"s, "<A,>", "<A,>"},
        {key::FrameTimeVector, "", absent, "<>"},
        {key::FrameTimeVector, "\0\0\0\0"s, absent, "<>"},
        {key::FrameTimeVector, "\0\\\0"s, "<,>", "<,>"},
        {key::PixelSpacing, "\0"s, absent, refused},
        {key::PixelSpacing, "1\\\0"s, "<1,>", "<1,>"},
        {key::AccessionNumber, "\0\0"s, "", ""},
        {key::AccessionNumber, " \0"s, blank, blank},
        {key::PatientsName, "\0"s, ", ", ", "},
        {key::StudyInstanceUID, "\0"s, "", ""},
        {key::StudyInstanceUID, "\0\0"s, badCharacter, badCharacter},
    };
    for (const auto& [attribute, value, optional, required] : cases) {
        // PrintToString makes the NULs visible, which would otherwise vanish from the message of a
        // failed case.
        const std::string shown = std::string(attribute.name) + " " + testing::PrintToString(value);
        EXPECT_EQ(reading<Values>(attribute, value), optional) << shown;
        EXPECT_EQ(reading<test::sample::RequiredValues>(attribute, value), required) << shown;
    }
}

TEST(ElementCoding, WhatTheClassDoesNotHoldIsSkipped) {
    // Each stranger is followed by the patient's name, which can be read only if the skipping
    // ended at the exact byte. The higher private tag shows that decoding does not stop once it is
    // past the tags it looks for. Fragments must be skipped by their lengths, since the 8 bytes of
    // the first one equal a sequence delimiter. The content of UN has headers without a VR
    // although the data set is explicit.
    const std::pair<const char*, const char*> strangers[] = {
        {"a group length of 2 bytes", "08 00 00 00 'UL' 02 00  00 00"},
        {"a private element with a higher tag", "11 00 10 00 'LO' 02 00  'XY'"},
        {"UT", "08 00 00 40 'UT' 00 00 04 00 00 00  'text'"},
        {"UN with implicit content", "09 00 01 10 'UN' 00 00 FF FF FF FF  FE FF 00 E0 FF FF FF FF"
                                     "09 00 02 10 02 00 00 00 'AB'"
                                     "FE FF 0D E0 00 00 00 00  FE FF DD E0 00 00 00 00"},
        {"fragments that look like delimiters", "09 00 01 10 'OB' 00 00 FF FF FF FF"
                                                "FE FF 00 E0 08 00 00 00  FE FF DD E0 00 00 00 00"
                                                "FE FF DD E0 00 00 00 00"},
        {"a sequence with an item of defined length", "08 00 32 10 'SQ' 00 00 FF FF FF FF"
                                                      "FE FF 00 E0 0A 00 00 00  10 00 10 00 'PN' 02 00 'No'"
                                                      "FE FF DD E0 00 00 00 00"},
    };
    for (const auto& [what, stranger] : strangers) {
        Values values;
        decode(bytes(stranger) + bytes("10 00 10 00 'PN' 04 00 'Doe '"), values, explicitLittle);
        // The nested item in the last case has a patient's name of its own, "No", which must not
        // reach the object.
        EXPECT_EQ(values.getPatientsName().text, "Doe") << what;
    }
}

// Order is checked among the kept elements only, and an equal tag counts as out of order. Dropped
// elements neither raise the mark nor reset it, and neither does a stray delimiter.
TEST(ElementCoding, AnElementThatTheClassKeepsHasToStandAboveEveryOneThatItKeptBefore) {
    const std::string accession = implicitElement(key::AccessionNumber.tag, "A1");
    const std::string name = implicitElement(key::PatientsName.tag, "Doe ");
    const std::string rows = implicitElement(key::Rows.tag, bytes("00 02"));
    const std::string pixels = implicitElement(key::PixelData.tag, bytes("00 00"));
    const std::string studyID = implicitElement({0x0020, 0x0010}, "S1"); // which the class drops
    const std::string privateElement = implicitElement({0x0029, 0x1010}, "XY");
    const std::string padding = implicitElement({0xFFFC, 0xFFFC}, "00");
    const std::string delimiter = implicitElement(itemDelimiterTag, "");
    const std::string classUID = implicitElement(key::ReferencedSOPClassUID.tag, "1.22");
    const std::string instanceUID = implicitElement(key::ReferencedSOPInstanceUID.tag, "3.44");
    // Wraps the content in one item of a sequence, so the order inside an item can be tested; the
    // message then names the inner attribute and the sequence around it.
    const auto studies = [](const std::string& content) {
        return implicitElement(key::ReferencedStudySequence.tag, implicitElement(itemTag, content));
    };

    // Pairs a data set with the attribute to be named, which is the one that comes too late and
    // not the one it should have preceded. Within this test the name hides the message constant of
    // the file.
    const std::pair<std::string, std::string> refused[] = {
        {rows + accession, "(0008,0050) AccessionNumber"},
        {accession + name + accession, "(0008,0050) AccessionNumber"},
        {name + implicitElement(key::PatientsName.tag, "Roe "), "(0010,0010) PatientsName"},
        {pixels + name, "(0010,0010) PatientsName"},
        {pixels + padding + privateElement + name, "(0010,0010) PatientsName"},
        {pixels + pixels, "(7FE0,0010) PixelData"},
        {rows + delimiter + accession, "(0008,0050) AccessionNumber"},
        {studies(instanceUID + classUID),
         "(0008,1150) ReferencedSOPClassUID in (0008,1110) ReferencedStudySequence"},
        {studies(classUID + studyID + classUID),
         "(0008,1150) ReferencedSOPClassUID in (0008,1110) ReferencedStudySequence"},
    };
    for (const auto& [bytes, attribute] : refused) {
        Values values;
        // Gives the lambda an ordinary variable to capture in place of a structured binding.
        const std::string& dataSet = bytes;
        EXPECT_THAT(
            [&] { decode(dataSet, values, implicit); },
            testing::Throws<DDETypeException>(testing::ResultOf(
                describe, "Data Element Type Protocol not met:out of order or repeated [" + attribute + "]")))
            << attribute;
    }

    // What the class drops may stand anywhere, repeated or not; so may a delimiter, which delimits nothing
    // at the top level.
    const std::pair<std::string, std::string> taken[] = {
        {studyID + accession + name, accession + name},
        {privateElement + accession + studyID + studyID + name, accession + name},
        {accession + delimiter + name, accession + name},
        {pixels + padding + privateElement, pixels},
    };
    for (const auto& [dataSet, inOrder] : taken) {
        Values values, expected;
        // Both data sets are decoded and compared as text, so the dropped elements must leave no
        // trace in the object.
        decode(dataSet, values, implicit);
        decode(inOrder, expected, implicit);
        EXPECT_EQ(values.toString(), expected.toString());
    }
}

// Offsets in the messages count from the start of the whole data set. The name takes a header of 8
// bytes and 4 of value, so what follows it is at 0x0C. Item content starts after two headers, at
// 0x10, and after a UID of 12 bytes the offset is 0x1C.
TEST(ElementCoding, ADataSetOrItemEndsInZeroBytesAndRefusesOthersThatMakeNoElement) {
    const std::string name = implicitElement(key::PatientsName.tag, "Doe ");
    const auto studies = [](const std::string& itemContent) {
        return implicitElement(key::ReferencedStudySequence.tag, implicitElement(itemTag, itemContent));
    };
    const std::string uid = implicitElement(key::ReferencedSOPInstanceUID.tag, "3.44");

    // As discs pad their files, in any number.
    for (const std::size_t zeros : {1, 2, 4, 7, 8, 10, 4096 + 3}) {
        // The counts lie on both sides of a header's eight bytes: 7 zeros cannot fill one, 8 would
        // read as an empty element with tag (0000,0000), and 10 leave two bytes over.
        const std::string padding(zeros, '\0');
        // In the second data set the zeros end only the item, and the name after the sequence must
        // still be found.
        for (const std::string& dataSet : {name + padding, studies(uid + padding) + name}) {
            Values values;
            decode(dataSet, values, implicit);
            EXPECT_EQ(values.getPatientsName().text, "Doe") << zeros;
        }
    }

    // A header cut short by the end and bytes after the last element look alike, so both are said.
    const auto noElement = [](const char* whole, const char* offset, const char* count) {
        return std::string(whole) + " ends inside an element at offset 0x" + offset + ", or holds " + count +
               " after its last element that make no element";
    };
    // A rest too short for a header, or zeros with anything else behind them, gives the message
    // about the end of an element. A complete header whose value is cut short is a read error
    // instead, placed at the value: 0x0C plus 8 is 0x14.
    const std::pair<std::string, std::string> refused[] = {
        {name + "AAAAA", noElement("the file", "0000000C", "5 bytes")},
        {name + "A", noElement("the file", "0000000C", "1 byte")},
        {name + bytes("10 00 20 00 02 00"), noElement("the file", "0000000C", "6 bytes")},
        {name + bytes("00 00 00 00 00 00 00 00  00 00 41"), noElement("the file", "0000000C", "11 bytes")},
        // Zeros end the data set wherever they stand, so what follows them is no element of it.
        {name + std::string(8, '\0') + uid, noElement("the file", "0000000C", "20 bytes")},
        {studies(std::string(8, '\0') + uid) + name,
         noElement("the item", "00000010", "20 bytes") + " [(0008,1110) ReferencedStudySequence]"},
        {name + bytes("09 00 10 00 04 00 00 00  'AB'"),
         "DStream Read Error: read failed at position 0x00000014: the file ends inside the value of the "
         "element "
         "at offset 0x0000000C [(0009,0010)]"},
        {studies(uid + "AA") + name,
         noElement("the item", "0000001C", "2 bytes") + " [(0008,1110) ReferencedStudySequence]"},
    };
    for (const auto& [refusedDataSet, failure] : refused) {
        const std::string& dataSet = refusedDataSet;
        Values values;
        EXPECT_THAT([&] { decode(dataSet, values, implicit); },
                    testing::Throws<DException>(testing::ResultOf(describe, failure)));
    }

    // Each syntax has a header of eight bytes at least.
    for (const TransferSyntax* syntax : {&explicitLittle, &explicitBig}) {
        Values values;
        values.setPatientsName("Doe");
        const std::string encoded = encode(values, *syntax);
        decode(encoded + std::string(10, '\0'), values, *syntax);
        EXPECT_EQ(values.getPatientsName().text, "Doe");
        // Seven bytes are one short of the smallest header, so they cannot be taken for an element
        // in either explicit syntax.
        EXPECT_THAT([&] { decode(encoded + "AAAAAAA", values, *syntax); },
                    failsWith(noElement("the file", "0000000C", "7 bytes")));
    }
}

// Even the pixel data, the last tag, is refused here, because the implicit syntax holds no
// compressed pixels and the element has no other way to tell its end.
TEST(ElementCoding, AnUndefinedLengthIsForSequencesAndCompressedPixelsOnly) {
    for (const char* tag : {"08 00 50 00", "18 00 65 10", "28 00 06 30", "E0 7F 10 00"}) {
        Values values;
        EXPECT_THAT(
            [&] { decode(bytes(tag) + bytes("FF FF FF FF  FE FF DD E0 00 00 00 00"), values, implicit); },
            failsWith(refused))
            << tag;
    }
}

TEST(ElementCoding, TheWrittenVRFollowsTheValue) {
    Values values;
    values.setLargestImagePixelValue(-1);
    // Without a PixelRepresentation the value is written as unsigned, so -1 becomes FF FF under
    // US.
    EXPECT_EQ(encode(values, explicitLittle), bytes("28 00 07 01 'US' 02 00 FF FF"));
    values.setPixelRepresentation(1);
    // A PixelRepresentation of 1 means signed and changes only the VR, not the bytes. It has the
    // lower tag and is written first, hence the comparison of the end alone.
    EXPECT_THAT(encode(values, explicitLittle), testing::EndsWith(bytes("28 00 07 01 'SS' 02 00 FF FF")));

    Values table;
    table.setLUTData({});
    // 32767 words are 65534 bytes, or FF FE, the largest even length that two bytes can hold.
    table.getLUTData().values.resize(32767);
    EXPECT_THAT(encode(table, explicitBig), testing::StartsWith(bytes("00 28 30 06 'US' FF FE")));
    // One more word makes 65536 bytes, which needs the four-byte length that OW has and US lacks.
    table.getLUTData().appendDefault();
    EXPECT_THAT(encode(table, explicitBig), testing::StartsWith(bytes("00 28 30 06 'OW' 00 00 00 01 00 00")));
}

TEST(ElementCoding, ALengthThatWouldBeUntrueIsNotWritten) {
    Values values;
    values.setFrameTimeVector({});
    // The default values take one character each: 40000 of them and 39999 separators are 79999
    // bytes, padded to 80000. That is too long for the two-byte length of a DS, but fits the four
    // bytes of an implicit header.
    values.getFrameTimeVector().values.resize(40000);
    EXPECT_THROW(encode(values, explicitLittle), DVREncodingException);
    EXPECT_EQ(encode(values, implicit).size(), 8U + 80000U);

    Values table;
    // The count of three is enforced on writing as well, so a descriptor that could not be read
    // back is not produced.
    table.setLUTDescriptor({1, 2});
    EXPECT_THROW(encode(table, implicit), DVREncodingException);
}

} // namespace
} // namespace dicom
