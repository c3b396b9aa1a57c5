#include "bench/RawSql.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/LesenDB.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>
#include <vector>

namespace {

constexpr int kEntries = 300;
constexpr int kCols = 25;

// The first allocation list's grid of 300 items, "AS" and "AL" by turns, in memory.
class Grid final : public core::ScheduleGridAccess {
 public:
  Grid() : cells_(kEntries + 2, QStringList(kCols, QString())) {
    for (int row = 1; row <= kEntries; ++row) {
      cells_[row][2] = row % 2 ? QStringLiteral("AS") : QStringLiteral("AL");
      cells_[row][4] = QString::number(1000 * row);
      for (int col = 5; col < kCols; col += 3) cells_[row][col] = QString::number(row + col);
    }
  }
  int Rows() const override { return static_cast<int>(cells_.size()); }
  int Cols() const override { return kCols; }
  int FixedRows() const override { return 1; }
  QString TextMatrix(int row, int col) const override { return cells_[row][col]; }
  double ValueMatrix(int row, int col) const override { return core::numericValue(cells_[row][col]); }
  void setTextMatrix(int row, int col, const QString& text) override { cells_[row][col] = text; }
  QString CellData(int, int) const override { return {}; }
  void setCellData(int, int, const QString&) override {}
  void setCellBackColor(int, int, std::uint32_t) override {}

  std::vector<QStringList> cells_;
};

// The first allocation sheet open with five attached rows over a calendar business year.
struct OpenAllocationSheet {
  std::unique_ptr<core::CantonLayer> previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());

  OpenAllocationSheet() {
    core::gFelder().Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014"));
    core::gFelder().Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014"));
    core::gTaxForm().DBField = QStringLiteral("EAL");
    core::ValueArray& va = core::VA();
    for (int k = 0; k < 5; ++k) {
      va(0, 7 + k) = QString(QChar(252));
      va(0, 12 + k) = QStringLiteral("01.%1.2014").arg(k + 1, 2, 10, QLatin1Char('0'));
      va(0, 17 + k) = QStringLiteral("30.%1.2014").arg(k + 6, 2, 10, QLatin1Char('0'));
    }
  }
  ~OpenAllocationSheet() {
    core::setCantonLayer(std::move(previous));
    core::resetValueStore();
    core::resetTaxForms();
    core::resetFelder();
  }
};

void Pair_GeAllocationColumns_Ours(benchmark::State& state) {
  OpenAllocationSheet sheet;
  Grid grid;
  for (auto _ : state) {
    core::cantonLayer().AufstellungUebertrag(QStringLiteral("EALEAAVA074"), &grid);
    benchmark::DoNotOptimize(grid.cells_[1][5]);
  }
}
BENCHMARK(Pair_GeAllocationColumns_Ours);

// Days between two "dd.mm.yyyy" dates in a year of twelve 30-day months, both counted.
int days360(const QString& start, const QString& end) {
  const int d1 = std::min(start.left(2).toInt(), 30), m1 = start.mid(3, 2).toInt(), y1 = start.mid(6, 4).toInt();
  const int d2 = std::min(end.left(2).toInt(), 30), m2 = end.mid(3, 2).toInt(), y2 = end.mid(6, 4).toInt();
  return (y2 - y1) * 360 + (m2 - m1) * 30 + d2 - d1 + 1;
}

// The same arithmetic on a plain 2-D vector of texts, through doubles.
void Pair_GeAllocationColumns_Baseline(benchmark::State& state) {
  OpenAllocationSheet sheet;
  Grid grid;
  std::vector<QStringList>& cells = grid.cells_;
  const core::ValueArray& va = core::VA();
  const double year = days360(QStringLiteral("01.01.2014"), QStringLiteral("31.12.2014"));
  for (auto _ : state) {
    for (int row = 1; row <= kEntries; ++row) {
      QStringList& line = cells[static_cast<std::size_t>(row)];
      line[1] = QString::number(row);
      if (line[2] == QLatin1String("AL")) {
        double sum = 0;
        for (int col = 5; col < kCols; ++col) sum += line[col].toDouble();
        line[4] = sum == 0 ? QString() : QString::number(sum);
      } else {
        const double amount = line[4].toDouble();
        for (int k = 0; k < 5; ++k) {
          const double share = std::round(amount * days360(va(0, 12 + k), va(0, 17 + k)) / year);
          line[5 + k] = share == 0 ? QString() : QString::number(share, 'f', 0);
        }
      }
    }
    benchmark::DoNotOptimize(cells[1][5]);
  }
}
BENCHMARK(Pair_GeAllocationColumns_Baseline);

