/*
 * Times the computation of one open allocation sheet that draws on the other sheets' records, once
 * through the canton layer and once by calling KalkFormIJOn with inputs read by plain SQL. Both
 * benchmarks build a StoredSheets, which opens, fills, computes and saves six sheets and then
 * leaves I02 open. Layer, value store and form state are shared by the process, so its destructor
 * puts the former layer back and resets the stores.
 */
#include "bench/RawSql.h"
#include "canton/common/SheetInputs.h"
#include "canton/fr/FrCantonLayer.h"
#include "canton/fr/FrSheets.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/LesenDB.h"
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

#include <memory>
#include <optional>

namespace {

const QChar kSep(0xFF);
const char* const kSheets[] = {"IJA", "I01", "I02", "I03", "I04", "I05"};

// A company's return with its six allocation sheets stored, each with values in its five columns
// and its record, and the third sheet open.
struct StoredSheets {
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/FR15J.MDB");
  std::optional<platform::Database> db;
  // Owns the layer that was active before, until the destructor hands it back.
  std::unique_ptr<core::CantonLayer> previous;

  StoredSheets() {
    db.emplace(std::move(core::schema::createFormDataDb(path)).value());
    core::setFormDataDatabase([this] { return &*db; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    for (const char* column : {"RegisterNr", "NameSt", "VornameSt", "BeginnGJahr", "EndeGJahr"})
      core::gFelder().Add(QLatin1String(column), QString());
    (void)core::OpenFormRecordsets(*db, 1);
    (void)core::OpenReturnRecordsets(*db, 1);
    core::gProjekt().Kapital = true;
    core::gProjekt().setYear(2015);
    previous = core::setCantonLayer(std::make_unique<canton::fr::FrCantonLayer>());
    core::cantonLayer().MakeMenuFormulare();
    core::valueStore().mainForm.VN(2, 36) = QStringLiteral("250000");
    for (int sheet = 0; sheet < 6; ++sheet) {
      const QString group = QLatin1String(kSheets[sheet]);
      open(group);
      core::ValueArrays& arrays = core::valueStore().pages;
      // Gives each sheet its own numbers: for I02, where sheet is 2, index 23 starts as 3000 + 13
      // * 23 = 3299.
      for (int i = 0; i < 120; ++i) arrays.VN(0, i) = QString::number(1000 * (sheet + 1) + 13 * i);
      // j from 0 to 4 reaches the indices 5, 7, 9, 11 and 13; the first gets FR, the other four
      // VD.
      for (int j = 0; j < 5; ++j) arrays.VA(0, 2 * j + 5) = j == 0 ? QStringLiteral("FR") : QStringLiteral("VD");
      for (const int flag : {1, 2, 3, 4, 6, 7, 8, 9, 10}) arrays.VD(0, flag) = QStringLiteral("1");
      if (sheet == 0) arrays.VA(0, 17) = QStringLiteral("Siège");
      core::cantonLayer().KalkForm(QStringLiteral("IJ"));
      core::Speichern(false, QStringLiteral("IJ"), group, QStringLiteral("A---"), false, true, true, true);
    }
    // The loop ends with I05 open, while both benchmarks compute I02.
    open(QStringLiteral("I02"));
  }
  ~StoredSheets() {
    core::setCantonLayer(std::move(previous));
    core::resetFormRecordsets();
    // The registered function captured this, so it has to be replaced before the object is gone.
    core::setFormDataDatabase({});
    core::resetValueStore();
    core::resetTaxForms();
    core::resetFelder();
    core::gProjekt().menus().Clear();
  }
  static void open(const QString& group) {
    core::LesenDB(group + QStringLiteral(" IJ"), QStringLiteral("A---"));
    core::TaxForm& form = core::gTaxForm();
    form.Name = form.curName = QStringLiteral("IJ");
    form.DBField = form.curDBField = group;
    form.Pages = QStringLiteral("A---");
  }
};

// The open sheet computed through the layer: its totals over the five other sheets' stored records.
void Pair_FrAllocation_Ours(benchmark::State& state) {
  StoredSheets stored;
  for (auto _ : state) {
    core::cantonLayer().KalkForm(QStringLiteral("IJ"));
    benchmark::DoNotOptimize(core::valueStore().pages.VN(0, 23));
  }
}
BENCHMARK(Pair_FrAllocation_Ours)->Unit(benchmark::kMicrosecond);

// The same routine on the open sheet with the other sheets' records read by a plain bound
// statement and unscrambled on every run.
void Pair_FrAllocation_Baseline(benchmark::State& state) {
  StoredSheets stored;
  bench::RawConnection raw(stored.path);
  canton::SheetInputs in = canton::sheetInputs("IJ");
  // Must name the sheet the fixture left open, since pages holds that sheet's values.
  in.group = QStringLiteral("I02");
  QHash<QString, QStringList> records;
  // n counts from 1 and the list from 0, so n = 1 reads the first entry. An unknown group or a
  // position past the end yields an empty text. The page is ignored because only page A rows are
  // loaded.
  in.item = [&records](const QString& group, int, int n) { return records.value(group).value(n - 1); };
  for (auto _ : state) {
    // Emptied and refilled in each pass, so query, unscrambling and splitting all count towards
    // the measured time.
    records.clear();
    // 'A1' joins page letter A and return number 1, which the fixture sets; they must change
    // together. split keeps empty parts, so a blank field still holds its position in the record.
    for (const auto& row : raw.rows(QStringLiteral("SELECT DBField, Wert FROM UEBERGABE WHERE Kunde_Nr = 'A1'")))
      records.insert(row.at(0).toString().trimmed(), core::fnEnDeCr(row.at(1).toString()).split(kSep));
    core::ValueArrays& pages = core::valueStore().pages;
    canton::fr::KalkFormIJOn(pages, in);
    benchmark::DoNotOptimize(pages.VN(0, 23));
  }
}
BENCHMARK(Pair_FrAllocation_Baseline)->Unit(benchmark::kMicrosecond);

}  // namespace
