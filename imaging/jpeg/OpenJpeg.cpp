#include "imaging/jpeg/OpenJpeg.h"

#include "imaging/jpeg/JpegDecompressor.h"
#include "imaging/jpeg/JpegHeader.h"

namespace imaging {

std::unique_ptr<Decompressor> openJpeg(std::span<const std::byte> jpeg) {
    const JpegHeader header = readJpegHeader(jpeg);
    if (header.format.precision > 12)
        return makeJpegDecompressor<JpegBuild::Ijg16>(jpeg, header);
    if (header.format.precision > 8)
        return makeJpegDecompressor<JpegBuild::Ijg12>(jpeg, header);
    if (header.lossless)
        return makeJpegDecompressor<JpegBuild::Ijg8>(jpeg, header);
    return makeJpegDecompressor<JpegBuild::Turbo>(jpeg, header);
}

} // namespace imaging
