/*
 * Adds the sample image class to the library's registry, so that tests can create images and read
 * them from files through its prototype.
 */
#pragma once

#include "tests/dicom/support/LibraryTest.h"
#include "tests/dicom/support/SampleIOD.h"

namespace test {

class SampleLibraryTest : public LibraryTest {
protected:
    SampleLibraryTest() { application.registry.add<sample::Image>(); }

    std::shared_ptr<sample::Image> newImage(const dicom::UI& uid, const dicom::PN& patient = "Doe") {
        // The pool does not keep the image: it is known there while the result is held.
        auto image = asImage(application.registry.prototypeOf(sampleClassUID).createWithInstanceUID(uid));
        image->setPatientsName(patient);
        return image;
    }

    static std::shared_ptr<sample::Image> asImage(const std::shared_ptr<dicom::SOP>& object) {
        // Null if the object is of another class.
        return std::dynamic_pointer_cast<sample::Image>(object);
    }

    const dicom::UI sampleClassUID = sample::ImageIOD::sopClassUIDs.front();
    dicom::ObjectPool& pool = application.pool;
};

} // namespace test
