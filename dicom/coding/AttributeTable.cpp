/*
 * Builds the table of a class from lists of attributes and looks rows up in it by binary search.
 * The rows stay sorted by tag with one row per tag, which every lookup relies on. For a class of
 * modules all rows are inserted first, and only then do the modules get their row indices and
 * probes.
 */
#include "dicom/coding/AttributeTable.h"

#include <stdexcept>

namespace dicom {
namespace {

Tag tagOf(const AttributeTable::Row& row) {
    return row.attribute->tag;
}

} // namespace

AttributeTable AttributeTable::ofRecord(std::initializer_list<AttributeList> lists) {
    AttributeTable table;
    for (const AttributeList list : lists)
        table.add(list, std::nullopt);
    return table;
}

AttributeTable AttributeTable::ofModules(std::initializer_list<AttributeList> modules) {
    AttributeTable table;
    for (const AttributeList list : modules) {
        // The size before the push is the index that this module is about to get.
        table.add(list, table.modules_.size());
        table.modules_.push_back({list, {}});
    }

    // A later insertion would shift the rows, so indices are taken only once all are in.
    for (std::size_t index = 0; index < table.modules_.size(); ++index) {
        Module& module = table.modules_[index];
        // rowOf() throws if an earlier module holds the same tag under another descriptor, since
        // the row then belongs to that one.
        for (const ListedAttribute& listed : module.list)
            if (!listed.form.isExtra)
                module.rows.push_back(table.rowOf(*listed.attribute));
        std::ranges::sort(module.rows);
        if (!module.rows.empty())
            table.rows_[module.rows.front()].probes.push_back(index);
    }
    return table;
}

void AttributeTable::add(AttributeList list, std::optional<std::size_t> gate) {
    for (const auto& [attribute, form] : list)
        if (!find(attribute->tag))
            rows_.insert(std::ranges::lower_bound(rows_, attribute->tag, {}, tagOf), {attribute, form, gate});
}

void AttributeTable::setForm(const AttributeDescriptor& attribute, Form form) {
    rows_[rowOf(attribute)].form = form;
}

std::optional<std::size_t> AttributeTable::find(Tag tag) const {
    const auto row = std::ranges::lower_bound(rows_, tag, {}, tagOf);
    if (row == rows_.end() || tagOf(*row) != tag)
        return std::nullopt;
    return row - rows_.begin();
}

std::optional<std::size_t> AttributeTable::find(const AttributeDescriptor& attribute) const {
    // Descriptors with one tag can differ in their holder type, so the tag alone is not enough.
    const auto row = find(attribute.tag);
    return row && rows_[*row].attribute == &attribute ? row : std::nullopt;
}

std::size_t AttributeTable::rowOf(const AttributeDescriptor& attribute) const {
    const auto row = find(attribute);
    if (!row)
        throw std::logic_error(std::string(attribute.name) + " is not an attribute of this class");
    return *row;
}

std::size_t AttributeTable::moduleIndex(AttributeList list) const {
    // A module is recognised by where its list lies in memory, not by what it contains.
    const auto module =
        std::ranges::find(modules_, list.data(), [](const Module& m) { return m.list.data(); });
    if (module == modules_.end())
        throw std::logic_error("not a module of this class");
    return module - modules_.begin();
}

} // namespace dicom
