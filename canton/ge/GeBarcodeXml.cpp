// The Geneva barcode document, its temporary files and its chunks.
#include "canton/ge/GeBarcodeXml.h"

#include "canton/common/XmlEscape.h"

#include "core/CantonLayer.h"
#include "core/Environment.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/FormRecordsets.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/SpRetry.h"
#include "core/TaxForms.h"
#include "core/Zip.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/BarcodeMap.h"
#include "exchange/BarcodeValues.h"
#include "exchange/Compression.h"
#include "forms/PageGlobals.h"
#include "forms/PageWindowState.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleTransfer.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include <map>
#include <memory>
#include <optional>

namespace canton::ge::barcode {
namespace {

const QString kLineEnd = QStringLiteral("\r\n");
constexpr int kChunkData = 790;

BarcodeWriter*& active() {
  static BarcodeWriter* writer = nullptr;
  return writer;
}

QString master(const char* column) { return core::feldTextIn(core::gFelder(), QLatin1String(column)); }

QString withoutUnsafe(QString name) {
  name.removeIf([](QChar ch) {
    return ch.unicode() < 0x20 || QStringView(u"\"/\\:*?<>|").contains(ch);
  });
  return name;
}

void put32(QByteArray& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out += static_cast<char>((value >> shift) & 0xFF);
}

// Removes the files it names when it goes out of scope.
struct RemoveFiles {
  QStringList paths;
  ~RemoveFiles() {
    for (const QString& path : paths) QFile::remove(path);
  }
};

[[noreturn]] void fileError(const QString& path, const QString& what) {
  throw core::Error(core::errc::kPathFileAccess, QStringLiteral("%1: %2").arg(path, what));
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) fileError(path, file.errorString());
}

// A file of the run's private folder that is removed after use: written in place.
void writeTemporary(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
    fileError(path, file.errorString());
}

// The saves of the walk in one batch on the form-data database, or none when no database is
// open, a transaction of the caller is, or the batch cannot start (each save then runs and
// retries on its own).
std::optional<core::FormDataBatch> beginBatch() {
  platform::Database* db = core::formDataDatabase();
  if (!db || db->inTransaction()) return std::nullopt;
  auto begun = core::FormDataBatch::begin(*db);
  if (!begun.ok()) return std::nullopt;
  return std::move(begun).value();
}

// Commits the batch, offering a failed commit again; cancelled, the batch rolls back.
void commitBatch(std::optional<core::FormDataBatch>& batch) {
  while (batch) {
    const auto committed = batch->commit();
    if (committed.ok() || !core::SP_Retry(committed.error().number, committed.error().description())) batch.reset();
  }
}

// The document with the saves of its walk in one batch, committed on every way out as each
// save's own commit would have kept what it stored.
QByteArray documentBytes(core::CantonLayer& layer, const BarcodeMaps& maps, const StoreForm& store) {
  std::optional<core::FormDataBatch> batch = beginBatch();
  QString document;
  try {
    document = BarcodeDocument(layer, maps, store);
  } catch (...) {
    commitBatch(batch);
    throw;
  }
  commitBatch(batch);
  return exchange::ansiBytes(document);
}

// An element of the canton map as the walk reads it, kept with the node it came from: while
// the map stays as it was, each lookup gives back the same node and its conversion is reused;
// a changed map gives new nodes, which are converted again.
template <typename T>
struct Converted {
  std::shared_ptr<const core::BarcodeMapNode> node;
  std::optional<T> value;
};

template <typename T, typename Convert>
const T* converted(std::map<QString, Converted<T>>& known, const exchange::BarcodeMapLookup& found, const QString& key,
                   Convert convert) {
  if (!found.node) return nullptr;
  Converted<T>& entry = known[key];
  if (entry.node != found.node) entry = {found.node, convert(*found.node)};
  return entry.value ? &*entry.value : nullptr;
}

}  // namespace

BarcodeWriter* currentWriter() { return active(); }

BarcodeMaps shippedMaps() {
  BarcodeMaps maps;
  maps.formEntries = [](BarcodeWriter&) { return exchange::ReadBarcodeMap(); };
  maps.parts.file = exchange::cantonBarcodeMapPath();
  maps.parts.available = [] { return exchange::ReadBarcodeMapSchedules(QString()).problem.isEmpty(); };
  maps.parts.schedule = [](const QString& key) {
    static std::map<QString, Converted<std::vector<QStringList>>> known;
    return converted(known, exchange::ReadBarcodeMapSchedules(key), key,
                     [](const core::BarcodeMapNode& node) { return std::optional(columnRows(node)); });
  };
  maps.parts.sheet = [](const QString& key) {
    static std::map<QString, Converted<MapEntry>> known;
    return converted(known, exchange::ReadBarcodeMapBeiblatt(key), key, &MapEntry::of);
  };
  return maps;
}

