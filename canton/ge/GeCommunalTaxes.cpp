/*
 * Spreads two or three base taxes over the municipalities of four allocation sheets and works out
 * the municipal tax on each share. Repartition reads names and keys from the hand-over records and
 * lays the rows of its own sheet over the form page, where cells whose link is off keep their
 * content. Keys are totalled over the four sheets before shares are taken, because a share depends
 * on that total. The page's own rows are written out, while rows of the other sheets enter the
 * totals alone. RepartitionOn undoes a run that throws, and KalkIR starts the spreading for the
 * full and the reduced taxes.
 */
#include "canton/ge/GeCommunalTaxes.h"

#include "canton/ge/GeCalcHelpers.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeMultiplier.h"
#include "canton/ge/GeSheetMath.h"
#include "canton/ge/GeTaxReduction.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"

#include <QHash>

#include <algorithm>
#include <array>
#include <vector>

namespace canton::ge {
namespace {

using core::Currency;

constexpr int kSheets = 4;
constexpr int kRows = 5;
const Currency kCommunalPart = Currency::fromInt(80);

// Where a base's fields lie on the page written, from row 0: the key, the multiplier, the
// share, its 80 % part, the municipal tax; and the totals of keys, base, parts and taxes.
struct BaseFields {
  int key;
  int multiplier;
  int share;
  int part;
  int tax;
  // An index into the computed values, unlike the others; the base, the parts and the taxes follow
  // it at +1, +2 and +3. The second base thus has its keys total in VR4 and its base in VR5.
  int totalKeys;
};
constexpr std::array<BaseFields, 3> kBaseFields{{{0, 10, 15, 5, 20, 0}, {25, 35, 40, 30, 45, 4}, {50, 60, 65, 55, 70, 8}}};
// The link state of each base's key, of the name and of the multiplier, from row 0.
constexpr std::array<int, 3> kKeyLinks{1, 11, 16};
constexpr int kMultiplierLink = 6;

struct SheetRow {
  QString name;
  std::array<QString, 3> keys;
};
using Sheet = std::array<SheetRow, kRows>;

// The share of a municipality in a base: base × key / total keys, rounded to 0.05; empty while
// the total is not above zero.
QString shareOf(Currency base, Currency key, Currency totalKeys) {
  if (totalKeys <= Currency()) return {};
  // Rounding happens at each stage, and the next stage starts from the rounded figure. A base of
  // 1000 with key 1 of 3 gives 333.35, its 80 % part 266.70, and a multiplier of 45 a tax of
  // 120.00.
  return rund(quotient(base, key, totalKeys, 4, Halves::AwayFromZero).value_or(Currency()));
}
QString partOf(Currency share) { return rund(percentOf(share, kCommunalPart)); }
QString taxOf(Currency part, Currency multiplier) { return rund(percentOf(part, multiplier)); }

class Repartition {
 public:
  Repartition(core::ValueArrays& pages, const GeCalcInputs& in, int sheet, CommunalBases bases, bool repartition)
      : f_(pages, QString()),
        in_(in),
        sheet_(sheet),
        reduction_(bases == CommunalBases::Reduction),
        baseCount_(reduction_ ? 2 : 3),
        page_(sheet == 0 ? (reduction_ ? 3 : 1) : (reduction_ ? 1 : 0)),
        repartition_(repartition) {}

  // The page the spreading writes, and how many of its first text, numeric and computed
  // values: the names with their copies, the rows' figures and the totals. It changes no other.
  int page() const { return page_; }
  // These sizes must follow the field layout: the last name copy is VA32, the last tax VN74 and
  // the last total VR11. RepartitionOn saves just this much, so a cell written beyond it would not
  // be restored.
  static constexpr std::array<std::size_t, 3> kWritten{33, 75, 12};

  void run() {
    writeBases();
    readSheets();
    // The callback is optional. It gets the names of the four sheets in one list before the first
    // multiplier is looked up.
    if (in_.prepareMultipliers) {
      QStringList names;
      for (const Sheet& sheet : sheets_)
        for (const SheetRow& row : sheet) names << row.name;
      in_.prepareMultipliers(names);
    }
    ownRows();
    for (int base = 0; base < baseCount_; ++base) totalKeys(base);
    for (int base = 0; base < baseCount_; ++base) {
      ownShares(base);
      totals(base);
    }
  }

