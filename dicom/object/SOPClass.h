#pragma once

// The templates that make a SOP class of an IOD. N picks one of the IOD's `sopClassUIDs`.

#include "dicom/object/AbstractSOPCommonMod.h"
#include "dicom/object/SOP.h"

namespace dicom {

template <class Definition, std::size_t N = 0>
class BaseSOPClass : public SOP, public Definition {
public:
    const UI& getSOPClassUID() const override {
        static const UI uid = std::get<N>(Definition::sopClassUIDs);
        return uid;
    }

    std::string toString() const override { return Definition::toString(); }

    DataSet& content() override { return *this; }
    const DataSet& content() const override { return *this; }

protected:
    explicit BaseSOPClass(bool isPrototype) : SOP(isPrototype) {}

private:
    const CoderRegistry& coders() const override { return Definition::coderRegistry(); }
};

/// A class whose instances carry both their UIDs in their SOP Common module.
template <std::derived_from<AbstractSOPCommonMod> Definition, std::size_t N = 0>
class CompositeSOPClass final : public BaseSOPClass<Definition, N> {
public:
    explicit CompositeSOPClass(bool isPrototype = false) : BaseSOPClass<Definition, N>(isPrototype) {
        if (!isPrototype)
            AbstractSOPCommonMod::setSOPClassUID(this->getSOPClassUID());
    }

    const UI& getSOPInstanceUID() const override { return AbstractSOPCommonMod::getSOPInstanceUID(); }
    void setSOPInstanceUID(const UI& uid) override { AbstractSOPCommonMod::setSOPInstanceUID(uid); }

private:
    std::shared_ptr<SOP> instantiate() const override { return std::make_shared<CompositeSOPClass>(); }
};

/// A class without a SOP Common module. Its instances report an empty UID.
template <class Definition, std::size_t N = 0>
class GenericSOPClass final : public BaseSOPClass<Definition, N> {
public:
    explicit GenericSOPClass(bool isPrototype = false) : BaseSOPClass<Definition, N>(isPrototype) {}

    const UI& getSOPInstanceUID() const override {
        static const UI none;
        return none;
    }
    void setSOPInstanceUID(const UI&) override {}

private:
    std::shared_ptr<SOP> instantiate() const override { return std::make_shared<GenericSOPClass>(); }
};

/// The identifier of a query model. An instance has a UID of its own, which is none of its keys.
template <class Definition, std::size_t N = 0>
class InfoModelSOPClass final : public BaseSOPClass<Definition, N> {
public:
    explicit InfoModelSOPClass(bool isPrototype = false) : BaseSOPClass<Definition, N>(isPrototype) {}

    const UI& getSOPInstanceUID() const override { return instanceUID_; }
    void setSOPInstanceUID(const UI& uid) override { instanceUID_ = uid; }

private:
    std::shared_ptr<SOP> instantiate() const override { return std::make_shared<InfoModelSOPClass>(); }

    UI instanceUID_;
};

} // namespace dicom
