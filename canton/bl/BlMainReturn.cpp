/*
 * Computes the main return in one fixed pass over a working copy of its arrays. The loss table of
 * page D and the sheets' records feed page B, page C takes values over from page B, and the
 * hand-over record is read off the finished fields. A field the user may type over is rewritten
 * only while its hidden D value reads "1", so typed values stay and flow into the later steps.
 */
#include "canton/bl/BlMainReturn.h"

#include "canton/bl/BlLossTable.h"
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

class MainReturn {
 public:
  MainReturn(core::ValueArrays& arrays, const BlCalcInputs& in) : f_(arrays, QStringLiteral("GHSGH")), in_(in) {}

  // The order matters: totals adds the BVN021 and BVN045 that lossTable sets, profitColumns copies
  // on what sheetResults filled in, and profit falls back on the BVR006 and BVR007 of totals.
  BlMainReturnResult run() {
    address();
    identity();
    representative();
    lossTable();
    sheetResults();
    profitColumns();
    totals();
    profit();
    capital();
    return {record(), {f_["DVA016"], f_["DVA023"]}};
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  // Item n of page A of the four EB 01 sheets, summed.
  QString overDepreciationSheets(int n) const {
    QStringList items;
    for (const char* group : {"E10", "E11", "E12", "E13"}) items << item(group, kA, n);
    return core::FnAdd(items);
  }
  bool flag(int page, int index) { return f_.at(page, 'D', index) == QLatin1String("1"); }
  // Reads the N values of one page; a step of 2 picks one of the two interleaved columns of page
  // C.
  QString sum(int page, int from, int to, int step = 1) {
    return core::FnGHAdd(f_.arrays().VN.row(page), from, to, step, false);
  }

  // Any entry in AVA055 switches to the address in the Ver columns. Without a first name the lines
  // move up by one, and the unused ones are cleared so that no earlier text remains.
  void address() {
    if (f_["AVA055"].isEmpty()) {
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
    f_["AVA025"] = master("BeginnGJahr");
    f_["AVA026"] = master("EndeGJahr");
    f_["AVA042"] = master("RegisterNr");
    f_["AVA044"] = master("PID");
    f_["AVA045"] = in_.municipality;
  }

  void representative() {
    if (!f_.flag("AVD002")) return;
    f_["AVA034"] = joined(master("VerName"), master("VerVorname"));
    f_["AVA036"] = joined(master("VerAdresse"), master("VerPLZ") + QLatin1Char(' ') + master("VerOrt"));
    f_["AVA037"] = joined(master("VerTel"), master("VerEmail"));
  }
  // Leaves out the comma when the second part is blank; the trim matters for postcode and place,
  // which still hold a space when both are empty.
  static QString joined(const QString& first, const QString& second) {
    return second.trimmed().isEmpty() ? first : first + QStringLiteral(", ") + second;
  }

  void lossTable() {
    fillLossTable(f_, {.firstIndex = 17, .usedLeft = "DVN033", .usedRight = "DVN034", .leftFlag = "BVD022",
                       .leftTarget = "BVN045", .rightFlag = "BVD023", .rightTarget = "BVN021"});
  }

  // A signed sheet total is split over two opposite lines, neither ever negative: with s1 = -300,
  // BVN025 gets 0 and BVN037 gets 300.
  void sheetResults() {
    const QString s1 = overDepreciationSheets(1);
    const QString s2 = item("E20", kA, 2);
    const struct {
      const char* target;
      const char* flag;
      QString value;
    } rules[] = {
        {"BVN025", "BVD026", core::Fn_Max(kZero, s1)},
        {"BVN037", "BVD029", core::Fn_Max(kZero, core::FNDiff(kZero, s1))},
        {"BVN026", "BVD027", core::Fn_Max(kZero, s2)},
        {"BVN038", "BVD030", core::Fn_Max(kZero, core::FNDiff(kZero, s2))},
        {"BVN043", "BVD031", item("E40", kA, 1)},
        {"BVN050", "BVD034", item("E40", kA, 2)},
        {"BVN030", "BVD028", core::Fn_Max(kZero, core::FnAdd({item("E6A", kA, 1), item("E6A", kB, 1)}))},
        {"BVN048", "BVD024", item("BE0", kA, 1)},
        {"BVN049", "BVD025", item("BE0", kA, 2)},
    };
    for (const auto& rule : rules)
      if (f_.flag(rule.flag)) f_[rule.target] = rule.value;
  }

  // The left column takes the right one line by line; the line of N019 always reads "0".
  void profitColumns() {
    // Line i takes N(i + 24) under flag D(i + 1), so BVN025 reaches BVN001 while BVD002 is set.
    // BVN019 is reset after the loop because the loop may have copied BVN043 into it.
    for (int i = 0; i <= 20; ++i)
      if (flag(kB, i + 1)) f_.at(kB, 'N', i) = f_.at(kB, 'N', i + 24);
    f_["BVN019"] = kZero;
  }

  void totals() {
    f_["BVR000"] = sum(kB, 0, 12);
    f_["BVR001"] = sum(kB, 24, 36);
    f_["BVR002"] = sum(kB, 13, 20);
    f_["BVR003"] = sum(kB, 37, 44);
    f_["BVR004"] = core::FNDiff(f_["BVR000"], f_["BVR002"]);
    f_["BVR005"] = core::FNDiff(f_["BVR001"], f_["BVR003"]);
    // The remaining losses are 0 or negative as lossTable computes them, so adding them lowers the
    // result.
    f_["BVR006"] = core::FnAdd({f_["BVR004"], f_["BVN021"]});
    f_["BVR007"] = core::FnAdd({f_["BVR005"], f_["BVN045"]});
  }

  void profit() {
    const QString segments = item("SRA", kA, 1);
    if (f_.flag("BVD036"))
      f_["BVN051"] = handover::amount(segments) > core::Currency() ? segments : f_["BVR007"];
    if (f_.flag("BVD032")) {
      f_["BVN046"] = f_["BVN051"];
      int days = in_.liabilityDays(master("BeginnGJahr"), master("EndeGJahr"));
      // No day count is taken as a full year, which also keeps the division below from dividing by
      // zero.
      if (days == 0) days = in_.yearDays;
      if (days != in_.yearDays) {
        // BVN050 is not scaled: it is taken out first and added back afterwards. With 180 of 360
        // days, BVN046 = 10000 and BVN050 = 2000, the base 8000 becomes 16000 and BVN046 ends at
        // 18000.
        const core::Currency base = f_.num("BVN046") - f_.num("BVN050");
        const core::Currency year = core::AufRunden(core::Currency::fromInt(in_.yearDays) * base / core::Currency::fromInt(days));
        f_["BVN046"] = core::RmNull((year + f_.num("BVN050")).toString());
      }
    }
    // The allocation sheet comes first, then the segments. Here a segment value of 0 or less
    // counts too, whereas BVN051 takes it only above 0.
    if (f_.flag("BVD033")) {
      const QString allocated = item("SA0", kA, 2).trimmed();
      if (!allocated.isEmpty()) f_["BVN047"] = allocated;
      else if (!segments.trimmed().isEmpty()) f_["BVN047"] = segments;
      else f_["BVN047"] = f_["BVN051"];
    }
    if (f_.flag("BVD035")) {
      const QString allocated = item("SA0", kA, 4);
      f_["BVN023"] = allocated.isEmpty() ? f_["BVR006"] : allocated;
    }
  }

  void capital() {
    f_["CVA002"] = master("EndeGJahr");
    f_["CVA003"] = master("EndeGJahr");
    if (f_.flag("CVD023")) f_["CVA000"] = core::FN_Prozent(f_["CVN002"], f_["CVN010"], 9, 2);
    if (f_.flag("CVD001")) f_["CVN001"] = f_["BVN024"];
    if (f_.flag("CVD024")) f_["CVN006"] = f_["BVN039"];
    f_["CVR000"] = sum(kC, 0, 1);
    f_["CVR001"] = sum(kC, 2, 9);
    f_["CVR002"] = core::FNDiff(f_["CVR000"], f_["CVR001"]);
    if (f_.flag("CVD018")) f_["CVN026"] = f_["CVR002"];
    if (f_.flag("CVD021")) f_["CVN028"] = overDepreciationSheets(2);
    if (f_.flag("CVD022")) f_["CVN030"] = item("E20", kA, 1);
    // Must be set before the loop below, which copies it to BVN041's counterpart on this page,
    // CVN041, while CVD017 is set.
    if (f_.flag("CVD019")) f_["CVN040"] = core::FnAdd({item("E6A", kA, 2), item("E6A", kB, 2)});
    // The right column takes the left one, line by line.
    for (int i = 0; i <= 15; ++i)
      if (flag(kC, i + 2)) f_.at(kC, 'N', 2 * i + 11) = f_.at(kC, 'N', 2 * i + 10);
    f_["CVR003"] = sum(kC, 10, 38, 2);
    f_["CVR004"] = sum(kC, 11, 39, 2);
    // CVN010 is the lower limit. With CVN010 = 100000, CVR003 = 80000 and CVN040 = 5000, the sum
    // 85000 falls short and 100000 stands.
    f_["CVR005"] = core::Fn_Max(f_["CVN010"], core::FnAdd({f_["CVR003"], f_["CVN040"]}));
    f_["CVR006"] = core::Fn_Max(f_["CVN011"], core::FnAdd({f_["CVR004"], f_["CVN041"]}));
    if (f_["CVD020"].trimmed() == QLatin1String("1")) {
      const QString allocated = item("SA0", kA, 3).trimmed();
      f_["CVN042"] = allocated.isEmpty() ? f_["CVR005"] : allocated;
    }
  }

  QString record() {
    // Compared as trimmed text, not as amounts; the outcome only chooses the fourth item. Readers
    // fetch items by number, so their order must stay.
    const bool sameResult = f_["BVR000"].trimmed() == f_["BVN064"].trimmed();
    handover::Record r;
    r << f_["AVA025"].trimmed() << f_["AVA026"].trimmed() << f_["BVN051"] << (sameResult ? f_["BVN047"] : f_["BVN023"])
      << f_["BVR002"] << f_["BVD001"] << f_["BVD002"] << f_["CVR018"].trimmed() << f_["CVR019"].trimmed()
      << f_["CVN018"].trimmed() << f_["BVN048"].trimmed() << f_["BVN049"].trimmed() << f_["BVN047"].trimmed()
      << f_["BVN023"] << f_["BVN046"].trimmed() << f_["CVN042"].trimmed();
    return r.text();
  }

  FormFields f_;
  const BlCalcInputs& in_;
};

}  // namespace

BlMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const BlCalcInputs& in) {
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  core::ValueArrays work = mainForm;
  BlMainReturnResult result = MainReturn(work, in).run();
  mainForm = std::move(work);
  return result;
}

}  // namespace canton::bl
