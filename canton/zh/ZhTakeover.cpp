#include "canton/zh/ZhTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/zh/ZhCantonLayer.h"
#include "core/Currency.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "schedules/ObjectNotSet.h"
#include "schedules/ScheduleState.h"
#include "transfer/CarryOverMarker.h"

#include <algorithm>

namespace canton::zh {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using Copies = std::vector<ZhTakeoverCopy>;

// The same field for index first … last of the page, but those listed.
void same(Copies& copies, char kind, int page, int first, int last, std::initializer_list<int> except = {}) {
  for (int i = first; i <= last; ++i)
    if (std::find(except.begin(), except.end(), i) == except.end()) copies.push_back({{kind, page, i}, {kind, page, i}});
}
// A date of the page moved one year on.
void nextYear(Copies& copies, int page, int index) { copies.push_back({{'A', page, index}, {'A', page, index}, true}); }
// New numeric values `to` … receive the old values `from` … of the kind, count of them, both
// in steps of `step`.
void moved(Copies& copies, int page, int to, char fromKind, int from, int count = 1, int step = 1) {
  for (int i = 0; i < count; ++i) copies.push_back({{'N', page, to + i * step}, {fromKind, page, from + i * step}});
}

ZhTakeoverForm make(std::vector<QString> sheets, const char* pages, const char* formCode, ZhSheets rule = ZhSheets::All) {
  ZhTakeoverForm f;
  f.sheets = std::move(sheets);
  f.pages = QLatin1String(pages);
  f.formCode = QLatin1String(formCode);
  f.rule = rule;
  return f;
}

// The sheets of a series: the first's own group, then the prefix and 1 … last (as "BE1").
std::vector<QString> series(const char* first, const char* prefix, int last) {
  std::vector<QString> out{QLatin1String(first)};
  for (int n = 1; n <= last; ++n) out.push_back(QLatin1String(prefix) + QString::number(n));
  return out;
}
// The sheets prefix0 … prefix<last> (as "HJ0" … "HJ3").
std::vector<QString> numbered(const char* prefix, int last) {
  std::vector<QString> out;
  for (int n = 0; n <= last; ++n) out.push_back(QLatin1String(prefix) + QString::number(n));
  return out;
}

ZhTakeoverForm mainReturn() {
  ZhTakeoverForm f = make({QStringLiteral("GHS")}, "ABCD", "GH");
  Copies& c = f.copies;
  same(c, 'A', kA, 11, 39);
  same(c, 'A', kB, 0, 4);
  same(c, 'A', kC, 0, 10, {2, 3});
  nextYear(c, kC, 2);
  nextYear(c, kC, 3);
  moved(c, kC, 0, 'R', 2);
  same(c, 'A', kD, 0, 23, {19});
  return f;
}

ZhTakeoverForm associationReturn() {
  ZhTakeoverForm f = make({QStringLiteral("VJA")}, "ABCD", "VJ");
  Copies& c = f.copies;
  same(c, 'A', kA, 17, 41);
  same(c, 'A', kB, 0, 2);
  same(c, 'A', kC, 0, 8);
  same(c, 'A', kD, 0, 25, {24});
  moved(c, kD, 6, 'N', 8, 5, 3);
  return f;
}

ZhTakeoverForm creditDA2() {
  ZhTakeoverForm f = make({QStringLiteral("DA2")}, "ABCD", "D2");
  same(f.copies, 'A', kA, 28, 29);
  same(f.copies, 'A', kD, 0, 28);
  f.schedules.push_back({QStringLiteral("DA2D2BVN170"), QStringLiteral("¦¦¦¦¦D¦1¦1¦¦1¦¦")});
  return f;
}

ZhTakeoverForm domicile() {
  ZhTakeoverForm f = make({QStringLiteral("EAA")}, "AB--", "EA");
  same(f.copies, 'A', kA, 3, 38);
  same(f.copies, 'A', kB, 1, 1);
  return f;
}

ZhTakeoverForm depreciation() {
  std::vector<QString> sheets = numbered("AI", 9);
  for (int n = 10; n <= 35; ++n) sheets.push_back(QStringLiteral("A%1").arg(n));
  ZhTakeoverForm f = make(std::move(sheets), "AB--", "AI", ZhSheets::ExistingRead);
  same(f.copies, 'A', kA, 8, 23);
  // Last year's closing balances open this year's rows.
  moved(f.copies, kA, 0, 'R', 3, 9, 4);
  same(f.copies, 'A', kB, 8, 33, {32});
  return f;
}

ZhTakeoverForm realEstateList() {
  ZhTakeoverForm f = make(numbered("HJ", 3), "A---", "HJ", ZhSheets::ExistingRead);
  for (int r = 0; r <= 16; ++r) {
    same(f.copies, 'A', kA, 8 * r + 4, 8 * r + 10);
    same(f.copies, 'A', kA, 142 + r, 142 + r);
  }
  nextYear(f.copies, kA, 3);
  same(f.copies, 'A', kA, 141, 141);
  return f;
}

ZhTakeoverForm holdingRealEstate() {
  ZhTakeoverForm f = make({QStringLiteral("EJA")}, "A---", "EJ");
  nextYear(f.copies, kA, 7);
  same(f.copies, 'A', kA, 8, 9);
  same(f.copies, 'A', kA, 11, 11);
  return f;
}

ZhTakeoverForm incomeStatement() {
  ZhTakeoverForm f = make({QStringLiteral("AEA")}, "A---", "AE");
  same(f.copies, 'A', kA, 5, 5);
  return f;
}

ZhTakeoverForm participations(int further) {
  ZhTakeoverForm f = make(series("BEA", "BE", further), "A---", "BE");
  for (int j = 0; j <= 5; ++j) {
    same(f.copies, 'A', kA, 4 * j, 4 * j + 2);
    same(f.copies, 'N', kA, 5 * j, 5 * j + 2);
  }
  same(f.copies, 'A', kA, 29, 29);
  return f;
}

ZhTakeoverForm taxAllocation() {
  ZhTakeoverForm f = make({QStringLiteral("SAA")}, "ABCD", "SA");
  Copies& c = f.copies;
  same(c, 'A', kA, 9, 40);
  for (int i = 0; i <= 8; i += 2) same(c, 'N', kA, i, i);
  same(c, 'A', kB, 0, 5);
  same(c, 'A', kC, 0, 3);
  moved(c, kC, 0, 'R', 2);
  return f;
}

ZhTakeoverForm allocationSheets() {
  ZhTakeoverForm f = make(numbered("SL", 5), "AB--", "SL");
  same(f.copies, 'A', kA, 0, 6);
  same(f.copies, 'A', kB, 0, 4);
  moved(f.copies, kB, 0, 'R', 2);
  return f;
}

ZhTakeoverForm acquisitionCosts() {
  std::vector<QString> sheets{QStringLiteral("NAA")};
  for (const QString& sheet : numbered("NA", 8)) sheets.push_back(sheet);
  ZhTakeoverForm f = make(std::move(sheets), "A---", "NA", ZhSheets::ExistingOnly);
  same(f.copies, 'A', kA, 4, 11, {10});
  same(f.copies, 'N', kA, 12, 84);
  return f;
}

ZhTakeoverForm creditDA3() {
  ZhTakeoverForm f = make({QStringLiteral("D3A")}, "AB--", "D3", ZhSheets::Never);
  f.schedules.push_back({QStringLiteral("D3AD3BVN072"), QStringLiteral("¦¦1¦1¦¦1¦¦")});
  return f;
}

ZhTakeoverForm salaries() {
  ZhTakeoverForm f = make({QStringLiteral("BLA")}, "A---", "BL");
  same(f.copies, 'A', kA, 0, 19, {17});
  same(f.copies, 'D', kA, 100, 115);
  return f;
}

core::ValueArray& array(core::ValueArrays& arrays, char kind) {
  switch (kind) {
    case 'N': return arrays.VN;
    case 'R': return arrays.VR;
    case 'D': return arrays.VD;
    default: return arrays.VA;
  }
}

// An amount carried over: a number as it stands, anything else empty.
QString numeric(const QString& old) { return core::Currency::parse(old.trimmed()).has_value() ? old : QString(); }

}  // namespace

