#include "federal/AllocationSheet.h"

#include "core/Blanks.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"

#include <QDate>
#include <QVarLengthArray>

#include <array>
#include <utility>

namespace federal {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kSheets = 7;
const QString kOne = QStringLiteral("1");
const QString kHundred = QStringLiteral("100");
const QString kDateFormat = QStringLiteral("DD.MM.YYYY");

core::Currency amount(QStringView text) { return core::numericAmount(text).value_or(core::Currency()); }
// RmNull of an amount or a day count: "" for 0.
QString decimalOrEmpty(core::Currency value) { return value == core::Currency() ? QString() : value.toString(); }
QString daysOrEmpty(int days) { return days == 0 ? QString() : QString::number(days); }
QString hundredWhenPositive(const QString& total) { return amount(total) > core::Currency() ? kHundred : QString(); }

// A saved hand-over record with the places of its items, which are read in place.
class Record {
 public:
  void read(QString text) {
    text_ = std::move(text);
    // The items are short: one pass over the characters beats a search per item.
    const QChar* const chars = text_.constData();
    const qsizetype size = text_.size();
    qsizetype start = 0;
    for (qsizetype at = 0; at < size; ++at) {
      if (chars[at].unicode() != 0xFF) continue;
      items_.push_back({start, at - start});
      start = at + 1;
    }
    // The text after the last separator is an item only when it is not empty.
    if (start < text_.size()) items_.push_back({start, text_.size() - start});
  }
  // Item n, from 1; empty beyond the record.
  QStringView item(int n) const {
    if (n < 1 || n > items_.size()) return {};
    const auto [start, length] = items_[n - 1];
    return QStringView(text_).sliced(start, length);
  }

 private:
  QString text_;
  QVarLengthArray<std::pair<qsizetype, qsizetype>, 100> items_;
};

// The open sheet's page A with the amounts of its numeric and computed values kept beside
// their texts, so that every value is read once; the other sheets' records split once.
class Sheet {
 public:
  Sheet(core::ValueArrays& values, const core::ValueArrays& mainForm, const CalcContext& context)
      : v_(values), main_(mainForm), context_(context), number_(context.group.right(1).toInt()) {
    for (int i = 0; i < kNumeric; ++i) n_[static_cast<std::size_t>(i)] = amount(values.VN(kA, i));
    for (int k = 0; k < kSheets; ++k) {
      if (k == number_) continue;
      const auto at = static_cast<std::size_t>(k);
      records_[at].read(context.handOverRecord(QStringLiteral("SS") + QString::number(k), kA));
    }
  }

  void run() {
    sheetData();
    header();
    periods();
    steps4to7();
    corrections();
    steps9to13();
    steps14to18();
    steps19to22();
  }

 private:
  static constexpr int kNumeric = 117;
  static constexpr int kComputed = 94;
  using Currency = core::Currency;

  QString& A(int i) { return v_.VA(kA, i); }
  const QString& textN(int i) const { return v_.VN(kA, i); }
  const QString& textR(int i) const { return v_.VR(kA, i); }
  Currency N(int i) const { return n_[static_cast<std::size_t>(i)]; }
  Currency R(int i) const { return r_[static_cast<std::size_t>(i)]; }
  bool on(int i) const { return v_.VD(kA, i) == kOne; }

  void setN(int i, const QString& text) { setN(i, text, amount(text)); }
  void setN(int i, const QString& text, Currency value) {
    v_.VN(kA, i) = text;
    n_[static_cast<std::size_t>(i)] = value;
  }
  void setR(int i, const QString& text) { setR(i, text, amount(text)); }
  void setR(int i, const QString& text, Currency value) {
    v_.VR(kA, i) = text;
    r_[static_cast<std::size_t>(i)] = value;
  }
  // A sum or difference of whole units, shown as Trm shows it.
  void sumN(int i, Currency whole) { setN(i, core::Trm(whole), whole.floor()); }
  void sumR(int i, Currency whole) { setR(i, core::Trm(whole), whole.floor()); }

  // Terms each rounded to whole units, added (FnAdd).
  static Currency sum(std::initializer_list<Currency> terms) {
    Currency total;
    for (Currency term : terms) total += core::AufRunden(term);
    return total;
  }
  // a − b of the rounded amounts (FNDiff).
  static Currency difference(Currency a, Currency b) { return core::AufRunden(a) - core::AufRunden(b); }

  QString itemText(int sheet, int n) const { return records_[static_cast<std::size_t>(sheet)].item(n).toString(); }
  // Each item is read where it is used, once: only a third of a record's items take part.
  Currency item(int sheet, int n) const { return amount(records_[static_cast<std::size_t>(sheet)].item(n)); }
  // The rounded sum of a row of four numeric values over all sheets: the open sheet's and
  // item n of every other sheet.
  Currency rowOverAllSheets(int first, int n) const {
    Currency total = sum({N(first), N(first + 1), N(first + 2), N(first + 3)});
    for (int k = 0; k < kSheets; ++k)
      if (k != number_) total += core::AufRunden(item(k, n));
    return total;
  }

