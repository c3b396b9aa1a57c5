/*
 * Carries the values of an old return into a new one, driven by a table of forms instead of code
 * for each form. run() walks the ticked rows, looks each group up with luTakeoverForm() and hands
 * a hit to carry(); other groups go to the federal takeover, except ABA. carry() works through two
 * shared buffers, the global value store for the new sheet and the services' arrays for the old
 * one, so the sheets must be handled one after another. A page field without an entry in its
 * form's copy list is stored empty.
 */
#include "canton/lu/LuTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/lu/LuCantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/Projekt.h"
#include "core/ValueStore.h"
#include "schedules/ObjectNotSet.h"
#include "transfer/CarryOverMarker.h"

#include <algorithm>
#include <map>
#include <utility>

namespace canton::lu {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

using Copies = std::vector<LuTakeoverCopy>;

// The same field for index first … last, but those listed.
void same(Copies& copies, char kind, int page, int first, int last, std::initializer_list<int> except = {}) {
  for (int i = first; i <= last; ++i)
    if (std::find(except.begin(), except.end(), i) == except.end()) copies.push_back({{kind, page, i}, {kind, page, i}});
}
// New values `to` … of the kind receive the old ones `from` … of `fromKind`, count of them.
void moved(Copies& copies, char kind, int page, int to, int from, int count, char fromKind) {
  // With to 1, from 2 and count 6, new fields 1 to 6 receive old 2 to 7, and new field 7 gets no
  // value.
  for (int i = 0; i < count; ++i) copies.push_back({{kind, page, to + i}, {fromKind, page, from + i}});
}

// "A" gives the ten keys A00 to A09.
std::vector<QString> sheets(const char* letter) {
  std::vector<QString> out;
  for (int sheet = 0; sheet <= 9; ++sheet) out.push_back(QLatin1String(letter) + QStringLiteral("0") + QString::number(sheet));
  return out;
}

// The column 2 of a two- or three-column schedule emptied.
const QString kSecondColumn = QStringLiteral("¦1");
const QString kSecondOfThree = QStringLiteral("¦1¦");

LuTakeoverForm make(std::vector<QString> groups, const char* pages, const char* formCode,
                    LuOldRead read = LuOldRead::Always) {
  LuTakeoverForm f;
  f.sheets = std::move(groups);
  f.pages = QLatin1String(pages);
  f.formCode = QLatin1String(formCode);
  f.read = read;
  return f;
}

std::vector<LuTakeoverSchedule> unchanged(std::initializer_list<const char*> keys) {
  std::vector<LuTakeoverSchedule> out;
  for (const char* key : keys) out.push_back({QLatin1String(key), QString(), QString()});
  return out;
}

// Apart from the loss table only texts are copied, so the other amounts of the new pages start
// empty.
LuTakeoverForm mainReturn() {
  LuTakeoverForm f = make({QStringLiteral("GHS")}, "ABCD", "GH");
  Copies& c = f.copies;
  same(c, 'A', kA, 15, 46);
  same(c, 'A', kB, 0, 11);
  same(c, 'A', kC, 0, 13);
  // Not the place and the date of the signature.
  same(c, 'A', kD, 0, 29, {6, 27});
  // The loss table moves on one year.
  moved(c, 'N', kD, 1, 2, 6, 'N');
  f.schedules = unchanged({"GHSGHAVA017"});
  for (const char* key : {"GHSGHBVA005", "GHSGHBVA008", "GHSGHBVA009", "GHSGHBVA010", "GHSGHCVA001", "GHSGHCVA006"})
    f.schedules.push_back({QLatin1String(key), kSecondColumn, QString()});
  return f;
}

// Nothing is copied on page C. The amounts of page D move by two fields: new N2 to N13 receive old
// N4 to N15.
LuTakeoverForm associationReturn() {
  LuTakeoverForm f = make({QStringLiteral("VJS")}, "ABCD", "VJ");
  Copies& c = f.copies;
  same(c, 'A', kA, 15, 38);
  same(c, 'A', kB, 0, 9);
  same(c, 'A', kD, 0, 22, {19});
  moved(c, 'N', kD, 2, 4, 12, 'N');
  f.schedules = unchanged({"VJSVJAVA017", "VJSVJCVA010", "VJSVJCVA004", "VJSVJCVA007"});
  return f;
}

LuTakeoverForm corporationReturn() {
  LuTakeoverForm f = make({QStringLiteral("KGS")}, "ABCD", "KG");
  Copies& c = f.copies;
  same(c, 'A', kA, 15, 30);
  same(c, 'A', kB, 0, 23);
  same(c, 'A', kD, 0, 22, {19});
  moved(c, 'N', kD, 2, 4, 12, 'N');
  f.schedules = unchanged({"KGSKGAVA016"});
  for (const char* key : {"KGSKGBVA002", "KGSKGBVA008"}) f.schedules.push_back({QLatin1String(key), kSecondOfThree, QString()});
  for (const LuTakeoverSchedule& s : unchanged({"KGSKGCVA017", "KGSKGCVA011", "KGSKGCVA006"})) f.schedules.push_back(s);
  return f;
}

LuTakeoverForm partnership() {
  LuTakeoverForm f = make({QStringLiteral("KLS")}, "ABCD", "KL");
  Copies& c = f.copies;
  same(c, 'A', kA, 15, 25);
  same(c, 'A', kB, 0, 4);
  same(c, 'A', kC, 0, 16);
  same(c, 'A', kD, 0, 16, {9});
  // Unlike the loss tables of the three returns above, these five amounts keep their index.
  same(c, 'N', kC, 82, 86);
  f.schedules = unchanged({"KLSKLAVA026", "KLSKLAVA018", "KLSKLCVN082", "KLSKLCVA008"});
  return f;
}

LuTakeoverForm DA2() {
  LuTakeoverForm f = make({QStringLiteral("DA2")}, "AB--", "D2");
  Copies& c = f.copies;
  same(c, 'A', kA, 0, 23);
  // Three single fields; 24 and 27 to 46 between them start empty.
  for (int i : {25, 26, 47}) same(c, 'A', kA, i, i);
  same(c, 'A', kB, 0, 155);
  return f;
}

// Five rows, their opening values nine N fields apart and their closing values three R fields
// apart: row 0 puts old R2 into N0, row 4 puts old R14 into N36. A sheet without a state in the
// old return is not read but is still stored, empty.
LuTakeoverForm depreciation() {
  LuTakeoverForm f = make(sheets("A"), "A---", "AA", LuOldRead::WithData);
  Copies& c = f.copies;
  same(c, 'A', kA, 4, 8);
  same(c, 'A', kA, 15, 15);
  same(c, 'N', kA, 45, 49);
  // Last year's closing values become this year's opening values.
  for (int row = 0; row < 5; ++row) moved(c, 'N', kA, 9 * row, 3 * row + 2, 1, 'R');
  return f;
}

LuTakeoverForm taxAllocation() {
  LuTakeoverForm f = make(sheets("S"), "A---", "AS");
  same(f.copies, 'A', kA, 3, 16);
  same(f.copies, 'A', kA, 18, 18);
  return f;
}

// Only page B has copies; page A is stored empty.
LuTakeoverForm form12a() {
  LuTakeoverForm f = make({QStringLiteral("BLA")}, "AB--", "BL");
  same(f.copies, 'A', kB, 0, 54, {49, 50});
  same(f.copies, 'D', kB, 1, 13);
  return f;
}

// Both pages stored empty; the schedule's amounts start empty.
LuTakeoverForm DA3() {
  LuTakeoverForm f = make({QStringLiteral("D3L")}, "AB--", "D3", LuOldRead::Never);
  f.schedules.push_back({QStringLiteral("D3LD3BVN125"), QStringLiteral("¦¦1¦1¦¦1¦¦"), QString()});
  // run() carries such a form without the inner catch, so an error ends the walk and no stamp is
  // written.
  f.failureEndsTakeover = true;
  return f;
}

// Built once, on the first call. A00 and S00 each stand for their ten sheets, so one ticked row
// carries them all.
const std::map<QString, LuTakeoverForm>& forms() {
  static const std::map<QString, LuTakeoverForm> table = {
      {QStringLiteral("GHS"), mainReturn()},      {QStringLiteral("VJS"), associationReturn()},
      {QStringLiteral("KGS"), corporationReturn()}, {QStringLiteral("KLS"), partnership()},
      {QStringLiteral("DA2"), DA2()},             {QStringLiteral("A00"), depreciation()},
      {QStringLiteral("S00"), taxAllocation()},   {QStringLiteral("BLA"), form12a()},
      {QStringLiteral("D3L"), DA3()}};
  return table;
}

// The participations' sheets are not offered for the takeover and carry nothing.
const QString kParticipations = QStringLiteral("ABA");

core::ValueArray& array(core::ValueArrays& arrays, char kind) {
  switch (kind) {
    case 'N': return arrays.VN;
    case 'R': return arrays.VR;
    case 'D': return arrays.VD;
    default: return arrays.VA;
  }
}

}  // namespace

