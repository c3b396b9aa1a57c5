#pragma once

#include <QString>

#include <cstdint>
#include <functional>

// The import of a decoded Geneva barcode document as a new client with its return, forms and
// schedules.
namespace canton::ge::barcode {

struct ImportParts;
struct PageSet;

// The schedule columns and sheet entries of the shipped canton map, each read once.
ImportParts ShippedImportParts();

// Saves one page group of the new return with its values (the page save unless replaced);
// a database error it cannot get past is thrown as core::Error.
using SavePageSet = std::function<void(const PageSet& set)>;

// The page save of a page group: its pages read, its values placed, the form computed and
// saved with its hand-over record and state.
void SaveImportedPageSet(const PageSet& set);

// Imports the file: reads it (a damaged or foreign file is named in a message), creates the
// client and return, opens the return and saves each form of the document with the values
// its barcode carried, as a page save saves it, the main form again at the end, then closes
// the return. Everything happens in one transaction per database: a database error is offered
// again (Retry), Cancel rolls all of it back and says so. The new return's id, or 0 when
// nothing was created. The open return is closed first.
std::int32_t DeCodierungBC(const QString& path);
std::int32_t DeCodierungBC(const QString& path, const SavePageSet& save);

}  // namespace canton::ge::barcode