  // The column values at base … base + 3 are set: the highest column with a value above 0
  // takes, on SS0, the total less the other columns of all sheets.
  template <typename Set>
  void remainder(const std::array<Currency, 4>& values, int n, Currency total, Set set) {
    int column = -1;
    Currency others;
    for (int j = 3; j >= 0; --j) {
      const Currency value = values[static_cast<std::size_t>(j)];
      if (column == -1 && value > Currency()) column = j;
      else others += value;
    }
    if (number_ != 0) return;
    for (int k = 1; k < kSheets; ++k) others += item(k, n);
    if (column != -1) set(column, total - others);
  }
  void remainderN(int base, int n, Currency total) {
    remainder({N(base), N(base + 1), N(base + 2), N(base + 3)}, n, total,
              [&](int j, Currency value) { setN(base + j, decimalOrEmpty(value), value); });
  }
  void remainderR(int base, int n, Currency total) {
    remainder({R(base), R(base + 1), R(base + 2), R(base + 3)}, n, total,
              [&](int j, Currency value) { setR(base + j, decimalOrEmpty(value), value); });
  }

  void sheetData() {
    if (number_ != 0) {
      for (int m = 0; m <= 3; ++m) setN(113 + m, itemText(0, 2 + m));
      for (int m = 0; m <= 2; ++m) A(19 + m) = itemText(0, 6 + m);
      return;
    }
    const bool schwyz = context_.canton == QLatin1String("SZ");
    if (schwyz && on(6))
      setN(114, context_.capitalCompany ? main_.VN(kC, 44) : context_.handOver(QStringLiteral("VJS"), kA, 6));
    if (schwyz && on(11))
      setN(116, context_.capitalCompany ? main_.VR(kB, 8) : context_.handOver(QStringLiteral("VJS"), kA, 5));
    if (on(1)) {
      A(19) = context_.master(QStringLiteral("BeginnGJahr"));
      A(20) = context_.master(QStringLiteral("EndeGJahr"));
    }
  }

  void header() {
    A(0) = context_.master(QStringLiteral("NameSt"));
    A(1) = context_.master(QStringLiteral("PLZ")) + QLatin1Char(' ') + context_.master(QStringLiteral("Ort"));
    A(2) = context_.master(QStringLiteral("PID"));
  }

  // A date that cannot be read becomes empty, silently. A valid date written in full stays as
  // it is, as the check would write it.
  static void normalise(QString& date) {
    if (!writtenInFull(date)) date = core::Is_Datum(date, true, QStringLiteral(" "), kDateFormat);
  }
  static bool writtenInFull(const QString& date) {
    if (date.size() != 10 || date[2] != QLatin1Char('.') || date[5] != QLatin1Char('.')) return false;
    for (int at : {0, 1, 3, 4, 6, 7, 8, 9})
      if (!date[at].isDigit() || date[at].unicode() > u'9') return false;
    const QStringView d(date);
    return QDate(d.sliced(6, 4).toInt(), d.sliced(3, 2).toInt(), d.sliced(0, 2).toInt()).isValid();
  }
  void setDays(int i, const QString& start, const QString& end) {
    const int days = core::FnAnzahlTage(start, end, Currency::fromInt(context_.daysPerYear));
    setN(i, daysOrEmpty(days), Currency::fromInt(days));
  }

  void periods() {
    normalise(A(19));
    normalise(A(20));
    setDays(112, A(19), A(20));
    for (int j = 0; j <= 3; ++j) {
      if (on(2 + j)) {
        const bool used = !core::isBlank(A(3 + j) + A(7 + j));
        A(11 + j) = used ? A(19) : QString();
        A(15 + j) = used ? A(20) : QString();
      }
      normalise(A(11 + j));
      normalise(A(15 + j));
      setDays(j, A(11 + j), A(15 + j));
    }
  }

  void steps4to7() {
    for (int r = 0; r <= 5; ++r) sumR(r, rowOverAllSheets(4 + 4 * r, 10 + r));
    sumR(82, sum({R(0), R(1), R(2), R(3)}));
    setR(83, hundredWhenPositive(textR(82)));
    for (int j = 0; j <= 3; ++j) {
      sumR(26 + j, sum({N(4 + j), N(8 + j), N(12 + j), N(16 + j)}));
      setR(30 + j, core::FN_Prozent(textR(26 + j), textR(82), 9, 3));
    }
    remainderR(30, 36, Currency::fromInt(100));
    for (int j = 0; j <= 3; ++j) setR(34 + j, core::FN_Prozent_Von(textN(113), textR(30 + j), 9, 0));
    remainderR(34, 38, N(113));
    sumR(84, sum({N(113), R(4), R(5)}));
    for (int j = 0; j <= 3; ++j) sumR(38 + j, sum({R(34 + j), N(20 + j), N(24 + j)}));
  }

