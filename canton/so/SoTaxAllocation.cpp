// The tax allocation sheets (EB-16): up to four sheets of three canton columns each. Page A
// allocates the capital by the prorated amounts of each column, page B the profit (amounts
// assigned directly, the advance share of the chosen column, the remainder by quota, loss
// offsets). Each row's SO column gathers the SO-coded columns of all sheets.
#include "canton/so/SoSheets.h"

#include "core/Numbers.h"

#include <cstdint>
#include <vector>

namespace canton::so {
namespace {

constexpr int kSheets = 4;
constexpr int kItemsA = 53;
constexpr int kItemsB = 39;

const QString kTicked = QString(QChar(252));

bool ticked(const QString& box) { return box == kTicked; }

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

bool above0(const QString& amount) { return amountIn(amount) > core::Currency(); }
bool below0(const QString& amount) { return amountIn(amount) < core::Currency(); }

// The choices the sheets keep for the open return.
struct Choices {
  QHash<QString, int>* kept;
  int& operator[](const char* name) { return (*kept)[QLatin1String(name)]; }
};

// Another sheet's hand-over records, read once per calculation.
struct OtherSheet {
  std::vector<QString> a;
  std::vector<QString> b;
  const QString& itemA(int n) const { return a.at(static_cast<std::size_t>(n - 1)); }
  const QString& itemB(int n) const { return b.at(static_cast<std::size_t>(n - 1)); }
};

class Allocation {
 public:
  Allocation(SoSheet& s, Choices choices) : s_(s), choice_(choices) {
    const QString group = s.in().group;
    sheet_ = group.mid(1, 2).toInt();
    for (int k = 0; k < kSheets; ++k) {
      if (k == sheet_) continue;
      const QString other = QStringLiteral("S0") + QString::number(k);
      OtherSheet read;
      for (int n = 1; n <= kItemsA; ++n) read.a.push_back(s.item(other, kA, n));
      for (int n = 1; n <= kItemsB; ++n) read.b.push_back(s.item(other, kB, n));
      others_.push_back(std::move(read));
      if (k == 0) first_ = others_.size() - 1;
    }
  }

  void run() {
    header();
    boxes();
    pageA();
    pageB();
  }

 private:
  bool firstSheet() const { return sheet_ == 0; }
  // Sheet 0's records, read by sheets 1 to 3.
  const OtherSheet& sheet0() const { return others_.at(first_); }

  // Canton column j (0 to 2) of this sheet is coded "SO".
  bool isSO(int j) { return s_.a(kA, 2 + j) == QLatin1String("SO"); }

  // Row r's canton columns at base b (SO field b, columns b + 1 to b + 3) gathered with the
  // other sheets' items: the SO field takes the SO parts, the total all of them.
  void gather(int page, int base, QString& total, int soItem, int otherItem) {
    total = s_.sumN(page, base + 1, base + 3);
    QStringList so;
    for (int j = 0; j < 3; ++j)
      if (isSO(j)) so << s_.n(page, base + 1 + j);
    for (const OtherSheet& other : others_)
      so << (page == kA ? other.itemA(soItem) : other.itemB(soItem));
    s_.n(page, base) = core::FnAdd(so);
    for (const OtherSheet& other : others_) {
      const QString& notSO = page == kA ? other.itemA(otherItem) : other.itemB(otherItem);
      const QString& soPart = page == kA ? other.itemA(soItem) : other.itemB(soItem);
      total = core::FnAdd({total, notSO, soPart});
    }
  }

  // A group of boxes acting as one choice: the first blank group ticks its default box; a
  // ticked box other than the chosen one clears the chosen one and becomes the choice.
  void singleChoice(int page, int first, int count, int defaultBox, int& chosen) {
    bool any = false;
    for (int i = 0; i < count; ++i) any = any || !blank(s_.a(page, first + i));
    if (!any) s_.a(page, first + defaultBox) = kTicked;
    for (int i = 0; i < count; ++i) {
      if (!ticked(s_.a(page, first + i)) || i == chosen) continue;
      s_.a(page, first + chosen).clear();
      chosen = i;
    }
  }

