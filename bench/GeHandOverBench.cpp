/*
 * Times two Geneva jobs against plain code: writing the hand-over records of the allocation and
 * securities sheets, and finding a municipality's tax multiplier. FilledSheets puts both sheets,
 * their schedules and the cached records into the shared state, where the layer's writers and the
 * baseline's sums on doubles read them. Multipliers builds one client database, which both
 * multiplier benchmarks open. The sums follow fixed cell numbers, so the fill in FilledSheets and
 * the loops in the baseline have to be changed together.
 */
#include "bench/RawSql.h"
#include "canton/ge/GeCantonLayer.h"
#include "canton/ge/GeMultiplier.h"
#include "core/DbState.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleState.h"
#include "tests/support/QuietDialogs.h"

#include <QSqlQuery>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <cmath>
#include <optional>

namespace {

const QChar kCellSep(0xA6);

// The securities schedule of 200 lines of 28 cells, the values in cells 4, 5, 6 and 9.
QString securitiesList() {
  QString content = QStringLiteral("200") + kCellSep + kCellSep;
  for (int i = 0; i < 200; ++i) {
    QStringList cells(28);
    cells[0] = QStringLiteral("Titre %1").arg(i);
    cells[3] = QStringLiteral("%1.40").arg(1000 + i);
    cells[4] = QStringLiteral("%1.60").arg(1200 + i);
    cells[5] = QStringLiteral("%1").arg(300 + i);
    cells[8] = QStringLiteral("%1.50").arg(50 + i);
    content += cells.join(QLatin1Char('\t')) + kCellSep;
  }
  return content;
}

// The list sheet of the intercantonal allocation with its five rows and page B filled, and the
// securities sheet keeping its first list in the schedule, both in the page arrays; the
// records of the further allocation sheets in the cache.
struct FilledSheets {
  // The destructor puts this layer back and then resets the shared schedules, values and forms, so
  // that the next benchmark does not start with these cells.
  std::unique_ptr<core::CantonLayer> previous;
  // A message would wait for a click that never comes.
  std::unique_ptr<platform::Dialogs> previousDialogs = platform::setDialogs(std::make_unique<testing_support::QuietDialogs>());

