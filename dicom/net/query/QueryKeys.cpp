#include "dicom/net/query/QueryKeys.h"

#include "dicom/net/query/DataSource.h"
#include "platform/OdbcConnection.h"

namespace dicom {
namespace {

QueryLevel levelOf(const AbstractPatientRootQRMod& identifier) {
    constexpr std::array<std::string_view, 4> names{"PATIENT", "STUDY", "SERIES", "IMAGE"};
    const auto name = std::ranges::find(names, identifier.getQueryRetrieveLevel().text);
    if (name == names.end())
        throw DException("Invalid Query/Retrieve Level");
    return static_cast<QueryLevel>(name - names.begin());
}

// A value keeps its padding when there is nothing else in it.
std::string unlessBlank(const std::string& text) {
    return isBlank(text) ? "" : text;
}

// Only the first group of a name is matched, so a key that names somebody by a later group alone would
// match everybody.
const PN& matchableName(const PN& name) {
    if (!name.groups.front().holdsName() && std::ranges::any_of(name.groups, &PN::Group::holdsName))
        throw blamed(DVREncodingException("a name key with nothing in its first group"),
                     attr::PatientsName.tag, attr::PatientsName.name);
    return name;
}

// A key that holds an escape of a set that the identifier's set does not name was written in a set that the
// identifier does not name, such as a Patient ID in ISO 2022 IR 87 whose kanji hold the byte of a comma under
// ISO_IR 100 or ISO 2022 IR 149: what it would match cannot be told.
template <class Value>
const Value& declared(const Value& key, const Attribute<Value>& attribute, std::span<const CS> characterSet) {
    if (holdsUndeclaredEscape(key.text, characterSet))
        throw blamed(DVREncodingException("an escape of a set that the Specific Character Set does not name"),
                     attribute.tag, attribute.name);
    return key;
}

template <class Range, class Format>
RangeTexts rangeTexts(const Range& range, Format format) {
    if (range.text.empty())
        return {};

    const std::string open(RangeTexts::open);
    if (range.kind == RangeKind::Single)
        return {format(range.from), ""};
    return {range.kind == RangeKind::UpTo ? open : format(range.from),
            range.kind == RangeKind::Onwards ? open : format(range.to)};
}

} // namespace

// Dates and times have a value even while they are absent; the other keys are then empty.
QueryKeys extractFindKeys(const AbstractPatientRootQRMod& identifier) {
    const std::vector<CS>& characterSet = identifier.getSpecificCharacterSet().values;
    const PN& name = matchableName(declared(identifier.getPatientsName(), attr::PatientsName, characterSet));
    return {
        .level = levelOf(identifier),
        .coding = codingOf(characterSet),
        .surname = unlessBlank(name.familyName()),
        .givenName = unlessBlank(name.givenName()),
        .patientID = unlessBlank(declared(identifier.getPatientID(), attr::PatientID, characterSet).text),
        .studyDate = identifier.hasStudyDate() ? dateRangeTexts(identifier.getStudyDate()) : RangeTexts(),
        .studyTime = identifier.hasStudyTime() ? timeRangeTexts(identifier.getStudyTime()) : RangeTexts(),
        .accessionNumber =
            unlessBlank(declared(identifier.getAccessionNumber(), attr::AccessionNumber, characterSet).text),
        .studyID = unlessBlank(declared(identifier.getStudyID(), attr::StudyID, characterSet).text),
        .studyInstanceUIDs = uidListText(identifier.getStudyInstanceUID()),
        .modality = unlessBlank(identifier.getModality().text),
        .seriesNumber = identifier.getSeriesNumber().text,
        .seriesInstanceUIDs = uidListText(identifier.getSeriesInstanceUID()),
        .imageNumber = identifier.getImageNumber().text,
        .sopInstanceUIDs = uidListText(identifier.getSOPInstanceUID()),
    };
}

QueryKeys extractGetKeys(const AbstractPatientRootQRMod& identifier) {
    QueryKeys keys = extractFindKeys(identifier);
    keys.level = QueryLevel::Image;
    return keys;
}

RangeTexts dateRangeTexts(const rangeDA& range) {
    return rangeTexts(range, [](const DA& date) { return date.toString(); });
}

RangeTexts timeRangeTexts(const rangeTM& range) {
    return rangeTexts(range, timeColumnText);
}

std::string uidListText(const MultiValue<keyUI>& uids) {
    std::vector<std::string> literals;
    for (const UI& uid : uids.values)
        if (!uid.text.empty())
            literals.push_back(platform::sqlLiteral(uid.text));
    return join(literals, ",");
}

} // namespace dicom
