#include "dicom/app/DApplication.h"
#include "dicom/object/Null_IOD.h"
#include "dicom/object/SOPClass.h"

namespace dicom {

void DApplication::fillRegistry() {
    registry.add<GenericSOPClass<Null_IOD>>();
}

} // namespace dicom
