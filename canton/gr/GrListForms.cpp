/*
 * Recalculates the list pages of a return: the securities list with its supplementary sheets, two
 * tax-credit forms and the debts list. The free functions get arrays, inputs and schedule access
 * as arguments; the GrCantonLayer methods at the end bind them to the global value store and the
 * stored schedules. Each function fills a copy and moves it back as its last step, so an exception
 * on the way leaves the caller's arrays as they were. The securities pages and their sheets share
 * one numbering of the schedule: 48 entries on the pages, then 36 per sheet.
 */
#include "canton/gr/GrListForms.h"

#include "canton/common/FormFields.h"
#include "canton/gr/GrCalcBlocks.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Dates.h"
#include "core/DelimitedFields.h"
#include "core/FederalForms.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"
#include "forms/PrintRun.h"
#include "schedules/Aufstellung.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleSums.h"

#include <cmath>

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;

const QString kWithholding = QStringLiteral("00");

QString sum(const core::ValueArrays& form, int page, int from, int to, int step, bool exact = false) {
  return core::FN_Obj_Add(form.VN.row(page), from, to, step, exact);
}

// The amounts of the rows coded "00" (field 5m + 4) of a securities page: field 3m + 2.
void withholdingRows(const core::ValueArrays& form, int page, int rows, QString& total) {
  // total is added to, not reset, so that page B and page A can run into one string. Row 2, for
  // example, tests VA 14 and adds VN 8.
  for (int m = 0; m < rows; ++m)
    if (form.VA(page, 5 * m + 4).trimmed() == kWithholding) total = core::FnAdd({total, form.VN(page, 3 * m + 2)});
}

// The number of the schedule's entries: field 1 of its content.
int entryCount(const QString& content) { return core::POD166(content, 1).trimmed().toInt(); }

}  // namespace

// Page B is done first because its column totals become a carried row in page A's sums. Where an
// AVD flag is off, the field behind it keeps its present value, and the totals use that.
void KalkWJOn(core::ValueArrays& form, const GrCalcInputs& in, const GrScheduleAccess& schedules, bool partnership) {
  FormFields(form, QStringLiteral("WJVWJ")).checkAmounts();
  core::ValueArrays work = form;
  FormFields f(work, QStringLiteral("WJVWJ"));
  QString withholding;
  KopfdatenSetzen(work.VA, in, 180, kB, -1, 183);
  withholdingRows(work, kB, 36, withholding);
  for (int i = 0; i <= 2; ++i) work.VR(kB, i) = sum(work, kB, i, 105 + i, 3);
  KopfdatenSetzen(work.VA, in, 61, kA, -1, 64);
  withholdingRows(work, kA, 12, withholding);
  // Columns 6 and 7 are the cells KalkWMOn writes to VA 5m + 4 and VN 3m + 2, so entries beyond
  // the pages are picked by the same code as the rows on them.
  withholding = core::FnAdd({withholding, schedules.reservedTotal(kSecuritiesSchedule, kWithholding, 6, 7)});
  // Fields 36 to 38 follow directly on the 12 rows (0 to 35), which puts them in the stride of the
  // column sums below.
  for (int i = 0; i <= 2; ++i) work.VN(kA, 36 + i) = work.VR(kB, i);
  if (f.flag("AVD001")) {
    const int entries = entryCount(schedules.content(kSecuritiesSchedule));
    // 48 entries give floor(-1 / 36 + 1) = 0 sheets, 49 to 84 give 1, and 85 gives 2. This must
    // stay in step with the first entry of a sheet in KalkWMOn.
    const int sheets = static_cast<int>(std::floor((entries - 49) / 36.0 + 1));
    f["AVA060"] = sheets > 0 ? QString::number(sheets) : QString();
  }
  if (f.flag("AVD002")) {
    const QString group = QStringLiteral("D2L");
    f["AVN042"] = in.item(group, 0, 2);
    f["AVN043"] = in.item(group, 0, 1);
    f["AVN044"] = in.item(group, 0, 4);
  }
  if (f.flag("AVD003")) f["AVN045"] = in.item(QStringLiteral("D3L"), 0, 2);
  f["AVR000"] = sum(work, kA, 0, 42, 3);
  f["AVR001"] = sum(work, kA, 1, 43, 3);
  // Field 45 lies outside the third column's stride (2, 5, ... 44), so it is added separately.
  f["AVR002"] = core::FnAdd({sum(work, kA, 2, 44, 3), f["AVN045"]});
  if (f.flag("AVD006")) f["AVN046"] = partnership ? withholding : QString();
  // The tax is 0.35 of whatever AVN046 holds by now, so the AVD006 step has to come first.
  if (f.flag("AVD007")) {
    if (partnership) {
      std::int16_t places = 10;
      const QString tax = core::RundEs(f["AVN046"], 1.0f, 0.35f, core::Currency::fromRaw(5000), false);
      f["AVN047"] = core::Fn_Fmt(tax, places, 0);
    } else {
      f["AVN047"].clear();
    }
  }
  if (f.flag("AVD008")) f["AVN048"] = partnership ? in.item(QStringLiteral("D2L"), 0, 6) : QString();
  f["AVN049"] = core::FnAdd({f["AVN047"], f["AVN048"]});
  form = std::move(work);
}

