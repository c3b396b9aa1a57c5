// The associations' return VJ: the twin of the main return on the open page's smaller pages.
#include "canton/bl/BlLossTable.h"
#include "canton/bl/BlMainReturn.h"
#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

namespace canton::bl {
namespace {

using handover::kA;
using handover::kB;
using handover::kC;

const QString kZero = QStringLiteral("0");

// Writes straight into the arrays it is given and keeps only a reference to the inputs, so both
// must outlive it. Nothing here undoes fields already written when a later step throws.
class AssociationReturn {
 public:
  AssociationReturn(core::ValueArrays& arrays, const BlCalcInputs& in) : f_(arrays, QStringLiteral("VJAVJ")), in_(in) {}

  // Later steps read what earlier ones wrote: the loss table and sheet results must be in place
  // before the copying loop and totals(), and profit() needs BVR008 and BVR009 from totals().
  BlPlaceAndDate run() {
    address();
    identity();
    lossTable();
    sheetResults();
    // A flag of 1 copies the field 16 places on: BVD002 at 1 puts BVN017 into BVN001. BVN011 is
    // zeroed only after the loop, so a copy made there does not reach the totals.
    for (int i = 0; i <= 12; ++i)
      if (f_.at(kB, 'D', i + 1) == QLatin1String("1")) f_.at(kB, 'N', i) = f_.at(kB, 'N', i + 16);
    f_["BVN011"] = kZero;
    totals();
    profit();
    capital();
    return {f_["DVA019"], f_["DVA018"]};
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  QString overDepreciationSheets(int n) const {
    QStringList items;
    for (const char* group : {"V10", "V11", "V12", "V13"}) items << item(group, kA, n);
    return core::FnAdd(items);
  }
  QString sum(int page, int from, int to, int step = 1) {
    return core::FN_Obj_Add(f_.arrays().VN.row(page), from, to, step, false);
  }
  static QString joined(const QString& first, const QString& second) {
    return second.trimmed().isEmpty() ? first : first + QStringLiteral(", ") + second;
  }

  // An empty AVA064 selects the client's letter address. Otherwise the Ver columns fill the lines;
  // with a blank VerVorname the following lines move up one, and unused lines are cleared so that
  // no earlier text remains.
  void address() {
    if (f_["AVA064"].isEmpty()) {
      for (int line = 0; line <= 4; ++line) f_.at(kA, 'A', line) = in_.address(line);
      return;
    }
    const QString place = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
    f_["AVA000"] = master("VerName");
    if (!master("VerVorname").trimmed().isEmpty()) {
      f_["AVA001"] = master("VerVorname");
      f_["AVA002"] = master("VerAdresse");
      f_["AVA003"] = place;
    } else {
      f_["AVA001"] = master("VerAdresse");
      f_["AVA002"] = place;
      f_["AVA003"].clear();
    }
    f_["AVA004"].clear();
  }

  void identity() {
    f_["AVA021"] = master("BeginnGJahr");
    f_["AVA022"] = master("EndeGJahr");
    f_["AVA033"] = master("RegisterNr");
    f_["AVA035"] = master("PID");
    f_["AVA036"] = in_.municipality;
    if (!f_.flag("AVD102")) return;
    f_["AVA023"] = joined(master("VerName"), master("VerVorname"));
    f_["AVA027"] = joined(master("VerAdresse"), master("VerPLZ") + QLatin1Char(' ') + master("VerOrt"));
    f_["AVA028"] = joined(master("VerTel"), master("VerEmail"));
  }

  void lossTable() {
    fillLossTable(f_, {.firstIndex = 0, .usedLeft = "DVN016", .usedRight = "DVN017", .leftFlag = "BVD019",
                       .leftTarget = "BVN029", .rightFlag = "BVD020", .rightTarget = "BVN013"});
  }

  // A signed sheet result is split over two fields, at most one of them non-zero: s1 = -500 gives
  // BVN017 0 and BVN024 500. With its flag off, a target keeps the value it has.
  void sheetResults() {
    const QString s1 = overDepreciationSheets(1);
    const QString s2 = item("V20", kA, 2);
    const struct {
      const char* target;
      const char* flag;
      QString value;
    } rules[] = {
        {"BVN017", "BVD014", core::Fn_Max(kZero, s1)},
        {"BVN024", "BVD016", core::Fn_Max(kZero, core::FNDiff(kZero, s1))},
        {"BVN018", "BVD015", core::Fn_Max(kZero, s2)},
        {"BVN025", "BVD017", core::Fn_Max(kZero, core::FNDiff(kZero, s2))},
        {"BVN027", "BVD018", item("V40", kA, 1)},
        {"BVN036", "BVD024", item("V40", kA, 2)},
    };
    for (const auto& rule : rules)
      if (f_.flag(rule.flag)) f_[rule.target] = rule.value;
  }

  // With BVN032 at 1000 and BVN033 to BVN035 adding up to 1200, BVR010 shows -200 but BVR002 and
  // BVR003 stay at 0, so the shortfall does not reduce what BVR004 and BVR005 subtract.
  void totals() {
    f_["BVR010"] = core::FNDiff(f_["BVN032"], sum(kB, 33, 35));
    f_["BVR002"] = core::Fn_Max(kZero, f_["BVR010"]);
    f_["BVR003"] = f_["BVR002"];
    f_["BVR000"] = sum(kB, 0, 7);
    f_["BVR001"] = sum(kB, 16, 23);
    f_["BVR004"] = core::FnAdd({sum(kB, 8, 12), f_["BVR002"]});
    f_["BVR005"] = core::FnAdd({sum(kB, 24, 28), f_["BVR003"]});
    f_["BVR006"] = core::FNDiff(f_["BVR000"], f_["BVR004"]);
    f_["BVR007"] = core::FNDiff(f_["BVR001"], f_["BVR005"]);
    f_["BVR008"] = core::FnAdd({f_["BVR006"], f_["BVN013"]});
    f_["BVR009"] = core::FnAdd({f_["BVR007"], f_["BVN029"]});
  }

  void profit() {
    if (f_.flag("BVD021")) {
      int days = in_.liabilityDays(master("BeginnGJahr"), master("EndeGJahr"));
      if (days == 0) days = in_.yearDays;
      // Only the part without BVN036 is extended to the full year. With 73 of 365 days, BVR009
      // 10000 and BVN036 1000, 9000 becomes 45000 and BVN030 46000. A day count of 0 was taken as
      // a full year above, which also avoids dividing by zero.
      if (days != in_.yearDays) {
        const core::Currency base = f_.num("BVR009") - f_.num("BVN036");
        const core::Currency year = core::AufRunden(core::Currency::fromInt(in_.yearDays) * base / core::Currency::fromInt(days));
        f_["BVN030"] = core::RmNull((year + f_.num("BVN036")).toString());
      } else {
        f_["BVN030"] = f_["BVR009"];
      }
    }
    // Without an allocated amount the field takes BVR009 itself, not the extended BVN030; an
    // allocated 0 is kept.
    if (f_.flag("BVD022")) {
      const QString allocated = item("SA0", kA, 2).trimmed();
      f_["BVN031"] = allocated.isEmpty() ? f_["BVR009"] : allocated;
    }
    if (f_.flag("BVD023")) {
      const QString allocated = item("SA0", kA, 4);
      f_["BVN015"] = allocated.isEmpty() ? f_["BVR008"] : allocated;
    }
  }

  void capital() {
    f_["CVA000"] = master("EndeGJahr");
    f_["CVA001"] = master("EndeGJahr");
    f_["CVN017"] = core::FNDiff(f_["CVN015"], f_["CVN016"]);
    f_["CVR000"] = f_["CVN017"];
    if (f_.flag("CVD008")) f_["CVN004"] = overDepreciationSheets(2);
    if (f_.flag("CVD009")) f_["CVN006"] = item("V20", kA, 1);
    // Even fields are copied to their odd neighbours: CVD003 at 1 puts CVN004 into CVN005. This
    // follows the sheet values above so that the copy carries the fresh amounts.
    for (int i = 0; i <= 6; ++i)
      if (f_.at(kC, 'D', i + 1) == QLatin1String("1")) f_.at(kC, 'N', 2 * i + 1) = f_.at(kC, 'N', 2 * i);
    f_["CVR001"] = core::FnAdd({sum(kC, 0, 12, 2), f_["CVR000"]});
    f_["CVR002"] = sum(kC, 1, 13, 2);
    if (f_["CVD010"].trimmed() == QLatin1String("1")) {
      const QString allocated = item("SA0", kA, 3).trimmed();
      f_["CVN014"] = allocated.isEmpty() ? f_["CVR001"] : allocated;
    }
  }

  FormFields f_;
  const BlCalcInputs& in_;
};

}  // namespace

// Amounts are checked before anything is calculated, and the work is done on a copy moved back at
// the end, so an exception from either step leaves the open form unchanged.
BlPlaceAndDate KalkFormVJOn(core::ValueArrays& pages, const BlCalcInputs& in) {
  FormFields(pages, QStringLiteral("VJAVJ")).checkAmounts();
  core::ValueArrays work = pages;
  const BlPlaceAndDate defaults = AssociationReturn(work, in).run();
  pages = std::move(work);
  return defaults;
}

}  // namespace canton::bl
