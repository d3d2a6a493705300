#pragma once

// The keys that C-FIND returns for a row of each level, whichever keys the request carried, read in `coding`,
// that of the request's keys. A text that its key cannot hold is logged, and the key goes out empty; a name
// goes out as its row holds it.

#include "dicom/net/query/PatientRootQRMod.h"
#include "dicom/net/query/Recordsets.h"

namespace dicom {

void setKeys(AbstractPatientRootQRMod& match, const PatientRow& patient, CharacterCoding coding);
void setKeys(AbstractPatientRootQRMod& match, const StudyRow& study, CharacterCoding coding);
void setKeys(AbstractPatientRootQRMod& match, const SeriesRow& series, CharacterCoding coding);
void setKeys(AbstractPatientRootQRMod& match, const ImageRow& image, CharacterCoding coding);

} // namespace dicom
