/*
 * Turns the open return into an XML document, zips it and leaves a header plus the archive in the
 * barcode data. WriteBarcodeXml drives the run: EtaxDocument reads the main return, writes the
 * head and calls formEntries, which walks the barcode map and comes back through the layer's
 * WriteXmlTabelle once per form entry. That method finds the document by a static pointer, set
 * only while formEntries runs. Each form is read and computed in the shared value store, so
 * KeptArrays saves the main form's values and the open page before the walk and puts them back
 * afterwards.
 */
#include "canton/fl/FlEtaxXml.h"

#include "canton/common/KeptOpenPage.h"
#include "canton/common/XmlEscape.h"
#include "canton/fl/FlCantonLayer.h"
#include "clients/StammLookups.h"
#include "core/CantonLayer.h"
#include "core/Currency.h"
#include "core/DecimalText.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "core/Zip.h"
#include "exchange/BarcodeChunks.h"
#include "exchange/BarcodeMap.h"
#include "exchange/BarcodeStream.h"
#include "exchange/BarcodeValues.h"
#include "exchange/MapXml.h"
#include "forms/PageGlobals.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TempDir.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>

#include <limits>

namespace canton::fl {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Gives a reference to the pointer so that EtaxDocument can both read and replace it. It points to
// a local string of that function and is valid only until formEntries returns or throws.
QString*& active() {
  static QString* document = nullptr;
  return document;
}

// name="value" pairs joined by one blank, each value escaped.
QString attributes(std::initializer_list<std::pair<const char*, QString>> pairs) {
  QString out;
  for (const auto& [name, value] : pairs) {
    if (!out.isEmpty()) out += QLatin1Char(' ');
    out += QLatin1String(name) + QStringLiteral("=\"") + XmlEscape(value) + QLatin1Char('"');
  }
  return out;
}

// Cuts towards zero, so "7.9" gives 7. The range is checked before the cast because an amount can
// be larger than an int holds.
int wholeNumber(const QString& text) {
  const std::int64_t whole = core::amountOf(text).trunc().raw() / core::Currency::kScale;
  if (whole < std::numeric_limits<int>::min() || whole > std::numeric_limits<int>::max())
    throw core::Error(core::errc::kSubscriptOutOfRange, QStringLiteral("Subscript out of range: %1").arg(text));
  return static_cast<int>(whole);
}

// A positive amount with three decimals, the fourth rounded half away from zero.
QString threeDecimals(core::Currency amount) {
  // The raw value counts ten-thousandths: 1.2345 is 12345, and (12345 + 5) / 10 gives 1235,
  // written "1.235". A negative amount would round and print wrongly, so the caller passes
  // positive ones only.
  const std::int64_t thousandths = (amount.raw() + 5) / 10;
  // The padding keeps the leading zeros of the fraction: 0.05 gives 50 thousandths and is written
  // "0.050".
  return QString::number(thousandths / 1000) + QLatin1Char('.') +
         QString::number(thousandths % 1000).rightJustified(3, QLatin1Char('0'));
}

// The value of a row: a page value when child 9 is a field index, else child 9's text.
QString rowValue(const core::BarcodeMapNode& row) {
  // childText counts from 0, so 8 is the ninth child. A text there that is no number is itself the
  // value.
  const QString index = row.childText(8);
  if (!core::isNumeric(index)) return index;
  core::ValueArrays& arrays = core::valueArrays(row.childText(6) == QLatin1String("1"));
  const QString kind = row.childText(7);
  core::ValueArray* array = kind == QLatin1String("A")   ? &arrays.VA
                            : kind == QLatin1String("N") ? &arrays.VN
                            : kind == QLatin1String("R") ? &arrays.VR
                            : kind == QLatin1String("D") ? &arrays.VD
                                                         : nullptr;
  // The tenth child is the page and the ninth the index on it. An unknown kind letter gives an
  // empty value, and rowRecord then leaves the row out.
  return array ? (*array)(wholeNumber(row.childText(9)), wholeNumber(index)) : QString();
}

// The row's dr element and CR LF, or "" when its value is not written. Escaping, which the
// attributes do, changes no number, so the type's rules may come first.
QString rowRecord(const core::BarcodeMapNode& row) {
  const QString type = row.childText(4);
  QString value = rowValue(row);
  // Emptying a zero makes the blank test below drop the row; in rows of other types a "0" is
  // written.
  if (type == QLatin1String("P") && core::numericAmount(value) == core::Currency()) value.clear();
  // Only a positive W amount is brought to three decimals; zero, negative values and other texts
  // are written as they stand.
  if (type == QLatin1String("W") && core::amountOf(value) > core::Currency()) value = threeDecimals(core::amountOf(value));
  if (value.trimmed().isEmpty()) return QString();
  return QStringLiteral("<dr ") +
         attributes({{"z", row.childText(2)},
                     {"b", core::decimalText(core::numericValue(row.childText(1)))},
                     {"s", row.childText(3)},
                     {"t", type},
                     {"w", value}}) +
         QStringLiteral("/>") + kCrLf;
}

// Marked as never returning, so callers need no path of their own after a failure.
[[noreturn]] void fileError(const QString& path, const QString& what) {
  throw core::Error(core::errc::kPathFileAccess, QStringLiteral("%1: %2").arg(QDir::toNativeSeparators(path), what));
}

QByteArray readAll(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) fileError(path, file.errorString());
  QByteArray bytes = file.readAll();
  // Checked after reading because readAll reports no failure itself: an empty or shortened result
  // would otherwise pass for the file's content.
  if (file.error() != QFileDevice::NoError) fileError(path, file.errorString());
  return bytes;
}

