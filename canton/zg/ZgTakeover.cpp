// The Zug previous-year takeover: per ticked form, the old pages are read, their values copied
// field by field onto this year's forms (business-year dates moved on by one year) and the new
// pages and their schedules stored. Last year's liabilities sheet became pages C and D of the
// receivables form and last year's first participations sheet page D of form BL. A form that
// fails shows its message and the next ticked form is carried.
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/TakeoverSteps.h"
#include "core/Error.h"
#include "core/TakeoverServices.h"
#include "core/ValueStore.h"

#include <functional>

namespace canton::zg {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

class ZgTakeover {
 public:
  ZgTakeover(core::TakeoverServices& services, std::int32_t oldId, std::int32_t newId)
      : services_(services), oldId_(oldId), newId_(newId) {}

  bool run();

 private:
  core::ValueArrays& fresh() { return core::valueStore().pages; }
  core::ValueArrays& old() { return services_.oldArrays(); }
  // Clears both sets of arrays and reads the old group's pages.
  void readOld(const char* group, const char* pages) {
    fresh().clear();
    old().clear();
    services_.LesenDBAlt(QLatin1String(group), QLatin1String(pages), oldId_);
  }
  void nextYear(core::ValueArray& texts, int page, int index) { texts(page, index) = services_.NextYear(texts(page, index)); }
  void save(const char* group, const char* formCode, const char* pages) {
    services_.Speichern_Neu(QLatin1String(group), QLatin1String(formCode), QLatin1String(pages), newId_);
  }
  void schedule(const char* key, const char* mask, const char* columnMap, const char* oldKey = "") {
    services_.UebernahmeAufstellung(QLatin1String(key), QString::fromUtf8(mask), newId_, QString::fromUtf8(columnMap), 0,
                                    QLatin1String(oldKey));
  }
  // Runs one routine; its failure is shown with the form code and the takeover goes on.
  void guarded(const char* label, const std::function<void()>& routine) {
    try {
      routine();
    } catch (const core::Error& error) {
      reportTakeoverError(error, QLatin1String(label));
      complete_ = false;
    }
  }

  void mainReturn();
  void associations();
  void receivables();
  void formerLiabilities();
  void coverLetter();
  void participations(int sheet);

