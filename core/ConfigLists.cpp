/*
 * Parses the XML configuration file into value lists keyed by kind of taxpayer, canton and list
 * name, and joins their entries into delimited strings for the callers. Lookups by form, page and
 * field go through one parsed file held in a static, while the fixed lists load the file anew for
 * each call. LoadD1CodeList fills a second static string, which D1CodeList merely returns, so the
 * load has to come first. Pointers into the shared file end with resetConfigLists and, in internal
 * mode, with the next call of sharedConfigLists.
 */
#include "core/ConfigLists.h"

#include "core/Error.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ScheduleFileSuffix.h"
#include "core/XmlDocument.h"
#include "platform/Paths.h"

#include <QRegularExpression>

#include <algorithm>

namespace core {
namespace {

const QChar kSeparator(0x00FF);
const QString kNaturalPersons = QStringLiteral("Natürliche Personen");
const QString kLegalEntities = QStringLiteral("Juristische Personen");
constexpr std::array<const char*, 3> kGroupNames = {"elements_d", "elements_f", "elements_i"};

// A field text read as a number: a decimal with optional minus sign between XML white space;
// anything else is no number.
std::optional<double> fieldNumber(const QString& text) {
  // Accepts "12", "12.", ".5" and " -3.0 "; "+3", "1e2" and an empty text do not match. The
  // capture leaves out the white space around the number.
  static const QRegularExpression number(
      QStringLiteral("^[ \\t\\r\\n]*(-?(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+))[ \\t\\r\\n]*$"));
  const auto match = number.match(text);
  if (!match.hasMatch()) return std::nullopt;
  return match.captured(1).toDouble();
}

// Several `fields` or language groups under one `cbo` are pooled in document order. A `field` that
// is no number is dropped without an error.
ConfigList readList(const XmlDocument& doc, xmlNode* cbo) {
  ConfigList list;
  for (xmlNode* fields : doc.children(cbo, "fields"))
    for (xmlNode* field : doc.children(fields, "field"))
      if (const auto number = fieldNumber(XmlDocument::text(field))) list.fields.push_back(*number);
  // The order of kGroupNames fixes the index: language 1 reads groups[0], which is elements_d.
  for (std::size_t g = 0; g < kGroupNames.size(); ++g)
    for (xmlNode* group : doc.children(cbo, kGroupNames[g]))
      for (xmlNode* element : doc.children(group, "element")) {
        // A missing attribute stays apart from an empty one: GetListFirstEntry and GetListEntries
        // reject a list with a missing description but accept an empty one.
        ListEntry entry{XmlDocument::text(element), std::nullopt};
        if (XmlDocument::hasAttribute(element, "description"))
          entry.description = XmlDocument::attribute(element, "description");
        list.groups[g].push_back(std::move(entry));
      }
  return list;
}

// Spaces only, or nothing.
bool isBlank(const QString& text) {
  return std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c == QLatin1Char(' '); });
}

QString listName(const QString& formCode, const QString& page, const QString& kind) {
  return formCode + QLatin1Char('_') + page + QLatin1Char('_') + kind;
}

// The replacement of "BF" comes after the default, so it applies to the build's own canton as well
// as to one passed in.
QString lookupCanton(const QString& canton) {
  const QString code = canton.isEmpty() ? gProjekt().Kanton() : canton;
  return code == QLatin1String("BF") ? QStringLiteral("BE") : code;
}

// Stays empty after a failed load, which is what makes a later call of sharedConfigLists try
// again.
std::optional<ConfigListFile>& shared() {
  static std::optional<ConfigListFile> file;
  return file;
}

QString& d1CodeList() {
  static QString list;
  return list;
}

// The entries of a field's list on the shared file with the language fall-back; none when the
// list is not found.
const ListEntries* fieldEntries(const QString& formCode, const QString& page, const QString& kind,
                                std::int16_t fieldIndex, std::int16_t language, const QString& canton) {
  // The result points into the shared file and must be used before that file is reset or read
  // again.
  const ConfigListFile* file = sharedConfigLists();
  if (!file) return nullptr;
  const ConfigList* list =
      file->uniqueFieldList(KindOfTaxpayer(), lookupCanton(canton), listName(formCode, page, kind), fieldIndex);
  return list ? &list->entriesWithFallback(language) : nullptr;
}

