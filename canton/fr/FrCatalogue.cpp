// The Fribourg form catalogue: the pages behind each forms-menu entry with their titles (language
// keys, in the user's language), second captions, hidden-value counts, sizes, table style, the
// following sheet of a series and the previous-year takeover mark. The two main returns and the
// two-page forms register all their pages from the entry whose key ends in "A"; a key of a
// form the table does not hold goes to the federal catalogue.
#include "canton/fr/FrCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace canton::fr {
namespace {

// Where a page's second caption comes from: none (MakeForm's "(S. n)" or "(P. n)"), a single
// blank, "Blatt" and the sheet's number, or the menu entry's caption.
enum class Label { None, Blank, Sheet, Entry };

struct PageRow {
  char letter;
  std::int16_t vd;
  bool table;  // FormStyle -1
  bool next;   // names the following sheet of the series
};

struct CatalogueRow {
  std::vector<const char*> groups;  // one per sheet, in series order
  bool onPageAKey;                  // registers only from the key ending in "A"
  const char* pattern;
  const char* titleKey;
  Label label;
  int width;
  int height;
  std::vector<PageRow> pages;
};

constexpr int kW = 210;
constexpr int kH = 297;

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = {
      {{"GHS"}, true, "ABCD", "Steuererklärung", Label::None, kW, kH,
       {{'A', 2, false, false}, {'B', -1, false, false}, {'C', 28, false, false}, {'D', 1, false, false}}},
      {{"VEA"}, true, "ABCD", "Steuererklärung für Vereine", Label::None, kW, kH,
       {{'A', 1, false, false}, {'B', 6, true, false}, {'C', 38, false, false}, {'D', 4, false, false}}},
      {{"G30", "G31", "G32", "G33"}, false, "A---", "mnuEFR", Label::None, kW, kH, {{'A', -1, false, false}}},
      {{"ABA"}, true, "AB--", "Angaben über Beteiligungen", Label::None, kH, kW, {{'A', 99, true, false}, {'B', 98, true, false}}},
      {{"AA0", "AA1", "AA2", "AA3"}, true, "AB--", "Angaben über Abschreibungen", Label::Sheet, kH, kW,
       {{'A', 1, false, true}, {'B', 1, false, false}}},
      {{"HJA"}, false, "A---", "Steuererklärung für Liegenschaften", Label::Blank, kW, kH, {{'A', 1, false, false}}},
      {{"ZEA"}, false, "A---", "ZusätzlicheAngabenfür", Label::Blank, kW, kH, {{'A', 0, false, false}}},
      {{"WJA"}, false, "A---", "VerzeichnisWSVundSV", Label::Blank, kW, kH, {{'A', 6, true, false}}},
      {{"IJA", "I01", "I02", "I03", "I04", "I05"}, false, "A---", "Interkant. Steuerausscheidung", Label::Entry, kW, kH,
       {{'A', 10, false, true}}},
      {{"G00", "G01", "G02", "G03"}, false, "A---", "Weitere Liegenschaften", Label::Entry, kH, kW, {{'A', 1, false, true}}},
      {{"H00", "H01", "H02", "H03"}, false, "A---", "Weitere Liegenschaften", Label::Entry, kH, kW, {{'A', 1, false, true}}},
  };
  return rows;
}

// The row of the group and the sheet's number in it.
std::optional<std::pair<const CatalogueRow*, int>> rowOf(const QString& group) {
  for (const CatalogueRow& row : catalogue())
    for (std::size_t sheet = 0; sheet < row.groups.size(); ++sheet)
      if (group == QLatin1String(row.groups[sheet])) return std::make_pair(&row, static_cast<int>(sheet));
  return std::nullopt;
}

// The groups listed in the previous-year takeover; the flag goes to the first page a key
// registers.
const QSet<QString> kTakeoverGroups = {"GHS", "VEA", "ABA", "AA0", "HJA", "IJA", "WJA", "RVA", "ZIA", "VL0", "DA2", "G2A",
                                       "VSA", "VTA", "M8A", "PGA", "EPA", "KKA", "WK0", "SK0", "MA0", "BUA", "D3L", "ZEA"};

QString labelOf(Label label, int sheet, const QString& entryCaption) {
  switch (label) {
    case Label::None: return {};
    case Label::Blank: return QStringLiteral(" ");
    case Label::Sheet: return core::GetSprachText(QStringLiteral("Blatt")) + QLatin1Char(' ') + QString::number(sheet + 1);
    case Label::Entry: return core::PullAmpersand(entryCaption);
  }
  return {};
}

}  // namespace

void FrCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool pageAKey = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = pageAKey && kTakeoverGroups.contains(group) ? 1 : 0;
  const auto found = rowOf(group);
  if (!found) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  const auto [row, sheet] = *found;
  if (row->onPageAKey && !pageAKey) return;

  const bool last = static_cast<std::size_t>(sheet) + 1 >= row->groups.size();
  const QString nextSheet = last ? QString() : QLatin1String(row->groups[sheet + 1]) + QLatin1Char(' ') + formCode;
  bool firstPage = true;
  for (const PageRow& page : row->pages) {
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = QChar::fromLatin1(page.letter);
    args.pages = QLatin1String(row->pattern);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = page.vd;
    args.caption = core::PullAmpersand(core::GetSprachText(QString::fromUtf8(row->titleKey)));
    args.caption2 = labelOf(row->label, sheet, caption);
    args.width = row->width;
    args.height = row->height;
    if (page.next) args.dialogForm = nextSheet;
    args.formStyle = page.table ? -1 : 0;
    args.takeover = firstPage ? takeover : std::int16_t{0};
    forms::MakeForm(args);
    firstPage = false;
  }
}

}  // namespace canton::fr
