/*
 * Carries values of an old return into a new one, form group by form group. The walk over the form
 * list hands each selected group to its routines, and groups without one go to the shared service.
 * A routine typically clears both sets of arrays, reads the old pages, copies the fields to keep,
 * stores the page under the new id and then has the schedules carried. The new arrays are the
 * program's shared page store, so a routine must store its page before the next one clears them.
 * What is not copied explicitly is not carried.
 */
#include "canton/ge/GeTakeover.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/Blanks.h"
#include "core/Error.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"
#include <QStringList>

namespace canton::ge {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

const QChar kItem(0xA6);

// This is the global page store, not a private buffer: whatever pages it held before the takeover
// are lost with the first clear.
core::ValueArrays& fresh() { return core::valueStore().pages; }

// Old columns 1 to 26 keep their place, 27 goes to 15, 28 stays.
QString securitiesMap() {
  // Entry n of a map is the new column of old column n, and each entry is closed by the separator.
  // The 28 entries here match the column count passed along with the map.
  QString map;
  for (int c = 1; c <= 26; ++c) map += QString::number(c) + kItem;
  return map + QStringLiteral("15") + kItem + QStringLiteral("28") + kItem;
}

// Old columns 1 to 6 keep their place, 7 is dropped, 8 goes to 7, 9 and 10 stay.
QString guaranteesMap() {
  QString map;
  for (int c = 1; c <= 6; ++c) map += QString::number(c) + kItem;
  // The separator right after column 6's entry makes an empty entry, which drops old column 7; the
  // next entry sends column 8 to 7. Leaving it out would shift the later columns by one.
  return map + kItem + QStringLiteral("7") + kItem + QStringLiteral("9") + kItem + QStringLiteral("10") + kItem;
}

}  // namespace

GeTakeover::GeTakeover(core::TakeoverServices& services, std::int32_t oldReturnId, std::int32_t newReturnId)
    : services_(services), oldId_(oldReturnId), newId_(newReturnId) {}

bool GeTakeover::run() {
  try {
    // Errors of the Geneva routines are caught in guarded(), so the walk survives them. An error
    // from the list itself or from the shared service for other groups lands in the catch below
    // and ends the walk, leaving later rows undone.
    for (const core::TakeoverServices::FormRow& row : services_.formList())
      if (row.selected) dispatch(row.group);
  } catch (const core::Error& error) {
    reportTakeoverError(error, QStringLiteral("UebernahmeFormulare"));
    complete_ = false;
  }
  // A failure noted by a shared service (a federal form, a schedule, a page) counts too.
  return complete_ && services_.failures().empty();
}

// Only core::Error is absorbed; other exceptions pass through. Since each routine is wrapped
// separately, a failure in GH still lets VE of the same row run, but run() then returns false.
template <typename Routine>
void GeTakeover::guarded(const char* label, Routine routine) {
  try {
    routine();
  } catch (const core::Error& error) {
    reportTakeoverError(error, QLatin1String(label));
    complete_ = false;
  }
}

void GeTakeover::dispatch(const QString& group) {
  auto is = [&group](const char* g) { return group == QLatin1String(g); };
  if (is("GHS")) {
    guarded("GH", [this] { UebernahmeFormGH(); });
    guarded("VE", [this] { UebernahmeFormVE(); });
  } else if (is("WJV")) {
    guarded("WJ", [this] { UebernahmeFormWJ(); });
  } else if (is("SJV")) {
    guarded("SJ", [this] { UebernahmeFormSJ(); });
  } else if (is("B3L")) {
    guarded("B3", [this] { UebernahmeFormB3(); });
  } else if (is("SML")) {
    guarded("SM", [this] { UebernahmeFormSM(); });
  } else if (is("AAL")) {
    guarded("AA", [this] { UebernahmeFormAA(); });
  } else if (is("H00")) {
    // One row of the list stands for both the H and the V sheets, five of each, so both sets are
    // taken over.
    guarded("HH", [this] { UebernahmeFormHH(QStringLiteral("H")); });
    guarded("VH", [this] { UebernahmeFormHH(QStringLiteral("V")); });
  } else if (is("BLL")) {
    guarded("BL", [this] { UebernahmeFormBL(); });
    guarded("VP", [this] { UebernahmeFormVP(); });
  } else if (is("HJA")) {
    guarded("HJ", [this] { UebernahmeFormHJ(); });
  } else if (is("EAL")) {
    guarded("EA", [this] { UebernahmeFormEA(QStringLiteral("EA")); });
    guarded("EA", [this] { UebernahmeFormEA(QStringLiteral("VA")); });
  } else if (is("EBL")) {
    guarded("EB", [this] { UebernahmeFormEB(QStringLiteral("EB")); });
    guarded("EB", [this] { UebernahmeFormEB(QStringLiteral("VB")); });
  } else if (is("QEA")) {
    guarded("QE", [this] { UebernahmeFormQE(); });
  } else if (is("TRL")) {
    guarded("TR", [this] { UebernahmeFormTR(); });
  } else if (is("EDA")) {
    guarded("ED", [this] { UebernahmeFormED(QStringLiteral("ED")); });
    guarded("ED", [this] { UebernahmeFormED(QStringLiteral("EV")); });
  } else {
    services_.EG_Formulare(group, oldId_, newId_, false, false);
  }
}