void KalkWMOn(core::ValueArrays& form, const GrCalcInputs& in, const GrScheduleAccess& schedules, std::int16_t sheet) {
  core::ValueArrays work = form;
  // VD is not cleared. Clearing has to precede the filling, since rows without an entry are not
  // written below and would keep old values.
  for (core::ValueArray* array : {&work.VA, &work.VN, &work.VR})
    for (int page = 0; page < core::kPageRows; ++page)
      for (QString& value : array->row(page)) value.clear();
  KopfdatenSetzen(work.VA, in, 180, kA, -1, 183);
  const int n = sheet == 0 ? 1 : sheet;
  work.VA(kA, 184) = QString::number(n);
  const int columns = core::POD166(schedules.layout(kSecuritiesSchedule), 2).trimmed().toInt();
  QString content = schedules.content(kSecuritiesSchedule);
  // With TAB turned into the entry mark, the content becomes one flat list: the count at position
  // 0, an empty field at 1, the first entry from 2 on.
  content.replace(QLatin1Char('\t'), QChar(0xA6));
  const QStringList fields = content.split(QChar(0xA6));
  const int entries = fields.isEmpty() ? 0 : fields.first().trimmed().toInt();
  // Cell j (from 1) of entry r (from 1) is field j + k (r - 1) + 2 of the content.
  auto cell = [&fields, columns](int r, int j) {
    // With 7 columns, cell 1 of entry 2 is at 1 + 7 + 1 = 9. A position past the end reads as
    // empty, so content shorter than its count leaves blank cells.
    const qsizetype at = j + qsizetype(columns) * (r - 1) + 1;
    return at < fields.size() ? fields.at(at).trimmed() : QString();
  };
  // Sheet 1 starts at entry 49, sheet 2 at 85.
  const int first = 36 * n + 13;
  if (columns > 0) {
    for (int r = first; r <= first + 35 && r <= entries; ++r) {
      const int m = r - first;
      work.VA(kA, 5 * m) = cell(r, 1);
      work.VA(kA, 5 * m + 2) = cell(r, 2);
      work.VN(kA, 3 * m) = cell(r, 3);
      work.VA(kA, 5 * m + 3) = cell(r, 4);
      work.VN(kA, 3 * m + 1) = cell(r, 5);
      work.VA(kA, 5 * m + 4) = cell(r, 6);
      work.VN(kA, 3 * m + 2) = cell(r, 7);
    }
  }
  // The check comes after the filling here because the amounts are taken from the schedule, not
  // from the arrays passed in.
  FormFields(work, QStringLiteral("WMAWM")).checkAmounts();
  for (int i = 0; i <= 2; ++i) work.VR(kA, i) = sum(work, kA, i, i + 105, 3);
  form = std::move(work);
}

void KalkD2On(core::ValueArrays& form, const GrCalcInputs& in, const GrScheduleAccess& schedules) {
  FormFields(form, QStringLiteral("D2LD2")).checkAmounts();
  core::ValueArrays work = form;
  KopfdatenSetzen(work.VA, in, 100, kA, -1, 103);
  // These totals are the starting values; the loop over the ten rows adds the page's own amounts
  // to them.
  auto scheduleTotal = [&schedules](const char* code) {
    return core::amountOf(schedules.reservedTotal(kDa2Schedule, QLatin1String(code), 15, 14));
  };
  // The amounts by row code: 0 for "00", the empty and every other code, 1 for "01", 2 for "02".
  core::Currency byCode[3] = {scheduleTotal("") + scheduleTotal("00"), scheduleTotal("01"), scheduleTotal("02")};
  for (int i = 0; i <= 9; ++i) {
    for (const int index : {10 * i + 3, 10 * i + 2}) {
      QString& date = work.VA(kA, index);
      date = core::Is_Datum(date, true, QStringLiteral(" "), QStringLiteral("DD.MM.YYYY"), 0);
    }
    QString& number = work.VA(kA, 10 * i + 4);
    if (!core::isNumeric(number)) number.clear();
    const QString code = work.VA(kA, 10 * i + 9).trimmed();
    const int c = code == QLatin1String("02") ? 2 : code == QLatin1String("01") ? 1 : 0;
    byCode[c] += core::amountOf(work.VN(kA, 6 * i + 5));
  }
  // A row has six amounts, and the first gets no total. For i = 2 the sum takes fields 3, 9, ...
  // 57 and then the extra field 62.
  for (int i = 0; i <= 4; ++i)
    work.VR(kA, i) = core::RmNull(
        (core::Fn_GH_Add(work.VN.row(kA), i + 1, i + 55, 6) + core::amountOf(work.VN(kA, i + 60))).toString());
  work.VR(kA, 2) = core::RmNull((core::amountOf(work.VR(kA, 2)) - core::amountOf(work.VN(kA, 65))).toString());
  // Amounts in group 0 count in both fields. With 100 in group 0, 30 under "01" and 20 under "02",
  // field 66 gets 120 and field 67 gets 130.
  if (work.VD(kA, 1) == QLatin1String("1")) {
    const QString t0 = byCode[0].toString();
    work.VN(kA, 66) = core::FnAdd({byCode[2].toString(), t0});
    work.VN(kA, 67) = core::FnAdd({byCode[1].toString(), t0});
  }
  KopfdatenSetzen(work.VA, in, 0, kB, -1, 3);
  form = std::move(work);
}

