/*
 * Checks the headers, then picks the libjpeg build by precision, highest first, so a lossless
 * frame of 10 bits goes to Ijg12 and only one of 8 bits or fewer to Ijg8.
 */
#include "imaging/jpeg/OpenJpeg.h"

#include "imaging/jpeg/JpegDecompressor.h"
#include "imaging/jpeg/JpegHeader.h"

namespace imaging {

std::unique_ptr<Decompressor> openJpeg(std::span<const std::byte> jpeg, uint16 largestLossySample) {
    const JpegHeader header = readJpegHeader(jpeg);
    // The caller's limit applies to lossy frames only.
    const uint16 limit = header.lossless ? largestSample : largestLossySample;
    if (header.format.precision > 12)
        return makeJpegDecompressor<JpegBuild::Ijg16>(jpeg, header, limit);
    if (header.format.precision > 8)
        return makeJpegDecompressor<JpegBuild::Ijg12>(jpeg, header, limit);
    if (header.lossless)
        return makeJpegDecompressor<JpegBuild::Ijg8>(jpeg, header, limit);
    return makeJpegDecompressor<JpegBuild::Turbo>(jpeg, header, limit);
}

} // namespace imaging
