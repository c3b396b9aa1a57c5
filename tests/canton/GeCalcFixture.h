#pragma once

#include "canton/ge/GeCalcInputs.h"
#include "canton/ge/GeFormFields.h"
#include "core/NumericValue.h"
#include "core/ValueStore.h"
#include "tests/support/CoreFixture.h"

#include <QHash>
#include <QSet>
#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace canton_testing {

using FieldValues = std::vector<std::pair<const char*, const char*>>;

// Arrays of the main return and of an open form, hand-over records and master data in memory,
// for the Geneva form routines: tax year 2015, business year 2014, municipality 6691
// "Valmont-sur-Rhône" with the multiplier 44.73.
class GeCalcFixture : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    master = {{QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
              {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
              {QStringLiteral("NameSt"), QStringLiteral("Atelier Lumen SA")},
              {QStringLiteral("RegisterNr"), QStringLiteral("CH-660.1.234.567-8")}};
  }

  core::ValueArrays gh = core::ValueStore().mainForm;
  core::ValueArrays pages = core::ValueStore().pages;
  // Records by group and page letter ("HJA A").
  QHash<QString, QString> records;
  QHash<QString, QString> master;
  QHash<QString, QString> multipliers{{QStringLiteral("6691"), QStringLiteral("44.73")}};
  // Multipliers by municipality name.
  QHash<QString, QString> namedMultipliers;
  bool kapital = true;
  bool taxExempt = false;
  // The groups whose page A was entered, and the rows of each schedule.
  QSet<QString> states;
  QHash<QString, int> scheduleRows;

  canton::ge::GeCalcInputs inputs() const {
    canton::ge::GeCalcInputs in;
    in.item = [this](const QString& group, int page, int n) {
      const QStringList items = records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(QChar(0xFF));
      return n <= items.size() - 1 ? items.at(n - 1) : QString();
    };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) {
      const QStringList lines{QStringLiteral("Société anonyme"), QStringLiteral("Atelier Lumen SA"),
                              QStringLiteral("Rue du Rhône 12"), QStringLiteral("1204 Genève"), QString()};
      return lines.at(line);
    };
    in.bfsNumber = QStringLiteral("6691");
    in.municipality = QStringLiteral("Valmont-sur-Rhône");
    in.multiplier = [this](const QString& bfs) { return multipliers.value(bfs); };
    in.multiplierByName = [this](const QString& name) { return namedMultipliers.value(name); };
    in.hasState = [this](const QString& group) { return states.contains(group); };
    in.scheduleRows = [this](const QString& key) { return scheduleRows.value(key); };
    in.year = 2015;
    in.kapital = kapital;
    in.taxExempt = taxExempt;
    return in;
  }

  static canton::ge::FormFields fields(core::ValueArrays& arrays) { return {arrays, QString()}; }
  static void set(core::ValueArrays& arrays, const FieldValues& values) {
    canton::ge::FormFields f = fields(arrays);
    for (const auto& [code, text] : values) f[code] = QString::fromUtf8(text);
  }
  static QString get(core::ValueArrays& arrays, const char* code) { return fields(arrays)[code]; }

  // Hidden values preset as the readers do: "1" when empty, or always.
  static void presetBlank(core::ValueArray& vd, int page, int first, int last) {
    for (int i = first; i <= last; ++i)
      if (vd(page, i).isEmpty()) vd(page, i) = QStringLiteral("1");
  }
  static void presetAlways(core::ValueArray& vd, int page, int first, int last) {
    for (int i = first; i <= last; ++i) vd(page, i) = QStringLiteral("1");
  }
  void readGH() {
    presetBlank(gh.VD, 0, 0, 1);
    presetAlways(gh.VD, 1, 0, 0);
    presetBlank(gh.VD, 1, 1, 34);
    presetBlank(gh.VD, 2, 1, 28);
    presetBlank(gh.VD, 3, 1, 9);
  }
};

// An amount as the forms compare it: numerically, with "" as its own empty state.
inline ::testing::AssertionResult sameAmount(const char* code, const QString& actual, const QString& expected) {
  const bool same = expected.isEmpty() ? actual.isEmpty()
                                       : !actual.isEmpty() && core::numericValue(actual) == core::numericValue(expected);
  if (same) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << code << ": \"" << actual.toStdString() << "\", expected \""
                                       << expected.toStdString() << "\"";
}

// Every field of the table holds its amount.
inline void expectAmounts(core::ValueArrays& arrays, const FieldValues& expected) {
  canton::ge::FormFields f(arrays, QString());
  for (const auto& [code, text] : expected) EXPECT_TRUE(sameAmount(code, f[code], QString::fromUtf8(text)));
}
// Every field of the table holds exactly its text.
inline void expectTexts(core::ValueArrays& arrays, const FieldValues& expected) {
  canton::ge::FormFields f(arrays, QString());
  for (const auto& [code, text] : expected) EXPECT_EQ(f[code], QString::fromUtf8(text)) << code;
}

// The field separator of the hand-over records and a record of the items as the writers store it.
inline const QString kSep(QChar(0xFF));
inline QString record(const QStringList& items) { return items.join(kSep) + kSep; }

}  // namespace canton_testing
