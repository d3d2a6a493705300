#pragma once

#include "dicom/coding/AttributeTable.h"
#include "dicom/coding/DataSetCoder.h"

namespace dicom {

/// The storage of every coded class: a value and a presence flag for each row of its table.
///
/// An attribute that was never set or read has its holder's default value. That default is shared, so
/// a reference to it does not follow a later set().
class DataSet {
public:
    template <class TS>
    struct Coder : DataSetCoder {
        Coder() : DataSetCoder(TS::syntax) {}
    };

    explicit DataSet(const AttributeTable& table);
    DataSet(const DataSet& other);
    DataSet(DataSet&&) noexcept = default;
    DataSet& operator=(const DataSet& other);
    DataSet& operator=(DataSet&&) noexcept = default;
    ~DataSet() = default;

    const AttributeTable& table() const { return *table_; }

    /// The value whether or not it is present.
    template <class Holder>
    const Holder& get(const Attribute<Holder>& attribute) const {
        return static_cast<const TypedValue<Holder>&>(valueAt(table_->rowOf(attribute))).holder;
    }

    /// Changing a container in place does not make it present.
    template <Container Holder>
    Holder& get(const Attribute<Holder>& attribute) {
        return static_cast<TypedValue<Holder>&>(modifiableValueAt(table_->rowOf(attribute))).holder;
    }

    /// For a data set of any class: the value, or null unless the class holds the attribute, by this very
    /// descriptor and not only by its tag, and it is present.
    template <class Holder>
    const Holder* find(const Attribute<Holder>& attribute) const {
        const auto row = table_->find(attribute);
        return row && isPresentAt(*row) ? &get(attribute) : nullptr;
    }

    /// Makes the attribute present. Nothing is checked.
    template <class Holder>
    void set(const Attribute<Holder>& attribute, std::type_identity_t<Holder> value) {
        const std::size_t row = table_->rowOf(attribute);
        static_cast<TypedValue<Holder>&>(modifiableValueAt(row)).holder = std::move(value);
        presenceFlags_[row] = true;
    }

    bool has(const AttributeDescriptor& attribute) const { return isPresentAt(table_->rowOf(attribute)); }
    std::string toString(const AttributeDescriptor& attribute) const;

    /// The dump: a line "Name:value" for every attribute in tag order, present or not; for an `extra`
    /// only if it is present.
    std::string toString() const;

    /// Takes over the attributes that are present in a data set of the same class, and keeps the rest.
    void copyFromSOP(const DataSet& source);

    /// Whether the class is one of images, be they only icons.
    bool canHoldPixels() const { return table_->find(pixelDataTag).has_value(); }

    /// The syntax of the compressed pixel data that encoding would write; null if there is none.
    const TransferSyntax* rawSyntax() const;

    /// What the data set holds in memory besides its own members: its values, items and their texts.
    std::size_t bytesHeld() const;

    const AttributeValue& valueAt(std::size_t row) const;
    bool isPresentAt(std::size_t row) const { return presenceFlags_[row]; }

private:
    friend void decodeDataSet(ElementReader& reader, DataSet& dataSet);

    AttributeValue& modifiableValueAt(std::size_t row);

    const AttributeTable* table_;
    /// Null for an attribute that still has its default.
    std::vector<std::unique_ptr<AttributeValue>> values_;
    std::vector<char> presenceFlags_;
};

} // namespace dicom
