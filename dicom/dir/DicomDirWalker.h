#pragma once

#include "dicom/coding/ElementReader.h"
#include "dicom/core/CharacterCoding.h"
#include "dicom/core/DBinaryFileStream.h"
#include "dicom/dir/DicomDirReader.h"
#include "dicom/dir/DirectoryRecord.h"
#include "dicom/dir/FileSetFolder.h"

#include <stack>
#include <unordered_set>

namespace dicom {

/// One walk along the offsets that link the records of a DICOMDIR. However long or deep the chains are,
/// it does not recurse, and it reads no record twice.
class DicomDirWalker {
public:
    /// A record that names no Specific Character Set has `characterSet`, that of the directory.
    DicomDirWalker(CustomStream& file,
                   const TransferSyntax& syntax,
                   FileSetFolder& folder,
                   std::vector<CS> characterSet = {})
        : file_(file), syntax_(syntax), folder_(folder), characterSet_(std::move(characterSet)),
          coding_(codingOf(characterSet_)) {}

    /// An entry for each image or private record that the root, or a record after it, leads to. A record
    /// that is not in use, or is of another type, is passed over with its lower level.
    std::vector<DicomDirEntry> walk(const Seq_006E& root);

    /// Throws DException if no record starts there, or if the offset has been reached before.
    Seq_006E readRecordAt(std::uint32_t offset);

    /// Reads the file from the offset on by the directory's character coding, as every record that names
    /// none of its own has to be read, wherever it stands.
    ElementReader readerAt(std::uint64_t offset);

private:
    /// A record still to be visited, with the keys of the records above it.
    struct Link {
        std::uint32_t offset;
        DicomDirEntry keys;
    };

    // `above` holds the keys of the records above this one, and `keys` its own as well.
    void visitRecord(const Seq_006E& record, const DicomDirEntry& above);
    void
    visitLowerLevelThenNext(const Seq_006E& record, const DicomDirEntry& keys, const DicomDirEntry& above);
    void visitNext(const Seq_006E& record, const DicomDirEntry& above);
    void addImage(const Seq_006E& record, DicomDirEntry entry);
    void follow(UL offset, const DicomDirEntry& keys);
    std::vector<CS> characterSetOf(const Seq_006E& record) const;

    CustomStream& file_;
    const TransferSyntax& syntax_;
    FileSetFolder& folder_;
    std::vector<CS> characterSet_;
    CharacterCoding coding_;

    std::stack<Link> pending_;
    std::unordered_set<std::uint32_t> reached_;
    std::vector<DicomDirEntry> entries_;
};

} // namespace dicom
