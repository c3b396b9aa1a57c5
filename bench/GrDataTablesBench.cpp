/*
 * Times two jobs of the Graubünden layer, each beside a plain counterpart: building the link table
 * and field options of page ABA, and reading the stored main form. The counterparts take their
 * input from the same layer or the same stored return before the loop starts, so that both sides
 * handle the same data. Results pass through shared globals: the link table, the field attribute
 * of the page globals and the main form arrays. A pass therefore overwrites what the one before it
 * left, and the benchmarks cannot run side by side.
 */
#include "bench/StoredMainForm.h"
#include "canton/gr/GrCantonLayer.h"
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
#include "forms/PageGlobals.h"
#include "platform/Database.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

// What the page reader asks of the layer when ABA opens: its link table and the options of
// every text and numeric field.
void askAba(core::CantonLayer& layer, const std::array<std::int16_t, 3>& counts) {
  layer.MakeLinkedFields(QStringLiteral("ABA"), false);
  for (const auto& [kind, count] : {std::pair{"VA", counts[0]}, {"VN", counts[1]}}) {
    // The counts are last indexes, not sizes, so the loop includes the end: a count of 5 asks for
    // the six fields 0 to 5.
    for (std::int16_t i = 0; i <= count; ++i) {
      // The answer comes back in gFieldAttribute and not as a return value. The next call
      // overwrites it, so it has to be read right here.
      layer.OptionCheck(QStringLiteral("ABA"), QLatin1String(kind), i);
      benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
    }
  }
}

void Pair_GrPageTables_Ours(benchmark::State& state) {
  canton::gr::GrCantonLayer layer;
  // Fetched once outside the loop, so that finding the field counts is not part of the measured
  // time.
  const auto counts = layer.AnzahlFelder(QStringLiteral("ABA")).value();
  for (auto _ : state) {
    askAba(layer, counts);
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_GrPageTables_Ours);

// The same rows added from a prepared vector, the answers looked up in one prebuilt QHash.
void Pair_GrPageTables_Baseline(benchmark::State& state) {
  canton::gr::GrCantonLayer layer;
  const auto counts = layer.AnzahlFelder(QStringLiteral("ABA")).value();
  // Runs the layer once to obtain the rows and answers that the loop then replays.
  layer.MakeLinkedFields(QStringLiteral("ABA"), false);
  std::vector<core::LinkedField> rows;
  const core::LinkedFields& links = core::gLinkedFields();
  // Item counts from 1, so the last row is at Count(). The rows are copied out because the loop
  // empties the very table they come from.
  for (int i = 1; i <= links.Count(); ++i) rows.push_back(links.Item(i));
  QHash<QString, QString> answers;
  for (const auto& [kind, count] : {std::pair{"VA", counts[0]}, {"VN", counts[1]}}) {
    for (std::int16_t i = 0; i <= count; ++i) {
      layer.OptionCheck(QStringLiteral("ABA"), QLatin1String(kind), i);
      // Each answer is saved under form, kind and index, for example "ABA VN 3", before the next
      // OptionCheck replaces it.
      answers.insert(QStringLiteral("ABA %1 %2").arg(QLatin1String(kind)).arg(i), forms::pageGlobals().gFieldAttribute);
    }
  }
  for (auto _ : state) {
    // Empties the table first, so that every pass adds the rows to an empty table and the final
    // count stays the same.
    core::resetLinkedFields();
    for (const core::LinkedField& l : rows)
      core::gLinkedFields().Add(l.key, l.RelatedForms, l.Caption, l.IndexOfVD, 1, l.Linked, 0, l.IndexOfTab, l.Overwrite, 0);
    for (const auto& [kind, count] : {std::pair{"VA", counts[0]}, {"VN", counts[1]}}) {
      for (std::int16_t i = 0; i <= count; ++i) {
        // Writes to the same global that OptionCheck uses. Building the key text is part of the
        // measured lookup.
        forms::pageGlobals().gFieldAttribute = answers.value(QStringLiteral("ABA %1 %2").arg(QLatin1String(kind)).arg(i));
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
      }
    }
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_GrPageTables_Baseline);

// An open return whose main form is stored with its four pages, and the master data.
StoredMainForm openMainForm() {
  // The object is built directly in the caller's variable, with no copy or move of the open return
  // in between.
  return StoredMainForm(std::make_unique<canton::gr::GrCantonLayer>(),
                        {QStringLiteral("GR15J.MDB"), QStringLiteral("Formular 11a"), true,
                         {{"BeginnGJahr", "01.01.2015"}, {"EndeGJahr", "31.12.2015"}, {"RegisterNr", "CHE-123.456.789"}},
                         FillTextsAndAmounts});
}

void Pair_GrReader_Ours(benchmark::State& state) {
  const StoredMainForm open = openMainForm();
  // Not named again below, but it must live until the loop ends, because KantonLesen reads the
  // main form stored through it.
  for (auto _ : state) {
    core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    benchmark::DoNotOptimize(core::GHVA()(0, 6));
  }
}
BENCHMARK(Pair_GrReader_Ours);

// The four stored strings unscrambled, split into plain vectors, the same cells set and the
// same switch defaults applied.
void Pair_GrReader_Baseline(benchmark::State& state) {
  const StoredMainForm open = openMainForm();
  std::vector<QVariant> stored;
  // Each page text is put through fnEnDeCr here and again in the loop. The function works in both
  // directions, so the second call gives back the plain text, and the loop pays for one
  // unscrambling per page as a reader does.
  for (const QChar letter : QStringLiteral("ABCD"))
    stored.emplace_back(core::fnEnDeCr(core::ReadRecForm(letter, QStringLiteral("GHS"), QStringLiteral("FORMULARE")).value()));
  const QChar sep(0xFF);
  // The last switch index of the pages A to D. For page B the value 25 covers the 26 cells 0 to
  // 25.
  const int switches[] = {3, 25, 3, 9};
  for (auto _ : state) {
    std::vector<QStringList> pages;
    // Split anew in every pass, because the steps below change the cells.
    for (const QVariant& value : stored) pages.push_back(core::fnEnDeCr(value).split(sep));
    QStringList& a = pages[0];
    // The length of the list depends on the stored text, so each index is checked before it is
    // written.
    for (const int i : {6, 44, 45})
      if (i < a.size()) a[i] = QStringLiteral("x");
    // Fills empty switch cells with "1" and leaves filled ones alone. The second bound stops at
    // the end of a page that has fewer cells than switches.
    for (std::size_t p = 0; p < pages.size(); ++p)
      for (int i = 0; i <= switches[p] && i < pages[p].size(); ++i)
        if (pages[p][i].isEmpty()) pages[p][i] = QStringLiteral("1");
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(Pair_GrReader_Baseline);

}  // namespace
