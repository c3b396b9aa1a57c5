/*
 * Builds the hand-over records of one federal form from its loaded values and puts them into the
 * caller's record array. writeFederalForm looks the form code up in a table built once, wraps the
 * form and the records in a short-lived Writer and runs the step found. A step reads texts and
 * sums through the Writer, strings them into a Record in a fixed order and stores that under a
 * page. Readers go by item number, so a new item belongs at the end of a record, and an empty
 * value still takes its place.
 */
#include "federal/FederalWriter.h"

#include "core/Blanks.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <functional>
#include <map>

namespace federal {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
const QChar kSeparator(0xFF);

// One record built item by item. An item never carries the separator itself, so that a
// record cannot shift.
class Record {
 public:
  // Taken by value so that the separator can be stripped from a copy. The separator follows every
  // item, the last one too, so the items "12", "" and "5" give three separators and the empty one
  // keeps its number.
  Record& operator<<(QString item) {
    item.remove(kSeparator);
    text_ += item;
    text_ += kSeparator;
    return *this;
  }
  const QString& text() const { return text_; }

 private:
  QString text_;
};

// Holds references only, so the form and the record array must outlive it; writeFederalForm
// creates one per call.
class Writer {
 public:
  Writer(const core::ValueArrays& form, std::array<QString, core::kPageRows>& records) : form_(form), records_(records) {}

  const QString& A(int page, int i) const { return form_.VA(page, i); }
  const QString& N(int page, int i) const { return form_.VN(page, i); }
  const QString& R(int page, int i) const { return form_.VR(page, i); }
  // The numeric values (or computed ones) from … to, each rounded, summed.
  QString sum(int page, int from, int to, int step = 1) const { return core::FN_Obj_Add(form_.VN.row(page), from, to, step, false); }
  QString sumComputed(int from, int to) const { return core::FN_Obj_Add(form_.VR.row(kA), from, to, 1, false); }
  // The last argument sets this apart from the two sums above: here the values are added without
  // rounding each one first.
  QString exactSum(const core::ValueArray& values, int from, int to) const {
    return core::FN_Obj_Add(values.row(kA), from, to, 1, true);
  }
  static QString add(const QString& a, const QString& b) { return core::FnAdd({a, b}); }

  // Replaces the page's whole record. at() throws for a page outside the array instead of writing
  // past it.
  void store(int page, const Record& record) { records_.at(static_cast<std::size_t>(page)) = record.text(); }
  const core::ValueArrays& form() const { return form_; }