std::optional<LuTakeoverForm> luTakeoverForm(const QString& group) {
  const auto found = forms().find(group);
  if (found == forms().end()) return std::nullopt;
  // A copy, so that the old key set below for one tax year does not stay in the shared table.
  LuTakeoverForm form = found->second;
  // The year 2014 stored DA-3's list under the key of page B's text field.
  if (group == QLatin1String("D3L") && core::gProjekt().Year() == 2015)
    for (LuTakeoverSchedule& schedule : form.schedules) schedule.oldKey = QStringLiteral("D3LD3BVA050");
  return form;
}

// ABA has no form in the table; answering true here keeps run() from passing it to the federal
// takeover.
bool luTakesGroup(const QString& group) { return group == kParticipations || forms().count(group) > 0; }

LuTakeover::LuTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId)
    : services_(services), oldId_(oldReturnId), newId_(newReturnId) {}

bool LuTakeover::run() {
  // Reset, so that a failure of an earlier run does not count for this one.
  complete_ = true;
  try {
    for (const core::TakeoverServices::FormRow& row : services_.formList()) {
      if (!row.selected) continue;
      if (const std::optional<LuTakeoverForm> form = luTakeoverForm(row.group)) {
        if (form->failureEndsTakeover) {
          carry(*form);
          continue;
        }
        // An error costs this form alone: it is shown under the form code, the result turns false
        // and the next row follows. Sheets stored before the error are not taken back here.
        try {
          carry(*form);
        } catch (const core::Error& error) {
          reportTakeoverError(error, form->formCode);
          complete_ = false;
        }
      } else if (!luTakesGroup(row.group)) {
        services_.EG_Formulare(row.group, oldId_, newId_, false, false);
      }
    }
    // Reached when no error left the loop. A single failed form does not end the walk, so the
    // services' own verdict decides on the stamp.
    if (services_.blnSuccessful()) stamp();
  } catch (const core::Error& error) {
    // Errors from the form list, the federal takeover, DA-3 and the stamp arrive here.
    reportTakeoverError(error, QStringLiteral("UebernahmeFormulare"));
    return false;
  }
  // A failure noted by a shared service (a federal form, a schedule, a page) counts too.
  return complete_ && services_.failures().empty();
}

