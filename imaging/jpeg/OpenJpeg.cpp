#include "imaging/jpeg/OpenJpeg.h"

#include "imaging/jpeg/JpegDecompressor.h"
#include "imaging/jpeg/JpegHeader.h"

namespace imaging {

std::unique_ptr<Decompressor> openJpeg(std::span<const std::byte> jpeg) {
    const auto [format, lossless] = readJpegHeader(jpeg);
    if (format.precision > 12)
        return makeJpegDecompressor<JpegBuild::Ijg16>(jpeg, format);
    if (format.precision > 8)
        return makeJpegDecompressor<JpegBuild::Ijg12>(jpeg, format);
    if (lossless)
        return makeJpegDecompressor<JpegBuild::Ijg8>(jpeg, format);
    return makeJpegDecompressor<JpegBuild::Turbo>(jpeg, format);
}

} // namespace imaging
