/*
 * Times two groups of Graubünden form calculations, each beside a baseline that does comparable
 * string and number work with plain Qt. Fixtures fill the value arrays and the cached records
 * once, before the timed loop, and inputsOf turns those records into the callbacks that the
 * calculations get as their inputs. Each pass then works on new copies of the filled arrays, so it
 * never meets the results of the pass before. The callbacks refer to members of the fixture, so a
 * fixture has to stay in place while they are in use.
 */
#include "canton/gr/GrAssociationReturn.h"
#include "canton/gr/GrHoldingForms.h"
#include "canton/gr/GrListForms.h"
#include "canton/gr/GrPartnershipForms.h"
#include "core/ValueStore.h"

#include <QHash>
#include <QStringList>

#include "GeValueFill.h"
#include "bench/GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <utility>
#include <vector>

namespace {

const QString kSep(QChar(0xFF));
const QChar kCell(0xA6);

using bench::flags;
using bench::set;

using bench::record;

// The result keeps a reference to the hash passed in, not a copy, so the hash must outlive it and
// a temporary must not be passed.
canton::gr::GrCalcInputs inputsOf(const QHash<QString, QString>& records) {
  canton::gr::GrCalcInputs in;
  in.item = [&records](const QString& group, int page, int n) {
    // The page number becomes a letter in the key: group HJ0 with page 1 looks up "HJ0 B".
    const QStringList items = records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(kSep);
    // Items count from 1, so n must not be 0. The piece after the last separator is never handed
    // out. An unknown key splits into one empty piece, which makes the limit 0 and gives an empty
    // string for n = 1 and above.
    return n <= items.size() - 1 ? items.at(n - 1) : QString();
  };
  in.master = [](const QString& column) {
    return column == QLatin1String("RegisterNr") ? QStringLiteral("CH-350") : QStringLiteral("Tannberg");
  };
  // Writes to the master data are dropped, so one pass cannot change what the next one reads.
  in.setMaster = [](const QString&, const QString&) {};
  in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
  in.street = [] { return QStringLiteral("Sagaweg 7"); };
  in.municipality = QStringLiteral("Tannberg");
  in.municipalityPostcode = QStringLiteral("7099");
  in.taxOffice = QStringLiteral("Steueramt Tannberg, Dorfplatz 1");
  in.year = 2015;
  return in;
}

// Filled forms VE, KJ, HB and GO with the records of the forms they read cached, every
// switch on.
struct SubForms {
  core::ValueArrays ve = core::ValueStore().pages;
  core::ValueArrays kj = core::ValueStore().pages;
  core::ValueArrays hb = core::ValueStore().pages;
  core::ValueArrays go = core::ValueStore().pages;
  core::ValueArrays gh = core::ValueStore().mainForm;
  QHash<QString, QString> records;
  canton::gr::GrCalcInputs in;

  SubForms() {
    // Ten groups of six items, a canton or country code and five blanks, fill items 1 to 60. The
    // two amounts appended below therefore land on items 61 and 62, and a change to the group size
    // would shift them.
    QStringList hj;
    for (int i = 0; i < 10; ++i) hj << QLatin1String(i % 3 == 0 ? "GR" : i % 3 == 1 ? "ZH" : "AU") << "" << "" << ""
                                    << "" << "";
    records = {{QStringLiteral("HJ0 A"), record(hj << "10000" << "400000")},
               {QStringLiteral("HJ0 B"), record({"1", "200", "300", "400"})},
               {QStringLiteral("WJV A"), record({"20000", "50000", "1500", "", "", "666", "", "", "", "50"})},
               {QStringLiteral("HBL A"), record({"70000", "", "", "ü", "90000"})},
               {QStringLiteral("SJV A"), record({"50000", "800"})},
               {QStringLiteral("SJV B"), record({"20000", "200", "3000"})}};
    // The number is padded to two digits, giving the ten keys "H00 A" to "H09 A".
    for (int i = 0; i < 10; ++i) records.insert(QStringLiteral("H%1 A").arg(i, 2, 10, QLatin1Char('0')), record({"1000"}));
    for (core::ValueArrays* form : {&ve, &kj, &hb, &go})
      for (int page = 0; page < core::kPageRows; ++page) flags(form->VD, page, 0, 40);
    set(ve, {{"AVA044", "01.07.2014"}, {"AVA045", "31.12.2014"}, {"BVN000", "100000"}, {"BVN004", "3000"},
             {"BVN030", "80000"}, {"BVN032", "30000"}, {"CVN010", "120000"}, {"CVN006", "1000"}, {"DVN000", "-100"},
             {"DVN001", "30"}});
    set(kj, {{"BVN000", "100000"}, {"BVN008", "2000"}, {"CVN020", "500"}, {"DVN000", "60"}, {"DVN007", "40"},
             {"DVN056", "60"}, {"DVN063", "40"}, {"AVA012", "1.1.14"}});
    set(hb, {{"BVN000", "1000"}, {"BVN001", "-200"}, {"BVN024", "3000"}, {"BVN044", "2000"}, {"BVN066", "1000"},
             {"AVN019", "3"}, {"AVN020", "1"}});
    set(go, {{"AVN000", "10000"}, {"AVN015", "2000"}});
    gh.VA(3, 13) = QStringLiteral("ü");
    in = inputsOf(records);
  }

