/*
 * Recomputes the main return in one fixed pass: master data and dates first, then page D, profit
 * on page B and capital on page C, each step reading fields the earlier ones wrote. All steps
 * share one FormFields wrapper over the same arrays, so a field is both result and input, and
 * moving a step changes the figures. Signs are joined to their amounts before the totals are built
 * and separated again at the very end. The profit and the hand-over record are therefore taken
 * while the amounts still carry their signs.
 */
#include "canton/lu/LuMainReturn.h"

#include "canton/common/FormFields.h"
#include "canton/common/HandOverRecord.h"
#include "canton/lu/LuSheetMath.h"
#include "canton/lu/LuSigns.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <array>

namespace canton::lu {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kD = 3;

// Each pair names a VA field and the amount it goes with. Some amounts, such as BVR000 and CVR001,
// are totals recomputed between the two calls that use this table, so both calls must get the same
// list.
constexpr std::array<SignPair, 12> kSignPairs = {{
    {"BVA013", "BVN000"}, {"BVA014", "BVR000"}, {"BVA015", "BVR002"}, {"BVA016", "BVR003"},
    {"BVA017", "BVN022"}, {"CVA015", "CVN000"}, {"CVA016", "CVN001"}, {"CVA017", "CVN002"},
    {"CVA018", "CVN010"}, {"CVA019", "CVR001"}, {"CVA020", "CVN036"}, {"CVA021", "CVN034"},
}};

// Edits the given arrays in place and keeps only a reference to the inputs, which must outlive the
// object. An exception halfway leaves the arrays partly computed; the caller therefore passes a
// work copy.
class MainReturn {
 public:
  MainReturn(core::ValueArrays& arrays, const LuCalcInputs& in) : f_(arrays, QStringLiteral("GHSGH")), in_(in) {}

