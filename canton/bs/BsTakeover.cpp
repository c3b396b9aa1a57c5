#include "canton/bs/BsTakeover.h"

#include "canton/bs/BsCantonLayer.h"
#include "canton/bs/BsSheet.h"
#include "canton/common/TakeoverSteps.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Numbers.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "schedules/ObjectNotSet.h"
#include "schedules/ScheduleState.h"
#include "transfer/CarryOverMarker.h"

#include <algorithm>
#include <map>
#include <utility>

namespace canton::bs {
namespace {

using Copies = std::vector<BsTakeoverCopy>;

// The same cell for index first … last, but those listed.
void same(Copies& copies, char kind, int page, int first, int last, std::initializer_list<int> except = {}) {
  for (int i = first; i <= last; ++i)
    if (std::find(except.begin(), except.end(), i) == except.end()) copies.push_back({{kind, page, i}, {{kind, page, i}}});
}
// New values to[k] of the kind receive the old values from[k] of the page.
void moved(Copies& copies, char kind, int page, std::initializer_list<int> to, std::initializer_list<int> from) {
  auto source = from.begin();
  for (const int target : to) copies.push_back({{kind, page, target}, {{kind, page, *source++}}});
}
// count values from `to` on receive the old ones from `from` on: a table moved up one year.
void shifted(Copies& copies, char kind, int page, int to, int from, int count) {
  for (int i = 0; i < count; ++i) copies.push_back({{kind, page, to + i}, {{kind, page, from + i}}});
}
void one(Copies& copies, BsTakeoverField to, BsTakeoverField from) { copies.push_back({to, {from}}); }

BsTakeoverForm make(std::vector<QString> sheets, const char* pages, const char* formCode) {
  BsTakeoverForm f;
  f.sheets = std::move(sheets);
  f.pages = QLatin1String(pages);
  f.formCode = QLatin1String(formCode);
  return f;
}
// The four sheets of a series: the first's own key, then the prefix and 1 to 3.
std::vector<QString> fourSheets(const char* first, const char* prefix) {
  return {QLatin1String(first), QLatin1String(prefix) + QLatin1Char('1'), QLatin1String(prefix) + QLatin1Char('2'),
          QLatin1String(prefix) + QLatin1Char('3')};
}

BsTakeoverForm mainReturn() {
  BsTakeoverForm f = make({QStringLiteral("GHS")}, "ABCD", "GH");
  Copies& c = f.copies;
  same(c, 'A', kA, 9, 42, {28});
  same(c, 'A', kB, 0, 12);
  one(c, {'N', kB, 0}, {'R', kC, 4});
  one(c, {'N', kB, 1}, {'R', kC, 5});
  // The two loss tables move up one year; the year's result joins each at its end.
  shifted(c, 'N', kB, 62, 63, 6);
  one(c, {'N', kB, 68}, {'N', kB, 24});
  shifted(c, 'N', kB, 70, 71, 6);
  one(c, {'N', kB, 76}, {'N', kB, 51});
  same(c, 'A', kC, 0, 4);
  c.push_back({{'N', kC, 47}, {{'N', kC, 99}, {'N', kC, 100}}});
  c.push_back({{'N', kC, 48}, {{'N', kC, 102}, {'N', kC, 103}, {'N', kC, 104}, {'N', kC, 105}, {'N', kC, 106}}});
  one(c, {'N', kC, 50}, {'N', kC, 108});
  one(c, {'N', kC, 51}, {'N', kC, 110});
  same(c, 'A', kD, 37, 37);
  return f;
}

BsTakeoverForm otherReturn(const char* key, const char* formCode) {
  BsTakeoverForm f = make({QLatin1String(key)}, "ABCD", formCode);
  same(f.copies, 'A', kA, 9, 43, {28});
  return f;
}

BsTakeoverForm associationReturn() {
  BsTakeoverForm f = make({QStringLiteral("VJS")}, "ABCD", "VJ");
  Copies& c = f.copies;
  same(c, 'A', kA, 9, 42, {28});
  same(c, 'A', kB, 0, 7);
  shifted(c, 'N', kB, 63, 64, 6);
  one(c, {'N', kB, 69}, {'N', kB, 24});
  shifted(c, 'N', kB, 70, 71, 6);
  one(c, {'N', kB, 76}, {'N', kB, 53});
  same(c, 'A', kC, 0, 1);
  same(c, 'A', kD, 8, 32, {31});
  return f;
}

BsTakeoverSchedule schedule(const QString& key, const QString& mask, const QString& map = {}) { return {key, mask, map}; }

BsTakeoverForm securities() {
  BsTakeoverForm f = make({QStringLiteral("WJ0")}, "AB--", "WJ");
  for (const char* key : {"WJ0WJAVA007", "WJ0WJAVA039", "WJ0WJAVA059", "WJ0WJBVA000"})
    f.schedules.push_back(schedule(QLatin1String(key), columnMask({4, 6, 7})));
  return f;
}

BsTakeoverForm associationSecurities() {
  BsTakeoverForm f = make({QStringLiteral("VV0")}, "AB--", "VV");
  f.schedules.push_back(schedule(QStringLiteral("VV0VVBVD005"), columnMask({4, 6, 7})));
  f.schedules.push_back(schedule(QStringLiteral("VV0VVBVA068"), columnMask({3})));
  return f;
}

// The debts lists SJ and SS: the debt amounts (column 3) stay only when the window says so.
BsTakeoverForm debts(const char* code, bool debtsKept) {
  const QString x = QLatin1String(code);
  BsTakeoverForm f = make({x + QLatin1Char('0')}, "AB--", code);
  const QString prefix = x + QLatin1Char('0') + x;
  const QString amounts = debtsKept ? columnMask({5}) : columnMask({3, 5});
  f.schedules = {
      schedule(prefix + QStringLiteral("AVA007"), columnMask({2})),
      schedule(prefix + QStringLiteral("AVA009"), amounts),
      schedule(prefix + QStringLiteral("AVA029"), amounts),
      schedule(prefix + QStringLiteral("BVA000"), amounts),
      schedule(prefix + QStringLiteral("BVA020"), columnMask({2})),
      schedule(prefix + QStringLiteral("BVA027"), columnMask({4, 6}), QStringLiteral("1¦¦2¦4¦5¦6¦")),
  };
  return f;
}

// The four rate rows of the trade sheets: rows 1 and 3 of last year open rows 0 and 2.
void rateRows(Copies& c) {
  moved(c, 'N', kA, {20, 21, 22, 24}, {25, 26, 27, 29});
  moved(c, 'N', kA, {30, 31, 32, 34}, {35, 36, 37, 39});
}

BsTakeoverForm trade() {
  BsTakeoverForm f = make({QStringLiteral("AWA")}, "AB--", "AW");
  same(f.copies, 'A', kA, 0, 8);
  rateRows(f.copies);
  same(f.copies, 'A', kB, 0, 23, {22});
  return f;
}

BsTakeoverForm associationTrade() {
  BsTakeoverForm f = make({QStringLiteral("VFA")}, "A---", "VF");
  same(f.copies, 'A', kA, 0, 8);
  // Last year's closing stock opens this year's first block.
  one(f.copies, {'N', kA, 0}, {'N', kA, 7});
  moved(f.copies, 'N', kA, {8, 9, 11}, {12, 13, 15});
  rateRows(f.copies);
  return f;
}

BsTakeoverForm associationIncome() {
  BsTakeoverForm f = make({QStringLiteral("AVA")}, "A---", "AV");
  same(f.copies, 'A', kA, 0, 63, {61});
  shifted(f.copies, 'N', kA, 1, 44, 7);
  shifted(f.copies, 'N', kA, 8, 68, 3);
  return f;
}

BsTakeoverForm income() {
  BsTakeoverForm f = make({QStringLiteral("AEA")}, "A---", "AE");
  same(f.copies, 'A', kA, 7, 20);
  same(f.copies, 'A', kA, 23, 63, {45, 46, 61});
  f.schedules = {
      schedule(QStringLiteral("AEAAEAVA007"), columnMask({3, 4, 6}), QStringLiteral("1¦¦3¦4¦5¦6¦2¦")),
      schedule(QStringLiteral("AEAAEAVA023"), columnMask({2})),
      schedule(QStringLiteral("AEAAEAVA029"), columnMask({4})),
      schedule(QStringLiteral("AEAAEAVA047"), columnMask({3})),
  };
  return f;
}

BsTakeoverForm participations() {
  BsTakeoverForm f = make(fourSheets("ABA", "AB"), "ABCD", "AB");
  same(f.copies, 'A', kB, 0, 9);
  same(f.copies, 'A', kB, 17, 21);
  same(f.copies, 'N', kB, 0, 19);
  return f;
}

BsTakeoverForm relatedParties() {
  BsTakeoverForm f = make(fourSheets("ANA", "AN"), "AB--", "AN");
  same(f.copies, 'A', kA, 5, 24);
  for (const int i : {10, 12, 14}) same(f.copies, 'N', kA, i, i);
  same(f.copies, 'A', kB, 0, 25, {23});
  return f;
}

BsTakeoverForm realEstate(const char* first, const char* prefix, const char* formCode, int from, int to) {
  BsTakeoverForm f = make(fourSheets(first, prefix), "A---", formCode);
  same(f.copies, 'A', kA, from, to);
  return f;
}

BsTakeoverForm salaries() {
  BsTakeoverForm f = make({QStringLiteral("BLA")}, "A---", "BL");
  same(f.copies, 'A', kA, 0, 25, {24});
  same(f.copies, 'D', kA, 1, 1);
  same(f.copies, 'D', kA, 3, 14);
  return f;
}

BsTakeoverForm minimumTax() {
  BsTakeoverForm f = make({QStringLiteral("HJA")}, "AB--", "HJ");
  same(f.copies, 'A', kA, 0, 20);
  same(f.copies, 'A', kB, 0, 8, {4});
  return f;
}

const std::map<QString, BsTakeoverForm>& fixedForms() {
  static const std::map<QString, BsTakeoverForm> table = [] {
    std::map<QString, BsTakeoverForm> t;
    t[QStringLiteral("GHS")] = mainReturn();
    t[QStringLiteral("GGS")] = otherReturn("GGS", "GG");
    t[QStringLiteral("GPS")] = otherReturn("GPS", "GP");
    t[QStringLiteral("VJS")] = associationReturn();
    t[QStringLiteral("WJ0")] = securities();
    t[QStringLiteral("VV0")] = associationSecurities();
    t[QStringLiteral("AWA")] = trade();
    t[QStringLiteral("VFA")] = associationTrade();
    t[QStringLiteral("AVA")] = associationIncome();
    t[QStringLiteral("AEA")] = income();
    t[QStringLiteral("ABA")] = participations();
    t[QStringLiteral("ANA")] = relatedParties();
    BsTakeoverForm gl = realEstate("GL0", "GL", "GL", 6, 11);
    // The sheets' link to the register stays off in the carried return.
    gl.sets.push_back({{'D', kA, 1}, QStringLiteral("0")});
    t[QStringLiteral("GL0")] = gl;
    t[QStringLiteral("GW0")] = realEstate("GW0", "GW", "GW", 0, 38);
    t[QStringLiteral("HV0")] = realEstate("HV0", "HV", "HV", 6, 11);
    t[QStringLiteral("HS0")] = realEstate("HS0", "HS", "HS", 0, 38);
    t[QStringLiteral("BLA")] = salaries();
    t[QStringLiteral("HJA")] = minimumTax();
    return t;
  }();
  return table;
}

core::ValueArray& array(core::ValueArrays& arrays, char kind) {
  switch (kind) {
    case 'N': return arrays.VN;
    case 'R': return arrays.VR;
    case 'D': return arrays.VD;
    default: return arrays.VA;
  }
}

QString& cell(core::ValueArrays& arrays, const BsTakeoverField& field) {
  return array(arrays, field.kind)(field.page, field.index);
}

}  // namespace

std::optional<BsTakeoverForm> bsTakeoverForm(const QString& key, bool debtsKept) {
  if (key == QLatin1String("SJ0")) return debts("SJ", debtsKept);
  if (key == QLatin1String("SS0")) return debts("SS", debtsKept);
  const auto found = fixedForms().find(key);
  if (found == fixedForms().end()) return std::nullopt;
  return found->second;
}

BsTakeover::BsTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId)
    : services_(services), oldId_(oldReturnId), newId_(newReturnId) {}

