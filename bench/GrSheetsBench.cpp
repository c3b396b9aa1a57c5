/*
 * Times the Graubünden sheet forms in two ways: the calculations alone on arrays in memory, and
 * the save of one allocation sheet followed by the update of form 19, which collects the sheets.
 * Sheets supplies filled arrays, records and contexts for the first pair without a database.
 * StoredAllocation builds a real temporary database and sets the program's globals for the second.
 * The baselines use the same data but replace the program's work with plain splitting, field
 * access or bound SQL statements.
 */
#include "bench/GeValueFill.h"
#include "bench/RawSql.h"
#include "canton/gr/GrCantonLayer.h"
#include "canton/gr/GrSheetForms.h"
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/HandOver.h"
#include "core/LesenDB.h"
#include "core/Projekt.h"
#include "core/SchemaFormData.h"
#include "core/Scrambler.h"
#include "core/Speichern.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "platform/Database.h"
#include "schedules/ScheduleState.h"

#include <QHash>
#include <QStringList>
#include <QTemporaryDir>

#include "GeValueFill.h"
#include "bench/WrittenFields.h"

#include <benchmark/benchmark.h>

#include <optional>
#include <utility>
#include <vector>

namespace {

const QChar kSep(0xFF);

using bench::flags;
using bench::set;

using bench::record;

// The allocation form with ten sheets, the participation form with ten gain sheets, the
// real-estate list and one sale sheet, filled, with the records they read cached and every
// switch on.
struct Sheets {
  // Each form gets arrays of its own from a fresh store, so the four calculations do not overwrite
  // each other's cells.
  core::ValueArrays ss = core::ValueStore().pages;
  core::ValueArrays ab = core::ValueStore().pages;
  core::ValueArrays hj = core::ValueStore().pages;
  core::ValueArrays hv = core::ValueStore().pages;
  QHash<QString, QString> records;
  QStringList properties;
  canton::gr::GrCalcInputs in;
  canton::gr::GrSheetContext ssContext, abContext, hjContext, hvContext;

