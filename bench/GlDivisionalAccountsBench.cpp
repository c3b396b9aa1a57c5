#include "canton/gl/GlMainReturn.h"

#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <functional>
#include <vector>

namespace {

// The divisional accounts filled with every switch on, beside a main return with its profit
// after the loss offset.
struct Sheets {
  core::ValueArrays filled = core::ValueStore().pages;
  core::ValueArrays main = core::ValueStore().mainForm;
  QHash<QString, QString> master{{QStringLiteral("NameSt"), QStringLiteral("Linthboden Textil AG")},
                                 {QStringLiteral("PLZ"), QStringLiteral("8752")},
                                 {QStringLiteral("Ort"), QStringLiteral("Näfels")},
                                 {QStringLiteral("PID"), QStringLiteral("955")}};
  std::vector<std::function<void(core::ValueArrays&)>> runs;
  std::vector<canton::SheetInputs> inputs;

  Sheets() {
    for (int page = 0; page < core::kPageRows; ++page) {
      bench::flags(filled.VD, page, 0, 10);
      for (int i = 0; i <= 30; ++i) filled.VN(page, i) = QStringLiteral("%1").arg(100 * i + 10 * page + 5);
    }
    main.VR(1, 3) = QStringLiteral("180000");
    canton::SheetInputs& in = inputs.emplace_back();
    in.item = [](const QString&, int, int) { return QString(); };
    in.master = [this](const QString& column) { return master.value(column); };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.group = QStringLiteral("SRA");
    in.formCode = QStringLiteral("SR");
    in.place = QStringLiteral("Näfels");
    in.mainForm = &main;
    runs.emplace_back([&in](core::ValueArrays& a) { canton::gl::KalkFormSROn(a, in); });
  }
};

void Pair_GlDivisionalAccounts_Ours(benchmark::State& state) { bench_fields::sheetsOurs<Sheets>(state); }
BENCHMARK(Pair_GlDivisionalAccounts_Ours);

// The same array copy and, for every field the routine writes, two field reads, a sum and a
// write, with QString::toDouble and QString::number.
void Pair_GlDivisionalAccounts_Baseline(benchmark::State& state) { bench_fields::sheetsBaseline<Sheets>(state); }
BENCHMARK(Pair_GlDivisionalAccounts_Baseline);

}  // namespace
