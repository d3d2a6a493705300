#pragma once

// A module or record names each of its attributes once, with its type:
//
//     class AbstractVOILUTMod : public AbstractModule {
//     public:
//         DICOM_ATTRIBUTES((WindowCenter, type3), (WindowWidth, type3), ...)
//     };
//
// From that list come its rows in the class's AttributeTable and, for each attribute X, the operations
// getX, setX, hasX and toStringX, which behave as those of DataSet.

#include "dicom/coding/DataSet.h"

namespace dicom {

/// The base of an interface to some of an object's attributes. An interface holds no data: an attribute
/// that two of them list has one value and one presence flag.
class AbstractModule {
public:
    static constexpr AttributeList attributeList{};

    /// `Base` with the module's accessors declared anew, so that they hide all others of their names.
    template <class Base>
    using AccessorsOver = Base;

    virtual ~AbstractModule() = default;

protected:
    virtual DataSet& dataSet() = 0;
    virtual const DataSet& dataSet() const = 0;
};

/// A data set behind the given interfaces.
template <class... Interfaces>
class DataSetWith : public DataSet, public Interfaces... {
protected:
    using DataSet::DataSet;

    // These override the operations of each interface, of which there may be none.
    DataSet& dataSet() { return *this; }             // NOLINT(modernize-use-override)
    const DataSet& dataSet() const { return *this; } // NOLINT(modernize-use-override)
};

/// A coded class without modules, such as a sequence item or a command. Its attributes are those that
/// `Self` lists and those of the `Shared` lists.
template <class Self, class... Shared>
class Record : public DataSetWith<Shared...> {
public:
    Record() : DataSetWith<Shared...>(classTable()) {}

private:
    static const AttributeTable& classTable() {
        static const auto table = AttributeTable::ofRecord({Self::attributeList, Shared::attributeList...});
        return table;
    }
};

} // namespace dicom

/// Lists (Name, form) pairs whose names are in the dictionary, namespace `attr`.
#define DICOM_ATTRIBUTES(...) DICOM_ATTRIBUTES_FROM(attr, __VA_ARGS__)

/// The same from another namespace, for a class that holds a tag in a holder type of its own.
#define DICOM_ATTRIBUTES_FROM(dictionary, ...)                      \
    static constexpr ::dicom::ListedAttribute attributeList[] = {   \
        DICOM_FOR_EACH(DICOM_LIST_ENTRY, dictionary, __VA_ARGS__)}; \
    template <class Base>                                           \
    struct AccessorsOver : Base {                                   \
        using Base::Base;                                           \
        DICOM_FOR_EACH(DICOM_ACCESSORS, dictionary, __VA_ARGS__)    \
    };                                                              \
    DICOM_FOR_EACH(DICOM_ACCESSORS, dictionary, __VA_ARGS__)

#define DICOM_LIST_ENTRY(dictionary, X, form) {&dictionary::X, form},

#define DICOM_ACCESSORS(dictionary, X, form)                  \
    const decltype(dictionary::X)::Holder& get##X() const {   \
        return this->dataSet().get(dictionary::X);            \
    }                                                         \
    decltype(dictionary::X)::Modifiable& get##X() {           \
        return this->dataSet().get(dictionary::X);            \
    }                                                         \
    void set##X(decltype(dictionary::X)::Holder value) {      \
        this->dataSet().set(dictionary::X, std::move(value)); \
    }                                                         \
    bool has##X() const {                                     \
        return this->dataSet().has(dictionary::X);            \
    }                                                         \
    std::string toString##X() const {                         \
        return this->dataSet().toString(dictionary::X);       \
    }

// Expands to macro(dictionary, Name, form) for each pair. A macro cannot call itself, so each step
// leaves the next one to a further scan of the text; DICOM_RESCAN provides enough for some 80 pairs.
#define DICOM_FOR_EACH(macro, dictionary, ...) DICOM_RESCAN(DICOM_STEP(macro, dictionary, __VA_ARGS__))
#define DICOM_STEP(macro, dictionary, pair, ...)     \
    DICOM_CALL(macro, dictionary, DICOM_UNPACK pair) \
    __VA_OPT__(DICOM_NEXT_STEP DICOM_PARENTHESES(macro, dictionary, __VA_ARGS__))
#define DICOM_NEXT_STEP() DICOM_STEP
#define DICOM_PARENTHESES ()
#define DICOM_CALL(macro, ...) macro(__VA_ARGS__)
#define DICOM_UNPACK(...) __VA_ARGS__
#define DICOM_RESCAN(...) DICOM_RESCAN_16(DICOM_RESCAN_16(DICOM_RESCAN_16(DICOM_RESCAN_16(__VA_ARGS__))))
#define DICOM_RESCAN_16(...) DICOM_RESCAN_4(DICOM_RESCAN_4(DICOM_RESCAN_4(DICOM_RESCAN_4(__VA_ARGS__))))
#define DICOM_RESCAN_4(...) DICOM_RESCAN_1(DICOM_RESCAN_1(DICOM_RESCAN_1(DICOM_RESCAN_1(__VA_ARGS__))))
#define DICOM_RESCAN_1(...) __VA_ARGS__
