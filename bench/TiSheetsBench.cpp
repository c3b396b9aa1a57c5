/*
 * Times two Ticino sheet routines, KalkFormSAOn and KalkFormCOOn, against a baseline that touches
 * the same fields with plain reads, sums and writes. The Sheets constructor fills the arrays,
 * splits the stored records once and then builds one run for each routine. `runs` and `filled`
 * share an index, 0 for the allocation and 1 for the partnership. The baseline first does one
 * untimed run of each routine to learn which fields it writes.
 */
#include "canton/ti/TiAllocation.h"
#include "canton/ti/TiPartnership.h"

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <QHash>
#include <QStringList>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

const QString kSep(QChar(0xFF));

// Allegato 8's main sheet with four cantons, every switch on, and the records of the six
// further sheets cached; and the partnership questionnaire with five partners.
struct Sheets {
  core::ValueArrays allocation = core::ValueStore().pages;
  core::ValueArrays partnership = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  QHash<QString, QStringList> split;
  std::vector<std::function<void(core::ValueArrays&)>> runs;
  std::vector<canton::SheetInputs> inputs;

  // The item function captures `this` and `mainForm` points at `gh`, so the inputs are usable only
  // while this Sheets object stays at its address.
  canton::SheetInputs inputsOf(const char* group, const char* code) {
    canton::SheetInputs in;
    // The records cached split into their items, as the program keeps them read once.
    in.item = [this](const QString& g, int page, int n) {
      const auto found = split.constFind(g + QLatin1Char(' ') + QLatin1Char(char('A' + page)));
      // Items count from 1. A record ends in a separator, so its split has one empty piece too
      // many: WK0 A holds 1000 and 2000 and gives three pieces. Items 1 and 2 are found, while
      // item 3 gets an empty string, as an unknown page does.
      return found == split.cend() || n > found->size() - 1 ? QString() : found->at(n - 1);
    };
    in.master = [](const QString&) { return QStringLiteral("CH-501.3.037.037-7"); };
    in.address = [](int line) { return QStringLiteral("Riga %1").arg(line); };
    in.municipality = QStringLiteral("Pontevecchio");
    in.group = QLatin1String(group);
    in.formCode = QLatin1String(code);
    in.place = QStringLiteral("Pontevecchio");
    in.mainForm = &gh;
    in.kapital = true;
    return in;
  }

  Sheets() {
    for (int page = 0; page < 2; ++page) {
      bench::flags(allocation.VD, page, 0, 12);
      for (int i = 0; i <= 105; ++i) allocation.VN(page, i) = QString::number(100 * i + 10 * page + 5);
    }
    for (int j = 0; j < 4; ++j) {
      allocation.VA(0, 6 + j) = QStringLiteral("ü");
      allocation.VA(0, 10 + j) = QStringLiteral("01.01.2014");
      allocation.VA(0, 14 + j) = QStringLiteral("31.12.2014");
    }
    allocation.VA(1, 7) = QStringLiteral("ü");
    gh.VR(1, 4) = QStringLiteral("250000");
    gh.VR(2, 5) = QStringLiteral("1500000");
    QStringList items;
    for (int n = 1; n <= 40; ++n) items << QString::number(10 * n);
    for (int k = 1; k <= 6; ++k)
      for (const char* page : {" A", " B"}) records.insert(QStringLiteral("SA%1").arg(k) + QLatin1String(page), items.join(kSep) + kSep);

    for (int page = 0; page < 4; ++page) {
      bench::flags(partnership.VD, page, 0, 10);
      for (int i = 0; i <= 56; ++i) partnership.VN(page, i) = QString::number(50 * i + page + 1);
    }
    partnership.VA(0, 23) = QStringLiteral("x");
    for (int k = 1; k <= 4; ++k) {
      partnership.VA(1, 2 * k + 5) = QStringLiteral("20");
      partnership.VA(1, 2 * k + 6) = QStringLiteral("15");
      partnership.VA(3, 2 * k + 1) = QStringLiteral("20");
    }
    records.insert(QStringLiteral("WK0 A"), QStringLiteral("1000") + kSep + QStringLiteral("2000") + kSep);
    for (auto it = records.cbegin(); it != records.cend(); ++it) split.insert(it.key(), it.value().split(kSep));

    // The runs below hold references to elements of `inputs`. Without room for both, the second
    // emplace_back could move the first element and leave its run with a dangling reference.
    inputs.reserve(2);
    const canton::SheetInputs& sa = inputs.emplace_back(inputsOf("SA0", "SA"));
    runs.emplace_back([&sa](core::ValueArrays& a) { canton::runOnCopy(a, sa, canton::ti::KalkFormSAOn); });
    const canton::SheetInputs& co = inputs.emplace_back(inputsOf("COA", "CO"));
    runs.emplace_back([&co](core::ValueArrays& a) {
      canton::runOnCopy(a, co, [](canton::Sheet& s) { benchmark::DoNotOptimize(canton::ti::KalkFormCOOn(s)); });
    });
  }
  const core::ValueArrays& filled(std::size_t i) const { return i == 0 ? allocation : partnership; }
};

void Pair_TiSheets_Ours(benchmark::State& state) {
  Sheets sheets;
  for (auto _ : state) {
    for (std::size_t i = 0; i < sheets.runs.size(); ++i) {
      // The routine writes into the array it gets, so each run starts from a new copy and the
      // filled original stays as it was.
      core::ValueArrays sheet = sheets.filled(i);
      sheets.runs[i](sheet);
      benchmark::DoNotOptimize(sheet.VR(0, 0));
    }
  }
}
BENCHMARK(Pair_TiSheets_Ours);

using bench_fields::Field;
using bench_fields::writtenFields;

// The same array copies and, for every field a routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_TiSheets_Baseline(benchmark::State& state) {
  Sheets sheets;
  std::vector<std::vector<Field>> written;
  for (std::size_t i = 0; i < sheets.runs.size(); ++i) {
    core::ValueArrays sheet = sheets.filled(i);
    sheets.runs[i](sheet);
    written.push_back(writtenFields(sheets.filled(i), sheet));
  }
  for (auto _ : state) {
    for (std::size_t i = 0; i < written.size(); ++i) {
      core::ValueArrays work = sheets.filled(i);
      bench_fields::touch(work, written[i]);
      benchmark::DoNotOptimize(work.VR(0, 0));
    }
  }
}
BENCHMARK(Pair_TiSheets_Baseline);

}  // namespace
