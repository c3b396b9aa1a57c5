// The Lucerne barcode content of the demo company's return in a started FISKJLU15, beside
// the same required work done directly: the rows read with plain bound queries, unscrambled
// with the program's scrambler, the same records built by concatenation, compressed with
// zlib at level 9 and written to a file.
#include "bench/RawSql.h"
#include "bench/OpenDemoReturn.h"
#include "canton/lu/LuBarcodeXml.h"
#include "canton/lu/LuCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FederalForms.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ScheduleHooks.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "exchange/InstallExchange.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageSchedules.h"
#include "platform/TempDir.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "tools/demodata/DemoLucerneReturn.h"

#include <QDate>
#include <QFile>
#include <QHash>

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

// The demo company's return open in a started FISKJLU15, with a filled schedule.
struct LuDemoReturn : bench_start::OpenDemoReturn {
  // Both benchmarks build this object before their timed loop and test open again, because a
  // return that failed to open leaves the constructor early.
  LuDemoReturn() : OpenDemoReturn(canton::lu::luzernIdentity(), std::make_unique<canton::lu::LuCantonLayer>(), demodata::kReusstalReturn) {
    if (!open) return;
    // Item can give null for the key; the return then stays open without the filled schedule.
    if (schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(QStringLiteral("GHSGHAVA017"))) {
      schedules::LoadScheduleContent(*schedule);
      // The number before the first ¦ is the row count, which the baseline reads back. A tab parts
      // label and amount within a row.
      schedule->Inhalt = QStringLiteral("2¦¦Maschinen\t120000¦Fahrzeuge\t45000¦");
      bool unchanged = false;
      // Saved and not just set in memory, since the baseline takes its schedules from the
      // AUFSTELLUNG table.
      schedules::AufstellungSpeichern(*schedule, 0, unchanged, false);
    }
  }
};

void Pair_LuBarcodeRecords_Ours(benchmark::State& state) {
  LuDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  for (auto _ : state) benchmark::DoNotOptimize(canton::lu::WriteBarcodeXml(false));
}
BENCHMARK(Pair_LuBarcodeRecords_Ours)->Unit(benchmark::kMillisecond);

// Tries the four handled types in turn. A value of another type gives an empty text, which the
// master data block below treats as nothing to write.
QString valueText(const core::Variant& value) {
  if (const auto* text = value.as<QString>()) return *text;
  if (const auto* number = value.as<core::Currency>()) return number->toString();
  if (const auto* flag = value.as<bool>()) return *flag ? QStringLiteral("True") : QStringLiteral("False");
  if (const auto* date = value.as<QDate>()) return date->toString(QStringLiteral("dd.MM.yyyy"));
  return {};
}

// Semicolons end fields and line breaks end records, so neither may occur inside a value. Each is
// replaced by one blank, which keeps the length: "A;B" becomes "A B".
QString blanked(QString value) {
  for (QChar& c : value)
    if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return value;
}

