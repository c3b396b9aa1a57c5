/*
 * Calculates the main return from the master data, the fields already on the form and the records
 * other forms handed over. KalkHauptformularOn() checks the amounts, lets MainReturn work on a
 * copy and moves the copy back. The steps of run() depend on their order: the short-year step
 * reads the profit still stored from the last pass, profit() then replaces it and fills lines of
 * page C, and capital() and the record use those results. Many computed lines are written only
 * when their D value allows it, which leaves a typed-over value alone.
 */
#include "canton/so/SoMainReturn.h"

#include "canton/common/FormFields.h"
#include "canton/common/Percentage.h"
#include "canton/common/HandOverRecord.h"
#include "core/Currency.h"
#include "core/DayCounts.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"
#include "core/ValueStore.h"

#include <cmath>

namespace canton::so {
namespace {

// Page indexes for access by number; the text codes reach the same cells, so "BVN042" is at(kB,
// 'N', 42). Page D is reached by code only.
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

core::Currency absolute(core::Currency amount) { return amount < core::Currency() ? -amount : amount; }

// The part × 100 ÷ the whole, written "0.000"; "" for a whole of 0.
QString percentOf(const QString& part, core::Currency whole) {
  if (whole == core::Currency()) return QString();
  return Percentage(handover::amount(part), whole, u"0.000");
}

class MainReturn {
 public:
  MainReturn(core::ValueArrays& arrays, const SoCalcInputs& in) : f_(arrays, QStringLiteral("GHSGH")), in_(in) {}

  SoMainReturnResult run() {
    identity();
    representative();
    businessYearAndBank();
    hiddenDefaults();
    kindOfYear();
    rateDeterminingProfit();
    // Seven loss years, the latest at the highest index: for the year 2015, A010 and A023 get
    // 2013, while A004 and A017 get 2007.
    for (int i = 0; i <= 6; ++i) {
      const QString year = QString::number(in_.year - 2 - i);
      f_.at(kB, 'A', 10 - i) = year;
      f_.at(kB, 'A', 23 - i) = year;
    }
    // Must run before profit(), whose total of N000 to N011 includes this line.
    if (f_.flag("BVD007")) f_["BVN007"] = in_.item(QStringLiteral("BVA"), kA, 2);
    const bool federal = profit();
    capital();
    f_["DVD161"] = f_["DVA024"] + QLatin1Char(' ') + f_["DVA025"];
    SoMainReturnResult result;
    result.record = record(federal);
    result.profit = f_["BVR001"];
    result.profitDBSt = federal ? f_["BVR003"] : f_["BVR001"];
    result.place = f_["DVA025"];
    if (!f_.blank("CVN014") || !f_.blank("BVN015")) in_.markMitarbeit();
    f_["DVD010"] = f_["DVA024"] + QLatin1Char(' ') + f_["DVA025"];
    return result;
  }

 private:
  QString master(const char* column) const { return in_.master(QLatin1String(column)); }
  QString item(const char* group, int page, int n) const { return in_.item(QLatin1String(group), page, n); }
  core::Currency itemAmount(const QString& group, int page, int n) const {
    return handover::amount(in_.item(group, page, n));
  }
  // The link flag's number is not 0.
  bool linked(std::string_view code) { return f_.num(code) != core::Currency(); }
  QString sum(int page, int from, int to) { return core::FnGHAdd(f_.arrays().VN.row(page), from, to, 1, false); }
  // Joins the texts instead of adding the amounts, so that a typed 0 still counts as an entry.
  QString joined(int page, int from, int to) {
    QString text;
    for (int i = from; i <= to; ++i) text += f_.at(page, 'N', i);
    return text;
  }
  int days(const QString& start, const QString& end) {
    return core::FnAnzahlTage(start, end, core::Currency::fromInt(360));
  }

