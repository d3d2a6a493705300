/*
 * Makes SOP instances from a prototype, ties them to the library's object pool, and hands decoding
 * and encoding to the coder of a transfer syntax. The factory methods start with instantiate(); an
 * instance that joins the pool under a given UID is attached first and committed last. The
 * befriended ObjectPool sets pool_, not the code here.
 */
#include "dicom/object/SOP.h"

#include "dicom/coding/DataSet.h"
#include "dicom/object/Library.h"

namespace dicom {

SOP::~SOP() {
    // Null for an object that was never given to the pool, such as one from
    // attributesFromStream().
    if (pool_)
        pool_->remove(*this);
}

std::shared_ptr<SOP> SOP::create() const {
    auto object = instantiate();
    library().pool.add(object);
    return object;
}

std::shared_ptr<SOP> SOP::createWithInstanceUID(const UI& uid) const {
    auto object = instantiate();
    library().pool.attach(*object, uid);
    library().pool.commit(object);
    return object;
}

std::shared_ptr<SOP> SOP::createWithNewInstanceUID() const {
    return createWithInstanceUID(library().pool.newUID());
}

std::shared_ptr<SOP>
SOP::createFromStream(const UI& uid, DStreamBase& stream, const UI& transferSyntax) const {
    auto object = instantiate();
    library().pool.attach(*object, uid);
    // A read that throws skips the commit, and the unfinished object is destroyed on the way out.
    object->read(stream, transferSyntax);
    library().pool.commit(object);
    return object;
}

std::shared_ptr<const SOP>
SOP::attributesFromStream(const UI& uid, DStreamBase& stream, const UI& transferSyntax) const {
    auto object = instantiate();
    object->setSOPInstanceUID(uid);
    object->read(stream, transferSyntax, Reading::TopLevel);
    return object;
}

bool SOP::canBeWrittenIn(const UI& transferSyntax) const {
    // Support is checked first, so that coder() is not asked for a syntax that the class has no
    // coder for.
    return supportsTransferSyntax(transferSyntax) && coders().coder(transferSyntax).canEncode(content());
}

UI SOP::storedTransferSyntax() const {
    const TransferSyntax* rawSyntax = content().rawSyntax();
    return rawSyntax ? rawSyntax->uid : ImplicitVRLittleEndian::uid;
}

void SOP::read(DStreamBase& stream, const UI& transferSyntax, Reading reading) {
    coders().coder(transferSyntax).decode(stream, content(), reading);
}

void SOP::write(DStreamBase& stream, const UI& transferSyntax) const {
    coders().coder(transferSyntax).encode(stream, content());
}

void SOP::assign(const SOP& source) {
    content().copyFromSOP(source.content());
}

} // namespace dicom