void Pair_LuBarcodeRecords_Baseline(benchmark::State& state) {
  LuDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  // Both connections are opened once before the loop, so the timing covers the queries and not the
  // connecting.
  const bench::RawConnection clients(core::gKundeDB()->path());
  const bench::RawConnection forms(core::gProjDB()->path());
  const QString returnId = QString::number(demodata::kReusstalReturn);
  // Master data fields left out of the <SB> block at the end; the comparison there ignores case.
  const QStringList excluded = {"WHEingabe",   "DAEingabe",   "USEingabe",   "SVEingabe",   "colAChanged", "colBChanged",
                                "colDChanged", "colKChanged", "colLChanged", "colMChanged", "colUChanged", "colVChanged",
                                "colWChanged", "GUI",         "PflegeAbz",   "MietAbz",     "LehrlingSt",  "LehrlingEG",
                                "RollstuhlSt", "RollstuhlEG", "VollwaiseSt", "VollwaiseEG"};
  const QString path = platform::tempDir() + QStringLiteral("/baseline-barcode.fisk");
  const core::Projekt& p = core::gProjekt();
  for (auto _ : state) {
    QHash<QString, QString> master;
    for (const core::Feld& feld : core::gFelder()) master.insert(feld.key, valueText(feld.Wert));
    // A missing row and a NULL column both give an empty text, so the header keeps its field
    // count. An empty id is looked up as 0.
    const auto gui = [&](const char* sql, const QString& id) {
      const auto rows = clients.rows(QLatin1String(sql), {id.toLongLong()});
      return rows.empty() || rows[0][0].isNull() ? QString() : rows[0][0].toString();
    };
    const QString returnGui = gui("SELECT GUI FROM A_SteuerPflV WHERE SteuerPfVlID = ?", master.value(QStringLiteral("SteuerPfVlID")));
    const QString clientGui = gui("SELECT GUI FROM A_SteuerPfl WHERE SteuerPflID = ?", master.value(QStringLiteral("SteuerPflID")));
    // The stored pages and states, by page letter and group.
    QHash<QString, QString> values, states;
    // The letter stands before the return id in Kunde_Nr and before the field name in the hash
    // key. Field KGS under letter B is kept as "BKGS", the form in which the catalogue loop asks
    // for it.
    for (const char letter : {'A', 'B', 'C', 'D'}) {
      const QString kunde = QLatin1Char(letter) + returnId;
      for (const auto& row : forms.rows(QStringLiteral("SELECT DBField, Wert FROM FORMULARE WHERE Kunde_Nr = ?"), {kunde}))
        values.insert(QLatin1Char(letter) + row[0].toString(), core::fnEnDeCr(row[1]));
      for (const auto& row : forms.rows(QStringLiteral("SELECT DBField, Wert FROM ZUSTAND WHERE Kunde_Nr = ?"), {kunde}))
        states.insert(QLatin1Char(letter) + row[0].toString(), core::fnEnDeCr(row[1]));
    }
    const QString crLf = QStringLiteral("\r\n");
    // Fields are each closed by a semicolon, so an empty one still holds its place. The year
    // written is the project's year less one: 2015 gives 2014.
    QString text = QStringLiteral("<VB>2;1;") + QDate::currentDate().toString(QStringLiteral("yyyyMMdd")) + QStringLiteral(";5;LU;1;") +
                   QString::number(p.Year() - 1) + QStringLiteral(";USR;A;") + returnGui + QLatin1Char(';') +
                   master.value(QStringLiteral("Modified")) + QStringLiteral(";<VE>") + crLf;
    // Slashes and blanks are dropped, so "12/34 5" is written as "12345".
    QString pid = master.value(QStringLiteral("PID"));
    pid.remove(QLatin1Char('/')).remove(QLatin1Char(' '));
    // Names are cut to 30 characters. The double semicolon after the first name is a field left
    // empty.
    text += QStringLiteral("<HB>") + pid + QLatin1Char(';') + master.value(QStringLiteral("AHVNrSt")) + QLatin1Char(';') +
            blanked(master.value(QStringLiteral("NameSt")).left(30)) + QLatin1Char(';') +
            blanked(master.value(QStringLiteral("VornameSt")).left(30)) + QStringLiteral(";;") +
            blanked(master.value(QStringLiteral("Strasse"))) + QLatin1Char(';') + blanked(master.value(QStringLiteral("PLZ"))) +
            QLatin1Char(';') + blanked(master.value(QStringLiteral("Ort"))) + QLatin1Char(';') + p.DruckOrt + QLatin1Char(';') +
            p.DruckDate + QLatin1Char(';') + clientGui + QStringLiteral(";<HE>") + crLf;
    const core::TaxForms& catalogue = core::gTaxForms();
    QString open;
    // Starts at 1, so item 0 of the catalogue is not written.
    for (int i = 1; i < catalogue.Count(); ++i) {
      const core::TaxForm& form = catalogue.Item(i);
      if (form.DBField == QLatin1String("BCA") || form.Invisible) continue;
      // The stored state decides whether a page is written, not its value: a page with a state but
      // no value still gets a <WB> record.
      if (states.value(form.page + form.DBField).trimmed().isEmpty()) continue;
      // Neighbouring pages with the same DBField share one <FB> block. A change of DBField closes
      // the open block first, so this relies on the catalogue keeping the pages of a form
      // together.
      if (form.DBField != open) {
        if (!open.isEmpty()) text += QStringLiteral("<FE>") + crLf;
        text += QStringLiteral("<FB>") + form.DBField + QLatin1Char(';') + form.Pages + QStringLiteral(";<FD>") + crLf;
        open = form.DBField;
      }
      text += QStringLiteral("<WB>") + values.value(form.page + form.DBField) + QStringLiteral(";<WE>") + crLf;
    }
    // The loop closes a block just when the next one starts, so the last one is closed here. With
    // no page written, open is empty and no stray <FE> appears.
    if (!open.isEmpty()) text += QStringLiteral("<FE>") + crLf;
    for (const auto& row :
         forms.rows(QStringLiteral("SELECT Key, Wert, Changed, Status, Zustand FROM AUFSTELLUNG WHERE KUNDE_NR = ?"), {returnId.toInt()})) {
      QString content = core::fnEnDeCr(row[1]);
      // Text that is no number converts to 0, so empty or unreadable content is skipped with the
      // schedules of no rows. The demo schedule gives 2.
      const int rows = content.section(QStringLiteral("¦"), 0, 0).toInt();
      if (rows <= 0) continue;
      // Cells are parted by the character 0xFF in the output, which still fits in one Latin-1
      // byte.
      content.replace(QLatin1Char('\t'), QChar(0xFF));
      text += QStringLiteral("<AB>") + row[0].toString() + QStringLiteral(";0;0;") + QString::number(rows) + QStringLiteral(";<AD>") +
              crLf + QStringLiteral("<WB>") + content + QLatin1Char(';') +
              (row[2].toBool() ? QStringLiteral("True") : QStringLiteral("False")) + QLatin1Char(';') + row[3].toString() +
              QLatin1Char(';') + core::fnEnDeCr(row[4]) + QStringLiteral(";<WE>") + crLf + QStringLiteral("<AE>") + crLf;
    }
    text += QStringLiteral("<SB>Stammdaten;<SD>") + crLf;
    for (const core::Feld& feld : core::gFelder()) {
      const QString value = valueText(feld.Wert);
      if (value.isEmpty() || excluded.contains(feld.key, Qt::CaseInsensitive)) continue;
      text += QStringLiteral("<WB>") + feld.key + QLatin1Char(';') + value + QStringLiteral(";<WE>") + crLf;
    }
    text += QStringLiteral("<SE>") + crLf;
    const QByteArray bytes = text.toLatin1();
    // compressBound gives the largest size the packed data can reach, so the buffer is big enough.
    // compress2 then overwrites length with the size really used, and the truncate below depends
    // on that.
    uLongf length = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray packed(static_cast<qsizetype>(length), Qt::Uninitialized);
    compress2(reinterpret_cast<Bytef*>(packed.data()), &length, reinterpret_cast<const Bytef*>(bytes.constData()),
              static_cast<uLong>(bytes.size()), 9);
    packed.truncate(static_cast<qsizetype>(length));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly)) {
      // The prefix carries the size before compression, padded to seven digits: 1234 bytes give
      // "05J0001234", then "2" and the packed data.
      file.write(QStringLiteral("05J%1").arg(bytes.size(), 7, 10, QLatin1Char('0')).toLatin1() + '2' + packed + "\r\n");
      file.close();
    }
    // Asked after closing, so the written bytes have left the buffer.
    benchmark::DoNotOptimize(file.size());
  }
  // Each pass overwrites the same file, so one removal after the loop is enough.
  QFile::remove(path);
}
BENCHMARK(Pair_LuBarcodeRecords_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
