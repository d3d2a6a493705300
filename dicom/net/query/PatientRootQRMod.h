#pragma once

#include "dicom/coding/Dictionary.h"
#include "dicom/core/RangeValues.h"
#include "dicom/object/IOD.h"

namespace dicom {

inline constexpr std::string_view wildcardCSplus = " _*?";

/// A code string as a query key.
struct wildcardCS : BoundedStringVR<16, IgnoreLTSpaces, CharRepAlphaNumPlus<wildcardCSplus>> {
    using GenericStringVR::GenericStringVR;
};

/// Stars alone, or a number that IS holds.
struct StarsOrInt32Range {
    static constexpr bool check(std::string_view text) {
        return text.find_first_not_of('*') == text.npos || Int32Range::check(text);
    }
};

/// An integer string as a query key. A number has no patterns, but "*" alone matches every one.
struct wildcardIS : BoundedStringVR<12, IgnoreLTSpaces, StarsOrInt32Range> {
    using GenericStringVR::GenericStringVR;
};

/// A UID as a query key: it matches one UID, or any of a list of them, and never a pattern.
struct keyUI : UI {
    using UI::UI;
    keyUI(const UI& uid) : UI(uid) {}

    /// A wildcard is refused as what it is, before the rules of the UID refuse it as a character.
    void validate(CharacterCoding coding) {
        if (holdsAnyOf(text, "*?", coding))
            throw DVREncodingException("a UID key takes no wildcard, only whole UIDs");
        UI::validate(coding);
    }
};

/// As a query key, a UID may be a list, a date or time a range, and a code or number a wildcard.
namespace attr::query {

using namespace attr;

DICOM_ATTRIBUTE(0x0008, 0x0018, SOPInstanceUID, "UI", MultiValue<keyUI>);
DICOM_ATTRIBUTE(0x0008, 0x0020, StudyDate, "DA", rangeDA);
DICOM_ATTRIBUTE(0x0008, 0x0030, StudyTime, "TM", rangeTM);
DICOM_ATTRIBUTE(0x0008, 0x0060, Modality, "CS", wildcardCS);
DICOM_ATTRIBUTE(0x0020, 0x000D, StudyInstanceUID, "UI", MultiValue<keyUI>);
DICOM_ATTRIBUTE(0x0020, 0x000E, SeriesInstanceUID, "UI", MultiValue<keyUI>);
DICOM_ATTRIBUTE(0x0020, 0x0011, SeriesNumber, "IS", wildcardIS);
DICOM_ATTRIBUTE(0x0020, 0x0013, ImageNumber, "IS", wildcardIS);

} // namespace attr::query

class AbstractPatientRootQRMod : public AbstractModule {
public:
    DICOM_ATTRIBUTES_FROM(attr::query,
                          (SpecificCharacterSet, type3),
                          (SOPInstanceUID, type3),
                          (StudyDate, type3),
                          (StudyTime, type3),
                          (AccessionNumber, type3),
                          (QueryRetrieveLevel, type3),
                          (Modality, type3),
                          (PatientsName, type3),
                          (PatientID, type3),
                          (StudyInstanceUID, type3),
                          (SeriesInstanceUID, type3),
                          (StudyID, type3),
                          (SeriesNumber, type3),
                          (ImageNumber, type3))
};

/// The identifier of the patient-root model: the keys of a C-FIND or C-GET request, or those of one match.
class PatientRootQRMod : public IOD<PatientRootQRMod, AbstractPatientRootQRMod> {
public:
    /// The standard's FIND and GET classes. Either serves both commands.
    static constexpr std::array sopClassUIDs{"1.2.840.10008.5.1.4.1.2.1.1", "1.2.840.10008.5.1.4.1.2.1.3"};
};

} // namespace dicom
