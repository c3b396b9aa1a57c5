/*
 * Turns a menu key such as "GHS GHA" into the page definitions of a Graubünden form. MakeTaxForms
 * splits the key into group, form code and page letter, finds the group's row through rowOf and
 * calls MakeForm once for each letter of the row's mask. A group without a row goes to the federal
 * forms instead. The table is built on first use and not changed after that, since the index in
 * rowOf points into it. The sheets of a series share one row, and their group keys, sheet numbers
 * and links to the next sheet all come from its prefix, count and digits.
 */
#include "canton/gr/GrCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace canton::gr {
namespace {

// Where a page's second caption comes from: none (MakeForm's default), a fixed text, a text
// and the sheet number, or the caption of the registering menu entry.
struct Label {
  enum Kind { None, Text, Numbered, Entry } kind = None;
  const char* text = "";
};

constexpr Label text(const char* t) { return {Label::Text, t}; }
constexpr Label numbered(const char* t) { return {Label::Numbered, t}; }
constexpr Label kEntry{Label::Entry};

// What the catalogue decides of one page; built as pg(AnzVD) and the changes to it.
struct PageEntry {
  std::int16_t vd = 0;
  bool takeover = false;  // takes the takeover flag of the menu key ("DU")
  Label label;
  bool link = false;  // names the next sheet of the series
  std::int32_t formStyle = 0;
  std::int32_t menuIndex = 0;
  bool onlyDruck = false;

  // Each modifier returns a changed copy, so calls chain in any order: pg(10).du().list().alone()
  // has vd 10, takeover true, formStyle -1 and menuIndex 1, and the other fields keep their
  // defaults.
  constexpr PageEntry du() const { return with([](PageEntry& p) { p.takeover = true; }); }
  constexpr PageEntry titled(Label l) const { return with([l](PageEntry& p) { p.label = l; }); }
  constexpr PageEntry linked() const { return with([](PageEntry& p) { p.link = true; }); }
  constexpr PageEntry list() const { return with([](PageEntry& p) { p.formStyle = -1; }); }
  constexpr PageEntry alone() const { return with([](PageEntry& p) { p.menuIndex = 1; }); }
  constexpr PageEntry printOnly() const { return with([](PageEntry& p) { p.onlyDruck = true; }); }