  // The functions made here capture this object, so it has to stay where it was built while in and
  // the contexts are used.
  Sheets() {
    for (int sheet = 0; sheet < 10; ++sheet) {
      QStringList allocation;
      // The values show where they come from: sheet G03 holds 300 to 326.
      for (int j = 0; j < 27; ++j) allocation << QString::number(100 * sheet + j);
      records.insert(QStringLiteral("G%1 A").arg(sheet, 2, 10, QLatin1Char('0')), record(allocation));
      // Each gain sheet belongs to one participation, whose number is the second item. K04 holds
      // 5000 for participation 5, so each of the ten participations finds exactly one sheet.
      records.insert(QStringLiteral("K%1 A").arg(sheet, 2, 10, QLatin1Char('0')),
                     record({QString::number(1000 * (sheet + 1)), QString::number(sheet + 1), QStringLiteral("Beteiligung AG")}));
      properties << QStringLiteral("GR\t%1\tStrasse %1\tWohnhaus\tChur\t\tVermietung\t\t\t\t01").arg(sheet);
    }
    for (core::ValueArrays* form : {&ss, &ab, &hj, &hv})
      for (int page = 0; page < core::kPageRows; ++page) flags(form->VD, page, 0, 40);
    // Fills the cells 27 to 107 in three blocks of 27 and leaves the first block empty. Block 2,
    // cell 5 is index 59 and holds 25.
    for (int b = 1; b <= 3; ++b)
      for (int j = 0; j < 27; ++j) ss.VN(0, 27 * b + j) = QString::number(10 * b + j);
    for (int j = 0; j < 10; ++j) {
      ab.VA(0, 9 * j + 10) = QStringLiteral("ü");
      ab.VN(0, 10 * j) = QStringLiteral("100000");
      ab.VN(0, 10 * j + 1) = QStringLiteral("25000");
      ab.VN(0, 10 * j + 4) = QStringLiteral("5000");
      ab.VN(1, 6 * j) = QStringLiteral("8000");
      ab.VN(1, 6 * j + 2) = QStringLiteral("500");
      // The canton changes from line to line in the order GR, ZH, AU, so the calculation meets
      // both its own canton and others.
      hj.VA(0, 11 * j + 3) = QLatin1String(j % 3 == 0 ? "GR" : j % 3 == 1 ? "ZH" : "AU");
      hj.VN(0, 2 * j) = QStringLiteral("400000");
      // Whole-number division gives 20000, 10000, 6666 and 5000.
      for (int k = 0; k < 4; ++k) hj.VN(1, 5 * j + k) = QString::number(20000 / (k + 1));
    }
    set(ab, {{"AVN100", "200000"}, {"AVN101", "2000"}});
    set(hv, {{"AVA012", "15.06.2014"}, {"AVN000", "300000"}, {"AVN001", "20000"}, {"AVN002", "200000"},
             {"AVN004", "10000"}, {"AVN005", "5000"}});
    // page counts from 0 and becomes a letter, while n counts from 1: group K04, page 0, item 1
    // gives "5000". A missing record or item gives an empty string.
    in.item = [this](const QString& group, int page, int n) {
      return records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(kSep).value(n - 1);
    };
    in.master = [](const QString& column) {
      return column == QLatin1String("RegisterNr") ? QStringLiteral("CH-350") : QStringLiteral("Tannberg");
    };
    // Ignores writes to the master data, which keeps the inputs the same for every pass.
    in.setMaster = [](const QString&, const QString&) {};
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.street = [] { return QStringLiteral("Sagaweg 7"); };
    in.municipality = QStringLiteral("Tannberg");
    in.year = 2015;
    // Builds the context the four forms share, differing in form code and sheet key.
    const auto context = [this](const char* code, const char* key) {
      canton::gr::GrSheetContext cx;
      cx.formCode = QLatin1String(code);
      cx.sheetKey = QLatin1String(key);
      cx.windowOpen = true;
      cx.cooperation = true;
      cx.netProfit = QStringLiteral("115000");
      cx.property = [this](int line, int cell) { return properties.value(line - 1).split(QLatin1Char('\t')).value(cell - 1); };
      cx.message = [](const QString&) {};
      return cx;
    };
    ssContext = context("SS", "SSL");
    abContext = context("AB", "ABA");
    hjContext = context("HJ", "HJ0");
    hvContext = context("HV", "H03");
  }