  // A column liable for part of the business year gives up the rest of its bases; with a
  // business year of no days there is nothing to compare with and no correction.
  void corrections() {
    const Currency yearDays = N(112);
    for (int k = 1; k <= 3; ++k) {
      if (!on(7 + k)) continue;
      const Currency columnDays = N(k);
      if (columnDays == yearDays || yearDays == Currency()) {
        setN(28 + k, QString(), Currency());
        continue;
      }
      const Currency u = sum({R(26 + k), R(38 + k)});
      const Currency correction = -(u - u * columnDays / yearDays);
      setN(28 + k, decimalOrEmpty(correction), correction);
    }
    if (on(7)) {
      const Currency balance = -sum({N(29), N(30), N(31)});
      setN(28, decimalOrEmpty(balance), balance);
    }
  }

  void steps9to13() {
    sumR(6, sum({N(28), N(29), N(30), N(31)}));
    sumR(85, sum({R(82), R(84), R(6)}));
    setR(86, hundredWhenPositive(textR(85)));
    for (int j = 0; j <= 3; ++j) {
      sumR(42 + j, sum({R(26 + j), R(38 + j), N(28 + j)}));
      setR(46 + j, core::FN_Prozent(textR(42 + j), textR(85), 9, 3));
    }
    remainderR(46, 37, Currency::fromInt(100));
    for (int j = 0; j <= 3; ++j) setR(50 + j, core::FN_Prozent_Von(textN(114), textR(46 + j), 9, 0));
    remainderR(50, 39, N(114));
    sumR(7, rowOverAllSheets(32, 17));
    sumR(87, sum({N(114), R(7)}));
    for (int j = 0; j <= 3; ++j) sumR(54 + j, sum({R(50 + j), N(32 + j)}));
    for (int j = 0; j <= 3; ++j) setR(62 + j, core::FN_Prozent_Von(textN(115), textR(46 + j), 9, 0));
    remainderR(62, 40, N(115));
  }

  void steps14to18() {
    for (int r = 0; r <= 7; ++r) sumR(8 + r, rowOverAllSheets(36 + 4 * r, 18 + r));
    sumR(88, sum({R(8), R(9), R(10)}));
    sumR(89, difference(R(88), sum({R(11), R(12), R(13), R(14), N(115)})));
    for (int j = 0; j <= 3; ++j) {
      sumR(58 + j, sum({N(36 + j), N(40 + j), N(44 + j)}));
      sumR(66 + j, difference(R(58 + j), sum({N(48 + j), N(52 + j), N(56 + j), N(60 + j), R(62 + j)})));
    }
    sumR(90, sum({R(89), R(15)}));
    for (int j = 0; j <= 3; ++j) {
      sumR(70 + j, sum({R(66 + j), N(64 + j)}));
      setN(88 + j, textR(70 + j), R(70 + j));
    }
    const bool takeOver = A(21) == QStringLiteral("\u00fc");
    for (int j = 0; j <= 3; ++j) {
      if (on(12 + j)) {
        if (takeOver) setN(68 + j, textR(42 + j), R(42 + j));
        else setN(68 + j, QString(), Currency());
      }
      sumR(74 + j, sum({N(68 + j), N(72 + j), N(76 + j), N(80 + j)}));
    }
    for (int r = 0; r <= 3; ++r) sumR(16 + r, rowOverAllSheets(68 + 4 * r, 26 + r));
    setR(21, textR(90), R(90));
    sumR(91, sum({R(16), R(17), R(18), R(19)}));
    setR(20, hundredWhenPositive(textR(91)));
  }

  void steps19to22() {
    for (int j = 0; j <= 3; ++j) setN(84 + j, core::FN_Prozent(textR(74 + j), textR(91), 9, 3));
    remainderN(84, 41, Currency::fromInt(100));
    sumR(92, difference(N(116), R(21)));
    for (int j = 0; j <= 3; ++j)
      if (on(16 + j)) setN(92 + j, core::FN_Prozent_Von(textR(92), textN(108 + j), 9, 0));
    sumR(22, rowOverAllSheets(92, 32));
    sumR(23, difference(R(92), R(22)));
    for (int j = 0; j <= 3; ++j) setN(96 + j, core::FN_Prozent_Von(textR(23), textN(84 + j), 9, 0));
    remainderN(96, 42, R(23));
    for (int j = 0; j <= 3; ++j) {
      sumN(100 + j, sum({N(88 + j), N(92 + j), N(96 + j)}));
      sumR(78 + j, sum({N(100 + j), N(104 + j)}));
    }
    sumR(24, rowOverAllSheets(100, 34));
    sumR(25, rowOverAllSheets(104, 35));
    sumR(93, sum({R(78), R(79), R(80), R(81)}));
  }

  core::ValueArrays& v_;
  const core::ValueArrays& main_;
  const CalcContext& context_;
  int number_;
  std::array<Currency, kNumeric> n_{};
  std::array<Currency, kComputed> r_{};  // every computed value is written before it is read
  std::array<Record, kSheets> records_;
};

}  // namespace

void CalcAllocationSheet(core::ValueArrays& sheet, const core::ValueArrays& mainForm, const CalcContext& context) {
  Sheet(sheet, mainForm, context).run();
}

}  // namespace federal
