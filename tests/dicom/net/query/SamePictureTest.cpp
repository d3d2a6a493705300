// An image that was answered with success has to come back as the picture that was sent.

#include "tests/dicom/net/support/ServerTest.h"
#include "tests/support/Command.h"
#include "tests/support/DataSource.h"

namespace {

using namespace test;

// Five images of 8 by 8 pixels whose values rise by 30, or by 1 in the one with frames, with
// different ways from stored value to picture. In 1.5 the stored -900 is entry 100 of the first
// table, which gives 1600, and the second table turns that into 25600. That image loses its
// rescale attributes because a modality table takes their place.
constexpr const char* writeImages = R"(
import numpy, pydicom, sys
from pydicom.data import get_testdata_file

def table(vr, first):
    item = pydicom.Dataset()
    item.add_new('LUTDescriptor', vr, [4096, first, 16])
    item.add_new('LUTData', 'US', list(range(0, 65536, 16)))
    return [item]

def write(uid, sample, sopClass, pixels, without=(), **attributes):
    image = pydicom.dcmread(get_testdata_file(sample + '_small.dcm'))
    for keyword in without:
        del image[keyword]
    image.pop('PixelPaddingValue', None)
    image.update(dict(SOPInstanceUID=uid, SOPClassUID='1.2.840.10008.5.1.4.1.1.' + sopClass,
                      PixelRepresentation=int(pixels.min() < 0), PixelData=pixels.astype('<i2').tobytes(),
                      Rows=8, Columns=8, ConversionType='WSD', **attributes))
    image.save_as(sys.argv[1] + '/' + uid, write_like_original=False)

ramp = numpy.arange(64) * 30
rescale = ('RescaleIntercept', 'RescaleSlope')
write('1.1', 'MR', '4', ramp - 9, RescaleIntercept=-20, RescaleSlope=3.8, RescaleType='normalized',
      WindowCenter=3600, WindowWidth=7200)
write('1.2', 'CT', '7', numpy.arange(3 * 64), NumberOfFrames=3)
write('1.3', 'CT', '2', ramp - 900, RescaleIntercept=0, VOILUTSequence=table('SS', -1024))
write('1.4', 'CT', '2', ramp, RescaleIntercept=-1024, VOILUTSequence=table('SS', -1024))
write('1.5', 'CT', '1', ramp - 900, without=rescale, ModalityLUTSequence=table('SS', -1000),
      VOILUTSequence=table('US', 0))
)";

// Prints one line for each image, sorted by UID since the order of files in a folder is not fixed.
// The hash is taken after both the modality and the VOI step, so that it covers what is seen. A
// blank picture fails the script, for two blank ones would agree.
constexpr const char* describePictures = R"(
import hashlib, numpy, pathlib, pydicom, sys
from pydicom.pixel_data_handlers import apply_modality_lut, apply_voi_lut

images = map(pydicom.dcmread, pathlib.Path(sys.argv[1]).iterdir())
for image in sorted(images, key=lambda image: image.SOPInstanceUID):
    picture = apply_voi_lut(apply_modality_lut(image.pixel_array, image).astype(int), image)
    assert len(numpy.unique(picture)) > 4, image.SOPInstanceUID + ' is blank'
    print(image.SOPInstanceUID, image.get('RescaleType'), picture.shape, hashlib.md5(picture).hexdigest())
)";

class SamePicture : public ServerTest {
protected:
    DataSource source{Engine::SQLite};
};

TEST_F(SamePicture, ComesBackWithItsRescaleItsFramesAndItsTables) {
    const TemporaryFolder sent;
    runPython(writeImages, sent / "");
    outputOf("TCP_NODELAY=1 " + tool("storescu -R +sd") + " " + sent / "");
    std::filesystem::create_directory_symlink(application.storageDir, folder / "object-pool");
    outputOf(indexerIn(folder.path()));

    const TemporaryFolder received;
    outputOf("TCP_NODELAY=1 " + tool("getscu -P -k QueryRetrieveLevel=PATIENT -od " + received / ""));

    const std::string pictures = runPython(describePictures, sent / "");
    // Shows that all three frames were decoded and that the comparison below is not between two
    // empty texts.
    EXPECT_THAT(pictures, testing::HasSubstr("1.2 None (3, 8, 8)"));
    // An image that is missing, added or rendered otherwise changes the lines and fails here.
    EXPECT_EQ(runPython(describePictures, received / ""), pictures);
}

} // namespace