std::vector<ZhTakeoverForm> zhTakeoverForms(const QString& group, int participationSheets) {
  if (group == QLatin1String("GHS")) return {mainReturn()};
  if (group == QLatin1String("VJA")) return {associationReturn()};
  if (group == QLatin1String("DA2")) return {creditDA2(), domicile()};
  if (group == QLatin1String("AI0")) return {depreciation()};
  if (group == QLatin1String("HJ0")) return {realEstateList()};
  if (group == QLatin1String("EJA")) return {holdingRealEstate()};
  if (group == QLatin1String("EAA")) return {domicile()};
  if (group == QLatin1String("AEA")) return {incomeStatement()};
  if (group == QLatin1String("BEA")) return {participations(participationSheets)};
  if (group == QLatin1String("SAA")) return {taxAllocation(), allocationSheets()};
  if (group == QLatin1String("NAA")) return {acquisitionCosts()};
  if (group == QLatin1String("D3A")) return {creditDA3()};
  if (group == QLatin1String("BLA")) return {salaries()};
  return {};
}

ZhTakeoverForm zhTakeoverFormEE() {
  ZhTakeoverForm f = make(numbered("EE", 3), "A---", "E1", ZhSheets::ExistingRead);
  f.label = QStringLiteral("EE");
  same(f.copies, 'A', kA, 0, 26, {24});
  return f;
}