bool everyEntryDescribed(const ListEntries& entries) {
  return std::all_of(entries.cbegin(), entries.cend(), [](const ListEntry& e) { return e.description.has_value(); });
}

// The file is a local here and the result is a string of its own, so nothing refers to the parsed
// lists after the return.
QString fixedList(const QString& kind, const QString& canton, const QString& name, std::int16_t fieldIndex) {
  const auto file = ConfigListFile::load(configFilePath());
  if (!file) return QStringLiteral("|");
  const ConfigList* list = file->firstFieldList(kind, canton, name, fieldIndex);
  if (!list)
    throw Error(kFixedListMissing, QStringLiteral("The configuration file has no list %1 for field %2 (%3, %4).")
                                       .arg(name)
                                       .arg(fieldIndex)
                                       .arg(kind, canton));
  QString out = QStringLiteral("|");
  // No fall-back to another language here: a list without entries in the user's language gives "|"
  // alone.
  for (const ListEntry& entry : list->entries(gProjekt().Sprachwahl)) {
    out += entry.value;
    const QString description = entry.description.value_or(QString());
    // Value "A" with description "Text" adds "A", a tab, "Text" and "|"; without a description, or
    // with an empty one, it adds "A|".
    if (!description.isEmpty()) out += QLatin1Char('\t') + description;
    out += QLatin1Char('|');
  }
  return out;
}

}  // namespace

const ListEntries& ConfigList::entries(std::int16_t language) const {
  static const ListEntries none;
  // Guards the array index below. The static empty list lets the method return a reference for an
  // unknown language too.
  if (language < 1 || language > 3) return none;
  return groups[static_cast<std::size_t>(language - 1)];
}

const ListEntries& ConfigList::entriesWithFallback(std::int16_t language) const {
  const ListEntries& own = entries(language);
  if (!own.empty()) return own;
  // A language outside 1 to 3 also arrives here with an empty list and gets the first filled
  // group. With all groups empty, the result is the empty list itself.
  for (const ListEntries& group : groups)
    if (!group.empty()) return group;
  return own;
}

// Each `cbo` is appended under its key, so lists with the same kind, canton and name stand side by
// side in document order, which firstFieldList relies on. The entries are held as strings, so they
// do not need the XML tree once it is gone.
std::optional<ConfigListFile> ConfigListFile::load(const QString& path) {
  const auto doc = XmlDocument::load(path);
  if (!doc) return std::nullopt;
  ConfigListFile file;
  for (xmlNode* software : doc->children(doc->root(), "software")) {
    const QString kind = XmlDocument::attribute(software, "version");
    for (xmlNode* canton : doc->children(software, "canton")) {
      const QString code = XmlDocument::attribute(canton, "canton");
      for (xmlNode* cbo : doc->children(canton, "cbo"))
        file.lists_[Key(kind, code, XmlDocument::attribute(cbo, "name"))].push_back(readList(*doc, cbo));
    }
  }
  return file;
}

const std::vector<ConfigList>& ConfigListFile::lists(const QString& kind, const QString& canton,
                                                     const QString& name) const {
  // Looked up with find, so an unknown key adds nothing to the map and yields a shared empty
  // vector.
  static const std::vector<ConfigList> none;
  const auto found = lists_.find(Key(kind, canton, name));
  return found == lists_.end() ? none : found->second;
}

const ConfigList* ConfigListFile::uniqueFieldList(const QString& kind, const QString& canton, const QString& name,
                                                  std::int16_t fieldIndex) const {
  const ConfigList* found = nullptr;
  int matches = 0;
  for (const ConfigList& list : lists(kind, canton, name))
    for (const double field : list.fields)
      if (field == fieldIndex) {
        // Every matching `field` counts, even two within the same list, so a field index named
        // twice in one list makes the result null. The comparison is between doubles: "3.0"
        // matches index 3, "3.5" matches none.
        found = &list;
        ++matches;
      }
  return matches == 1 ? found : nullptr;
}

