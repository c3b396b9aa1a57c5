// The barcode content of the open return: the records built from the catalogue, the stored
// pages and the master data, packed into gBarcodeData and written to the symbol file.
#include "canton/so/SoBarcodeRecords.h"
#include "canton/so/SoBarcodeXml.h"
#include "canton/so/SoCantonLayer.h"

#include "clients/DbAccess.h"
#include "core/Felder.h"
#include "core/FormRows.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "platform/Clock.h"
#include "platform/TempDir.h"

#include <QSaveFile>

namespace canton::so {
namespace {

QString masterText(const char* key) {
  const QString k = QLatin1String(key);
  return core::gFelder().Contains(k) ? SoMasterValueText(core::gFelder().Item(k).Wert) : QString();
}

// The GUI column of the row of the table whose id column holds the master-data value of the
// same name; "" when there is no such row, it is Null or the database cannot be read.
QString gui(const char* table, const char* idColumn) {
  bool number = false;
  const qlonglong id = masterText(idColumn).trimmed().toLongLong(&number);
  if (!number || !core::gKundeDB()) return {};
  const auto rows = clients::kundeDb().select(
      QStringLiteral("SELECT \"GUI\" FROM \"%1\" WHERE \"%2\" = ?").arg(QLatin1String(table), QLatin1String(idColumn)),
      {id});
  if (!rows.ok() || rows->rows.empty() || rows->rows.front().isEmpty()) return {};
  const QVariant& value = rows->rows.front().front();
  return value.isNull() ? QString() : value.toString();
}

QString stored(const QString& letter, const QString& group, const char* table) {
  const auto value = core::ReadRecForm(letter, group, QLatin1String(table));
  return value.ok() ? value.value() : QString();
}

// The pages with a state, from the catalogue's first entry to the one before its last.
std::vector<SoBarcodePage> takenPages() {
  std::vector<SoBarcodePage> pages;
  const core::TaxForms& forms = core::gTaxForms();
  for (int i = 1; i < forms.Count(); ++i) {
    const core::TaxForm& form = forms.Item(i);
    if (form.DBField == QLatin1String("BCA")) continue;
    if (stored(form.page, form.DBField, "ZUSTAND").trimmed().isEmpty()) continue;
    pages.push_back({form.DBField, form.Pages, stored(form.page, form.DBField, "FORMULARE")});
  }
  return pages;
}

// The readable copy of internal mode, in the private temporary folder: the person number
// without "/" and "\", so that the name stays inside the folder.
void writeInternalCopy(const QString& text, const SoBarcodeSource& source) {
  const QString folder = platform::tempDir();
  if (folder.isEmpty()) return;
  const QString pid = masterText("PID").remove(QLatin1Char('/')).remove(QLatin1Char('\\')).trimmed();
  QSaveFile file(folder + QLatin1Char('/') + SoInternalCopyName(pid, source.taxPeriod, source.canton));
  if (file.open(QIODevice::WriteOnly)) {
    file.write(exchange::ansiBytes(text + QStringLiteral("\r\n")));
    file.commit();
  }
}

}  // namespace

QString SoInternalCopyName(const QString& pid, int taxPeriod, const QString& canton) {
  return pid + QLatin1Char('_') + QString::number(taxPeriod) + QLatin1Char('_') + canton + QStringLiteral(".txt");
}

QString SoInternalCopyPath() {
  const core::Projekt& p = core::gProjekt();
  const QString pid = masterText("PID").remove(QLatin1Char('/')).remove(QLatin1Char('\\')).trimmed();
  return platform::tempDir() + QLatin1Char('/') + SoInternalCopyName(pid, p.Year() - 1, p.Kanton());
}

SoBarcodeSource SoBarcodeSourceOfReturn() {
  const core::Projekt& p = core::gProjekt();
  SoBarcodeSource source;
  source.created = platform::clock::today();
  source.canton = p.Kanton();
  source.taxPeriod = p.Year() - 1;
  source.returnGui = gui("A_SteuerPflV", "SteuerPfVlID");
  source.clientGui = gui("A_SteuerPfl", "SteuerPflID");
  for (const core::Feld& feld : core::gFelder()) source.master.emplace_back(feld.key, feld.Wert);
  source.pages = takenPages();
  return source;
}

QString WriteBarcodeXml(bool write) {
  const SoBarcodeSource source = SoBarcodeSourceOfReturn();
  const QString text = SoBarcodeText(source);
  if (core::runState().gInternalMode) writeInternalCopy(text, source);
  forms::PageGlobals& g = forms::pageGlobals();
  g.gBarcodeData = SoBarcodePacked(text, core::gProjekt().NatJur);
  return write ? exchange::fnCreatePDF(0) : QString();
}

QString SoCantonLayer::WriteBarcodeXml(bool write) { return so::WriteBarcodeXml(write); }

}  // namespace canton::so