  FilledSheets() {
    previous = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    // One page array holds both sheets at once, which works because their cells do not meet: in
    // VR(0, ...) the securities use 0 to 17 and the allocation 19 to 23.
    core::ValueArrays& p = core::valueStore().pages;
    const char* cantons[] = {"GE", "VD", "ZH", "BE", "FR"};
    for (int r = 0; r < 5; ++r) {
      p.VA(0, r + 2) = QLatin1String(cantons[r]);
      // The groups run on without a gap from cell 7 to cell 56, five rows in each.
      for (int g = 1; g <= 10; ++g) p.VA(0, 5 * g + 2 + r) = QStringLiteral("01.01.2014");
      p.VR(0, r + 19) = QStringLiteral("%1.25").arg(10000 * (r + 1));
      p.VN(0, r + 55) = QStringLiteral("%1.50").arg(100 * r);
      p.VN(0, r + 60) = QStringLiteral("%1.75").arg(2000 * r);
      for (int k : {1, 7, 25, 39}) p.VR(1, r + k) = QStringLiteral("%1.45").arg(5000 + r);
      for (int k : {31, 49}) p.VN(1, r + k) = QStringLiteral("%1").arg(700 + r);
    }
    // Must follow the loops above, since it fills only what they left empty. 113 is the highest
    // cell of this page that the baseline adds up.
    for (int i = 1; i <= 113; ++i)
      if (p.VN(1, i).isEmpty()) p.VN(1, i) = QStringLiteral("%1.5").arg(i);
    for (int i = 0; i < 18; ++i) p.VR(0, i) = QStringLiteral("%1.5").arg(1000 * i);
    p.VD(0, 4) = QStringLiteral("1");
    for (int i = 0; i < 5; ++i) {
      // Five blocks of eight cells. The value 400 is below 151 + 300 = 451, so the second operand
      // of the comparison decides here, unlike in the schedule's lines.
      p.VN(0, 8 * i + 107) = QStringLiteral("400");
      p.VN(0, 8 * i + 110) = QStringLiteral("150.5");
      p.VN(0, 8 * i + 112) = QStringLiteral("300");
    }
    schedules::Aufstellungen& lists = schedules::scheduleState().gAufstellungen;
    // Only the first list has lines; the two after it are defined but empty, and the block
    // starting at cell 107 supplies their values on the page.
    lists.Add(QStringLiteral("WJVWJAVN065")).Inhalt = securitiesList();
    lists.Add(QStringLiteral("WJVWJAVN105"));
    lists.Add(QStringLiteral("WJVWJAVN145"));
    // The allocation lists the checks of the sheet scan, defined and empty.
    lists.Add(QStringLiteral("EALEAAVA074"));
    lists.Add(QStringLiteral("EALEAAVA068"));
    for (const char* sheet : {"EA1", "EA2", "EA3"})
      for (const char* letter : {"A", "B"})
        core::setCachedUebergabe(QLatin1String(sheet), QLatin1String(letter), QStringLiteral("1500") + QChar(0xFF));
    // Makes the allocation's list sheet the current form before the writers are called.
    core::gTaxForm().curName = QStringLiteral("EA");
    core::gTaxForm().curDBField = QStringLiteral("EAL");
  }
  ~FilledSheets() {
    platform::setDialogs(std::move(previousDialogs));
    core::setCantonLayer(std::move(previous));
    schedules::resetScheduleState();
    core::resetValueStore();
    core::resetTaxForms();
  }
};

void Pair_GeHandOverWriters_Ours(benchmark::State& state) {
  FilledSheets sheets;
  for (auto _ : state) {
    // The writers are run one after the other on the same filled arrays, so a pass covers both
    // records that the baseline composes.
    core::cantonLayer().KantonWriteUebergabe(QStringLiteral("EA"));
    core::cantonLayer().KantonWriteUebergabe(QStringLiteral("WJ"));
    benchmark::DoNotOptimize(core::valueStore().gUebergabePages[0]);
  }
}
BENCHMARK(Pair_GeHandOverWriters_Ours);

// The same additions on plain doubles: every text through toDouble, each operand rounded, the
// items joined as plain number texts.
double whole(const QString& text) { return std::round(text.toDouble()); }
// A zero sum becomes an empty item rather than "0". The separator is still added by the caller, so
// the items after it keep their positions.
QString item(double sum) { return sum == 0 ? QString() : QString::number(sum, 'f', 0); }

void Pair_GeHandOverWriters_Baseline(benchmark::State& state) {
  FilledSheets sheets;
  const core::ValueArrays& p = core::valueStore().pages;
  const QString content = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("WJVWJAVN065"))->Inhalt;
  const QChar sep(0xFF);
  for (auto _ : state) {
    QString a;
    QString b;
    double s1 = 0, s2 = 0, g[5] = {0, 0, 0, 0, 0}, m1 = 0, m2 = 0, t[3] = {0, 0, 0};
    for (int r = 0; r < 5; ++r) {
      // The first row is GE and goes into g; the other four go into s1 and s2. For s1 they give
      // 2001 + 4001 + 6001 + 8001 = 20004, and the three cached sheets add 1500 each, making
      // 24504.
      if (p.VA(0, r + 2).left(2).toUpper() != QLatin1String("GE")) {
        s1 += whole(p.VN(0, r + 60));
        s2 += whole(p.VR(1, r + 39));
      } else {
        g[0] += whole(p.VR(0, r + 19));
        g[1] += whole(p.VR(1, r + 1));
        g[2] += whole(p.VR(1, r + 7));
        g[3] += whole(p.VN(1, r + 49));
        g[4] += whole(p.VR(1, r + 25));
      }
      // Negative amounts count as zero here, while the plain sums above take them with their sign.
      // The five rows give 10000 + 20000 + 30000 + 40000 + 50000 = 150000.
      m1 += whole(QString::number(std::max(0.0, p.VR(0, r + 19).toDouble())));
      // Both cells hold a date from the fill, so m2 stays 0 and its item comes out empty.
      if (p.VA(0, r + 42).trimmed().isEmpty() && p.VA(0, r + 37).trimmed() == QStringLiteral("x")) m2 += 1;
      t[0] += whole(QString::number(std::max(0.0, p.VR(1, r + 7).toDouble())));
      t[1] += whole(QString::number(std::max(0.0, p.VN(1, r + 49).toDouble())));
      t[2] += whole(QString::number(std::max(0.0, p.VR(1, r + 25).toDouble())));
    }
    for (const char* sheet : {"EA1", "EA2", "EA3"}) {
      // Index 0 reads the record cached under A and index 1 the one under B; section() takes the
      // text before the first separator, which is 1500.
      s1 += whole(core::Ueb_Read(0, QLatin1String(sheet)).section(sep, 0, 0));
      s2 += whole(core::Ueb_Read(1, QLatin1String(sheet)).section(sep, 0, 0));
    }
    // Both ends are included. Cells 55 to 59 hold 0.50 to 400.50 and give 1 + 101 + 201 + 301 +
    // 401 = 1005.
    auto range = [&p](int page, int from, int to) {
      double sum = 0;
      for (int i = from; i <= to; ++i) sum += whole(p.VN(page, i));
      return sum;
    };
    a += item(s1) + sep + item(range(0, 55, 59)) + sep;
    // Eleven groups of five texts, from cell 2 to cell 56. Each text is closed by the cell
    // separator and each group by the item separator, so a group stays one item of the record.
    for (int group = 0; group <= 10; ++group) {
      for (int r = 0; r < 5; ++r) a += p.VA(0, 5 * group + 2 + r) + kCellSep;
      a += sep;
    }
    a += item(m1) + sep + item(m2) + sep + item(g[0]) + sep;
    b += item(s2) + sep;
    // Groups are six cells apart but only five are added: 1 to 5, 7 to 11 and so on, leaving out
    // 6, 12 and the like. The next loop goes on in the same way from 79 up to 113.
    for (int k = 0; k <= 11; ++k) b += item(range(1, 6 * k + 1, 6 * k + 5)) + sep;
    for (int k = 0; k <= 5; ++k) b += item(range(1, 6 * k + 79, 6 * k + 83)) + sep;
    for (int i = 2; i <= 11; ++i) b += p.VA(1, i) + sep;
    for (int i = 73; i <= 77; ++i) b += p.VN(1, i) + sep;
    b += p.VN(1, 42) + sep + item(t[0]) + sep + item(t[1]) + sep + item(t[2]) + sep + p.VN(1, 24) + sep;
    for (int k = 1; k < 5; ++k) b += item(g[k]) + sep;

    // The securities: the schedule's lines, then the page's second block and the items.
    double w = 0;
    const QStringList parts = content.split(kCellSep);
    const int count = parts.value(0).toInt();
    // The second condition guards against a count larger than the lines present; the + 2 steps
    // over the count and the empty part.
    for (int i = 0; i < count && i + 2 < parts.size(); ++i) {
      const QStringList cells = parts.at(i + 2).split(QLatin1Char('\t'));
      const double other = whole(cells.value(4)) + whole(cells.value(8)) - whole(cells.value(5));
      w += std::floor(std::max(cells.value(3).toDouble(), other));
    }
    for (int i = 0; i < 5; ++i)
      w += std::floor(std::max(p.VN(0, 8 * i + 107).toDouble(),
                               whole(p.VN(0, 8 * i + 110)) + whole(p.VN(0, 8 * i + 112))));
    // Sums every step-th cell, both ends included: computed(0, 2, 2) takes cells 0 and 2, which
    // gives 1 + 2001 = 2002, and computed(2, 17, 3) takes 2, 5, 8, 11, 14 and 17.
    auto computed = [&p](int from, int to, int step) {
      double sum = 0;
      for (int i = from; i <= to; i += step) sum += whole(p.VR(0, i));
      return sum;
    };
    // The order of the items is the layout of the record. Two separators in a row after w leave
    // one item empty, and moving a term would shift the items behind it.
    QString wj = p.VN(0, 0) + sep + item(computed(0, 2, 2)) + sep + item(computed(3, 5, 2)) + sep +
                 item(computed(6, 8, 2)) + sep + item(w) + sep + sep + item(computed(2, 17, 3)) + sep + p.VR(0, 1) +
                 sep + item(whole(p.VN(0, 0)) + computed(0, 15, 3) + computed(2, 17, 3)) + sep +
                 item(whole(p.VN(0, 0)) + computed(0, 15, 3)) + sep + item(range(0, 3, 27)) + sep;
    benchmark::DoNotOptimize(a);
    benchmark::DoNotOptimize(b);
    benchmark::DoNotOptimize(wj);
  }
}
BENCHMARK(Pair_GeHandOverWriters_Baseline);

