/*
 * Carries last year's values into a new return, one form group after another. The walk in run
 * passes each selected group to dispatch, which picks the routine; a routine reads the old pages
 * into the services' old arrays, copies chosen values to the pages of the value store, and has
 * pages and schedules written under the new return's id. Both array sets are shared by the
 * routines, and each read clears them, so values must be stored before the next read. An error
 * inside a form routine is reported and the walk goes on. The carry-over marker is written after
 * the walk.
 */
#include "canton/gr/GrTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/DbState.h"
#include "core/Error.h"
#include "core/ValueStore.h"
#include "schedules/ObjectNotSet.h"
#include "transfer/CarryOverMarker.h"

namespace canton::gr {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// Values that gJurTyp() is compared with: the GH, KJ, GJ and G3 routines each run for one of them
// and otherwise return before they touch the arrays.
constexpr std::int16_t kCompany = 1;
constexpr std::int16_t kPartnership = 3;
constexpr std::int16_t kAssociationOutside = 5;
constexpr std::int16_t kCompanyOutside = 6;

// Column 2 emptied.
const QString kSecondColumn = QStringLiteral("¦1¦");

// These are the value store's live pages, not a private buffer: whatever they held is gone after
// the first clear().
core::ValueArrays& fresh() { return core::valueStore().pages; }

// Old text value n of page A to page A, moved on one year ("" when it is no date).
void nextYear(core::TakeoverServices& services, int index) {
  // Works in place on the new page, so the range that holds this index has to be copied first.
  QString& date = fresh().VA(kA, index);
  date = services.NextYear(date);
}

}  // namespace

GrTakeover::GrTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId)
    : services_(services), oldId_(oldReturnId), newId_(newReturnId) {}

bool GrTakeover::run() {
  complete_ = true;
  // This catch is for errors in reading the list and in the shared services that dispatch calls
  // without guarded(). They end the walk at once and no marker is written, whereas a guarded
  // routine's error only clears complete_.
  try {
    for (const core::TakeoverServices::FormRow& row : services_.formList())
      if (row.selected) dispatch(row.group);
  } catch (const core::Error& error) {
    reportTakeoverError(error, QStringLiteral("UebernahmeFormulare"));
    return false;
  }
  // Stands outside the try block, so an error in stamp() reaches the caller instead of being
  // turned into false.
  if (services_.blnSuccessful()) stamp();
  // A failure noted by a shared service (a federal form, a schedule, a page) counts too.
  return complete_ && services_.failures().empty();
}

template <typename Routine>
void GrTakeover::guarded(const char* label, Routine routine) {
  // Only core::Error is held back here; any other exception leaves run() as well. Forms stored
  // before the failure are not undone here.
  try {
    routine();
  } catch (const core::Error& error) {
    reportTakeoverError(error, QLatin1String(label));
    complete_ = false;
  }
}

void GrTakeover::dispatch(const QString& group) {
  struct Entry {
    const char* group;
    const char* label;
    void (GrTakeover::*routine)();
  };
  // One list row can stand for several sheets: BS0 runs all fifteen shareholder sheets, SSL also
  // takes G00 to G09, AAA also A00 to A09, and KJA also K5A.
  static const Entry kEntries[] = {
      {"GHS", "GH", &GrTakeover::UebernahmeFormGH}, {"G3S", "G3", &GrTakeover::UebernahmeFormG3},
      {"GOS", "GO", &GrTakeover::UebernahmeFormGO}, {"GJS", "GJ", &GrTakeover::UebernahmeFormGJ},
      {"WJV", "WJ", &GrTakeover::UebernahmeFormWJ}, {"SJV", "SJ", &GrTakeover::UebernahmeFormSJ},
      {"SSL", "SS", &GrTakeover::UebernahmeFormSS}, {"D2L", "D2", &GrTakeover::UebernahmeFormD2},
      {"D3L", "D3", &GrTakeover::UebernahmeFormD3}, {"BS0", "BS", &GrTakeover::UebernahmeFormBS},
      {"ABA", "AB", &GrTakeover::UebernahmeFormAB}, {"AAA", "AA", &GrTakeover::UebernahmeFormAA},
      {"VEA", "VE", &GrTakeover::UebernahmeFormVE}, {"KJA", "KJ", &GrTakeover::UebernahmeFormKJ},
      {"HJ0", "HJ", &GrTakeover::UebernahmeFormHJ}, {"HBL", "HB", &GrTakeover::UebernahmeFormHB},
  };
  for (const Entry& entry : kEntries) {
    if (group != QLatin1String(entry.group)) continue;
    // The lambda runs before guarded() returns and the table is static, so holding the entry by
    // reference is fine.
    guarded(entry.label, [this, &entry] { (this->*entry.routine)(); });
    return;
  }
  // Groups without a routine of their own go to the shared services, with both return ids.
  if (group == QLatin1String("MA0"))
    services_.MA(oldId_, newId_, 9);
  else
    services_.EG_Formulare(group, oldId_, newId_, false, false);
}

