#include "bench/StoredMainForm.h"
#include "canton/lu/LuCantonLayer.h"
#include "core/Currency.h"
#include "core/FederalForms.h"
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
#include "forms/PageWindowState.h"
#include "platform/Database.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

const char* const kKinds[] = {"VA", "VN", "VR"};

// What the page window asks of the layer when the first participation sheet opens: its link
// table, the options of every text, numeric and computed field, and its first and last field.
void openAba() {
  core::setFederalForms(std::make_unique<core::FederalForms>());
  core::TaxForm& open = core::gTaxForm();
  open.DBField = QStringLiteral("ABA");
  open.Name = QStringLiteral("AB");
  open.page = QStringLiteral("A");
}

void Pair_LuPageTables_Ours(benchmark::State& state) {
  canton::lu::LuCantonLayer layer;
  openAba();
  const auto counts = layer.AnzahlFelder(QStringLiteral("ABA")).value();
  for (auto _ : state) {
    layer.MakeLinkedFields(QStringLiteral("ABA"), false);
    for (int k = 0; k < 3; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        layer.OptionCheck(QStringLiteral("ABA"), QLatin1String(kKinds[k]), i);
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
      }
    }
    benchmark::DoNotOptimize(layer.ErsteLetzteFelder(QStringLiteral("ABA")));
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_LuPageTables_Ours);

// The same rows added from a prepared vector, the answers looked up in one prebuilt QHash.
void Pair_LuPageTables_Baseline(benchmark::State& state) {
  canton::lu::LuCantonLayer layer;
  openAba();
  const auto counts = layer.AnzahlFelder(QStringLiteral("ABA")).value();
  layer.MakeLinkedFields(QStringLiteral("ABA"), false);
  std::vector<core::LinkedField> rows;
  const core::LinkedFields& links = core::gLinkedFields();
  for (int i = 1; i <= links.Count(); ++i) rows.push_back(links.Item(i));
  QHash<QString, QString> answers;
  for (int k = 0; k < 3; ++k) {
    for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
      layer.OptionCheck(QStringLiteral("ABA"), QLatin1String(kKinds[k]), i);
      answers.insert(QStringLiteral("ABA %1 %2").arg(QLatin1String(kKinds[k])).arg(i), forms::pageGlobals().gFieldAttribute);
    }
  }
  for (auto _ : state) {
    core::resetLinkedFields();
    for (const core::LinkedField& l : rows)
      core::gLinkedFields().Add(l.key, l.RelatedForms, l.Caption, l.IndexOfVD, 1, l.Linked, 0, l.IndexOfTab, l.Overwrite, 0);
    for (int k = 0; k < 3; ++k) {
      for (std::int16_t i = 0; i <= counts[static_cast<std::size_t>(k)]; ++i) {
        forms::pageGlobals().gFieldAttribute = answers.value(QStringLiteral("ABA %1 %2").arg(QLatin1String(kKinds[k])).arg(i));
        benchmark::DoNotOptimize(forms::pageGlobals().gFieldAttribute);
      }
    }
    forms::pageWindowState().gFirstField = QStringLiteral("A000");
    forms::pageWindowState().gLastField = QStringLiteral("A016");
    benchmark::DoNotOptimize(forms::pageWindowState().gLastField);
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_LuPageTables_Baseline);

// The Lucerne main return stored with texts and amounts on its four pages and open.
StoredMainForm openMainForm() {
  return StoredMainForm(std::make_unique<canton::lu::LuCantonLayer>(),
                        {QStringLiteral("LU15J.MDB"), QStringLiteral("Seite &1"), true, {}, FillTextsAndAmounts});
}

void Pair_LuReader_Ours(benchmark::State& state) {
  const StoredMainForm open = openMainForm();
  for (auto _ : state) {
    core::cantonLayer().KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
    benchmark::DoNotOptimize(core::GHVN()(2, 10));
  }
}
BENCHMARK(Pair_LuReader_Ours);

// The four stored strings unscrambled, split into plain vectors and the same defaults applied:
// the blank switches of pages A to C, the empty ones of page C and the two copied totals.
void Pair_LuReader_Baseline(benchmark::State& state) {
  const StoredMainForm open = openMainForm();
  std::vector<QVariant> stored;
  for (const QChar letter : QStringLiteral("ABCD"))
    stored.emplace_back(core::fnEnDeCr(core::ReadRecForm(letter, QStringLiteral("GHS"), QStringLiteral("FORMULARE")).value()));
  const QChar sep(0xFF);
  const std::vector<std::vector<int>> blank = {{0, 1, 2, 3}, {7, 24, 52}, {1, 61, 64, 66, 67, 68, 69, 70}};
  for (auto _ : state) {
    std::vector<QStringList> pages;
    for (const QVariant& value : stored) pages.push_back(core::fnEnDeCr(value).split(sep));
    for (std::size_t p = 0; p < blank.size(); ++p)
      for (const int i : blank[p])
        if (i < pages[p].size() && pages[p][i].trimmed().isEmpty()) pages[p][i] = QStringLiteral("1");
    QStringList& c = pages[2];
    for (int i = 29; i <= 45 && i < c.size(); ++i)
      if (c[i].isEmpty()) c[i] = QStringLiteral("1");
    if (c.size() > 166) c[0] = c[166];
    if (c.size() > 10) c[1] = c[10];
    benchmark::DoNotOptimize(pages);
  }
}
BENCHMARK(Pair_LuReader_Baseline);

}  // namespace
