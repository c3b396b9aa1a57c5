/*
 * Times the Geneva allocation routines for annexes M, J and K against a floor of plain field work.
 * Annexes holds the filled input arrays and the callbacks; its run method passes working arrays
 * through the three routines in turn. The first benchmark times that run. The second runs the
 * routines before timing starts, to learn which fields they change and how many record items they
 * ask for, and then times only field touches and item reads of that amount. Both copy the arrays
 * inside the timed loop, so the copying is part of both figures.
 */
#include "canton/ge/GeCantonalAllocation.h"
#include "canton/ge/GeCommunalAllocation.h"
#include "canton/ge/GeFormFields.h"
#include "canton/ge/GeResultAllocation.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

const QString kSep(QChar(0xFF));

using bench::flags;
using bench::set;

// Item n is 1000 * seed + 10 * n, so record(48, 2) runs from 2010 to 2480. The closing separator
// makes split() return one empty element more than there are items, which the item callback allows
// for.
QString record(int items, int seed) {
  QStringList parts;
  for (int n = 1; n <= items; ++n) parts << QString::number(1000 * seed + 10 * n);
  return parts.join(kSep) + kSep;
}

// Annex M with its grids and page B filled, and the first sheets of annexes J and K of two
// columns with the records of three continuation sheets.
struct Annexes {
  // Taken from temporary stores, so filling these arrays leaves the shared value store alone.
  core::ValueArrays tr = core::ValueStore().pages;
  core::ValueArrays ea = core::ValueStore().pages;
  core::ValueArrays eb = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  QHash<QString, QString> master{{QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014")},
                                 {QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014")},
                                 {QStringLiteral("NameSt"), QStringLiteral("Atelier Lumen SA")}};
  canton::ge::GeAllocationInputs in;

  Annexes() {
    set(tr, {{"AVN000", "500000"}, {"AVN007", "10000"}, {"AVN010", "20000"}, {"AVN033", "100000"},
             {"AVN034", "50000"}, {"AVN104", "5000"}, {"AVN338", "60"}, {"BVN003", "10000"}, {"BVN004", "100000"},
             {"BVN005", "50000"}, {"BVN006", "-20000"}, {"BVN007", "30000"}, {"BVN008", "-10000"},
             {"BVN009", "40000"}, {"BVN239", "600000"}, {"BVN240", "400000"}, {"BVN244", "200000"}});
    flags(tr.VD, 0, 0, 14);
    flags(tr.VD, 1, 0, 11);
    set(ea, {{"AVA002", "GE"}, {"AVA003", "VD"}, {"AVA007", "ü"}, {"AVA074", "AL"}, {"AVA057", "Chiffre d'affaires"},
             {"AVN000", "300000"}, {"AVN001", "100000"}, {"BVA007", "ü"}, {"BVN031", "600000"}, {"BVN032", "200000"}});
    flags(ea.VD, 0, 0, 11);
    flags(ea.VD, 1, 0, 13);
    flags(ea.VD, 1, 41, 55);
    set(eb, {{"AVA002", "Valmont-sur-Rhône"}, {"AVA003", "Bellerive-les-Bois"}, {"AVA007", "ü"}, {"AVA065", "AL"},
             {"AVN000", "300000"}, {"AVN001", "100000"}, {"AVN040", "200000"}, {"BVA007", "ü"},
             {"BVN031", "600000"}, {"BVN032", "200000"}});
    flags(eb.VD, 0, 0, 7);
    flags(eb.VD, 1, 0, 13);
    flags(eb.VD, 1, 40, 44);
    set(gh, {{"CVR002", "550000"}, {"BVR008", "480000"}, {"AVA021", "ü"}, {"CVR005", "550000"}, {"BVR011", "480000"}});
    for (const char* family : {"EA", "EB"})
      for (int sheet = 1; sheet <= 3; ++sheet) {
        // Page A takes the seeds 1 to 3 and page B the seeds 4 to 6, so the first item of "EA3 B"
        // is 6010.
        records.insert(QStringLiteral("%1%2 A").arg(QLatin1String(family)).arg(sheet), record(48, sheet));
        records.insert(QStringLiteral("%1%2 B").arg(QLatin1String(family)).arg(sheet), record(48, sheet + 3));
      }
    // Pages 0 and 1 select the records A and B, and n counts from 1. A record of 48 items splits
    // into 49 elements, so n = 48 is the last one answered; 49 gives an empty string, as does an
    // unknown group. The lambda holds this, so the object must stay where it was built.
    in.calc.item = [this](const QString& group, int page, int n) {
      const QStringList items = records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(kSep);
      return n <= items.size() - 1 ? items.at(n - 1) : QString();
    };
    in.calc.master = [this](const QString& column) { return master.value(column); };
    in.calc.year = 2015;
    in.kanton = QStringLiteral("GE");
    in.continuationSheets = true;
    in.scheduleRows = [](std::array<QString, 6>&, std::array<QString, 6>&, const QString&, int) {};
  }

  // The three arguments are changed in place, so a caller that needs the filled input again has to
  // pass copies.
  void run(core::ValueArrays& trWork, core::ValueArrays& eaWork, core::ValueArrays& ebWork) const {
    canton::ge::KalkTRKernOn(trWork, in.calc);
    canton::ge::KalkEAOn(eaWork, gh, in);
    canton::ge::KalkEBOn(ebWork, gh, in);
  }
};

void Pair_GeAllocation_Ours(benchmark::State& state) {
  Annexes annexes;
  for (auto _ : state) {
    core::ValueArrays tr = annexes.tr;
    core::ValueArrays ea = annexes.ea;
    core::ValueArrays eb = annexes.eb;
    annexes.run(tr, ea, eb);
    benchmark::DoNotOptimize(tr.VN(1, 234));
    benchmark::DoNotOptimize(eb.VR(1, 39));
  }
}
BENCHMARK(Pair_GeAllocation_Ours);

using bench_fields::Field;
using bench_fields::writtenFields;

// The same copies of the arrays, the records read item by item and, for every field the
// routines write, two field reads, a sum and a write with QString::toDouble and QString::number.
void Pair_GeAllocation_Baseline(benchmark::State& state) {
  Annexes annexes;
  core::ValueArrays tr = annexes.tr;
  core::ValueArrays ea = annexes.ea;
  core::ValueArrays eb = annexes.eb;
  annexes.run(tr, ea, eb);
  const auto trFields = writtenFields(annexes.tr, tr);
  const auto eaFields = writtenFields(annexes.ea, ea);
  const auto ebFields = writtenFields(annexes.eb, eb);
  // The record items the routines read, counted on one run.
  int itemReads = 0;
  const auto item = annexes.in.calc.item;
  // The wrapper calls the saved copy, because calling in.calc.item here would call the wrapper
  // itself without end.
  annexes.in.calc.item = [&itemReads, item](const QString& group, int page, int n) {
    ++itemReads;
    return item(group, page, n);
  };
  annexes.run(tr, ea, eb);
  annexes.in.calc.item = item;
  for (auto _ : state) {
    core::ValueArrays trWork = annexes.tr;
    core::ValueArrays eaWork = annexes.ea;
    core::ValueArrays ebWork = annexes.eb;
    bench_fields::touch(trWork, trFields);
    bench_fields::touch(eaWork, eaFields);
    bench_fields::touch(ebWork, ebFields);
    double items = 0;
    // n % 48 + 1 stays within the 48 items of a record and n % 2 switches between the two pages: n
    // = 49 reads item 2 of page B. Each read splits its whole record again, as it does when the
    // routines ask.
    for (int n = 0; n < itemReads; ++n) items += item(QStringLiteral("EA1"), n % 2, n % 48 + 1).toDouble();
    benchmark::DoNotOptimize(items);
    benchmark::DoNotOptimize(trWork.VN(1, 234));
    benchmark::DoNotOptimize(ebWork.VR(1, 39));
  }
}
BENCHMARK(Pair_GeAllocation_Baseline);

}  // namespace
