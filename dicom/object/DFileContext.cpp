/*
 * Reads and writes DICOM files: a preamble, the magic bytes, a meta group in explicit VR little
 * endian, and the data set in the transfer syntax that the group names. The header has to be read
 * first, because its class UID selects the prototype that decodes the rest. Reading and writing
 * both run inside reportingAs, which turns a DException into a DFileException that names the file.
 */
#include "dicom/object/DFileContext.h"

#include "dicom/core/DBinaryFileStream.h"
#include "dicom/core/DStreamMeter.h"
#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/DICOMFileMetaInformationMod.h"
#include "dicom/object/Library.h"

namespace dicom {
namespace {

constexpr std::array<std::byte, 128> preamble{};
constexpr std::array magic{'D', 'I', 'C', 'M'};
// In explicit VR this element has 4 bytes of tag, 2 of VR, 2 of length and 4 of value.
constexpr std::size_t groupLengthElementSize = 12;

constexpr const char* readFailure = "DFileContext: error reading file";
constexpr const char* writeFailure = "DFileContext: error writing file";

// Exceptions other than DException, such as std::bad_alloc, pass through unchanged.
template <class Operation>
auto reportingAs(const char* failureText, const std::string& fileName, Operation operation) {
    try {
        return operation();
    } catch (const DException& failure) {
        throw DFileException(failureText, fileName, failure);
    }
}

SOPInstanceRef identityOf(const SOP& object) {
    const auto* common = dynamic_cast<const AbstractSOPCommonMod*>(&object);
    if (!common)
        throw DException("An object without a SOP Common module cannot be a file");

    // A file that names another class would be read back as that class.
    SOPInstanceRef identity = common->getSOPClassAndInstanceUID();
    // The stated UID is looked up as a reader would do it, so what is compared is the class that
    // the file would be read back as.
    if (library().registry.prototypeOf(identity.sopClassUID).getSOPClassUID() != object.getSOPClassUID())
        throw DException("SOP Class UID contradicts the class of the object");
    return identity;
}

void writeHeader(DStreamBase& stream, const SOPInstanceRef& identity, const UI& transferSyntax) {
    DICOMFileMetaInformationMod meta;
    meta.setFileMetaInformationVersion({{0x00, 0x01}});
    meta.setMediaStorageSOPClassAndInstanceUID(identity);
    meta.setTransferSyntaxUID(transferSyntax);
    meta.setImplementationClassUID(library().implementationClassUID);
    meta.setImplementationVersionName(library().implementationVersionName);
    meta.setSourceApplicationEntityTitle(library().ownAETitle);

    const DICOMFileMetaInformationMod::Coder<ExplicitVRLittleEndian> coder;
    // GroupLength comes first but depends on all that follows it, so the group is encoded twice:
    // once only to be measured, then into the file.
    DStreamMeter measured;
    coder.encode(measured, meta);
    // The value leaves out its own element: 200 bytes measured give 200 - 12 = 188.
    meta.setGroupLength(static_cast<std::uint32_t>(measured.byteCount() - groupLengthElementSize));

    stream.write(preamble.data(), preamble.size());
    stream.write(magic.data(), magic.size());
    coder.encode(stream, meta);
}

} // namespace

// Decoding happens inside the lambda, while the stream is open, so a failure in the data set is
// reported with the file's name just like one in the header.
template <class Decode>
auto DFileContext::readObject(Decode decode) {
    return reportingAs(readFailure, fileName, [&] {
        CustomStream stream(fileName, links);
        readHeader(stream, meta);
        // Set before the data set is decoded, so it stays true if only that fails.
        metaRead = true;
        return decode(library().registry.prototypeOf(meta.mediaStorageSOPClassUID), stream);
    });
}

std::shared_ptr<SOP> DFileContext::read() {
    // The lambda may use meta, because readObject calls it after the header has been read.
    return readObject([this](const SOP& prototype, DStreamBase& stream) {
        return prototype.createFromStream(meta.mediaStorageSOPInstanceUID, stream, meta.transferSyntaxUID);
    });
}

std::shared_ptr<const SOP> DFileContext::readAttributes() {
    return readObject([this](const SOP& prototype, DStreamBase& stream) {
        return prototype.attributesFromStream(meta.mediaStorageSOPInstanceUID, stream,
                                              meta.transferSyntaxUID);
    });
}

// The stream is the caller's, and readRest finds it just behind the meta group. What readRest
// throws is reported as a failure of this file too.
void DFileContext::readDataSet(DStreamBase& stream, const std::function<void()>& readRest) {
    reportingAs(readFailure, fileName, [&] {
        readHeader(stream, meta);
        metaRead = true;
        readRest();
    });
}

// The result goes to the caller's uids; meta and metaRead stay as they are.
void DFileContext::readMetaOnly(FileMetaUIDs& uids) const {
    reportingAs(readFailure, fileName, [&] {
        CustomStream stream(fileName, links);
        readHeader(stream, uids);
    });
}

void DFileContext::readHeader(DStreamBase& stream, FileMetaUIDs& uids) const {
    // Else the read of the preamble would fail at position 0, which says nothing of the cause.
    if (stream.atEnd())
        throw DException("the file is empty");
    stream.beginPart(StreamPart::Preamble, 0);
    stream.skip(preamble.size());
    // The type of magic is const, which an array to be read into must not be.
    std::remove_const_t<decltype(magic)> found;
    stream.beginPart(StreamPart::Magic, preamble.size());
    stream.read(found.data(), found.size());
    if (found != magic)
        throw DException(fileName + ": file format is not DICOM compliant");

    // GroupLength is wrong in too many files to say where the group ends.
    ElementReader reader(stream, ExplicitVRLittleEndian::syntax, attr::GroupLength.tag.group);
    DICOMFileMetaInformationMod group;
    decodeDataSet(reader, group);

    // Assigned only once the whole group has been decoded, so a failure before this leaves the
    // caller's UIDs unchanged.
    uids = {group.getMediaStorageSOPClassUID(), group.getMediaStorageSOPInstanceUID(),
            group.getTransferSyntaxUID()};
}

void DFileContext::write(const SOP& object) const {
    reportingAs(writeFailure, fileName, [&] {
        // The identity is checked before the stream is opened, so an object that is refused here
        // does not touch the file.
        const SOPInstanceRef identity = identityOf(object);
        const UI transferSyntax = object.storedTransferSyntax();

        DBinaryFileStream stream(fileName, StreamMode::Output, links);
        writeHeader(stream, identity, transferSyntax);
        object.write(stream, transferSyntax);
        // Reached only if the header and the data set were written without an exception.
        stream.commit();
    });
}

} // namespace dicom
