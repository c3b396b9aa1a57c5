/*
 * Registers the pages of a form when its menu entry is processed. MakeTaxForms splits the menu key
 * into group and form code, finds the group's row through rowOf and calls forms::MakeForm once for
 * each page letter in the row's mask; a group without a row goes to the federal definition. The
 * rows are built once, on first use, and rowOf keeps pointers into them, so the table must stay
 * unchanged afterwards. Titles and labels are stored as descriptions and become text on each call,
 * because they may depend on language, sheet number or menu caption.
 */
#include "canton/so/SoCantonLayer.h"

#include "core/FederalForms.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <vector>

namespace canton::so {
namespace {

// Where a page's second caption comes from: none (MakeForm's default), a fixed text, a text
// and the sheet number counted from 1 with the blank of its sign ("Blatt  1"), a language
// text, a blank and the sheet's own number ("Beiblatt 1"), the language text "Blatt" with the
// number as before, or the caption of the registering menu entry.
struct Label {
  enum Kind { None, Text, Counted, TextAndSheet, TextCounted, Entry } kind = None;
  // A bare pointer that the static table keeps for the whole run, so it must point to a string
  // literal or other static text. The same holds for the texts in PageEntry, Title and
  // CatalogueRow.
  const char* text = "";
};

constexpr Label fixed(const char* t) { return {Label::Text, t}; }
constexpr Label counted(const char* t) { return {Label::Counted, t}; }
constexpr Label kEntryLabel{Label::Entry};

// What the catalogue decides of one page; built as pg(AnzVD) and the changes to it.
struct PageEntry {
  std::int16_t vd = 0;
  Label label;
  bool next = false;  // names the next sheet of the series
  bool landscape = false;
  std::int32_t formStyle = 0;
  std::int32_t menuIndex = 0;
  const char* caption = nullptr;  // the page's own title, else the row's
  const char* takeoverCaption = "";

  constexpr PageEntry titled(Label l) const { return with([l](PageEntry& p) { p.label = l; }); }
  constexpr PageEntry linked() const { return with([](PageEntry& p) { p.next = true; }); }
  constexpr PageEntry wide() const { return with([](PageEntry& p) { p.landscape = true; }); }
  constexpr PageEntry list() const { return with([](PageEntry& p) { p.formStyle = -1; }); }
  constexpr PageEntry alone() const { return with([](PageEntry& p) { p.menuIndex = 1; }); }
  constexpr PageEntry own(const char* c) const { return with([c](PageEntry& p) { p.caption = c; }); }
  constexpr PageEntry inTakeover(const char* c) const { return with([c](PageEntry& p) { p.takeoverCaption = c; }); }

