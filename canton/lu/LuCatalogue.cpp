/*
 * Defines the pages of the Lucerne forms from a table and hands each one to forms::MakeForm.
 * MakeTaxForms splits the menu key into group and form code, looks the group up through rowOf and
 * walks the page mask of the row found. A group without a row goes to the federal forms. The table
 * and its index are built on first use and stay unchanged afterwards, so the row pointers in the
 * index remain valid.
 */
#include "canton/lu/LuCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace canton::lu {
namespace {

// Where a form's title comes from: a fixed text, a language text, or the registering menu
// entry's caption.
struct Title {
  enum Kind { Fixed, Language, Entry } kind = Fixed;
  const char* text = "";
};

// Where a page's second caption comes from: MakeForm's default, a fixed text, "Blatt " and
// the sheet counted from 1, or a fixed text per page.
enum class Label { Default, Blank, Sheet, PerPage };

// The rows are filled by position, so a new member belongs at the end or every row with later
// values has to be adapted.
struct CatalogueRow {
  QStringList groups;
  bool firstKeyOnly = false;  // pages B to D come with the entry of page A
  const char* mask = "A---";
  Title title;
  // Needs one entry for each letter of the mask, dashes not counted; `at` throws when one is
  // missing.
  std::vector<std::int16_t> anzVD;  // per page of the mask
  int lastSheet = -1;               // the last sheet number of a series; -1: a single form
  Label label = Label::Default;
  bool landscape = false;
  bool table = false;  // pages with repeating lines
  bool colored = false;
  bool printOnly = false;
  // Read only with Label::PerPage, and then one text per page is required.
  std::vector<const char*> pageLabels = {};
};

// "A" gives "A00" to "A09": the sheet is padded to two digits, so the third character is the sheet
// number MakeTaxForms reads.
QStringList series(const char* letter) {
  QStringList groups;
  for (int sheet = 0; sheet <= 9; ++sheet) groups << QStringLiteral("%1%2").arg(QLatin1String(letter)).arg(sheet, 2, 10, QLatin1Char('0'));
  return groups;
}

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = [] {
    const Title entry{Title::Entry};
    auto fixed = [](const char* t) { return Title{Title::Fixed, t}; };
    std::vector<CatalogueRow> r;
    r.push_back({{"GHS"}, true, "ABCD", fixed("Steuererklärung"), {160, 169, 166, 161}});
    r.push_back({{"VJS"}, true, "ABCD", fixed("Steuererklärung für Vereine, Stiftungen und übrige"), {160, 50, 160, 160}});
    r.push_back({{"KGS"}, true, "ABCD", fixed("Steuererklärung für Korporationsgemeinden"), {160, 161, 160, 160}});
    r.push_back({{"KLS"}, true, "ABCD", fixed("Fragebogen für Kollektiv- und Kommanditgesellschaften"), {160, 160, 160, 160}});
    r.push_back({{"DA2"}, true, "AB--", fixed("DA-2"), {160, 160}, -1, Label::Default, true, true});
    r.push_back({series("A"), false, "A---", fixed("Angaben über Abschreibungen"), {160}, 9, Label::Sheet});
    r.push_back({series("S"), false, "A---", fixed("Steuerausscheidung"), {160}, 9, Label::Sheet});
    r.push_back({{"BLA"}, true, "AB--", fixed("Formular 12 a"), {0, 12}});
    r.push_back({{"BVA"}, false, "A---", fixed("Verdecktes Eigenkapital"), {5}});
    r.push_back({{"DVA"}, false, "A---", fixed("Domizil- und Verwaltungsgesellschaft"), {160}});
    r.push_back({{"B6A"}, false, "A---", fixed("Beilage für Genossenschaften mit einfacher Buchhaltung"), {160}});
    // "ABA" is the first sheet and "AB1" to "AB3" are the next three, hence 3 as the last sheet
    // number for four groups.
    r.push_back({{"ABA", "AB1", "AB2", "AB3"}, false, "A---", Title{Title::Language, "Angaben über Beteiligungen"}, {160}, 3,
                 Label::Sheet});
    r.push_back({{"D3L"}, true, "AB--", fixed("Steueranrechnung DA-3"), {2, 0}, -1, Label::PerPage, true, true, false, false,
                 {"Seite 1", "Seite 2"}});
    r.push_back({{"BCA"}, false, "A---", entry, {1}, -1, Label::Blank, false, false, true});
    r.push_back({{"B1A"}, false, "A---", entry, {-1}, -1, Label::Blank, false, false, true, true});
    return r;
  }();
  return rows;
}