// Both sets must be emptied first: a leftover from the previous group would otherwise be stored
// with this one.
void GeTakeover::readOld(const QString& group, const QString& pages) {
  fresh().clear();
  services_.oldArrays().clear();
  services_.LesenDBAlt(group, pages, oldId_);
}

void GeTakeover::store(const QString& group, const QString& formCode, const QString& pages) {
  services_.Speichern_Neu(group, formCode, pages, newId_);
}

// The mask names the columns that are left out, as the debt lists show: with amounts taken over,
// column 8 is missing from their mask. Without a map the defaults pass an empty map and 0 columns.
void GeTakeover::schedule(const QString& key, const QString& mask, const QString& map, int oldColumns) {
  services_.UebernahmeAufstellung(key, mask, newId_, map, oldColumns);
}

// The steps the main return and the association return share: page A, the business year on
// the new master data and page D up to its last carried text.
void GeTakeover::mainFields(int lastPageD) {
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  copyRange(n.VA, o.VA, kA, 0, 36);
  // Field 17 moves to 16 and 19 to 18, overwriting what the range copy put there. A blank source
  // is skipped so that it can't erase the copied 16 or 18.
  for (const int moved : {17, 19}) {
    if (core::isBlank(n.VA(kA, moved))) continue;
    n.VA(kA, moved - 1) = n.VA(kA, moved);
    n.VA(kA, moved).clear();
  }
  // The old field 47 wins over 46 when it is filled. Field 47 itself lies outside the copied range
  // and starts empty.
  n.VA(kA, 46) = core::isBlank(o.VA(kA, 47)) ? o.VA(kA, 46) : o.VA(kA, 47);
  n.VA(kA, 45) = o.VA(kA, 45);
  n.VA(kA, 48) = o.VA(kA, 48);
  // The business year moves on to the master data, and the copied date is cleared from the page.
  // If it stayed, the tax form's header would show last year's period, because it prefers fields
  // 33 and 34 when either is filled.
  if (!o.VA(kA, 33).isEmpty()) {
    services_.setNewMasterValue(QStringLiteral("BeginnGJahr"), services_.NextYear(o.VA(kA, 33)));
    n.VA(kA, 33).clear();
  }
  if (!o.VA(kA, 34).isEmpty()) {
    services_.setNewMasterValue(QStringLiteral("EndeGJahr"), services_.NextYear(o.VA(kA, 34)));
    n.VA(kA, 34).clear();
  }
  // A loss of the year before is carried as a positive amount.
  const core::Currency loss = core::amountOf(o.VN(kB, 0));
  // Example: -12000 in the old B field 0 becomes 12000 in the new D field 0. A zero or positive
  // result leaves that field empty.
  if (loss < core::Currency()) n.VN(kD, 0) = (-loss).toString();
  // The old amounts move on by one slot, D 0 to 2 up to D 10 to 12, which keeps slot 0 free for
  // the loss set above. The old D 12 drops out.
  for (int i = 0; i <= 10; i += 2) n.VN(kD, i + 2) = o.VN(kD, i);
  copyRange(n.VA, o.VA, kD, 0, lastPageD);
}

