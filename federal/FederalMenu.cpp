/*
 * Turns a federal form code into menu entries: BuildFederalFormsMenu finds the row with that code,
 * expands its entries sheet by sheet and hands each one to shell::MakeMenu. The rows are rebuilt
 * on every call, because captions depend on the user's language and one key prefix depends on the
 * project's canton. Some series take their upper bound from run state, which lastSheet reads just
 * before the series is expanded. The two-part keys have the layout that DefineFederalPages takes
 * apart, so a changed prefix must also be changed in pageRows where its group is listed.
 */
#include "federal/FederalCatalogue.h"
#include "federal/SheetSeries.h"

#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "shell/MenuModel.h"

#include <QStringList>

#include <vector>

namespace federal {
namespace {

// Where the last sheet number of a series comes from.
enum class Last { Fixed, SalaryCertificates, ParticipationSheets, ChangeOfCostSheets };

// One entry, or a series of entries for n = first … last: the caption is `text` as it stands
// followed by `tail`; tail and key carry the sheet placeholders of sheetText.
struct MenuEntry {
  // With the defaults, first and last are both 0, so the loop in BuildFederalFormsMenu runs once
  // and gives a single entry. A series whose last lies below first gives none.
  MenuEntry(QString text, QString tail, QString key, std::int16_t kind, bool startFlag = true, int first = 0, int last = 0,
            Last lastFrom = Last::Fixed)
      : text(std::move(text)),
        tail(std::move(tail)),
        key(std::move(key)),
        kind(kind),
        startFlag(startFlag),
        first(first),
        last(last),
        lastFrom(lastFrom) {}
  QString text;
  QString tail;
  QString key;
  std::int16_t kind;
  bool startFlag;  // the entry receives the caller's start flag
  int first;
  int last;
  // For a value other than Fixed, `last` is ignored and lastSheet supplies the bound.
  Last lastFrom;
};

// Entries are issued in vector order, so a kSub heading is listed ahead of the kItem entries that
// belong to it.
struct MenuRow {
  QString code;
  std::vector<MenuEntry> entries;
};

constexpr std::int16_t kSub = shell::kSubMenu;
constexpr std::int16_t kItem = shell::kSubCommand;
constexpr std::int16_t kDirect = shell::kCommand;

// The entries of every federal form code, in menu order, in the user's language.
std::vector<MenuRow> menuRows() {
  const QString blatt = core::GetSprachText(QStringLiteral("Blatt"));
  const QString seite = core::GetSprachText(QStringLiteral("Seite"));
  const QString formular = core::GetSprachText(QStringLiteral("Formular"));
  const QString beteiligung = core::GetSprachText(QStringLiteral("Beteiligung"));
  const QString beiblatt = core::GetSprachText(QStringLiteral("Beiblatt"));
  const QString vereine = core::GetSprachText(QStringLiteral("Steuererklärung für Vereine"));
  const QString kollektiv = core::GetSprachText(QStringLiteral("FB für Kollektiv- und Kommanditgesellschaften"));
  const QString einlage = core::GetSprachText(QStringLiteral("Einlageblatt zum FB für Kollektiv und Kommanditgesellschaften"));
  const QString kanton = core::gProjekt().Kanton();
  // GE and SG use Y for the numbered VTA sheets, the other cantons V: sheet 1 is "Y01 VTA" or "V01
  // VTA". firstVT in pageRows makes the same choice; if the two differed, VTA would lead on to a
  // sheet that the menu does not list.
  const QString vt = kanton == QLatin1String("GE") || kanton == QLatin1String("SG") ? QStringLiteral("Y") : QStringLiteral("V");
  const QString amp = QStringLiteral("&");

  // A form of four pages whose first page alone carries the start flag.
  const auto fourPages = [&](const QString& title, const QString& sub, const QString& group) {
    // Page A is an entry of its own because it takes the start flag, which the series must not
    // pass on. The series then covers n = 1 to 3, so group "VJS VJ" gives "VJS VJA" first and "VJS
    // VJB" to "VJS VJD" after it.
    return std::vector<MenuEntry>{{title, {}, sub, kSub, false},
                                  {seite, QStringLiteral(" &1"), group + QLatin1Char('A'), kItem},
                                  {seite, QStringLiteral(" &{n1}"), group + QStringLiteral("{L}"), kItem, false, 1, 3}};
  };
  // A list of four sheets "XX0 XXA" … "XX3 XXA".
  const auto fourSheets = [&](const QString& title, const QString& code) {
    // Keys count from 0 but captions from 1: for code "WJ", n = 2 has the key "WJ2 WJA" and is
    // shown as sheet 3.
    const QString sheetKey = code + QStringLiteral("{n} ") + code + QLatin1Char('A');
    return std::vector<MenuEntry>{{title, {}, code, kSub}, {blatt, QStringLiteral(" &{n1}"), sheetKey, kItem, true, 0, 3}};
  };
  // A form of `pages` pages "Seite &1" …
  const auto pagesOf = [&](const QString& title, const QString& tail, const QString& sub, const QString& group, int pages,
                           bool subStart = true) {
    // n starts at 0, so group "RVA RV" with two pages gives "RVA RVA" and "RVA RVB". subStart
    // governs the heading alone; the pages take the start flag either way.
    return std::vector<MenuEntry>{{title, tail, sub, kSub, subStart},
                                  {seite, QStringLiteral(" &{n1}"), group + QStringLiteral("{L}"), kItem, true, 0, pages - 1}};
  };

  // A code must stand in one row only, as the search stops at the first match. The BS series is
  // cut in three because the ampersand moves: sheets 1 to 9 have it before the digit, sheet 10
  // before its 0, and sheets 11 to 16 have none.
  return {
      {"SS",
       {{QStringLiteral("Interkantonale Steuerausscheidung"), {}, "SSA", kSub},
        {blatt, " &{nn1}", "SS{n} SSA", kItem, false, 0, 6}}},
      {"M8A",
       {{formular, " 10&8", "M8A", kSub},
        {blatt, " 0&1", "M8A M8A", kItem},
        {blatt, " &{nn1}", "M{nn} M8A", kItem, false, 1, 9}}},
      {"ZIA", {{formular, " 826", "ZIA ZIA", kDirect}}},
      {"VJ", fourPages(vereine, "VJS", "VJS VJ")},
      {"KK", fourPages(kollektiv, "KKA", "KKA KK")},
      {"KL", fourPages(kollektiv, "KLA", "KLA KL")},
      {"BU",
       {{einlage, {}, "BUA", kSub, false},
        {einlage, {}, "BUA BUA", kItem, false},
        {beiblatt, " &{n}", "BK{n} BKA", kItem, false, 1, 3}}},
      {"RVA", pagesOf(formular, " R2&5", "RVA", "RVA RV", 2)},
      {"DA2", pagesOf(QStringLiteral("DA-&2"), {}, "DA2", "DA2 D2", 2)},
      {"D3L", pagesOf(QStringLiteral("DA-&3"), {}, "DA3", "D3L D3", 2)},
      {"E2A", {{QStringLiteral("&Ergänzungsblatt zu DA-2"), {}, "E2A", kDirect}}},
      {"LA",
       {{core::GetSprachText(QStringLiteral("mnuLohnausweisJUR")), {}, "LAA", kSub},
        {blatt, " &{nn1}", "L{nn} LAA", kItem, false, 0, 0, Last::SalaryCertificates}}},
      {"BEA", {{QStringLiteral("Beteiligungsab&zug (Kanton)"), {}, "BEA BEA", kDirect}}},
      {"VSA", pagesOf(formular, " 10&3", "VSA", "VSA VS", 3, false)},
      {"PGA", pagesOf(formular, " 11&0", "PGA", "PGA PG", 3, false)},
      {"VTA",
       {{formular, " 10&6", "VTA", kSub},
        {blatt, " 0&1", "VTA VTA", kItem},
        {blatt, " &{nn1}", vt + "{nn} VTA", kItem, false, 1, 9}}},
      {"BS",
       {{amp + core::GetSprachText(QStringLiteral("Bescheinigungen")), {}, "BS", kSub},
        {blatt, " &{n1}", "BS{x} BSA", kItem, true, 0, 8},
        {blatt, " 1&0", "BS9 BSA", kItem, true, 9, 9},
        {blatt, " {n1}", "BS{x} BSA", kItem, true, 10, 15}}},
      {"WJ", fourSheets(core::GetSprachText(QStringLiteral("mnuWertschriften")), "WJ")},
      {"WK", fourSheets(core::GetSprachText(QStringLiteral("mnuWertschriftenKollek")), "WK")},
      {"BLA", pagesOf(formular, " &12", "BLA", "BLA BL", 2)},
      {"SJ", fourSheets(core::GetSprachText(QStringLiteral("Schuldenverzeichnis")), "SJ")},
      {"SK", fourSheets(core::GetSprachText(QStringLiteral("SchuldenverzeichnisKK")), "SK")},
      {"AB",
       {{amp + core::GetSprachText(QStringLiteral("Angaben über Beteiligungen")), {}, "AB", kSub},
        {blatt, " &1", "ABA ABA", kItem},
        {blatt, " &{n1}", "AB{n} ABA", kItem, true, 1, 0, Last::ParticipationSheets}}},
      {"NA",
       {{core::GetSprachText(QStringLiteral("Veränderung der Gestehungskosten von Beteiligungen")), {}, "NAA", kSub, false},
        {beteiligung, " &{nn1}", "N{nn} NAA", kItem, false, 0, 0, Last::ChangeOfCostSheets}}},
      {"AW", {{core::GetSprachText(QStringLiteral("Auszug aus Waren o. Fabrik.-Konto")), {}, "AWA AWA", kDirect}}},
      {"MA",
       {{core::GetSprachText(QStringLiteral("mnuMeldungKK")), {}, "MAA", kSub},
        {blatt, " &{n1}", "MA{n} MAA", kItem, true, 0, 4}}},
      {"HFO", {{amp + core::GetSprachText(QStringLiteral("Beilagen")), {}, "BBA BBA", kDirect}}},
      {"EP", pagesOf(formular, " &7", "EP", "EPA EP", 3)},
      {"G2", pagesOf(formular, " 10&2", "G2A", "G2A G2", 3, false)},
  };
}

int lastSheet(const MenuEntry& entry) {
  const std::int16_t participation = core::runState().gMaxBeiblatt;
  switch (entry.lastFrom) {
    case Last::Fixed:
      return entry.last;
    case Last::SalaryCertificates:
      // The count is set before gLastSalaryCertificate() is read on the next line; keep this
      // order.
      SetSalaryCertificateCount();
      return gLastSalaryCertificate();
    case Last::ParticipationSheets:
      // With 0 participation sheets the AB series, which starts at 1, adds nothing after "ABA
      // ABA".
      return participation;
    case Last::ChangeOfCostSheets:
      // Five sheets are there from the start and each participation sheet adds five more: 0 gives
      // N00 to N04, 2 gives 14 and so N00 to N14. changeOfCost in pageRows ends its chain with the
      // same formula.
      return 5 * participation + 4;
  }
  return entry.last;
}

}  // namespace

// A form code without a row adds nothing. hideFlag reaches each entry unchanged, while entries
// whose startFlag is false get 0 in place of the caller's value.
void FederalCatalogue::BuildFederalFormsMenu(const QString& formCode, std::int16_t& menuGroup, std::int16_t hideFlag,
                                             std::int16_t startFlag) {
  for (const MenuRow& row : menuRows()) {
    if (row.code != formCode) continue;
    for (const MenuEntry& entry : row.entries) {
      const int last = lastSheet(entry);
      // Both bounds are inclusive. Only tail and key go through sheetText, so a placeholder in
      // `text` would appear in the menu as it stands.
      for (int n = entry.first; n <= last; ++n)
        shell::MakeMenu(entry.text + sheetText(entry.tail, n), sheetText(entry.key, n), entry.kind, menuGroup, 0, hideFlag,
                        entry.startFlag ? startFlag : std::int16_t{0});
    }
    return;
  }
}

}  // namespace federal
