// The association return "Steuererklärung für Vereine": header, securities and debts from the
// federal lists, the two profit columns, the capital, and the allocation's results.
#include "canton/common/SheetCalcContext.h"
#include "canton/common/SheetInputs.h"
#include "canton/zh/ZhCantonLayer.h"
#include "canton/zh/ZhTaxSheets.h"
#include "core/Blanks.h"
#include "core/Globals.h"
#include "core/ValueStore.h"
#include "federal/SharedSteps.h"

namespace canton::zh {
namespace {

const QString kAllocation = QStringLiteral("SAA");
const QString kSecurities = QStringLiteral("WJ0");

class AssociationReturn {
 public:
  explicit AssociationReturn(Sheet& s) : s_(s) {}

  void run() {
    header();
    profit();
    capital();
  }

 private:
  QString n(int page, int i) { return s_.n(page, i); }

  void header() {
    federal::FillTaxpayerHeader(s_.arrays(), SheetCalcContext(s_.in(), QStringLiteral("ZH")), 12, -1, -1, kA);
    s_.a(kA, 10) = s_.master("RegisterNr");
    s_.a(kA, 11) = s_.in().municipality;
    s_.a(kA, 52) = s_.master("UID");
    if (s_.on(kA, 1)) {
      s_.a(kA, 17) = s_.master("VerName") + QLatin1Char(' ') + s_.master("VerVorname");
      s_.a(kA, 18) = s_.master("VerAdresse");
      s_.a(kA, 19) = s_.master("VerPLZ") + QLatin1Char(' ') + s_.master("VerOrt");
      s_.a(kA, 21) = s_.master("VerEmail");
      s_.a(kA, 22) = s_.master("VerTel");
    }
    if (s_.on(kA, 2) && s_.in().mainForm != nullptr) {
      s_.a(kA, 36) = s_.in().mainForm->VA(kA, 27);
      s_.a(kA, 37) = s_.in().mainForm->VA(kA, 28);
    }
    // The delivery address repeats the representative's when any of its lines is filled.
    const QString delivery = s_.a(kA, 17) + s_.a(kA, 18) + s_.a(kA, 19) + s_.a(kA, 20) + s_.a(kA, 22);
    if (s_.on(kA, 3) && !core::isBlank(delivery)) {
      s_.a(kA, 38) = s_.a(kA, 17);
      s_.a(kA, 39) = s_.a(kA, 18);
      s_.a(kA, 40) = s_.a(kA, 19);
      s_.a(kA, 41) = s_.a(kA, 20) + QStringLiteral("  ") + s_.a(kA, 22);
    }
  }

  void profit() {
    if (s_.on(kB, 28)) s_.n(kB, 28) = s_.item(kSecurities, kA, 3);
    if (s_.on(kB, 29)) s_.n(kB, 29) = s_.item(kSecurities, kB, 3);
    // Lines 22 and 23 of the first column are its own results.
    for (int i = 0; i <= 24; ++i)
      if (i != 22 && i != 23 && s_.on(kB, i)) s_.n(kB, i) = n(kB, i + 26);
    s_.r(kB, 0) = s_.sumN(kB, 0, 6);
    s_.r(kB, 4) = s_.sumN(kB, 26, 32);
    s_.r(kB, 1) = s_.sumN(kB, 7, 16);
    s_.r(kB, 5) = s_.sumN(kB, 33, 42);
    s_.r(kB, 2) = s_.sumN(kB, 17, 20);
    s_.r(kB, 6) = s_.sumN(kB, 43, 46);
    s_.n(kB, 22) = max0(rdiff(s_.r(kB, 2), n(kB, 21)));
    s_.n(kB, 48) = max0(rdiff(s_.r(kB, 6), n(kB, 47)));
    s_.n(kB, 23) = whole(s_.rnum(kB, 0) - s_.rnum(kB, 1) - s_.num(kB, 22));
    s_.n(kB, 49) = whole(s_.rnum(kB, 4) - s_.rnum(kB, 5) - s_.num(kB, 48));
    s_.n(kB, 25) = whole(s_.num(kB, 23) - s_.num(kB, 24));
    s_.n(kB, 51) = whole(s_.num(kB, 49) - s_.num(kB, 50));
    // The allocation's taxable profits replace the association's own once they are positive.
    if (notZero(s_.d(kB, 52))) {
      const QString federal = s_.item(kAllocation, kC, 3);
      const QString state = s_.item(kAllocation, kC, 2);
      s_.n(kB, 52) = amountIn(federal) > core::Currency() ? federal : n(kB, 25);
      s_.n(kB, 53) = amountIn(state) > core::Currency() ? state : n(kB, 51);
    }
  }

  // Item `item` of page `page` summed over the four debts sheets, saved or not.
  QString debts(int page, int item) {
    QStringList items;
    for (const char* sheet : {"SJ0", "SJ1", "SJ2", "SJ3"}) items << s_.item(QLatin1String(sheet), page, item);
    return sum(items);
  }

  void capital() {
    if (s_.on(kC, 7)) {
      s_.n(kC, 7) = s_.item(kSecurities, kA, 1);
      s_.n(kC, 20) = s_.item(kSecurities, kA, 2);
    }
    if (s_.on(kC, 8)) {
      s_.n(kC, 8) = s_.item(kSecurities, kB, 1);
      s_.n(kC, 21) = s_.item(kSecurities, kB, 2);
    }
    const struct {
      int line;
      int page;
      int item;
    } kDebts[] = {{26, kA, 1}, {27, kA, 5}, {28, kB, 1}, {29, kB, 5}, {32, kB, 6}};
    for (const auto& debt : kDebts) {
      if (!s_.on(kC, debt.line)) continue;
      s_.n(kC, debt.line) = debts(debt.page, debt.item);
      s_.n(kC, debt.line + 9) = n(kC, debt.line);
    }
    if (s_.on(kC, 32)) s_.a(kC, 6) = QStringLiteral("Gemäss Schuldenverzeichnis");
    s_.r(kC, 0) = s_.sumN(kC, 0, 12);
    s_.r(kC, 1) = s_.sumN(kC, 13, 25);
    s_.r(kC, 2) = s_.sumN(kC, 26, 34);
    s_.r(kC, 3) = s_.sumN(kC, 35, 43);
    s_.n(kC, 44) = rdiff(s_.r(kC, 0), s_.r(kC, 2));
    s_.n(kC, 45) = rdiff(s_.r(kC, 1), s_.r(kC, 3));
    if (notZero(s_.d(kC, 46))) {
      // The part of the capital that the allocation gives the canton stays; the rest goes.
      const QString allocated = s_.item(kAllocation, kB, 7);
      s_.n(kC, 46).clear();
      if (!core::isBlank(allocated)) s_.n(kC, 46) = whole(s_.num(kC, 45) - amountIn(allocated));
    }
    s_.n(kC, 47) = rdiff(n(kC, 45), n(kC, 46));
  }

  Sheet& s_;
};

}  // namespace

void associationReturn(Sheet& s) { AssociationReturn(s).run(); }

// The association's place of signature is the default place from the start of the run.
void ZhCantonLayer::KalkFormVJ() {
  core::runState().gDefaultPlace = core::valueStore().pages.VA(kD, 25);
  runSheet("VJ", associationReturn);
}

}  // namespace canton::zh