void GeTakeover::UebernahmeFormGH() {
  readOld(QStringLiteral("GHS"), QStringLiteral("ABCD"));
  mainFields(22);
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  // The old field 10 becomes the new field 0; the fields listed next keep their places.
  n.VN(kC, 0) = o.VN(kC, 10);
  for (const int i : {11, 13, 15, 17, 19, 25, 27}) n.VN(kC, i) = o.VN(kC, i);
  n.VA(kC, 1) = o.VA(kC, 1);
  store(QStringLiteral("GHS"), QStringLiteral("GH"), QStringLiteral("ABCD"));
}

// Differs from the main return in that page D's texts end at 21 and no page C values are carried,
// although that page is read and stored.
void GeTakeover::UebernahmeFormVE() {
  readOld(QStringLiteral("VES"), QStringLiteral("ABCD"));
  mainFields(21);
  store(QStringLiteral("VES"), QStringLiteral("VE"), QStringLiteral("ABCD"));
}

// No old page is read: the arrays are cleared so that an empty page is stored, and the content
// comes solely from the schedules.
void GeTakeover::UebernahmeFormWJ() {
  fresh().clear();
  services_.oldArrays().clear();
  store(QStringLiteral("WJV"), QStringLiteral("WJ"), QStringLiteral("A---"));
  const QString parts = columnMaskRanges({{3, 7}});
  for (const char* key : {"WJVWJAVA002", "WJVWJAVA017", "WJVWJAVA026"}) schedule(QLatin1String(key), parts);
  schedule(QStringLiteral("WJVWJAVN065"), columnMaskRanges({{8, 8}, {15, 26}}), securitiesMap(), 28);
  for (const char* key : {"WJVWJAVN105", "WJVWJAVN145"}) schedule(QLatin1String(key), columnMask({8}));
}

void GeTakeover::UebernahmeFormSJ() {
  const bool withAmounts = services_.schuldbetragUebernehmen();
  readOld(QStringLiteral("SJV"), QStringLiteral("A---"));
  if (withAmounts) copyRange(fresh().VN, services_.oldArrays().VN, kA, 0, 2);
  store(QStringLiteral("SJV"), QStringLiteral("SJ"), QStringLiteral("A---"));
  // Whether debt amounts are carried is the user's setting, read once at the top so that page and
  // schedules agree. With amounts, column 8 stays and the last list has no mask at all.
  const QString debts = withAmounts ? columnMask({7, 9}) : columnMask({7, 8, 9});
  for (const char* key : {"SJVSJAVA002", "SJVSJAVA032", "SJVSJAVA062"}) schedule(QLatin1String(key), debts);
  schedule(QStringLiteral("SJVSJAVA092"), withAmounts ? QString() : columnMask({2}));
}

void GeTakeover::UebernahmeFormB3() {
  QStringList sheets{QStringLiteral("B3L")};
  for (int s = 1; s <= 9; ++s) sheets << QStringLiteral("B3%1").arg(s);
  for (const QString& sheet : sheets) {
    readOld(sheet, QStringLiteral("A---"));
    core::ValueArrays& n = fresh();
    const core::ValueArrays& o = services_.oldArrays();
    copyRange(n.VD, o.VD, kA, 0, 77);
    n.VA(kA, 27) = o.VA(kA, 27);
    n.VA(kA, 28) = o.VA(kA, 28);
    // Five blocks per sheet: VN advances by 14 and VA by 5. For j = 1 that is VN 14 to 16 and VA
    // 7, 8 and 11.
    for (int j = 0; j <= 4; ++j) {
      copyRange(n.VN, o.VN, kA, 14 * j, 14 * j + 2);
      for (const int i : {5 * j + 2, 5 * j + 3, 5 * j + 6}) n.VA(kA, i) = o.VA(kA, i);
    }
    store(sheet, QStringLiteral("B3"), QStringLiteral("A---"));
  }
}

void GeTakeover::UebernahmeFormSM() {
  readOld(QStringLiteral("SML"), QStringLiteral("A---"));
  copyRange(fresh().VN, services_.oldArrays().VN, kA, 18, 21);
  store(QStringLiteral("SML"), QStringLiteral("SM"), QStringLiteral("A---"));
}

