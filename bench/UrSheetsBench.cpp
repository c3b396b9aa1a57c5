/*
 * Times forty Uri sheet calculations against plain field reads and writes. The fixture fills one
 * set of arrays and queues a closure per sheet; the shared bench templates hand each closure a
 * fresh copy, so no sheet sees another's results. The closures refer to entries of the fixture's
 * input list and the inputs' callbacks read the fixture's own maps, so a Sheets object must stay
 * where it was built.
 */
#include "canton/ur/UrSheets.h"

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

const QString kSep(QChar(0xFF));

// The four depreciation and allocation sheets, the ten participation sheets, the twenty sheets
// of the acquisition-cost proof, the divisional accounts and the reference year, filled with
// every switch on, with the participation sheets' records cached.
struct Sheets {
  core::ValueArrays filled = core::ValueStore().pages;
  QHash<QString, QString> records;
  QHash<QString, QString> master{{QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("PID"), QStringLiteral("945")}};
  std::vector<std::function<void(core::ValueArrays&)>> runs;
  std::vector<canton::SheetInputs> inputs;

  canton::SheetInputs inputsOf(const QString& sheetGroup, const char* code) {
    canton::SheetInputs in;
    // Items count from 1, and the piece after the last separator is never returned: two values,
    // each followed by a separator, split into three pieces, and n = 3 gives an empty string. With
    // no record for the page, n = 1 is empty too.
    in.item = [this](const QString& g, int page, int n) {
      const QStringList items = records.value(g + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(kSep);
      return n <= items.size() - 1 ? items.at(n - 1) : QString();
    };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.municipality = QStringLiteral("Reussfeld");
    in.year = 2015;
    in.group = sheetGroup;
    in.formCode = QLatin1String(code);
    in.place = QStringLiteral("Reussfeld");
    return in;
  }

  template <typename Routine>
  void add(const QString& group, const char* code, Routine routine) {
    // The closure keeps a reference to this element, so the vector must not reallocate afterwards.
    const canton::SheetInputs& in = inputs.emplace_back(inputsOf(group, code));
    runs.emplace_back([&in, routine](core::ValueArrays& a) { routine(a, in); });
  }

  Sheets() {
    for (int page = 0; page < core::kPageRows; ++page) {
      bench::flags(filled.VD, page, 0, 160);
      // Page 2, index 3 holds 325.
      for (int i = 0; i <= 110; ++i) filled.VN(page, i) = QStringLiteral("%1").arg(100 * i + 10 * page + 5);
    }
    for (int i = 5; i <= 9; ++i) filled.VA(0, i) = QStringLiteral("Spalte");
    // Only page A of each sheet gets a record, under the keys ABA A and AB1 A to AB9 A.
    for (int j = 0; j <= 9; ++j)
      records.insert((j == 0 ? QStringLiteral("ABA") : QStringLiteral("AB%1").arg(j)) + QStringLiteral(" A"),
                     bench::record({"500000", "800000", "9000", "3.5", "2.5", "9000", "150000"}));
    // One slot for each add call below; with fewer, the vector could grow and leave earlier
    // closures with dangling references.
    inputs.reserve(4 + 4 + 10 + 20 + 2);
    for (int j = 0; j <= 3; ++j) add(QStringLiteral("AA%1").arg(j), "AA", canton::ur::KalkFormAAOn);
    for (int j = 0; j <= 3; ++j) add(QStringLiteral("AS%1").arg(j), "AS", canton::ur::KalkFormASOn);
    for (int j = 0; j <= 9; ++j)
      add(j == 0 ? QStringLiteral("ABA") : QStringLiteral("AB%1").arg(j), "AB", [](core::ValueArrays& a, const canton::SheetInputs& in) {
        canton::ur::KalkFormABOn(a, in, {QStringLiteral("255000"), QStringLiteral("250000")});
      });
    // Padded to two digits: N00 to N19.
    for (int j = 0; j <= 19; ++j) add(QStringLiteral("N%1").arg(j, 2, 10, QLatin1Char('0')), "NG", canton::ur::KalkFormNGOn);
    add(QStringLiteral("SRA"), "SR", canton::ur::KalkFormSROn);
    add(QStringLiteral("BJS"), "BJ", canton::ur::KalkFormBJOn);
  }
};

void Pair_UrSheets_Ours(benchmark::State& state) { bench_fields::sheetsOurs<Sheets>(state); }
BENCHMARK(Pair_UrSheets_Ours);

// The same array copies and, for every field a routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_UrSheets_Baseline(benchmark::State& state) { bench_fields::sheetsBaseline<Sheets>(state); }
BENCHMARK(Pair_UrSheets_Baseline);

}  // namespace