  // Computes in the arrays of the caller and leaves those of this object as they are, so one
  // Sheets serves all passes.
  void run(core::ValueArrays& ssWork, core::ValueArrays& abWork, core::ValueArrays& hjWork, core::ValueArrays& hvWork) const {
    canton::gr::KalkSSOn(ssWork, in, ssContext);
    canton::gr::KalkABOn(abWork, in, abContext);
    canton::gr::KalkHJOn(hjWork, in, hjContext);
    canton::gr::KalkHVOn(hvWork, in, hvContext);
  }
};

void Pair_GrSheets_Ours(benchmark::State& state) {
  const Sheets sheets;
  for (auto _ : state) {
    // The calculations write into their arrays, so each pass starts from fresh copies and not from
    // its own earlier results. The copying is part of the measured time, as it is in the baseline.
    core::ValueArrays ss = sheets.ss;
    core::ValueArrays ab = sheets.ab;
    core::ValueArrays hj = sheets.hj;
    core::ValueArrays hv = sheets.hv;
    sheets.run(ss, ab, hj, hv);
    benchmark::DoNotOptimize(ss.VN(0, 0));
  }
}
BENCHMARK(Pair_GrSheets_Ours);

using bench_fields::Field;
using bench_fields::touch;
using bench_fields::writtenFields;

// The same array copies (one per form and one for its stored result), the same records split
// with QString::split (SS reads the ten allocation sheets, AB the ten gain sheets for each of
// its ten participations, HV its property line) and the same work per written field.
void Pair_GrSheets_Baseline(benchmark::State& state) {
  const Sheets sheets;
  core::ValueArrays ss = sheets.ss, ab = sheets.ab, hj = sheets.hj, hv = sheets.hv;
  // One run before the loop, whose results are compared with the untouched arrays to find the
  // fields each form writes.
  sheets.run(ss, ab, hj, hv);
  const std::vector<Field> written[] = {writtenFields(sheets.ss, ss), writtenFields(sheets.ab, ab),
                                        writtenFields(sheets.hj, hj), writtenFields(sheets.hv, hv)};
  const core::ValueArrays* forms[] = {&sheets.ss, &sheets.ab, &sheets.hj, &sheets.hv};
  for (auto _ : state) {
    double read = 0;
    for (int sheet = 0; sheet < 10; ++sheet) {
      const QStringList items = sheets.records.value(QStringLiteral("G%1 A").arg(sheet, 2, 10, QLatin1Char('0'))).split(kSep);
      for (int j = 0; j < 27; ++j) read += items.value(j).toDouble();
    }
    // Splits all ten gain sheets again for each participation, a hundred splits per pass, though
    // just ten of them match and add an amount.
    for (int participation = 0; participation < 10; ++participation)
      for (int sheet = 0; sheet < 10; ++sheet) {
        const QStringList items = sheets.records.value(QStringLiteral("K%1 A").arg(sheet, 2, 10, QLatin1Char('0'))).split(kSep);
        if (items.value(1).toInt() == participation + 1) read += items.value(0).toDouble();
      }
    read += sheets.properties.value(3).split(QLatin1Char('\t')).size();
    // Without a use of the sum, the compiler could drop the reading above.
    benchmark::DoNotOptimize(read);
    for (int f = 0; f < 4; ++f) {
      // Two copies per form, one to keep and one to work on. The worked one is then moved back,
      // which costs no third copy.
      core::ValueArrays stored = *forms[f];
      core::ValueArrays work = stored;
      touch(work, written[f]);
      stored = std::move(work);
      benchmark::DoNotOptimize(stored.VN(0, 0));
    }
  }
}
BENCHMARK(Pair_GrSheets_Baseline);

// A return with form 19 and its ten sheets stored with values, the collecting schedule of
// form 19 defined, and sheet G03 open with a typed amount.
struct StoredAllocation {
  // Declared before path and db: path is built from it, and db, destroyed earlier, has closed the
  // file by the time the directory is removed.
  QTemporaryDir dir;
  QString path = dir.path() + QStringLiteral("/GR15J.MDB");
  std::optional<platform::Database> db;
  std::unique_ptr<core::CantonLayer> previous;

