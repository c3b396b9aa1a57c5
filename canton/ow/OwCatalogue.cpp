// The Obwalden form catalogue: the pages behind each forms-menu entry with their titles,
// second captions, hidden-value counts, sizes, list style, the following sheet of a series and
// the previous-year takeover mark. A form registers all its pages from the entry whose key ends
// in "A"; a key of a form the table does not hold goes to the federal catalogue.
#include "canton/ow/OwCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QSet>

#include <optional>
#include <utility>
#include <vector>

namespace canton::ow {
namespace {

// Where a page's caption or second caption comes from: none (MakeForm's page marker), a fixed
// text, the text of a language key (alone, or followed by " 12" for form 12), the menu entry's
// caption, a single blank (no page marker), or a fixed text followed by the sheet's number.
enum class Text { None, Fixed, Key, KeyTwelve, Entry, Blank, Numbered };

struct PageRow {
  char letter;
  std::int16_t vd;
  Text label;
  const char* labelText;
  int width;
  int height;
  bool list;  // a table page (FormStyle -1)
  bool next;  // names the following sheet of the series
};

struct CatalogueRow {
  const char* prefix;  // the group alone, or the groups' prefix before the sheet number
  int sheets;          // 0: one form, no series
  const char* pattern;
  Text caption;
  const char* captionText;
  const char* takeoverCaption;
  std::vector<PageRow> pages;
};

constexpr int kW = 210;
constexpr int kH = 297;

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = {
      {"GHS", 0, "ABCD", Text::Fixed, "Steuererklärung", "",
       {{'A', 2, Text::None, "", kW, kH, false, false},
        {'B', 160, Text::None, "", kW, kH, false, false},
        {'C', 160, Text::None, "", kW, kH, false, false},
        {'D', 9, Text::None, "", kW, kH, false, false}}},
      {"VJS", 0, "ABCD", Text::Fixed, "Steuererklärung für Vereine", "",
       {{'A', 4, Text::None, "", kW, kH, false, false},
        {'B', 160, Text::None, "", kW, kH, false, false},
        {'C', 160, Text::None, "", kW, kH, false, false},
        {'D', 9, Text::None, "", kW, kH, false, false}}},
      {"WJ0", 0, "AB--", Text::Fixed, "Wertschriften- und Schuldenverzeichnis", "",
       {{'A', 2, Text::Entry, "", kW, kH, true, false}, {'B', 3, Text::Entry, "", kW, kH, true, false}}},
      {"BT", 4, "ABCD", Text::Numbered, "Beilagebogen ", "Beilagebögen",
       {{'A', 1, Text::Fixed, "Wertschriftenverzeichnis", kW, kH, true, true},
        {'B', 3, Text::Fixed, "Schuldenverzeichnis", kW, kH, false, false},
        {'C', 0, Text::Fixed, "Bilanzpositionen", kW, kH, false, false},
        {'D', -1, Text::Fixed, "Abschreibungen", kW, kH, false, false}}},
      {"SRA", 0, "AB--", Text::Fixed, "Spartenrechnung", "",
       {{'A', 29, Text::None, "", kW, kH, false, false}, {'B', 1, Text::None, "", kW, kH, false, false}}},
      {"VKL", 0, "A---", Text::Entry, "", "", {{'A', 1, Text::Blank, "", kW, kH, false, false}}},
      {"FRA", 0, "A---", Text::Entry, "", "", {{'A', 2, Text::Blank, "", kW, kH, false, false}}},
      {"BL", 5, "A---", Text::KeyTwelve, "Formular", "", {{'A', 3, Text::Numbered, "Blatt ", kW, kH, false, true}}},
      {"ABA", 0, "AB--", Text::Fixed, "Angaben über Beteiligungen", "",
       {{'A', 160, Text::None, "", kW, kH, false, false}, {'B', 160, Text::None, "", kH, kW, false, false}}},
      {"BCA", 0, "A---", Text::Key, "Datenblatt Kant.Steuerverwaltung", "",
       {{'A', 0, Text::None, "", kW, kH, false, false}}},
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

// The groups listed in the previous-year takeover; the flag goes to their first page only.
const QSet<QString> kTakeoverGroups = {"GHS", "BT0", "VJS", "BL0", "N00", "ABA", "RVA", "ZIA", "VL0", "DA2", "WJ0", "SJ0",
                                       "G2A", "VSA", "VTA", "PGA", "L00", "EPA", "KKA", "BUA", "WK0", "SK0", "MA0", "M8A"};

QString textOf(Text kind, const char* text, int sheet, const QString& entryCaption) {
  switch (kind) {
    case Text::None: return {};
    case Text::Fixed: return QString::fromUtf8(text);
    case Text::Key: return core::GetSprachText(QString::fromUtf8(text));
    case Text::KeyTwelve: return core::GetSprachText(QString::fromUtf8(text)) + QStringLiteral(" 12");
    case Text::Entry: return core::PullAmpersand(entryCaption);
    case Text::Blank: return QStringLiteral(" ");
    case Text::Numbered: return QString::fromUtf8(text) + QString::number(sheet + 1);
  }
  return {};
}

}  // namespace

void OwCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  const std::int16_t takeover = firstPage && kTakeoverGroups.contains(group) ? 1 : 0;
  const auto found = rowOf(group);
  if (!found) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  if (!firstPage) return;
  const auto [row, sheet] = *found;

  const bool last = row->sheets == 0 || sheet + 1 >= row->sheets;
  const QString nextSheet = last ? QString() : groupOf(*row, sheet + 1) + QLatin1Char(' ') + formCode;
  bool firstOfForm = true;
  for (const PageRow& page : row->pages) {
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = QChar::fromLatin1(page.letter);
    args.pages = QLatin1String(row->pattern);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = page.vd;
    args.caption = textOf(row->caption, row->captionText, sheet, caption);
    args.caption2 = textOf(page.label, page.labelText, sheet, caption);
    args.width = page.width;
    args.height = page.height;
    if (page.next) args.dialogForm = nextSheet;
    args.formStyle = page.list ? -1 : 0;
    args.takeover = firstOfForm ? takeover : std::int16_t{0};
    args.takeoverCaption = QString::fromUtf8(row->takeoverCaption);
    forms::MakeForm(args);
    firstOfForm = false;
  }
}

}  // namespace canton::ow