void GeTakeover::UebernahmeFormAA() {
  readOld(QStringLiteral("AAL"), QStringLiteral("A---"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  for (int i = 0; i <= 33; ++i) {
    n.VA(kA, i + 2) = o.VA(kA, i + 2);
    n.VN(kA, 6 * i + 2) = o.VN(kA, 6 * i + 2);
    n.VN(kA, 6 * i + 5) = o.VN(kA, 6 * i + 5);
    // Within each row of six, the old fifth field becomes the new first one: for i = 1 the old VN
    // 10 goes to VN 6, while 8 and 11 keep their places. The old first field is not carried.
    n.VN(kA, 6 * i) = o.VN(kA, 6 * i + 4);
  }
  store(QStringLiteral("AAL"), QStringLiteral("AA"), QStringLiteral("A---"));
}

// Each sheet goes through its own read and store, from prefix 00 to 04, because the arrays hold
// one sheet at a time.
void GeTakeover::UebernahmeFormHH(const QString& prefix) {
  for (int s = 0; s <= 4; ++s) {
    const QString sheet = prefix + QStringLiteral("0%1").arg(s);
    readOld(sheet, QStringLiteral("A---"));
    core::ValueArrays& n = fresh();
    const core::ValueArrays& o = services_.oldArrays();
    for (int j = 0; j <= 9; ++j) {
      n.VD(kA, j + 36) = o.VD(kA, j + 36);
      for (const int i : {5 * j + 2, 5 * j + 4}) n.VA(kA, i) = o.VA(kA, i);
      for (const int i : {7 * j, 7 * j + 3, 7 * j + 6}) n.VN(kA, i) = o.VN(kA, i);
      // The old sixth field of a row of seven becomes the new second one: for j = 2 the old VN 19
      // goes to VN 15. The old second field is dropped.
      n.VN(kA, 7 * j + 1) = o.VN(kA, 7 * j + 5);
    }
    // The VN blocks follow the ten rows above without gaps: 70 to 84, 85 to 124 and 125 to 154, in
    // steps of 3, 8 and 6, all copied in full.
    for (int j = 0; j <= 4; ++j) {
      n.VA(kA, j + 102) = o.VA(kA, j + 102);
      copyRange(n.VA, o.VA, kA, 4 * j + 52, 4 * j + 55);
      copyRange(n.VN, o.VN, kA, 3 * j + 70, 3 * j + 72);
      n.VA(kA, j + 107) = o.VA(kA, j + 107);
      n.VA(kA, 3 * j + 72) = o.VA(kA, 3 * j + 72);
      copyRange(n.VN, o.VN, kA, 8 * j + 85, 8 * j + 92);
      n.VD(kA, j + 21) = o.VD(kA, j + 21);
      n.VD(kA, j + 26) = o.VD(kA, j + 26);
      n.VA(kA, j + 112) = o.VA(kA, j + 112);
      n.VA(kA, 3 * j + 87) = o.VA(kA, 3 * j + 87);
      copyRange(n.VN, o.VN, kA, 6 * j + 125, 6 * j + 130);
    }
    store(sheet, prefix + QLatin1Char('H'), QStringLiteral("A---"));
  }
}

// Nothing is copied between read and store, so the page itself gets no old values; the list below
// carries the data.
void GeTakeover::UebernahmeFormBL() {
  readOld(QStringLiteral("BLL"), QStringLiteral("A---"));
  store(QStringLiteral("BLL"), QStringLiteral("BL"), QStringLiteral("A---"));
  schedule(QStringLiteral("BLLBLAVX000"), columnMask({10, 11}));
}

void GeTakeover::UebernahmeFormVP() {
  readOld(QStringLiteral("VPL"), QStringLiteral("A---"));
  store(QStringLiteral("VPL"), QStringLiteral("VP"), QStringLiteral("A---"));
  schedule(QStringLiteral("VPLVPAVX000"), columnMask({6, 7}));
}

void GeTakeover::UebernahmeFormHJ() {
  readOld(QStringLiteral("HJA"), QStringLiteral("ABCD"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  for (int i = 0; i <= 16; ++i) {
    // In each of the 17 rows the old second field becomes the new first: for i = 2 the old VN 15
    // goes to VN 14. The moves to 123 and onwards, 119 and 121 below likewise go one field down.
    n.VN(kA, 7 * i) = o.VN(kA, 7 * i + 1);
    n.VN(kA, i + 143) = o.VN(kA, i + 143);
  }
  for (int i = 0; i <= 4; ++i) n.VN(kA, 4 * i + 123) = o.VN(kA, 4 * i + 124);
  n.VN(kA, 119) = o.VN(kA, 120);
  n.VN(kA, 121) = o.VN(kA, 122);
  copyRange(n.VD, o.VD, kA, 0, 74);
  store(QStringLiteral("HJA"), QStringLiteral("HJ"), QStringLiteral("ABCD"));
}

// The four sheets of an allocation form; the first sheet's two lists carry their items
// without amounts and shares.
void GeTakeover::allocationSheets(const QString& code, int carriedB, const char* firstList, const char* secondList) {
  // The same character that the tax form compares with to recognise a ticked field.
  const QString tick(QChar(252));
  for (const QString& suffix : {QStringLiteral("L"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}) {
    const QString sheet = code + suffix;
    readOld(sheet, QStringLiteral("AB--"));
    core::ValueArrays& n = fresh();
    const core::ValueArrays& o = services_.oldArrays();
    copyRange(n.VA, o.VA, kA, 2, 11);
    copyRange(n.VA, o.VA, kA, 22, 26);
    copyRange(n.VA, o.VA, kA, 37, 46);
    copyRange(n.VA, o.VA, kB, 7, 10);
    // Both forms share this routine and differ on page B only in this index, 76 or 69.
    n.VN(kB, carriedB) = o.VN(kB, carriedB);
    copyRange(n.VD, o.VD, kA, 0, 74);
    copyRange(n.VD, o.VD, kB, 0, 17);
    // The sheet that had an amount in B48 keeps its mark, stored with the sheet itself.
    if (core::numericValue(o.VN(kB, 48)) != 0) n.VA(kB, 11) = tick;
    store(sheet, code, QStringLiteral("AB--"));
  }
  const QString shares = columnMaskRanges({{4, 24}});
  // For code EA the key is EALEAAVA074. The lists hang on the first sheet, so they are handled
  // once, after the loop.
  schedule(code + QLatin1Char('L') + code + QLatin1String(firstList), shares);
  schedule(code + QLatin1Char('L') + code + QLatin1String(secondList), shares);
}

void GeTakeover::UebernahmeFormEA(const QString& code) { allocationSheets(code, 76, "AVA074", "AVA068"); }
void GeTakeover::UebernahmeFormEB(const QString& code) { allocationSheets(code, 69, "AVA065", "AVA063"); }

// Only the list is carried, and its map has ten entries, one per old column.
void GeTakeover::UebernahmeFormQE() {
  readOld(QStringLiteral("QEA"), QStringLiteral("A---"));
  store(QStringLiteral("QEA"), QStringLiteral("QE"), QStringLiteral("A---"));
  schedule(QStringLiteral("QEAQEAVX000"), columnMask({7, 9}), guaranteesMap(), 10);
}

void GeTakeover::UebernahmeFormTR() {
  readOld(QStringLiteral("TRL"), QStringLiteral("ABC-"));
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = services_.oldArrays();
  n.VN(kA, 338) = o.VN(kA, 338);
  // The 60 amounts move down ten places, old B 0 to new B 10 and old B 59 to new B 69.
  for (int i = 0; i <= 59; ++i) n.VN(kB, i + 10) = o.VN(kB, i);
  store(QStringLiteral("TRL"), QStringLiteral("TR"), QStringLiteral("ABC-"));
}

// The group is the form code plus A, such as EDA or EVA; only six texts of its page are kept.
void GeTakeover::UebernahmeFormED(const QString& code) {
  const QString group = code + QLatin1Char('A');
  readOld(group, QStringLiteral("A---"));
  copyRange(fresh().VA, services_.oldArrays().VA, kA, 2, 7);
  store(group, code, QStringLiteral("A---"));
}

// A new object per call, so the completion flag starts out true each time. The third argument has
// no effect here.
bool GeCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return GeTakeover(core::takeoverServices(), oldReturnId, newReturnId).run();
}

}  // namespace canton::ge
