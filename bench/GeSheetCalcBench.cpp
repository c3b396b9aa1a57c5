#include "canton/ge/GeCantonLayer.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

namespace {

constexpr std::int32_t kReturn = 7;
const QChar kCellSep(0xA6);

// A securities list of 100 rows of 30 cells: designation, row number and the amounts the
// participation sheets read.
QString securitiesList(int firstRow) {
  QString content = QStringLiteral("100") + kCellSep + kCellSep;
  for (int i = 0; i < 100; ++i) {
    QStringList cells(30);
    cells[0] = QStringLiteral("%1").arg(10 + i);
    cells[1] = QStringLiteral("Titre %1 SA").arg(firstRow + i);
    cells[3] = QStringLiteral("%1.40").arg(80000 + i);
    cells[4] = QStringLiteral("%1.60").arg(250000 + i);
    cells[5] = QStringLiteral("%1").arg(300 + i);
    cells[8] = QStringLiteral("%1.50").arg(50 + i);
    cells[9] = QString::number(firstRow + i);
    content += cells.join(QLatin1Char('\t')) + kCellSep;
  }
  return content;
}

// A form-data database of one return with the two securities lists stored, the Geneva layer
// and the records of the cost sheets and of the figures the reduction sheet adds.
struct Fixture {
  QTemporaryDir dir;
  std::optional<platform::Database> db;
  std::unique_ptr<core::CantonLayer> previous;

  Fixture() {
    db.emplace(std::move(core::schema::createFormDataDb(dir.filePath(QStringLiteral("GE15J.mdb"))).value()));
    core::setFormDataDatabase([this] { return &*db; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(kReturn));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Lumen SA"));
    core::gFelder().Add(QStringLiteral("RegisterNr"), QStringLiteral("CHE-1"));
    core::gProjekt().setYear(2015);
    schedules::Aufstellungen& lists = schedules::scheduleState().gAufstellungen;
    const char* keys[] = {"WJVWJAVN065", "WJVWJAVN105"};
    for (int k = 0; k < 2; ++k) {
      lists.Add(QLatin1String(keys[k])).Data = QStringLiteral("10") + kCellSep + QStringLiteral("30") + kCellSep + '1';
      (void)db->execute(QStringLiteral("INSERT INTO AUFSTELLUNG (KUNDE_NR, Key, GUI, Wert, Changed, Status) VALUES (?, ?, ?, ?, 0, '0')"),
                        {kReturn, QLatin1String(keys[k]), QStringLiteral("G-%1").arg(k),
                         core::fnEnDeCr(securitiesList(1 + 100 * k))});
    }
    (void)core::OpenReturnRecordsets(*db, kReturn);
    (void)core::OpenFormRecordsets(*db, kReturn);
    previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    core::setCachedUebergabe(QStringLiteral("B00"), QStringLiteral("A"),
                             QStringLiteral("5\xFF" "400000\xFF" "100000\xFF" "30000\xFF" "150\xFF" "100\xFF" "40\xFF" "1000\xFF"));
  }
  ~Fixture() {
    core::setCantonLayer(std::move(previous));
    schedules::resetScheduleState();
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::resetFelder();
    core::resetValueStore();
    core::resetTaxForms();
  }

  static void open(const char* group, const char* code) {
    core::TaxForm& form = core::gTaxForm();
    form.curDBField = QLatin1String(group);
    form.curName = QLatin1String(code);
  }
};

// The pages as a user fills them: WJ's three tables, an HH sheet with its rental blocks, and
// five participations of the reduction sheet naming rows of both lists.
void fillWJ(core::ValueArrays& p) {
  for (int r = 0; r <= 7; ++r) {
    p.VN(0, 6 * r + 3) = QStringLiteral("%1.50").arg(1000 + r);
    p.VN(0, 6 * r + 4) = QStringLiteral("%1.40").arg(10 * r);
  }
  for (int r = 0; r <= 12; ++r) {
    p.VA(0, 3 * r + 36) = QStringLiteral("Titre %1").arg(r);
    p.VN(0, 8 * r + 68) = QStringLiteral("%1.25").arg(500 + r);
    p.VN(0, 8 * r + 69) = QStringLiteral("%1").arg(r);
  }
}
void fillHH(core::ValueArrays& p) {
  for (int i = 0; i <= 9; ++i) {
    p.VA(0, 5 * i + 2) = QStringLiteral("Immeuble %1").arg(i);
    p.VN(0, 7 * i + 1) = QStringLiteral("%1.5").arg(1000 * i);
    p.VN(0, 7 * i + 4) = QStringLiteral("%1").arg(100 * i);
  }
  for (int i = 0; i <= 4; ++i) {
    p.VD(0, i + 21) = p.VD(0, i + 26) = QStringLiteral("1");
    p.VN(0, 8 * i + 86) = QStringLiteral("%1").arg(10340 + i);
    p.VN(0, 8 * i + 87) = QStringLiteral("5.17");
    p.VA(0, i + 107) = QString::number(i + 1);
    p.VN(0, 6 * i + 126) = QStringLiteral("%1").arg(11000 + i);
    p.VN(0, 6 * i + 127) = QStringLiteral("5.5");
  }
}
void fillB3(core::ValueArrays& p) {
  for (int i = 53; i <= 92; ++i) p.VD(0, i) = QStringLiteral("1");
  for (int i = 0; i <= 4; ++i) {
    p.VA(0, 5 * i + 3) = QStringLiteral("titre %1 sa").arg(5 + 40 * i);
    p.VA(0, 5 * i + 6) = QStringLiteral("BF");
    p.VN(0, 14 * i + 5) = QStringLiteral("50000");
    p.VN(0, 14 * i + 8) = QStringLiteral("10000");
  }
}

void Pair_GeSheetCalc_Ours(benchmark::State& state) {
  Fixture fixture;
  core::ValueArrays& p = core::valueStore().pages;
  for (auto _ : state) {
    bool noRedraw = true;
    p.clear();
    fillWJ(p);
    Fixture::open("WJV", "WJ");
    core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("WJ"));
    p.clear();
    fillHH(p);
    Fixture::open("H00", "HH");
    core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("HH"));
    p.clear();
    fillB3(p);
    Fixture::open("B3L", "B3");
    core::cantonLayer().KantonKalk(false, true, noRedraw, QStringLiteral("B3"));
    benchmark::DoNotOptimize(p.VR(0, 0));
  }
}
BENCHMARK(Pair_GeSheetCalc_Ours);

