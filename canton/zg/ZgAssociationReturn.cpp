// The associations' return VJ: page A from the master data and the representative, the two
// loss chains of page C, the federal and cantonal profit columns of page B and the capital
// after the free amount.
#include "canton/zg/ZgMainReturn.h"
#include "canton/zg/ZgSheets.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

namespace canton::zg {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

class AssociationReturn {
 public:
  AssociationReturn(core::ValueArrays& arrays, const ZgCalcInputs& in) : f_(arrays, QStringLiteral("VJSVJ")), in_(in) {}

  QString run() {
    f_.checkAmounts();
    if (const QString phone = in_.officerPhone(f_["AVA010"]); !phone.trimmed().isEmpty()) f_["AVA011"] = phone;
    for (int line = 0; line <= 4; ++line) f_.at(kA, 'A', 5 + line) = in_.address(line);
    const QString place = f_["DVA018"];
    f_["AVA001"] = in_.municipality;
    f_["AVA000"] = master("RegisterNr");
    if (f_.flag("AVD126")) {
      f_["AVA026"] = representativeName();
      f_["AVA027"] = representativeAddress(in_);
      f_["AVA029"] = master("VerTel");
      f_["AVA031"] = master("VerEmail");
    }
    if (f_.flag("AVD032")) {
      f_["AVA033"] = representativeName();
      f_["AVA032"] = representativeAddress(in_);
      f_["AVA034"] = master("VerTel");
      f_["AVA036"] = master("VerEmail");
    }
    f_["CVR004"] = lossChain(20);
    f_["CVR005"] = lossChain(21);
    for (int i = 0; i <= 36; i += 2)
      if (f_.at(kB, 'D', i) == QLatin1String("1")) f_.at(kB, 'N', i) = f_.at(kB, 'N', i + 1);
    for (const int c : {0, 1}) {
      profitColumn(c);
      capitalColumn(c);
    }
    return place;
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString representativeName() const { return master("VerName") + QLatin1Char(' ') + master("VerVorname"); }
  QString sum(int page, int from, int to, int step) {
    return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
  }
  QString& b(char kind, int i) { return f_.at(kB, kind, i); }

  // The seven loss years of a column (every second field from the first), each added to the
  // running loss, which never rises above 0.
  QString lossChain(int first) {
    QString running;
    for (int i = first; i <= first + 12; i += 2)
      running = core::Fn_Min(QStringLiteral("0"), core::FnAdd({running, f_.at(kC, 'N', i)}));
    return running;
  }

  // Column 0 is the federal tax's, column 1 the canton's.
  void profitColumn(int c) {
    b('R', c) = sum(kB, c, c + 16, 2);
    b('N', c + 28) = sum(kB, c + 20, c + 24, 2);
    b('R', c + 2) = sum(kB, c + 30, c + 36, 2);
    b('N', c + 38) = core::FNDiff(b('N', c + 28), b('R', c + 2));
    b('N', c + 40) = core::Fn_Max(QStringLiteral("0"), b('N', c + 38));
    b('R', c + 4) = core::FNDiff(b('R', c), b('N', c + 40));
    const core::Currency loss = -handover::amount(core::Fn_Min(QStringLiteral("0"), f_.at(kC, 'R', c + 4)));
    b('N', c + 42) = core::RmNull(loss.toString());
    b('R', c + 6) = core::FNDiff(b('R', c + 4), b('N', c + 42));
    b('R', c + 8) = core::FNDiff(b('R', c + 6), b('N', c + 44));
  }

  // The capital after the free amount of 80,000 and the column's further deduction.
  void capitalColumn(int c) {
    f_.at(kC, 'R', c) = sum(kC, c, c + 14, 2);
    const QString free = core::FnAdd({QStringLiteral("80000"), f_.at(kC, 'N', c + 18)});
    f_.at(kC, 'R', c + 2) = core::Fn_Max(QStringLiteral("0"), core::FNDiff(f_.at(kC, 'R', c), free));
  }

  FormFields f_;
  const ZgCalcInputs& in_;
};

}  // namespace

QString KalkVJOn(core::ValueArrays& form, const ZgCalcInputs& in) { return AssociationReturn(form, in).run(); }

}  // namespace canton::zg