void KalkD3On(core::ValueArrays& form, const GrCalcInputs& in) {
  FormFields(form, QStringLiteral("D3LD3")).checkAmounts();
  core::ValueArrays work = form;
  KopfdatenSetzen(work.VA, in, 112, kA, -1, 115);
  for (int i = 0; i <= 2; ++i) work.VR(kA, i) = sum(work, kA, i, i + 84, 3, true);
  // Field 87 is next in the first column's stride, so the sum must stop at 84 for it to be
  // deducted here and not added.
  work.VR(kA, 0) = core::RmNull((core::amountOf(work.VR(kA, 0)) - core::amountOf(work.VN(kA, 87))).toString());
  KopfdatenSetzen(work.VA, in, 0, kB, -1, 3);
  form = std::move(work);
}

void KalkSJOn(core::ValueArrays& form, const GrCalcInputs& in) {
  FormFields(form, QStringLiteral("SJVSJ")).checkAmounts();
  core::ValueArrays work = form;
  // Each page gets its own totals; nothing is carried from one to the other.
  for (const int page : {kA, kB}) {
    KopfdatenSetzen(work.VA, in, 60, page, -1, 63);
    work.VR(page, 0) = sum(work, page, 0, 18, 2);
    work.VR(page, 1) = sum(work, page, 1, 19, 2);
  }
  form = std::move(work);
}

namespace {

// The stored schedules of the open return.
GrScheduleAccess storedSchedules() {
  // The lambdas capture nothing and look the schedule up by key at each call, so they see the
  // state of that moment.
  GrScheduleAccess access;
  access.reservedTotal = [](const QString& key, const QString& match, int matchColumn, int sumColumn) {
    schedules::ColumnSum total;
    total.matchValue = match;
    total.matchColumn = matchColumn;
    total.sumColumn = sumColumn;
    total.fromReserved = -1;
    total.reload = true;
    return schedules::SumScheduleColumn(key, total);
  };
  access.content = [](const QString& key) {
    schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
    // A key without a schedule yields an empty string, which the callers read as 0 entries.
    if (!schedule) return QString();
    // The content has to be loaded before Inhalt is read.
    schedules::LoadScheduleContent(*schedule);
    return schedule->Inhalt;
  };
  access.layout = [](const QString& key) {
    const schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
    return schedule ? schedule->Data : QString();
  };
  return access;
}

}  // namespace

void GrCantonLayer::KalkWJ() {
  KalkWJOn(core::valueStore().pages, currentCalcInputs(), storedSchedules(), core::gProjekt().Kollektiv);
}

void GrCantonLayer::KalkWM() {
  KalkWMOn(core::valueStore().pages, currentCalcInputs(), storedSchedules(), forms::printRun().gSupplementNumber);
}

void GrCantonLayer::KalkD2() {
  KalkD2On(core::valueStore().pages, currentCalcInputs(), storedSchedules());
  // Runs on the stored result; if the calculation throws, this step is skipped.
  core::federalForms().FillPlaceDate(std::int16_t(8), std::int16_t(kB), std::int16_t(0));
}

void GrCantonLayer::KalkD3() {
  KalkD3On(core::valueStore().pages, currentCalcInputs());
  core::federalForms().FillPlaceDate(std::int16_t(8), std::int16_t(kB), std::int16_t(0));
}

void GrCantonLayer::KalkSJ() { KalkSJOn(core::valueStore().pages, currentCalcInputs()); }

}  // namespace canton::gr
