// The barcode content of the open return: the head and personal records, the form blocks of
// the barcode map, packed into gBarcodeData and written to the symbol file.
#include "canton/zg/ZgBarcode.h"
#include "canton/zg/ZgCantonLayer.h"

#include "canton/common/TaggedRecordSource.h"
#include "canton/common/TaggedRecords.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "exchange/BarcodeMap.h"
#include "exchange/BarcodeStream.h"
#include "forms/PageGlobals.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/TempDir.h"
#include "platform/Win1252.h"

#include <QDebug>

namespace canton::zg {
namespace {

constexpr int kExclamation = 48;

QString master(const char* key) { return taggedMasterOfReturn(key); }

}  // namespace

QString ZgBarcodeHead(const ZgBarcodeHeadSource& s) {
  // Fields are told apart by their position alone, so the empty entries in both records must stay
  // or the later values would move up.
  constexpr TaggedCleaning kClean = TaggedCleaning::SeparatorsAndLineBreaks;
  const QString head = taggedRecord("<VB>",
                                    {s.version, QStringLiteral("1"), s.created.toString(QStringLiteral("yyyyMMdd")),
                                     QStringLiteral("5"), s.canton, QStringLiteral("1"), QString::number(s.taxPeriod),
                                     QString(), QStringLiteral("Fiskaro ") + QString::number(s.programYear) + QStringLiteral("jp")},
                                    "<VE>", kClean);
  const QString person = taggedRecord("<HB>",
                                      {QString(s.registerNr).remove(QLatin1Char('-')).trimmed(), QString(), s.name.left(30),
                                       s.firstName.left(30), QString(), s.street, s.postCode, s.place},
                                      "<HE>", kClean);
  return head + person;
}

ZgBarcodeHeadSource ZgBarcodeHeadOfReturn() {
  const core::Projekt& p = core::gProjekt();
  ZgBarcodeHeadSource s;
  s.version = p.BarcodeVer;
  s.created = platform::clock::today();
  s.canton = p.Kanton();
  // The tax period is the year before the program year: program year 2025 gives 2024.
  s.taxPeriod = p.Year() - 1;
  s.programYear = p.Year();
  s.registerNr = master("RegisterNr");
  s.name = master("NameSt");
  s.firstName = master("VornameSt");
  s.street = master("Strasse");
  s.postCode = master("PLZ");
  s.place = master("Ort");
  return s;
}

QString ZgInternalCopyPath() {
  const core::Projekt& p = core::gProjekt();
  // Slashes and backslashes would act as folder separators in the path. Register number "12/34" in
  // program year 2025 gives a file name that starts with "1234_2024_".
  const QString number = master("RegisterNr").remove(QLatin1Char('/')).remove(QLatin1Char('\\')).trimmed();
  return platform::tempDir() + QLatin1Char('/') + number + QLatin1Char('_') + QString::number(p.Year() - 1) +
         QLatin1Char('_') + p.Kanton() + QStringLiteral(".txt");
}

QString ZgBarcodeText(QStringList& unreadablePages) {
  // A reference to the shared barcode data, not a copy: the head assigned here replaces the
  // previous content, and the form blocks are appended behind it while the map is read.
  QByteArray& data = forms::pageGlobals().gBarcodeData;
  const std::optional<QByteArray> head = platform::win1252::encode(ZgBarcodeHead(ZgBarcodeHeadOfReturn()));
  data = head.value_or(QByteArray());
  exchange::barcodeFieldSeparator() = QStringLiteral(";");
  // The result is dropped on purpose: this empties the list, so that the call after the map is
  // read returns only the pages of this run.
  takeUnreadablePages();
  // A missing or damaged map is named; the head and personal records still make the content.
  if (const QString problem = exchange::ReadBarcodeMap(); !problem.isEmpty())
    platform::dialogs().msgBoxVLM(problem, kExclamation, core::gProjekt().Caption);
  unreadablePages = takeUnreadablePages();
  return platform::win1252::decode(data);
}

QString WriteBarcodeXml() {
  QStringList unreadablePages;
  const QString text = ZgBarcodeText(unreadablePages);
  // With even one unreadable page no text is packed; the writer gets empty content and the page
  // names instead.
  if (!unreadablePages.isEmpty()) return writeTaggedSymbols({}, unreadablePages, true);
  // Without a temporary folder the path would begin at the root, so no copy is tried. A copy that
  // fails only leaves a warning, and the symbol file is still written.
  if (core::runState().gInternalMode && !platform::tempDir().isEmpty() && !writeTaggedCopy(ZgInternalCopyPath(), text))
    qWarning() << "the readable barcode copy could not be written:" << ZgInternalCopyPath();
  return writeTaggedSymbols(taggedPacked(text, core::gProjekt().NatJur, core::gProjekt().BarcodeVer), {}, true);
}

// The zg:: in these members selects the free functions. Without it the member's own name would be
// found first, and CheckBarcodeData would call itself without end.
QString ZgCantonLayer::WriteBarcodeXml(bool) { return zg::WriteBarcodeXml(); }
void ZgCantonLayer::WriteXmlTabelle(const core::BarcodeMapNode& entry) { zg::XmlFormulareSchreiben(entry); }
QString ZgCantonLayer::CheckBarcodeData() { return zg::CheckBarcodeData(); }
QString ZgCantonLayer::BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& text) {
  return zg::BarcodeFormNummer(pictureName, pageNumber, text);
}

}  // namespace canton::zg