const ConfigList* ConfigListFile::firstFieldList(const QString& kind, const QString& canton, const QString& name,
                                                 std::int16_t fieldIndex) const {
  // Unlike uniqueFieldList, this stops at the first match and accepts later duplicates.
  for (const ConfigList& list : lists(kind, canton, name))
    for (const double field : list.fields)
      if (field == fieldIndex) return &list;
  return nullptr;
}

QString KindOfTaxpayer() {
  // Reads the fifth character. A shorter name gives an empty text and so counts as legal entities.
  return gProjekt().ApplicationName().mid(4, 1) == QLatin1String("N") ? kNaturalPersons : kLegalEntities;
}

QString configFilePath() {
  const Projekt& p = gProjekt();
  return platform::resolvePath(p.Pfad + QStringLiteral("fiskaro") + p.YearFmt() + ScheduleFileSuffix() +
                               QStringLiteral(".xml"));
}

const ConfigListFile* sharedConfigLists() {
  // Dropping the file here ends every pointer handed out earlier, so in internal mode a caller
  // must not keep one across calls.
  if (runState().gInternalMode) shared().reset();
  if (!shared()) shared() = ConfigListFile::load(configFilePath());
  return shared() ? &*shared() : nullptr;
}

QString GetListFirstEntry(const QString& formCode, const QString& page, const QString& kind, std::int16_t fieldIndex,
                          std::int16_t language, const QString& canton) {
  const ListEntries* entries = fieldEntries(formCode, page, kind, fieldIndex, language, canton);
  // One entry without a description anywhere in the list empties the result, although only the
  // first value is returned.
  if (!entries || entries->empty() || !everyEntryDescribed(*entries)) return {};
  return entries->front().value;
}

QString GetListEntries(const QString& formCode, const QString& page, const QString& kind, std::int16_t fieldIndex,
                       std::int16_t language, const QString& canton) {
  const ListEntries* entries = fieldEntries(formCode, page, kind, fieldIndex, language, canton);
  // A list that exists but has no entries passes this test and gives the opening marks alone, not
  // an empty text.
  if (!entries || !everyEntryDescribed(*entries)) return {};
  QString out =
      gProjekt().Kanton() == QLatin1String("GE") ? QString(kSeparator) + QLatin1Char('|') : QStringLiteral("|");
  for (const ListEntry& entry : *entries) {
    // Leaves out an entry with nothing to show. Reading the description without a check is
    // possible because every entry was found to have one above.
    if (isBlank(entry.value) && entry.description->isEmpty()) continue;
    out += entry.value + kSeparator + *entry.description + QLatin1Char('|');
  }
  return out;
}

QString GetListD1(QString& canton) {
  if (isBlank(canton)) canton = QStringLiteral("CH");
  return fixedList(kNaturalPersons, QStringLiteral("CH"), QStringLiteral("D1_A_A"), 3);
}

QString GetListD2() { return fixedList(kLegalEntities, QStringLiteral("CH"), QStringLiteral("D2_A_A"), 2); }

QString GetListD3() { return fixedList(kNaturalPersons, QStringLiteral("CH"), QStringLiteral("D3_A_A"), 1); }

QString GetListLZ() { return fixedList(kNaturalPersons, QStringLiteral("NW"), QStringLiteral("LZ_A_A"), 62); }

void LoadD1CodeList(std::int16_t language) {
  const ConfigListFile* file = sharedConfigLists();
  if (!file) {
    // Cleared so that codes from an earlier load do not outlive a file that cannot be loaded.
    d1CodeList().clear();
    return;
  }
  // The mark before the first code and after each one lets a whole code be found as "¦01¦". All
  // lists of that name contribute, whatever fields they serve, and a language without entries
  // leaves "¦" alone.
  QString codes = QStringLiteral("¦");
  for (const ConfigList& list : file->lists(kNaturalPersons, QStringLiteral("CH"), QStringLiteral("D1_A_A")))
    for (const ListEntry& entry : list.entries(language))
      if (entry.value.size() == 2) codes += entry.value + QStringLiteral("¦");
  d1CodeList() = codes;
}

const QString& D1CodeList() { return d1CodeList(); }

// Both go together, because the code list is derived from the shared file.
void resetConfigLists() {
  shared().reset();
  d1CodeList().clear();
}

}  // namespace core
