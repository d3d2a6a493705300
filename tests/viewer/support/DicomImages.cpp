/*
 * Makes DICOM test files by running a Python script with pydicom, and calls dcmtk programs to
 * convert, index and render them. DicomImage::writeTo() passes its fields as arguments and joins
 * three pieces of script: the description of the image, the caller's changes, and the saving.
 * Everything goes through shell commands run by outputOf(), so the tools have to be installed.
 */
#include "tests/viewer/support/DicomImages.h"

#include "tests/support/Command.h"
#include "tests/support/Files.h"

#include <sstream>

namespace test {
namespace {

// The waves are scaled to run from 0 to 1, so the pixels reach exactly the smallest and the
// largest value asked for. With 12 bits from 0 to 4095 the array is uint16, and with a negative
// smallest value int16. Modality is a key of two tables here, so one that is not listed ends the
// script with an error.
constexpr char describeImage[] = R"(
import numpy, pydicom, sys
path, modality = sys.argv[1:3]
columns, rows, frames, bits, smallest, largest = map(int, sys.argv[3:])

frame, row, column = numpy.indices((frames, rows, columns))
waves = numpy.sin(row / 11 + frame) * numpy.cos(column / 7) + column / columns + frame / 4
waves = (waves - waves.min()) / numpy.ptp(waves)
allocated = 8 if bits <= 8 else 16
pixels = (smallest + waves * (largest - smallest)).round().astype(f'{"" if smallest < 0 else "u"}int{allocated}')

image = pydicom.Dataset()
image.file_meta = pydicom.dataset.FileMetaDataset()
image.file_meta.TransferSyntaxUID = pydicom.uid.ExplicitVRLittleEndian
image.is_little_endian, image.is_implicit_VR = True, False
image.SOPClassUID = '1.2.840.10008.5.1.4.1.1.' + dict(CR='1', CT='2', MR='4', OT='7', XA='12.1')[modality]
for level in 'SOP', 'Study', 'Series':
    setattr(image, level + 'InstanceUID', pydicom.uid.generate_uid(None))
image.update(dict(
    PatientName='DOE^JOHN', PatientID='P' + modality, PatientBirthDate='', PatientSex='', StudyID='S1',
    StudyDate='20200305', StudyTime='093000', ReferringPhysicianName='', AccessionNumber='', Manufacturer='',
    Modality=modality, SeriesNumber=3, InstanceNumber=4, ImageType=['ORIGINAL', 'PRIMARY', 'OTHER'],
    SamplesPerPixel=1, PhotometricInterpretation='MONOCHROME2', Rows=rows, Columns=columns,
    BitsAllocated=allocated, BitsStored=bits, HighBit=bits - 1, PixelRepresentation=int(smallest < 0)))
image.update(dict(
    CR=dict(BodyPartExamined='', ViewPosition=''),
    CT=dict(KVP='', AcquisitionNumber='', RescaleIntercept=0, RescaleSlope=1),
    MR=dict(ScanningSequence='SE', SequenceVariant='NONE', ScanOptions='', MRAcquisitionType='', EchoTime='',
            EchoTrainLength=''),
    OT=dict(ConversionType='WSD'),
    XA=dict(KVP='', RadiationSetting='GR', PixelIntensityRelationship='LIN', PositionerPrimaryAngle='',
            PositionerSecondaryAngle=''))[modality])
if frames > 1:
    image.update(dict(NumberOfFrames=frames, FrameIncrementPointer=0x00181063, FrameTime=83))
)";

// The pixels become part of the data set only here, after the caller's changes, so those may still
// alter the array.
constexpr char saveImage[] = R"(
image.add_new('PixelData', 'OB' if allocated == 8 else 'OW', pixels.tobytes())
image.save_as(path, write_like_original=False)
)";

} // namespace

std::string DicomImage::writeTo(const std::filesystem::path& path) const {
    std::ostringstream command;
    command << "/usr/bin/python3 - " << path << ' ' << modality;
    // The order has to match the one in which the script unpacks its arguments, columns before
    // rows.
    for (int number : {size.width(), size.height(), frames, bitsStored, smallest, largest})
        command << ' ' << number;
    // The quotes around END keep the shell from expanding anything in the script. The line breaks
    // around each piece put the changes and the closing END on lines of their own.
    outputOf(command.str() + " <<'END'" + describeImage + changes + saveImage + "END");
    // The conversion reads and writes the same path, so the caller finds only the final form
    // there.
    if (!conversion.empty())
        outputOf(conversion + " " + path.string() + " " + path.string());
    return path;
}

std::string writeDicomDir(const std::filesystem::path& folder, const std::string& names) {
    // Runs inside the folder, so that the names are relative to it and the DICOMDIR is created
    // there. The names go into the command unquoted, so several can be given with spaces between
    // them.
    outputOf("cd " + folder.string() + " && dcmmkdir --no-xfer-check --abort-inconsist-file " + names);
    return folder / "DICOMDIR";
}

QImage referenceRendering(const std::string& path, const std::string& options) {
    const TemporaryFolder folder;
    outputOf("dcmj2pnm --no-overlays " + options + " " + path + " " + folder / "picture.pgm");
    // The picture is loaded into memory before the temporary folder goes away. It is null if no
    // file could be read.
    return QImage(QString::fromStdString(folder / "picture.pgm"));
}

} // namespace test
