#pragma once

#include "dicom/object/SOP.h"
#include "platform/InputFile.h"

#include <functional>

namespace dicom {

struct FileMetaUIDs {
    UI mediaStorageSOPClassUID;
    UI mediaStorageSOPInstanceUID;
    UI transferSyntaxUID;
};

/// Reads and writes one Part 10 file: a preamble, "DICM", the meta group, and the data set.
///
/// A failure is thrown as a DFileException, which holds its cause, so that whoever reports it does so in
/// one line.
class DFileContext {
public:
    /// A file of the store is reached through Library::storedFile, which refuses links; a file that the
    /// user names, or that a disc holds, follows them.
    DFileContext(std::string name, platform::Links links) : fileName(std::move(name)), links(links) {}

    /// The file's object, of the class that its meta group names.
    std::shared_ptr<SOP> read();

    /// As read(), but for a reader that wants only the attributes: the pixel data and the items of sequences
    /// are passed over, and checked as read() checks them (SOP::attributesFromStream).
    std::shared_ptr<const SOP> readAttributes();

    void readMetaOnly(FileMetaUIDs& uids) const;

    /// Reads the meta group from `stream`, which starts at the file's start, and then has `readRest` read
    /// from where the data set begins. A failure of either is reported as read() reports it.
    void readDataSet(DStreamBase& stream, const std::function<void()>& readRest);

    /// Writes in implicit VR little endian, or in the syntax of the object's compressed pixel data.
    /// When it returns, the file is on the disk; when it throws, an earlier file is untouched.
    void write(const SOP& object) const;

    const std::string fileName;
    /// Whether reading follows a link that stands in place of the file.
    const platform::Links links;
    /// What read() found in the meta group, once `metaRead` is set.
    FileMetaUIDs meta;
    bool metaRead = false;

private:
    /// Reads the meta group, and has `decode` make the object from the class's prototype and the stream.
    template <class Decode>
    auto readObject(Decode decode);

    void readHeader(DStreamBase& stream, FileMetaUIDs& uids) const;
};

} // namespace dicom