 private:
  const core::ValueArrays& form_;
  std::array<QString, core::kPageRows>& records_;
};

using Step = std::function<void(Writer&, const QString& canton)>;

// The list gives the order of the items, not just the choice: {3, 2} puts R(page,3) first.
Record computed(const Writer& w, int page, std::initializer_list<int> indexes) {
  Record record;
  for (int i : indexes) record << w.R(page, i);
  return record;
}

// The allocation sheet: its bases, period and totals, the sums of its 27 rows, its quota and
// amount totals, and the amounts of the columns abroad and of all other cantons.
void allocationSheet(Writer& w, const QString& canton) {
  // Column k of the four has its canton code in A(0,3+k) and its two amounts in R(0,54+k) and
  // R(0,78+k). The totals start as empty texts and stay empty when no column contributes.
  QString abroadFirst, othersFirst, abroadSecond, othersSecond;
  for (int k = 0; k <= 3; ++k) {
    // Works on a copy without blanks and in upper case, so that "s z" typed in the heading still
    // matches the canton code SZ.
    const QString code = QString(w.A(kA, 3 + k)).remove(QLatin1Char(' ')).toUpper();
    if (code == canton || (canton == QLatin1String("SZ") && code == QLatin1String("SCHWYZ"))) continue;
    // A column headed AU counts twice, in the totals abroad and again in those below, which take
    // in every column but the own canton's.
    if (code == QLatin1String("AU")) {
      abroadFirst = Writer::add(abroadFirst, w.R(kA, 54 + k));
      abroadSecond = Writer::add(abroadSecond, w.R(kA, 78 + k));
    }
    othersFirst = Writer::add(othersFirst, w.R(kA, 54 + k));
    othersSecond = Writer::add(othersSecond, w.R(kA, 78 + k));
  }
  Record a;
  for (int i = 112; i <= 116; ++i) a << w.N(kA, i);
  a << w.A(kA, 19) << w.A(kA, 20) << w.A(kA, 21);
  // Row g occupies four neighbouring values: g = 0 sums N(0,0) to N(0,3), g = 26 sums N(0,104) to
  // N(0,107).
  for (int g = 0; g <= 26; ++g) a << w.sum(kA, 4 * g, 4 * g + 3);
  a << w.exactSum(w.form().VR, 30, 33) << w.exactSum(w.form().VR, 46, 49);
  a << w.sumComputed(34, 37) << w.sumComputed(50, 53) << w.sumComputed(62, 65);
  a << w.exactSum(w.form().VN, 84, 87) << w.sum(kA, 96, 99);
  // These four close a record of 46 items: 5 numbers, 3 texts, 27 row sums, 7 further totals and
  // these.
  a << abroadFirst << othersFirst << abroadSecond << othersSecond;
  w.store(kA, a);
}

// The table is filled on the first call and only read afterwards. Codes with the same record share
// one Step object.
const std::map<QString, Step>& steps() {
  static const std::map<QString, Step> table = [] {
    std::map<QString, Step> t;
    t[QStringLiteral("RV")] = [](Writer& w, const QString&) { w.store(kA, computed(w, kA, {0, 1, 2})); };
    t[QStringLiteral("VL")] = [](Writer& w, const QString&) { w.store(kA, computed(w, kA, {0})); };
    t[QStringLiteral("D2")] = [](Writer& w, const QString&) { w.store(kA, computed(w, kA, {0, 1, 2, 3, 4})); };
    const Step securities = [](Writer& w, const QString&) {
      for (int page : {kA, kB}) {
        Record record = computed(w, page, {0, 1, 2});
        // A page holds 20 lines of four values each, so a step of 4 stays in one column: 0, 4, …
        // 76 is the first. The second column, 1, 5, … 77, is not handed over.
        record << w.sum(page, 0, 76, 4) << w.sum(page, 2, 78, 4) << w.sum(page, 3, 79, 4);
        w.store(page, record);
      }
    };
    t[QStringLiteral("WJ")] = securities;
    t[QStringLiteral("WK")] = securities;
    t[QStringLiteral("VT")] = [](Writer& w, const QString&) { w.store(kA, Record() << w.N(kA, 5)); };
    t[QStringLiteral("SJ")] = [](Writer& w, const QString&) {
      Record a = computed(w, kA, {0, 1, 2, 3});
      a << w.sum(kA, 10, 18, 2);
      Record b = computed(w, kB, {0, 1, 2, 3});
      b << w.N(kB, 20) << w.sum(kB, 10, 18, 2);
      w.store(kA, a);
      w.store(kB, b);
    };
    t[QStringLiteral("AB")] = [](Writer& w, const QString&) {
      // Page A's record is drawn from the values of page B; the record's page and the page of its
      // values need not agree.
      w.store(kA, Record() << w.N(kB, 35) << w.N(kB, 36) << w.R(kB, 0) << w.sum(kB, 25, 33, 2));
      w.store(kB, computed(w, kB, {3, 2}));
    };
    // Form 12 hands over nothing: its earlier record stays stored.
    t[QStringLiteral("BL")] = [](Writer& w, const QString&) { w.store(kA, Record()); };
    // The record has 18 items. N(0,0) and N(0,1) appear twice, added together as the second item
    // and singly among the last six.
    t[QStringLiteral("BS")] = [](Writer& w, const QString&) {
      Record a;
      a << w.R(kA, 0) << Writer::add(w.N(kA, 0), w.N(kA, 1)) << w.sum(kA, 2, 5) << w.N(kA, 6) << w.N(kA, 7);
      for (int i = 3; i <= 7; ++i) a << w.A(kA, i);
      a << Writer::add(w.N(kA, 8), w.N(kA, 9)) << w.A(kA, 2);
      for (int i = 0; i <= 5; ++i) a << w.N(kA, i);
      w.store(kA, a);
    };
    const Step withholding = [](Writer& w, const QString&) { w.store(kA, computed(w, kA, {0, 2})); };
    t[QStringLiteral("VS")] = withholding;
    t[QStringLiteral("PG")] = withholding;
    t[QStringLiteral("AW")] = [](Writer& w, const QString&) { w.store(kA, computed(w, kA, {0, 1, 3, 5, 4, 6})); };
    // An empty step stores nothing, so the records stay as they were, just as for a code that is
    // not in the table.
    t[QStringLiteral("KK")] = [](Writer&, const QString&) {};
    t[QStringLiteral("BU")] = [](Writer&, const QString&) {};
    t[QStringLiteral("SK")] = [](Writer& w, const QString& canton) {
      w.store(kA, computed(w, kA, {0, 1, 2, 3}));
      Record b = computed(w, kB, {0, 1, 2, 3});
      // The extra item comes last, so the first four keep their numbers in every canton.
      if (QStringList{QStringLiteral("SO"), QStringLiteral("LU"), QStringLiteral("OW")}.contains(canton)) b << w.N(kB, 20);
      w.store(kB, b);
    };
    t[QStringLiteral("MA")] = [](Writer& w, const QString&) { w.store(kA, Record() << w.A(kA, 7)); };
    t[QStringLiteral("VJ")] = [](Writer& w, const QString&) {
      w.store(kA, Record() << w.N(kB, 47) << w.N(kB, 46) << w.R(kC, 6) << w.R(kC, 5) << w.N(kB, 43));
    };
    t[QStringLiteral("LA")] = [](Writer& w, const QString&) {
      QString joined;
      for (int i = 13; i <= 17; ++i) joined += w.A(kA, i);
      // The five lines come from A(0,13) to A(0,17) as soon as one of them is filled, otherwise
      // from A(0,8) to A(0,12). Either way five items are written, so the items after them do not
      // move.
      const int firstLine = core::isBlank(joined) ? 8 : 13;
      Record a;
      a << w.R(kA, 1);
      for (int i = firstLine; i < firstLine + 5; ++i) a << w.A(kA, i);
      a << w.A(kA, 22) << w.A(kA, 37) << w.sum(kA, 14, 19) << w.R(kA, 0);
      w.store(kA, a);
    };
    t[QStringLiteral("M8")] = [](Writer& w, const QString&) { w.store(kA, Record() << w.N(kA, 4)); };
    t[QStringLiteral("SS")] = allocationSheet;
    return t;
  }();
  return table;
}

}  // namespace

void writeFederalForm(const QString& code, const core::ValueArrays& form, const QString& canton,
                      std::array<QString, core::kPageRows>& records) {
  const auto step = steps().find(code);
  if (step == steps().end()) return;
  Writer writer(form, records);
  step->second(writer, canton);
}

}  // namespace federal
