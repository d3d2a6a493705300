#include "dicom/coding/DataSetCoder.h"

#include "dicom/coding/DataSet.h"
#include "dicom/coding/Dictionary.h"

namespace dicom {
namespace {

/// Decides what is written for the attributes that a data set lacks.
///
/// Their write forms fill a module in, and filling in its probe makes a reader demand the rest of it.
/// So a module that the data set lacks, and that filling in cannot make whole, has to stay absent.
class AbsentAttributes {
public:
    explicit AbsentAttributes(const DataSet& dataSet) : dataSet_(dataSet), table_(dataSet.table()) {}

    WriteForm writeForm(std::size_t index) const {
        const AttributeTable::Row& row = table_.rows()[index];
        if (row.form.write == WriteForm::Skip || !row.gate)
            return row.form.write;

        const bool leftOut = isOmitted(*row.gate) || (cannotBeFilledIn(index) && staysAbsent(*row.gate)) ||
                             std::ranges::any_of(row.probes, [this](auto m) { return staysAbsent(m); });
        return leftOut ? WriteForm::Skip : row.form.write;
    }

private:
    bool isPresent(std::size_t row) const { return dataSet_.isPresentAt(row); }

    bool isOmitted(std::size_t index) const {
        const AttributeTable::Module& module = table_.modules()[index];
        return module.omittedWhenEmpty &&
               std::ranges::none_of(module.rows, [this](auto row) { return isPresent(row); });
    }

    bool staysAbsent(std::size_t module) const {
        const auto& rows = table_.modules()[module].rows;
        return !isPresent(rows.front()) && std::ranges::any_of(rows, [&](auto row) {
            return table_.rows()[row].gate == module && !isPresent(row) && cannotBeFilledIn(row);
        });
    }

    bool cannotBeFilledIn(std::size_t row) const {
        const Form form = table_.rows()[row].form;
        if (form.read == ReadForm::Optional)
            return false;
        return form.write == WriteForm::Skip ||
               (form.read == ReadForm::Type1 && dataSet_.valueAt(row).isListWithoutValues());
    }

    const DataSet& dataSet_;
    const AttributeTable& table_;
};

/// Whether the element, which has to be there, holds a value.
bool readElement(ElementReader& reader,
                 const AttributeDescriptor& attribute,
                 ReadForm form,
                 AttributeValue& value) try {
    const ElementHeader header = reader.readRequiredHeader(attribute.tag);
    if (header.length == 0 && form != ReadForm::Type1 && !value.acceptsEmpty())
        return false;

    ElementReader valueReader = reader.valueReader(header);
    value.read(valueReader, header);
    // A list of nothing but padding has no values, like one of length 0.
    if (form != ReadForm::Type1 && value.isListWithoutValues())
        return false;
    throwUnlessAccepted(value.acceptsItsCount());
    return true;
} catch (DException& failure) {
    failure.blame(attribute.tag, attribute.name);
    throw;
}

/// Whether nothing follows up to the place of the pixel data.
bool endsBeforePixels(ElementReader& reader) {
    const Tag next = reader.peekTag();
    return next == ElementReader::endTag || (next > pixelDataTag && next.group != delimiterGroup);
}

std::string_view vrToWrite(const AttributeDescriptor& attribute, const DataSet& image) {
    if (!attribute.isSigned)
        return attribute.vr;
    return attribute.isSigned(image) ? "SS" : "US";
}

} // namespace

DMissingPixelDataException::DMissingPixelDataException() {
    blame(attr::PixelData.tag, attr::PixelData.name);
}

bool hasSignedPixels(const DataSet& image) {
    const US* representation = image.find(attr::PixelRepresentation);
    return representation && representation->value != 0;
}

void decodeDataSet(ElementReader& reader, DataSet& dataSet) {
    const auto rows = dataSet.table().rows();
    std::vector<char> moduleAbsent(dataSet.table().modules().size());
    std::ranges::fill(dataSet.presenceFlags_, false);

    for (std::size_t index = 0; index < rows.size(); ++index) {
        const auto& [attribute, form, gate, probes] = rows[index];
        const bool found = reader.hasElement(attribute->tag, dataSet.table());
        for (const std::size_t module : probes)
            moduleAbsent[module] = !found;

        const ReadForm readForm = gate && moduleAbsent[*gate] ? ReadForm::Optional : form.read;
        // Whatever it misses first, a data set that ends before its pixels misses them.
        if (!found && readForm != ReadForm::Optional && attribute->tag <= pixelDataTag &&
            dataSet.canHoldPixels() && endsBeforePixels(reader))
            throw DMissingPixelDataException();
        if (found || readForm != ReadForm::Optional)
            dataSet.presenceFlags_[index] =
                readElement(reader, *attribute, readForm, dataSet.modifiableValueAt(index));

        // It comes before every name, and tells how their bytes make up characters.
        if (attribute == &attr::SpecificCharacterSet)
            if (const MultiValue<CS>* terms = dataSet.find(attr::SpecificCharacterSet))
                reader.setCharacterCoding(codingOf(terms->values));
    }
    // An element of the table that follows the last would be lost unless it is looked for.
    reader.skipRest(dataSet.table());
}

void encodeDataSet(ElementWriter writer, const DataSet& dataSet) {
    if (!writer.image || dataSet.canHoldPixels())
        writer.image = &dataSet;

    const auto rows = dataSet.table().rows();
    const AbsentAttributes absent(dataSet);

    for (std::size_t index = 0; index < rows.size(); ++index) {
        const AttributeDescriptor& attribute = *rows[index].attribute;
        const AttributeValue& value = dataSet.valueAt(index);

        WriteForm form = WriteForm::Always;
        if (!dataSet.isPresentAt(index))
            form = absent.writeForm(index);
        else if (value.isListWithoutValues())
            form = rows[index].form.write;

        if (form == WriteForm::Always)
            value.write(writer, attribute.tag, vrToWrite(attribute, *writer.image));
        else if (form == WriteForm::EmptyElement)
            writer.writeElementHeader(attribute.tag, vrToWrite(attribute, *writer.image), 0);
    }
}

void DataSetCoder::decode(DStreamBase& stream, DataSet& dataSet, Reading reading) const {
    ElementReader reader(stream, *syntax_, reading);
    decodeDataSet(reader, dataSet);
}

void DataSetCoder::encode(DStreamBase& stream, const DataSet& dataSet) const {
    if (!canEncode(dataSet))
        throw DException("Pixel data cannot be written in transfer syntax " + std::string(syntax_->uid));
    encodeDataSet({stream, *syntax_}, dataSet);
}

bool DataSetCoder::canEncode(const DataSet& dataSet) const {
    if (const TransferSyntax* rawSyntax = dataSet.rawSyntax(); rawSyntax && rawSyntax != syntax_)
        return false;
    if (!dataSet.canHoldPixels())
        return true;
    const OW& pixels = dataSet.get(attr::PixelData);
    // Icons lie in items, and may be plain in any syntax.
    return !pixels.passedOver &&
           (!syntax_->rawPixelData || pixels.words.empty() || pixels.rawSyntax == syntax_);
}

} // namespace dicom
