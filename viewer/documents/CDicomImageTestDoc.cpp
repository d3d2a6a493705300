#include "viewer/documents/CDicomImageTestDoc.h"

#include "dicom/core/DException.h"
#include "dicom/core/Text.h"
#include "dicom/iod/modules/AbstractImagePixelMod.h"
#include "dicom/iod/modules/AbstractVOILUTMod.h"
#include "dicom/items/ModalityValues.h"
#include "dicom/object/DFileContext.h"
#include "dicom/object/Library.h"
#include "viewer/documents/UIDNames.h"

#include <algorithm>
#include <cmath>

namespace viewer {
namespace {

using namespace dicom;

constexpr PixelCoding plainBytes{.bitsStored = 8};

std::optional<double> firstNumberOf(const MultiValue<DS>& list) {
    return list.values.empty() ? std::nullopt : stringToDouble(list.values.front().text);
}

/// Truncates, and stays far enough from the limits of int for the arithmetic of a window.
int wholeNumber(double number) {
    constexpr double limit = 1 << 28;
    return int(std::clamp(number, -limit, limit));
}

/// The file's window in stored values. A part that the file does not give is taken from `window`.
std::optional<Window> windowOf(const SOP& object, Rescale rescale, Window window) {
    const auto* module = dynamic_cast<const AbstractVOILUTMod*>(&object);
    if (!module)
        return std::nullopt;
    const auto centre = firstNumberOf(module->getWindowCenter());
    const auto width = firstNumberOf(module->getWindowWidth());
    // Some devices write a width of 0 for "no window".
    if (width ? *width <= 0 : !centre)
        return std::nullopt;

    if (centre)
        window.level = wholeNumber((*centre - rescale.intercept) / rescale.slope);
    if (width)
        window.width = std::max(1, wholeNumber(*width / std::abs(rescale.slope)));
    return window;
}

/// Where BitsStored or HighBit cannot be true, the value is taken to fill its bits from the lowest up.
PixelCoding codingOf(const AbstractImagePixelMod& pixels) {
    const int allocated = pixels.getBitsAllocated().value;
    const int declared = pixels.getBitsStored().value;
    const int stored = 0 < declared && declared <= allocated ? declared : allocated;
    const int highBit = pixels.getHighBit().value;
    const int lowBit = stored <= highBit && highBit < allocated ? highBit + 1 - stored : 0;
    return {stored, lowBit, pixels.getPixelRepresentation().value != 0};
}

PixelFrames::Format formatOf(const SOP& object, const AbstractImagePixelMod& pixels) {
    const IS* frameCount = object.content().find(attr::NumberOfFrames);
    return {.size = {pixels.getColumns().value, pixels.getRows().value},
            .bitsAllocated = pixels.getBitsAllocated().value,
            .coding = codingOf(pixels),
            .declaredCount = frameCount ? stringToInt(frameCount->text) : 0,
            .compressed = pixels.getPixelData().raw()};
}

/// The class of the file, or else its syntax, if the library reads no such file.
std::optional<UI> unsupportedUIDOf(const FileMetaUIDs& meta) {
    const SOPRegistry& registry = library().registry;
    if (!registry.contains(meta.mediaStorageSOPClassUID))
        return meta.mediaStorageSOPClassUID;
    const std::list<UI>& syntaxes = registry.prototypeOf(meta.mediaStorageSOPClassUID).getTransferSyntaxes();
    if (std::ranges::find(syntaxes, meta.transferSyntaxUID) == syntaxes.end())
        return meta.transferSyntaxUID;
    return std::nullopt;
}

/// The library refuses a file of a class or a syntax that it does not read with a bare text, such as
/// "Transfer Syntax not recognized"; the user is told which one it is, and that it is not supported.
std::shared_ptr<const SOP> readImage(const std::filesystem::path& path) {
    DFileContext file(path, platform::Links::Follow);
    try {
        return file.read();
    } catch (DFileException& failure) {
        if (const std::optional<UI> uid = file.metaRead ? unsupportedUIDOf(file.meta) : std::nullopt) {
            const std::string_view name = nameOfUID(uid->text);
            failure.cause +=
                ": " + uid->text + (name.empty() ? "" : " (" + std::string(name) + ")") + " is not supported";
        }
        throw;
    }
}

} // namespace

void CDicomImageTestDoc::OnOpenDocument(const std::filesystem::path& path) {
    const std::shared_ptr<const SOP> object = readImage(path);
    const auto* pixels = dynamic_cast<const AbstractImagePixelMod*>(object.get());
    if (!pixels)
        throw DException("The file holds no image");
    const std::string interpretation = pixels->toStringPhotometricInterpretation();
    const bool lowIsWhite = interpretation == "MONOCHROME1";
    if (!lowIsWhite && interpretation != "MONOCHROME2")
        throw DException("non-MONOCHROME images not supported!");

    const PixelFrames::Format format = formatOf(*object, *pixels);
    frames_.emplace(format, pixels->getPixelData().bytes());

    const Rescale rescale = rescaleOf(object->content());
    std::optional<Window> window = windowOf(*object, rescale, Window::full(format.bitsAllocated));
    if (!window && (format.bitsAllocated > 8 || format.coding != plainBytes))
        window = std::apply(Window::spanning, frames_->valueRange());

    present(frames_->frame(0),
            {.coding = format.coding, .window = window, .inverted = lowIsWhite != (rescale.slope < 0)});
}

} // namespace viewer
