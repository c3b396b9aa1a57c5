#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

// The value lists of the configuration file fiskaro<year>.xml of the program folder: per kind
// of taxpayer, canton and list name, the field indexes a list serves and its entries in German,
// French and Italian.
namespace core {

// The error number of a fixed list that the configuration file lacks.
inline constexpr int kFixedListMissing = 91;

// One entry: the value written into the field and the second column shown beside it; no
// description when the element lacks the attribute.
struct ListEntry {
  QString value;
  std::optional<QString> description;
};
using ListEntries = std::vector<ListEntry>;

// One `cbo` list.
struct ConfigList {
  std::vector<double> fields;         // the value of each `field` that is a number
  std::array<ListEntries, 3> groups;  // entries of elements_d, elements_f, elements_i

  // The entries of a language (1 to 3); none for another number.
  const ListEntries& entries(std::int16_t language) const;
  // The entries of a language; when it has none, the first of German, French, Italian that has.
  const ListEntries& entriesWithFallback(std::int16_t language) const;
};

// The list part of one configuration file, parsed once.
class ConfigListFile {
 public:
  // The file's lists, or nothing when it is missing or not well-formed.
  static std::optional<ConfigListFile> load(const QString& path);

  // The list of a field: found only when exactly one `field` with that value exists over all
  // lists of the kind, canton and name.
  const ConfigList* uniqueFieldList(const QString& kind, const QString& canton, const QString& name,
                                    std::int16_t fieldIndex) const;
  // The list holding the first `field` with that value, in document order.
  const ConfigList* firstFieldList(const QString& kind, const QString& canton, const QString& name,
                                   std::int16_t fieldIndex) const;
  // Every list of the kind, canton and name, in document order.
  const std::vector<ConfigList>& lists(const QString& kind, const QString& canton, const QString& name) const;

 private:
  using Key = std::tuple<QString, QString, QString>;  // kind of taxpayer, canton, list name
  std::map<Key, std::vector<ConfigList>> lists_;
};

// "Natürliche Personen" when the letter after "FISK" in the application name is "N", else
// "Juristische Personen".
QString KindOfTaxpayer();
// Program folder + "fiskaro" + year + ScheduleFileSuffix + ".xml".
QString configFilePath();
// The list file shared by the list lookups and the drop-down fillers: parsed on first use and
// kept, re-read on every call in internal mode; none while the file cannot be loaded (a later
// call tries again).
const ConfigListFile* sharedConfigLists();

// The first entry of a field's list; empty when there is none. Canton empty: the build's.
QString GetListFirstEntry(const QString& formCode, const QString& page, const QString& kind, std::int16_t fieldIndex,
                          std::int16_t language, const QString& canton = {});
// "|" (the GE build: "ÿ|") followed by value + "ÿ" + description + "|" per entry (ÿ: code 255);
// empty when there is no list or an entry lacks its description.
QString GetListEntries(const QString& formCode, const QString& page, const QString& kind, std::int16_t fieldIndex,
                       std::int16_t language, const QString& canton = {});

// The fixed lists in the user's language, read afresh on every call: "|" followed by
// value + tab + description (or the value alone) + "|" per entry; "|" when the file cannot be
// loaded. A list the file lacks throws core::Error (kFixedListMissing) for the calling grid.
// GetListD1 sets a blank canton argument to "CH"; it always reads the list of "CH".
QString GetListD1(QString& canton);
QString GetListD2();
QString GetListD3();
QString GetListLZ();

// Fills the D1 code list: "¦" followed by every two-character entry of "D1_A_A" (Natürliche
// Personen, CH) in the language, each followed by "¦"; empty when the file cannot be loaded.
void LoadD1CodeList(std::int16_t language);
const QString& D1CodeList();

// Forgets the shared list file and the D1 code list (tests, and a changed program folder).
void resetConfigLists();

}  // namespace core
