#include "federal/AllocationSheet.h"

#include "core/Blanks.h"
#include "core/Currency.h"
#include "core/Dates.h"
#include "core/DayCounts.h"
#include "core/NumericValue.h"
#include "core/Numbers.h"
#include "core/RangeSums.h"

#include <QVariant>

#include <array>

namespace federal {
namespace {

constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;
constexpr int kSheets = 7;
const QString kOne = QStringLiteral("1");
const QString kHundred = QStringLiteral("100");
const QString kDateFormat = QStringLiteral("DD.MM.YYYY");

core::Currency amount(const QString& text) { return core::isNumeric(text) ? core::amountOf(text) : core::Currency(); }
QString decimalOrEmpty(core::Currency value) { return core::RmNull(QVariant::fromValue(value)); }
QString hundredWhenPositive(const QString& total) { return amount(total) > core::Currency() ? kHundred : QString(); }

class Sheet {
 public:
  Sheet(core::ValueArrays& values, const core::ValueArrays& mainForm, const CalcContext& context)
      : v_(values), main_(mainForm), context_(context), number_(context.group.right(1).toInt()) {
    for (int k = 0; k < kSheets; ++k)
      if (k != number_) records_[static_cast<std::size_t>(k)] = context.handOverItems(QStringLiteral("SS") + QString::number(k), kA);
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
  QString& A(int i) { return v_.VA(kA, i); }
  QString& N(int i) { return v_.VN(kA, i); }
  QString& R(int i) { return v_.VR(kA, i); }
  const QString& D(int i) const { return v_.VD(kA, i); }
  bool on(int i) const { return D(i) == kOne; }

  // Item n of another sheet's last saved record; "" when it has fewer.
  QString item(int sheet, int n) const {
    const QStringList& items = records_[static_cast<std::size_t>(sheet)];
    return n <= items.size() ? items.at(n - 1) : QString();
  }
  // The open sheet's value plus item n of every other sheet, each rounded to whole units.
  QString overAllSheets(const QString& own, int n) const {
    QStringList terms{own};
    for (int k = 0; k < kSheets; ++k)
      if (k != number_) terms << item(k, n);
    return core::FnAdd(terms);
  }
  // The rounded sum of a row of four numeric values over all sheets.
  QString rowOverAllSheets(int first, int n) {
    return overAllSheets(core::FN_Obj_Add(v_.VN.row(kA), first, first + 3, 1, false), n);
  }
  QString sum(std::initializer_list<QString> terms) const { return core::FnAdd(QStringList(terms)); }

  // The column values at base … base + 3 are set: the highest column with a value above 0
  // takes, on SS0, the total less the other columns of all sheets.
  void remainder(core::ValueArray& values, int base, int n, const QString& total) {
    int column = -1;
    core::Currency others;
    for (int j = 3; j >= 0; --j) {
      const core::Currency value = amount(values(kA, base + j));
      if (column == -1 && value > core::Currency()) column = j;
      else others += value;
    }
    if (number_ != 0) return;
    for (int k = 1; k < kSheets; ++k) others += amount(item(k, n));
    if (column != -1) values(kA, base + column) = decimalOrEmpty(amount(total) - others);
  }

  void sheetData() {
    if (number_ != 0) {
      for (int m = 0; m <= 3; ++m) N(113 + m) = item(0, 2 + m);
      for (int m = 0; m <= 2; ++m) A(19 + m) = item(0, 6 + m);
      return;
    }
    const bool schwyz = context_.canton == QLatin1String("SZ");
    if (schwyz && on(6))
      N(114) = context_.capitalCompany ? main_.VN(kC, 44) : context_.handOver(QStringLiteral("VJS"), kA, 6);
    if (schwyz && on(11))
      N(116) = context_.capitalCompany ? main_.VR(kB, 8) : context_.handOver(QStringLiteral("VJS"), kA, 5);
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

  // A date that cannot be read becomes empty, silently.
  static void normalise(QString& date) { date = core::Is_Datum(date, true, QStringLiteral(" "), kDateFormat); }
  QString days(const QString& start, const QString& end) const {
    return core::RmNull(core::FnAnzahlTage(start, end, core::Currency::fromInt(context_.daysPerYear)));
  }

  void periods() {
    normalise(A(19));
    normalise(A(20));
    N(112) = days(A(19), A(20));
    for (int j = 0; j <= 3; ++j) {
      if (on(2 + j)) {
        const bool used = !core::isBlank(A(3 + j) + A(7 + j));
        A(11 + j) = used ? A(19) : QString();
        A(15 + j) = used ? A(20) : QString();
      }
      normalise(A(11 + j));
      normalise(A(15 + j));
      N(j) = days(A(11 + j), A(15 + j));
    }
  }

  void steps4to7() {
    for (int r = 0; r <= 5; ++r) R(r) = rowOverAllSheets(4 + 4 * r, 10 + r);
    R(82) = sum({R(0), R(1), R(2), R(3)});
    R(83) = hundredWhenPositive(R(82));
    for (int j = 0; j <= 3; ++j) {
      R(26 + j) = sum({N(4 + j), N(8 + j), N(12 + j), N(16 + j)});
      R(30 + j) = core::FN_Prozent(R(26 + j), R(82), 9, 3);
    }
    remainder(v_.VR, 30, 36, kHundred);
    for (int j = 0; j <= 3; ++j) R(34 + j) = core::FN_Prozent_Von(N(113), R(30 + j), 9, 0);
    remainder(v_.VR, 34, 38, N(113));
    R(84) = sum({N(113), R(4), R(5)});
    for (int j = 0; j <= 3; ++j) R(38 + j) = sum({R(34 + j), N(20 + j), N(24 + j)});
  }

  // A column liable for part of the business year gives up the rest of its bases; with a
  // business year of no days there is nothing to compare with and no correction.
  void corrections() {
    const core::Currency yearDays = amount(N(112));
    for (int k = 1; k <= 3; ++k) {
      if (!on(7 + k)) continue;
      const core::Currency columnDays = amount(N(k));
      if (columnDays == yearDays || yearDays == core::Currency()) {
        N(28 + k).clear();
        continue;
      }
      const core::Currency u = amount(sum({R(26 + k), R(38 + k)}));
      N(28 + k) = decimalOrEmpty(-(u - u * columnDays / yearDays));
    }
    if (on(7)) N(28) = decimalOrEmpty(-amount(sum({N(29), N(30), N(31)})));
  }

  void steps9to13() {
    R(6) = sum({N(28), N(29), N(30), N(31)});
    R(85) = sum({R(82), R(84), R(6)});
    R(86) = hundredWhenPositive(R(85));
    for (int j = 0; j <= 3; ++j) {
      R(42 + j) = sum({R(26 + j), R(38 + j), N(28 + j)});
      R(46 + j) = core::FN_Prozent(R(42 + j), R(85), 9, 3);
    }
    remainder(v_.VR, 46, 37, kHundred);
    for (int j = 0; j <= 3; ++j) R(50 + j) = core::FN_Prozent_Von(N(114), R(46 + j), 9, 0);
    remainder(v_.VR, 50, 39, N(114));
    R(7) = rowOverAllSheets(32, 17);
    R(87) = sum({N(114), R(7)});
    for (int j = 0; j <= 3; ++j) R(54 + j) = sum({R(50 + j), N(32 + j)});
    for (int j = 0; j <= 3; ++j) R(62 + j) = core::FN_Prozent_Von(N(115), R(46 + j), 9, 0);
    remainder(v_.VR, 62, 40, N(115));
  }

  void steps14to18() {
    for (int r = 0; r <= 7; ++r) R(8 + r) = rowOverAllSheets(36 + 4 * r, 18 + r);
    R(88) = sum({R(8), R(9), R(10)});
    R(89) = core::FNDiff(R(88), sum({R(11), R(12), R(13), R(14), N(115)}));
    for (int j = 0; j <= 3; ++j) {
      R(58 + j) = sum({N(36 + j), N(40 + j), N(44 + j)});
      R(66 + j) = core::FNDiff(R(58 + j), sum({N(48 + j), N(52 + j), N(56 + j), N(60 + j), R(62 + j)}));
    }
    R(90) = sum({R(89), R(15)});
    for (int j = 0; j <= 3; ++j) {
      R(70 + j) = sum({R(66 + j), N(64 + j)});
      N(88 + j) = R(70 + j);
    }
    const bool takeOver = A(21) == QStringLiteral("\u00fc");
    for (int j = 0; j <= 3; ++j) {
      if (on(12 + j)) N(68 + j) = takeOver ? R(42 + j) : QString();
      R(74 + j) = sum({N(68 + j), N(72 + j), N(76 + j), N(80 + j)});
    }
    for (int r = 0; r <= 3; ++r) R(16 + r) = rowOverAllSheets(68 + 4 * r, 26 + r);
    R(21) = R(90);
    R(91) = sum({R(16), R(17), R(18), R(19)});
    R(20) = hundredWhenPositive(R(91));
  }

  void steps19to22() {
    for (int j = 0; j <= 3; ++j) N(84 + j) = core::FN_Prozent(R(74 + j), R(91), 9, 3);
    remainder(v_.VN, 84, 41, kHundred);
    R(92) = core::FNDiff(N(116), R(21));
    for (int j = 0; j <= 3; ++j)
      if (on(16 + j)) N(92 + j) = core::FN_Prozent_Von(R(92), N(108 + j), 9, 0);
    R(22) = rowOverAllSheets(92, 32);
    R(23) = core::FNDiff(R(92), R(22));
    for (int j = 0; j <= 3; ++j) N(96 + j) = core::FN_Prozent_Von(R(23), N(84 + j), 9, 0);
    remainder(v_.VN, 96, 42, R(23));
    for (int j = 0; j <= 3; ++j) {
      N(100 + j) = sum({N(88 + j), N(92 + j), N(96 + j)});
      R(78 + j) = sum({N(100 + j), N(104 + j)});
    }
    R(24) = rowOverAllSheets(100, 34);
    R(25) = rowOverAllSheets(104, 35);
    R(93) = sum({R(78), R(79), R(80), R(81)});
  }

  core::ValueArrays& v_;
  const core::ValueArrays& main_;
  const CalcContext& context_;
  int number_;
  std::array<QStringList, kSheets> records_;
};

}  // namespace

void CalcAllocationSheet(core::ValueArrays& sheet, const core::ValueArrays& mainForm, const CalcContext& context) {
  Sheet(sheet, mainForm, context).run();
}

}  // namespace federal
