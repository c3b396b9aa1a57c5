// The Geneva field links of the main form's pages GHA and GHB; every other page has the
// federal links.
#include "canton/ge/GeCantonLayer.h"

#include "core/LinkedFields.h"

namespace canton::ge {
namespace {

struct LinkRow {
  const char* key;
  const char* relatedForms;
  std::int16_t indexOfVD;
  std::int16_t tab;
  bool overwrite;
};

constexpr LinkRow kGHA[] = {
    {"A006", "DIALOG", 0, 0, true}, {"A007", "DIALOG", 0, 0, true}, {"A008", "DIALOG", 0, 0, true},
    {"A009", "DIALOG", 0, 0, true}, {"A010", "DIALOG", 0, 0, true}, {"A035", "DIALOG", 1, 2, true},
    {"A036", "DIALOG", 1, 2, true},
};

constexpr LinkRow kGHB[] = {
    {"N001", "KUNDEN", 0, 0, false},  {"N014", "KUNDEN", 0, 0, false},  {"N015", "KUNDEN", 0, 0, false},
    {"N022", "KUNDEN", 0, 0, false},  {"N023", "KUNDEN", 0, 0, false},  {"N042", "KUNDEN", 0, 0, false},
    {"N043", "KUNDEN", 0, 0, false},  {"N053", "KUNDEN", 0, 0, false},  {"N055", "KUNDEN", 0, 0, false},
    {"N003", "", 2, 0, true},         {"N005", "", 3, 0, true},         {"N007", "", 4, 0, true},
    {"N009", "", 5, 0, true},         {"N011", "", 6, 0, true},         {"N013", "", 7, 0, true},
    {"N017", "", 9, 0, true},         {"N019", "", 10, 0, true},        {"N021", "", 11, 0, true},
    {"N025", "", 13, 0, true},        {"N027", "", 14, 0, true},        {"N029", "", 15, 0, true},
    {"N031", "", 16, 0, true},        {"N033", "", 17, 0, true},        {"N035", "", 18, 0, true},
    {"N037", "", 19, 0, true},        {"N039", "", 20, 0, true},        {"N041", "", 21, 0, true},
    {"N045", "", 23, 0, true},        {"N049", "B3L B3A", 0, 0, false}, {"N050", "B3L B3A", 0, 0, false},
    {"N046", "EAL EAB", 0, 0, false}, {"N030", "GHS GHC", 33, 0, true}, {"N032", "GHS GHC", 34, 0, true},
};

template <std::size_t N>
void addRows(const LinkRow (&rows)[N]) {
  core::LinkedFields& links = core::gLinkedFields();
  for (const LinkRow& row : rows) {
    const QString related = QString::fromLatin1(row.relatedForms);
    const QString caption = related == QStringLiteral("DIALOG") ? QStringLiteral("KUNDENSTAMM") : QString();
    links.Add(QString::fromLatin1(row.key), related, caption, row.indexOfVD, 1, true, 0, row.tab, row.overwrite, 0);
  }
}

}  // namespace

void GeCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  if (pageCode == QStringLiteral("GHA") || pageCode == QStringLiteral("VEA")) addRows(kGHA);
  else if (pageCode == QStringLiteral("GHB")) addRows(kGHB);
  else CantonLayer::MakeLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::ge
