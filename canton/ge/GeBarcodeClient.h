#pragma once

#include "canton/ge/GeBarcodeDocument.h"

#include <QString>

#include <cstdint>
#include <variant>

// The client and return a decoded barcode document becomes: the identity element's name,
// address, postal code, place and register number, and the company data of its "PG1" part.
namespace canton::ge::barcode {

struct BarcodeClient {
  std::int32_t steuerPflId = 0;
  std::int32_t steuerPfVlId = 0;
};

// The return type of the document: the Geneva type of the tax year before the program year
// with the kind letter "K" for the type "SA", "V" otherwise; 0 when the data have none.
std::int16_t BarcodeReturnType(const QString& documentType);

// Adds the client (the next client number, the name, the type as first name) and its return
// (the return type, the municipality of the postal code, else 3008, street, postal code, place,
// register number, nobody as case worker and mandate, and the "PG1" items) to the client
// database, stored by the client rows' storage rules. A message when the data have no return
// type for the document; a database failure is thrown as core::Error. The caller holds the
// transaction.
std::variant<BarcodeClient, QString> CreateBarcodeClient(const BarcodeDocumentContent& document);

}  // namespace canton::ge::barcode
