// The Fribourg field links: for each page the fields that show the master data, the fields
// edited through the master-data window, the fields that carry the results of another page or
// sheet and the computed fields the user may type over, each with the hidden value that holds
// its link flag (several fields may share one). Pages 2 of both main returns, the
// supplementary sheets and the associations' page 2 have no links; a page the table does not
// hold gets the federal links.
#include "canton/fr/FrCantonLayer.h"

#include "canton/common/LinkTable.h"
#include "core/Error.h"
#include "core/FederalForms.h"
#include "core/LinkedFields.h"
#include "core/TaxForms.h"

#include <functional>

namespace canton::fr {
namespace {

using namespace links;

constexpr bool kLocked = false;
constexpr std::int16_t kNoTab = 0;
constexpr std::int16_t kMasterTab = 2;
constexpr const char* kDepreciation = "AA0 AAA¦AA1 AAA¦AA2 AAA¦AA3 AAA";

constexpr LinkLine kLines[] = {
    {"GHA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A005"},
    {"GHA", A, D, KS, 1, KL, kMasterTab, KO, "A018 A019"},

    {"GHC", A, kNone, false, 1, KL, kNoTab, KO, "N001+2*17", 0, 1},
    {"GHC", A, K, false, 0, KL, kNoTab, kLocked, "N034-N037 N043 N048 N071 N072"},
    {"GHC", A, kNone, false, 18, KL, kNoTab, KO, "N038"},
    {"GHC", A, "IJA IJA", false, 19, KL, kNoTab, KO, "N039"},
    {"GHC", A, "ABA ABA", false, 20, KL, kNoTab, KO, "N040"},
    {"GHC", A, kNone, false, 21, KL, kNoTab, KO, "N042"},
    {"GHC", A, kNone, false, 22, KL, kNoTab, KO, "N062"},
    {"GHC", A, "IJA IJA", false, 23, KL, kNoTab, KO, "N073"},
    {"GHC", A, kNone, false, 24, KL, kNoTab, KO, "N075"},
    {"GHC", A, kDepreciation, false, 25, KL, kNoTab, KO, "N063"},
    {"GHC", A, kNone, false, 26, KL, kNoTab, KO, "N064"},
    {"GHC", A, kDepreciation, false, 27, KL, kNoTab, KO, "N065"},
    {"GHC", A, kNone, false, 28, KL, kNoTab, KO, "N066"},

    {"GHD", A, kNone, false, 1, KL, kNoTab, KO, "N015+18*5"},
    {"GHD", A, K, false, 0, KL, kNoTab, kLocked, "N093 N097"},

    {"VEA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A005"},
    {"VEA", A, D, KS, 1, KL, kMasterTab, KO, "A014 A015"},

    {"VEC", A, kNone, false, kOwn, KL, kNoTab, KO, "N034-N051 N053-N067", -34},
    {"VEC", A, kNone, false, 18, KL, kNoTab, KO, "N018 N052"},
    {"VEC", A, kNone, false, 34, KL, kNoTab, KO, "N068"},
    {"VEC", A, "IJA IJA", false, 35, KL, kNoTab, KO, "N069"},
    {"VEC", A, "VEA VEB", false, 36, KL, kNoTab, KO, "N003 N008 N009", 0, 1},

    {"VED", A, "VEA VEB", false, 1, KL, kNoTab, KO, "N005 N013 N014 N015", 0, 1},

    {"ZEA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A004"},
    {"ZEA", A, K, false, 0, KL, kNoTab, kLocked, "N022 N023"},

    {"WJA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A004"},

    {"AAA", A, K, KS, 0, KL, kNoTab, kLocked, "A000-A004"},
    {"AAA", A, kNone, false, 1, KL, kNoTab, KO, "N005+6*7"},
    {"AAA", A, K, false, 0, KL, kNoTab, kLocked, "N069-N077"},

    {"AAB", A, kNone, false, 1, KL, kNoTab, KO, "N005+6*7"},

    // No links, and not the federal ones either.
    {"GHB G3A VEB", A, kNone, false, 0, KL, kNoTab, KO, ""},
};

QString field(char kind, int index) { return QLatin1Char(kind) + QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')); }

// One row as the table's lines add them: a row that cannot be added is left out.
void add(const QString& key, const char* target, bool masterData, std::int16_t vd, bool overwrite) {
  try {
    core::gLinkedFields().Add(key, QString::fromUtf8(target), masterData ? QStringLiteral("KUNDENSTAMM") : QString(), vd, 1,
                              true, 0, kNoTab, overwrite, 0);
  } catch (const core::Error&) {
  }
}

// The pages whose rows come index by index: every row of one line or table line before those
// of the next.
void propertyBlocks(int masterFirst, int blocks, bool masterCaption) {
  for (int i = 0; i < blocks; ++i) {
    add(field('A', masterFirst + i), K, masterCaption, 0, kLocked);
    add(field('N', 15 + 18 * i), kNone, false, 1, KO);
  }
}

void allocationColumns() {
  constexpr int kColumnFields[] = {14, 18, 19, 20, 6, 22, 23, 16, 21, 17};
  for (int i = 0; i < 5; ++i) {
    add(field('A', i), K, true, 0, kLocked);
    std::int16_t vd = 1;
    for (const int offset : kColumnFields) add(field('N', 24 * i + offset), kNone, false, vd++, KO);
  }
  // The later sheets repeat the first sheet's totals.
  if (core::gTaxForm().curDBField.trimmed() != QLatin1String("IJA")) {
    add(QStringLiteral("N120"), K, false, 0, kLocked);
    add(QStringLiteral("A016"), K, false, 0, kLocked);
  }
}

void participationLines() {
  for (int i = 0; i <= 4; ++i) add(field('A', i), K, true, 0, kLocked);
  for (int r = 0; r < 14; ++r) {
    add(field('N', 7 * r + 3), K, false, 3, kLocked);
    add(field('N', 7 * r + 6), K, false, 6, kLocked);
  }
}

void participationResults() {
  for (int r = 0; r < 14; ++r) {
    for (int k = 2; k <= 5; ++k) add(field('N', 7 * r + k), kNone, false, static_cast<std::int16_t>(k), KO);
    add(field('N', 7 * r + 6), kNone, false, 5, KO);
  }
  add(QStringLiteral("N098"), "GHS GHC", false, 98, KO);
}

const QHash<QString, std::function<void()>>& builtPages() {
  static const QHash<QString, std::function<void()>> pages = {
      {QStringLiteral("GXA"), [] { propertyBlocks(96, 8, false); }},
      {QStringLiteral("VXA"), [] { propertyBlocks(96, 8, false); }},
      {QStringLiteral("HJA"), [] { propertyBlocks(47, 5, true); }},
      {QStringLiteral("IJA"), allocationColumns},
      {QStringLiteral("ABA"), participationLines},
      {QStringLiteral("ABB"), participationResults},
  };
  return pages;
}

}  // namespace

void FrCantonLayer::MakeLinkedFields(const QString& pageCode, bool isMainForm) {
  core::resetLinkedFields();
  if (const auto built = builtPages().constFind(pageCode); built != builtPages().constEnd()) {
    (*built)();
    return;
  }
  static const LinkTableIndex table(kLines);
  if (!table.AddLinks(pageCode, true)) core::federalForms().DefineFederalLinkedFields(pageCode, isMainForm);
}

}  // namespace canton::fr
