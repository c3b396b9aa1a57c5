/*
 * Carries last year's form values into a new return. Builder functions describe each form as a
 * list of field copies, and forms() files these lists under the group shown in the form list.
 * SoTakeover::run walks the selected rows and hands each described form to carry, which reads an
 * old sheet, applies the copies and stores the new sheet before it turns to the next. Groups
 * without a description go to the shared EG_Formulare service. The open pages of the value store
 * serve as the work area, so their previous contents are lost.
 */
#include "canton/so/SoTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/so/SoCantonLayer.h"
#include "core/Currency.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/ValueStore.h"
#include "schedules/ObjectNotSet.h"
#include "transfer/CarryOverMarker.h"

#include <algorithm>
#include <map>

namespace canton::so {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using Copies = std::vector<SoTakeoverCopy>;

// The same field for index first, first + step, ... up to last.
void same(Copies& copies, char kind, int page, int first, int last, int step = 1) {
  // Both ends are included: 4 to 16 in steps of 2 gives the seven fields 4, 6, 8, 10, 12, 14 and
  // 16.
  for (int i = first; i <= last; i += step) copies.push_back({{kind, page, i}, {kind, page, i}});
}
// Indices first to last of the page but those listed.
void sameExcept(Copies& copies, char kind, int page, int first, int last, std::initializer_list<int> except) {
  for (int i = first; i <= last; ++i)
    if (std::find(except.begin(), except.end(), i) == except.end()) copies.push_back({{kind, page, i}, {kind, page, i}});
}
// New numeric values `to` … receive the old ones `from` …, count of them.
void moved(Copies& copies, int page, int to, int from, int count = 1, char fromKind = 'N') {
  // The target is numeric in each case, while fromKind 'R' lets it take a computed value. For
  // example, to 42, from 43 and count 6 put old 43 to 48 into new 42 to 47.
  for (int i = 0; i < count; ++i) copies.push_back({{'N', page, to + i}, {fromKind, page, from + i}});
}

std::vector<QString> sheets(const char* first, int count) {
  std::vector<QString> out;
  const QString base = QLatin1String(first);
  // The first two characters stay and the number after them counts up: "E00" with 4 gives E00,
  // E01, E02 and E03, and "BK1" with 3 gives BK1, BK2 and BK3.
  for (int i = 0; i < count; ++i) out.push_back(base.left(2) + QString::number(base.mid(2).toInt() + i));
  return out;
}

SoTakeoverForm mainReturn() {
  SoTakeoverForm f{{QStringLiteral("GHS")}, QStringLiteral("ABCD"), QStringLiteral("GH"), QStringLiteral("GH"), true, {}};
  Copies& c = f.copies;
  same(c, 'A', kA, 9, 73);
  same(c, 'A', kB, 0, 3);
  same(c, 'A', kB, 14, 16);
  same(c, 'A', kB, 24, 26);
  same(c, 'N', kC, 0, 0);
  sameExcept(c, 'A', kC, 0, 15, {11, 13});
  same(c, 'A', kD, 9, 19);
  for (int i : {24, 25, 29, 30}) same(c, 'A', kD, i, i);
  // The two loss lists move on one year; the last places take last year's computed values.
  moved(c, kB, 27, 36);
  // New 42 to 47 take old 43 to 48, which leaves place 48 for the computed value 0 in the next
  // line.
  moved(c, kB, 42, 43, 6);
  moved(c, kB, 48, 0, 1, 'R');
  moved(c, kB, 49, 50, 2);
  // The first place of the list at 38 moves to the end of the one at 49: new 51 takes old 38, new
  // 38 to 40 take old 39 to 41, and new 41 takes the computed value 2.
  moved(c, kB, 51, 38);
  moved(c, kB, 38, 39, 3);
  moved(c, kB, 41, 2, 1, 'R');
  return f;
}

SoTakeoverForm associationReturn() {
  SoTakeoverForm f{{QStringLiteral("VJS")}, QStringLiteral("ABCD"), QStringLiteral("VJ"), QStringLiteral("VJ"), true, {}};
  Copies& c = f.copies;
  sameExcept(c, 'A', kA, 9, 75, {39});
  same(c, 'A', kB, 0, 2);
  same(c, 'A', kB, 13, 13);
  same(c, 'A', kC, 0, 2);
  sameExcept(c, 'A', kD, 1, 16, {12});
  // Two lists of seven, 22 to 28 and 29 to 35, each move down one place, and their last places are
  // filled from the computed values 0 and 2.
  moved(c, kB, 22, 23, 6);
  moved(c, kB, 28, 0, 1, 'R');
  moved(c, kB, 29, 30, 6);
  moved(c, kB, 35, 2, 1, 'R');
  return f;
}

SoTakeoverForm depreciation() {
  SoTakeoverForm f{sheets("E00", 4), QStringLiteral("AB--"), QStringLiteral("E0"), QStringLiteral("E0"), false, {}};
  Copies& c = f.copies;
  same(c, 'A', kA, 4, 16, 2);
  same(c, 'A', kB, 4, 12, 2);
  for (int i : {3, 13, 14}) same(c, 'A', kB, i, i);
  // Rows of 11 values: closing values become opening values.
  for (const auto& [page, rows] : {std::pair{kA, 7}, std::pair{kB, 6}})
    for (int r = 0; r < rows; ++r) {
      // In row 1, new field 11 takes old field 20 and new field 14 takes old field 21. The row's
      // other numeric fields get no copy.
      moved(c, page, 11 * r, 11 * r + 9);
      moved(c, page, 11 * r + 3, 11 * r + 10);
    }
  return f;
}

SoTakeoverForm capitalChanges() {
  // The sheets are stored under form code K1, but a failure is reported with the label E1.
  SoTakeoverForm f{sheets("E10", 4), QStringLiteral("AB--"), QStringLiteral("K1"), QStringLiteral("E1"), false, {}};
  Copies& c = f.copies;
  same(c, 'A', kA, 3, 51);
  // Rows here have five values, and new 5r + 3 takes old 5r + 2: in row 1, new 8 takes old 7.
  for (const auto& [page, rows] : {std::pair{kA, 20}, std::pair{kB, 8}})
    for (int r = 0; r < rows; ++r) moved(c, page, 5 * r + 3, 5 * r + 2);
  for (int r = 0; r < 4; ++r) moved(c, kB, 3 * r + 49, 3 * r + 48);
  return f;
}

SoTakeoverForm E2() {
  SoTakeoverForm f{sheets("E20", 10), QStringLiteral("AB--"), QStringLiteral("E2"), QStringLiteral("E2"), false, {}};
  same(f.copies, 'A', kA, 2, 53);
  same(f.copies, 'A', kB, 1, 7);
  same(f.copies, 'A', kB, 20, 20);
  return f;
}

SoTakeoverForm E3() {
  SoTakeoverForm f{sheets("E30", 4), QStringLiteral("AB--"), QStringLiteral("E3"), QStringLiteral("E3"), false, {}};
  Copies& c = f.copies;
  same(c, 'A', kA, 3, 12);
  same(c, 'A', kA, 31, 33);
  same(c, 'N', kA, 0, 2);
  // Takes two texts out of each group of three: 2 and 3, then 5 and 6, up to 98 and 99. Index 3r +
  // 1 is left out.
  for (int r = 0; r <= 32; ++r) same(c, 'A', kB, 3 * r + 2, 3 * r + 3);
  same(c, 'A', kB, 111, 112);
  return f;
}

SoTakeoverForm E4() {
  SoTakeoverForm f{{QStringLiteral("E4A")}, QStringLiteral("A---"), QStringLiteral("E4"), QStringLiteral("E4"), false, {}};
  for (int i : {3, 6}) same(f.copies, 'A', kA, i, i);
  same(f.copies, 'N', kA, 74, 74);
  return f;
}

SoTakeoverForm E5() {
  SoTakeoverForm f{sheets("E50", 4), QStringLiteral("AB--"), QStringLiteral("E5"), QStringLiteral("E5"), false, {}};
  // Text rows are four fields apart and numeric rows five, so row 1 carries texts 4 to 6 and
  // numbers 5 to 7.
  for (int r = 0; r <= 4; ++r) {
    same(f.copies, 'A', kB, 4 * r, 4 * r + 2);
    same(f.copies, 'N', kB, 5 * r, 5 * r + 2);
  }
  for (int i : {21, 24}) same(f.copies, 'A', kB, i, i);
  return f;
}

SoTakeoverForm taxAllocation() {
  SoTakeoverForm f{sheets("S00", 4), QStringLiteral("AB--"), QStringLiteral("SA"), QStringLiteral("SA"), false, {}};
  // Starts at 2 because the sheet's own calculation fills texts 0 and 1 with the business year
  // from the master data.
  same(f.copies, 'A', kA, 2, 20);
  sameExcept(f.copies, 'A', kB, 0, 18, {11});
  same(f.copies, 'N', kB, 77, 77);
  return f;
}

SoTakeoverForm GL() {
  // The groups run from E80 to E83 although the form code is GL; the label E8 follows the groups.
  SoTakeoverForm f{sheets("E80", 4), QStringLiteral("AB--"), QStringLiteral("GL"), QStringLiteral("E8"), false, {}};
  same(f.copies, 'A', kA, 1, 32);
  same(f.copies, 'A', kB, 2, 13);
  for (int r = 0; r <= 3; ++r) same(f.copies, 'N', kB, 7 * r + 1, 7 * r + 3);
  return f;
}

SoTakeoverForm KK() {
  SoTakeoverForm f{{QStringLiteral("KKA")}, QStringLiteral("ABCD"), QStringLiteral("KK"), QStringLiteral("KK"), true, {}};
  same(f.copies, 'A', kA, 8, 46);
  same(f.copies, 'A', kB, 0, 3);
  same(f.copies, 'A', kC, 0, 9);
  sameExcept(f.copies, 'A', kD, 1, 17, {7});
  return f;
}

// Three rows of 18 and 15 values: the closing values of a row become its opening values.
void participationRows(Copies& c, int page) {
  // In row 1, new 18 takes old 35, new 28 takes old 27 and new 76 takes old 75. BU uses this
  // layout on page B and BK on page A, so a change here affects both forms.
  for (int r = 0; r <= 2; ++r) {
    moved(c, page, 18 * r, 18 * r + 17);
    moved(c, page, 18 * r + 10, 18 * r + 9);
    moved(c, page, 15 * r + 61, 15 * r + 60);
  }
}

SoTakeoverForm BU() {
  SoTakeoverForm f{{QStringLiteral("BUA")}, QStringLiteral("AB--"), QStringLiteral("BU"), QStringLiteral("BU"), true, {}};
  for (int i : {8, 9, 11}) same(f.copies, 'A', kA, i, i);
  same(f.copies, 'A', kB, 0, 2);
  same(f.copies, 'A', kB, 12, 20);
  moved(f.copies, kA, 0, 15);
  participationRows(f.copies, kB);
  return f;
}

SoTakeoverForm BK() {
  SoTakeoverForm f{sheets("BK1", 3), QStringLiteral("A---"), QStringLiteral("BK"), QStringLiteral("BK"), false, {}};
  same(f.copies, 'A', kA, 0, 2);
  same(f.copies, 'A', kA, 12, 20);
  participationRows(f.copies, kA);
  return f;
}

SoTakeoverForm WK() {
  SoTakeoverForm f{sheets("WK0", 4), QStringLiteral("AB--"), QStringLiteral("WK"), QStringLiteral("WK"), false, {}};
  same(f.copies, 'A', kA, 0, 131);
  same(f.copies, 'A', kB, 0, 119);
  same(f.copies, 'A', kB, 121, 121);
  return f;
}

const std::map<QString, std::vector<SoTakeoverForm>>& forms() {
  // Built once, on first use, and kept until the program ends; the pointers that soTakeoverForms
  // returns rely on this.
  static const std::map<QString, std::vector<SoTakeoverForm>> table = {
      {QStringLiteral("GHS"), {mainReturn()}},    {QStringLiteral("VJS"), {associationReturn()}},
      {QStringLiteral("E00"), {depreciation()}},  {QStringLiteral("E10"), {capitalChanges()}},
      {QStringLiteral("E20"), {E2()}},            {QStringLiteral("E30"), {E3()}},
      {QStringLiteral("E4A"), {E4()}},            {QStringLiteral("E50"), {E5()}},
      {QStringLiteral("S00"), {taxAllocation()}}, {QStringLiteral("E80"), {GL()}},
      {QStringLiteral("KKA"), {KK()}},            {QStringLiteral("BUA"), {BU(), BK()}},
      {QStringLiteral("WK0"), {WK()}}};
  return table;
}

core::ValueArray& array(core::ValueArrays& arrays, char kind) {
  // A kind other than 'N' or 'R' selects the text array.
  return kind == 'N' ? arrays.VN : kind == 'R' ? arrays.VR : arrays.VA;
}

// A numeric value carried over: a number as it stands, anything else empty.
QString numeric(const QString& old) {
  // Spaces are trimmed for the test only; a text that passes is returned with them.
  return core::Currency::parse(old.trimmed()).has_value() ? old : QString();
}

}  // namespace