void writeAll(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  // A short write counts as a failure, and flush brings an error in the buffered rest, such as a
  // full disk, to light here instead of being lost when the file closes.
  if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size() || !file.flush())
    fileError(path, file.errorString());
}

// The internal mode's readable copy, whole or not at all; a failure is shown naming the file.
void writeCopy(const QString& path, const QByteArray& bytes) {
  // QSaveFile replaces the target only on commit, so any step that fails before it leaves an
  // earlier copy untouched. The size test adds 2 for the CR LF put behind the bytes. A failure is
  // shown but not thrown, so the barcode is still made.
  QSaveFile file(path);
  if (QDir().mkpath(QFileInfo(path).absolutePath()) && file.open(QIODevice::WriteOnly) &&
      file.write(bytes + kCrLf.toLatin1()) == bytes.size() + 2 && file.commit())
    return;
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgXmlKopieFehler")).arg(QDir::toNativeSeparators(path)),
                                0, QString());
}

// The main form's values, its hand-over record and the open form's state, put back when the
// walk over the forms ends, also by an error.
class KeptArrays {
 public:
  // Copies the values instead of moving them, since the main form must stay usable during the
  // walk.
  KeptArrays() : main_(core::valueStore().mainForm), record_(core::valueStore().gUebergabeGH) {}
  ~KeptArrays() {
    core::valueStore().mainForm = std::move(main_);
    core::valueStore().gUebergabeGH = std::move(record_);
  }
  KeptArrays(const KeptArrays&) = delete;
  KeptArrays& operator=(const KeptArrays&) = delete;

 private:
  // Declared first, so it is set up before the copies are taken and destroyed last, after the
  // destructor's body has put back the main form and its record.
  KeptOpenPage openPage_;
  core::ValueArrays main_;
  QString record_;
};

}  // namespace

EtaxIdentity openReturnIdentity() {
  const core::Projekt& p = core::gProjekt();
  EtaxIdentity id;
  // Captures nothing and reads the master data at each call, so the identity is no snapshot: later
  // changes to these fields show through.
  id.master = [](const QString& column) { return core::feldTextIn(core::gFelder(), column); };
  id.municipality = clients::GetGmdName();
  id.year = p.Year();
  id.version = p.BarcodeVer;
  id.today = platform::clock::today();
  return id;
}