  void header() {
    s_.GJahrEintragen(0);
    s_.FillPlaceDate(kB, 12);
    s_.a(kB, 18) = s_.master("UID");
    const core::ValueArrays* main = s_.in().mainForm;
    s_.n(kA, 104) = main ? main->VR(kC, 0) : QString();
    if (!firstSheet()) {
      const OtherSheet& first = sheet0();
      s_.n(kB, 71) = first.itemA(52);
      s_.n(kB, 77) = first.itemA(51);
      s_.a(kB, 13) = first.itemA(48);
      s_.a(kB, 14) = first.itemA(49);
      s_.a(kB, 4) = first.itemA(50);
      s_.n(kB, 45) = first.itemA(53);
    } else if (s_.on(kB, 3)) {
      s_.n(kB, 71) = main ? main->VR(kB, 1) : QString();
    }
  }

  void boxes() {
    singleChoice(kA, 13, 3, 1, choice_["gSAChoiceA13"]);
    if (choice_["gSAChoiceA13"] == 0 && ticked(s_.a(kA, 16))) s_.a(kA, 16).clear();
    if (!firstSheet()) {
      for (int i = 16; i <= 18; ++i) s_.a(kA, i).clear();
    } else {
      if (blank(s_.a(kA, 16)) && blank(s_.a(kA, 17)) && blank(s_.a(kA, 18))) s_.a(kA, 16) = kTicked;
      for (int i = 0; i < 3; ++i)
        if (ticked(s_.a(kA, 16 + i))) choice_["gSAChoiceA16"] = i;
    }
    singleChoice(kA, 6, 2, 1, choice_["gSAChoiceA06"]);
  }

  void pageA() {
    for (int r = 0; r <= 8; ++r) gather(kA, 5 * r, s_.r(kA, 10 + r), 4 + 2 * r, 5 + 2 * r);
    s_.r(kA, 19) = s_.sumR(kA, 10, 18);
    for (int c = 0; c <= 3; ++c) {
      s_.r(kA, c) = s_.sumN(kA, c, 40 + c, 5);
      s_.r(kA, 5 + c) = core::FN_Prozent(s_.r(kA, c), s_.r(kA, 19), 9, 3);
    }
    for (int k = 0; k <= 7; ++k) gather(kA, 45 + 5 * k, s_.r(kA, 25 + k), 22 + 2 * k, 23 + 2 * k);
    gather(kA, 85, s_.r(kA, 34), 38, 39);
    s_.r(kA, 58) = s_.sumR(kA, 25, 32);
    s_.r(kA, 33) = core::FnAdd({s_.r(kA, 19), s_.r(kA, 58)});
    s_.r(kA, 35) = core::FnAdd({s_.r(kA, 33), s_.r(kA, 34)});
    for (int c = 0; c <= 3; ++c) {
      s_.r(kA, 59 + c) = s_.sumN(kA, 45 + c, 80 + c, 5);
      s_.r(kA, 20 + c) = core::FnAdd({s_.r(kA, c), s_.r(kA, 59 + c)});
      s_.r(kA, 48 + c) = core::FnAdd({s_.r(kA, 20 + c), s_.n(kA, 85 + c)});
    }
    days();
    prorate();
    gather(kA, 100, s_.r(kA, 68), 44, 45);
    for (int c = 0; c <= 3; ++c) s_.r(kA, 38 + c) = core::FnAdd({s_.r(kA, 64 + c), s_.n(kA, 100 + c)});
    s_.r(kA, 37) = core::FnAdd({s_.r(kA, 63), s_.r(kA, 68)});
    for (int c = 0; c <= 3; ++c) {
      s_.r(kA, 43 + c) = core::FN_Prozent(s_.r(kA, 38 + c), s_.r(kA, 37), 9, 3);
      s_.r(kA, 53 + c) = core::FN_Prozent_Von(s_.r(kA, 43 + c), s_.n(kA, 104), 9, 0);
    }
  }

