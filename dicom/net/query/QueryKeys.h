#pragma once

#include "dicom/net/query/PatientRootQRMod.h"

namespace dicom {

enum class QueryLevel { Patient, Study, Series, Image };

/// The two ends of a date or time key. A single value has no `to`.
struct RangeTexts {
    /// Stands for the end at which a range is open.
    static constexpr std::string_view open = "-";

    std::string from;
    std::string to;
};

/// An identifier as the texts that go into SQL. The text of a key that is absent or empty is empty, and
/// matches everything.
struct QueryKeys {
    QueryLevel level = QueryLevel::Patient;
    /// That of the identifier's Specific Character Set, in which the texts tell their wildcards and list
    /// separators from the bytes within a character.
    CharacterCoding coding = CharacterCoding::SingleByte;

    std::string surname;
    std::string givenName;
    std::string patientID;

    RangeTexts studyDate;
    RangeTexts studyTime;
    std::string accessionNumber;
    std::string studyID;
    std::string studyInstanceUIDs;

    std::string modality;
    std::string seriesNumber;
    std::string seriesInstanceUIDs;

    std::string imageNumber;
    std::string sopInstanceUIDs;
};

/// Throws DException unless the identifier names one of the four levels, or if a key holds a NUL.
QueryKeys extractFindKeys(const AbstractPatientRootQRMod& identifier);

/// Likewise, but the level becomes Image: whatever the request's level, it is images that are retrieved.
QueryKeys extractGetKeys(const AbstractPatientRootQRMod& identifier);

RangeTexts dateRangeTexts(const rangeDA& range);
RangeTexts timeRangeTexts(const rangeTM& range);

/// The UIDs as SQL literals, separated by commas.
std::string uidListText(const MultiValue<keyUI>& uids);

} // namespace dicom