// The same arithmetic on plain doubles: texts through toDouble, rows split with split().
double whole(const QString& text) { return std::round(text.toDouble()); }
QString number(double value) { return value == 0 ? QString() : QString::number(value, 'f', 0); }

void Pair_GeSheetCalc_Baseline(benchmark::State& state) {
  Fixture fixture;
  core::ValueArrays& p = core::valueStore().pages;
  const QString lists[] = {securitiesList(1), securitiesList(101)};
  for (auto _ : state) {
    p.clear();
    fillWJ(p);
    for (int r = 0; r <= 7; ++r) p.VN(0, 6 * r + 5) = number(whole(p.VN(0, 6 * r + 3)) - whole(p.VN(0, 6 * r + 4)));
    for (int r = 0; r <= 12; ++r) p.VN(0, 8 * r + 70) = number(whole(p.VN(0, 8 * r + 68)) - whole(p.VN(0, 8 * r + 69)));
    for (int c = 0; c < 18; ++c) {
      double sum = 0;
      for (int r = 0; r <= 4; ++r) sum += whole(p.VN(0, 8 * r + 70 + c % 3));
      p.VR(0, c) = number(sum);
    }
    for (int r = 0; r <= 12; ++r) p.VD(0, r + 7) = p.VA(0, 3 * r + 36).trimmed().isEmpty() ? QString() : QString::number(r + 1);

    p.clear();
    fillHH(p);
    for (int i = 0; i <= 9; ++i)
      p.VN(0, 7 * i + 5) = number(whole(p.VN(0, 7 * i + 1)) + whole(p.VN(0, 7 * i + 2)) - whole(p.VN(0, 7 * i + 4)));
    for (int i = 0; i <= 4; ++i) {
      p.VN(0, 8 * i + 88) = number(std::round(p.VN(0, 8 * i + 86).toDouble() / (p.VN(0, 8 * i + 87).toDouble() / 100)));
      p.VN(0, 6 * i + 128) = number(std::round(p.VN(0, 6 * i + 126).toDouble() / (p.VN(0, 6 * i + 127).toDouble() / 100)));
    }
    for (int t = 0; t < 8; ++t) {
      double sum = 0;
      for (int i = 0; i <= 4; ++i) sum += whole(p.VN(0, 7 * i + t % 7));
      p.VR(0, t) = number(sum);
    }

    p.clear();
    fillB3(p);
    const QStringList b2 = core::Ueb_Read(0, QStringLiteral("B00")).split(QChar(0xFF));
    double total = 0;
    for (int i = 0; i <= 4; ++i) {
      const QString wanted = p.VA(0, 5 * i + 3).trimmed().toUpper();
      QStringList row;
      for (const QString& list : lists) {
        const QStringList lines = list.split(kCellSep);
        for (int k = 2; k < lines.size(); ++k) {
          const QStringList cells = lines[k].split(QLatin1Char('\t'));
          if (cells.size() > 9 && cells[1].trimmed().toUpper() == wanted) row = cells;
        }
        if (!row.isEmpty()) break;
      }
      if (row.isEmpty()) continue;
      const double value = whole(row[4]) - whole(row[5]) + whole(row[8]);
      const double share = b2.value(2).toDouble() * 100 / b2.value(1).toDouble();
      const double yield = whole(p.VN(0, 14 * i + 5)) - whole(p.VN(0, 14 * i + 8));
      const double net = yield - std::max(0.0, std::round(yield * 0.05)) - std::round(value / 1000000 * 30000);
      p.VN(0, 14 * i + 4) = number(value);
      p.VN(0, 14 * i + 2) = QString::number(share, 'f', 2);
      p.VN(0, 14 * i + 12) = number(net);
      total += net;
    }
    p.VR(0, 0) = number(total);
    benchmark::DoNotOptimize(p.VR(0, 0));
  }
}
BENCHMARK(Pair_GeSheetCalc_Baseline);

}  // namespace
