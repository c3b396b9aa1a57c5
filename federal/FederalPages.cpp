/*
 * Registers the pages behind a federal menu entry: DefineFederalPages splits the menu key into
 * group and form code, finds the row of pageRows that lists the group and calls forms::MakeForm
 * once for each page of that row. The rows are rebuilt on each call, since language, canton and
 * the number of participation sheets go into them. Sheets of a series form a chain in which each
 * sheet carries the key of the next one, until the row's limit is reached. The group prefixes and
 * limits have to agree with the series that menuRows lists.
 */
#include "federal/FederalCatalogue.h"
#include "federal/SheetSeries.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "forms/FormHelpers.h"

#include <QStringList>

#include <array>
#include <vector>

namespace federal {
namespace {

// What a page's title is: none, the registering menu entry's caption, or a text with the
// sheet placeholders of sheetText.
struct Title {
  // Not explicit, so that the page tables can write {} for no title and a braced text for a fixed
  // one.
  Title(QString text = {}, bool menuCaption = false) : text(std::move(text)), menuCaption(menuCaption) {}
  QString text;
  // When set, `text` is ignored and the page title is the caption passed to DefineFederalPages.
  bool menuCaption;
};

// One page: its letter, title, counts VA/VN/VR/VD (-1 none), style and orientation.
struct PageSpec {
  PageSpec(char letter, Title title, std::array<std::int16_t, 4> counts, std::int32_t style = 0, bool landscape = false)
      : letter(letter), title(std::move(title)), counts(counts), style(style), landscape(landscape) {}
  // Must lie between 'A' and 'D', because it is turned into an index into a string of four
  // characters.
  char letter;
  Title title;
  std::array<std::int16_t, 4> counts;
  std::int32_t style;
  bool landscape;
};

// Caller passes the caller's takeover value to the first page and 0 to the others; Never gives 0
// and Always gives 1 on every page of the row.
enum class Takeover { Caller, Never, Always };

// One row: the groups it serves and how their sheets register. The next sheet is `next` with
// the sheet placeholders and "{g}" (the group's first two characters) and "{c}" (the form
// code) put in, while the sheet number is below `nextBelow`.
struct PageRow {
  PageRow(QStringList groups, bool pageAOnly, QString caption, std::vector<PageSpec> pages, QString next = {},
          int nextBelow = 0)
      : groups(std::move(groups)),
        pageAOnly(pageAOnly),
        caption(std::move(caption)),
        pages(std::move(pages)),
        next(std::move(next)),
        nextBelow(nextBelow) {}
  // Compared whole with the first four characters of the menu key, trimmed; a prefix does not
  // match.
  QStringList groups;
  // Set for forms whose pages have menu entries of their own: the key ending in A registers all
  // the pages, and the other keys must not register them again.
  bool pageAOnly;
  QString caption;  // empty: the caption of the registering menu entry
  std::vector<PageSpec> pages;
  QString next;
  // Exclusive: with 3, sheets 0 to 2 have a next sheet and sheet 3 ends the chain.
  int nextBelow;
  bool twoDigitSheets = false;  // the sheet number is characters 2 and 3 of the group
  bool colored = false;
  // When set, just the first page carries the next sheet's key; otherwise every page of the sheet
  // does.
  bool nextOnPageAOnly = false;
  Takeover takeover = Takeover::Caller;
};

// Both ends are inclusive: groups("SS", 0, 6) gives SS0 to SS6, and groups("L", 0, 25, true) gives
// L00 to L25 with a leading zero.
QStringList groups(const QString& prefix, int first, int last, bool twoDigits = false) {
  QStringList list;
  for (int n = first; n <= last; ++n)
    list << prefix + (twoDigits ? QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')) : QString::number(n));
  return list;
}

const Title kMenuCaption{QString(), true};

// The pages of the federal forms, in the user's language and for the build's canton.
std::vector<PageRow> pageRows() {
  const QString blatt = core::GetSprachText(QStringLiteral("Blatt"));
  const QString seite = core::GetSprachText(QStringLiteral("Seite"));
  const QString formular = core::GetSprachText(QStringLiteral("Formular"));
  const QString beiblatt = core::GetSprachText(QStringLiteral("Beiblatt"));
  const QString einlage = core::GetSprachText(QStringLiteral("Einlageblatt zum FB für Kollektiv und Kommanditgesellschaften"));
  const QString kanton = core::gProjekt().Kanton();
  const int participation = core::runState().gMaxBeiblatt;
  const Title sheet{blatt + QStringLiteral(" {n1}")};
  const QString form12 = kanton == QLatin1String("TI")   ? QStringLiteral("Allegato 5")
                         : kanton == QLatin1String("BL") ? QStringLiteral("EB 12")
                                                         : formular + QStringLiteral(" 12");
  // The letter has to match `vt` in menuRows, so that form VTA leads on to the first numbered
  // sheet in the menu.
  const QString firstVT =
      kanton == QLatin1String("GE") || kanton == QLatin1String("SG") ? QStringLiteral("Y01 VT") : QStringLiteral("V01 VT");

  const auto securities = [&](const QString& code, const QString& text) {
    // Page A alone triggers the registration of both landscape pages. Sheet WJ1 carries "WJ2 WJ"
    // as its next key, and WJ3 has none.
    return PageRow{groups(code, 0, 3), true, core::PullAmpersand(text),
                   {{'A', sheet, {45, 82, 2, 160}, -1, true}, {'B', sheet, {42, 85, 2, 160}, -1, true}},
                   code + QStringLiteral("{n1} ") + code, 3};
  };
  const auto debts = [&](const QString& code, const QString& text) {
    return PageRow{groups(code, 0, 3), true, text, {{'A', sheet, {56, 19, 3, 160}}, {'B', sheet, {51, 20, 3, 160}}},
                   code + QStringLiteral("{n1} ") + code, 3};
  };
  const auto partnership = [&](const QString& group) {
    return PageRow{{group}, true, core::GetSprachText(QStringLiteral("FB für Kollektiv- und Kommanditgesellschaften")),
                   {{'A', {}, {28, -1, -1, 160}}, {'B', {}, {4, 51, 13, 160}}, {'C', {}, {5, 159, 15, 160}},
                    {'D', {}, {14, 33, 3, 160}}}};
  };
  const auto withholding = [&](const QString& group, const QString& number) {
    return PageRow{{group}, true, formular + number,
                   {{'A', {}, {-1, -1, -1, 160}}, {'B', {}, {-1, -1, -1, 2}, -1}, {'C', {}, {-1, -1, -1, -1}}}};
  };

  PageRow da3{{"D3L"}, true, QStringLiteral("DA-3"),
              {{'A', {seite + QStringLiteral(" 1")}, {84, 57, 2, 1}, -1}, {'B', {seite + QStringLiteral(" 2")}, {13, 4, -1, 1}}}};
  da3.colored = true;
  // Sheet numbers have two digits here: "L07" is sheet 7 and leads to "L08 LA". The limit depends
  // on the canton, but a sheet above L25 would find no row and register nothing.
  PageRow salary{groups("L", 0, 25, true), false, core::GetSprachText(QStringLiteral("mnuLohnausweisJUR")),
                 {{'A', kMenuCaption, {38, 26, 1, 21}}}, QStringLiteral("L{nn1} LA"), salaryCertificateCount(kanton)};
  salary.twoDigitSheets = true;
  // With 2 participation sheets the limit is 14, so N13 leads to "N14 NA" and N14 ends the chain.
  // The groups reach N49, which is the limit for 9 participation sheets.
  PageRow changeOfCost{groups("N", 0, 49, true), false,
                       core::GetSprachText(QStringLiteral("Veränderung der Gestehungskosten von Beteiligungen")),
                       {{'A', kMenuCaption, {11, 84, 4, 160}, 0, true}}, QStringLiteral("N{nn1} NA"), 5 * participation + 4};
  changeOfCost.twoDigitSheets = true;
  // The sheets count from 1, so the title uses the number itself: BK1 leads to "BK2 BK", and BK3
  // is the last.
  PageRow supplements{{"BK1", "BK2", "BK3"}, false, einlage, {{'A', {beiblatt + QStringLiteral(" {n}")}, {15, 101, 14, 160}}},
                      QStringLiteral("BK{n1} BK"), 3};
  supplements.takeover = Takeover::Never;
  // The next key keeps the form code of the current key through {c}: with more than one
  // participation sheet, "AB1 ABA" leads to "AB2 AB".
  PageRow participations{QStringList{"ABA"} + groups("AB", 1, 9), true,
                         core::GetSprachText(QStringLiteral("Angaben über Beteiligungen")),
                         {{'A', kMenuCaption, {6, -1, -1, 160}}, {'B', kMenuCaption, {21, 62, 3, 160}, 0, true}},
                         QStringLiteral("AB{n1} {c}"), participation};
  participations.nextOnPageAOnly = true;
  // Copied after nextOnPageAOnly is set, so A2A inherits that switch along with the pages and the
  // caption. A switch set on participations further down would not reach the copy.
  PageRow participationsA2{participations};
  participationsA2.groups = QStringList{"A2A"};
  // A2A joins the AB series at its first sheet but keeps its own form code. Its limit of 1 does
  // not depend on the number of participation sheets.
  participationsA2.next = QStringLiteral("AB1 {c}");
  participationsA2.nextBelow = 1;
  // The empty caption makes both groups take the caption of the menu entry that registers them.
  PageRow lists{{"NOA", "BBA"}, false, {}, {{'A', {QStringLiteral(" ")}, {603, -1, -1, -1}, 2}}};
  lists.takeover = Takeover::Always;
  PageRow debtsKK = debts(QStringLiteral("SK"), core::GetSprachText(QStringLiteral("SchuldenverzeichnisKK")));
  debtsKK.nextOnPageAOnly = true;

  // A group listed in two rows would be served by the first one. {g} lets two prefixes share a
  // row: "V01" leads to "V02 VT" and "Y01" to "Y02 VT". The groups may reach further than the
  // chain: MA0 to MA9 have a row, but the chain ends at MA4, the last MA sheet in the menu.
  return {
      {groups("SS", 0, 6), false, QStringLiteral("Interkantonale Steuerausscheidung"), {{'A', kMenuCaption, {-1, -1, -1, 19}}},
       QStringLiteral("SS{n1} SS"), 6},
      da3,
      {QStringList{"M8A"} + groups("M0", 1, 9), false, formular + QStringLiteral(" 108"), {{'A', kMenuCaption, {24, 4, 1, 160}}},
       QStringLiteral("M0{n1} M8"), 9},
      {{"ZIA"}, false, formular + QStringLiteral(" 826"), {{'A', {}, {-1, -1, -1, 3}, -1}}},
      salary,
      {{"VJS"}, true, core::GetSprachText(QStringLiteral("Steuererklärung für Vereine")),
       {{'A', {}, {28, -1, -1, 160}}, {'B', {}, {2, 47, 11, 160}}, {'C', {}, {9, 44, 6, 160}}, {'D', {}, {18, 25, 3, 160}}}},
      {{"RVA"}, true, formular + QStringLiteral(" R25"), {{'A', {}, {75, 24, 2, 160}, -1}, {'B', {}, {0, -1, -1, 160}}}},
      {{"DA2"}, true, QStringLiteral("DA-2"), {{'A', {}, {86, 70, 4, 160}, -1}, {'B', {}, {15, 3, -1, 160}}}},
      {{"E2A"}, false, QStringLiteral("Ergänzungsblatt zu DA-2"), {{'A', {}, {119, 79, 2, 160}, -1}}},
      {groups("VL", 0, 3) + groups("R9", 0, 3), true, formular + QStringLiteral(" R19"),
       {{'A', sheet, {157, 59, 0, 160}, -1}, {'B', sheet, {0, -1, -1, 160}}}, QStringLiteral("{g}{n1} {c}"), 3},
      {{"BEA"}, false, QStringLiteral("Beteiligungsabzug"), {{'A', {}, {21, 62, 14, 160}, -1, true}}},
      withholding(QStringLiteral("VSA"), QStringLiteral(" 103")),
      withholding(QStringLiteral("PGA"), QStringLiteral(" 110")),
      {{"VTA"}, false, formular + QStringLiteral(" 106"), {{'A', kMenuCaption, {24, 4, 1, 160}}}, firstVT, 1},
      {groups("V0", 1, 9) + groups("Y0", 1, 9), false, formular + QStringLiteral(" 106"), {{'A', kMenuCaption, {24, 4, 1, 160}}},
       QStringLiteral("{g}{n1} VT"), 9},
      securities(QStringLiteral("WJ"), core::GetSprachText(QStringLiteral("mnuWertschriften"))),
      securities(QStringLiteral("WK"), core::GetSprachText(QStringLiteral("mnuWertschriftenKollek"))),
      partnership(QStringLiteral("KKA")),
      partnership(QStringLiteral("KLA")),
      {{"BUA"}, true, einlage, {{'A', {}, {10, 17, 6, 160}}, {'B', {}, {15, 101, 14, 160}}}},
      supplements,
      {{"BLA"}, true, form12, {{'A', {}, {-1, -1, -1, 160}}, {'B', {}, {-1, -1, -1, 160}}}},
      debts(QStringLiteral("SJ"), core::GetSprachText(QStringLiteral("Schuldenverzeichnis"))),
      debtsKK,
      participations,
      participationsA2,
      changeOfCost,
      {{"AWA"}, false, core::PullAmpersand(core::GetSprachText(QStringLiteral("Auszug aus Waren o. Fabrik.-Konto"))),
       {{'A', {}, {11, 17, 6, 160}}}},
      {groups("MA", 0, 9), false, core::PullAmpersand(core::GetSprachText(QStringLiteral("mnuMeldungKK"))),
       {{'A', {}, {18, 11, 2, 160}}}, QStringLiteral("MA{n1} MA"), 4},
      {{"EPA"}, true, formular + QStringLiteral(" 7"),
       {{'A', {seite + QStringLiteral("  1")}, {24, 14, 2, 160}}, {'B', {seite + QStringLiteral("  1")}, {0, -1, -1, 160}},
        {'C', {}, {-1, -1, -1, -1}}}},
      {{"G2A"}, true, formular + QStringLiteral(" 102"),
       {{'A', {}, {-1, -1, -1, 1}}, {'B', {}, {-1, -1, -1, 2}, -1}, {'C', {}, {-1, -1, -1, -1}}}},
      lists,
  };
}

}  // namespace

// Registers nothing when no row lists the key's group. The caption is used where a row has none of
// its own and for titles marked menuCaption; menuIndex goes to each page unchanged.
void FederalCatalogue::DefineFederalPages(const QString& menuKey, const QString& caption, std::int32_t menuIndex,
                                          std::int16_t takeover) {
  // The key has the group in characters 0 to 3, the form code in 4 and 5, and the page letter at
  // its end: "DA2 D2A" gives group "DA2", form code "D2" and page A.
  const QString group = menuKey.left(4).trimmed();
  const QString formCode = menuKey.mid(4, 2);
  const bool pageA = menuKey.endsWith(QLatin1Char('A'));
  for (const PageRow& row : pageRows()) {
    if (!row.groups.contains(group)) continue;
    // The pages of this form were described by the key ending in A, so the keys for B, C and D end
    // here without a call to MakeForm.
    if (row.pageAOnly && !pageA) return;
    const int n = sheetNumber(group, row.twoDigitSheets);
    QString next;
    // `next` stays empty for a row without a series and for the last sheet of one.
    if (!row.next.isEmpty() && n < row.nextBelow) {
      next = sheetText(row.next, n);
      // {g} and {c} are put in after sheetText has run, so sheetText has to leave these two
      // placeholders alone.
      next.replace(QLatin1String("{g}"), group.left(2));
      next.replace(QLatin1String("{c}"), formCode);
    }
    // One position for each letter from A to D: a form with pages A and B gives "AB--". The string
    // is finished before the loop below, because each page receives the complete set.
    QString pages = QStringLiteral("----");
    for (const PageSpec& page : row.pages) pages[page.letter - 'A'] = QLatin1Char(page.letter);
    for (const PageSpec& page : row.pages) {
      // Compares addresses, which works only while the loop variable is a reference into
      // row.pages; a copy would never count as the first page.
      const bool first = &page == &row.pages.front();
      forms::MakeFormArgs args;
      // Keeps the trailing blank that `group` has lost: "WJ0 WJA" gives "WJ0 ".
      args.DBField = menuKey.left(4);
      args.formCode = formCode;
      args.pageLetter = QLatin1Char(page.letter);
      args.pages = pages;
      args.AnzVA = page.counts[0];
      args.AnzVN = page.counts[1];
      args.AnzVR = page.counts[2];
      args.AnzVD = page.counts[3];
      args.colored = row.colored ? 1 : 0;
      args.caption = row.caption.isEmpty() ? caption : row.caption;
      args.caption2 = page.title.menuCaption ? caption : sheetText(page.title.text, n);
      args.width = page.landscape ? 297 : 210;
      args.height = page.landscape ? 210 : 297;
      args.dialogForm = first || !row.nextOnPageAOnly ? next : QString();
      args.formStyle = page.style;
      args.menuIndex = menuIndex;
      // Always is tested first and so wins on later pages too. In the other cases pages after the
      // first get 0, so the caller's value is passed on at most once per sheet.
      args.takeover = row.takeover == Takeover::Always ? 1
                      : row.takeover == Takeover::Never || !first ? 0
                                                                   : takeover;
      forms::MakeForm(args);
    }
    return;
  }
}

}  // namespace federal