 private:
  // Works on a copy and returns it, so the changes can be chained onto pg() in a constant
  // expression and leave the entry they start from as it was. Each change sets one field, so the
  // order in a chain does not matter.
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

// The title of a form: a fixed text, a language text, or the caption of the menu entry.
struct Title {
  enum Kind { Fixed, Language, Entry } kind = Fixed;
  const char* text = "";
};

constexpr Title title(const char* t) { return {Title::Fixed, t}; }
constexpr Title language(const char* key) { return {Title::Language, key}; }
constexpr Title kEntryTitle{Title::Entry};

// The rows are filled by position, so a new or moved field shifts the meaning of every initializer
// in catalogue(). The pages must hold one entry for each letter of the mask, in the same order.
struct CatalogueRow {
  QStringList groups;
  bool firstKeyOnly = true;  // pages B to D come with the entry of page A
  const char* mask = "A---";
  Title caption;
  std::vector<PageEntry> pages;
  // At most 9, because MakeTaxForms reads the sheet number from a single character of the group.
  int lastSheet = -1;  // the last sheet number of a series; -1: a single form
  bool colored = false;
};

// The groups "<prefix><first>" … "<prefix><last>" of a series.
QStringList series(const char* prefix, int first, int last) {
  QStringList groups;
  for (int sheet = first; sheet <= last; ++sheet) groups << QLatin1String(prefix) + QString::number(sheet);
  return groups;
}

const std::vector<CatalogueRow>& catalogue() {
  static const std::vector<CatalogueRow> rows = [] {
    const char* ab = "AB--";
    const char* abcd = "ABCD";
    const Label blatt = counted("Blatt ");
    std::vector<CatalogueRow> r;
    r.push_back({{"GHS"}, true, abcd, title("Steuererklärung"), {pg(160), pg(160), pg(160), pg(160)}});
    r.push_back({{"VJS"}, true, abcd, title("Steuererklärung für Vereine"), {pg(160), pg(160), pg(160), pg(160)}});
    r.push_back({series("E0", 0, 3), true, ab, title("EB-10 Abschreibungen und Aufwertungen"),
                 {pg(160).titled(blatt).linked(), pg(160).titled(blatt).linked()}, 3});
    r.push_back({series("E1", 0, 3), true, ab, title("EB-11 Rückstellungen und Wertberichtigungen"),
                 {pg(1).titled(blatt).linked(), pg(0).titled(blatt).linked()}, 3});
    r.push_back({series("E2", 0, 9), true, ab, title("EB-12 Leistungen an Aktionäre und ..."),
                 {pg(160).titled(blatt).linked(), pg(160).titled(blatt)}, 9});
    r.push_back({series("E3", 0, 3), true, ab, title("EB-13 Leistungen an/von Mutter ..."),
                 {pg(160).titled(blatt).linked().inTakeover(" EB-13 / EB-17"),
                  pg(160).titled(blatt).linked().list().own("EB-17 Wertschriftenverzeichnis")},
                 3});
    r.push_back({{"E4A"}, false, "A---", kEntryTitle, {pg(160)}});
    // The sheets of EB-15 and EB-16 are not moved forward when one is deleted: the first
    // sheet holds what the others read.
    r.push_back({series("E5", 0, 3), true, ab, title("EB-15 Angaben über Beteiligungen"),
                 {pg(160).titled(blatt), pg(160).titled(blatt).wide()}, 3});
    r.push_back({{"S00", "S01", "S02", "S03"}, true, ab, title("EB-16 Steuerausscheidung"),
                 {pg(160).titled(kEntryLabel), pg(160).titled(kEntryLabel)}, 3});
    r.push_back({series("E8", 0, 3), true, ab, title("EB-18 Angaben über Leistungen an Geschäfsleiter"),
                 {pg(160).titled(blatt).linked(), pg(160).titled(blatt).linked()}, 3});
    {
      QStringList groups;
      // Pads to two digits, giving N00 to N09, so that the sheet digit stands at the third
      // character as in the other series.
      for (int sheet = 0; sheet <= 9; ++sheet) groups << QStringLiteral("N%1").arg(sheet, 2, 10, QLatin1Char('0'));
      r.push_back({groups, true, "A---", title("EB-19 Nachweis über Veränderung der Gestehungskosten"),
                   {pg(10).titled(blatt).linked().wide()}, 9});
    }
    r.push_back({{"HIA"}, false, "A---", title("EB-20 Ergänzungsblatt für Immobilien bei Holdinggesellschaften"),
                 {pg(1).titled(fixed("Blatt 1"))}});
    r.push_back({{"KKA"}, true, abcd, language("FB für Kollektiv- und Kommanditgesellschaften"),
                 {pg(160), pg(160), pg(160), pg(160)}});
    const char* einlage = "Einlageblatt zum FB für Kollektiv und Kommanditgesellschaften";
    r.push_back({{"BUA"}, true, ab, language(einlage), {pg(160), pg(160).wide()}});
    // This series starts at 1 and its label shows the sheet's own number without adding one: BK2
    // becomes the language text for "Beiblatt" followed by " 2", and its next sheet is BK3.
    r.push_back({series("BK", 1, 3), false, "A---", language(einlage),
                 {pg(160).titled({Label::TextAndSheet, "Beiblatt"}).linked().wide()}, 3});
    const Label wkBlatt{Label::TextCounted, "Blatt"};
    r.push_back({series("WK", 0, 3), true, ab, language("mnuWertschriftenKollek"),
                 {pg(160).titled(wkBlatt).linked().wide().list(), pg(160).titled(wkBlatt).wide().list().alone()}, 3});
    // The -1 only repeats the default of lastSheet, so that the field after it, colored, can be
    // set.
    r.push_back({{"BVA"}, false, "A---", kEntryTitle, {pg(0).titled(fixed(" "))}, -1, true});
    r.push_back({{"BCA"}, false, "A---", kEntryTitle, {pg(1).titled(fixed(" "))}, -1, true});
    r.push_back({{"B1A"}, false, "A---", kEntryTitle, {pg(-1).titled(fixed(" "))}, -1, true});
    return r;
  }();
  return rows;
}

const CatalogueRow* rowOf(const QString& group) {
  // Built from catalogue() on the first call. Each group may stand in one row only, since a second
  // insert would replace the first without notice.
  static const QHash<QString, const CatalogueRow*> byGroup = [] {
    QHash<QString, const CatalogueRow*> index;
    for (const CatalogueRow& row : catalogue())
      for (const QString& g : row.groups) index.insert(g, &row);
    return index;
  }();
  return byGroup.value(group, nullptr);
}

// The groups whose first page is offered in the previous-year takeover.
const QSet<QString> kTakeoverGroups = {"GHS", "VJS", "E00", "E10", "E20", "E30", "E4A", "E50", "E80",
                                       "S00", "WJ0", "DA2", "RVA", "VL0", "G2A", "VSA", "VTA", "PGA",
                                       "BLA", "L00", "EPA", "KKA", "BUA", "WK0", "MA0", "M8A", "ZIA"};

// A number with the blank that stands for its sign.
QString withSign(int n) { return QLatin1Char(' ') + QString::number(n); }

}  // namespace

void SoCantonLayer::MakeTaxForms(const QString& menuKey, const QString& caption, std::int32_t) {
  // The group fills the first four characters, padded with a blank, and the form code the next
  // two: "GHS GHA" gives group "GHS", code "GH" and the first page.
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool firstPage = menuKey.endsWith(QLatin1Char('A'));
  // The set also names groups that have no row here, such as "DA2"; their flag is handed on to the
  // federal definition below. Of a series only the first sheet is listed, so E50 can get 1 while
  // E51 gets 0.
  const std::int16_t takeover = kTakeoverGroups.contains(group) && firstPage ? 1 : 0;
  const CatalogueRow* row = rowOf(group);
  if (row == nullptr) {
    core::federalForms().DefineFederalPages(menuKey, caption, 0, takeover);
    return;
  }
  // The key of page A has already registered all pages of such a row, so going on for the key of
  // page B would register them a second time. Rows with firstKeyOnly false register their page for
  // whatever key arrives.
  if (row->firstKeyOnly && !firstPage) return;

  const QString entryCaption = core::PullAmpersand(caption);
  QString formTitle;
  switch (row->caption.kind) {
    case Title::Fixed: formTitle = QString::fromUtf8(row->caption.text); break;
    case Title::Language: formTitle = core::GetSprachText(QString::fromUtf8(row->caption.text)); break;
    case Title::Entry: formTitle = entryCaption; break;
  }

  const bool inSeries = row->lastSheet >= 0;
  // The third character is the sheet number: "E02" gives 2 and "N07" gives 7. A single form counts
  // as sheet 0, as its third character is usually a letter.
  const int sheet = inSeries ? group.at(2).digitValue() : 0;
  // Built in the form of a menu key without its page letter: group "E01" with code "E0" gives "E02
  // E0". The last sheet, here E03, has no successor and gets an empty string.
  const QString nextSheet = inSeries && sheet < row->lastSheet
                                ? group.left(2) + QString::number(sheet + 1) + QLatin1Char(' ') + formCode
                                : QString();

  std::size_t index = 0;
  for (const QChar letter : QString::fromLatin1(row->mask)) {
    if (letter == QLatin1Char('-')) continue;
    // The index counts the letters found, not the positions in the mask, so "AB--" uses entries 0
    // and 1. With fewer entries than letters, at() throws instead of reading past the end.
    const PageEntry& entry = row->pages.at(index);
    forms::MakeFormArgs args;
    args.DBField = menuKey.left(4);
    args.formCode = formCode;
    args.pageLetter = letter;
    args.pages = QString::fromLatin1(row->mask);
    args.AnzVA = args.AnzVN = args.AnzVR = -1;
    args.AnzVD = entry.vd;
    args.colored = row->colored ? 1 : 0;
    args.caption = entry.caption != nullptr ? QString::fromUtf8(entry.caption) : formTitle;
    const QString text = QString::fromUtf8(entry.label.text);
    switch (entry.label.kind) {
      case Label::None: break;
      case Label::Text: args.caption2 = text; break;
      // The text from the table ends in a blank and withSign adds another, so sheet E02 is
      // labelled "Blatt  3", with two blanks.
      case Label::Counted: args.caption2 = text + withSign(sheet + 1); break;
      case Label::TextAndSheet: args.caption2 = core::GetSprachText(text) + QLatin1Char(' ') + QString::number(sheet); break;
      case Label::TextCounted: args.caption2 = core::GetSprachText(text) + QLatin1Char(' ') + withSign(sheet + 1); break;
      case Label::Entry: args.caption2 = entryCaption; break;
    }
    args.width = entry.landscape ? 297 : 210;
    args.height = entry.landscape ? 210 : 297;
    // Only linked pages pass the next sheet on. Page B of the E2 series is not linked, so there
    // the argument keeps its default although nextSheet is set.
    if (entry.next) args.dialogForm = nextSheet;
    args.formStyle = entry.formStyle;
    args.menuIndex = entry.menuIndex;
    // The takeover flag belongs to the form as a whole, so only its first page carries it and the
    // later pages get 0.
    args.takeover = index == 0 ? takeover : std::int16_t{0};
    args.takeoverCaption = QString::fromUtf8(entry.takeoverCaption);
    forms::MakeForm(args);
    ++index;
  }
}

}  // namespace canton::so