  core::TakeoverServices& services_;
  std::int32_t oldId_;
  std::int32_t newId_;
  bool complete_ = true;
};

bool ZgTakeover::run() {
  try {
    for (const core::TakeoverServices::FormRow& row : services_.formList()) {
      if (!row.selected) continue;
      if (row.group == QLatin1String("GHS")) guarded("GH", [this] { mainReturn(); });
      else if (row.group == QLatin1String("VJS")) guarded("VJ", [this] { associations(); });
      else if (row.group == QLatin1String("WJV")) guarded("WJ", [this] { receivables(); });
      else if (row.group == QLatin1String("BLA")) coverLetter();
      else services_.EG_Formulare(row.group, oldId_, newId_, false, false);
    }
  } catch (const core::Error& error) {
    reportTakeoverError(error, QStringLiteral("UebernahmeFormulare"));
    return false;
  }
  return complete_;
}

void ZgTakeover::mainReturn() {
  readOld("GHS", "ABCD");
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = old();
  copyRange(n.VA, o.VA, kA, 0, 37);
  nextYear(n.VA, kA, 17);
  nextYear(n.VA, kA, 18);
  copyRange(n.VA, o.VA, kB, 0, 15);
  copyRange(n.VA, o.VA, kC, 0, 1);
  copyRange(n.VA, o.VA, kC, 4, 11);
  nextYear(n.VA, kC, 11);
  for (int i = 0; i <= 12; ++i) n.VN(kC, 46 + i) = o.VN(kC, 28 + i);
  n.VN(kC, 59) = o.VN(kC, 43);
  n.VN(kC, 62) = o.VN(kC, 44);
  for (int i = 0; i <= 28; ++i)
    if ((i < 9 || i > 12) && i != 23 && i != 26) n.VA(kD, i) = o.VA(kD, i);
  n.VA(kD, 9) = o.VA(kD, 11);
  n.VA(kD, 10) = o.VA(kD, 12);
  n.VA(kD, 11) = o.VA(kD, 9);
  n.VA(kD, 12) = o.VA(kD, 10);
  n.VA(kD, 32) = o.VA(kD, 26);
  for (int i = 0; i <= 5; ++i) n.VN(kD, i) = o.VN(kD, i + 1);
  for (int i = 8; i <= 12; ++i) n.VN(kD, i) = o.VN(kD, i + 1);
  n.VN(kD, 19) = o.VN(kD, 8);
  save("GHS", "GH", "ABCD");
}

void ZgTakeover::associations() {
  readOld("VJS", "ABCD");
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = old();
  copyRange(n.VA, o.VA, kA, 0, 36);
  nextYear(n.VA, kA, 17);
  nextYear(n.VA, kA, 18);
  copyRange(n.VA, o.VA, kB, 0, 10);
  nextYear(n.VA, kB, 10);
  copyRange(n.VA, o.VA, kC, 0, 11);
  n.VA(kD, 0) = o.VA(kD, 0);
  save("VJS", "VJ", "ABCD");
}

void ZgTakeover::receivables() {
  readOld("WJV", "A---");
  fresh().VA(kA, 39) = old().VA(kA, 39);
  guarded("SJ", [this] { formerLiabilities(); });
  save("WJV", "WJ", "ABCD");
  schedule("WJVWJAVA002", "¦¦¦¦1¦", "1¦¦2¦4¦");
  schedule("WJVWJAVA020", "¦¦¦¦1¦", "1¦¦2¦4¦");
}

// Last year's liabilities and balance items onto pages C and D, without clearing what page
// A already holds.
void ZgTakeover::formerLiabilities() {
  old().clear();
  services_.LesenDBAlt(QStringLiteral("SJV"), QStringLiteral("AB--"), oldId_);
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = old();
  n.VA(kC, 39) = o.VA(kA, 39);
  n.VA(kD, 31) = o.VA(kB, 31);
  for (int i = 0; i <= 6; ++i) {
    n.VA(kD, 2 * i) = o.VA(kB, 2 * i);
    n.VN(kD, 4 * i + 6) = o.VN(kB, 4 * i + 9);
  }
  schedule("WJVWJCVA002", "¦¦¦¦¦1¦", "1¦¦2¦4¦", "SJVSJAVA002");
  schedule("WJVWJCVA020", "¦¦¦¦¦1¦", "1¦¦2¦4¦", "SJVSJAVA020");
  schedule("WJVWJDVA000", "¦1¦1¦1¦1¦¦", "1¦¦3¦4¦5¦2¦", "SJVSJBVA000");
  schedule("WJVWJDVA032", "¦1¦1¦1¦1¦1¦", "", "SJVSJBVA032");
  schedule("WJVWJDVA025", "¦1¦", "", "SJVSJBVA025");
  schedule("WJVWJDVA020", "¦1¦", "", "SJVSJBVA020");
}

void ZgTakeover::coverLetter() {
  guarded("BL", [this] {
    readOld("BLA", "A---");
    core::ValueArrays& n = fresh();
    const core::ValueArrays& o = old();
    for (int i = 0; i <= 11; ++i) n.VA(kB, 2 * i) = o.VA(kA, 2 * i);
    n.VA(kB, 25) = o.VA(kA, 25);
    n.VA(kB, 28) = o.VA(kA, 28);
    for (int i = 1; i <= 12; ++i) n.VD(kB, i) = o.VD(kA, i);
    participations(0);
    save("BLA", "BL", "ABCD");
  });
  for (int sheet = 1; sheet <= 3; ++sheet) guarded("AB", [this, sheet] { participations(sheet); });
}

// Sheet 0 is last year's first sheet onto page D of form BL; sheets 1 to 3 are stored each
// on its own, empty when last year's sheet is missing.
void ZgTakeover::participations(int sheet) {
  const QString group = sheet == 0 ? QStringLiteral("ABA") : QStringLiteral("AB") + QString::number(sheet);
  if (sheet > 0) fresh().clear();
  old().clear();
  services_.LesenDBAlt(group, QStringLiteral("A---"), oldId_);
  const int p = sheet == 0 ? kD : kA;
  core::ValueArrays& n = fresh();
  const core::ValueArrays& o = old();
  for (int i = 0; i <= 4; ++i) {
    for (const int offset : {0, 5, 18}) n.VA(p, i + offset) = o.VA(kA, i + offset);
    for (const int offset : {0, 5, 10, 15}) n.VN(p, i + offset) = o.VN(kA, i + offset);
  }
  n.VA(p, 17) = o.VA(kA, 17);
  n.VA(p, 15) = o.VA(kA, 15);
  if (sheet > 0) services_.Speichern_Neu(group, QStringLiteral("AB"), QStringLiteral("A---"), newId_);
}

}  // namespace

bool ZgCantonLayer::KantonDatenuebernahme(std::int32_t oldReturnId, std::int32_t newReturnId, bool) {
  return ZgTakeover(core::takeoverServices(), oldReturnId, newReturnId).run();
}

}  // namespace canton::zg