bool BsTakeover::run() {
  complete_ = true;
  try {
    const bool debtsKept = services_.Checkbox(2);
    for (const core::TakeoverServices::FormRow& row : services_.formList()) {
      if (!row.selected) continue;
      const std::optional<BsTakeoverForm> form = bsTakeoverForm(row.group, debtsKept);
      if (!form) {
        services_.EG_Formulare(row.group, oldId_, newId_, false, false);
        continue;
      }
      try {
        carry(*form);
      } catch (const core::Error& error) {
        reportTakeoverError(error, form->formCode);
        complete_ = false;
      }
    }
    if (services_.blnSuccessful()) stamp();
  } catch (const core::Error& error) {
    reportTakeoverError(error, QStringLiteral("UebernahmeFormulare"));
    return false;
  }
  return complete_;
}

void BsTakeover::carry(const BsTakeoverForm& form) {
  core::ValueArrays& fresh = core::valueStore().pages;
  core::ValueArrays& old = services_.oldArrays();
  fresh.clear();
  old.clear();
  for (const QString& sheet : form.sheets) {
    services_.LesenDBAlt(sheet, form.pages, oldId_);
    for (const BsTakeoverCopy& copy : form.copies) {
      if (copy.from.size() == 1) {
        cell(fresh, copy.to) = cell(old, copy.from.front());
        continue;
      }
      core::Currency total;
      for (const BsTakeoverField& from : copy.from) total = total + amountIn(cell(old, from));
      cell(fresh, copy.to) = core::Trm(total);
    }
    for (const BsTakeoverSet& set : form.sets) cell(fresh, set.to) = set.value;
    services_.Speichern_Neu(sheet, form.formCode, form.pages, newId_);
  }
  for (const BsTakeoverSchedule& schedule : form.schedules) carrySchedule(form, schedule);
}

// A schedule without a definition is named and skipped; the form's other schedules go on.
void BsTakeover::carrySchedule(const BsTakeoverForm& form, const BsTakeoverSchedule& schedule) {
  if (!schedules::scheduleState().gAufstellungen.Item(schedule.key)) {
    reportTakeoverError(core::Error(schedules::kObjectNotSet,
                                    core::GetSprachText(QStringLiteral("Die Aufstellung %1 ist nicht definiert")).arg(schedule.key)),
                        form.formCode);
    complete_ = false;
    return;
  }
  services_.UebernahmeAufstellung(schedule.key, schedule.mask, newId_, schedule.map, 0);
}

void BsTakeover::stamp() {
  if (!core::gProjDB()) throw schedules::objectNotSet();
  transfer::WriteCarryOverMarker(*core::gProjDB());
}

bool BsCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return BsTakeover(core::takeoverServices(), oldReturnId, newReturnId).run();
}

}  // namespace canton::bs
