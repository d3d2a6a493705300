#pragma once

#include "dicom/object/CoderRegistry.h"

#include <memory>

namespace dicom {

class ObjectPool;

/// A DICOM object of any class. Its attributes are reached by a dynamic_cast to one of its module
/// interfaces. New instances come from the class's prototype in the registry, and are known to the
/// object pool for as long as they live.
///
/// An instance has no lock: it is used by one thread at a time, or only read.
class SOP {
public:
    SOP(const SOP&) = delete;
    SOP& operator=(const SOP&) = delete;
    virtual ~SOP();

    /// An instance with a new UID that never leaves memory for a file.
    std::shared_ptr<SOP> create() const;
    std::shared_ptr<SOP> createWithInstanceUID(const UI& uid) const;
    std::shared_ptr<SOP> createWithNewInstanceUID() const;

    /// An instance decoded from the stream. If that fails, the pool is left as it was.
    std::shared_ptr<SOP> createFromStream(const UI& uid, DStreamBase& stream, const UI& transferSyntax) const;

    /// The attributes of an instance decoded from the stream as createFromStream() decodes them, but with the
    /// pixel data and the items of its sequences passed over (Reading::TopLevel), and held to what a peer's
    /// data set may hold. The pool does not know it, so that nothing that needs the pixels can come to it by
    /// its UID, and it cannot be written.
    std::shared_ptr<const SOP>
    attributesFromStream(const UI& uid, DStreamBase& stream, const UI& transferSyntax) const;

    /// The UID of the class, whatever the object's SOPClassUID attribute says.
    virtual const UI& getSOPClassUID() const = 0;
    virtual const UI& getSOPInstanceUID() const = 0;
    virtual void setSOPInstanceUID(const UI& uid) = 0;

    bool supportsTransferSyntax(const UI& transferSyntax) const { return coders().hasCoder(transferSyntax); }
    const std::list<UI>& getTransferSyntaxes() const { return coders().transferSyntaxes(); }

    /// Whether the class supports the syntax, and the syntax can carry this instance's pixel data.
    bool canBeWrittenIn(const UI& transferSyntax) const;
    /// The syntax that a file of it is written in: that of its compressed pixel data, or else implicit VR
    /// little endian.
    UI storedTransferSyntax() const;

    void read(DStreamBase& stream, const UI& transferSyntax, Reading reading = Reading::Whole);
    void write(DStreamBase& stream, const UI& transferSyntax) const;

    /// Copies the attributes that are present in the source. Throws std::bad_cast for another IOD.
    void assign(const SOP& source);

    virtual std::string toString() const = 0;

    virtual DataSet& content() = 0;
    virtual const DataSet& content() const = 0;

    /// This is the registry's object of the class, not an instance.
    const bool prototype;

protected:
    explicit SOP(bool isPrototype) : prototype(isPrototype) {}

private:
    friend class ObjectPool;

    virtual std::shared_ptr<SOP> instantiate() const = 0;
    virtual const CoderRegistry& coders() const = 0;

    /// The pool that knows this instance.
    ObjectPool* pool_ = nullptr;
};

} // namespace dicom
