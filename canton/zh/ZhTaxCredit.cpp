// The tax-credit forms "Steueranrechnung DA-2" and "DA-3" with their continuation sheets. The
// form's page B holds the list's first 24 rows; rows 25 to 33 go to the form's other pages,
// the rows beyond are summed, and the continuation sheets lay out every row from the 25th on
// with a carry-over line into the form.
#include "canton/common/SheetCalcContext.h"
#include "canton/common/SheetInputs.h"
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhScheduleLayouts.h"
#include "canton/zh/ZhTaxSheets.h"
#include "core/Blanks.h"
#include "core/Dates.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "federal/FederalReader.h"
#include "federal/SharedSteps.h"
#include "forms/PrintRun.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <array>
#include <vector>

namespace canton::zh {
namespace {

using core::Currency;

constexpr int kFormRows = 24;
// The list rows that the form places on its own pages besides page B.
constexpr int kFirstExtraRow = 25;
constexpr int kLastExtraRow = 33;

const QString kPlaceKindTyped = QStringLiteral("Kt./Gmd");
const QString kPlaceKind = QStringLiteral("Kt./Gde.");

// Where a cell of a list row goes: the page, the kind, and its index for the row's number q
// as first + step * q.
struct Target {
  int page;
  char kind;
  int first;
  int step;
};

// The cells that a list sums into its three carry totals.
using Summed = std::array<int, 3>;
using Totals = std::array<QString, 3>;

void addRow(Totals& totals, const TaxCreditList& list, int row, const Summed& summed) {
  for (std::size_t i = 0; i < totals.size(); ++i) totals[i] = sum({totals[i], list.cell(row, summed[i])});
}

QString rowNumber(int row) { return QStringLiteral("%1").arg(row, 2, 10, QLatin1Char('0')); }

QString& field(Sheet& s, const Target& t, int q) {
  const int index = t.first + t.step * q;
  return t.kind == 'A' ? s.a(t.page, index) : s.n(t.page, index);
}

// Rows 25 to 33 of the list onto their targets, and the sums of the rows beyond.
Totals placeExtraRows(Sheet& s, const TaxCreditList& list, const std::vector<Target>& cells, const Summed& summed) {
  Totals totals;
  if (list.rows() <= kFormRows) return totals;
  for (int row = kFirstExtraRow; row <= std::min(list.rows(), kLastExtraRow); ++row)
    for (std::size_t c = 0; c < cells.size(); ++c) field(s, cells[c], row - kFirstExtraRow) = list.cell(row, static_cast<int>(c) + 1);
  for (int row = kLastExtraRow + 1; row <= list.rows(); ++row) addRow(totals, list, row, summed);
  return totals;
}

void normalisePlaceKind(QString& kind) {
  if (kind == kPlaceKindTyped) kind = kPlaceKind;
}

SheetCalcContext contextOf(Sheet& s) { return SheetCalcContext(s.in(), QStringLiteral("ZH")); }

void fillIfBlank(QString& target, const QString& value) {
  if (core::isBlank(target)) target = value;
}

// How a continuation sheet lays out its rows: per position the row's text and numeric values,
// its two labels, and the carry-over line after the list's last row.
struct SheetLayout {
  int positions;
  int firstRowOffset;  // sheet k begins with row positions * k + firstRowOffset
  int texts;
  int numbers;
  std::vector<Target> cells;  // page A, indices for the position
  std::array<int, 2> labelFields;
  std::array<const char*, 2> rowLabels;
  std::array<const char*, 2> totalLabels;
  const char* carryText;
  Summed summed;
  Summed totalColumns;
};

const SheetLayout& layoutOf(CreditForm form) {
  static const SheetLayout da2{26,
                               -1,
                               6,
                               5,
                               {{kA, 'A', 0, 6}, {kA, 'N', 0, 5}, {kA, 'N', 1, 5}, {kA, 'A', 1, 6}, {kA, 'A', 2, 6},
                                {kA, 'A', 3, 6}, {kA, 'N', 2, 5}, {kA, 'N', 3, 5}, {kA, 'A', 4, 6}, {kA, 'N', 4, 5},
                                {kA, 'A', 5, 6}},
                               {156, 182},
                               {"4200-", "4210-"},
                               {"4220", "4222"},
                               "Übertrag in Formular DA-2",
                               {7, 8, 10},
                               {2, 3, 4}};
  static const SheetLayout da3{25,
                               0,
                               4,
                               3,
                               {{kA, 'A', 0, 4}, {kA, 'A', 1, 4}, {kA, 'N', 0, 3}, {kA, 'N', 1, 3}, {kA, 'A', 2, 4},
                                {kA, 'N', 2, 3}, {kA, 'A', 3, 4}},
                               {104, 130},
                               {"4300-", "4306-"},
                               {"4322", "4322"},
                               "Übertrag in Formular DA-3",
                               {3, 4, 6},
                               {0, 1, 2}};
  return form == CreditForm::Da2 ? da2 : da3;
}

}  // namespace

void taxCreditDa2(Sheet& s, const TaxCreditList& list) {
  federal::FillPlaceDate(s.arrays(), contextOf(s), 28, kA, 0);
  fillIfBlank(s.a(kA, 12), s.master("Ort"));
  fillIfBlank(s.a(kA, 13), s.master("Ort"));
  s.a(kA, 0) = s.master("RegisterNr");
  s.a(kA, 1) = s.in().municipality;
  s.a(kA, 2) = s.master("NameSt");
  s.a(kA, 3) = s.master("Strasse");
  s.a(kA, 4) = s.master("PLZ");
  s.a(kA, 5) = s.master("Ort");
  if (s.on(kA, 1)) {
    s.a(kA, 6) = s.master("VerName");
    s.a(kA, 7) = s.master("VerVorname");
    s.a(kA, 8) = s.master("VerAdresse");
    s.a(kA, 10) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
    s.a(kA, 11) = s.master("VerTel");
  }
  if (s.on(kA, 2)) {
    s.a(kA, 15) = s.master("PostkontoNr");
    s.a(kA, 16) = s.master("BankKontoNr");
    s.a(kA, 17) = s.master("Bank") + QLatin1Char(' ') + s.master("Filiale");
    s.a(kA, 18) = s.master("ClearNr");
    s.a(kA, 19) = s.master("KontoInhaber");
  }

  for (int r = 0; r < kFormRows; ++r) {
    for (const int day : {6 * r + 2, 6 * r + 3}) {
      QString& date = s.a(kB, day);
      date = core::Is_Datum(date, true, QString(), QStringLiteral("DD.MM"));
    }
    s.a(kB, 208 + r) = QStringLiteral("4200-") + rowNumber(r + 1);
    s.a(kB, 232 + r) = QStringLiteral("4210-") + rowNumber(r + 1);
    normalisePlaceKind(s.a(kB, 6 * r + 5));
  }
  s.n(kB, 174) = QStringLiteral("4222");
  s.n(kB, 175) = QStringLiteral("4223");
  s.n(kB, 176) = QStringLiteral("4226");
  s.n(kB, 177) = QStringLiteral("4224");
  s.r(kB, 0) = sum({s.sumN(kB, 2, 117, 5), s.n(kB, 170), s.n(kB, 173)});
  s.r(kB, 1) = sum({s.sumN(kB, 3, 118, 5), s.n(kB, 171)});
  s.r(kB, 2) = sum({s.sumN(kB, 4, 119, 5), s.n(kB, 172)});

  // Page C repeats page B; the rows beyond the form's own go to pages B and C.
  for (int i = 144; i <= 203; ++i) s.a(kB, i).clear();
  for (int i = 120; i <= 169; ++i) s.n(kB, i).clear();
  for (int i = 0; i <= 203; ++i) s.a(kC, i).clear();
  for (int i = 0; i <= 172; ++i) s.n(kC, i).clear();
  for (int i = 0; i <= 28; ++i) s.a(kD, i) = s.a(kC, 204 + i);
  for (int i = 0; i <= 119; ++i) s.n(kC, i) = s.n(kB, i);
  for (int i = 0; i <= 143; ++i) s.a(kC, i) = s.a(kB, i);
  s.n(kC, 173) = s.n(kB, 173);
  for (int i = 0; i <= 2; ++i) s.r(kC, i) = s.r(kB, i);
  const Totals beyond = placeExtraRows(s, list,
                                       {{kB, 'A', 144, 6}, {kB, 'N', 120, 5}, {kB, 'N', 121, 5}, {kB, 'A', 145, 6},
                                        {kB, 'A', 146, 6}, {kC, 'A', 147, 6}, {kC, 'N', 122, 5}, {kC, 'N', 123, 5},
                                        {kC, 'A', 148, 6}, {kC, 'N', 124, 5}, {kC, 'A', 149, 6}},
                                       {7, 8, 10});
  for (int i = 0; i <= 2; ++i) s.n(kC, 170 + i) = beyond[static_cast<std::size_t>(i)];
}

void taxCreditDa3(Sheet& s, const TaxCreditList& list) {
  const SheetInputs& in = s.in();
  fillIfBlank(s.a(kA, 6), in.municipality);
  fillIfBlank(s.a(kA, 7), in.municipality);
  federal::FillPlaceDate(s.arrays(), contextOf(s), 27, kA, 0);
  federal::FillDateIfEmpty(s.arrays(), 28, kA);
  const QString insured = s.master("AHVNrSt");
  s.a(kA, 0) = core::isBlank(QString(insured).remove(QLatin1Char('.'))) ? QString() : insured;
  s.a(kA, 1) = in.municipality;
  s.a(kA, 3) = s.master("Strasse");
  s.a(kA, 4) = s.master("PLZ");
  s.a(kA, 5) = s.master("Ort");
  s.a(kA, 29) = s.master("NeueAHVNrST");
  const QString name = s.master("NameSt");
  if (in.married) {
    const QString spouse = s.master("NameEG");
    const bool sameName = spouse == name.trimmed();
    s.a(kA, 2) = sameName ? name : name + QStringLiteral(" / ") + spouse;
    s.a(kA, 30) = s.master("VornameSt") + (sameName ? QStringLiteral(" und ") : QStringLiteral(" / ")) + s.master("VornameEG");
  } else {
    s.a(kA, 2) = name;
    s.a(kA, 30) = s.master("VornameSt");
  }
  if (s.on(kA, 2)) {
    s.a(kA, 13) = s.master("IBANNr");
    s.a(kA, 14) = s.master("PostkontoNr");
    s.a(kA, 15) = s.master("BankKontoNr");
    s.a(kA, 16) = s.master("Bank");
    s.a(kA, 17) = s.master("ClearNr");
    s.a(kA, 18) = s.master("KontoInhaber");
  }
  if (s.on(kA, 1)) {
    s.a(kA, 8) = s.master("VerName");
    s.a(kA, 9) = s.master("VerVorname");
    s.a(kA, 10) = s.master("VerAdresse");
    s.a(kA, 11) = s.master("VerPLZ") + QLatin1Char(' ') + s.master("VerOrt");
    s.a(kA, 12) = s.master("VerTel");
  }

  // The credit of a row follows from its rate while the question says so; a rate that is no
  // number ("1/4") keeps the typed credit.
  const bool computed = s.on(kB, 1);
  for (int r = 0; r < kFormRows; ++r) {
    normalisePlaceKind(s.a(kB, 4 * r + 3));
    s.a(kB, 100 + r) = QStringLiteral("4300-") + rowNumber(r + 1);
    s.a(kB, 124 + r) = QStringLiteral("4306-") + rowNumber(r + 1);
    const QString& rate = s.a(kB, 4 * r + 2);
    if (computed && core::isNumeric(rate)) s.n(kB, 3 * r + 2) = core::FN_Prozent_Von(s.n(kB, 3 * r + 1), rate, 10, 0);
  }
  const auto columnTotal = [&s](int column, const QStringList& carried) {
    Currency total = amountIn(sum(carried));
    for (int r = 0; r < kFormRows; ++r) total += s.num(kB, 3 * r + column);
    std::int16_t places = 10;
    return core::Fn_Fmt(plain(total), places, 0);
  };
  s.r(kB, 0) = columnTotal(0, {s.n(kB, 72), s.n(kB, 75)});
  s.r(kB, 1) = columnTotal(1, {s.n(kB, 73)});
  s.r(kB, 2) = columnTotal(2, {s.n(kB, 74)});
  s.n(kB, 78) = QStringLiteral("4322");
  s.n(kB, 79) = QStringLiteral("4323");
  s.n(kB, 80) = QStringLiteral("4326");
  s.n(kB, 81) = QStringLiteral("4324");
  s.n(kB, 82).clear();

  // Page C repeats the rows' amounts, rates and place kinds; the rows beyond the form's own go
  // to pages B and C.
  for (int i = 148; i <= 165; ++i) s.a(kB, i).clear();
  for (int i = 29; i <= 94; ++i) s.a(kC, i).clear();
  for (int i = 0; i <= 104; ++i) s.n(kC, i).clear();
  for (int r = 0; r < kFormRows; ++r) {
    s.a(kC, 2 * r + 29) = s.a(kB, 4 * r + 2);
    s.a(kC, 2 * r + 30) = s.a(kB, 4 * r + 3);
    for (int i = 0; i <= 2; ++i) s.n(kC, 3 * r + i) = s.n(kB, 3 * r + i);
  }
  const Totals beyond = placeExtraRows(s, list,
                                       {{kB, 'A', 148, 2}, {kB, 'A', 149, 2}, {kC, 'N', 72, 3}, {kC, 'N', 73, 3},
                                        {kC, 'A', 77, 2}, {kC, 'N', 74, 3}, {kC, 'A', 78, 2}},
                                       {3, 4, 6});
  for (int i = 0; i <= 2; ++i) s.n(kC, 99 + i) = beyond[static_cast<std::size_t>(i)];
  s.n(kC, 102).clear();
  for (int i = 0; i <= 2; ++i) s.r(kC, i) = s.r(kB, i);
}

void continuationSheet(Sheet& s, CreditForm form, const TaxCreditList& list, int sheetNumber) {
  const SheetLayout& layout = layoutOf(form);
  core::ValueArrays& arrays = s.arrays();
  for (core::ValueArray* values : {&arrays.VA, &arrays.VN, &arrays.VR})
    for (int i = 0; i <= values->lastIndex(); ++i) (*values)(kA, i).clear();

  const int first = layout.positions * sheetNumber + layout.firstRowOffset;
  const int last = first + layout.positions - 1;
  const int rows = list.rows();
  Totals totals;
  for (int row = kFirstExtraRow; row <= std::min(rows, last); ++row) {
    addRow(totals, list, row, layout.summed);
    if (row < first) continue;
    const int p = row - first;
    for (std::size_t c = 0; c < layout.cells.size(); ++c) {
      const Target& t = layout.cells[c];
      field(s, {kA, t.kind, t.first, t.kind == 'A' ? layout.texts : layout.numbers}, p) = list.cell(row, static_cast<int>(c) + 1);
    }
    for (int l = 0; l < 2; ++l) s.a(kA, layout.labelFields[l] + p) = QLatin1String(layout.rowLabels[l]) + rowNumber(row);
  }
  // A full sheet carries on to the next; a list that ends before the sheet has nothing to carry.
  const int p = rows - first + 1;
  if (rows >= last || p < 0) return;
  for (int l = 0; l < 2; ++l) s.a(kA, layout.labelFields[l] + p) = QLatin1String(layout.totalLabels[l]);
  s.a(kA, layout.texts * p + 1) = QString::fromUtf8(layout.carryText);
  for (std::size_t i = 0; i < totals.size(); ++i) s.n(kA, layout.numbers * p + layout.totalColumns[i]) = totals[i];
}

namespace {

// The list of the key as its stored content holds it now.
TaxCreditList storedList(const QString& key) {
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  if (!schedule) return {};
  schedules::LoadScheduleContent(*schedule);
  return TaxCreditList::read(schedule->Data, schedule->Inhalt);
}

// On screen a continuation sheet is the first; printing numbers the DA-2 sheets.
void runContinuation(const char* formCode, CreditForm form, const QString& key) {
  std::int16_t& number = forms::printRun().gSupplementNumber;
  if (number == 0) number = 1;
  const TaxCreditList list = storedList(key);
  const int sheet = number;
  runSheet(formCode, [&](Sheet& s) { continuationSheet(s, form, list, sheet); });
}

}  // namespace

void ZhCantonLayer::KalkFormD2() {
  const TaxCreditList list = storedList(kDa2ListKey);
  runSheet("D2", [&list](Sheet& s) { taxCreditDa2(s, list); });
}

void ZhCantonLayer::KalkFormD3() {
  const TaxCreditList list = storedList(kDa3ListKey);
  runSheet("D3", [&list](Sheet& s) { taxCreditDa3(s, list); });
}

void ZhCantonLayer::KalkFormDA() { runContinuation("DA", CreditForm::Da2, kDa2ListKey); }
void ZhCantonLayer::KalkFormDX() { runContinuation("DX", CreditForm::Da3, kDa3ListKey); }

}  // namespace canton::zh