  // Works on the caller's arrays and leaves the filled forms as they are, so one const fixture
  // serves every pass. The main form gh is only an input to the HB calculation.
  void run(core::ValueArrays& veWork, core::ValueArrays& kjWork, core::ValueArrays& hbWork, core::ValueArrays& goWork) const {
    canton::gr::KalkVEOn(veWork, in, false);
    canton::gr::KalkKJOn(kjWork, in);
    canton::gr::KalkHBOn(hbWork, gh, in);
    canton::gr::KalkGOOn(goWork, in);
  }
};

void Pair_GrSubForms_Ours(benchmark::State& state) {
  const SubForms forms;
  for (auto _ : state) {
    // The copies belong inside the loop: without them the second pass would calculate on fields
    // the first had already written. Their cost is part of the measured time.
    core::ValueArrays ve = forms.ve;
    core::ValueArrays kj = forms.kj;
    core::ValueArrays hb = forms.hb;
    core::ValueArrays go = forms.go;
    forms.run(ve, kj, hb, go);
    benchmark::DoNotOptimize(ve.VR(2, 1));
  }
}
BENCHMARK(Pair_GrSubForms_Ours);

using bench_fields::Field;
using bench_fields::touch;
using bench_fields::writtenFields;

// The same array copies (one per form and one for its stored result) and the same work per
// written field.
void Pair_GrSubForms_Baseline(benchmark::State& state) {
  const SubForms forms;
  // One untimed run finds the fields to touch: writtenFields gets each form as filled and as
  // calculated. The baseline's work thus follows the calculations when they come to write more or
  // fewer fields.
  core::ValueArrays ve = forms.ve, kj = forms.kj, hb = forms.hb, go = forms.go;
  forms.run(ve, kj, hb, go);
  const auto veFields = writtenFields(forms.ve, ve);
  const auto kjFields = writtenFields(forms.kj, kj);
  const auto hbFields = writtenFields(forms.hb, hb);
  const auto goFields = writtenFields(forms.go, go);
  for (auto _ : state) {
    // The pairs hold pointers, so building this list copies neither arrays nor field lists.
    for (const auto& [form, fields] : {std::pair{&forms.ve, &veFields}, std::pair{&forms.kj, &kjFields},
                                       std::pair{&forms.hb, &hbFields}, std::pair{&forms.go, &goFields}}) {
      core::ValueArrays stored = *form;
      core::ValueArrays work = stored;
      touch(work, *fields);
      stored = std::move(work);
      benchmark::DoNotOptimize(stored.VN(1, 0));
    }
  }
}
BENCHMARK(Pair_GrSubForms_Baseline);

// A securities schedule of 400 entries held in memory.
struct Securities {
  QString content;
  canton::gr::GrScheduleAccess access;
  QHash<QString, QString> records{{QStringLiteral("D2L A"), record({"11", "22", "", "44", "", "66"})}};
  // The initializer binds to records, so records has to stay declared above it.
  canton::gr::GrCalcInputs in = inputsOf(records);
  core::ValueArrays wj = core::ValueStore().pages;