std::vector<const SoTakeoverForm*> soTakeoverForms(const QString& group) {
  std::vector<const SoTakeoverForm*> out;
  if (const auto found = forms().find(group); found != forms().end())
    for (const SoTakeoverForm& form : found->second) out.push_back(&form);
  return out;
}

SoTakeover::SoTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId)
    : services_(services), oldId_(oldReturnId), newId_(newReturnId) {}

bool SoTakeover::run() {
  complete_ = true;
  try {
    for (const core::TakeoverServices::FormRow& row : services_.formList()) {
      if (!row.selected) continue;
      const std::vector<const SoTakeoverForm*> carried = soTakeoverForms(row.group);
      // An empty list means that the group has no description here, so the shared service takes
      // the row.
      if (carried.empty()) services_.EG_Formulare(row.group, oldId_, newId_, false, false);
      for (const SoTakeoverForm* form : carried) carry(*form);
    }
    // The stamp comes after the whole walk and inside the try, so a core::Error that ends the walk
    // skips it, and one raised while stamping makes the result false.
    if (services_.blnSuccessful()) stamp();
  } catch (const core::Error& error) {
    reportTakeoverError(error, QStringLiteral("UebernahmeFormulare"));
    return false;
  }
  // A failure noted by a shared service (a federal form, a schedule, a page) counts too.
  return complete_ && services_.failures().empty();
}