 private:
  QString& va(int i) { return f_.at(page_, 'A', i); }
  QString& vn(int i) { return f_.at(page_, 'N', i); }
  QString& vr(int i) { return f_.at(page_, 'R', i); }
  bool linked(int i) { return f_.at(page_, 'D', i) == QLatin1String("1"); }
  Currency num(int i) { return amountIn(vn(i)); }

  // VR1, VR5 (and VR9): the bases, from form IB itself or from its hand-over records.
  void writeBases() {
    for (int base = 0; base < baseCount_; ++base) {
      QString value;
      if (repartition_) {
        if (sheet_ == 0) {
          static const std::array<const char*, 3> taxes{"AVR000", "AVN036", "AVN057"};
          static const std::array<const char*, 2> reduced{"CVN024", "CVN029"};
          value = f_[reduction_ ? reduced.at(base) : taxes.at(base)];
        } else {
          value = reduction_ ? in_.item(QStringLiteral("IBS"), 2, base + 1) : in_.item(QStringLiteral("IBS"), 0, base + 5);
        }
      }
      // Written even when empty, so that a base from an earlier run does not stay on the page.
      vr(4 * base + 1) = value;
    }
  }

  void readSheets() {
    const QString kind = in_.kapital ? QStringLiteral("EB") : QStringLiteral("VB");
    for (int a = 0; a < kSheets; ++a) {
      const QString group = kind + (a == 0 ? QStringLiteral("L") : QString::number(a));
      for (int j = 0; j < kRows; ++j) {
        SheetRow& row = sheets_.at(a).at(j);
        row.name = in_.item(group, 0, j + 6);
        // For the taxes the three keys are items 3 to 7 of page 1, then 11 to 15 and 16 to 20 of
        // page 0. The reduction uses items 8 to 12 and 21 to 25, and its third key stays empty.
        row.keys[0] = in_.item(group, 1, j + (reduction_ ? 8 : 3));
        row.keys[1] = in_.item(group, 0, j + (reduction_ ? 21 : 11));
        if (!reduction_) row.keys[2] = in_.item(group, 0, j + 16);
      }
    }
  }

  // A municipality's multiplier by its name; "" without a name.
  QString lookUp(const QString& name) const { return name.trimmed().isEmpty() ? QString() : in_.multiplierByName(name); }
  // The same as an amount, looked up once per run.
  Currency multiplierOf(const QString& name) {
    // Municipalities can recur across sheets and bases, so the amount is kept by name. A lookup
    // that throws stores nothing.
    auto found = multipliers_.constFind(name);
    if (found == multipliers_.constEnd()) found = multipliers_.insert(name, amountIn(lookUp(name)));
    return *found;
  }

  void ownRows() {
    const Sheet& own = sheets_.at(ownSheet());
    for (int b = 0; b < kRows; ++b) {
      // For row 0, link 1 governs the name and the first key, links 11 and 16 the other keys and
      // link 6 the multiplier. The name must be settled first, as the multiplier is looked up by
      // the name on the page, including one kept because its link is off. The copies then follow
      // regardless of links.
      if (linked(b + kKeyLinks[0])) {
        va(b + 3) = own.at(b).name;
        vn(b) = own.at(b).keys[0];
      }
      for (int base = 1; base < baseCount_; ++base)
        if (linked(b + kKeyLinks.at(base))) vn(b + kBaseFields.at(base).key) = own.at(b).keys.at(base);
      if (linked(b + kMultiplierLink)) vn(b + 10) = lookUp(va(b + 3));
      for (int k = 0; k < (reduction_ ? 4 : 5); ++k) va(5 * k + b + 8) = va(b + 3);
      for (int base = 1; base < baseCount_; ++base) vn(b + kBaseFields.at(base).multiplier) = vn(b + 10);
    }
  }

  // A number outside 0 to 3 falls back to the rows of sheet 0, which keeps the array access in
  // range.
  int ownSheet() const { return sheet_ >= 0 && sheet_ < kSheets ? sheet_ : 0; }

  template <typename Step>
  void otherRows(Step step) {
    for (int a = 0; a < kSheets; ++a)
      if (a != ownSheet())
        for (const SheetRow& row : sheets_.at(a)) step(row);
  }

  void totalKeys(int base) {
    const BaseFields& at = kBaseFields.at(base);
    Currency total;
    // Own keys of 100 and 50 with 350 on the other sheets make 500, so a base of 2000 gives the
    // own rows 400 and 200.
    for (int i = 0; i < kRows; ++i) total += num(at.key + i);
    otherRows([&](const SheetRow& row) { total += amountIn(row.keys.at(base)); });
    vr(at.totalKeys) = plain(total);
  }

