#include "canton/ge/GeCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "forms/FormHelpers.h"

#include <QStringList>

#include <vector>

namespace canton::ge {
namespace {

// Where a page's second caption comes from.
enum class Label { None, Sheet, Entry, Blank };

// One row of the catalogue: the groups it serves, the pages and what MakeForm stores.
struct CatalogueRow {
  QStringList groups;
  QString pages;
  QString caption;  // empty: the caption of the registering menu entry
  Label label = Label::None;
  bool landscape = false;
  std::vector<std::int16_t> vd;  // AnzVD per page, in page order
  std::int32_t formStyle = 0;
  bool colored = false;
  bool nextSheet = false;  // DialogForm names the next sheet of the series
};

// "H00" … "H04" from the prefix and the sheet count.
QStringList series(const QString& prefix, int count, bool twoDigits) {
  QStringList groups;
  for (int sheet = 0; sheet < count; ++sheet)
    groups << prefix + (twoDigits ? QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0')) : QString::number(sheet));
  return groups;
}

// "EAL", "EA1" … from the prefix and the sheet count.
QStringList lettered(const QString& prefix, int count) {
  QStringList groups{prefix + QLatin1Char('L')};
  for (int sheet = 1; sheet < count; ++sheet) groups << prefix + QString::number(sheet);
  return groups;
}

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = [] {
    const QString sep = QStringLiteral("A---");
    std::vector<CatalogueRow> r;
    r.push_back({{"GHS"}, "ABCD", "Déclaration d'impôt", Label::None, false, {26, 51, 50, 27}});
    r.push_back({{"IBS"}, "ABCD", {}, Label::None, false, {22, 9, 28, 7}});
    r.push_back({{"IR1", "IR2", "IR3"}, "AB--", {}, Label::None, false, {9, 7}});
    // Page A of VE keeps its observations up to hidden value 22 (the master-data lines), so
    // that they are stored with the page.
    r.push_back({{"VES"}, "ABCD", "Déclaration d'impôt(assoc. fond.)", Label::None, false, {22, 47, 47, 24}});
    r.push_back({{"WJV"}, sep, "A État des titres et autres placements de capitaux", Label::None, false, {204}, -1});
    r.push_back({{"SJV"}, sep, "B Dettes et provisions", Label::None, false, {14}, -1});
    r.push_back({{"BLL", "VPL"}, sep, "C Prestations versées aux membres de l'administration", Label::None, false, {60}, -1});
    r.push_back({{"SML"}, sep, "D Stock de marchandises et débiteurs ", Label::None, false, {21}, -1});
    // The schedules' state flags follow each page's observations: AA at 22 to 24, the real-estate
    // sheets at 132 to 141, B2 at 37, B3 at 104 and 105.
    r.push_back({{"AAL"}, sep, "E Amortissements des immobilisations", Label::None, false, {24}, -1});
    r.push_back({series("H", 5, true) + series("V", 5, true), sep, "F Immeubles", Label::Sheet, false, {141}});
    r.push_back({{"HJA"}, "ABCD", "G Détermination du capital propre dissimulé ", Label::Blank, false, {113, 50, 45, 16}});
    CatalogueRow b2{series("B", 6, true), sep, "H Coût d'investissement des participatons ", Label::Sheet, true, {37}};
    b2.nextSheet = true;
    r.push_back(b2);
    r.push_back({QStringList{"B3L"} + series("B3", 10, false).mid(1), sep, "I Réductions pour participations", Label::Entry, true,
                 {105}, -1});
    r.push_back({lettered("EA", 4) + lettered("VA", 4), "AB--", "J Répartition intercantonale ", Label::Sheet, false, {111, 55}});
    r.push_back({lettered("EB", 4) + lettered("VB", 4), "AB--", "K Répartition intercommunale ", Label::Entry, false, {111, 44}});
    r.push_back({{"QEA"}, sep, "L Engagements hors bilan", Label::Blank, false, {20}});
    // Page A of TR keeps the state flags of its two schedules at 27 and 28 and the answers of
    // its question at 29 and 30, after its observations (20 to 26).
    r.push_back({{"TRL"}, "ABC-", "M Répartition du résultat fiscal d'après les sources de produits et charges ", Label::None, true,
                 {30, 27, 4}});
    CatalogueRow sending{{"EDA", "EVA"}, sep, {}, Label::Blank, false, {0}};
    sending.colored = true;
    r.push_back(sending);
    r.push_back({{"CAA"}, sep, "Changement d'adresse", Label::Blank, false, {0}});
    r.push_back({{"IFS"}, sep, "Impôt fédéral direct", Label::Blank, false, {3}});
    r.push_back({{"TTL"}, "AB--", "Taxe professionnelle communale", Label::Entry, false, {0, 0}});
    CatalogueRow datasheet{{"BCA", "B1A", "V1A"}, sep, {}, Label::Blank, false, {0}};
    datasheet.colored = true;
    r.push_back(datasheet);
    return r;
  }();
  return rows;
}

const CatalogueRow* rowOf(const QString& group) {
  for (const CatalogueRow& row : catalogue()) {
    if (row.groups.contains(group)) return &row;
  }
  return nullptr;
}

// The groups whose first page is offered in the previous-year takeover.
const QStringList kTakeoverGroups = {"GHS", "WJV", "SJV", "B3L", "D3L", "BLL", "H00", "SML", "AAL", "HJA",
                                     "EAL", "EBL", "QEA", "TRL", "EDA", "RVA", "ZIA", "VL0", "DA2", "G2A",
                                     "VSA", "VTA", "PGA", "EPA", "M8A", "TTL"};

// The sheet number of a group: the value of its third character plus 1 ("L" counts 0).
int sheetNumber(const QString& group) {
  const QChar third = group.size() > 2 ? group.at(2) : QChar();
  return (third.isDigit() ? third.digitValue() : 0) + 1;
}

}  // namespace

void GeCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const std::int16_t takeover = kTakeoverGroups.contains(group) && menuKey.endsWith(QLatin1Char('A')) ? 1 : 0;
  const CatalogueRow* row = rowOf(group);
  if (row == nullptr) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  if (!menuKey.endsWith(QLatin1Char('A'))) return;

  const QString entryCaption = core::PullAmpersand(caption);
  QString caption2;
  switch (row->label) {
    case Label::None:
      break;
    case Label::Sheet:
      caption2 = QStringLiteral("Feuille ") + QString::number(sheetNumber(group));
      break;
    case Label::Entry:
      caption2 = entryCaption;
      break;
    case Label::Blank:
      caption2 = QStringLiteral(" ");
      break;
  }
  QString dialogForm;
  if (row->nextSheet && sheetNumber(group) < 6)
    dialogForm = group.left(2) + QString::number(sheetNumber(group)) + QLatin1Char(' ') + formCode;

  std::size_t page = 0;
  for (const QChar letter : row->pages) {
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = letter;
    args.pages = row->pages;
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = row->vd.at(page);
    args.colored = row->colored ? 1 : 0;
    args.caption = row->caption.isEmpty() ? entryCaption : row->caption;
    args.caption2 = caption2;
    args.width = row->landscape ? 297 : 210;
    args.height = row->landscape ? 210 : 297;
    args.dialogForm = dialogForm;
    args.formStyle = row->formStyle;
    args.takeover = page == 0 ? takeover : std::int16_t{0};
    forms::MakeForm(args);
    ++page;
  }
}

}  // namespace canton::ge
