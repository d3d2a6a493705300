#pragma once

#include "dicom/coding/HeldBytes.h"
#include "dicom/coding/ValueReading.h"
#include "dicom/coding/ValueWriting.h"

#include <memory>

namespace dicom {

class AttributeTable;

template <class Holder>
inline constexpr bool isMultiValue = false;
template <class Value, std::size_t Min, std::size_t Max>
inline constexpr bool isMultiValue<MultiValue<Value, Min, Max>> = true;

template <class Holder>
inline constexpr bool isSequence = false;
template <class Item>
inline constexpr bool isSequence<std::list<Item>> = true;

/// A holder of several values, words or items. Unlike a single value it can be changed in place.
template <class Holder>
concept Container =
    isMultiValue<Holder> || isSequence<Holder> || std::same_as<Holder, OW> || std::same_as<Holder, OB>;

/// The value of one attribute with its holder type hidden, so that one table walk serves every class.
class AttributeValue {
public:
    virtual ~AttributeValue() = default;

    virtual void assign(const AttributeValue& sameType) = 0;
    virtual std::string toString() const = 0;

    /// Whether an element of length 0 is a value. Only most single texts take it for one.
    virtual bool acceptsEmpty() = 0;
    virtual bool isListWithoutValues() const = 0;
    /// Whether a list has a number of values that its multiplicity allows. Any other value has.
    virtual bool acceptsItsCount() = 0;

    /// The table of a sequence's items; null for any other value.
    virtual const AttributeTable* itemTable() const = 0;

    /// The syntax of the compressed pixel data in this value or its items; null if there is none.
    virtual const TransferSyntax* rawSyntax() const = 0;

    virtual void read(ElementReader& reader, const ElementHeader& header) = 0;
    virtual void write(ElementWriter& writer, Tag tag, std::string_view vr) const = 0;

    /// The heap blocks of this value and of all that it holds.
    virtual std::size_t bytesHeld() const = 0;
};

template <class Holder>
class TypedValue final : public AttributeValue {
public:
    static std::unique_ptr<AttributeValue> make() { return std::make_unique<TypedValue>(); }

    static const AttributeValue& defaultValue() {
        static const TypedValue value{};
        return value;
    }

    void assign(const AttributeValue& sameType) override {
        holder = static_cast<const TypedValue&>(sameType).holder;
    }

    std::string toString() const override {
        if constexpr (isSequence<Holder>)
            return formatItems(holder);
        else
            return holder.toString();
    }

    bool acceptsEmpty() override {
        if constexpr (Container<Holder>)
            return false;
        else
            return holder.acceptsLength(0);
    }

    bool isListWithoutValues() const override {
        if constexpr (isMultiValue<Holder>)
            return holder.values.empty();
        else
            return false;
    }

    bool acceptsItsCount() override {
        if constexpr (isMultiValue<Holder>)
            return holder.acceptCount(holder.values.size());
        else
            return true;
    }

    const AttributeTable* itemTable() const override {
        if constexpr (isSequence<Holder>)
            return &typename Holder::value_type().table();
        else
            return nullptr;
    }

    const TransferSyntax* rawSyntax() const override {
        if constexpr (std::same_as<Holder, OW>)
            return holder.rawSyntax;
        if constexpr (isSequence<Holder>) {
            for (const auto& item : holder)
                if (const TransferSyntax* syntax = item.rawSyntax())
                    return syntax;
        }
        return nullptr;
    }

    void read(ElementReader& reader, const ElementHeader& header) override {
        readValue(reader, header, holder);
    }

    void write(ElementWriter& writer, Tag tag, std::string_view vr) const override {
        writeElement(writer, tag, vr, holder);
    }

    std::size_t bytesHeld() const override { return allocationSize(sizeof(*this)) + heapBytes(holder); }

    Holder holder;
};

} // namespace dicom
