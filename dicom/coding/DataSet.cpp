/*
 * Keeps the values of one object in step with the rows of its table: the same index leads to the
 * row, the value and the presence flag. A value is allocated on first change; until then reads
 * fall back on the descriptor's shared default. Presence is kept apart, so an absent attribute can
 * still hold a value.
 */
#include "dicom/coding/DataSet.h"

#include <typeinfo>

namespace dicom {

DataSet::DataSet(const AttributeTable& table)
    : table_(&table), values_(table.rows().size()), presenceFlags_(table.rows().size()) {}

DataSet::DataSet(const DataSet& other)
    : table_(other.table_), values_(other.values_.size()), presenceFlags_(other.presenceFlags_) {
    // Slots that are null stay null, so the copy shares the defaults too.
    for (std::size_t row = 0; row < values_.size(); ++row)
        if (other.values_[row])
            modifiableValueAt(row).assign(*other.values_[row]);
}

DataSet& DataSet::operator=(const DataSet& other) {
    // The copy is complete before it is moved in, so a throw leaves this object unchanged.
    return *this = DataSet(other);
}

std::string DataSet::toString(const AttributeDescriptor& attribute) const {
    return valueAt(table_->rowOf(attribute)).toString();
}

std::string DataSet::toString() const {
    std::string dump;
    for (std::size_t row = 0; row < values_.size(); ++row) {
        const AttributeTable::Row& listed = table_->rows()[row];
        if (isPresentAt(row) || !listed.form.isExtra)
            dump.append(listed.attribute->name).append(":" + valueAt(row).toString() + "\n");
    }
    return dump;
}

void DataSet::copyFromSOP(const DataSet& source) {
    // assign() casts without a check; one table means one holder type per row.
    if (source.table_ != table_)
        throw std::bad_cast();
    for (std::size_t row = 0; row < values_.size(); ++row) {
        if (source.isPresentAt(row)) {
            modifiableValueAt(row).assign(source.valueAt(row));
            presenceFlags_[row] = true;
        }
    }
}

const TransferSyntax* DataSet::rawSyntax() const {
    for (std::size_t row = 0; row < values_.size(); ++row) {
        // An absent attribute of this form is written with what its holder holds, so its syntax
        // counts too.
        const bool isWritten = isPresentAt(row) || table_->rows()[row].form.write == WriteForm::Always;
        if (const TransferSyntax* syntax = isWritten ? valueAt(row).rawSyntax() : nullptr)
            return syntax;
    }
    return nullptr;
}

std::size_t DataSet::bytesHeld() const {
    std::size_t bytes = heapBytes(presenceFlags_);
    if (values_.capacity() != 0)
        bytes += allocationSize(values_.capacity() * sizeof(values_.front()));
    for (const auto& value : values_)
        if (value)
            bytes += value->bytesHeld();
    return bytes;
}

const AttributeValue& DataSet::valueAt(std::size_t row) const {
    return values_[row] ? *values_[row] : table_->rows()[row].attribute->defaultValue();
}

AttributeValue& DataSet::modifiableValueAt(std::size_t row) {
    if (!values_[row])
        values_[row] = table_->rows()[row].attribute->makeValue();
    return *values_[row];
}

} // namespace dicom