// A client database of 45 municipalities, each with multipliers of three years and two kinds.
struct Multipliers {
  QTemporaryDir dir;
  // Uses dir, so it has to be declared after it.
  QString path = dir.path() + QStringLiteral("/fiskaroJur.MDB");

  Multipliers() {
    std::vector<core::schema::SeedRow> rows;
    int key = 0;
    for (int g = 0; g < 45; ++g) {
      // The number is padded to two digits, which makes the 45 names equally long. A search by
      // length therefore returns them all and leaves the choice to the comparison of the text.
      rows.push_back({QStringLiteral("INSERT INTO VGemeinde (VGmdID, GmdName, BFSNr) VALUES (?, ?, ?)"),
                      {3100 + g, QStringLiteral("Commune-%1-sur-Rhône").arg(g, 2, 10, QLatin1Char('0')), 6600 + g}});
      for (int year : {12, 13, 14})
        for (int kind : {18, 19})
          rows.push_back({QStringLiteral("INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) "
                                         "VALUES (?, ?, ?, ?, ?)"),
                          {++key, year, 3100 + g, kind, 40.5 + g}});
    }
    (void)core::schema::createDatabase(path, core::schema::clientDbTables(2015), rows).value();
  }
};

// Built at the first call and shared by both benchmarks, so the file is made once and stays until
// the program ends.
Multipliers& multipliers() {
  static Multipliers made;
  return made;
}

