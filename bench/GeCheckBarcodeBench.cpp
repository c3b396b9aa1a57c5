/*
 * Times the check of the observation cells on a return stored in a temporary database against
 * plain queries for the same cells. The list from sheets() serves both sides: SavedReturn fills
 * and stores its pages from it, and the baseline walks it again to know which pages and cells to
 * read. SavedReturn also sets up the global dialogs, canton layer, database, recordsets and fields
 * that the check works on, and its destructor puts back or resets them. Since the observation
 * cells hold "0", the baseline's report stays empty.
 */
#include "canton/ge/GeCantonLayer.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "platform/Dialogs.h"
#include "RawSql.h"
#include "tests/support/QuietDialogs.h"

#include <QStringList>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <optional>
#include <vector>

namespace {

// A sheet of the return the pre-print report reads: its group, form code, pages and the
// observation cells of each page.
struct Sheet {
  QString group;
  QString code;
  QString pages;
  // Both ends are inclusive. The list may be shorter than the letters in pages: HJA names ABCD but
  // has two ranges, so only its pages A and B are filled and later queried.
  std::vector<std::pair<int, int>> ranges;  // per page letter, first and last cell
};

// Gives 32 sheets with 39 page ranges, so the baseline runs 39 queries in a pass.
std::vector<Sheet> sheets() {
  std::vector<Sheet> all = {
      {"GHS", "GH", "ABCD", {{10, 26}, {40, 52}, {40, 50}, {20, 26}}},
      {"WJV", "WJ", "A---", {{30, 50}}},
      {"SJV", "SJ", "A---", {{10, 14}}},
      {"BLL", "BL", "A---", {{10, 16}}},
      {"SML", "SM", "A---", {{10, 21}}},
      {"AAL", "AA", "A---", {{10, 21}}},
      {"HJA", "HJ", "ABCD", {{110, 113}, {50, 50}}},
      {"EAL", "EA", "AB--", {{80, 94}, {20, 26}}},
      {"EBL", "EB", "AB--", {{40, 58}, {20, 33}}},
      {"QEA", "QE", "A---", {{20, 20}}},
      {"TRL", "TR", "ABC-", {{20, 26}, {20, 27}}},
  };
  for (int n = 0; n < 5; ++n) all.push_back({QStringLiteral("H0%1").arg(n), "HH", "A---", {{110, 131}}});
  for (int n = 0; n < 6; ++n) all.push_back({QStringLiteral("B0%1").arg(n), "B2", "A---", {{30, 36}}});
  all.push_back({"B3L", "B3", "A---", {{100, 103}}});
  for (int n = 1; n <= 9; ++n) all.push_back({QStringLiteral("B3%1").arg(n), "B3", "A---", {{100, 103}}});
  return all;
}

// A capital company's return with every sheet the report reads saved, filled and without
// observations ("0" in every observation cell), the annexes J, K and M switched on.
struct SavedReturn {
  // Declared before db, so that the database is closed before the directory holding its file is
  // removed.
  QTemporaryDir dir;
  std::optional<platform::Database> db;
  std::unique_ptr<core::CantonLayer> previousLayer;
  std::unique_ptr<platform::Dialogs> previousDialogs;

