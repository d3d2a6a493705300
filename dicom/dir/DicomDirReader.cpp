#include "dicom/dir/DicomDirReader.h"

#include "dicom/core/Log.h"
#include "dicom/dir/BasicDirectoryIOD.h"
#include "dicom/dir/DicomDirWalker.h"
#include "dicom/object/DFileContext.h"

namespace dicom {
namespace {

std::shared_ptr<const BasicDirectoryIOD> readDirectory(DFileContext& file) {
    // The meta group tells another object apart even if its class is unknown, and without reading it.
    FileMetaUIDs meta;
    file.readMetaOnly(meta);
    if (meta.mediaStorageSOPClassUID.text == BasicDirectoryIOD::sopClassUIDs.front()) {
        if (auto directory = std::dynamic_pointer_cast<const BasicDirectoryIOD>(file.read()))
            return directory;
    }
    throw DException(file.fileName + " is not a DICOM directory");
}

std::vector<DicomDirEntry> readEntries(FileSetFolder folder) {
    DFileContext file(folder.pathOf({"DICOMDIR"}), platform::Links::Follow);
    const auto directory = readDirectory(file);
    const std::list<Seq_006E>& records = directory->getDirectoryRecordSequence();
    if (records.empty())
        return {};

    // Offsets count bytes of the file, so it is there that they are followed.
    CustomStream stream(file.fileName, file.links);
    const DataSetCoder& coder = BasicDirectoryIOD::coderRegistry().coder(file.meta.transferSyntaxUID);
    DicomDirWalker walker(stream, coder.syntax(), folder, directory->getSpecificCharacterSet().values);
    const std::uint32_t root = directory->getOffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity().value;
    return walker.walk(root != 0 ? walker.readRecordAt(root) : records.front());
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