// Errors are caught here and not in run, so one failed form ends its own remaining sheets while
// the walk goes on to the next form. Sheets already stored are not undone here.
void SoTakeover::carry(const SoTakeoverForm& form) {
  try {
    core::ValueArrays& fresh = core::valueStore().pages;
    core::ValueArrays& old = services_.oldArrays();
    for (const QString& sheet : form.sheets) {
      // Cleared for each sheet, since fields without a copy would otherwise keep the values of the
      // sheet before.
      fresh.clear();
      if (form.readAlways) old.clear();
      if (form.readAlways || services_.Form_Erfasst(sheet, form.pages, oldId_)) {
        services_.LesenDBAlt(sheet, form.pages, oldId_);
        for (const SoTakeoverCopy& copy : form.copies) {
          const QString& value = array(old, copy.from.kind)(copy.from.page, copy.from.index);
          // The target's kind decides on the check: a computed value moved into a numeric field is
          // tested as a number too, while texts pass unchanged.
          array(fresh, copy.to.kind)(copy.to.page, copy.to.index) = copy.to.kind == 'N' ? numeric(value) : value;
        }
      }
      // Outside the condition on purpose of completeness: a sheet not captured last year is still
      // stored, with cleared pages.
      services_.Speichern_Neu(sheet, form.formCode, form.pages, newId_);
    }
  } catch (const core::Error& error) {
    reportTakeoverError(error, form.label);
    complete_ = false;
  }
}

void SoTakeover::stamp() {
  // The project database pointer is dereferenced below, so a null one is turned into an error
  // first.
  if (!core::gProjDB()) throw schedules::objectNotSet();
  transfer::WriteCarryOverMarker(*core::gProjDB());
}

bool SoCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return SoTakeover(core::takeoverServices(), oldReturnId, newReturnId).run();
}

}  // namespace canton::so