QString BarcodeDocument(core::CantonLayer& layer, const BarcodeMaps& maps, const StoreForm& store) {
  const core::Projekt& projekt = core::gProjekt();
  BarcodeWriter writer(layer, maps.parts, store);
  QString& doc = writer.text();
  doc = QStringLiteral("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>") + kLineEnd + QStringLiteral("<doc>") + kLineEnd;
  doc += QStringLiteral("<ii period=\"%1\" date=\"%2\" provider=\"Fiskaro\" version=\"%3\"/>")
             .arg(QString::number(projekt.Year() - 1).rightJustified(4, QLatin1Char('0')),
                  exchange::BarcodeDate(platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"))),
                  XmlEscape(projekt.VersionComplete())) +
         kLineEnd;
  doc += QStringLiteral("<id type=\"%1\" name=\"%2\" addr=\"%3\" zip=\"%4\" city=\"%5\" sno=\"%6\"/>")
             .arg(projekt.Kapital ? QStringLiteral("SA") : QStringLiteral("AF"), XmlEscape(master("NameSt")),
                  XmlEscape(master("Strasse")), XmlEscape(master("PLZ")), XmlEscape(master("Ort")),
                  XmlEscape(master("RegisterNr"))) +
         kLineEnd;
  // The walk reads forms without saving them: their changed schedules must stay pending, or
  // the next build would find neither the rows nor the fields they fill.
  const schedules::KeepPendingTransfers keepPending;
  // The walk reads the same pages again and again, and reads each back after saving it.
  const core::KeepScrambledTexts keepTexts;
  BarcodeWriter* const previous = active();
  active() = &writer;
  QString problem;
  try {
    problem = maps.formEntries(writer);
  } catch (...) {
    active() = previous;
    throw;
  }
  active() = previous;
  if (!problem.isEmpty()) platform::dialogs().msgBoxVLM(problem, 0, QString());
  doc += QStringLiteral("</doc>");
  return doc;
}

QByteArray BarcodeChunks(const QByteArray& archive, std::int16_t& count) {
  const qsizetype n = (archive.size() + kChunkData - 1) / kChunkData;
  QByteArray chunks;
  chunks.reserve(n * exchange::kChunkBytes);
  for (qsizetype i = 0; i < n; ++i) {
    const QByteArray part = archive.mid(i * kChunkData, kChunkData);
    put32(chunks, 2000);
    put32(chunks, static_cast<std::uint32_t>(part.size() + 10));
    chunks += static_cast<char>(i + 1);
    chunks += static_cast<char>(n);
    chunks += part;
  }
  count = static_cast<std::int16_t>(n);
  return chunks;
}

QString BarcodeBaseName(const QString& registerNumber, const QString& shortName) {
  const QString number = registerNumber.trimmed().isEmpty() ? QStringLiteral("999.99.9999-9") : registerNumber.trimmed();
  return withoutUnsafe(number + QLatin1Char(' ') + shortName + QStringLiteral(" fiskaro.xml"));
}

QString BarcodeCopyName(const QString& shortName) { return withoutUnsafe(shortName) + QStringLiteral(".xml"); }

QString WriteBarcodeXml(core::CantonLayer& layer, const BarcodeMaps& maps, const StoreForm& store, bool write) {
  forms::PageGlobals& g = forms::pageGlobals();
  const bool pageOpen = forms::pageWindowState().gPageWindow != nullptr;
  const core::TaxForm& form = core::gTaxForm();
  const QString openKey = form.DBField + QLatin1Char(' ') + form.Name;
  const QString openPages = form.Pages;
  const auto readOpenFormAgain = [&] {
    if (pageOpen) layer.KantonLesen(openKey, openPages);
  };

  g.gBarcodeData.clear();
  QString result;
  try {
    const QByteArray document = documentBytes(layer, maps, store);
    const QString tmp = core::GetTmpDir();
    if (tmp.isEmpty()) fileError(QStringLiteral("TMP"), QStringLiteral("kein temporärer Ordner"));
    if (core::runState().gInternalMode) {
      const QString folder = tmp + QLatin1Char('/') + core::gProjekt().Kanton();
      QDir().mkpath(folder);
      writeBytes(folder + QLatin1Char('/') + BarcodeCopyName(master("KurzBez")), document + kLineEnd.toLatin1());
    }
    const QString base = tmp + QLatin1Char('/') + BarcodeBaseName(master("RegisterNr"), master("KurzBez"));
    // The base name ends in ".xml" already: it names the XML file, the archive's one member.
    const QString xmlPath = base;
    const QString zipPath = base + QStringLiteral(".zip");
    RemoveFiles cleanup{{xmlPath, zipPath}};
    QFile::remove(zipPath);
    QFile::remove(xmlPath);
    writeTemporary(xmlPath, document);
    if (const int code = core::ZipFiles(1, zipPath, {xmlPath}); code != 0)
      throw core::Error(code, QStringLiteral("%1 kann nicht gepackt werden").arg(zipPath));
    QFile zip(zipPath);
    if (!zip.open(QIODevice::ReadOnly)) fileError(zipPath, zip.errorString());
    const QByteArray archive = zip.readAll();
    if (zip.error() != QFileDevice::NoError) fileError(zipPath, zip.errorString());
    g.gBarcodeData = BarcodeChunks(archive, g.gBarcodeSymbolCount);
    if (write) result = exchange::fnCreatePDF(0);
  } catch (...) {
    readOpenFormAgain();
    throw;
  }
  readOpenFormAgain();
  return result;
}

}  // namespace canton::ge::barcode
