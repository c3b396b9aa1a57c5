// The Basel-Landschaft form catalogue: the pages behind each forms-menu entry with their
// titles, sheet captions, hidden-value counts, list style, the following sheet of a series and
// the previous-year takeover mark. A key of a form the table does not hold goes to the
// federal catalogue.
#include "canton/bl/BlCantonLayer.h"

#include "core/FederalForms.h"
#include "core/TaxForms.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace canton::bl {
namespace {

// Where a page's second caption comes from: none (MakeForm's page marker), the menu entry's
// caption, "Blatt " and the sheet's number, or "Blatt" and the number without a blank.
enum class Label { Automatic, Entry, Sheet, SheetJoined };

struct PageRow {
  char letter;
  std::int16_t vd;
  bool next;  // names the following sheet of the series
};

struct CatalogueRow {
  const char* prefix;  // the group alone, or the groups' prefix before the sheet number
  int sheets;          // 0: one form, no series
  const char* pattern;
  std::vector<PageRow> pages;
  const char* caption;  // nullptr: the menu entry's caption
  Label label;
  bool list;
  bool firstPageOnly;  // registers only for a key of a page A
};

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = {
      {"GHS", 0, "ABCD", {{'A', 160, false}, {'B', 36, false}, {'C', 24, false}, {'D', 10, false}}, "Steuererklärung",
       Label::Automatic, false, true},
      {"VJA", 0, "ABCD", {{'A', 160, false}, {'B', 24, false}, {'C', 10, false}, {'D', 10, false}},
       "Steuererklärung für Vereine", Label::Automatic, false, true},
      {"E1", 4, "A---", {{'A', 8, true}}, "EB 01 Abschreibungen und Aufwertungen auf Anlagevermögen", Label::Entry, true, false},
      {"V1", 4, "A---", {{'A', 8, true}}, "EB 01.1 Abschreibungen und Aufwertungen auf Anlagevermögen", Label::Entry, true, false},
      {"E20", 0, "A---", {{'A', 9, false}}, nullptr, Label::Automatic, true, false},
      {"V20", 0, "A---", {{'A', 9, false}}, nullptr, Label::Automatic, true, false},
      {"E3", 6, "A---", {{'A', 2, true}}, "EB 03a Leistungen an Verwaltungsräte, Aktionäre/Gesellschafter und ...", Label::Entry,
       false, false},
      {"EE", 6, "A---", {{'A', 2, true}}, "EB 03b Leistungen an/von Mutter-, Tochter-, Schwester- und ...", Label::Entry, false,
       false},
      {"E40", 0, "A---", {{'A', 3, false}}, nullptr, Label::Automatic, true, false},
      {"V40", 0, "A---", {{'A', 3, false}}, nullptr, Label::Automatic, true, false},
      {"WJ", 4, "AB--", {{'A', 3, true}, {'B', 3, false}}, "EB 05 Verzeichnis der Wertschriften und Kapitalanlagen ",
       Label::Sheet, true, false},
      {"E6A", 0, "AB--", {{'A', 5, false}, {'B', 3, false}}, "EB 06 Bere&chnung des verdeckten EK", Label::Automatic, false,
       true},
      {"SA", 6, "AB--", {{'A', 5, true}, {'B', 9, true}}, "EB 07 Steuerausscheidung", Label::Automatic, false, true},
      {"BE", 4, "AB--", {{'A', 130, true}, {'B', 4, false}}, "EB 08 Beteiligungsabzug", Label::SheetJoined, false, true},
      {"SRA", 0, "A---", {{'A', 6, false}}, nullptr, Label::Automatic, false, false},
      {"VVA", 0, "A---", {{'A', 6, false}}, nullptr, Label::Automatic, false, false},
      {"FRA", 0, "A---", {{'A', 0, false}}, "Gesuch um Fristenerstreckung", Label::Automatic, false, false},
  };
  return rows;
}

QString groupOf(const CatalogueRow& row, int sheet) {
  if (row.sheets == 0) return QLatin1String(row.prefix);
  return QLatin1String(row.prefix) + QString::number(sheet);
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

// Only the first sheet of a series is listed in the previous-year takeover.
const QSet<QString> kTakeoverGroups = {"GHS", "VJA", "E10", "E20", "E30", "E40", "EE0", "WJ0", "SA0", "BE0"};
const QSet<QString> kFederalTakeoverGroups = {"RVA", "ZIA", "DA2", "G2A", "VSA", "VTA", "PGA", "L00",
                                              "BLA", "EPA", "KKA", "BUA", "WK0", "SK0", "MA0", "M8A"};

QString labelOf(const CatalogueRow& row, int sheet, const QString& caption) {
  switch (row.label) {
    case Label::Automatic: return {};
    case Label::Entry: return QString(caption).remove(QLatin1Char('&'));
    case Label::Sheet: return QStringLiteral("Blatt ") + QString::number(sheet + 1);
    case Label::SheetJoined: return QStringLiteral("Blatt") + QString::number(sheet + 1);
  }
  return {};
}

}  // namespace

bool onFirstSheet() {
  const QString& group = core::gTaxForm().DBField;
  return group.endsWith(QLatin1Char('0'));
}

void BlCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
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
    args.caption2 = labelOf(*row, sheet, caption);
    args.width = 210;
    args.height = 297;
    if (page.next) args.dialogForm = nextSheet;
    args.formStyle = row->list ? -1 : 0;
    args.takeover = page.letter == 'A' && kTakeoverGroups.contains(group) ? 1 : 0;
    forms::MakeForm(args);
  }
}

}  // namespace canton::bl