// The parents that saving the securities refreshes: the allocation sheets, the participation
// sheets and the main return.
struct Parent {
  const char* group;
  const char* code;
  const char* pages;
};
const Parent kParents[] = {{"EAL", "EA", "AB--"}, {"EA1", "EA", "AB--"}, {"EA2", "EA", "AB--"}, {"EA3", "EA", "AB--"},
                           {"B00", "B2", "A---"}, {"B01", "B2", "A---"}, {"B02", "B2", "A---"}, {"B03", "B2", "A---"},
                           {"B04", "B2", "A---"}, {"B05", "B2", "A---"}, {"GHS", "GH", "ABCD"}};

// A return whose parents of the securities are stored with values on their pages, the
// securities page open.
struct StoredParents {
  QTemporaryDir dir;
  std::optional<platform::Database> db;
  std::unique_ptr<core::CantonLayer> previous;

  StoredParents() {
    db.emplace(core::schema::createFormDataDb(dir.path() + QStringLiteral("/GE15J.MDB")).value());
    core::setFormDataDatabase([this] { return &*db; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    for (const auto& [column, value] : {std::pair{"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"},
                                        {"RegisterNr", "CH-660-0000001-1"}, {"LaufNr", "20150042"}})
      core::gFelder().Add(QLatin1String(column), QString::fromLatin1(value));
    (void)core::OpenFormRecordsets(*db, 1);
    previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    core::gProjekt().Kapital = true;
    core::cantonLayer().MakeMenuFormulare();
    for (const Parent& parent : kParents) {
      const QString group = QLatin1String(parent.group);
      const QString code = QLatin1String(parent.code);
      core::LesenDB(group + QLatin1Char(' ') + code, QLatin1String(parent.pages));
      core::ValueArrays& arrays = core::valueArrays(code == QLatin1String("GH"));
      for (int page = 0; page < 2; ++page)
        for (int i = 0; i < 40; ++i) {
          arrays.VA(page, i + 40) = QStringLiteral("Texte %1").arg(i);
          arrays.VN(page, i) = QStringLiteral("%1.50").arg(i * 100);
        }
      core::Speichern(code == QLatin1String("GH"), code, group, QLatin1String(parent.pages), false, true, true, true);
    }
    core::TaxForm& open = core::gTaxForm();
    open.Name = open.curName = QStringLiteral("WJ");
    open.DBField = open.curDBField = QStringLiteral("WJV");
  }
  ~StoredParents() {
    core::setCantonLayer(std::move(previous));
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::resetValueStore();
    core::resetTaxForms();
    core::resetFelder();
    core::gProjekt().menus().Clear();
  }
  QString path() const { return dir.path() + QStringLiteral("/GE15J.MDB"); }
};

void Pair_GeParentCascade_Ours(benchmark::State& state) {
  StoredParents stored;
  for (auto _ : state) {
    core::cantonLayer().ParentFormUpdate(QStringLiteral("WJ"), QStringLiteral("WJV"));
    benchmark::DoNotOptimize(core::valueStore().gUebergabeGH);
  }
}
BENCHMARK(Pair_GeParentCascade_Ours)->Unit(benchmark::kMillisecond);

// The same rows read, unscrambled, split, joined, scrambled and written back with plain bound
// SQL, one transaction per form, with the state row of each page.
void Pair_GeParentCascade_Baseline(benchmark::State& state) {
  StoredParents stored;
  bench::RawConnection raw(stored.path());
  const QChar sep(0xFF);
  for (auto _ : state) {
    for (const Parent& parent : kParents) {
      const QString group = QLatin1String(parent.group);
      raw.db().transaction();
      (void)raw.rows(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = 'A1' AND DBField = ?"), {group});
      for (const QChar letter : QLatin1String(parent.pages)) {
        if (letter == QLatin1Char('-')) continue;
        const QString kunde = QString(letter) + QLatin1Char('1');
        const auto rows = raw.rows(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"), {kunde, group});
        const QString plain = rows.empty() ? QString() : core::fnEnDeCr(rows.front().front().toString());
        const QStringList values = plain.split(sep);
        const QString memo = core::fnEnDeCr(values.join(sep));
        raw.run(QStringLiteral("UPDATE FORMULARE SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"), {memo, kunde, group});
        raw.run(QStringLiteral("UPDATE UEBERGABE SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"),
                {core::fnEnDeCr(values.mid(0, 30).join(sep)), kunde, group});
        raw.run(QStringLiteral("UPDATE ZUSTAND SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?"),
                {core::fnEnDeCr(QStringLiteral("E 01.03.2015")), kunde, group});
      }
      raw.db().commit();
    }
  }
}
BENCHMARK(Pair_GeParentCascade_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
