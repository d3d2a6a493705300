/*
 * Builds the text of a failure: each layer it passes through can append where it happened, and
 * describe() joins message and place.
 */
#include "dicom/core/DException.h"

#include "dicom/core/Text.h"

namespace dicom {

void DException::blame(Tag tag, std::string_view name) {
    // The group fills the high 16 bits, so index 4 falls between group and element.
    std::string named = "(" + toHexString(std::uint32_t{tag.group} << 16 | tag.element).insert(4, ",") + ")";
    if (!name.empty())
        named.append(" ").append(name);
    blameItem(named);
}

void DException::blameItem(std::string_view item) {
    if (!attribute.empty())
        attribute += " in ";
    attribute += item;
}

std::string withCause(std::string text, std::string_view cause) {
    if (!cause.empty())
        text.append(": ").append(cause);
    return text;
}

std::string describe(const std::exception& failure) {
    const auto* ours = dynamic_cast<const DException*>(&failure);
    // what() would end the text at its first NUL.
    if (!ours)
        return failure.what();
    // The cause went through describe() at construction, so it already carries its attribute.
    if (const auto* file = dynamic_cast<const DFileException*>(ours))
        return file->message + ": " + file->cause;
    return ours->attribute.empty() ? ours->message : ours->message + " [" + ours->attribute + "]";
}

} // namespace dicom