ZhTakeover::ZhTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId)
    : services_(services), oldId_(oldReturnId), newId_(newReturnId) {}

bool ZhTakeover::run() {
  complete_ = true;
  try {
    const int further = core::runState().gMaxBeiblatt;
    for (const core::TakeoverServices::FormRow& row : services_.formList()) {
      if (!row.selected) continue;
      const std::vector<ZhTakeoverForm> forms = zhTakeoverForms(row.group, further);
      if (forms.empty()) services_.EG_Formulare(row.group, oldId_, newId_, false, false);
      for (const ZhTakeoverForm& form : forms) carry(form);
    }
    if (services_.blnSuccessful()) stamp();
  } catch (const core::Error& error) {
    reportTakeoverError(error, QStringLiteral("UebernahmeFormulare"));
    return false;
  }
  return complete_;
}

void ZhTakeover::carry(const ZhTakeoverForm& form) {
  try {
    carrySheets(form);
    for (const ZhTakeoverSchedule& schedule : form.schedules) carrySchedule(form, schedule);
  } catch (const core::Error& error) {
    reportTakeoverError(error, form.label.isEmpty() ? form.formCode : form.label);
    complete_ = false;
  }
}

void ZhTakeover::carrySheets(const ZhTakeoverForm& form) {
  core::ValueArrays& fresh = core::valueStore().pages;
  core::ValueArrays& old = services_.oldArrays();
  // The saved page letters are also the ones read ("AB--" reads A and B).
  const QString& pages = form.pages;
  for (const QString& sheet : form.sheets) {
    fresh.clear();
    old.clear();
    const bool held = form.rule == ZhSheets::All ||
                      ((form.rule == ZhSheets::ExistingRead || form.rule == ZhSheets::ExistingOnly) &&
                       services_.Form_Erfasst(sheet, pages, oldId_));
    if (form.rule == ZhSheets::ExistingOnly && !held) continue;
    if (held) {
      services_.LesenDBAlt(sheet, pages, oldId_);
      for (const ZhTakeoverCopy& copy : form.copies) {
        const QString& value = array(old, copy.from.kind)(copy.from.page, copy.from.index);
        QString& target = array(fresh, copy.to.kind)(copy.to.page, copy.to.index);
        if (copy.nextYear)
          target = services_.NextYear(value);
        else
          target = copy.to.kind == 'N' ? numeric(value) : value;
      }
    }
    services_.Speichern_Neu(sheet, form.formCode, pages, newId_);
  }
}

// A schedule without a definition is named and skipped; the form's other work stays done.
void ZhTakeover::carrySchedule(const ZhTakeoverForm& form, const ZhTakeoverSchedule& schedule) {
  if (!schedules::scheduleState().gAufstellungen.Item(schedule.key)) {
    reportTakeoverError(core::Error(schedules::kObjectNotSet,
                                    core::GetSprachText(QStringLiteral("Die Aufstellung %1 ist nicht definiert")).arg(schedule.key)),
                        form.label.isEmpty() ? form.formCode : form.label);
    complete_ = false;
    return;
  }
  services_.UebernahmeAufstellung(schedule.key, schedule.rules, newId_, QString(), 0);
}

void ZhTakeover::stamp() {
  if (!core::gProjDB()) throw schedules::objectNotSet();
  transfer::WriteCarryOverMarker(*core::gProjDB());
}

void UebernahmeFormEE(std::int32_t oldReturnId, std::int32_t newReturnId) {
  ZhTakeover(core::takeoverServices(), oldReturnId, newReturnId).carry(zhTakeoverFormEE());
}

bool ZhCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return ZhTakeover(core::takeoverServices(), oldReturnId, newReturnId).run();
}

}  // namespace canton::zh
