// The Ticino form catalogue: the pages behind each forms-menu entry with their Italian titles,
// sub-captions, sizes, hidden-value counts, table style, the next sheet of a series and the
// previous-year takeover mark. Only a key of a page A registers, and it registers every page
// of its form; a key of a form the table does not hold goes to the federal catalogue.
#include "canton/ti/TiCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <optional>
#include <vector>

namespace canton::ti {
namespace {

// Where a page's sub-caption comes from: MakeForm's page marker, the menu entry's caption, or
// "Annesso" and the sheet's number.
enum class Label { Automatic, Entry, Annex };

struct PageRow {
  char letter;
  const char* caption;  // nullptr: the menu entry's caption
  std::int16_t vd;
  bool table;
  bool landscape;
  bool next;  // names the next sheet of the series
};

struct CatalogueRow {
  const char* prefix;  // the group, or the groups' prefix before the sheet number
  int firstSheet;
  int lastSheet;  // -1: one form, no series
  const char* pattern;
  std::vector<PageRow> pages;
  Label label;
  const char* takeoverCaption;  // of page A; nullptr: the caption
};

const char* const kModuloA = "Dichiarazione d'imposta - Sociéta di capitali ecc.";
const char* const kModuloB = "Dichiarazione d'imposta - Succursali di sociéta";
const char* const kModuloC = "Dichiarazione d'imposta - Associauioni, fondazioni ecc.";
const char* const kQ = "Q. per le società in nome colletivo";
const char* const kAllegato3 = "Allegato 3 Ammortamenti";
const char* const kAllegato8 = "Allegato 8 Riparto intercantonale";

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = {
      {"GHS", 0, -1, "ABCD",
       {{'A', kModuloA, 2, false, false, false},
        {'B', kModuloA, 33, false, false, false},
        {'C', kModuloA, 27, false, false, false},
        {'D', kModuloA, 10, false, false, false}},
       Label::Automatic, nullptr},
      {"GMS", 0, -1, "ABCD",
       {{'A', kModuloB, 2, false, false, false},
        {'B', kModuloB, 6, false, false, false},
        {'C', kModuloB, 9, false, false, false},
        {'D', kModuloB, 2, false, false, false}},
       Label::Automatic, nullptr},
      {"VJS", 0, -1, "ABCD",
       {{'A', kModuloC, 2, false, false, false},
        {'B', kModuloC, 23, false, false, false},
        {'C', kModuloC, 24, false, false, false},
        {'D', kModuloC, 9, false, false, false}},
       Label::Automatic, nullptr},
      {"COA", 0, -1, "ABCD",
       {{'A', kQ, 1, false, false, false},
        {'B', kQ, 2, false, false, false},
        {'C', kQ, 1, false, false, false},
        {'D', kQ, 3, false, false, false}},
       Label::Automatic, nullptr},
      {"WJV", 0, -1, "AB--", {{'A', nullptr, 3, true, false, false}, {'B', nullptr, 4, true, false, false}}, Label::Automatic,
       "Allegato 1 Elenco dei titoli / Allegato 2 Elenco dei debiti"},
      {"A00", 0, -1, "AB--",
       {{'A', kAllegato3, 1, true, false, false}, {'B', "Allegato 4 Accantonamenti", 0, false, false, false}}, Label::Automatic,
       kAllegato3},
      {"A0", 1, 7, "A---", {{'A', kAllegato3, 1, true, false, true}}, Label::Entry, nullptr},
      {"B0", 0, 9, "AB--",
       {{'A', "Allegato 6 Riduzione per partecipazioni ", 5, false, true, true}, {'B', "Allegato 7 ", 2, true, false, false}},
       Label::Entry, nullptr},
      {"SA", 0, 6, "AB--", {{'A', kAllegato8, 5, false, false, true}, {'B', kAllegato8, 9, false, false, false}}, Label::Annex,
       nullptr},
      {"DSL", 0, -1, "A---", {{'A', "Allegato 9 Devoluzioni secondo gli scopi statuari", 2, true, false, false}}, Label::Entry,
       nullptr},
  };
  return rows;
}

struct Found {
  const CatalogueRow* row;
  int sheet;  // -1: no series
};

std::optional<Found> rowOf(const QString& group) {
  for (const CatalogueRow& row : catalogue()) {
    if (row.lastSheet < 0) {
      if (group == QLatin1String(row.prefix)) return Found{&row, -1};
      continue;
    }
    for (int sheet = row.firstSheet; sheet <= row.lastSheet; ++sheet)
      if (group == QLatin1String(row.prefix) + QString::number(sheet)) return Found{&row, sheet};
  }
  return std::nullopt;
}

const QSet<QString> kTakeoverGroups = {"GHS", "BLA", "L00", "A00", "B00", "SA0", "VJS", "GMS", "WJV",
                                       "COA", "RVA", "ZIA", "VL0", "DA2", "G2A", "VSA", "VTA", "PGA",
                                       "EPA", "ABA", "AWA", "BUA", "WK0", "SK0", "MA0", "M8A"};

QString labelOf(Label label, int sheet, const QString& caption) {
  switch (label) {
    case Label::Automatic: return {};
    case Label::Entry: return core::PullAmpersand(caption);
    case Label::Annex: return QStringLiteral("Annesso ") + QString::number(sheet + 1);
  }
  return {};
}

// The next sheet of a series: the group's first two characters, its last digit plus one, a
// blank and the form code; none after the series' last sheet.
QString nextSheetOf(const CatalogueRow& row, const QString& group, int sheet, const QString& formCode) {
  if (sheet < 0 || sheet >= row.lastSheet) return {};
  return group.left(2) + QString::number(group.right(1).toInt() + 1) + QLatin1Char(' ') + formCode;
}

}  // namespace

void TiCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = firstPage && kTakeoverGroups.contains(group) ? 1 : 0;
  const std::optional<Found> found = rowOf(group);
  if (!found) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  if (!firstPage) return;
  const CatalogueRow& row = *found->row;
  for (const PageRow& page : row.pages) {
    const bool pageA = page.letter == 'A';
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = QChar::fromLatin1(page.letter);
    args.pages = QLatin1String(row.pattern);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = page.vd;
    args.caption = page.caption ? QString::fromUtf8(page.caption) : caption;
    args.caption2 = labelOf(row.label, found->sheet, caption);
    if (pageA && row.takeoverCaption) args.takeoverCaption = QString::fromUtf8(row.takeoverCaption);
    args.width = page.landscape ? 297 : 210;
    args.height = page.landscape ? 210 : 297;
    if (page.next) args.dialogForm = nextSheetOf(row, group, found->sheet, formCode);
    args.formStyle = page.table ? -1 : 0;
    args.takeover = pageA ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace canton::ti
