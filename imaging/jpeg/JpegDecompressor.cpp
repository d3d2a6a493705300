// Compiled once for each JpegBuild, against that build's headers. Their structures differ, so whatever
// mentions one stays in the anonymous namespace.

#include "imaging/jpeg/JpegDecompressor.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

// clang-format off
extern "C" {
#include <jpeglib.h>
#include <jerror.h>
}
// clang-format on

namespace imaging {

namespace {

/// Gives libjpeg the whole stream where it lies, and an end-of-image marker whenever it asks for more.
struct JpegMemorySource : jpeg_source_mgr {
    explicit JpegMemorySource(std::span<const std::byte> jpeg) : jpeg_source_mgr{} {
        next_input_byte = reinterpret_cast<const JOCTET*>(jpeg.data());
        bytes_in_buffer = jpeg.size();
        init_source = term_source = [](j_decompress_ptr) {};
        fill_input_buffer = supplyEndOfImage;
        skip_input_data = skip;
        resync_to_restart = jpeg_resync_to_restart;
    }

    static boolean supplyEndOfImage(j_decompress_ptr info) {
        static constexpr JOCTET endOfImage[] = {0xFF, JPEG_EOI};
        info->src->next_input_byte = endOfImage;
        info->src->bytes_in_buffer = sizeof endOfImage;
        return TRUE;
    }

    static void skip(j_decompress_ptr info, long count) {
        const std::size_t skipped = std::min<std::size_t>(std::max(count, 0L), info->src->bytes_in_buffer);
        info->src->next_input_byte += skipped;
        info->src->bytes_in_buffer -= skipped;
    }
};

/// Turns libjpeg's fatal errors into ImageError, and prints nothing.
class ErrorManager : public jpeg_error_mgr {
public:
    ErrorManager() {
        jpeg_std_error(this);
        error_exit = fail;
        emit_message = failIfDataIsLost;
    }

    /// An exception must not pass through libjpeg's C frames, so an error leaves them by longjmp and is
    /// thrown from here. That skips the frame of `calls` too, which must hold nothing with a destructor.
    void guard(auto calls) {
        if (setjmp(return_) != 0)
            throw ImageError(std::string("JPEG: ") + message_.data());
        calls();
    }

private:
    [[noreturn]] static void fail(j_common_ptr info) {
        auto& self = static_cast<ErrorManager&>(*info->err);
        self.format_message(info, self.message_.data());
        std::longjmp(self.return_, 1);
    }

    // After these warnings libjpeg would make up the pixels for which it has no data.
    static void failIfDataIsLost(j_common_ptr info, int) {
        const int code = info->err->msg_code;
        if (code == JWRN_HIT_MARKER || code == JWRN_MUST_RESYNC || code == JWRN_HUFF_BAD_CODE)
            fail(info);
    }

    std::jmp_buf return_;
    std::array<char, JMSG_LENGTH_MAX> message_{};
};

/// Sampling factors mean nothing for a lone component, but libjpeg heeds them, and then mispredicts lossless
/// rows after a restart. So it gets a copy without them. Empty if there is no need.
std::vector<std::byte> withoutIdleSampling(std::span<const std::byte> jpeg, const JpegHeader& header) {
    if (!header.idleSampling)
        return {};
    std::vector copy(jpeg.begin(), jpeg.end());
    copy[header.idleSampling - jpeg.data()] = oneByOneSampling;
    return copy;
}

class JpegDecompressor final : public Decompressor {
public:
    JpegDecompressor(std::span<const std::byte> jpeg, const JpegHeader& header, uint16 limit)
        : header_(header), limit_(limit), copy_(withoutIdleSampling(jpeg, header)),
          source_(copy_.empty() ? jpeg : copy_),
          samples_(static_cast<std::size_t>(header.format.width) * header.format.components),
          scanline_(samples_.size()) {
        info_.err = &errors_;
    }

    JpegDecompressor(const JpegDecompressor&) = delete;
    JpegDecompressor& operator=(const JpegDecompressor&) = delete;
    ~JpegDecompressor() override { jpeg_destroy_decompress(&info_); }

    FrameFormat format() const override { return header_.format; }

    // What follows the last row cannot change the picture, so it is never read.
    std::span<const uint16> readScanline() override {
        if (!info_.src)
            start();
        errors_.guard([this] {
            JSAMPROW row = samples_.data();
            if (jpeg_read_scanlines(&info_, &row, 1) != 1)
                ERREXIT(&info_, JERR_TOO_LITTLE_DATA);
        });
        std::ranges::transform(samples_, scanline_.begin(),
                               [limit = limit_](uint16 sample) { return std::min(sample, limit); });
        return scanline_;
    }

private:
    void start() {
        errors_.guard([this] {
            jpeg_create_decompress(&info_);
            info_.src = &source_;
            jpeg_read_header(&info_, TRUE);
        });
        // The buffers were sized by our own reading of the header.
        if (format() != FrameFormat{static_cast<int>(info_.image_width), static_cast<int>(info_.image_height),
                                    info_.num_components, info_.data_precision})
            throw ImageError("JPEG: the frame header is ambiguous");
        // A colour conversion would look lossless samples up in its tables, though they can have any value.
        if (header_.lossless)
            info_.out_color_space = info_.jpeg_color_space;
        errors_.guard([this] { jpeg_start_decompress(&info_); });
    }

    JpegHeader header_;
    uint16 limit_;
    ErrorManager errors_;
    std::vector<std::byte> copy_;
    JpegMemorySource source_;
    jpeg_decompress_struct info_{};
    std::vector<JSAMPLE> samples_;
    std::vector<uint16> scanline_;
};

} // namespace

template <JpegBuild build>
std::unique_ptr<Decompressor>
makeJpegDecompressor(std::span<const std::byte> jpeg, const JpegHeader& header, uint16 limit) {
    return std::make_unique<JpegDecompressor>(jpeg, header, limit);
}

template std::unique_ptr<Decompressor>
makeJpegDecompressor<JpegBuild::KELVANE_JPEG_BUILD>(std::span<const std::byte>, const JpegHeader&, uint16);

} // namespace imaging
