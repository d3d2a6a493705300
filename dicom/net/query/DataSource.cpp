/*
 * Turns the values of an image into the texts that the database's columns hold, and column texts
 * back into DICOM values. Its functions share no state; what ties them together is the format of
 * each column, so a change to one that writes a column needs the same change where it is read. An
 * image whose keys or character set cannot be held faithfully is refused with a DException.
 */
#include "dicom/net/query/DataSource.h"

#include "dicom/coding/Dictionary.h"
#include "dicom/core/Text.h"
#include "platform/OdbcConnection.h"

#include <cstdlib>
#include <span>

namespace dicom {
namespace {

// A variable that is set but empty counts as unset.
std::string setting(const char* name, const char* fallback) {
    const char* value = std::getenv(name);
    return value && *value ? value : fallback;
}

// Pads a single digit only; an empty field stays empty.
std::string twoDigits(std::string_view field) {
    return (field.size() == 1 ? "0" : "") + std::string(field);
}

// The span points into the image, which has to outlive it. It is empty if the image names no set.
std::span<const CS> characterSetOf(const DataSet& image) {
    const MultiValue<CS>* terms = image.find(attr::SpecificCharacterSet);
    return terms ? std::span(terms->values) : std::span<const CS>();
}

const UI& requiredUID(const DataSet& image, const Attribute<UI>& attribute) {
    const UI* uid = valueOf(image, attribute);
    if (!uid)
        throw DException("it has no " + std::string(attribute.name));
    return *uid;
}

} // namespace

DatabaseLogin DatabaseLogin::fromEnvironment() {
    return {setting("KELVANE_DB_USER", "main"), setting("KELVANE_DB_PASSWORD", "")};
}

std::string DatabaseLogin::owner() const {
    return inCapitals(user);
}

std::string DatabaseLogin::tableName(const platform::OdbcConnection& connection,
                                     std::string_view table) const {
    return connection.quoted(owner()) + "." + connection.quoted(table);
}

// Patients without an ID must not become one patient, so each of their studies stands for one.
Place placeOf(const DataSet& image, std::string_view name) {
    // The name is compared first, so that a file holding another instance is reported as that,
    // whatever else it lacks.
    if (const UI& uid = requiredUID(image, attr::SOPInstanceUID); uid.text != name)
        throw DException("its SOPInstanceUID is " + uid.text + ", not " + std::string(name));

    const std::string& study = requiredUID(image, attr::StudyInstanceUID).text;
    const std::string& series = requiredUID(image, attr::SeriesInstanceUID).text;
    const auto* id = valueOf(image, attr::PatientID);
    // The search goes by the image's own coding, so a comma byte within a character of several
    // bytes does not refuse the ID.
    if (id && holdsAnyOf(id->text, {&patientIDSeparator, 1}, codingOf(characterSetOf(image))))
        throw blamed(DException("its ID holds a comma, which a key takes for a list"), attr::PatientID.tag,
                     attr::PatientID.name);
    // valueOf() gives null for a blank ID as well, so that too falls back to the study's UID.
    return {id ? id->text : study, study, series};
}

std::optional<NameColumns> NameColumns::of(const PN& name) {
    const auto fits = [](const std::string& text) {
        return text.size() <= platform::OdbcConnection::maxTextLength;
    };
    NameColumns columns{name.familyName(), name.givenName(), ""};
    if (!fits(columns.surname) || !fits(columns.givenName))
        return std::nullopt;

    // The first group is already in surname and givenName. An empty second group and a third of
    // A^B give "==A^B".
    for (const PN::Group& group : std::span(name.groups).subspan(1))
        columns.laterGroups += group == PN::Group() ? "=" : "=" + group.family + "^" + group.given;
    // returnedName() includes the later groups, so this measures the whole name. They are dropped
    // together, never cut in the middle.
    if (!fits(columns.laterGroups) || columns.returnedName().size() > PN::maxLength)
        columns.laterGroups.clear();
    return columns;
}

std::string CharacterSetColumn::of(const DataSet& image) {
    std::vector<std::string> terms;
    for (const CS& term : characterSetOf(image))
        terms.push_back(term.text);
    std::string column = join(terms, "\\");
    // "\" alone would say that the image names a set, and a match would carry an empty one.
    if (column.find_first_not_of('\\') == column.npos)
        return "";
    // Terms cut short would name another coding for the row's texts, so the image is refused
    // instead.
    if (column.size() > platform::OdbcConnection::maxTextLength)
        throw blamed(DException("its terms need more than the " +
                                intToString(platform::OdbcConnection::maxTextLength) +
                                " bytes of their column"),
                     attr::SpecificCharacterSet.tag, attr::SpecificCharacterSet.name);
    return column;
}

std::vector<CS> CharacterSetColumn::terms(std::string_view column) {
    // An empty column gives no terms at all, as for an image that named no set.
    std::vector<CS> terms;
    if (!column.empty())
        for (const std::string& term : split(column, '\\'))
            terms.emplace_back(term);
    return terms;
}

std::string sqlDate(std::string_view dateText) {
    return "TO_DATE(" + platform::sqlLiteral(dateText) + ", 'DD-MON-YYYY')";
}

std::string timeColumnText(const TM& time) {
    return twoDigits(intToString(time.hour)) + ":" + twoDigits(intToString(time.minute)) + ":" +
           twoDigits(intToString(time.second));
}

// For "2020-03-05 00:00:00" the space is at 10, which leaves the date. Without a space, find()
// gives npos and substr() keeps the whole text.
std::string dateFromColumn(std::string_view column) {
    std::string digits(column.substr(0, column.find(' ')));
    std::erase(digits, '-');
    return digits;
}

// A source that somebody else fills may hold "9:30:0".
std::string timeFromColumn(std::string_view column) {
    // Each field is padded before it is joined on, so "9:30:0" becomes "093000" and not "9300".
    std::string digits;
    for (const std::string& field : split(column, ':'))
        digits += twoDigits(field);
    return digits;
}

} // namespace dicom
