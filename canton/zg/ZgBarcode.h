#pragma once

#include "core/BarcodeMapNode.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The Zug barcode: the tagged text of the return (head and personal records, then one block
// per form of the barcode map that has data), packed and written to the symbol file; the
// checks before it is printed; the Code 128 page codes.
namespace canton::zg {

// What the head and personal records are made of.
struct ZgBarcodeHeadSource {
  QString version;
  QDate created;
  QString canton;
  int taxPeriod = 0;
  int programYear = 0;
  QString registerNr;
  QString name;
  QString firstName;
  QString street;
  QString postCode;
  QString place;
};

// The head record "<VB>…<VE>" and the personal record "<HB>…<HE>", each ended by CR LF; a
// ";", CR or LF inside a value is written as a blank so that no later field moves.
QString ZgBarcodeHead(const ZgBarcodeHeadSource& source);

// The head source of the open return.
ZgBarcodeHeadSource ZgBarcodeHeadOfReturn();

// The unpacked text of the open return, also left in the barcode data; the pages whose state
// could not be read are named in `unreadablePages`.
QString ZgBarcodeText(QStringList& unreadablePages);

// Fills the barcode data with the packed text of the open return and writes the symbol file;
// its path, "" when it could not be written.
QString WriteBarcodeXml();

// The readable copy of internal mode: register number (without "/" and "\"), tax period and
// canton, in the private temporary folder.
QString ZgInternalCopyPath();

// How the form records walk one form entry of the barcode map: a pass for each sequence
// number it starts from, the page keys of its groups, the running count, and whether the
// running count (else the sequence number) steps after a written block.
struct ZgFormScheme {
  std::vector<int> sequences;
  QStringList keys;
  int running = 0;
  bool stepsRunning = false;
};
ZgFormScheme zgFormScheme(const core::BarcodeMapNode& entry);

// Appends the blocks of one form entry of the barcode map to the barcode data.
void XmlFormulareSchreiben(const core::BarcodeMapNode& entry);
// The pages named since the last call whose state could not be read; the list is emptied.
QStringList takeUnreadablePages();

// Whether page 4 of the main return lets the divisional accounts be left out; the main
// return is read first unless `alreadyRead`.
bool CheckSeite4(bool alreadyRead);
// The lines of the register-number and case-number problems, possibly empty.
QString CheckPersonalien();
// "" when the barcode data are complete, else the heading and the lines of what is missing.
QString CheckBarcodeData();

// Whether the page drawn (its form code and page letter, "GHA") carries a form number.
bool ZgNumberedPage(const QString& pageCode);

// The Code 128 content of a page-code picture: form number, case number or PID number.
QString BarcodeFormNummer(const QString& pictureName, std::int16_t pageNumber, const QString& pageText);

}  // namespace canton::zg