  StoredAllocation() {
    db.emplace(std::move(core::schema::createFormDataDb(path)).value());
    // Captures this object, so the destructor has to clear the function before db is gone.
    core::setFormDataDatabase([this] { return &*db; });
    core::gFelder().Add(QStringLiteral("SteuerPfVlID"), core::Currency::fromInt(1));
    core::gFelder().Add(QStringLiteral("RollstuhlEG"), false);
    for (const char* column : {"RegisterNr", "BeginnGJahr", "EndeGJahr"}) core::gFelder().Add(QLatin1String(column), QString());
    core::gFelder().Add(QStringLiteral("Mitarbeit"), false);
    core::gFelder().Add(QStringLiteral("MitarbeitVoll"), false);
    (void)core::OpenFormRecordsets(*db, 1);
    (void)core::OpenReturnRecordsets(*db, 1);
    core::gProjekt().Kapital = true;
    previous = core::setCantonLayer(std::make_unique<canton::gr::GrCantonLayer>());
    core::cantonLayer().MakeMenuFormulare();
    schedules::scheduleState().gAufstellungen.Add(QStringLiteral("SSLSSAVX000"));
    // The sheets G00 to G09 are stored first and form 19 last, at 10, so that the records it
    // collects exist when it is computed.
    for (int sheet = 0; sheet <= 10; ++sheet) {
      const bool form19 = sheet == 10;
      const QString group = form19 ? QStringLiteral("SSL") : QStringLiteral("G%1").arg(sheet, 2, 10, QLatin1Char('0'));
      const QString code = form19 ? QStringLiteral("SS") : QStringLiteral("GZ");
      const QString pages = form19 ? QStringLiteral("AB--") : QStringLiteral("A---");
      // Reading the still empty sheet sets up the shared arrays, which are then filled by hand.
      // For sheet 3 the VN cell 5 becomes 35.
      core::LesenDB(group + QLatin1Char(' ') + code, pages);
      core::ValueArrays& arrays = core::valueStore().pages;
      for (int i = 0; i < 108; ++i) arrays.VN(0, i) = QString::number(10 * sheet + i);
      for (int i = 0; i < 12; ++i) arrays.VA(0, i) = QStringLiteral("Kanton %1").arg(i);
      // KalkForm and Speichern work on the shared arrays and the current form, so the form must be
      // made current first, and the calculation must come before the save.
      setCurrent(group, code, pages);
      core::cantonLayer().KalkForm(code);
      core::Speichern(false, code, group, pages, false, true, true, true);
    }
    // The loop ends with form 19 in the arrays, so G03 is read again and made the current form, as
    // if the user had opened it.
    core::LesenDB(QStringLiteral("G03 GZ"), QStringLiteral("A---"));
    setCurrent(QStringLiteral("G03"), QStringLiteral("GZ"), QStringLiteral("A---"));
  }
  // Undoes the global setup, including the menus that MakeMenuFormulare filled. The recordsets go
  // before the function that leads to the database, and the database itself closes after this
  // body.
  ~StoredAllocation() {
    core::setCantonLayer(std::move(previous));
    schedules::resetScheduleState();
    core::resetFormRecordsets();
    core::setFormDataDatabase({});
    core::resetValueStore();
    core::resetTaxForms();
    core::resetFelder();
    core::gProjekt().menus().Clear();
  }
  // Keeps each name and its cur counterpart equal.
  static void setCurrent(const QString& group, const QString& code, const QString& pages) {
    core::TaxForm& open = core::gTaxForm();
    open.Name = open.curName = code;
    open.DBField = open.curDBField = group;
    open.Pages = pages;
  }
};

// Saving G03 as leaving its page does: the sheet saved, then form 19 read, computed and saved.
void Pair_GrParentUpdate_Ours(benchmark::State& state) {
  StoredAllocation stored;
  int typed = 0;
  for (auto _ : state) {
    // Alternates between 1000 in the first pass and 2000 in the second, so every save has an
    // amount that differs from the one before.
    core::valueStore().pages.VN(0, 0) = QString::number(++typed % 2 ? 1000 : 2000);
    // Set again for each pass, so that every save starts with the page marked as changed.
    core::valueStore().gPageChanged = true;
    core::Speichern(false, QStringLiteral("GZ"), QStringLiteral("G03"), QStringLiteral("A---"), false, false, false, false);
    // Must follow the save, because form 19 is computed from the stored sheets and would otherwise
    // miss the new amount.
    core::cantonLayer().ParentFormUpdate(QStringLiteral("GZ"), QStringLiteral("G03"));
    benchmark::DoNotOptimize(core::valueStore().gUebergabePages[0]);
  }
}
BENCHMARK(Pair_GrParentUpdate_Ours)->Unit(benchmark::kMillisecond);

// The values of a page as one stored text.
QString joined(const core::ValueArrays& arrays, int page) {
  // Takes the texts and then the numbers of one page. lastIndex is itself a valid index, hence the
  // inclusive bounds.
  QStringList values;
  for (int i = 0; i <= arrays.VA.lastIndex(); ++i) values << arrays.VA(page, i);
  for (int i = 0; i <= arrays.VN.lastIndex(); ++i) values << arrays.VN(page, i);
  return values.join(kSep);
}

// The same two calculations on the arrays in memory, with the sheets' records split from the
// same texts, followed by G03's and form 19's rows (FORMULARE, UEBERGABE, ZUSTAND and the
// collecting schedule's AUFSTELLUNG row) written scrambled with plain bound statements in one
// transaction.
void Pair_GrParentUpdate_Baseline(benchmark::State& state) {
  StoredAllocation stored;
  bench::RawConnection raw(stored.path);
  // A copy of G03, taken before the next line loads form 19 into the same shared arrays.
  const core::ValueArrays sheet = core::valueStore().pages;
  core::LesenDB(QStringLiteral("SSL SS"), QStringLiteral("AB--"));
  const core::ValueArrays form19 = core::valueStore().pages;
  QHash<QString, QString> records;
  // The ten hand-over records are read once from the program's store, and the key gets the page
  // letter A, which is what in.item builds for page 0.
  for (int k = 0; k <= 9; ++k) {
    const QString group = QStringLiteral("G%1").arg(k, 2, 10, QLatin1Char('0'));
    records.insert(group + QStringLiteral(" A"), core::Ueb_Read(0, group));
  }
  canton::gr::GrCalcInputs in;
  // Holds a reference to records, which must outlive in. It counts pages from 0 and items from 1.
  in.item = [&records](const QString& group, int page, int n) {
    return records.value(group + QLatin1Char(' ') + QLatin1Char(char('A' + page))).split(kSep).value(n - 1);
  };
  in.master = [](const QString&) { return QString(); };
  in.setMaster = [](const QString&, const QString&) {};
  in.address = [](int) { return QString(); };
  in.street = [] { return QString(); };
  in.year = 2015;
  canton::gr::GrSheetContext gz;
  gz.formCode = QStringLiteral("GZ");
  gz.sheetKey = QStringLiteral("G03");
  // Starts as a copy of the sheet's context, so the two differ in form code and sheet key.
  canton::gr::GrSheetContext ss = gz;
  ss.formCode = QStringLiteral("SS");
  ss.sheetKey = QStringLiteral("SSL");
  int typed = 0;
  for (auto _ : state) {
    // Works on a copy, so that each pass begins with the sheet as it was stored.
    core::ValueArrays g03 = sheet;
    g03.VN(0, 0) = QString::number(++typed % 2 ? 1000 : 2000);
    canton::gr::KalkGZOn(g03, in, gz);
    core::ValueArrays allocation = form19;
    canton::gr::KalkSSOn(allocation, in, ss);
    const QString state19 = core::fnEnDeCr(QStringLiteral("E 01.03.2015"));
    // Groups the ten updates of a pass, three for G03, six for the two pages of form 19 and one
    // for the schedule, into one commit instead of ten.
    raw.db().transaction();
    // The table name is placed into the text because SQL cannot bind an identifier; the values are
    // bound. kunde joins the page letter and the return number, so "B1" is page B of return 1.
    const auto page = [&raw](const char* table, const QString& kunde, const char* group, const QString& value) {
      raw.run(QStringLiteral("UPDATE %1 SET Wert = ? WHERE Kunde_Nr = ? AND DBField = ?").arg(QLatin1String(table)),
              {core::fnEnDeCr(value), kunde, QLatin1String(group)});
    };
    page("FORMULARE", QStringLiteral("A1"), "G03", joined(g03, 0));
    // The first 400 characters of the page text take the place of a hand-over record.
    page("UEBERGABE", QStringLiteral("A1"), "G03", joined(g03, 0).left(400));
    page("ZUSTAND", QStringLiteral("A1"), "G03", state19);
    // Runs over the two pages of form 19, which was read with the pages "AB--".
    for (int p = 0; p <= 1; ++p) {
      const QString kunde = QString(QChar(u'A' + p)) + QLatin1Char('1');
      page("FORMULARE", kunde, "SSL", joined(allocation, p));
      page("UEBERGABE", kunde, "SSL", joined(allocation, p).left(400));
      page("ZUSTAND", kunde, "SSL", state19);
    }
    raw.run(QStringLiteral("UPDATE AUFSTELLUNG SET Wert = ?, Changed = -1 WHERE KUNDE_NR = 1 AND Key = ?"),
            {core::fnEnDeCr(joined(allocation, 0)), QStringLiteral("SSLSSAVX000")});
    // Inside the loop, so writing the changes to the file counts towards the time.
    raw.db().commit();
    benchmark::DoNotOptimize(allocation.VN(0, 0));
  }
}
BENCHMARK(Pair_GrParentUpdate_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
