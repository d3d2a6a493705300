/*
 * Joins the fragments of each section into one stream. expect drains the old section, enters the
 * next and receives its first PDV; after that, readBytes empties the current fragment and atEnd
 * moves on to the next one. fragmentLeft_ and inLastFragment_ hold the position, while total_ adds
 * up the fragments until the last one fixes the stream's limit.
 */
#include "dicom/net/transport/PDataReader.h"

#include "dicom/core/DException.h"

namespace dicom {

void TCP_PDATA::Reader::expect(Section next) {
    // In a new reader this does nothing, since it starts with no bytes left in a last fragment.
    skipSection();
    enter(next);
    total_ = 0;
    nextPDV();
}

void TCP_PDATA::Reader::skipSection() {
    while (!atEnd()) {
        // A read that failed has taken bytes without counting them.
        setByteCount(total_ - fragmentLeft_);
        skip(fragmentLeft_);
    }
}

bool TCP_PDATA::Reader::atEnd() {
    // Any fragment may be empty, the last one too.
    while (fragmentLeft_ == 0 && !inLastFragment_)
        nextPDV();
    return fragmentLeft_ == 0;
}

void TCP_PDATA::Reader::readBytes(std::span<std::byte> bytes) {
    while (!bytes.empty()) {
        // Besides testing, atEnd steps over used-up and empty fragments. After it, count is at
        // least 1 and the loop advances.
        if (atEnd())
            throw DPDATA_Exception("Read beyond the last fragment");
        const std::size_t count = std::min(bytes.size(), fragmentLeft_);
        socket().readBody(bytes.first(count));
        fragmentLeft_ -= count;
        bytes = bytes.subspan(count);
    }
}

void TCP_PDATA::Reader::nextPDV() {
    try {
        const DPDV pdv = receivePDV();
        checkBelongs(pdv);
        // This cannot wrap, because receivePDV has refused item lengths below 2.
        fragmentLeft_ = pdv.itemLength.value() - DPDV::countedHeaderBytes;
        inLastFragment_ = pdv.isLast();
    } catch (...) {
        socket().loseStep();
        throw;
    }
    // Fragments of 100 and 50 bytes give a limit of 150, set when the second arrives.
    total_ += fragmentLeft_;
    if (inLastFragment_)
        setLimit(total_);
}

void TCP_PDATA::Reader::fetchPDU() {
    socket().receivePDU();
    if (socket().pduType() == PduType::Abort)
        throw DPDATA_Exception("The peer aborted the association");
    if (socket().pduType() != PduType::PData)
        throw DPDATA_Exception("Expecting P-DATA-TF PDU, got other...");
}

DPDV TCP_PDATA::Reader::receivePDV() {
    // A PDU may hold several PDVs, so another is received only when this one's body is used up.
    if (socket().bodyLeft() == 0)
        fetchPDU();

    DPDV pdv;
    socket().readBody(std::as_writable_bytes(std::span(&pdv, 1)));
    // A length too short for the header wraps round, and is refused as one that is too long.
    socket().requireBody(pdv.itemLength.value() - DPDV::countedHeaderBytes);
    return pdv;
}

void TCP_PDATA::Reader::checkBelongs(const DPDV& pdv) {
    // The first fragment fixes the context for the whole message. Until then the ID is compared
    // with itself and passes.
    if (contextID_.value_or(pdv.contextID) != pdv.contextID)
        throw DPDATA_Exception("Presentation Context ID mismatch");
    contextID_ = pdv.contextID;

    if (section() == Section::CommandSet && !pdv.isCommand())
        throw DPDATA_Exception("Expecting Command Set, got Data Set");
    if (section() == Section::DataSet && pdv.isCommand())
        throw DPDATA_Exception("Expecting Data Set, got Command Set");
}

} // namespace dicom