void GrTakeover::clear() {
  fresh().clear();
  services_.oldArrays().clear();
}

void GrTakeover::readOld(const QString& group, const QString& pages) {
  clear();
  services_.LesenDBAlt(group, pages, oldId_);
}

bool GrTakeover::readIfRecorded(const QString& group, const QString& pages) {
  clear();
  // When the old return lacks the group, both array sets are left empty, and a store() that
  // follows writes empty pages.
  if (!services_.Form_Erfasst(group, pages, oldId_)) return false;
  services_.LesenDBAlt(group, pages, oldId_);
  return true;
}

void GrTakeover::store(const QString& group, const QString& formCode, const QString& pages) {
  services_.Speichern_Neu(group, formCode, pages, newId_);
}

// A mask holds one field per column, each closed by ¦, and a 1 empties that column: ¦¦¦1¦1¦¦1¦
// empties columns 4, 5 and 7. With no mask given, an empty one is passed on.
void GrTakeover::schedule(const QString& key, const QString& mask, const QString& map, const QString& oldKey) {
  services_.UebernahmeAufstellung(key, mask, newId_, map, 0, oldKey);
}

void GrTakeover::pageD() {
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  copyRange(n.VA, o.VA, kD, 12, 37);
  n.VA(kD, 39) = o.VA(kD, 39);
  // Each list moves up by one place: old 9 to 14 become 8 to 13, and old 1 to 6 become 0 to 5. The
  // first entries, old 0 and 8, drop out, and the last places, 6 and 14, are left for the two
  // lines after the loop.
  for (int i = 0; i <= 5; ++i) {
    n.VN(kD, i + 8) = o.VN(kD, i + 9);
    n.VN(kD, i) = o.VN(kD, i + 1);
    n.VD(kD, i + 1) = o.VD(kD, i + 2);
  }
  n.VN(kD, 6) = o.VR(kB, 6);
  n.VN(kD, 14) = o.VR(kB, 7);
  // Compares the two values just set, so it must come after both. The loop fills this row only up
  // to 6, so when they are equal 7 stays empty.
  if (n.VN(kD, 6) != n.VN(kD, 14)) n.VD(kD, 7) = QStringLiteral("0");
}