void LuTakeover::carry(const LuTakeoverForm& form) {
  core::ValueArrays& fresh = core::valueStore().pages;
  core::ValueArrays& old = services_.oldArrays();
  for (const QString& sheet : form.sheets) {
    // Both buffers are emptied for each sheet; otherwise values of the sheet before could be
    // stored again under the next key.
    fresh.clear();
    old.clear();
    // The old return is asked for a state only under WithData; Never leaves this false.
    const bool read = form.read == LuOldRead::Always ||
                      (form.read == LuOldRead::WithData && services_.Form_Erfasst(sheet, form.pages, oldId_));
    if (read) {
      services_.LesenDBAlt(sheet, form.pages, oldId_);
      for (const LuTakeoverCopy& copy : form.copies)
        array(fresh, copy.to.kind)(copy.to.page, copy.to.index) = array(old, copy.from.kind)(copy.from.page, copy.from.index);
    }
    // Runs even when nothing was read, so the new return gets every sheet of the form, if need be
    // empty.
    services_.Speichern_Neu(sheet, form.formCode, form.pages, newId_);
  }
  for (const LuTakeoverSchedule& schedule : form.schedules)
    services_.UebernahmeAufstellung(schedule.key, schedule.mask, newId_, QString(), 0, schedule.oldKey);
}

void LuTakeover::stamp() {
  if (!core::gProjDB()) throw schedules::objectNotSet();
  transfer::WriteCarryOverMarker(*core::gProjDB());
}

bool LuCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return LuTakeover(core::takeoverServices(), oldReturnId, newReturnId).run();
}

}  // namespace canton::lu