  void identity() {
    for (int line = 0; line <= 4; ++line) f_.at(kA, 'A', line) = in_.address(line);
    f_["AVA005"] = in_.municipality;
    f_["AVA006"] = master("PID");
    f_["AVA007"] = master("RegisterNr");
    f_["AVA069"] = master("UID");
  }

  void representative() {
    const QString name = master("VerName");
    const QString street = master("VerAdresse");
    const QString place = master("VerPLZ") + QLatin1Char(' ') + master("VerOrt");
    if (f_.ticked("AVA068")) {
      f_["AVA062"] = name;
      f_["AVA063"] = master("VerVorname");
      f_["AVA064"] = street;
      f_["AVA065"] = place;
    } else {
      // Without the tick the fields are emptied, so no earlier representative stays on page A.
      // Page D below has its own flag and ignores the tick.
      for (const char* code : {"AVA062", "AVA063", "AVA064", "AVA065"}) f_[code].clear();
    }
    if (f_.flag("DVD003")) {
      f_["DVA040"] = name;
      f_["DVA041"] = street + QLatin1Char(' ') + place;
    }
  }

  void businessYearAndBank() {
    f_["AVA022"] = master("BeginnGJahr");
    f_["AVA023"] = master("EndeGJahr");
    // Master data fills only a blank field, so a typed IBAN stays. Formatting comes last and
    // covers both cases.
    if (f_.blank("AVA020")) f_["AVA020"] = master("IBANNr");
    if (f_.blank("AVA021")) f_["AVA021"] = master("Bank");
    in_.formatIban(f_["AVA020"]);
  }

  void hiddenDefaults() {
    if (f_["AVD001"].isEmpty()) f_["AVD001"] = QStringLiteral("31");
    // Only a value that counts as 0 survives here: an empty one becomes "1", and so does any other
    // number.
    for (const char* code : {"AVD005", "BVD002"})
      if (f_[code].isEmpty() || linked(code)) f_[code] = QStringLiteral("1");
    f_["AVD010"] = f_["AVA025"] + QLatin1Char(' ') + f_["AVA027"];
  }

  void kindOfYear() {
    if (!f_.flag("DVD002")) return;
    const QString begin = master("BeginnGJahr");
    const QString end = master("EndeGJahr");
    // Dates end in the four-digit year. For the year 2015, a start in 2014 is counted in one piece
    // and a start in 2013 is split at the turn of the year. Any other start leaves d at 0 and so
    // gives "4".
    const QString startYear = begin.right(4);
    int d = 0;
    if (startYear == QString::number(in_.year - 1)) {
      d = days(begin, end);
    } else if (startYear == QString::number(in_.year - 2)) {
      d = days(begin, QStringLiteral("31.12.") + QString::number(in_.year - 2)) +
          days(QStringLiteral("01.01.") + QString::number(in_.year - 1), end);
    }
    f_["BVD152"] = d == 360 ? QStringLiteral("1") : QStringLiteral("4");
  }

  // Page C's lines 34 to 42 of a year that is not a full one, from the previous pass's profit.
  void rateDeterminingProfit() {
    const int d2 = days(master("BeginnGJahr"), master("EndeGJahr"));
    // Writes a line only if its flag allows it. The flag's code is the field's with the third
    // letter exchanged: CVN042 is governed by CVD042.
    const auto set = [this](const char* code, const QString& value) {
      QString flagCode = QLatin1String(code);
      flagCode[2] = QLatin1Char('D');
      if (f_.flag(flagCode.toLatin1().constData())) f_[code] = value;
    };
    if (d2 != 360 && f_.num("BVR001") > core::Currency()) {
      set("CVN042", QString::number(d2));
      set("CVN034", f_["BVR000"]);
      set("CVN037", core::FnAdd({core::FNDiff(f_["CVN034"], f_["CVN035"]), f_["CVN036"]}));
      // Read back from the field instead of using d2, because the user may have typed other days;
      // the next line guards against dividing by 0. A profit of 90000 over 270 days becomes 90000
      // * 360 / 270 = 120000.
      const core::Currency base = f_.num("CVN042");
      set("CVN038", base > core::Currency() ? core::Trm(f_.num("CVN037") * 360 / base) : QString());
      set("CVN039", core::Trm(absolute(f_.num("CVN035"))));
      set("CVN040", core::Trm(-absolute(f_.num("CVN036"))));
      set("CVN041", f_["BVN012"]);
    } else {
      for (const char* code : {"CVN034", "CVN037", "CVN038", "CVN039", "CVN040", "CVN041", "CVN042"}) set(code, QString());
    }
    // N035 and N036 are left out of the scaling and put back unscaled. With N034 = 100, N035 = 20,
    // N036 = 10 and 180 days, N037 is 90 and N038 180; adding 20 and -10 gives 190, before N041.
    f_["CVR004"] = core::FnAdd({f_["CVN038"], f_["CVN039"], f_["CVN040"], f_["CVN041"]});
  }

