// The Schaffhausen form catalogue: the pages behind each forms-menu entry with their titles,
// sheet captions, hidden-value counts, list style, the following sheet of a series and the
// previous-year takeover mark. A key of a form the table does not hold goes to the federal
// catalogue.
#include "canton/sh/ShCantonLayer.h"

#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <vector>

namespace canton::sh {
namespace {

// Where a page's second caption comes from: none (MakeForm's page marker), the menu entry's
// caption, or "Blatt " and the sheet's number.
enum class Label { Automatic, Entry, Sheet };

struct PageRow {
  char letter;
  std::int16_t vd;
  bool next;  // names the following sheet of the series
};

struct CatalogueRow {
  const char* prefix;  // the groups: prefix alone, or prefix and the sheet number
  int sheets;          // 0: one form, no series
  int digits;          // digits of the sheet number in the group
  const char* pattern;
  std::vector<PageRow> pages;
  const char* caption;  // nullptr: the menu entry's caption
  Label label;
  bool list;
  bool firstPageOnly;  // registers only for a key of a page A
};

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = {
      {"GHS", 0, 0, "ABCD", {{'A', 160, false}, {'B', 160, false}, {'C', 160, false}, {'D', 160, false}}, "Steuererklärung",
       Label::Automatic, false, true},
      {"VJS", 0, 0, "ABCD", {{'A', 160, false}, {'B', 160, false}, {'C', 160, false}, {'D', 160, false}},
       "Steuererklärung für Vereine", Label::Automatic, false, true},
      {"AA", 4, 1, "A---", {{'A', 160, true}}, "Abschreibungen", Label::Sheet, true, false},
      {"AR", 4, 1, "A---", {{'A', 160, true}}, "Wertberichtigungen / Rückstellungen\"", Label::Sheet, false, false},
      {"MVA", 0, 0, "A---", {{'A', 160, false}}, "Spartenrechnung Verwaltungsgesellschaften", Label::Automatic, false, false},
      {"S", 6, 2, "A---", {{'A', 11, false}}, "Steuerausscheidung", Label::Entry, false, false},
      {"WJV", 0, 0, "A---", {{'A', 160, false}}, nullptr, Label::Automatic, true, false},
      {"SJV", 0, 0, "AB--", {{'A', 1, false}, {'B', 1, false}}, "Formular 14a Schuldenverezichnis", Label::Automatic, true, true},
      {"AB", 4, 1, "AB--", {{'A', 1, true}, {'B', 13, true}}, "Formular 19 Angaben über Beteiligungen", Label::Entry, true, true},
      {"K", 39, 2, "AB--", {{'A', 6, true}, {'B', -1, false}}, "Formular 19.1 Kapitalgewinn aus Beteiligungen", Label::Sheet,
       false, true},
      {"BCA", 0, 0, "A---", {{'A', 0, false}}, nullptr, Label::Automatic, false, false},
  };
  return rows;
}

QString groupOf(const CatalogueRow& row, int sheet) {
  if (row.sheets == 0) return QLatin1String(row.prefix);
  return QLatin1String(row.prefix) + QStringLiteral("%1").arg(sheet, row.digits, 10, QLatin1Char('0'));
}

// The row of the group and the sheet's number in it.
std::optional<std::pair<const CatalogueRow*, int>> rowOf(const QString& group) {
  for (const CatalogueRow& row : catalogue()) {
    const int count = row.sheets == 0 ? 1 : row.sheets;
    for (int sheet = 0; sheet < count; ++sheet)
      if (groupOf(row, sheet) == group) return std::make_pair(&row, sheet);
  }
  return std::nullopt;
}

const QSet<QString> kTakeoverGroups = {"GHS", "VJS", "MVA", "AA0", "AR0", "S00", "WJV", "SJV", "AB0"};
const QSet<QString> kFederalTakeoverGroups = {"RVA", "ZIA", "VL0", "DA2", "AWA", "BLA", "L00", "G2A", "VSA", "VTA",
                                              "PGA", "EPA", "KKA", "WK0", "SK0", "BUA", "MA0", "D3L", "M8A"};

}  // namespace

int openSheet() {
  const QString& group = core::gTaxForm().DBField;
  int digits = 0;
  while (digits < group.size() && group.at(group.size() - 1 - digits).isDigit()) ++digits;
  return digits == 0 ? 0 : group.right(digits).toInt();
}

void ShCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  const auto found = rowOf(group);
  if (!found) {
    const std::int16_t takeover = firstPage && kFederalTakeoverGroups.contains(group) ? 1 : 0;
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  const auto [row, sheet] = *found;
  if (row->firstPageOnly && !firstPage) return;

  const QString entry = QString(caption).remove(QLatin1Char('&'));
  QString label;
  switch (row->label) {
    case Label::Automatic: break;
    case Label::Entry: label = entry; break;
    case Label::Sheet: label = QStringLiteral("Blatt ") + QString::number(sheet + 1); break;
  }
  const bool last = sheet + 1 >= row->sheets;
  const QString nextSheet = last ? QString() : groupOf(*row, sheet + 1) + QLatin1Char(' ') + formCode;

  for (const PageRow& page : row->pages) {
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = QChar::fromLatin1(page.letter);
    args.pages = QLatin1String(row->pattern);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = page.vd;
    args.caption = row->caption ? QString::fromUtf8(row->caption) : caption;
    args.caption2 = label;
    args.width = 210;
    args.height = 297;
    if (page.next) args.dialogForm = nextSheet;
    args.formStyle = row->list ? -1 : 0;
    args.takeover = page.letter == 'A' && kTakeoverGroups.contains(group) ? 1 : 0;
    forms::MakeForm(args);
  }
}

}  // namespace canton::sh