 private:
  template <typename Change>
  constexpr PageEntry with(Change change) const {
    PageEntry copy = *this;
    change(copy);
    return copy;
  }
};

constexpr PageEntry pg(std::int16_t vd) {
  PageEntry page;
  page.vd = vd;
  return page;
}

// A sheet series: the group keys of its sheets.
struct Series {
  // Null marks a row that is no series; MakeTaxForms then works out neither a sheet number nor a
  // next sheet.
  const char* prefix;
  int count;
  int digits;  // 1: "MA0", "BSA"; 2: "H07"
};

struct CatalogueRow {
  QStringList groups;
  // When true, the key ending in 'A' creates all pages of the mask and the keys of the later pages
  // create nothing.
  bool firstKeyOnly = false;
  // A letter creates the page of that letter, a '-' creates none. The whole mask also goes to
  // MakeForm as pages.
  const char* mask = "A---";
  // The title; empty: the caption of the registering menu entry; kMeldung: the language text.
  const char* caption = "";
  // One entry for each letter of the mask, in the same order. With too few, at() in MakeTaxForms
  // throws.
  std::vector<PageEntry> pages;
  Series series{nullptr, 0, 0};
};

constexpr const char* kMeldung = "\x01";

// The sheet's digit or letter (BSA is sheet 11): 0 … 9, A … E as 10 … 14.
int place(QChar c) { return c.isDigit() ? c.digitValue() : c.unicode() - u'A' + 10; }

// The sheet is counted from 0 here: "H" with two digits and sheet 7 gives "H07", "BS" with one
// digit and sheet 10 gives "BSA". GrFormsMenu.cpp builds the same keys with its own functions, so
// the two must change together.
QString groupOf(const Series& s, int sheet) {
  if (s.digits == 2) return QLatin1String(s.prefix) + QStringLiteral("%1").arg(sheet, 2, 10, QLatin1Char('0'));
  return QLatin1String(s.prefix) + (sheet < 10 ? QChar(u'0' + sheet) : QChar(u'A' + sheet - 10));
}

QStringList groupsOf(const Series& s) {
  QStringList groups;
  for (int sheet = 0; sheet < s.count; ++sheet) groups << groupOf(s, sheet);
  return groups;
}

// The sheet's number counted from 1.
int sheetNumber(const Series& s, const QString& group) {
  // "H07" leaves "07", read as 7, and gives 8; "BSA" leaves "A", read as 10, and gives 11.
  int value = 0;
  for (const QChar c : group.mid(static_cast<int>(qstrlen(s.prefix)))) value = value * 10 + place(c);
  return value + 1;
}

// The series goes into the row twice: spread out into its groups for the lookup, and as it is for
// numbering and linking its sheets.
CatalogueRow series(Series s, bool firstKeyOnly, const char* mask, const char* caption, std::vector<PageEntry> pages) {
  return {groupsOf(s), firstKeyOnly, mask, caption, std::move(pages), s};
}

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = [] {
    const char* ab = "AB--";
    const char* abcd = "ABCD";
    std::vector<CatalogueRow> r;
    r.push_back({{"GHS"}, true, abcd, "Formular 11a Steuererklärung für Kapitalgesellschaften und Genossenschaften",
                 {pg(5).du(), pg(25), pg(6), pg(11)}});
    r.push_back({{"G3S"}, true, ab, "Formular 11b (Kapitalgesellschaften/Genossenschaften mit Sitz ausserhalb GR)",
                 {pg(4).du(), pg(0)}});
    r.push_back({{"GJS"}, true, ab, "Formular 11d (Vereine/Stiftungen mit Sitz ausserhalb GR)", {pg(4).du(), pg(0)}});
    r.push_back({{"GOS"}, true, ab, "Hilfsformular für Körperschaften des kantonalen Privatrechts", {pg(8).du(), pg(5)}});
    r.push_back({{"WJV"}, true, ab, "Formular 13 Wertschriften und Guthaben",
                 {pg(10).du().list().alone(), pg(0).list()}});
    r.push_back({{"WMA"}, false, "A---", "Formular 13.1 Zusatzblätter zum Wertschriftenverzeichnis",
                 {pg(8).titled(kEntry).list().printOnly()}});
    r.push_back({{"D2L"}, true, ab, "Formular 13.2 Pauschale Steueranrechnung DA-2", {pg(3).du().list().alone(), pg(0)}});
    r.push_back({{"D3L"}, true, ab, "Formular 13.3 Pauschale Steueranrechnung DA-3", {pg(1).du().list(), pg(0)}});
    r.push_back({{"SJV"}, true, ab, "Formular 14 Schuldenverezichnis",
                 {pg(1).du().list(), pg(1).list()}});
    // Although page A is marked du(), the takeover flag reaches BS0 alone, because the other BS
    // groups are not in kTakeoverGroups. The MA series below works the same way with MA0.
    r.push_back(series({"BS", 15, 1}, true, ab, "Formular 12 Leistungen an Gesellschafter",
                       {pg(0).du().titled(numbered("Blatt ")).linked(), pg(0).titled(numbered("Blatt ")).linked()}));
    r.push_back({{"ABA"}, true, ab, "Formular 16 Angaben über Beteiligungen",
                 {pg(1).du().list(), pg(13).list()}});
    r.push_back(series({"K", 10, 2}, true, ab, "Formular 16.1 Kapitalgewinn aus Beteiligungen",
                       {pg(6).titled(numbered("Blatt ")).linked(), pg(-1).titled(numbered("Blatt "))}));
    r.push_back({{"VEA"}, true, abcd, "Formular 11c Steuerklärung für Vereine, Stiftungen und übrige jur. Personen",
                 {pg(160).du(), pg(162), pg(164), pg(11)}});
    // The fifth page of the form whose pages A to D stand in the KJA row; it has a group and a
    // mask of its own.
    r.push_back({{"K5A"}, false, "A---", "Formular 11e FB für Personengesellschaften", {pg(1).titled(text("Seite 5"))}});
    r.push_back({{"HBL"}, true, ab, "Formular 20 Holding- und Domizilgesellschaften",
                 {pg(2).du().titled(text("Seite 1")), pg(2).titled(text("Seite 2"))}});
    r.push_back(series({"MA", 10, 1}, false, "A---", kMeldung, {pg(160).du().linked()}));
    r.push_back({{"SSL"}, true, ab, "Formular 19 Grundlagen für die Steuerausscheidung",
                 {pg(1).du().titled(text("Seite 1")), pg(-1).titled(text("Seite 2"))}});
    r.push_back(series({"G", 10, 2}, false, "A---", "Formular 19.1 Grundlagen für die Steuerausscheidung",
                       {pg(0).titled(numbered("Zusatzblatt ")).linked()}));
    r.push_back({{"HJ0"}, true, ab, "Formular 15 Liegenschaften",
                 {pg(2).du().titled(text("Seite 1")).list(), pg(5).titled(text("Seite 2")).list()}});
    r.push_back(series({"H", 20, 2}, false, "A---", "Formular 15.1 Veräusserungsgewinn Liegenschaften",
                       {pg(4).titled(numbered("Liegenschaft ")).linked()}));
    // The menu uses this one group with three form codes (BV, BK, BC). One row serves them all,
    // because the form code is taken from the key and the title from the menu entry.
    r.push_back({{"BCA"}, false, "A---", "", {pg(0)}});
    r.push_back({{"B1A"}, false, "A---", "", {pg(0).printOnly()}});
    r.push_back({{"KJA"}, true, abcd, "Formular 11e FB für Personengesellschaften", {pg(5).du(), pg(6), pg(10), pg(10)}});
    r.push_back(series({"A", 10, 2}, false, "A---", "Abschreibungen", {pg(5).titled(kEntry).linked()}));
    r.push_back({{"AAA"}, true, ab, "Formular 17 Abschreibungen und Rückstellungen",
                 {pg(5).du().titled(text("Abschreibungen")), pg(4).titled(text("Rückstellungen"))}});
    return r;
  }();
  return rows;
}