  SavedReturn() : previousDialogs(platform::setDialogs(std::make_unique<testing_support::QuietDialogs>())) {
    core::Projekt& p = core::gProjekt();
    p.setYear(2015);
    p.Kapital = true;
    db.emplace(core::schema::createFormDataDb(path()).value());
    // The callback holds this and points into db, so the destructor clears it before the members
    // go.
    core::setFormDataDatabase([this] { return &*db; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
    for (const char* column : {"BeginnGJahr", "EndeGJahr", "NameSt", "Strasse", "PLZ", "Ort"})
      core::gFelder().Add(QLatin1String(column), QStringLiteral("01.01.2014"));
    (void)core::OpenFormRecordsets(*db, 1);
    previousLayer = core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    for (const Sheet& sheet : sheets()) {
      // The form has to be made before it can be fetched by the same key and copied into
      // gTaxForm() below, which stands for the current form while the sheet is stored.
      core::cantonLayer().MakeTaxForms(sheet.group + QLatin1Char(' ') + sheet.code + QLatin1Char('A'), sheet.code, 0);
      const bool main = sheet.code == QLatin1String("GH");
      core::TaxForm& form = core::gTaxForm();
      form = *core::gTaxForms().Item(sheet.group + QLatin1Char(' ') + sheet.code + QLatin1Char('A'));
      core::ValueArrays& values = main ? core::valueStore().mainForm : core::valueStore().pages;
      // The sheets other than GH share one array, so without this the cells of the sheet before
      // would be stored with the next one.
      values.clear();
      for (int page = 0; page < static_cast<int>(sheet.ranges.size()); ++page) {
        for (int i = 0; i < 30; ++i) values.VA(page, i) = QStringLiteral("Texte %1").arg(i);
        for (int i = 0; i < 30; ++i) values.VN(page, i) = QStringLiteral("%1.50").arg(i * 1000);
        for (int i = sheet.ranges[page].first; i <= sheet.ranges[page].second; ++i) values.VD(page, i) = QStringLiteral("0");
      }
      // Runs after the general fill because it replaces the texts in cells 13, 14 and 16 of page D
      // with the tick character.
      if (main)
        for (const int i : {13, 14, 16}) values.VA(3, i) = QString(QChar(252));
      core::Speichern(main, sheet.code, sheet.group, sheet.pages, false, true, true, true);
    }
  }
  // The recordsets are dropped and the database callback cleared here, while db still exists; the
  // member itself closes only after this body has run.
  ~SavedReturn() {
    core::setCantonLayer(std::move(previousLayer));
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::resetValueStore();
    core::resetTaxForms();
    core::resetFelder();
    platform::setDialogs(std::move(previousDialogs));
  }
  QString path() const { return dir.path() + QStringLiteral("/GE15J.MDB"); }
};

void Pair_CheckBarcodeData_Ours(benchmark::State& state) {
  SavedReturn saved;
  for (auto _ : state) benchmark::DoNotOptimize(core::cantonLayer().CheckBarcodeData());
}
BENCHMARK(Pair_CheckBarcodeData_Ours);

// The same stored pages read with plain bound statements, unscrambled, split at the value
// separator and the same observation cells looked at.
void Pair_CheckBarcodeData_Baseline(benchmark::State& state) {
  SavedReturn saved;
  // A second connection to the same file, opened once the constructor has stored the sheets.
  const bench::RawConnection raw(saved.path());
  const std::vector<Sheet> all = sheets();
  const QChar header(0xFE);
  const QChar separator(0xFF);
  for (auto _ : state) {
    QString report;
    for (const Sheet& sheet : all) {
      for (int page = 0; page < static_cast<int>(sheet.ranges.size()); ++page) {
        // The key is the page letter followed by the client number 1 used when the recordsets were
        // opened: page 0 gives "A1", page 1 "B1".
        QSqlQuery query = raw.run(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                  {QString(QChar(u'A' + page)) + QLatin1Char('1'), sheet.group});
        if (!query.next()) continue;
        const QString stored = core::fnEnDeCr(query.value(0));
        // Five counts, each closed by the header character, stand before the values. The first
        // three say how far the arrays stored ahead of VD reach.
        const QStringList counts = stored.section(header, 0, 4, QString::SectionIncludeTrailingSep).split(header);
        const QStringList values = stored.section(header, 5).split(separator);
        // Each array takes one cell more than its count, hence the 3: counts of 40, 60 and 20 put
        // the first VD cell at 41 + 61 + 21 = 123.
        const int vd = counts.value(0).toInt() + counts.value(1).toInt() + counts.value(2).toInt() + 3;
        for (int i = sheet.ranges[page].first; i <= sheet.ranges[page].second; ++i) {
          // value() gives an empty string past the end, so a short record counts as having no
          // observation there.
          const QString cell = values.value(vd + i).trimmed();
          if (!cell.isEmpty() && cell != QLatin1String("0")) report += cell;
        }
      }
    }
    benchmark::DoNotOptimize(report);
  }
}
BENCHMARK(Pair_CheckBarcodeData_Baseline);

}  // namespace
