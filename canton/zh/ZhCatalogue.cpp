// The Zurich form catalogue: the forms the menu registers, each with its pages, titles,
// layout, print flags, the following sheet of a series and the previous-year takeover flag.
// A key of a form the table does not hold goes to the federal catalogue.
#include "canton/zh/ZhCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace canton::zh {
namespace {

// Where a page's second caption comes from: none (MakeForm's page marker), a fixed text, the
// caption of the registering menu entry, or "Blatt " and the sheet's number.
enum class Label { Automatic, Text, Entry, Sheet };

// One page of a form: its letter, the pattern it is registered with, its last hidden-value
// index, whether it is landscape and a list page, and its print flags.
struct PageRow {
  char letter;
  const char* pattern;
  std::int16_t vd;
  bool landscape = false;
  bool list = false;
  bool onlyDruck = false;
  bool onlyOriginalDruck = false;
};

struct CatalogueRow {
  QStringList groups;  // the series fields of its sheets, in menu order
  bool firstPageOnly;  // registers only for a key of a page A
  std::vector<PageRow> pages;
  QString caption;     // empty: the caption of the menu entry
  Label label = Label::Automatic;
  const char* text = "";  // the fixed second caption
  int chainEnd = 0;       // the sheets of the chain of following sheets; 0: all of `groups`
  bool yearInCaption = false;  // the caption ends in the program year
};

QStringList numberedGroups(const char* prefix, int from, int to) {
  QStringList groups;
  for (int n = from; n <= to; ++n) groups << QLatin1String(prefix) + QString::number(n);
  return groups;
}

std::vector<PageRow> fourPages() { return {{'A', "ABCD", 160}, {'B', "ABCD", 160}, {'C', "ABCD", 160}, {'D', "ABCD", 160}}; }
std::vector<PageRow> twoPages() { return {{'A', "AB--", 160}, {'B', "AB--", 160}}; }
std::vector<PageRow> onePage(std::int16_t vd = 160, bool landscape = false) { return {{'A', "A---", vd, landscape}}; }

// The tax-credit forms: page B a landscape list, page D printed onto the original only.
std::vector<PageRow> taxCreditPages() {
  return {{'A', "ABC-", 3}, {'B', "ABC-", 2, true, true}, {'C', "ABC-", -1}, {'D', "ABCD", -1, false, false, false, true}};
}

std::vector<PageRow> supplementPage() { return {{'A', "A---", -1, true, false, true}}; }

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = [] {
    // The depreciation sheets: "AI0" to "AI9", then "A10" to "A39"; the menu registers up to
    // "A35", where the chain of following sheets ends.
    QStringList depreciation = numberedGroups("AI", 0, 9) + numberedGroups("A", 10, 39);
    QStringList participations{QStringLiteral("BEA")};
    participations += numberedGroups("BE", 1, 9);
    QStringList acquisition{QStringLiteral("NAA")};
    acquisition += numberedGroups("NA", 0, 8);
    return std::vector<CatalogueRow>{
        {{"GHS"}, true, fourPages(), QStringLiteral("Steuererklärung")},
        {{"VJA"}, true, fourPages(), QStringLiteral("Steuererklärung für Vereine")},
        {{"DA2"}, true, taxCreditPages(), QStringLiteral("Steueranrechnung DA-2")},
        {{"D3A"}, true, taxCreditPages(), QStringLiteral("Steueranrechnung DA-3")},
        {{"DAA"}, false, supplementPage(), QStringLiteral("Beiblatt zu Formular DA-2")},
        {{"DXA"}, false, supplementPage(), QStringLiteral("Beiblatt zu Formular DA-3")},
        {depreciation, true, twoPages(), QStringLiteral("Aufstellungen über Abschreibungen"), Label::Sheet, "", 36},
        {numberedGroups("HJ", 0, 3), false, {{'A', "A---", 160, true, true}}, QStringLiteral("Verzeichnis der Liegenschaften"),
         Label::Sheet},
        {{"EJA"}, false, onePage(), QStringLiteral("Ergänzungsblatt für Immobilien bei Holdinggesellschaften")},
        {{"EAA"}, true, twoPages(), QStringLiteral("Ergänzungsblatt für Domizil- und gemischte Gesellschaften")},
        {{"AEA"}, false, onePage(), QStringLiteral("Auszug aus der Erfolgsrechnung")},
        {{"BLA"}, false, onePage(), QString()},
        {participations, false, onePage(160, true), QStringLiteral("Angaben über Beteiligungen (Kanton)"), Label::Entry},
        {acquisition, false, onePage(160, true), QStringLiteral("Nachweis Gestehungskosten"), Label::Sheet},
        {{"BJA"}, true, twoPages(), QStringLiteral("Bezugsjahr "), Label::Automatic, "", 0, true},
        {{"SAA"}, true, fourPages(), QStringLiteral("Steuerausscheidung")},
        {numberedGroups("SL", 0, 5), true, twoPages(), QStringLiteral("Zusatzblatt zur Steuerausscheidung"), Label::Sheet},
        {{"FRA"}, false, onePage(1), QStringLiteral("Fristenerstreckungsgesuch")},
        // Its reader switches on A.D000 and A.D001 and its link rows keep their states in
        // them: the page keeps them, so that an overridden field stays so after a save.
        {{"VVA"}, false, onePage(1), QStringLiteral("Vertretungsvollmacht")},
    };
  }();
  return rows;
}

