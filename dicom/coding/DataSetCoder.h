#pragma once

#include "dicom/coding/ElementReader.h"
#include "dicom/core/DException.h"
#include "dicom/core/DStreamBase.h"
#include "dicom/core/TransferSyntax.h"

namespace dicom {

class DataSet;

/// A data set that can hold pixel data ends before them, whatever else it lacks on the way there.
class DMissingPixelDataException : public DDETypeException {
public:
    DMissingPixelDataException();
};

/// The one coder of every IOD, item, command and identifier: it walks the data set's table in tag order.
/// It has no state of its own, and serves any number of threads at once.
class DataSetCoder {
public:
    explicit DataSetCoder(const TransferSyntax& syntax) : syntax_(&syntax) {}

    const TransferSyntax& syntax() const { return *syntax_; }

    /// Afterwards exactly the attributes that the stream held are present; the others keep their values.
    /// Elements that the class does not hold are dropped, wherever they stand. One that it holds has to
    /// stand above every other that it holds before it in the same data set or item, or it is refused.
    /// Read at its top level, its pixel data hold no bytes and its sequences no items, and such a data set
    /// cannot be encoded.
    void decode(DStreamBase& stream, DataSet& dataSet, Reading reading = Reading::Whole) const;

    /// Throws, with nothing written, unless canEncode().
    void encode(DStreamBase& stream, const DataSet& dataSet) const;

    /// Pixel data is never transcoded: compressed data fits only the syntax that compressed it, and an
    /// image's plain pixels fit only the uncompressed syntaxes. Pixel data that were passed over fit none.
    bool canEncode(const DataSet& dataSet) const;

private:
    const TransferSyntax* syntax_;
};

} // namespace dicom