  // The running loss offset over the fields, never above 0.
  QString lossOffset(std::initializer_list<int> indexes) {
    // The order of the indexes matters, since the cap applies after each step: -100 then 30 leaves
    // -70, but -100 then 150 leaves 0, and the surplus of 50 does not reduce a later loss.
    QString offset;
    for (const int index : indexes) offset = core::Fn_Min(QStringLiteral("0"), core::FnAdd({f_.at(kB, 'N', index), offset}));
    return offset;
  }

  // Page B; answers whether the federal column is in use.
  bool profit() {
    core::Currency p0, c0, k1[4];
    for (int sheet = 0; sheet <= 3; ++sheet) {
      const QString e0 = QStringLiteral("E0") + QString::number(sheet);
      const QString k = QStringLiteral("E1") + QString::number(sheet);
      p0 += itemAmount(e0, kA, 1) + itemAmount(e0, kB, 1) + itemAmount(e0, kB, 3);
      c0 += itemAmount(e0, kA, 2) + itemAmount(e0, kB, 2) + itemAmount(e0, kB, 4);
      // Items of a record count from 1. Items 2 and 4 go to the profit lines N003 and N004 of page
      // B, items 1 and 3 to N009 and N010 of page C.
      for (int n = 0; n < 4; ++n) k1[n] += itemAmount(k, kA, n + 1);
    }
    if (linked("BVD001")) f_["BVN001"] = core::Trm(p0);
    if (linked("BVD003")) f_["BVN003"] = core::Trm(k1[1]);
    if (linked("BVD004")) f_["BVN004"] = core::Trm(k1[3]);
    // Deductions are made negative whatever sign was typed, so 500 and -500 both lower the total
    // on the next line.
    for (const char* code : {"BVN010", "BVN011"}) f_[code] = core::Trm(-absolute(f_.num(code)));
    f_["BVR000"] = sum(kB, 0, 11);
    f_["BVN012"] = lossOffset({42, 43, 44, 45, 46, 47, 48});
    f_["BVR001"] = core::FnAdd({f_["BVR000"], f_["BVN012"]});
    if (linked("BVD017")) f_["BVN017"] = percentOf(item("E50", kB, 2), f_.num("BVR001"));
    f_["BVN023"] = lossOffset({49, 50, 51, 38, 39, 40, 41});
    const core::Currency source = f_.num("BVD150");
    // N018 is left out of this test because it is itself filled from the answer below; including
    // it would keep the federal column in use once it was filled.
    const bool federal =
        source == core::Currency::fromInt(2) || source == core::Currency::fromInt(3) || !sum(kB, 19, 23).isEmpty();
    if (f_.flag("BVD018")) f_["BVN018"] = federal ? f_["BVR000"] : QString();
    f_["BVR002"] = sum(kB, 18, 22);
    f_["BVR003"] = core::FnAdd({f_["BVR002"], f_["BVN023"]});
    if (linked("BVD026")) f_["BVN026"] = percentOf(item("E50", kB, 4), f_.num("BVR003"));
    if (linked("BVD013")) {
      if (source == core::Currency::fromInt(1)) f_["BVN013"] = f_["BVR001"];
      else if (source == core::Currency::fromInt(2)) f_["BVN013"] = item("S00", kA, 2);
      else if (source == core::Currency::fromInt(3)) f_["BVN013"] = item("E4A", kA, 2);
    }
    if (linked("BVD015")) f_["BVN015"] = core::FNDiff(item("E4A", kA, 1), item("E4A", kA, 2));
    if (linked("BVD016")) f_["BVN016"] = f_.num("CVR004") != core::Currency() ? f_["CVR004"] : f_["BVR001"];
    if (linked("BVD024")) {
      const core::Currency federalSource = f_.num("BVD154");
      if (federalSource == core::Currency::fromInt(1)) f_["BVN024"] = f_["BVR003"];
      else if (federalSource == core::Currency::fromInt(2)) f_["BVN024"] = item("S00", kA, 2);
    }
    f_["BVN025"].clear();
    if (f_.flag("BVD028")) f_["BVN028"] = f_["BVN000"];
    f_["BVR004"] = sum(kB, 27, 28);
    f_["BVN036"] = core::FnAdd({f_["BVR004"], sum(kB, 29, 35)});
    if (f_.flag("CVD006")) f_["CVN006"] = f_["BVN036"];
    if (linked("CVD008")) f_["CVN008"] = core::Trm(c0);
    if (f_.flag("CVD012")) f_["CVN012"] = item("BVA", kA, 1);
    if (linked("CVD009")) f_["CVN009"] = core::Trm(k1[0]);
    if (linked("CVD010")) f_["CVN010"] = core::Trm(k1[2]);
    return federal;
  }