const CatalogueRow* rowOf(const QString& group) {
  // Every group of a series is entered singly, so "H07" is found directly. If two rows named the
  // same group, the earlier row would win.
  static const QHash<QString, const CatalogueRow*> byGroup = [] {
    QHash<QString, const CatalogueRow*> index;
    for (const CatalogueRow& row : catalogue())
      for (const QString& g : row.groups)
        if (!index.contains(g)) index.insert(g, &row);
    return index;
  }();
  return byGroup.value(group, nullptr);
}

// The groups whose first page is offered in the previous-year takeover.
const QSet<QString> kTakeoverGroups = {"GHS", "WJV", "SJV", "HJ0", "ABA", "AAA", "VEA", "KJA", "D3L", "D2L",
                                     "SSL", "HBL", "MA0", "RVA", "ZIA", "VL0", "DA2", "G2A", "VSA", "VTA",
                                     "PGA", "EPA", "GOS", "GJS", "G3S", "BS0", "M8A"};

}  // namespace

void GrCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  // "GHS GHA" gives the group "GHS", the form code "GH" and, by its last letter, the first page.
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  // For a group with a row the flag counts only on pages marked du(). Groups of the set without a
  // row, such as RVA, hand it on to the federal pages.
  const std::int16_t takeover = kTakeoverGroups.contains(group) && firstPage ? 1 : 0;
  const CatalogueRow* row = rowOf(group);
  if (row == nullptr) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  // Without this return, "GHS GHB" would define all four pages of GHS a second time.
  if (row->firstKeyOnly && !firstPage) return;

  const QString entryCaption = core::PullAmpersand(caption);
  QString title;
  if (qstrcmp(row->caption, kMeldung) == 0) title = core::GetSprachText(QStringLiteral("mnuMeldungKK"));
  else if (*row->caption == '\0') title = entryCaption;
  else title = QString::fromUtf8(row->caption);

  const bool inSeries = row->series.prefix != nullptr;
  const int sheet = inSeries ? sheetNumber(row->series, group) : 0;
  // sheet counts from 1 and groupOf from 0, so passing sheet unchanged names the following sheet:
  // "H07" is sheet 8 and leads to "H08". The last one, "H19", is sheet 20, not below the count of
  // 20, and gets no next sheet.
  const QString nextSheet = inSeries && sheet < row->series.count
                                ? groupOf(row->series, sheet) + QLatin1Char(' ') + formCode
                                : QString();

  std::size_t page = 0;
  for (const QChar letter : QString::fromLatin1(row->mask)) {
    if (letter == QLatin1Char('-')) continue;
    // page moves on only for letters, so the entries stay in step with the mask when it holds '-'.
    const PageEntry& entry = row->pages.at(page++);
    forms::MakeFormArgs args;
    // Kept at four characters with its blank, unlike group, which is trimmed for the lookup.
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = letter;
    args.pages = QString::fromLatin1(row->mask);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = entry.vd;
    args.caption = title;
    switch (entry.label.kind) {
      case Label::None:
        break;
      case Label::Text:
        args.caption2 = QString::fromUtf8(entry.label.text);
        break;
      case Label::Numbered:
        args.caption2 = QString::fromUtf8(entry.label.text) + QString::number(sheet);
        break;
      case Label::Entry:
        args.caption2 = entryCaption;
        break;
    }
    args.width = 210;
    args.height = 297;
    if (entry.link) args.dialogForm = nextSheet;
    args.formStyle = entry.formStyle;
    args.menuIndex = entry.menuIndex;
    args.takeover = entry.takeover ? takeover : std::int16_t{0};
    args.OnlyDruck = entry.onlyDruck;
    forms::MakeForm(args);
  }
}

}  // namespace canton::gr