  // The days of tax liability of the canton columns: none for a column without amounts, 360
  // for a blank one, at most 360 and never negative; the common number when all agree.
  void days() {
    for (int j = 1; j <= 3; ++j) {
      QString& field = s_.n(kA, 95 + j);
      if (amountIn(s_.r(kA, 48 + j)) == core::Currency()) field.clear();
      else if (blank(field)) field = QStringLiteral("360");
    }
    if (choice_["gSAChoiceA13"] == 0) s_.n(kA, 95).clear();
    const core::Currency year = core::Currency::fromInt(360);
    for (int j = 1; j <= 3; ++j) {
      QString& field = s_.n(kA, 95 + j);
      if (blank(field)) continue;
      core::Currency value = absolute(amountIn(field)).floor();
      if (value > year) value = year;
      field = plain(value);
    }
    core::Currency sum;
    int count = 0;
    for (int j = 1; j <= 3; ++j) {
      const core::Currency value = amountIn(s_.n(kA, 95 + j));
      if (!(value > core::Currency())) continue;
      sum += value;
      ++count;
      s_.a(kA, 12) = value * count == sum ? s_.n(kA, 95 + j) : QString();
    }
  }

  // The column values prorated by their days, each rounded down to a whole amount; the other
  // sheets' prorated parts added to the totals.
  void prorate() {
    QStringList all;
    QStringList so;
    for (int j = 1; j <= 3; ++j) {
      // Multiplied first and divided in whole ten-thousandths, so the quotient is exact.
      const std::int64_t days = amountIn(s_.n(kA, 95 + j)).floor().raw() / core::Currency::kScale;
      const std::int64_t product = (amountIn(s_.r(kA, 48 + j)) * days).raw();
      const std::int64_t divisor = 360 * core::Currency::kScale;
      std::int64_t whole = product / divisor;
      if (product % divisor != 0 && product < 0) --whole;
      s_.r(kA, 64 + j) = plain(core::Currency::fromInt(whole));
      all << s_.r(kA, 64 + j);
      if (isSO(j - 1)) so << s_.r(kA, 64 + j);
    }
    s_.r(kA, 63) = core::FnAdd(all);
    s_.r(kA, 64) = core::FnAdd(so);
    for (const OtherSheet& other : others_) {
      s_.r(kA, 64) = core::FnAdd({s_.r(kA, 64), other.itemA(46)});
      s_.r(kA, 63) = core::FnAdd({s_.r(kA, 63), other.itemA(47), other.itemA(46)});
    }
  }