  void capital() {
    // Needs the lines of page C that profit() has just filled, such as N006 and N008.
    const QString total = core::FNDiff(core::FnAdd({f_["CVN000"], sum(kC, 2, 6), sum(kC, 8, 12)}),
                                       core::FnAdd({f_["CVN001"], f_["CVN007"]}));
    f_["CVR000"] = core::Fn_Max(f_["CVN000"], total);
    const QString allocated = item("S00", kA, 3);
    const bool split = handover::amount(allocated) != core::Currency();
    if (linked("CVD013")) f_["CVN013"] = split ? allocated : f_["CVR000"];
    if (linked("CVD018")) f_["CVN018"] = split || !joined(kC, 19, 22).trimmed().isEmpty() ? total : QString();
    const QString reduced = sum(kC, 18, 22);
    // Once the split or an entry in N018 to N022 applies, the result is the reduced capital, but
    // never less than N000.
    if (split || !joined(kC, 18, 22).trimmed().isEmpty())
      f_["CVR001"] = f_.num("CVN000") < handover::amount(reduced) ? reduced : f_["CVN000"];
    else
      f_["CVR001"].clear();
    f_["CVN017"] = f_["CVN000"];
  }

  QString record(bool federal) {
    handover::Record r;
    // The items are read by position, so their order is fixed. Without a federal column the second
    // and fifth repeat the first and fourth, except that a filled N026 is still used.
    r << f_["BVN017"] << (federal || !f_.blank("BVN026") ? f_["BVN026"] : f_["BVN017"]) << f_["BVN016"]
      << f_["BVN013"] << (federal ? f_["BVN024"] : f_["BVN013"]) << f_["CVN013"];
    return r.text();
  }

  FormFields f_;
  const SoCalcInputs& in_;
};

}  // namespace

SoMainReturnResult KalkHauptformularOn(core::ValueArrays& mainForm, const SoCalcInputs& in) {
  FormFields(mainForm, QStringLiteral("GHSGH")).checkAmounts();
  core::ValueArrays work = mainForm;
  SoMainReturnResult result = MainReturn(work, in).run();
  // Reached only if run() returns; an exception before it discards the copy.
  mainForm = std::move(work);
  return result;
}

}  // namespace canton::so
