// The Zug form catalogue: the forms the menu registers, each with its pages, titles, size,
// table pages and the previous-year takeover flag. A key of a form the table does not hold
// goes to the federal catalogue.
#include "canton/zg/ZgCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <span>

namespace canton::zg {
namespace {

// Where a page's second caption comes from: MakeForm's page marker, the registering menu
// entry's caption without its "&" marks, the sheet's number or one blank.
enum class Label { Automatic, Entry, Sheet, Blank };

struct PageRow {
  char letter;
  std::int16_t vd;
  Label label = Label::Automatic;
  bool landscape = false;
  bool table = false;  // a table page: the engine asks for its grid regions
  const char* takeoverCaption = "";
};

struct CatalogueRow {
  const char* group;
  const char* formCode;
  const char* pages;
  const char* caption;  // empty: the caption of the menu entry
  bool colored;
  std::span<const PageRow> rows;
};

// The menu caption of each page of a four-page form whose second captions are its entries.
constexpr PageRow kMainReturn[] = {{'A', 171}, {'B', 221}, {'C', 170}, {'D', 170}};
constexpr PageRow kAssociations[] = {{'A', 170}, {'B', 170}, {'C', 170}, {'D', 170}};
constexpr PageRow kReceivables[] = {
    {'A', 300, Label::Entry, false, true, "Forderungen/Verbindlichkeiten/Rückstellungen"},
    {'B', -1, Label::Entry},
    {'C', 2, Label::Entry, false, true},
    {'D', 4, Label::Entry},
};
constexpr PageRow kCoverLetter[] = {
    {'A', 0, Label::Entry, false, false, "Begleitschreiben/Beteiligungen"},
    {'B', 170, Label::Entry},
    {'C', 170, Label::Entry},
    {'D', 170, Label::Entry, true},
};
constexpr PageRow kSheet[] = {{'A', 170, Label::Sheet, true}};
// The data sheet keeps hidden value 1, the link switch of its master-data fields, so that a
// field typed over the master data stays so after a save.
constexpr PageRow kDataSheet[] = {{'A', 1, Label::Blank}};

constexpr CatalogueRow kRows[] = {
    {"GHS", "GH", "ABCD", "Steuererklärung", false, kMainReturn},
    {"VJS", "VJ", "ABCD", "Steuererklärung für Vereine", false, kAssociations},
    {"WJV", "WJ", "ABCD", "Forderungen/Verbindlichkeiten/Angaben über einzelne Bilanzpositionen", false, kReceivables},
    {"BLA", "BL", "ABCD", "Begleitschreiben/Spartenrechnung/Beteiligungen", false, kCoverLetter},
    {"AB1", "AB", "A---", "Angaben über Beteiligungen", false, kSheet},
    {"AB2", "AB", "A---", "Angaben über Beteiligungen", false, kSheet},
    {"AB3", "AB", "A---", "Angaben über Beteiligungen", false, kSheet},
    {"BCA", "BC", "A---", "", true, kDataSheet},
};

// The groups whose page A the previous-year takeover offers.
const QSet<QString> kTakeoverGroups = {"GHS", "VJS", "SJV", "ABA", "BLA", "WJV", "RVA", "ZIA", "VL0", "DA2", "G2A",
                                       "VSA", "VTA", "PGA", "L00", "EPA", "KKA", "MA0", "BUA", "WK0", "SK0", "M8A"};

// The four-page forms register all their pages from the entry of page A.
bool registersFromPageA(const CatalogueRow& row) { return QLatin1String(row.pages) == QLatin1String("ABCD"); }

QString secondCaption(const PageRow& page, const CatalogueRow& row, const QString& caption) {
  switch (page.label) {
    case Label::Automatic: return {};
    case Label::Entry: return core::PullAmpersand(caption);
    case Label::Sheet: return QStringLiteral("Blatt ") + QString::number(QString::fromLatin1(row.group).right(1).toInt() + 1);
    case Label::Blank: return QStringLiteral(" ");
  }
  return {};
}

// The menu captions of the pages of WJ and BL, in page order, as the forms menu writes them.
QString entryCaption(const CatalogueRow& row, char letter, const QString& caption) {
  static const QHash<QString, QString> captions = {
      {"WJA", "F&orderungen"},   {"WJB", "&Leere Seite"},       {"WJC", "&Verbindlichkeiten"},
      {"WJD", "&Bilanzpositionen"}, {"BLA", "&Begleitschreiben"}, {"BLB", "&Verzeichnis"},
      {"BLC", "&Spartenrechnung"}, {"BLD", "&Angaben über Beteiligungen"},
  };
  return captions.value(QLatin1String(row.formCode) + QLatin1Char(letter), caption);
}

}  // namespace

void ZgCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = firstPage && kTakeoverGroups.contains(group) ? 1 : 0;
  const CatalogueRow* found = nullptr;
  for (const CatalogueRow& row : kRows)
    if (group == QLatin1String(row.group) && formCode == QLatin1String(row.formCode)) found = &row;
  if (found == nullptr) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  const CatalogueRow& row = *found;
  if (registersFromPageA(row) && !firstPage) return;

  for (const PageRow& page : row.rows) {
    const bool pageA = page.letter == 'A';
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = QChar::fromLatin1(page.letter);
    args.pages = QLatin1String(row.pages);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = page.vd;
    args.colored = row.colored ? -1 : 0;
    args.caption = *row.caption ? QString::fromUtf8(row.caption) : caption;
    args.caption2 = secondCaption(page, row, entryCaption(row, page.letter, caption));
    args.takeoverCaption = QString::fromUtf8(page.takeoverCaption);
    args.width = page.landscape ? 297 : 210;
    args.height = page.landscape ? 210 : 297;
    args.formStyle = page.table ? -1 : 0;
    args.menuIndex = page.table ? 1 : 0;
    args.takeover = pageA && registersFromPageA(row) ? takeover : std::int16_t{0};
    forms::MakeForm(args);
  }
}

}  // namespace canton::zg