  void pageB() {
    for (int i = 0; i < 3; ++i) {
      s_.a(kB, i) = s_.a(kA, 2 + i);
      s_.a(kB, 19 + i) = s_.a(kA, 21 + i);
    }
    singleChoice(kB, 13, 2, 0, choice_["gSAChoiceB13"]);
    s_.r(kB, 0) = s_.r(kA, 37);
    for (int i = 0; i <= 4; ++i) s_.n(kB, i) = s_.r(kA, 38 + i);
    for (int r = 1; r <= 2; ++r) gather(kB, 5 * r, s_.r(kB, r), 2 * r + 1, 2 * r + 2);
    if (firstSheet()) {
      if (!above0(s_.r(kB, 2))) s_.a(kB, 4).clear();
      else if (blank(s_.a(kB, 4))) s_.a(kB, 4) = QStringLiteral("6");
    }
    s_.r(kB, 3) = s_.sumR(kB, 0, 2);
    for (int c = 0; c <= 3; ++c) {
      s_.r(kB, 4 + c) = core::FnAdd({s_.n(kB, c), s_.n(kB, 5 + c), s_.n(kB, 10 + c)});
      s_.r(kB, 9 + c) = core::FN_Prozent(s_.r(kB, 4 + c), s_.r(kB, 3), 9, 3);
    }
    gather(kB, 15, s_.r(kB, 14), 7, 8);
    for (int c = 0; c <= 3; ++c) s_.r(kB, 15 + c) = core::FN_Prozent(s_.n(kB, 15 + c), s_.r(kB, 14), 9, 3);
    for (int k = 0; k <= 1; ++k) gather(kB, 20 + 5 * k, s_.r(kB, 20 + k), 9 + 2 * k, 10 + 2 * k);
    s_.r(kB, 22) = core::FnAdd({s_.r(kB, 20), s_.r(kB, 21)});
    for (int c = 0; c <= 3; ++c) s_.r(kB, 23 + c) = core::FnAdd({s_.n(kB, 20 + c), s_.n(kB, 25 + c)});
    for (int k = 0; k <= 2; ++k) gather(kB, 30 + 5 * k, s_.r(kB, 28 + k), 13 + 2 * k, 14 + 2 * k);
    for (int c = 0; c <= 3; ++c) s_.r(kB, 31 + c) = core::FN_Prozent_Von(s_.n(kB, 45), s_.r(kA, 43 + c), 9, 0);
    for (int k = 0; k <= 4; ++k) gather(kB, 46 + 5 * k, s_.r(kB, 36 + k), 19 + 2 * k, 20 + 2 * k);
    directResult();
    remainder();
    lossOffsets();
    s_.n(kB, 78).clear();
    s_.n(kB, 83).clear();
    s_.n(kB, 92).clear();
    const int chosen = choice_["gSAChoiceA16"];
    s_.d(kB, 10) = s_.r(kB, 63 + chosen);
    for (int c = 0; c <= 3; ++c)
      s_.r(kB, 68 + c) = core::FnAdd({s_.r(kB, 62 + c), s_.n(kB, 78 + c), s_.n(kB, 83 + c), s_.n(kB, 92 + c)});
    s_.r(kB, 67) = s_.r(kB, 61);
  }

  // What stays of the directly assigned amounts after their deductions, in total and by column.
  void directResult() {
    s_.r(kB, 41) = core::FNDiff(s_.r(kB, 22), core::FnAdd({s_.sumR(kB, 28, 30), s_.n(kB, 45), s_.sumR(kB, 36, 40)}));
    for (int c = 0; c <= 3; ++c) {
      const QString deductions = core::FnAdd({s_.n(kB, 30 + c), s_.n(kB, 35 + c), s_.n(kB, 40 + c)});
      const QString further =
          core::FnAdd({s_.n(kB, 46 + c), s_.n(kB, 51 + c), s_.n(kB, 56 + c), s_.n(kB, 61 + c), s_.n(kB, 66 + c)});
      s_.r(kB, 42 + c) = core::FNDiff(s_.r(kB, 23 + c), core::FnAdd({deductions, s_.r(kB, 31 + c), further}));
      s_.n(kB, 72 + c) = s_.r(kB, 42 + c);
    }
  }