// The year written is the one before the build's year: 2016 gives jahr="2015". Attributes without
// a value are kept as empty ones, such as hnr="", and a municipality outside Liechtenstein's
// eleven gives gemsitz="".
QString EtaxDocumentHead(const EtaxIdentity& id, const QString& biwae) {
  const auto master = [&id](const char* column) { return id.master(QLatin1String(column)); };
  QString head = QStringLiteral("<?xml version=\"1.0\" encoding =\"ISO-8859-1\"?>") + kCrLf + QStringLiteral("<doc>");
  head += QStringLiteral("<ssh ") +
          attributes({{"jahr", QString::number(id.year - 1).rightJustified(4, QLatin1Char('0'))},
                      {"datum", exchange::BarcodeDate(id.today.toString(QStringLiteral("dd.MM.yyyy")))},
                      {"hersteller", QStringLiteral("5")},
                      {"etax", QStringLiteral("JP")},
                      {"version", id.version}}) +
          QStringLiteral("/>") + kCrLf;
  head += QStringLiteral("<sph ") +
          attributes({{"firma", master("NameSt")},
                      {"zusatz", master("VornameSt")},
                      {"strasse", master("Strasse")},
                      {"hnr", QString()},
                      {"adresse", master("Strasse")},
                      {"postfach", master("Postfach")},
                      {"plz", master("PLZ")},
                      {"ort", master("Ort")},
                      {"aktnr", master("RegisterNr")},
                      {"peid", master("PID")},
                      {"gemsitz", GemeindeNummerFL(id.municipality)},
                      {"biwae", biwae},
                      {"formzust", QStringLiteral("1")},
                      {"von", master("BeginnGJahr")},
                      {"bis", master("EndeGJahr")},
                      {"iban", master("IBANNr")}}) +
          QStringLiteral("/>") + kCrLf;
  return head;
}

// The form must be read and then computed before its rows are collected, because rowValue takes
// the page values from the shared arrays that these two calls fill.
QString EtaxFormRecord(core::CantonLayer& layer, const core::BarcodeMapNode& form) {
  const QString code = form.headerValue(5);
  layer.KantonLesen(form.headerValue(4) + QLatin1Char(' ') + code, form.headerValue(6));
  bool noRedraw = true;
  layer.KantonKalk(false, false, noRedraw, code);
  QString rows;
  // The rows start at child 7, behind the header values; a row whose first child holds any text is
  // passed over.
  for (int k = 7; k < form.childCount(); ++k) {
    const core::BarcodeMapNode& row = *form.child(k);
    if (!row.childText(0).trimmed().isEmpty()) continue;
    rows += rowRecord(row);
  }
  // A form without a written row leaves no trace, not even an empty fh element.
  if (rows.isEmpty()) return QString();
  return QStringLiteral(" <fh ") +
         attributes({{"fn", form.headerValue(0)}, {"fseq", form.headerValue(2)}, {"desc", form.headerValue(3)}}) +
         QLatin1Char('>') + kCrLf + QStringLiteral("<fd>") + kCrLf + rows + QStringLiteral("</fd>") + kCrLf +
         QStringLiteral("</fh>") + kCrLf;
}

QString* currentEtaxDocument() { return active(); }

QString EtaxDocument(core::CantonLayer& layer, const EtaxIdentity& id, const std::function<QString()>& formEntries) {
  layer.KantonLesen(QStringLiteral("GHS GH"), QStringLiteral("ABCD"));
  // Text value 8 of page A is taken now, while the arrays still hold the main return just read;
  // the walk over the forms loads others.
  QString document = EtaxDocumentHead(id, core::GHVA()(0, 8));
  // The earlier pointer is kept so that a build started inside another hands the outer document
  // back when it ends.
  QString* const previous = active();
  active() = &document;
  QString problem;
  try {
    problem = formEntries();
  } catch (...) {
    // The pointer must be put back before the exception leaves, as the local document is destroyed
    // then and a later WriteXmlTabelle would append to a dead string.
    active() = previous;
    throw;
  }
  active() = previous;
  // The message does not stop the build: the document is closed with the records collected so far
  // and is still packed.
  if (!problem.isEmpty()) platform::dialogs().msgBoxVLM(problem, 0, QString());
  document += QStringLiteral("</doc>");
  return document;
}

