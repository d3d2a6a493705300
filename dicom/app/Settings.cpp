/*
 * Reads a settings file once, splits it at white space and keeps each word with its line number,
 * so that a later complaint can name the place. field() treats the words as one run across line
 * breaks, while records() takes each line as a record of fixed size. Both throw what the private
 * fault() builds; callers that reject a value use the public one.
 */
#include "dicom/app/Settings.h"

#include "dicom/core/Text.h"
#include "platform/InputFile.h"

#include <filesystem>
#include <iterator>
#include <sstream>

namespace dicom {

SettingsFile::SettingsFile(std::string name, std::string layout)
    : name_(std::move(name)), layout_(std::move(layout)) {
    // symlink_status() looks at the link itself, so a link whose target is gone does not pass for
    // a missing file but goes on to be opened.
    if (!std::filesystem::exists(std::filesystem::symlink_status(name_)))
        return;
    const platform::InputFile file(name_, platform::Links::Follow);
    std::string text(file.size(), '\0');
    // Cut to the bytes actually read, or the remainder would stay in the text as NULs.
    text.resize(file.readAt(0, std::as_writable_bytes(std::span(text))));
    isPresent_ = true;
    // Read as UTF-8, such a file would be a run of words with a NUL between any two letters.
    for (const std::string_view utf16Mark : {"\xFF\xFE", "\xFE\xFF"})
        if (text.starts_with(utf16Mark))
            throw DException(name_ + " is in UTF-16 (it begins with " + printableBytes(utf16Mark) +
                             "): save it as UTF-8" + (layout_.empty() ? "" : "; " + layout_));
    // An editor that writes UTF-8 may begin the file with a byte-order mark, which is no part of a word.
    if (constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF"; text.starts_with(byteOrderMark))
        text.erase(0, byteOrderMark.size());

    int number = 0;
    for (const std::string& line : split(text, '\n')) {
        // Blank lines are counted but not kept. So the numbers agree with an editor's, and no
        // entry of lines_ is empty, which front() and back() rely on.
        ++number;
        std::istringstream words(line);
        std::vector<Word> found;
        for (auto word = std::istream_iterator<std::string>(words);
             word != std::istream_iterator<std::string>(); ++word)
            found.push_back({*word, number});
        if (!found.empty())
            lines_.push_back(std::move(found));
    }
}

SettingsFile::Field SettingsFile::field(std::size_t index, std::string name) const {
    int lastLine = 1;
    for (const auto& line : lines_) {
        if (index < line.size())
            return {line[index].text, line[index].line, std::move(name)};
        index -= line.size();
        lastLine = line.back().line;
    }
    throw fault(lastLine, name, "A field is missing");
}

std::vector<std::vector<SettingsFile::Field>>
SettingsFile::records(const std::vector<std::string>& names) const {
    std::vector<std::vector<Field>> records;
    for (const auto& line : lines_) {
        const int number = line.front().line;
        // The word count is also the index of the first name without a word: "CT1 ct1.example.org"
        // has two, so names[2], the port, is reported.
        if (line.size() < names.size())
            throw fault(number, names[line.size()], "A field is missing");
        if (line.size() > names.size())
            throw fault(number, "after " + names.back(),
                        "A word is too many: " + printableBytes(line[names.size()].text));
        auto& record = records.emplace_back();
        for (std::size_t i = 0; i < names.size(); ++i)
            record.push_back({line[i].text, number, names[i]});
    }
    return records;
}

DException SettingsFile::fault(const Field& field, const std::string& problem) const {
    return fault(field.line, field.name, problem + ": " + printableBytes(field.text));
}

DException SettingsFile::fault(int line, const std::string& field, const std::string& problem) const {
    return DException(problem + " (" + name_ + concatNumber(", line ", line) + ", " + field + ")" +
                      (layout_.empty() ? "" : ": " + layout_));
}

} // namespace dicom