  // The advance share of the chosen column and the remainder by quota, or the whole loss in
  // the chosen column.
  void remainder() {
    s_.r(kB, 47) = plain(-amountIn(s_.r(kB, 41)));
    s_.r(kB, 48) = core::FnAdd({s_.n(kB, 71), s_.r(kB, 47)});
    if (above0(s_.r(kB, 48)) && blank(s_.n(kB, 77))) s_.n(kB, 77) = QStringLiteral("20.00");
    for (int i = 49; i <= 53; ++i) s_.r(kB, i).clear();
    const int chosen = choice_["gSAChoiceA16"];
    if (!firstSheet()) {
      s_.r(kB, 49) = sheet0().itemB(38);
      s_.r(kB, 50) = sheet0().itemB(39);
    } else {
      s_.r(kB, 51 + chosen) = core::FN_Prozent_Von(s_.r(kB, 48), s_.n(kB, 77), 9, 0);
      s_.r(kB, 49) = s_.sumR(kB, 51, 53);
      QStringList so;
      for (int j = 0; j < 3; ++j)
        if (isSO(j)) so << s_.r(kB, 51 + j);
      s_.r(kB, 50) = core::FnAdd(so);
    }
    s_.r(kB, 55).clear();
    const bool byQuota = s_.on(kB, 4);
    if (byQuota)
      for (int i = 89; i <= 91; ++i) s_.n(kB, i).clear();
    if (below0(s_.r(kB, 48))) {
      s_.n(kB, 89 + chosen) = s_.r(kB, 48);
      if (choice_["gSAChoiceA13"] == 0) {
        s_.r(kB, 55) = s_.sumN(kB, 89, 91);
        if (byQuota) s_.n(kB, 88) = s_.r(kB, 55);
      }
    } else {
      s_.r(kB, 55) = core::FN_Diff(s_.r(kB, 48), s_.r(kB, 49));
      const int quota = choice_["gSAChoiceB13"] == 0 ? 10 : 16;
      if (byQuota) {
        QStringList so;
        for (int j = 0; j < 3; ++j) {
          s_.n(kB, 89 + j) = core::FN_Prozent_Von(s_.r(kB, 55), s_.r(kB, quota + j), 9, 0);
          if (isSO(j)) so << s_.n(kB, 89 + j);
        }
        for (const OtherSheet& other : others_) so << other.itemB(29);
        s_.n(kB, 88) = core::FnAdd(so);
      }
    }
    for (int c = 0; c <= 3; ++c)
      s_.r(kB, 62 + c) = core::FnAdd({s_.n(kB, 72 + c), s_.r(kB, 50 + c), s_.n(kB, 88 + c)});
    s_.r(kB, 61) = core::FNDiff(core::FnAdd({s_.r(kB, 55), s_.r(kB, 49)}), s_.r(kB, 47));
  }

  // A canton column with a loss takes an offset from the chosen column's profit, which sheet 0
  // gives up in its own offset field, together with the other sheets' offsets.
  void lossOffsets() {
    if (!s_.on(kB, 1)) return;
    for (int i = 79; i <= 81; ++i) s_.n(kB, i).clear();
    const int chosen = choice_["gSAChoiceA16"];
    const QString profit = firstSheet() ? s_.r(kB, 63 + chosen) : sheet0().itemB(37);
    for (int j = 0; j < 3; ++j) {
      if (firstSheet() && j == chosen) continue;
      if (!above0(profit) || !below0(s_.r(kB, 63 + j))) continue;
      const QString offset = core::Fn_Min(profit, plain(-amountIn(s_.r(kB, 63 + j))));
      s_.n(kB, 79 + j) = offset;
      if (firstSheet()) s_.n(kB, 79 + chosen) = core::FNDiff(s_.n(kB, 79 + chosen), offset);
    }
    if (!firstSheet()) return;
    for (const OtherSheet& other : others_)
      s_.n(kB, 79 + chosen) =
          core::FNDiff(s_.n(kB, 79 + chosen), core::FnAdd({other.itemB(34), other.itemB(35), other.itemB(36)}));
  }

  SoSheet& s_;
  Choices choice_;
  int sheet_ = 0;
  std::vector<OtherSheet> others_;
  std::size_t first_ = 0;
};

}  // namespace

void KalkSAOn(core::ValueArrays& sheet, const SoSheetInputs& in) {
  // The choices change with the sheet, only when the calculation goes through.
  QHash<QString, int> choices = in.choices ? *in.choices : QHash<QString, int>();
  runOnCopy(sheet, in, [&choices](SoSheet& s) { Allocation(s, Choices{&choices}).run(); });
  if (in.choices) *in.choices = std::move(choices);
}

}  // namespace canton::so