// Written in lower case while the stored name starts with a capital, so only a comparison that
// ignores case finds it. It is row g = 37, with id 3137 and the multiplier 40.5 + 37 = 77.5.
const QString kWanted = QStringLiteral("commune-37-sur-rhône");

void Pair_GemeindeSteuerfuss_Ours(benchmark::State& state) {
  core::gProjekt().setYear(2015);
  // The lookup is given no database and works on this shared one. It is closed after the loop so
  // that it does not stay open for later benchmarks.
  core::gKundeDB().emplace(platform::Database::open(multipliers().path).value());
  for (auto _ : state) benchmark::DoNotOptimize(canton::ge::GemeindeSteuerfuss(QString(), 19, kWanted));
  core::gKundeDB().reset();
}
BENCHMARK(Pair_GemeindeSteuerfuss_Ours);

// The same two bound statements through plain queries prepared once.
void Pair_GemeindeSteuerfuss_Baseline(benchmark::State& state) {
  // Declared before the queries, which are destroyed first and so do not outlive their connection.
  bench::RawConnection raw(multipliers().path);
  QSqlQuery byName(raw.db());
  byName.prepare(QStringLiteral(
      "SELECT \"VGmdID\", \"GmdName\" FROM \"VGemeinde\" WHERE length(\"GmdName\") = length(?) ORDER BY rowid"));
  QSqlQuery multiplier(raw.db());
  multiplier.prepare(QStringLiteral("SELECT \"Steuerfuss\" FROM \"Fuss_VGmd\" WHERE \"VGmdID\" = ? AND \"JahrID\" = ? "
                                    "AND \"FussTypID\" = ? ORDER BY rowid"));
  for (auto _ : state) {
    byName.addBindValue(kWanted);
    byName.exec();
    // Stays 0 if no name matches; no municipality has that id, so the second query finds no row
    // and the result stays empty.
    qlonglong id = 0;
    while (byName.next())
      if (byName.value(1).toString().compare(kWanted, Qt::CaseInsensitive) == 0) {
        id = byName.value(0).toLongLong();
        break;
      }
    // The break leaves rows unread, so the statement is released here before it is bound and run
    // again in the next pass.
    byName.finish();
    multiplier.addBindValue(id);
    multiplier.addBindValue(14);
    multiplier.addBindValue(19);
    multiplier.exec();
    QString result;
    if (multiplier.next()) result = QString::number(multiplier.value(0).toDouble());
    multiplier.finish();
    benchmark::DoNotOptimize(result);
  }
}
BENCHMARK(Pair_GemeindeSteuerfuss_Baseline);

}  // namespace
