/*
 * Turns the linked records of a directory into a flat list of images, with a stack of offsets in
 * place of recursion. A visited record pushes its links, each with its own copy of the keys that
 * apply there, and the loop pops the latest one and reads it from the file. Reached offsets are
 * kept for the life of the object and the entries are moved out at the end, so an object serves
 * for one walk.
 */
#include "dicom/dir/DicomDirWalker.h"

#include "dicom/core/Log.h"

namespace dicom {

std::vector<DicomDirEntry> DicomDirWalker::walk(const Seq_006E& root) {
    visitRecord(root, {});
    while (!pending_.empty()) {
        // Taken off the stack before the visit, because the visit pushes further links onto the
        // same stack.
        const Link link = std::move(pending_.top());
        pending_.pop();
        visitRecord(readRecordAt(link.offset), link.keys);
    }
    return std::move(entries_);
}

Seq_006E DicomDirWalker::readRecordAt(std::uint32_t offset) {
    // The offset is noted before the read, so a loop in the links ends here: with 100, 200 and 100
    // again, the second 100 throws.
    if (!reached_.insert(offset).second)
        throw DException(concatNumber("DICOMDIR: more than one link to the record at offset ", offset));

    Seq_006E record;
    // The record's own Specific Character Set, which comes before its names, replaces the directory's.
    try {
        readerAt(offset).readItem([&](ElementReader& content) { decodeDataSet(content, record); });
    } catch (DException& failure) {
        // Uses whatever was decoded before the failure. The exception is caught by reference, so
        // the rethrown one carries the name.
        record.name(failure, offset);
        throw;
    }
    return record;
}

ElementReader DicomDirWalker::readerAt(std::uint64_t offset) {
    file_.seek(offset);
    ElementReader reader(file_, syntax_);
    reader.setCharacterCoding(coding_);
    return reader;
}

void DicomDirWalker::visitRecord(const Seq_006E& record, const DicomDirEntry& above) {
    if (record.getRecordInUseFlag().value != Seq_006E::inUse)
        return visitNext(record, above);

    // A copy, since the next record on this level must get the keys from above without those of
    // this one.
    DicomDirEntry keys = above;
    const std::string& type = record.getDirectoryRecordType().text;
    if (type == "PATIENT") {
        log("Got patient " + record.getPatientsName().text);
        keys.patientID = record.getPatientID().text;
        keys.patientsName = record.getPatientsName();
        keys.patientCharacterSet = characterSetOf(record);
    } else if (type == "STUDY") {
        log("Got study ");
        keys.studyInstanceUID = record.getStudyInstanceUID();
        keys.studyID = record.getStudyID().text;
        keys.studyCharacterSet = characterSetOf(record);
    } else if (type == "SERIES") {
        log("Got series ");
        keys.seriesInstanceUID = record.getSeriesInstanceUID();
        keys.seriesNumber = stringToInt(record.getSeriesNumber().text);
        keys.modality = record.getModality().text;
    } else {
        if (type == "IMAGE" || type == "PRIVATE")
            addImage(record, std::move(keys));
        return visitNext(record, above);
    }
    visitLowerLevelThenNext(record, keys, above);
}

void DicomDirWalker::visitLowerLevelThenNext(const Seq_006E& record,
                                             const DicomDirEntry& keys,
                                             const DicomDirEntry& above) {
    // The next record goes on the stack first: it waits there until the whole lower level is done.
    visitNext(record, above);
    // Pushed last, so popped first: with a next record at 500 and a lower level at 200, 200 and
    // all that it leads to are done before 500.
    follow(record.getOffsetOfTheReferencedLowerLevelDirectoryEntity(), keys);
}

void DicomDirWalker::visitNext(const Seq_006E& record, const DicomDirEntry& above) {
    follow(record.getOffsetOfTheNextDirectoryRecord(), above);
}

void DicomDirWalker::addImage(const Seq_006E& record, DicomDirEntry entry) {
    log("Got image ");
    entry.referencedSOPClassUIDInFile = record.getReferencedSOPClassUIDInFile();
    entry.referencedSOPInstanceUIDInFile = record.getReferencedSOPInstanceUIDInFile();
    entry.referencedTransferSyntaxUIDInFile = record.getReferencedTransferSyntaxUIDInFile();
    entry.imageNumber = stringToInt(record.getImageNumber().text);
    entry.filePath = folder_.pathOf(record.getReferencedFileID().values);
    entries_.push_back(std::move(entry));
}

std::vector<CS> DicomDirWalker::characterSetOf(const Seq_006E& record) const {
    return record.hasSpecificCharacterSet() ? record.getSpecificCharacterSet().values : characterSet_;
}

void DicomDirWalker::follow(UL offset, const DicomDirEntry& keys) {
    if (offset.value != 0)
        pending_.push({offset.value, keys});
}

} // namespace dicom
