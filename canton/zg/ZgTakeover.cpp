// The Zug previous-year takeover: per ticked form, the old pages are read, their values copied
// field by field onto this year's forms (business-year dates moved on by one year) and the new
// pages and their schedules stored, walked by the shared takeover walk. Last year's
// liabilities sheet became pages C and D of the receivables form and last year's first
// participations sheet page D of form BL: these two forms read two old groups each and are
// routines of their own. A form that fails shows its message and the next ticked form is
// carried.
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/TakeoverSteps.h"
#include "canton/common/TakeoverWalk.h"
#include "core/Error.h"
#include "core/TakeoverServices.h"
#include "core/ValueStore.h"

#include <functional>
#include <vector>

namespace canton::zg {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

TakeoverForm form(const char* group, const char* formCode) {
  TakeoverForm f;
  f.sheets = {QLatin1String(group)};
  f.pages = QStringLiteral("ABCD");
  f.formCode = QLatin1String(formCode);
  f.clearOldArrays = true;
  return f;
}

void copy(TakeoverForm& f, char kind, int page, int to, int from) { f.copies.push_back({{kind, page, to}, {kind, page, from}}); }

TakeoverForm mainReturn() {
  TakeoverForm f = form("GHS", "GH");
  takeoverSame(f.copies, 'A', kA, 0, 37);
  f.nextYear = {{'A', kA, 17}, {'A', kA, 18}, {'A', kC, 11}};
  takeoverSame(f.copies, 'A', kB, 0, 15);
  takeoverSame(f.copies, 'A', kC, 0, 1);
  takeoverSame(f.copies, 'A', kC, 4, 11);
  takeoverMoved(f.copies, 'N', kC, 46, 28, 13, 'N');
  copy(f, 'N', kC, 59, 43);
  copy(f, 'N', kC, 62, 44);
  takeoverSame(f.copies, 'A', kD, 0, 28, {9, 10, 11, 12, 23, 26});
  copy(f, 'A', kD, 9, 11);
  copy(f, 'A', kD, 10, 12);
  copy(f, 'A', kD, 11, 9);
  copy(f, 'A', kD, 12, 10);
  copy(f, 'A', kD, 32, 26);
  takeoverMoved(f.copies, 'N', kD, 0, 1, 6, 'N');
  takeoverMoved(f.copies, 'N', kD, 8, 9, 5, 'N');
  copy(f, 'N', kD, 19, 8);
  return f;
}

TakeoverForm associations() {
  TakeoverForm f = form("VJS", "VJ");
  takeoverSame(f.copies, 'A', kA, 0, 36);
  takeoverSame(f.copies, 'A', kB, 0, 10);
  takeoverSame(f.copies, 'A', kC, 0, 11);
  takeoverSame(f.copies, 'A', kD, 0, 0);
  f.nextYear = {{'A', kA, 17}, {'A', kA, 18}, {'A', kB, 10}};
  return f;
}

// The two forms that read two old groups each.
class ZgTakeover {
 public:
  ZgTakeover(core::TakeoverServices& services, std::int32_t oldId, std::int32_t newId)
      : services_(services), oldId_(oldId), newId_(newId) {}

  void receivables();
  // Form BL, then the participations sheets 1 to 3, each stored on its own.
  void coverLetter();

 private:
  core::ValueArrays& fresh() { return core::valueStore().pages; }
  core::ValueArrays& old() { return services_.oldArrays(); }
  // Clears both sets of arrays and reads the old group's pages.
  void readOld(const char* group, const char* pages) {
    fresh().clear();
    old().clear();
    services_.LesenDBAlt(QLatin1String(group), QLatin1String(pages), oldId_);
  }
  void save(const char* group, const char* formCode, const char* pages) {
    services_.Speichern_Neu(QLatin1String(group), QLatin1String(formCode), QLatin1String(pages), newId_);
  }
  void schedule(const char* key, const char* mask, const char* columnMap, const char* oldKey = "") {
    services_.UebernahmeAufstellung(QLatin1String(key), QString::fromUtf8(mask), newId_, QString::fromUtf8(columnMap), 0,
                                    QLatin1String(oldKey));
  }
  void formerLiabilities();
  void participations(int sheet);
  void guarded(const char* label, const std::function<void()>& routine);

  core::TakeoverServices& services_;
  std::int32_t oldId_;
  std::int32_t newId_;
};

void ZgTakeover::receivables() {
  readOld("WJV", "A---");
  fresh().VA(kA, 39) = old().VA(kA, 39);
  // The form's own pages are stored also when last year's liabilities cannot be read.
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

// A failing sheet is shown with its form code and the next sheet is carried.
void ZgTakeover::guarded(const char* label, const std::function<void()>& routine) {
  try {
    routine();
  } catch (const core::Error& error) {
    reportTakeoverError(error, QLatin1String(label));
  }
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

// Sheet 0 is last year's first sheet onto page D of form BL.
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
  core::TakeoverServices& services = core::takeoverServices();
  ZgTakeover own(services, oldReturnId, newReturnId);
  const std::vector<TakeoverRow> table = {
      {QStringLiteral("GHS"), {mainReturn()}},
      {QStringLiteral("VJS"), {associations()}},
      {QStringLiteral("WJV"), {}, [&own](std::int32_t, std::int32_t) { own.receivables(); }, QStringLiteral("WJ")},
      {QStringLiteral("BLA"), {}, [&own](std::int32_t, std::int32_t) { own.coverLetter(); }, QStringLiteral("BL")},
  };
  return TakeoverWalk(services, table, oldReturnId, newReturnId, false).run();
}

}  // namespace canton::zg
