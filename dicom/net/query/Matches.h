#pragma once

// The keys that C-FIND returns for a row of each level, whichever keys the request carried. A patient's or a
// study's texts are read in the character set of the image that they came from, and the match carries that
// set where the image named one. Those of a series or an image are codes, numbers and UIDs, which are the
// same in every set, so their matches carry none. A text that its key cannot hold is reported, and the key
// goes out empty; a name goes out as its row holds it.

#include "dicom/net/query/PatientRootQRMod.h"
#include "dicom/net/query/Recordsets.h"

#include <functional>

namespace dicom {

/// Where a value that a key cannot hold is told: the log line of the association that asked.
using ReportFailure = std::function<void(const std::exception&)>;

void setKeys(AbstractPatientRootQRMod& match, const PatientRow& patient, const ReportFailure& report);
void setKeys(AbstractPatientRootQRMod& match, const StudyRow& study, const ReportFailure& report);
void setKeys(AbstractPatientRootQRMod& match, const SeriesRow& series, const ReportFailure& report);
void setKeys(AbstractPatientRootQRMod& match, const ImageRow& image, const ReportFailure& report);

} // namespace dicom