// Every group of a series points to the same row; nullptr means the group is not in the Lucerne
// table.
const CatalogueRow* rowOf(const QString& group) {
  static const QHash<QString, const CatalogueRow*> byGroup = [] {
    QHash<QString, const CatalogueRow*> index;
    for (const CatalogueRow& row : catalogue())
      for (const QString& g : row.groups) index.insert(g, &row);
    return index;
  }();
  return byGroup.value(group, nullptr);
}

// The first sheets offered in the previous-year takeover, the federal ones included.
const QSet<QString> kTakeoverGroups = {"GHS", "VJS", "KGS", "KLS", "DA2", "D3L", "BLA", "A00", "S00",
                                       "L00", "RVA", "ZIA", "SJ0", "MA0", "G2A", "VSA", "VTA", "PGA",
                                       "EPA", "BUA", "M8A"};

}  // namespace

// The key holds the group in its first four characters, padded with a blank, then the two-letter
// form code; a final "A" marks the first page. "GHS GHA" gives group "GHS" and code "GH". The menu
// index passed in is ignored.
void LuCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  // Only a key ending in "A" whose group is listed is offered. "A00" is listed and "A01" is not,
  // so of a series just the first sheet is offered.
  const std::int16_t takeover = firstPage && kTakeoverGroups.contains(group) ? 1 : 0;
  const CatalogueRow* row = rowOf(group);
  if (row == nullptr) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  // The entry of page A already makes all pages of the mask, so the keys of the other pages must
  // stop here or the pages would be made again.
  if (row->firstKeyOnly && !firstPage) return;

  QString formTitle;
  switch (row->title.kind) {
    case Title::Fixed: formTitle = QString::fromUtf8(row->title.text); break;
    case Title::Language: formTitle = core::GetSprachText(QString::fromUtf8(row->title.text)); break;
    case Title::Entry: formTitle = core::PullAmpersand(caption); break;
  }

  // The sheet number is the group's third character; the "A" of ABA counts as 0.
  const bool inSeries = row->lastSheet >= 0;
  // digitValue() is -1 for a letter, which max() raises to 0. Groups in a series need at least
  // three characters.
  const int sheet = inSeries ? std::max(0, group.at(2).digitValue()) : 0;
  // Key of the following sheet: "ABA" with code "AB" gives "AB1 AB", "AB3" gives "" because it is
  // the last.
  const QString nextSheet = inSeries && sheet < row->lastSheet
                                ? group.left(2) + QString::number(sheet + 1) + QLatin1Char(' ') + formCode
                                : QString();

  // Counts the pages made, not the mask positions, because anzVD and pageLabels have no entries
  // for dashes.
  std::size_t index = 0;
  for (const QChar letter : QString::fromLatin1(row->mask)) {
    if (letter == QLatin1Char('-')) continue;
    forms::MakeFormArgs args;
    // The four characters are kept untrimmed here, unlike `group`, which is trimmed for the table
    // lookup.
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = letter;
    args.pages = QString::fromLatin1(row->mask);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = row->anzVD.at(index);
    args.colored = row->colored ? 1 : 0;
    args.caption = formTitle;
    switch (row->label) {
      case Label::Default: break;
      case Label::Blank: args.caption2 = QStringLiteral(" "); break;
      // The sheets are numbered from 0 in the group but shown from 1: "A00" becomes "Blatt 1".
      case Label::Sheet: args.caption2 = QStringLiteral("Blatt ") + QString::number(sheet + 1); break;
      case Label::PerPage: args.caption2 = QString::fromUtf8(row->pageLabels.at(index)); break;
    }
    // A4 in millimetres, with the sides swapped for landscape.
    args.width = row->landscape ? 297 : 210;
    args.height = row->landscape ? 210 : 297;
    args.dialogForm = nextSheet;
    args.formStyle = row->table ? -1 : 0;
    args.menuIndex = 0;
    // The offer belongs to the form as a whole, so only its first page carries it.
    args.takeover = index == 0 ? takeover : std::int16_t{0};
    args.OnlyDruck = row->printOnly;
    forms::MakeForm(args);
    ++index;
  }
}

}  // namespace canton::lu