  // pageD() must precede profit(), which takes DVR001 over into BVN021. profit() must precede
  // capital() and record(), which read page B. keptCopies() runs before the signs are separated,
  // so the hidden copies are taken from signed amounts.
  LuMainReturnResult run() {
    masterData();
    dates();
    pageD();
    VorzeichenAnwenden(f_, kSignPairs);
    profit();
    capital();
    LuMainReturnResult result;
    result.profit = f_["BVR003"];
    result.record = record();
    in_.setMitarbeit(!f_.blank("AVA043"));
    result.place = f_["DVA017"];
    keptCopies();
    VorzeichenAbtrennen(f_, kSignPairs);
    return result;
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString item(const char* group, int n) const { return in_.item(QLatin1String(group), kA, n); }
  QString sum(int page, int from, int to) { return core::FnGHAdd(f_.arrays().VN.row(page), from, to, 1, false); }
  // The switch's number is not 0.
  bool set(std::string_view code) { return f_.num(code) != core::Currency(); }

  // The digits before the decimal point into `whole`, those after it into `decimals`
  // (formatted with as many zeros as the pattern has); nothing without a decimal point.
  void splitDecimal(const QString& value, const char* whole, const char* decimals, int places) {
    // With three places "12.346" gives "12" and "346". toInt drops leading zeros and the padding
    // restores them: the "05" of "12.05" becomes 5 and then "05" again. Decimals that are no
    // integer are stored as they are. Without a point both targets keep their old text, so pageD()
    // clears them first.
    const qsizetype point = value.indexOf(QLatin1Char('.'));
    if (point < 0) return;
    f_[whole] = value.left(point);
    const QString after = value.mid(point + 1);
    bool ok = false;
    const int digits = after.toInt(&ok);
    f_[decimals] = ok ? QStringLiteral("%1").arg(digits, places, 10, QLatin1Char('0')) : after;
  }

  void masterData() {
    if (f_.flag("AVD001")) {
      f_["AVA041"] = master("RegisterNr");
      f_["AVA045"] = master("PID");
      f_["AVA042"] = in_.municipality;
      addresses();
    }
    if (f_.flag("AVD003")) {
      f_["AVA023"] = master("BeginnGJahr");
      f_["AVA024"] = master("EndeGJahr");
    }
  }

  // With a representative the taxpayer's letter address goes to lines 0 to 4 and the
  // representative's to lines 5 to 9; without one the taxpayer's to lines 5 to 9.
  void addresses() {
    const QString name = master("VerName");
    const bool represented = !name.trimmed().isEmpty();
    const int first = represented ? 0 : 5;
    for (int line = 0; line <= 4; ++line) f_.at(kA, 'A', first + line) = in_.address(line);
    if (!represented) {
      for (int line = 0; line <= 4; ++line) f_.at(kA, 'A', line).clear();
      return;
    }
    f_["AVA005"] = name;
    f_["AVA006"] = master("VerAdresse");
    f_["AVA007"] = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
    f_["AVA008"].clear();
    f_["AVA009"].clear();
  }

  // Runs after masterData() because AVA023 and AVA024 may just have been filled from there. A year
  // field is replaced only when Is_Jahr returns something; otherwise the entry stays.
  void dates() {
    const QString standard = QStringLiteral("DD.MM.YYYY");
    for (const char* code : {"AVA021", "AVA022", "AVA023", "AVA024"}) date(code, QString());
    for (const char* code : {"DVA027", "CVA004", "CVA005"}) date(code, standard);
    for (const char* code : {"DVA000", "DVA001", "DVA002"}) {
      const QString year = core::Is_Jahr(f_[code]);
      if (!year.isEmpty()) f_[code] = year;
    }
  }

  void date(const char* code, const QString& pattern) {
    QString& entry = f_[code];
    if (entry.trimmed().isEmpty()) return;
    in_.date(QStringLiteral("GHSGH") + QLatin1String(code), entry, pattern);
  }

  void pageD() {
    f_["DVR000"] = sum(kD, 0, 7);
    f_["DVR001"] = core::FNDiff(f_["DVR000"], f_["DVN018"]);
    f_["DVR004"] = core::FNDiff(f_["DVN027"], f_["DVN028"]);
    f_["DVN029"].clear();
    f_["DVA030"].clear();
    // A zero DVN027 would be the divisor, so the percentage is left empty then. The split below
    // finds no point in it, and DVN029 and DVA030 stay cleared. DVD161 keeps the unsplit value.
    f_["DVN033"] = f_.num("DVN027") == core::Currency() ? QString() : core::FN_Prozent(f_["DVR004"], f_["DVN027"], 9, 2);
    splitDecimal(f_["DVN033"], "DVN029", "DVA030", 2);
    f_["DVD161"] = f_["DVN033"];
  }

  void profit() {
    if (f_.flag("BVD007")) f_["BVN007"] = item("BVA", 2);
    f_["BVR000"] = sum(kB, 0, 13);
    f_["BVR001"] = core::FnAdd({sum(kB, 14, 20), f_["BVN045"]});
    f_["BVR002"] = core::FNDiff(f_["BVR000"], f_["BVR001"]);
    f_["BVN021"] = f_["DVR001"];
    f_["BVR003"] = core::FNDiff(f_["BVR002"], f_["BVN021"]);
    // Rounds to a multiple of 100: with BVR003 at 12 345 and BVN050 at 2 000, the difference 10
    // 345 becomes 10 300.
    if (f_.flag("BVD052")) f_["BVN052"] = roundedDown(core::FNDiff(f_["BVR003"], f_["BVN050"]), 100);
    f_["BVN048"].clear();
    // Tests for a number other than 0. The participation sheet's item is split over BVN024 and
    // BVA012, and BVD169 keeps it whole for record().
    if (set("BVD024")) {
      f_["BVN051"] = item("ABA", 1);
      splitDecimal(f_["BVN051"], "BVN024", "BVA012", 3);
      f_["BVD169"] = f_["BVN051"];
    }
  }

  void capital() {
    if (f_.flag("CVD061")) f_["CVN044"] = item("BVA", 1);
    // Must come before the next line, whose first range includes CVN001.
    if (f_.flag("CVD001")) f_["CVN001"] = f_["BVN000"];
    f_["CVN002"] = core::FnAdd({sum(kC, 0, 1), sum(kC, 71, 73)});
    f_["CVA000"].clear();
    f_["CVN007"].clear();
    // CVN007 to CVN009 lie in the range 3 to 10 deducted for CVR001, so clearing the first and
    // copying the other two from page B must happen before that sum.
    f_["CVN008"] = f_["BVN015"];
    f_["CVN009"] = f_["BVN016"];
    f_["CVR001"] = core::FNDiff(f_["CVN002"], sum(kC, 3, 10));
    for (const char* code : {"CVN053", "CVN062", "CVN035", "CVN041", "CVN042"}) f_[code].clear();
    // CVN036 takes the subtotal into the range 29 to 39 summed next. CVN035, cleared just above,
    // lies in that range too, so an old value there would be added.
    f_["CVN036"] = f_["CVR001"];
    const QString total = core::FNDiff(core::FnAdd({sum(kC, 29, 39), sum(kC, 43, 44)}), f_["CVN040"]);
    // CVN029 is the lower limit: a total of 80 000 against a CVN029 of 100 000 gives 100 000.
    f_["CVR004"] = core::Fn_Max(total, f_["CVN029"]);
    if (f_.flag("CVD069")) f_["CVN069"] = roundedDown(core::FNDiff(f_["CVR004"], f_["CVN066"]), 1000);
    for (const char* code : {"CVN064", "CVR005", "CVR007"}) f_[code].clear();
    if (set("CVD068")) {
      f_["CVN067"] = item("ABA", 3);
      splitDecimal(f_["CVN067"], "CVN068", "CVA014", 3);
      f_["CVD165"] = f_["CVN067"];
    }
  }

  QString record() {
    const QString zero = QStringLiteral("0");
    handover::Record r;
    // Items are read back by number, so their order is part of the format; BVD169 fills the first
    // two places. Negative BVN052 and CVN069 are sent as 0. An entry in BVN022 takes precedence
    // over the computed BVR003.
    r << f_["BVD169"] << f_["BVD169"] << core::Fn_Max(zero, f_["BVN052"]).trimmed()
      << core::Fn_Max(zero, f_["CVN069"]).trimmed()
      << (f_.blank("BVN022") ? f_["BVR003"] : f_["BVN022"]).trimmed() << f_["CVD165"] << f_["CVR004"].trimmed();
    return r.text();
  }

  // The hidden values keep copies of two amounts; the reader copies them back.
  void keptCopies() {
    // With the switch on, the hidden copy overwrites the visible amount; with it off, the hidden
    // copy follows the visible one. Either way both are equal afterwards.
    if (f_.flag("CVD161")) f_["CVN010"] = f_["CVD010"];
    f_["CVD010"] = f_["CVN010"];
    if (f_.flag("CVD162")) f_["CVN034"] = f_["CVD166"];
    f_["CVD166"] = f_["CVN034"];
  }

  FormFields f_;
  const LuCalcInputs& in_;
};

}  // namespace

LuMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const LuCalcInputs& in) {
  // Checks the caller's arrays before anything is copied. The result is moved back only after
  // run() has returned.
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  core::ValueArrays work = mainForm;
  LuMainReturnResult result = MainReturn(work, in).run();
  mainForm = std::move(work);
  return result;
}

}  // namespace canton::lu
