#pragma once

#include <QString>

#include <cstdint>

namespace printing {
class BerichtForm;
class ReportDocument;
}

// The options and page settings of the list kinds: 5 the deadline list of a canton (stored
// under that canton's key), 6 the client list and 7 the due list (under the product key).
namespace office {

struct ListenOptionen {
  bool vertreter = true;   // the representative's lines in the page foot (kinds 5 and 7)
  bool hoch = true;        // portrait, else landscape
  bool leerzeile = false;  // a blank row before each entry
  bool trennlinie = true;  // lines between the rows
  int schriftgrad = 9;     // body font size; 0: a stored size that is not applied
};

// The key the kind's options and page settings live under.
QString ListOptionsKey(std::int16_t kind, const QString& kanton);

// The stored options with their defaults; a font size that is no positive whole number up to
// 72 reads as 0.
ListenOptionen ReadListOptions(std::int16_t kind, const QString& kanton);
// Stores the options as "1"/"0" texts and the font size; kind 6 stores no representative.
void StoreListOptions(std::int16_t kind, const QString& kanton, const ListenOptionen& options);

// Applies the kind's stored page settings ("<kind>SeiteListe", the default of the given
// orientation where unset or damaged) to the report window's document; true when the
// applied orientation is portrait.
bool ApplyListPageSettings(std::int16_t kind, const QString& kanton, bool portrait, printing::BerichtForm& report);
// Stores the document's page settings under the same name.
void StoreListPageSettings(std::int16_t kind, const QString& kanton, const printing::ReportDocument& document);

}  // namespace office
