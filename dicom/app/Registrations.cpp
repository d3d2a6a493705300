/*
 * Enters the supported SOP classes into the library's registry, each as an instantiation of a
 * class template over the type that describes its objects or query model.
 */
#include "dicom/app/DApplication.h"
#include "dicom/dir/BasicDirectoryIOD.h"
#include "dicom/iod/cr/CRImageIOD.h"
#include "dicom/iod/ct/CTImageIOD.h"
#include "dicom/iod/mr/MRImageIOD.h"
#include "dicom/iod/sc/SCImageIOD.h"
#include "dicom/iod/xa/XRayAngiographicImageIOD.h"
#include "dicom/net/query/PatientRootQRMod.h"
#include "dicom/object/Null_IOD.h"
#include "dicom/object/SOPClass.h"
#include "dicom/print/BasicFilmBoxIOD.h"
#include "dicom/print/BasicFilmSessionIOD.h"
#include "dicom/print/BasicImageBoxIOD.h"

namespace dicom {

// init() calls this before it scans the store or starts the server, and the indexer calls it
// directly, without init(). A class added here therefore reaches both programs.
void DApplication::fillRegistry() {
    registry.add<GenericSOPClass<Null_IOD>>();
    registry.add<CompositeSOPClass<BasicDirectoryIOD>>();
    registry.add<CompositeSOPClass<BasicFilmSessionIOD>>();
    registry.add<CompositeSOPClass<BasicFilmBoxIOD>>();
    // One type serves two registrations here, which only the number tells apart; the same holds
    // for PatientRootQRMod below.
    registry.add<CompositeSOPClass<BasicImageBoxIOD, 0>>();
    registry.add<CompositeSOPClass<BasicImageBoxIOD, 1>>();
    registry.add<InfoModelSOPClass<PatientRootQRMod, 0>>();
    registry.add<InfoModelSOPClass<PatientRootQRMod, 1>>();
    registry.add<CompositeSOPClass<CRImageIOD>>();
    registry.add<CompositeSOPClass<CTImageIOD>>();
    registry.add<CompositeSOPClass<MRImageIOD>>();
    registry.add<CompositeSOPClass<SCImageIOD>>();
    registry.add<CompositeSOPClass<XRayAngiographicImageIOD>>();
}

} // namespace dicom