  Securities() {
    // The head is the entry count and an empty cell, which puts the first entry at cell 2 once
    // tabs and cell marks are split alike.
    content = QStringLiteral("400") + kCell + kCell;
    // Every entry has seven tab-separated fields, and %1 fills three of them. Entry 5 reads Titel
    // 5, 5, 5, CHF, 500, 00, 50; entries whose number is not a multiple of 5 carry D instead of
    // 00.
    for (int r = 1; r <= 400; ++r)
      content += QStringLiteral("Titel %1\t%1\t%1\tCHF\t%2\t%3\t%4").arg(r).arg(100 * r).arg(r % 5 ? "D" : "00").arg(10 * r) +
                 kCell;
    access.reservedTotal = [](const QString&, const QString&, int, int) { return QStringLiteral("12345"); };
    // Captures this, so the object must not be copied or moved and then outlived by the copy.
    access.content = [this](const QString&) { return content; };
    access.layout = [](const QString&) { return QStringLiteral("49¦7¦¦"); };
    for (int page = 0; page < core::kPageRows; ++page) flags(wj.VD, page, 0, 10);
  }
};

void Pair_GrSecuritiesSheets_Ours(benchmark::State& state) {
  const Securities list;
  for (auto _ : state) {
    core::ValueArrays wj = list.wj;
    canton::gr::KalkWJOn(wj, list.in, list.access, true);
    for (std::int16_t sheet = 1; sheet <= 10; ++sheet) {
      core::ValueArrays wm = list.wj;
      canton::gr::KalkWMOn(wm, list.in, list.access, sheet);
      benchmark::DoNotOptimize(wm.VR(0, 0));
    }
  }
}
BENCHMARK(Pair_GrSecuritiesSheets_Ours);

// The same content split with QString::split once per sheet, the same cells set and the same
// column totals summed with toDouble.
void Pair_GrSecuritiesSheets_Baseline(benchmark::State& state) {
  const Securities list;
  for (auto _ : state) {
    core::ValueArrays wj = list.wj;
    // Splitting on the cell mark alone keeps each entry whole: two head cells, 400 entries and the
    // empty piece after the last mark make 403.
    benchmark::DoNotOptimize(QString(list.content).split(kCell).size());
    for (int sheet = 1; sheet <= 10; ++sheet) {
      core::ValueArrays wm = list.wj;
      QString content = list.content;
      content.replace(QLatin1Char('\t'), kCell);
      const QStringList fields = content.split(kCell);
      // A sheet takes 36 entries: sheet 1 covers 49 to 84, and sheet 10 starts at 373 and stops at
      // 400 after 28 entries.
      const int first = 36 * sheet + 13;
      for (int r = first; r <= first + 35 && r <= 400; ++r) {
        const int m = r - first;
        // Skips the two head cells and seven cells for each earlier entry. Entry 49 starts at 7 *
        // 48 + 2 = 338.
        const qsizetype at = 7 * qsizetype(r - 1) + 2;
        wm.VA(0, 5 * m) = fields.at(at).trimmed();
        wm.VA(0, 5 * m + 2) = fields.at(at + 1).trimmed();
        wm.VN(0, 3 * m) = fields.at(at + 2).trimmed();
        wm.VA(0, 5 * m + 3) = fields.at(at + 3).trimmed();
        wm.VN(0, 3 * m + 1) = fields.at(at + 4).trimmed();
        wm.VA(0, 5 * m + 4) = fields.at(at + 5).trimmed();
        wm.VN(0, 3 * m + 2) = fields.at(at + 6).trimmed();
      }
      for (int i = 0; i <= 2; ++i) {
        double total = 0;
        // Each total adds 36 cells, three apart. On sheet 1 the first column holds the entry
        // numbers 49 to 84, so VR(0, 0) becomes 2394. Text that is not a number counts as 0.
        for (int j = i; j <= i + 105; j += 3) total += wm.VN(0, j).toDouble();
        wm.VR(0, i) = QString::number(total, 'f', 0);
      }
      benchmark::DoNotOptimize(wm.VR(0, 0));
    }
  }
}
BENCHMARK(Pair_GrSecuritiesSheets_Baseline);

}  // namespace
