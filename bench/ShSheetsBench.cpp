/*
 * Times the calculation of 49 Schaffhausen sheets against a plain baseline over the same fields.
 * Sheets fills one set of arrays, caches the records the sheets read from each other, and builds a
 * list of functions, each bound to the inputs of one sheet. The shared templates get this struct
 * as their type and do the timing. The functions refer to inputs held in the same struct, so it
 * must stay in place while they run.
 */
#include "canton/sh/ShSheets.h"

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

// Parts the items of a record. The item function below splits at the same character with which the
// constructor joins.
const QString kSep(QChar(0xFF));

using bench::record;

// Pads the number with zeros to the given width: ("S", 3, 2) gives "S03", ("AB", 2, 1) gives "AB2"
// and ("K", 38, 2) gives "K38".
QString group(const char* prefix, int sheet, int digits) {
  return QLatin1String(prefix) + QStringLiteral("%1").arg(sheet, digits, 10, QLatin1Char('0'));
}

// The tax allocation's six sheets, the four participation sheets and the 39 capital-gain
// sheets, filled with every switch on, with the records of every other sheet cached.
struct Sheets {
  core::ValueArrays filled = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  QHash<QString, QString> master{{QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("PID"), QStringLiteral("928")}};
  std::vector<std::function<void(core::ValueArrays&)>> runs;
  // The functions in runs keep references to these elements, so the vector must not grow past its
  // reserved size once they are made.
  std::vector<canton::SheetInputs> inputs;

  canton::SheetInputs inputsOf(const QString& sheetGroup, const char* code) {
    canton::SheetInputs in;
    // Items count from 1 and page 0 is the letter A. A record ends with a separator, so the split
    // leaves one empty piece at its end, which the size check excludes: 35 amounts give 36 pieces,
    // item 35 is returned and item 36 is empty. An unknown record gives a single piece and thus an
    // empty string for item 1.
    in.item = [this](const QString& g, int page, int n) {
      const QStringList items = records.value(g + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(kSep);
      return n <= items.size() - 1 ? items.at(n - 1) : QString();
    };
    in.master = [this](const QString& column) { return master.value(column); };
    in.masterIsTrue = [](const QString&) { return false; };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Rheinau am Randen");
    in.year = 2015;
    in.group = sheetGroup;
    in.formCode = QLatin1String(code);
    in.place = QStringLiteral("Rheinau am Randen");
    // Points at the member gh, which all sheets share and which the constructor fills before the
    // inputs are made.
    in.mainForm = &gh;
    in.kapital = true;
    return in;
  }

  Sheets() {
    for (int page = 0; page < core::kPageRows; ++page) {
      bench::flags(filled.VD, page, 0, 160);
      // Gives each field of a page its own amount: page 2, field 3 holds 100 * 3 + 10 * 2 + 5 =
      // 325.
      for (int i = 0; i <= 110; ++i) filled.VN(page, i) = QStringLiteral("%1").arg(100 * i + 10 * page + 5);
    }
    // Sets every ninth field from 10 on, so 10, 19 and so forth up to 91.
    for (int row = 0; row < 10; ++row) filled.VA(0, 9 * row + 10) = QStringLiteral("ü");
    filled.VA(0, 2) = QStringLiteral("ZH");
    filled.VA(0, 3) = QStringLiteral("TG");
    gh.VR(1, 3) = QStringLiteral("250000");
    gh.VR(2, 4) = QStringLiteral("1500000");
    QStringList allocation;
    for (int n = 1; n <= 35; ++n) allocation << QString::number(1000 * n);
    // The closing separator matters: without it the last amount would count as the empty end piece
    // and could not be read.
    for (int j = 0; j < 6; ++j) records.insert(group("S", j, 2) + QStringLiteral(" A"), allocation.join(kSep) + kSep);
    QStringList rows;
    for (int n = 1; n <= 60; ++n) rows << QString::number(n);
    for (int j = 0; j < 4; ++j) {
      records.insert(group("AB", j, 1) + QStringLiteral(" A"), rows.join(kSep) + kSep);
      records.insert(group("AB", j, 1) + QStringLiteral(" B"), record({"5000", "20", "30", "1000000", "5000", "200000", "40", "300"}));
    }
    for (int k = 0; k < 39; ++k) records.insert(group("K", k, 2) + QStringLiteral(" A"), record({QString::number(100 * k), "Nr. 1", "Beteiligung"}));

    // Room for all 49 inputs is taken in advance. Without it emplace_back could move the elements
    // and leave the references in runs dangling.
    inputs.reserve(6 + 4 + 39);
    for (int j = 0; j < 6; ++j) {
      const canton::SheetInputs& in = inputs.emplace_back(inputsOf(group("S", j, 2), "SS"));
      runs.emplace_back([&in](core::ValueArrays& a) { canton::sh::KalkFormSSOn(a, in, QStringLiteral("Randenblick Werkzeugbau AG")); });
    }
    for (int j = 0; j < 4; ++j) {
      const QString sheet = group("AB", j, 1);
      const canton::SheetInputs& in = inputs.emplace_back(inputsOf(sheet, "AB"));
      const canton::sh::ShParticipationInputs p{QStringLiteral("Randenblick Werkzeugbau AG"), sheet, sheet, QStringLiteral("250000")};
      // The input is captured by reference because it lives in the vector, but p by value because
      // it ends with this turn of the loop.
      runs.emplace_back([&in, p](core::ValueArrays& a) { canton::sh::KalkFormABOn(a, in, p); });
    }
    for (int k = 0; k < 39; ++k) {
      const canton::SheetInputs& in = inputs.emplace_back(inputsOf(group("K", k, 2), "KB"));
      // The sheet number is captured by value, so each function keeps its own k from 0 to 38.
      runs.emplace_back([&in, k](core::ValueArrays& a) { canton::sh::KalkFormKBOn(a, in, QStringLiteral("Randenblick Werkzeugbau AG"), k); });
    }
  }
};

void Pair_ShSheets_Ours(benchmark::State& state) { bench_fields::sheetsOurs<Sheets>(state); }
BENCHMARK(Pair_ShSheets_Ours);

// The same array copies and, for every field a routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_ShSheets_Baseline(benchmark::State& state) { bench_fields::sheetsBaseline<Sheets>(state); }
BENCHMARK(Pair_ShSheets_Baseline);

}  // namespace
