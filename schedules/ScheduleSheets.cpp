/*
 * Decides which schedules need a supplementary sheet and builds the state rows for them. Each
 * loaded schedule is measured against the lines its form can hold, then looked up in the fixed key
 * lists of the project's canton, and last turned into a row from its stored state. The canton,
 * DruckKV and the schedules come from shared state, so they must be set and the contents loaded
 * before a listing starts.
 */
#include "schedules/ScheduleSheets.h"

#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"

#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Projekt.h"
#include "core/Texts.h"

#include <QHash>

namespace schedules {
namespace {

// A canton's lists: keys wanted while DruckKV is off, while it is on, never, and keys wanted
// always but for the restriction. A key ending in "!" is not wanted when DruckMitForm asks, one
// ending in "^" only when it asks.
struct SheetLists {
  // The keys of a list are separated by blanks. Where a list runs over two literals, the first
  // must end in a blank, or two keys would fuse into one that matches nothing.
  const char* off = "";
  const char* on = "";
  const char* never = "";
  const char* restricted = "";
};

// Built once, on the first call. The strings of an entry follow the field order of SheetLists, and
// lists left out at the end stay empty.
const QHash<QString, SheetLists>& cantonLists() {
  static const QHash<QString, SheetLists> lists = {
      {QStringLiteral("AG"),
       {"WHVWHAVN018 WHVWHAVN034 D1AD1AVN045", "WH0WHAVN018 WH0WHAVN034 D10D1AVN045",
        "WHVWHBVN024 WHVWHCVN030 WH0WHBVN024 WH0WHCVN030 D1AD1AVN040 D10D1AVN040 USAUSAVN033 HC0HCAVX000 HC0HCAVX001 "
        "HC0HCAVX003"}},
      {QStringLiteral("AI"), {"WHVWHDVN165 WHVWHCVD332 D1LD1AVN084", "WH0WHDVN165 WH0WHCVD332 D10D1AVN084"}},
      {QStringLiteral("AR"),
       {"WHVWHDVN066 WHVWHDVN165 WHVWHCVN135 D1LD1AVN084", "WH0WHDVN066 WH0WHDVN165 WH0WHCVN135 D10D1AVN084"}},
      {QStringLiteral("BE"), {"F3LF3AVN132 WJLWJAVN050 D1LD1AVN084", "F30F3AVN132 WJ0WJAVN050 D10D1AVN084"}},
      {QStringLiteral("BL"), {"WHVWHCVN114 D1LD1BVN192", "WH0WHCVN114 D10D1BVN192"}},
      {QStringLiteral("BS"), {"WHVWHBVN096 WHVWHBVN101 D10D1AVN139", "WH0WHBVN096 WH0WHBVN101 D1VD1AVN139"}},
      {QStringLiteral("FR"), {"WHVWHBVN084 D1KD1BVN105", "WH0WHBVN084 D10D1BVN105"}},
      {QStringLiteral("GE"),
       {"WHVWHBVD282 WQVWQAVN096", "WH0WHBVD282 WQ0WQAVN096",
        "HC0HCAVN142 HC0HCAVN147 HC0HCBVN050 HC0HCBVN055 HC0HCBVN060 GFLGFCVN142 GFLGFCVN147"}},
      {QStringLiteral("GL"), {"WHVWHBVN190 WHVWHCVN130 D1LD1AVN084", "WH0WHBVN190 WH0WHCVN130 D10D1AVN084"}},
      {QStringLiteral("GR"),
       {"DULDUAVN096 WHVWHBVN078!", "DU0DUAVN096 WH0WHBVN078!",
        "GHSGHCVX001 AK0AKAVX000 LAMLACVX000 LAMLADVX000 LAFLACVX000 LAFLADVX000 HF0HFAVX000 Z00Z0AVX000 HCLHCAVX001 "
        "HCLHCAVX000 FWMFWBVX000 FWFFWBVX000"}},
      {QStringLiteral("JU"), {"WHVWHBVN084 D1LD1AVN084", "WH0WHBVN084 D10D1AVN084"}},
      {QStringLiteral("LU"),
       {"WHVWHBVN080! WHVWHBVN150! D4LD4BVD122!", "WH0WHBVN080! WH0WHBVN150! D40D4BVD122!", "WHVWHXVX000"}},
      {QStringLiteral("NE"),
       {"WHVWHBVN180 D1VD1AVN157", "WH0WHBVN180 D10D1AVN157", "WHVWHBVX001 AK0AKAVX000 AK0AKAVY000 AK0AKAVY001 AK0AKAVY002"}},
      {QStringLiteral("NW"), {"D1KD1AVN080 WHVWHBVN086!", "D10D1AVN080 WH0WHBVN086!"}},
      {QStringLiteral("OW"), {"WHVWHBVN156 D1KD1AVN120", "WH0WHBVN156 D10D1AVN120"}},
      {QStringLiteral("SG"), {"WHVWHBVN066 WHVWHCVN054 D1LD1AVN044", "WH0WHBVN066 WH0WHCVN054 D10D1AVN044"}},
      {QStringLiteral("SH"),
       {"D1VD1AVN056 D1VD1AVN120", "D10D1AVN056 D10D1AVN120",
        "WHVWHBVX100 WHVWHBVX101 D1VD1AVX100 D1VD1AVX101 WHVWHBVN072 WH0WHBVN072"}},
      {QStringLiteral("SO"), {"WHVWHBVN045! D1LD1BVN092!", "WH0WHBVN045! D10D1BVN092!"}},
      {QStringLiteral("SZ"), {"D1VD1AVN080!", "D10D1AVN080!", "WHVWHBVN049 WH0WHBVN049"}},
      {QStringLiteral("TG"), {"WHVWHBVN072! D1AD1BVN154!", "WH0WHBVN072! D10D1BVN154!"}},
      {QStringLiteral("TI"), {"WHVWHCVD393 WHVWHBVN125 D1LD1AVN084", "WH0WHCVD393 WH0WHBVN125 D10D1AVN084"}},
      {QStringLiteral("UR"), {"WHVWHCVN120 D1LD1AVN084", "WH0WHCVN120 D10D1AVN084"}},
      {QStringLiteral("VD"),
       {"WHVWHCVN118 WHVWHDVN063 PQLPQAVN063 PQLPQBVN063 D1LD1AVN049",
        "WH0WHCVN118 WH0WHDVN063 PQ0PQAVN063 PQ0PQBVN063 D10D1AVN049"}},
      {QStringLiteral("VS"), {"WHVWHBVN088 D1LD1BVN133", "WH0WHBVN088 D1VD1BVN133", "BWABWAVN060"}},
      {QStringLiteral("ZG"),
       {"D1AD1BVN221 D1AD1CVN030 D1AD1CVN070 D1AD1CVN020 D1AD1CVN060 WHVWHBVN198^ WHVWHCVA000^ WHVWHCVA048^ "
        "WHVWHCVA096^ WHVWHCVA102^",
        "D10D1BVN221 D10D1CVN030 D10D1CVN070 D10D1CVN020 D10D1CVN060 WH0WHBVN198^ WH0WHCVA000^ WH0WHCVA048^ "
        "WH0WHCVA096^ WH0WHCVA102^",
        "GHSGHAVX000 GHSGHAVX001 BLABLAVX000 ABAABAVX000"}},
      {QStringLiteral("ZH"),
       {"D1AD1BVN152!", "D10D1BVN152!", "WHVWHBVN072 WH0WHBVN072", "D3AD3BVN072! DA2D2BVN170!"}},
  };
  return lists;
}

// The entry of the key in a list: nothing, or its restriction mark (' ' none, '!' or '^').
std::optional<QChar> entryOf(const char* list, const QString& key) {
  for (const QString& entry : QString::fromLatin1(list).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QChar last = entry.back();
    const bool marked = last == QLatin1Char('!') || last == QLatin1Char('^');
    // The mark is cut off before the comparison, so the entry "WHVWHBVN078!" answers for the key
    // "WHVWHBVN078" and returns '!'. The match is exact, and the first one ends the search.
    if ((marked ? entry.chopped(1) : entry) == key) return marked ? last : QLatin1Char(' ');
  }
  return std::nullopt;
}

// The two marks are opposites, and an unmarked entry (' ') suits each dialog.
bool allowedFor(QChar mark, PrintDialog dialog) {
  if (mark == QLatin1Char('!')) return dialog != PrintDialog::DruckMitForm;
  if (mark == QLatin1Char('^')) return dialog == PrintDialog::DruckMitForm;
  return true;
}

}  // namespace

// The first list that holds the key decides, and the later ones are not consulted. For "ZG" the
// key "WHVWHBVN198" stands in the off list with "^": while DruckKV is 0 it is wanted by
// DruckMitForm and by no other dialog, and once DruckKV is set it is wanted by none.
bool ScheduleSheetWanted(const QString& key, PrintDialog dialog) {
  const auto found = cantonLists().constFind(core::gProjekt().Kanton());
  // A canton without lists restricts nothing; nor does a key that is in none of its canton's
  // lists.
  if (found == cantonLists().constEnd()) return true;
  const SheetLists& lists = *found;
  const bool printDetails = core::gProjekt().DruckKV != 0;
  if (const auto mark = entryOf(lists.off, key)) return !printDetails && allowedFor(*mark, dialog);
  if (const auto mark = entryOf(lists.on, key)) return printDetails && allowedFor(*mark, dialog);
  // A mark would have no effect in this list: being found is enough to refuse the key.
  if (entryOf(lists.never, key)) return false;
  if (const auto mark = entryOf(lists.restricted, key)) return allowedFor(*mark, dialog);
  return true;
}

// Rows are appended to those already there, so a caller who wants a fresh list must pass an empty
// one.
void ListOverflowSchedules(ScheduleStateRows& rows, PrintDialog dialog) {
  const bool geneva = core::gProjekt().Kanton() == QLatin1String("GE");
  for (const Aufstellung& schedule : scheduleState().gAufstellungen) {
    // The capacity and the type number are the canton's answers; their defaults read Data
    // and Typ themselves.
    core::CantonLayer& canton = core::cantonLayer();
    const int formRows = canton.AufstellungDatenZahl(schedule.key, schedule.Data);
    // Taken from the number at the head of the content, which spares splitting it into lines.
    const int lines = contentLineCount(schedule.Inhalt);
    // Type number 1 leaves one form row fewer for lines: with 20 rows, 20 lines already overflow,
    // while for other types it takes 21.
    const bool overflow = lines > formRows || (canton.AufstellungTypZahl(schedule.key, schedule.Typ) == 1 && lines > formRows - 1);
    if (!overflow) continue;
    // Schedules with "L" as the first item of Typ are listed for Geneva alone.
    if (core::POD166(schedule.Typ, 1) == QLatin1String("L") && !geneva) continue;
    if (!ScheduleSheetWanted(schedule.key, dialog)) continue;
    // This can still add nothing: a schedule whose state begins with neither 'E' nor 'G' has no
    // row.
    AddScheduleStateRow(schedule.Zustand, schedule.Titel, schedule.key, rows);
  }
}

void AddScheduleStateRow(const QString& state, const QString& title, const QString& key, ScheduleStateRows& rows) {
  // Without its blanks a state such as "E dd.MM.yyyy" has the letter first and the ten characters
  // of the date right behind it, however it was spaced.
  const QString compact = QString(state).remove(QLatin1Char(' '));
  ScheduleStateRow row{title, key, {}, {}};
  if (compact.startsWith(QLatin1Char('E'))) {
    row.stateText = core::GetSprachText(QStringLiteral("Erfasst"));
    row.date = compact.mid(1, 10);
  } else if (compact.startsWith(QLatin1Char('G'))) {
    row.stateText = core::GetSprachText(QStringLiteral("Gedruckt"));
    row.date = compact.mid(1, 10);
  } else if (key == QLatin1String("STB") && !compact.isEmpty()) {
    // Reached when the state has no leading 'E' or 'G', so the whole text is taken as the date.
    row.stateText = core::GetSprachText(QStringLiteral("Erfasst"));
    row.date = compact;
  } else {
    return;
  }
  rows.push_back(row);
}

}  // namespace schedules
