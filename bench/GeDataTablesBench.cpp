/*
 * Times three table-like jobs of the Geneva layer, each beside a plain Qt container doing
 * comparable work. The link table is rebuilt by the layer or put into a QHash from prepared rows;
 * the main form is read from storage or split from strings loaded beforehand; the schedule targets
 * are worked out by key or looked up finished. In the first and third pair the baseline gets its
 * data from the layer itself before timing starts, so both sides handle the same keys and values.
 */
#include "bench/StoredMainForm.h"
#include "canton/ge/GeCantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

// The link table of TRB (194 rows) against the same rows, prepared once, put into a QHash.
void Pair_GeLinkTable_Ours(benchmark::State& state) {
  canton::ge::GeCantonLayer layer;
  for (auto _ : state) {
    layer.MakeLinkedFields(QStringLiteral("TRB"), false);
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_GeLinkTable_Ours);

// The rows are copied out of the layer's own table before the loop. QString copies share their
// text, so a pass pays mainly for hashing the keys, creating the entries and setting their
// members.
void Pair_GeLinkTable_Baseline(benchmark::State& state) {
  canton::ge::GeCantonLayer layer;
  layer.MakeLinkedFields(QStringLiteral("TRB"), false);
  struct Row {
    QString key, target, caption;
    std::int16_t cell, tab;
    bool overwrite;
  };
  std::vector<Row> rows;
  const core::LinkedFields& links = core::gLinkedFields();
  // Item() counts from 1, so the last row is Count() itself.
  for (int i = 1; i <= links.Count(); ++i) {
    const core::LinkedField& l = links.Item(i);
    rows.push_back({l.key, l.RelatedForms, l.Caption, l.IndexOfVD, l.IndexOfTab, l.Overwrite});
  }
  for (auto _ : state) {
    QHash<QString, core::LinkedField> table;
    for (const Row& row : rows) {
      // operator[] creates the entry on first use, and a repeated key would overwrite the earlier
      // one. The reference is good only until the next insertion, which is why it is taken anew
      // for each row.
      core::LinkedField& l = table[row.key];
      l.key = row.key;
      l.RelatedForms = row.target;
      l.Caption = row.caption;
      l.IndexOfVD = row.cell;
      l.IndexOfTab = row.tab;
      l.Overwrite = row.overwrite;
      l.Linked = true;
      l.IndexOfPage = -1;
      l.setBitInVD(1);
    }
    benchmark::DoNotOptimize(table.size());
  }
}
BENCHMARK(Pair_GeLinkTable_Baseline);

// An open return whose main form is stored with its four pages, and the master data.
StoredMainForm openMainForm() {
  // The object is built directly in the caller, without a copy or move. The caller has to keep it
  // in scope for as long as it reads the stored form.
  return StoredMainForm(std::make_unique<canton::ge::GeCantonLayer>(),
                        {QStringLiteral("GE15J.MDB"), QStringLiteral("Déclaration"), false,
                         {{"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"},
                          {"RegisterNr", "CH-660-0000001-1"}, {"LaufNr", "20150042"}},
                         [](core::ValueArrays& main) {
                           // The fill leaves 40 texts, 60 numbers and 35 flags on each page,
                           // enough for the fixed cell numbers that the plain reader sets.
                           for (int page = 0; page < core::kPageRows; ++page) {
                             for (int i = 0; i < 40; ++i) main.VA(page, i) = QStringLiteral("Texte %1").arg(i);
                             for (int i = 0; i < 60; ++i) main.VN(page, i) = QStringLiteral("%1.50").arg(i * 1000);
                             for (int i = 0; i < 35; ++i) main.VD(page, i) = QStringLiteral("1");
                           }
                         }});
}

void Pair_GeReader_Ours(benchmark::State& state) {
  const StoredMainForm open = openMainForm();
  for (auto _ : state) {
    // Fills the shared main form arrays from the four stored pages; cell 15 of page A, looked at
    // next, is also one of the cells the baseline sets.
    core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    benchmark::DoNotOptimize(core::GHVA()(0, 15));
  }
}
BENCHMARK(Pair_GeReader_Ours);

// The four stored strings unscrambled, split into plain vectors and the same cells set.
void Pair_GeReader_Baseline(benchmark::State& state) {
  const StoredMainForm open = openMainForm();
  std::vector<QVariant> stored;
  // The strings are loaded before timing, so the loop pays for fnEnDeCr, the split and the changed
  // cells, but not for the database.
  for (const QChar letter : QStringLiteral("ABCD"))
    stored.emplace_back(core::fnEnDeCr(core::ReadRecForm(letter, QStringLiteral("GHS"), QStringLiteral("FORMULARE")).value()));
  const QChar sep(0xFF);
  for (auto _ : state) {
    std::vector<QStringList> pages;
    for (const QVariant& value : stored) pages.push_back(core::fnEnDeCr(value).split(sep));
    QStringList& a = pages[0];
    // Indexing does not lengthen a QStringList, so page A must split into at least 52 cells for
    // index 51 to exist.
    for (const int i : {31, 32, 15, 51}) a[i] = QStringLiteral("x");
    for (QStringList& page : pages)
      for (int i = 0; i < 30; ++i)
        if (page[i].trimmed().isEmpty()) page[i] = QStringLiteral("1");
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(Pair_GeReader_Baseline);

// A key joins the three-character group, the two-letter form code and the cell name: "EALEAAVA074"
// is EAL, EA and AVA074. The literals are joined before the split, so each line but the last needs
// its trailing space, or two keys would run together. The static list is split once, at the first
// call.
const QStringList& scheduleKeys() {
  static const QStringList keys = QStringLiteral(
      "TRLTRAVX000 TRLTRAVX001 EBLEBAVA065 VBLVBAVA065 EB1EBAVA065 VB1VBAVA065 EB2EBAVA065 VB2VBAVA065 EB3EBAVA065 "
      "VB3VBAVA065 EALEAAVA074 VALVAAVA074 EA1EAAVA074 VA1VAAVA074 EA2EAAVA074 VA2VAAVA074 EA3EAAVA074 VA3VAAVA074 "
      "EBLEBAVA063 VBLVBAVA063 EB1EBAVA063 VB1VBAVA063 EB2EBAVA063 VB2VBAVA063 EB3EBAVA063 VB3VBAVA063 EALEAAVA068 "
      "VALVAAVA068 EA1EAAVA068 VA1VAAVA068 EA2EAAVA068 VA2VAAVA068 EA3EAAVA068 VA3VAAVA068 QEAQEAVX000 B3LB3AVX001 "
      "B3LB3AVX000 B31B3AVX000 B32B3AVX000 B33B3AVX000 B34B3AVX000 B35B3AVX000 B36B3AVX000 B37B3AVX000 AALAAAVX000 "
      "AALAAAVX001 AALAAAVX002 H00HHAVX010 V00VHAVX010 H00HHAVX000 V00VHAVX000 H00HHAVX011 V00VHAVX011 H00HHAVX001 "
      "V00VHAVX001 H00HHAVX012 V00VHAVX012 H00HHAVX002 V00VHAVX002 H00HHAVX013 V00VHAVX013 H00HHAVX003 V00VHAVX003 "
      "H00HHAVX014 V00VHAVX014 H00HHAVX004 V00VHAVX004 VPLVPAVX000 BLLBLAVX000 SJVSJAVA092 SJVSJAVA002 SJVSJAVA032 "
      "SJVSJAVA062 WJVWJAVA002 WJVWJAVA017 WJVWJAVA026 WJVWJAVN065 B00B2AVX000 B01B2AVX000 B02B2AVX000 B03B2AVX000 "
      "B04B2AVX000 B05B2AVX000 WJVWJAVN105 WJVWJAVN145").split(QLatin1Char(' '));
  return keys;
}

// The 85 target specs against 85 lookups of the finished strings in a QHash.
void Pair_GeScheduleTargets_Ours(benchmark::State& state) {
  canton::ge::GeCantonLayer layer;
  for (auto _ : state)
    for (const QString& key : scheduleKeys()) benchmark::DoNotOptimize(layer.AufstellungFeldZiel(key));
}
BENCHMARK(Pair_GeScheduleTargets_Ours);

void Pair_GeScheduleTargets_Baseline(benchmark::State& state) {
  canton::ge::GeCantonLayer layer;
  QHash<QString, QString> table;
  // The stored values are the layer's own answers, so the loop measures only the lookup of a
  // result that is already made.
  for (const QString& key : scheduleKeys()) table.insert(key, layer.AufstellungFeldZiel(key));
  for (auto _ : state)
    for (const QString& key : scheduleKeys()) benchmark::DoNotOptimize(table.value(key));
}
BENCHMARK(Pair_GeScheduleTargets_Baseline);

}  // namespace
