// The Solothurn barcode content of the demo company's return in a started FISKJSO15, beside the
// same required work done directly: the states and stored pages of the catalogue's entries and
// both GUIs read with plain bound SQL and unscrambled, the same records assembled, compressed
// with zlib at level 9 behind the same prefix and written through QSaveFile.
#include "bench/RawSql.h"
#include "bench/OpenDemoReturn.h"
#include "canton/so/SoBarcodeXml.h"
#include "canton/so/SoCantonLayer.h"
#include "clients/KundeInit.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/FederalForms.h"
#include "core/Projekt.h"
#include "core/ScheduleHooks.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "exchange/Compression.h"
#include "exchange/InstallExchange.h"
#include "federal/FederalCatalogue.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"
#include "platform/Clock.h"
#include "platform/TempDir.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "tools/demodata/DemoSolothurnReturn.h"

#include <QSaveFile>
#include <QSet>

#include <benchmark/benchmark.h>
#include <zlib.h>

namespace {

// The demo company's return open in a started FISKJSO15.
struct SoDemoReturn : bench_start::OpenDemoReturn {
  // Hands the base struct the Solothurn identity, the canton layer and the number of the demo
  // return. As above, open must be tested before the return is used.
  SoDemoReturn()
      : OpenDemoReturn(canton::so::solothurnIdentity(), std::make_unique<canton::so::SoCantonLayer>(), demodata::kAarefeldReturn) {}
};

// An empty result from WriteBarcodeXml ends the benchmark with an error, so a failed write is not
// timed as a fast one. The size of the barcode data is taken after the loop and shows the last
// pass.
void Pair_SoBarcodeData_Ours(benchmark::State& state) {
  SoDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  for (auto _ : state) {
    if (canton::so::WriteBarcodeXml(true).isEmpty()) return state.SkipWithError("the symbol file was not written");
  }
  state.counters["bytes"] = static_cast<double>(forms::pageGlobals().gBarcodeData.size());
}
BENCHMARK(Pair_SoBarcodeData_Ours)->Unit(benchmark::kMillisecond);

// One catalogue entry the records may take: its sheet, page letter and the sheet's letters.
struct Entry {
  // The group selects the database rows and also decides where a form block begins. The letter
  // stands before the return number in the customer key, and the letters in pages go into the
  // block's head record.
  QString group;
  QString letter;
  QString pages;
};

// A semicolon ends a field and a line break ends a record, so either one inside a value would
// shift what follows. Each is replaced by one blank, so the length stays the same: "a;b" becomes
// "a b".
QString cleaned(QString value) {
  for (QChar& c : value)
    if (c == QLatin1Char(';') || c == QLatin1Char('\r') || c == QLatin1Char('\n')) c = QLatin1Char(' ');
  return value;
}

void Pair_SoBarcodeData_Baseline(benchmark::State& state) {
  SoDemoReturn demo;
  if (!demo.open) return state.SkipWithError("the demo return did not open");
  const core::Projekt& p = core::gProjekt();
  // Both connections are opened before the loop, so a pass times the queries but not the
  // connecting.
  const bench::RawConnection pages(p.Proj_DB);
  const bench::RawConnection clients(p.DbPfad + QStringLiteral("fiskaroJur.MDB"));
  std::vector<Entry> entries;
  for (int i = 1; i < core::gTaxForms().Count(); ++i) {
    const core::TaxForm& form = core::gTaxForms().Item(i);
    // Entries of the field BCA are left out. The others keep the order of the catalogue, on which
    // the form blocks below rely.
    if (form.DBField != QLatin1String("BCA")) entries.push_back({form.DBField, form.page, form.Pages});
  }
  // Fields with these keys are skipped in the master data block at the end, even when they hold a
  // value.
  const QSet<QString> excluded = {"WHEingabe",   "DAEingabe",   "USEingabe",   "SVEingabe",   "colAChanged", "colBChanged",
                                  "colDChanged", "colKChanged", "colLChanged", "colMChanged", "colUChanged", "colVChanged",
                                  "colWChanged", "GUI",         "PflegeAbz",   "MietAbz",     "LehrlingSt",  "LehrlingEG",
                                  "RollstuhlSt", "RollstuhlEG", "VollwaiseSt", "VollwaiseEG"};
  const QString crlf = QStringLiteral("\r\n");
  const QString target = platform::tempDir() + QStringLiteral("/baseline-barcode.fisk");
  const QString returnId = QString::number(demodata::kAarefeldReturn);
  for (auto _ : state) {
    // A field that does not exist reads as an empty string. Contains is asked first, so feldText
    // is called only for known keys.
    const auto text = [](const char* key) {
      return core::gFelder().Contains(QLatin1String(key)) ? core::feldText(QLatin1String(key)) : QString();
    };
    // The number is bound as a parameter and not put into the SQL text. No row and a NULL both
    // give an empty string, so the record keeps its field, only without content.
    const auto gui = [&clients](const char* sql, const QString& id) {
      const auto rows = clients.rows(QLatin1String(sql), {id.toLongLong()});
      return rows.empty() || rows.front().front().isNull() ? QString() : rows.front().front().toString();
    };
    QString out = QStringLiteral("<VB>1;1;") + platform::clock::today().toString(QStringLiteral("yyyyMMdd")) +
                  QStringLiteral(";5;SO;1;2014;USR;A;") +
                  cleaned(gui("SELECT GUI FROM A_SteuerPflV WHERE SteuerPfVlID = ?", text("SteuerPfVlID"))) + QLatin1Char(';') +
                  cleaned(text("Modified")) + QStringLiteral(";<VE>") + crlf;
    // A birth date of "05.03.1960" is written as "19600305". An invalid or missing date leaves its
    // field empty but keeps the semicolon, so the fields after it hold their places.
    const QDate born = QDate::fromString(text("GeburtsDSt"), QStringLiteral("dd.MM.yyyy"));
    // Both names are cut to 30 characters before they are cleaned, and the register number loses
    // its slashes.
    out += QStringLiteral("<HB>") + cleaned(text("RegisterNr").remove(QLatin1Char('/')).trimmed()) + QLatin1Char(';') +
           cleaned(text("AHVNrSt")) + QLatin1Char(';') + cleaned(text("NameSt").left(30)) + QLatin1Char(';') +
           cleaned(text("VornameSt").left(30)) + QLatin1Char(';') +
           (born.isValid() ? born.toString(QStringLiteral("yyyyMMdd")) : QString()) + QLatin1Char(';') +
           cleaned(text("Strasse")) + QLatin1Char(';') + cleaned(text("PLZ")) + QLatin1Char(';') + cleaned(text("Ort")) +
           QLatin1Char(';') + cleaned(gui("SELECT GUI FROM A_SteuerPfl WHERE SteuerPflID = ?", text("SteuerPflID"))) +
           QStringLiteral(";<HE>") + crlf;
    // Holds the group of the form block being written and is empty until the first one begins.
    QString open;
    // Pages of one group share a block as long as they follow each other. Two pages of AB0 and
    // then one of K05 give a head for AB0, two values, the end mark, a head for K05 and one value.
    for (const Entry& entry : entries) {
      const auto stateRows = pages.rows(QStringLiteral("SELECT Wert FROM ZUSTAND WHERE Kunde_Nr = ? AND DBField = ?"),
                                        {entry.letter + returnId, entry.group});
      // A page without a state row, or whose state is blank once unscrambled, is skipped before
      // its values are queried. It opens no block either.
      if (stateRows.empty() || core::fnEnDeCr(stateRows.front().front()).trimmed().isEmpty()) continue;
      const auto valueRows = pages.rows(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                        {entry.letter + returnId, entry.group});
      if (entry.group != open) {
        if (!open.isEmpty()) out += QStringLiteral("<FE>") + crlf;
        out += QStringLiteral("<FB>") + entry.group + QLatin1Char(';') + entry.pages + QStringLiteral(";<FD>") + crlf;
        open = entry.group;
      }
      // A page with a state but no stored values still gets its record, with empty content.
      out += QStringLiteral("<WB>") + (valueRows.empty() ? QString() : core::fnEnDeCr(valueRows.front().front())) +
             QStringLiteral(";<WE>") + crlf;
    }
    // The loop closes a block only when another group begins, so the last one is closed here. With
    // no block written, both end marks are left out.
    if (!open.isEmpty()) out += QStringLiteral("<FE>") + crlf + QStringLiteral("<AE>") + crlf;
    out += QStringLiteral("<SB>Stammdaten;<SD>") + crlf;
    for (const core::Feld& feld : core::gFelder()) {
      if (excluded.contains(feld.key)) continue;
      const QString value = core::feldText(feld.key);
      // Empty fields get no record. The key is written as it stands, only the value is cleaned.
      if (!value.isEmpty()) out += QStringLiteral("<WB>") + feld.key + QLatin1Char(';') + cleaned(value) + QStringLiteral(";<WE>") + crlf;
    }
    out += QStringLiteral("<SE>") + crlf;

    const QByteArray bytes = exchange::ansiBytes(out);
    // compressBound gives the largest size the result can have, so the buffer is big enough for
    // any content.
    uLongf packedSize = compressBound(static_cast<uLong>(bytes.size()));
    QByteArray packed(static_cast<qsizetype>(packedSize), '\0');
    // packedSize goes in as the room available and comes back as the bytes used, which is why the
    // buffer is cut to it afterwards. Without the cut, zero bytes would follow the data in the
    // file.
    compress2(reinterpret_cast<Bytef*>(packed.data()), &packedSize, reinterpret_cast<const Bytef*>(bytes.constData()),
              static_cast<uLong>(bytes.size()), 9);
    packed.truncate(static_cast<qsizetype>(packedSize));
    QSaveFile file(target);
    file.open(QIODevice::WriteOnly);
    // The prefix carries the length of the uncompressed text in seven digits: 1234 characters give
    // "05J00012341" before the packed bytes.
    file.write(QByteArray("05J") + QByteArray::number(out.size()).rightJustified(7, '0') + '1' + packed + "\r\n");
    // QSaveFile writes to a temporary file and puts it in place of the target only on commit. An
    // error in opening or writing makes commit return false, so this one check covers those steps
    // too.
    if (!file.commit()) return state.SkipWithError("the symbol file was not written");
  }
}
BENCHMARK(Pair_SoBarcodeData_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