void GrTakeover::UebernahmeFormGH() {
  if (services_.gJurTyp() != kCompany) return;
  readOld(QStringLiteral("GHS"), QStringLiteral("ABCD"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  n.VD(kA, 3) = o.VD(kA, 3);
  copyRange(n.VA, o.VA, kA, 7, 47);
  // Indexes 44 and 45 lie inside the range 7 to 47 copied above; moving these calls ahead of it
  // would bring back the old dates.
  nextYear(services_, 44);
  nextYear(services_, 45);
  copyRange(n.VA, o.VA, kB, 0, 17);
  copyRange(n.VA, o.VA, kC, 0, 11);
  for (const char* key : {"GHSGHCVA007", "GHSGHCVA003", "GHSGHCVA005"}) schedule(QLatin1String(key), kSecondColumn);
  pageD();
  schedule(QStringLiteral("GHSGHDVA014"));
  store(QStringLiteral("GHS"), QStringLiteral("GH"), QStringLiteral("ABCD"));
}

// Follows the path of UebernahmeFormGH, but for any legal form and without moving 44 and 45 on by
// a year.
void GrTakeover::UebernahmeFormVE() {
  readOld(QStringLiteral("VEA"), QStringLiteral("ABCD"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  n.VD(kA, 3) = o.VD(kA, 3);
  copyRange(n.VA, o.VA, kA, 7, 47);
  copyRange(n.VA, o.VA, kB, 0, 7);
  copyRange(n.VA, o.VA, kC, 0, 12);
  pageD();
  for (const char* key : {"VEAVECVA006", "VEAVECVA003", "VEAVECVA009", "VEAVECVA011"})
    schedule(QLatin1String(key), kSecondColumn);
  schedule(QStringLiteral("VEAVEDVA014"));
  store(QStringLiteral("VEA"), QStringLiteral("VE"), QStringLiteral("ABCD"));
}

void GrTakeover::UebernahmeFormG3() {
  if (services_.gJurTyp() != kCompanyOutside) return;
  readOld(QStringLiteral("G3S"), QStringLiteral("AB--"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  copyRange(n.VA, o.VA, kA, 0, 54);
  n.VD(kA, 3) = o.VD(kA, 3);
  nextYear(services_, 11);
  nextYear(services_, 12);
  copyRange(n.VA, o.VA, kB, 5, 26);
  // Index 27 of page B lies between the two ranges and starts empty in the new return.
  copyRange(n.VA, o.VA, kB, 28, 29);
  store(QStringLiteral("G3S"), QStringLiteral("G3"), QStringLiteral("AB--"));
  schedule(QStringLiteral("G3SG3AVA018"));
}

void GrTakeover::UebernahmeFormGJ() {
  if (services_.gJurTyp() != kAssociationOutside) return;
  readOld(QStringLiteral("GJS"), QStringLiteral("AB--"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  n.VD(kA, 3) = o.VD(kA, 3);
  copyRange(n.VA, o.VA, kA, 7, 54);
  // Replaces the 9 that the range above has just copied, so it has to follow it.
  n.VA(kA, 9) = o.VA(kA, 8);
  nextYear(services_, 11);
  nextYear(services_, 12);
  copyRange(n.VA, o.VA, kB, 3, 26);
  copyRange(n.VA, o.VA, kB, 28, 29);
  store(QStringLiteral("GJS"), QStringLiteral("GJ"), QStringLiteral("AB--"));
  schedule(QStringLiteral("GJSGJAVA018"));
}

void GrTakeover::UebernahmeFormKJ() {
  if (services_.gJurTyp() != kPartnership) return;
  readOld(QStringLiteral("KJA"), QStringLiteral("ABCD"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  n.VD(kA, 3) = o.VD(kA, 3);
  copyRange(n.VA, o.VA, kA, 7, 60);
  copyRange(n.VA, o.VA, kB, 0, 11);
  copyRange(n.VA, o.VA, kC, 0, 8);
  // The seven partners' capital and share lists and, at 7, their totals.
  for (int i = 0; i <= 7; ++i) {
    // Takes the first cell of each group of seven: 0, 7, up to 49 and 56, 63, up to 105. The cells
    // between them start empty.
    n.VN(kD, 7 * i) = o.VN(kD, 7 * i);
    n.VN(kD, 7 * i + 56) = o.VN(kD, 7 * i + 56);
  }
  store(QStringLiteral("KJA"), QStringLiteral("KJ"), QStringLiteral("ABCD"));
  schedule(QStringLiteral("KJAKJAVA033"));
  schedule(QStringLiteral("K5AK5AVA004"));
  for (const char* key : {"KJAKJBVA003", "KJAKJBVA006", "KJAKJCVA003"}) schedule(QLatin1String(key), kSecondColumn);

  // This read clears both array sets, so the KJ pages must already be stored by now.
  readOld(QStringLiteral("K5A"), QStringLiteral("A---"));
  copyRange(fresh().VA, services_.oldArrays().VA, kA, 4, 26);
  fresh().VA(kA, 28) = services_.oldArrays().VA(kA, 28);
  store(QStringLiteral("K5A"), QStringLiteral("K5"), QStringLiteral("A---"));
}

void GrTakeover::UebernahmeFormHJ() {
  readOld(QStringLiteral("HJ0"), QStringLiteral("AB--"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  for (int b = 0; b <= 9; ++b) {
    n.VA(kA, 114 + b) = o.VA(kA, 114 + b);
    // Ten blocks of eleven, with the same step as the +11 columns of the HJ0HJAVX000 layout: for b
    // = 2, c = 3 is index 25. Offsets 8, 11 and 12 are not in the list and start empty.
    for (const int c : {3, 4, 5, 6, 7, 9, 10, 13}) n.VA(kA, 11 * b + c) = o.VA(kA, 11 * b + c);
  }
  schedule(QStringLiteral("HJ0HJAVA104"));
  store(QStringLiteral("HJ0"), QStringLiteral("HJ"), QStringLiteral("AB--"));
}

void GrTakeover::UebernahmeFormAB() {
  readOld(QStringLiteral("ABA"), QStringLiteral("ABCD"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  for (int i = 0; i <= 9; ++i) {
    for (const int c : {3, 4, 5, 6, 8}) n.VA(kA, 9 * i + c) = o.VA(kA, 9 * i + c);
    for (const int c : {0, 1, 3}) n.VN(kA, 10 * i + c) = o.VN(kA, 10 * i + c);
  }
  store(QStringLiteral("ABA"), QStringLiteral("AB"), QStringLiteral("AB--"));
}

void GrTakeover::UebernahmeFormD2() {
  readOld(QStringLiteral("D2L"), QStringLiteral("AB--"));
  // Empties columns 8 to 12 and 14 of the fifteen; the others keep last year's content.
  schedule(QStringLiteral("D2LD2AVN060"), QStringLiteral("¦¦¦¦¦¦¦1¦1¦1¦1¦1¦¦1¦¦"));
  copyRange(fresh().VA, services_.oldArrays().VA, kB, 0, 6);
  copyRange(fresh().VA, services_.oldArrays().VA, kB, 8, 9);
  store(QStringLiteral("D2L"), QStringLiteral("D2"), QStringLiteral("AB--"));
}

void GrTakeover::UebernahmeFormD3() {
  readOld(QStringLiteral("D3L"), QStringLiteral("AB--"));
  schedule(QStringLiteral("D3LD3AVN084"), QStringLiteral("¦¦¦1¦1¦¦1¦"));
  copyRange(fresh().VA, services_.oldArrays().VA, kB, 0, 6);
  copyRange(fresh().VA, services_.oldArrays().VA, kB, 8, 9);
  store(QStringLiteral("D3L"), QStringLiteral("D3"), QStringLiteral("AB--"));
}

void GrTakeover::UebernahmeFormWJ() {
  readOld(QStringLiteral("WJV"), QStringLiteral("AB--"));
  schedule(QStringLiteral("WJVWJAVN039"), QStringLiteral("¦¦1¦1¦1¦¦1¦"));
}

void GrTakeover::UebernahmeFormSJ() {
  readOld(QStringLiteral("SJV"), QStringLiteral("AB--"));
  store(QStringLiteral("SJV"), QStringLiteral("SJ"), QStringLiteral("AB--"));
  // The checkbox picks one mask, which then serves both SJ schedules.
  const QString mask = services_.Checkbox(2) ? QStringLiteral("¦¦¦¦¦1¦") : QStringLiteral("¦¦¦1¦¦1¦");
  for (const char* key : {"SJVSJAVA000", "SJVSJBVA000"}) schedule(QLatin1String(key), mask);
}

void GrTakeover::UebernahmeFormGO() {
  // Without old pages the schedules are skipped too, but the empty pages are still stored below.
  if (readIfRecorded(QStringLiteral("GOS"), QStringLiteral("AB--"))) {
    copyRange(fresh().VA, services_.oldArrays().VA, kA, 0, 7);
    copyRange(fresh().VA, services_.oldArrays().VA, kB, 0, 7);
    for (const char* key : {"GOSGOAVA000", "GOSGOAVA002", "GOSGOAVA004", "GOSGOAVA006", "GOSGOBVA003", "GOSGOBVA006"})
      schedule(QLatin1String(key), kSecondColumn);
  }
  store(QStringLiteral("GOS"), QStringLiteral("GO"), QStringLiteral("AB--"));
}

void GrTakeover::UebernahmeFormHB() {
  if (readIfRecorded(QStringLiteral("HBL"), QStringLiteral("AB--"))) {
    core::ValueArrays& n = fresh();
    const core::ValueArrays& o = services_.oldArrays();
    copyRange(n.VA, o.VA, kA, 0, 19);
    copyRange(n.VN, o.VN, kA, 26, 27);
    copyRange(n.VA, o.VA, kB, 0, 9);
    copyRange(n.VN, o.VN, kB, 91, 95);
  }
  store(QStringLiteral("HBL"), QStringLiteral("HB"), QStringLiteral("AB--"));
}

void GrTakeover::UebernahmeFormBS() {
  for (const QChar sheet : QStringLiteral("0123456789ABCDE")) {
    const QString group = QStringLiteral("BS") + sheet;
    if (readIfRecorded(group, QStringLiteral("AB--"))) {
      core::ValueArrays& n = fresh();
      const core::ValueArrays& o = services_.oldArrays();
      copyRange(n.VA, o.VA, kA, 0, 30);
      n.VA(kA, 32) = o.VA(kA, 32);
      n.VN(kA, 25) = o.VN(kA, 25);
      n.VN(kA, 51) = o.VN(kA, 51);
    }
    // Outside the if, so each of the fifteen sheets gets pages in the new return, empty ones where
    // the old return had none.
    store(group, QStringLiteral("BS"), QStringLiteral("AB--"));
  }
}

void GrTakeover::UebernahmeFormSS() {
  readOld(QStringLiteral("SSL"), QStringLiteral("AB--"));
  copyRange(fresh().VA, services_.oldArrays().VA, kA, 0, 11);
  store(QStringLiteral("SSL"), QStringLiteral("SS"), QStringLiteral("AB--"));
  for (int s = 0; s <= 9; ++s) {
    const QString sheet = QStringLiteral("G0") + QString::number(s);
    // Each read clears what the sheet before left, so nothing passes from one G0 sheet to the
    // next.
    if (readIfRecorded(sheet, QStringLiteral("A---")))
      copyRange(fresh().VA, services_.oldArrays().VA, kA, 0, 15);
    store(sheet, QStringLiteral("GZ"), QStringLiteral("A---"));
  }
}

void GrTakeover::UebernahmeFormAA() {
  // The closing values of the previous year become the opening values.
  auto rows = [this] {
    core::ValueArrays& n = fresh();
    const core::ValueArrays& o = services_.oldArrays();
    for (int j = 0; j <= 5; ++j) {
      n.VA(kA, 2 * j + 5) = o.VA(kA, 2 * j + 5);
      n.VN(kA, 30 + j) = o.VN(kA, 90 + j);
    }
  };
  if (readIfRecorded(QStringLiteral("AAA"), QStringLiteral("AB--"))) {
    rows();
    schedule(QStringLiteral("AAAAABVA003"), kSecondColumn);
    // The mask empties columns 3, 4 and 5, and the map has a 3 in its sixth field: last year's
    // column 6, the computed book value, goes to column 3, where the new year's calculation
    // starts.
    schedule(QStringLiteral("AAAAABVA008"), QStringLiteral("¦¦1¦1¦1¦¦"), QStringLiteral("¦¦¦¦¦3¦"),
             QStringLiteral("AAAAABVA008"));
    schedule(QStringLiteral("AAAAABVA020"));
    core::ValueArrays& n = fresh();
    const core::ValueArrays& o = services_.oldArrays();
    // Old 1, 3 and 5 of page B become new 0, 2 and 4; the new 1, 3 and 5 stay empty.
    for (const int i : {0, 2, 4}) n.VN(kB, i) = o.VN(kB, i + 1);
    copyRange(n.VA, o.VA, kB, 20, 22);
  }
  store(QStringLiteral("AAA"), QStringLiteral("AA"), QStringLiteral("AB--"));
  for (int s = 0; s <= 9; ++s) {
    const QString sheet = QStringLiteral("A0") + QString::number(s);
    if (readIfRecorded(sheet, QStringLiteral("A---"))) rows();
    store(sheet, QStringLiteral("AR"), QStringLiteral("A---"));
  }
}

void GrTakeover::stamp() {
  // Without an open form-data database there is nothing to write to, and the exception passes
  // through run() to the caller.
  if (!core::gProjDB()) throw schedules::objectNotSet();
  transfer::WriteCarryOverMarker(*core::gProjDB());
}

// The takeover object lives for this one call, so its complete_ flag never carries over to another
// takeover.
bool GrCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return GrTakeover(core::takeoverServices(), oldReturnId, newReturnId).run();
}

}  // namespace canton::gr