QString EtaxBaseName(const QString& pid) {
  QString base = pid.trimmed().isEmpty() ? QStringLiteral("999.99.9999-9") : pid.trimmed();
  // Control characters and the characters reserved in Windows file names become "_", so "12/34"
  // gives "12_34".
  for (QChar& c : base)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || QStringView(u"/\\:*?\"<>|").contains(c)) c = QLatin1Char('_');
  return base;
}

QByteArray EtaxContentHeader(qsizetype archiveLength, int taxYear, const QString& pid) {
  // For an archive of 812 bytes, tax year 2015 and number "123" this gives "0508122015123.xml", 17
  // characters, and 13 NUL bytes follow. The length is padded but never cut, so an archive of
  // 10000 bytes or more moves the following parts by one or more places.
  QByteArray header = "05" + QByteArray::number(archiveLength).rightJustified(4, '0') +
                      QByteArray::number(taxYear).rightJustified(4, '0') + pid.trimmed().toLatin1() + ".xml";
  if (header.size() < 30) header.append(30 - header.size(), '\0');
  return header;
}

QString WriteBarcodeXml(core::CantonLayer& layer, bool write, const std::function<QString()>& formEntries) {
  forms::PageGlobals& g = forms::pageGlobals();
  exchange::barcodeFieldSeparator() = QStringLiteral(";");
  // Cleared before anything can fail and filled only at the end, so an error leaves no content of
  // an earlier run behind.
  g.gBarcodeData.clear();
  const EtaxIdentity id = openReturnIdentity();
  const QString pid = id.master(QStringLiteral("PID"));
  const int taxYear = id.year - 1;
  const QString base = EtaxBaseName(pid);
  QByteArray xml;
  {
    // The block ends the guard as soon as the XML exists, so the form values are already back
    // while files are written and packed. The bytes are made Latin-1 to match the encoding that
    // the document declares.
    const KeptArrays kept;
    xml = exchange::latin1WithReferences(EtaxDocument(layer, id, formEntries));
  }
  const QString tmp = platform::tempDir();
  if (tmp.isEmpty()) fileError(QStringLiteral("TMP"), QStringLiteral("kein temporärer Ordner"));
  if (core::runState().gInternalMode)
    writeCopy(tmp + QStringLiteral("/FL/") + base + QLatin1Char('_') + QString::number(taxYear) + QStringLiteral(".xml"), xml);
  QByteArray content;
  {
    // The files are made in a folder of their own, removed with everything in it on every way out.
    QTemporaryDir folder(tmp + QStringLiteral("/etax-XXXXXX"));
    if (!folder.isValid()) fileError(folder.path(), folder.errorString());
    const QString xmlPath = folder.filePath(base + QStringLiteral(".xml"));
    const QString zipPath = folder.filePath(base + QStringLiteral(".zip"));
    writeAll(xmlPath, xml);
    // A code other than 0 from the packer becomes the code of the thrown error.
    if (const int code = core::ZipFiles(1, zipPath, {xmlPath}); code != 0)
      throw core::Error(code, QStringLiteral("%1 kann nicht gepackt werden").arg(QDir::toNativeSeparators(zipPath)));
    // The archive is read into memory here because the folder and the zip file vanish at the end
    // of this block. The header counts the archive alone, without its own 30 bytes.
    const QByteArray archive = readAll(zipPath);
    content = EtaxContentHeader(archive.size(), taxYear, pid) + archive;
  }
  if (core::runState().gInternalMode)
    writeCopy(tmp + QStringLiteral("/FL/") + base + QLatin1Char('_') + QString::number(taxYear) + QStringLiteral(".zip"), content);
  // Must be set before fnCreatePDF runs; without write the caller finds the content here and gets
  // "".
  g.gBarcodeData = content;
  return write ? exchange::fnCreatePDF(0) : QString();
}

QString FlCantonLayer::WriteBarcodeXml(bool write) {
  return fl::WriteBarcodeXml(*this, write, [] { return exchange::ReadBarcodeMap(); });
}

void FlCantonLayer::WriteXmlTabelle(const core::BarcodeMapNode& formEntry) {
  // Outside a build the pointer is null and the call does nothing, not even reading the form.
  if (QString* document = currentEtaxDocument()) *document += EtaxFormRecord(*this, formEntry);
}

}  // namespace canton::fl