// The row and the sheet's position in it (0 for the first sheet).
struct Found {
  const CatalogueRow* row = nullptr;
  int position = 0;
};

Found rowOf(const QString& group) {
  static const QHash<QString, Found> byGroup = [] {
    QHash<QString, Found> index;
    for (const CatalogueRow& row : catalogue())
      for (int i = 0; i < row.groups.size(); ++i) index.insert(row.groups.at(i), {&row, i});
    return index;
  }();
  return byGroup.value(group);
}

// The series fields whose page A the previous-year takeover offers.
const QSet<QString> kTakeoverGroups = {"GHS", "VJA", "DA2", "AI0", "HJ0", "EJA", "EAA", "AEA", "BEA", "SAA", "NAA", "RVA",
                                       "ZIA", "VL0", "WJ0", "SJ0", "G2A", "VSA", "VTA", "PGA", "BLA", "L00", "EPA", "ABA"};

bool takenOver(const QString& group) {
  if (kTakeoverGroups.contains(group)) return true;
  return group == QLatin1String("D3A") && core::gProjekt().Year() >= 2013;
}

}  // namespace

bool onLaterParticipationSheet() {
  const QString& group = core::gTaxForm().DBField;
  return group.startsWith(QLatin1String("BE")) && group != QLatin1String("BEA");
}

void ZhCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = firstPage && takenOver(group) ? 1 : 0;
  const Found found = rowOf(group);
  if (found.row == nullptr) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  const CatalogueRow& row = *found.row;
  if (row.firstPageOnly && !firstPage) return;

  const int sheets = row.chainEnd > 0 ? row.chainEnd : static_cast<int>(row.groups.size());
  const QString nextSheet =
      found.position + 1 < sheets ? row.groups.at(found.position + 1) + QLatin1Char(' ') + formCode : QString();
  QString label;
  switch (row.label) {
    case Label::Automatic: break;
    case Label::Text: label = QString::fromUtf8(row.text); break;
    case Label::Entry: label = caption; break;
    case Label::Sheet: label = QStringLiteral("Blatt ") + QString::number(found.position + 1); break;
  }

  for (const PageRow& page : row.pages) {
    const bool pageA = page.letter == 'A';
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = QChar::fromLatin1(page.letter);
    args.pages = QLatin1String(page.pattern);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = page.vd;
    args.caption = row.caption.isEmpty() ? caption : row.caption;
    if (row.yearInCaption) args.caption += core::gProjekt().YearFmt();
    args.caption2 = label;
    args.width = page.landscape ? 297 : 210;
    args.height = page.landscape ? 210 : 297;
    if (pageA) args.dialogForm = nextSheet;
    args.formStyle = page.list ? -1 : 0;
    args.takeover = pageA ? takeover : std::int16_t{0};
    args.OnlyDruck = page.onlyDruck;
    args.OnlyOriginalDruck = page.onlyOriginalDruck;
    forms::MakeForm(args);
  }
}

}  // namespace canton::zh
