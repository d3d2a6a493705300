#include "dicom/dir/DicomDirReader.h"

#include "dicom/coding/ValueReading.h"
#include "dicom/core/Log.h"
#include "dicom/dir/BasicDirectoryIOD.h"
#include "dicom/dir/DicomDirWalker.h"
#include "dicom/object/DFileContext.h"

#include <optional>

namespace dicom {
namespace {

/// What of a directory has to be known before its records are read.
class DirectoryCharacterSet : public Record<DirectoryCharacterSet> {
public:
    DICOM_ATTRIBUTES((SpecificCharacterSet, type3))
};

/// The syntax of the file's data set, which has to be a directory.
const TransferSyntax& syntaxOfDirectory(const DFileContext& file) {
    // The meta group tells another object apart even if its class is unknown, and without reading it.
    FileMetaUIDs meta;
    file.readMetaOnly(meta);
    if (meta.mediaStorageSOPClassUID.text != BasicDirectoryIOD::sopClassUIDs.front())
        throw DException(file.fileName + " is not a DICOM directory");
    return BasicDirectoryIOD::coderRegistry().coder(meta.transferSyntaxUID).syntax();
}

std::vector<DicomDirEntry> readEntries(FileSetFolder folder) {
    DFileContext file(folder.pathOf({"DICOMDIR"}), platform::Links::Follow);
    const TransferSyntax& syntax = syntaxOfDirectory(file);
    // Offsets count bytes of the file, so it is there that they are followed.
    CustomStream stream(file.fileName, file.links);
    std::optional<DicomDirWalker> walker;
    BasicDirectoryIOD directory;
    file.readDataSet(stream, [&] {
        // The records stand before the directory's Specific Character Set, by which those that name none
        // are decoded: it is looked up first, and the directory is then read as a whole.
        const std::uint64_t dataSet = stream.position();
        DirectoryCharacterSet head;
        ElementReader headReader(stream, syntax);
        decodeDataSet(headReader, head);
        walker.emplace(stream, syntax, folder, head.getSpecificCharacterSet().values);
        ElementReader reader = walker->readerAt(dataSet);
        decodeDataSet(reader, directory);
    });

    const std::list<Seq_006E>& records = directory.getDirectoryRecordSequence();
    if (records.empty())
        return {};
    const std::uint32_t root = directory.getOffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity().value;
    return walker->walk(root != 0 ? walker->readRecordAt(root) : records.front());
}

} // namespace

DicomDirReader::DicomDirReader(const std::string& folder) {
    try {
        entries_ = readEntries(FileSetFolder(folder));
    } catch (const DException& failure) {
        logException(failure);
        throw;
    }
}

} // namespace dicom
