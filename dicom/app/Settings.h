#pragma once

#include "dicom/core/DException.h"

#include <string>
#include <vector>

namespace dicom {

/// A settings file of etc/: words that white space separates, each the value of a field. Every fault in one
/// is named the same way: by the file, the line and the field.
class SettingsFile {
public:
    /// A word of the file, the number of its line, and the field that it is the value of.
    struct Field {
        std::string text;
        int line = 0;
        std::string name;
    };

    /// A file that is missing has no words. One that is there and cannot be read throws, and so does one in
    /// UTF-16, saying so. A UTF-8 byte-order mark at its head is passed over. `layout`, where given, says
    /// what the file holds, and ends the text of every fault in it.
    explicit SettingsFile(std::string name, std::string layout = {});

    bool isPresent() const { return isPresent_; }

    /// The word of the file at `index`, wherever its lines break, as the field `name`, for a file of one
    /// record. Throws, naming the field, if the file has fewer words.
    Field field(std::size_t index, std::string name) const;

    /// Each line that holds any word, as a record of the fields that `names` names, in their order. Throws,
    /// naming the first field that is missing or the first word beyond the last, for a line of another size.
    std::vector<std::vector<Field>> records(const std::vector<std::string>& names) const;

    /// That the value of the field is wrong: "problem: word (file, line 2, field)", with the bytes of the
    /// word that are not printable as \xNN.
    DException fault(const Field& field, const std::string& problem) const;

private:
    struct Word {
        std::string text;
        int line;
    };

    DException fault(int line, const std::string& field, const std::string& problem) const;

    std::string name_;
    std::string layout_;
    bool isPresent_ = false;
    std::vector<std::vector<Word>> lines_;
};

} // namespace dicom
