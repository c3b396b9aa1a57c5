// The real-estate sheets H00 HHA … (companies) and V00 VHA … (associations): property
// results, capitalised values of the rental blocks, totals, codes and running numbers.
#include "canton/ge/GeRealEstate.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeSheetMath.h"

#include "core/Dates.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueRangeSums.h"
#include "core/ValueStore.h"
#include "shell/ShellHelpers.h"

namespace canton::ge {
namespace {

constexpr int kA = 0;
const QString kLinked = QStringLiteral("1");

struct RateCode {
  std::int64_t hundredths;
  const char* code;
};
constexpr RateCode kRateCodes[] = {{507, "1"}, {547, "2"}, {319, "4"}, {519, "5"}, {517, "6"},
                                   {650, "7"}, {330, "8"}, {410, "9"}, {526, "10"}};

QString total(std::initializer_list<int> indices) {
  const core::ValueArray& vn = core::VN();
  QStringList amounts;
  for (int index : indices) amounts << vn(kA, index);
  return KalkSumme(false, amounts);
}

// The running numbers of sheet H02 start at 21, but only on a page shown or printed.
int sheetOffset() {
  const core::Projekt& p = core::gProjekt();
  if (!p.FB && !p.FD) return 0;
  // "H02" gives 20, and the first property adds 1 to reach 21; "H00" gives 0.
  return 10 * wholeNumberIn(core::gTaxForm().curDBField.mid(1, 2));
}

// income / (rate / 100) in whole francs; "" for no rate.
QString capitalised(const QString& income, const QString& rate) {
  // An income of 60000 at a rate of 5 gives 60000 × 100 / 5 = 1200000.
  const auto value = quotient(amountIn(income), core::Currency::fromInt(100), amountIn(rate), 0, Halves::AwayFromZero);
  return value ? core::RmNull(QVariant::fromValue(*value)) : QString();
}

// The property (0 to `last`) that a number text 1 to last + 1 names, or nothing.
std::optional<int> property(const QString& number, int last) {
  const int p = wholeNumberIn(number) - 1;
  if (p < 0 || p > last) return std::nullopt;
  return p;
}

}  // namespace

QString SatzCode(const QString& rate) {
  const core::Currency value = amountIn(rate);
  for (const RateCode& c : kRateCodes)
    if (value == core::Currency::fromRaw(c.hundredths * core::Currency::kScale / 100)) return QLatin1String(c.code);
  return {};
}

// Case and surrounding spaces do not matter; a letter outside these four gives "".
QString ArtCode(const QString& kind) {
  const QString k = kind.trimmed().toUpper();
  if (k == QLatin1String("A")) return QStringLiteral("2");
  if (k == QLatin1String("V")) return QStringLiteral("3");
  if (k == QLatin1String("T")) return QStringLiteral("4");
  if (k == QLatin1String("R")) return QStringLiteral("5");
  return {};
}

// The order matters: the capitalised values come before the sums per property, and those results
// before the totals and codes.
void GeCantonLayer::KalkHH() {
  KopfFelder(0, kA);
  const int offset = sheetOffset();
  core::ValueArray& va = core::VA();
  core::ValueArray& vn = core::VN();
  core::ValueArray& vr = core::VR();
  core::ValueArray& vd = core::VD();

  // Properties 0 to 4 and 5 to 9 form two groups with separate totals. For property 2, VN 19 is VN
  // 15 plus VN 16 less VN 18. A running number appears once one of the two name cells is filled.
  for (int i = 0; i <= 9; ++i) {
    vn(kA, 7 * i + 5) = core::FNDiff(core::FnAdd({vn(kA, 7 * i + 1), vn(kA, 7 * i + 2)}), vn(kA, 7 * i + 4));
    const bool named = !(va(kA, 5 * i + 2) + va(kA, 5 * i + 4)).trimmed().isEmpty();
    vd(kA, i + 36) = named ? QString::number(i + offset + 1) : QString();
  }

  const QString lastYear = QString::number(core::gProjekt().Year() - 1);
  for (int i = 0; i <= 4; ++i) {
    // Caps the year at the one before the project year: for 2024, the latest is 2023.
    va(kA, 4 * i + 55) = core::Fn_Min(lastYear, core::Is_Jahr(va(kA, 4 * i + 55)));
    if (vd(kA, i + 21) == kLinked) vn(kA, 8 * i + 88) = capitalised(vn(kA, 8 * i + 86), vn(kA, 8 * i + 87));
    vd(kA, i + 66) = vn(kA, 8 * i + 88);
    if (vd(kA, i + 26) == kLinked) vn(kA, 6 * i + 128) = capitalised(vn(kA, 6 * i + 126), vn(kA, 6 * i + 127));
    vd(kA, i + 71) = vn(kA, 6 * i + 128);
  }

  for (int i = 0; i <= 4; ++i) {
    va(kA, 4 * i + 52).clear();
    va(kA, 4 * i + 54).clear();
    // A "3" in VA 102 names property 2, whose VA 12 and VA 14 are copied to VA 52 and VA 54. This
    // first group may name ten properties, the next two groups only the first five. A number that
    // names none leaves the cells empty.
    if (const auto b = property(va(kA, i + 102), 9)) {
      va(kA, 4 * i + 52) = va(kA, 5 * *b + 2);
      va(kA, 4 * i + 54) = va(kA, 5 * *b + 4);
    }
    const auto c = property(va(kA, i + 107), 4);
    va(kA, 3 * i + 72) = c ? va(kA, 5 * *c + 2) : QString();
    va(kA, 3 * i + 74) = c ? va(kA, 5 * *c + 4) : QString();
    const auto e = property(va(kA, i + 112), 4);
    va(kA, 3 * i + 87) = e ? va(kA, 5 * *e + 2) : QString();
    va(kA, 3 * i + 89) = e ? va(kA, 5 * *e + 4) : QString();

    QStringList values;
    // Several blocks may name the same property, so all five of both kinds are searched and their
    // values added. This needs the loop above to be finished, since property 0 can draw on block
    // 4. An empty reference matches no property.
    for (int j = 0; j <= 4; ++j) {
      if (property(va(kA, j + 107), 4) == i) values << vn(kA, 8 * j + 88);
      if (property(va(kA, j + 112), 4) == i) values << vn(kA, 6 * j + 128);
    }
    vn(kA, 7 * i) = core::FnAdd(values);
  }

  // VR 0 to 2 total the first five properties, VR 3 to 5 the last five, and VR 6 and 7 the two
  // kinds of capitalised values.
  vr(kA, 0) = total({1, 8, 15, 22, 29});
  vr(kA, 1) = total({5, 12, 19, 26, 33});
  vr(kA, 2) = total({6, 13, 20, 27, 34});
  vr(kA, 3) = total({36, 43, 50, 57, 64});
  vr(kA, 4) = total({40, 47, 54, 61, 68});
  vr(kA, 5) = total({41, 48, 55, 62, 69});
  vr(kA, 6) = total({88, 96, 104, 112, 120});
  vr(kA, 7) = total({128, 134, 140, 146, 152});

  for (int i = 0; i <= 4; ++i) {
    vd(kA, i + 46) = SatzCode(vn(kA, 8 * i + 87));
    vd(kA, i + 51) = SatzCode(vn(kA, 6 * i + 127));
    vd(kA, i + 56) = ArtCode(va(kA, 5 * i + 5));
    // VA 5i+5 belongs to the first five properties and VA 5i+30 to the last five.
    vd(kA, i + 61) = ArtCode(va(kA, 5 * i + 30));
  }
  for (int i = 0; i <= 14; ++i) {
    const QString number = va(kA, i + 102).trimmed();
    // The entered number stays local to the sheet, and the shown one gets the offset: "3" on H02
    // becomes 23, matching the running number in VD i+36.
    vd(kA, i + 86) = number.isEmpty() ? QString() : QString::number(wholeNumberIn(number) + offset);
  }

  QString totals;
  for (int t = 0; t <= 7; ++t) totals += vr(kA, t);
  shell::SetNotErfasst(totals, QStringLiteral("A"));
}

}  // namespace canton::ge