  void ownShares(int base) {
    const BaseFields& at = kBaseFields.at(base);
    const Currency baseAmount = amountIn(vr(at.totalKeys + 1));
    const Currency keys = amountIn(vr(at.totalKeys));
    for (int i = 0; i < kRows; ++i) {
      vn(i + at.share) = shareOf(baseAmount, num(i + at.key), keys);
      vn(i + at.part) = partOf(num(i + at.share));
      vn(i + at.tax) = taxOf(num(i + at.part), num(i + at.multiplier));
    }
  }

  void totals(int base) {
    const BaseFields& at = kBaseFields.at(base);
    const Currency baseAmount = amountIn(vr(at.totalKeys + 1));
    const Currency keys = amountIn(vr(at.totalKeys));
    Currency parts;
    Currency taxes;
    for (int i = 0; i < kRows; ++i) {
      parts += num(i + at.part);
      taxes += num(i + at.tax);
    }
    otherRows([&](const SheetRow& row) {
      // The rows of other sheets go through the same rounding as the own rows, and the rounded
      // figures are added. Three equal keys on a base of 1000 therefore give parts of 800.10, not
      // 800. A part of 0 returns early and saves the multiplier lookup.
      const Currency part = amountIn(partOf(amountIn(shareOf(baseAmount, amountIn(row.keys.at(base)), keys))));
      if (part == Currency()) return;
      parts += part;
      taxes += amountIn(taxOf(part, multiplierOf(row.name)));
    });
    vr(at.totalKeys + 2) = plain(parts);
    vr(at.totalKeys + 3) = plain(taxes);
  }

  FormFields f_;
  const GeCalcInputs& in_;
  int sheet_;
  bool reduction_;
  int baseCount_;
  int page_;
  bool repartition_;
  std::array<Sheet, kSheets> sheets_;
  QHash<QString, Currency> multipliers_;
};

}  // namespace

void RepartitionOn(core::ValueArrays& pages, const GeCalcInputs& in, int sheet, CommunalBases bases, bool repartition) {
  Repartition spreading(pages, in, sheet, bases, repartition);
  // A failed lookup puts the rows of the page written back as they were.
  std::array<core::ValueArray*, 3> written{&pages.VA, &pages.VN, &pages.VR};
  std::array<std::vector<QString>, 3> saved;
  for (std::size_t k = 0; k < written.size(); ++k) {
    const auto row = written.at(k)->row(spreading.page()).first(Repartition::kWritten.at(k));
    saved.at(k).assign(row.begin(), row.end());
  }
  try {
    spreading.run();
  } catch (...) {
    // The saved texts go back to the start of the same rows, then the exception goes on to the
    // caller.
    for (std::size_t k = 0; k < written.size(); ++k)
      std::copy(saved.at(k).begin(), saved.at(k).end(), written.at(k)->row(spreading.page()).begin());
    throw;
  }
}

int repartitionSheet(const QString& dbField) {
  if (dbField == QLatin1String("IBS")) return 0;
  // "IR2" gives 2; a name shorter than three characters or without a digit in third place gives 0.
  const QChar digit = dbField.size() > 2 ? dbField.at(2) : QChar();
  return digit.isDigit() ? digit.digitValue() : 0;
}

void GeCantonLayer::RepartitionImpots(core::ValueArrays& pages, core::ValueArrays&) {
  RepartitionOn(pages, currentCalcInputs(), repartitionSheet(core::gTaxForm().curDBField), CommunalBases::Taxes,
                gRepartition);
}

void GeCantonLayer::RepartitionReduction(core::ValueArrays& pages, core::ValueArrays&) {
  RepartitionOn(pages, currentCalcInputs(), repartitionSheet(core::gTaxForm().curDBField), CommunalBases::Reduction,
                gRepartition);
}

void GeCantonLayer::KalkIR() {
  // These two objects live until the function returns and so span both spreadings.
  const MultiplierReads reads;
  const HandOverReads records;
  core::ValueStore& store = core::valueStore();
  KopfFelderPeriode(0, 0);
  KopfFelderPeriode(0, 1);
  // Must be set before the two calls below, which read it to decide whether the bases are filled.
  gRepartition = repartitionChosen(store.mainForm, currentCalcInputs());
  RepartitionImpots(store.pages, store.mainForm);
  RepartitionReduction(store.pages, store.mainForm);
}

}  // namespace canton::ge
