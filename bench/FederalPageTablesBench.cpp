#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageGlobals.h"

#include <QHash>

#include <benchmark/benchmark.h>

#include <vector>

namespace {

// What the page reader asks of the federal forms when page D2A opens: its link table, and the
// attribute of every text and numeric field.
constexpr int kTexts = 86;
constexpr int kNumbers = 70;

void prepare() {
  core::gProjekt().setKanton(QStringLiteral("GE"));
  core::gTaxForm().DBField = core::gTaxForm().curDBField = QStringLiteral("DA2");
}

void Pair_FederalPageTables_Ours(benchmark::State& state) {
  prepare();
  federal::FederalCatalogue federal;
  const QString page = QStringLiteral("D2A");
  const QString va = QStringLiteral("VA");
  const QString vn = QStringLiteral("VN");
  for (auto _ : state) {
    federal.DefineFederalLinkedFields(page, false);
    int marked = 0;
    for (const auto& [kind, count] : {std::pair{&va, kTexts}, std::pair{&vn, kNumbers}}) {
      for (int i = 0; i <= count; ++i) {
        forms::pageGlobals().gFieldAttribute.clear();
        federal.FederalFieldAttribute(page, *kind, static_cast<std::int16_t>(i));
        marked += forms::pageGlobals().gFieldAttribute.isEmpty() ? 0 : 1;
      }
    }
    benchmark::DoNotOptimize(marked);
    benchmark::DoNotOptimize(core::gLinkedFields().Count());
  }
}
BENCHMARK(Pair_FederalPageTables_Ours);

// The same answers from one prebuilt hash, and the same entries added from a prebuilt vector.
void Pair_FederalPageTables_Baseline(benchmark::State& state) {
  prepare();
  federal::FederalCatalogue federal;
  federal.DefineFederalLinkedFields(QStringLiteral("D2A"), false);
  struct Row {
    QString key, related, caption;
    std::int16_t vd, tab;
    bool linked, overwrite;
  };
  std::vector<Row> rows;
  const core::LinkedFields& links = core::gLinkedFields();
  for (int i = 1; i <= links.Count(); ++i) {
    const core::LinkedField& l = links.Item(i);
    rows.push_back({l.key, l.RelatedForms, l.Caption, l.IndexOfVD, l.IndexOfTab, l.Linked, l.Overwrite});
  }
  QHash<QString, QString> answers;
  for (const auto& [kind, count] : {std::pair{"VA", kTexts}, std::pair{"VN", kNumbers}}) {
    for (int i = 0; i <= count; ++i) {
      forms::pageGlobals().gFieldAttribute.clear();
      federal.FederalFieldAttribute(QStringLiteral("D2A"), QLatin1String(kind), static_cast<std::int16_t>(i));
      answers.insert(QLatin1String(kind) + QString::number(i), forms::pageGlobals().gFieldAttribute);
    }
  }
  std::vector<QString> questions;
  for (const auto& [kind, count] : {std::pair{"VA", kTexts}, std::pair{"VN", kNumbers}})
    for (int i = 0; i <= count; ++i) questions.push_back(QLatin1String(kind) + QString::number(i));
  for (auto _ : state) {
    core::resetLinkedFields();
    core::LinkedFields& fields = core::gLinkedFields();
    for (const Row& row : rows) fields.Add(row.key, row.related, row.caption, row.vd, 1, row.linked, 0, row.tab, row.overwrite, 0);
    int marked = 0;
    for (const QString& question : questions) {
      forms::pageGlobals().gFieldAttribute = answers.value(question);
      marked += forms::pageGlobals().gFieldAttribute.isEmpty() ? 0 : 1;
    }
    benchmark::DoNotOptimize(marked);
    benchmark::DoNotOptimize(fields.Count());
  }
}
BENCHMARK(Pair_FederalPageTables_Baseline);

}  // namespace
