#pragma once

#include <QString>

#include <span>

// The address fields that printing without the address leaves out, as several builds list
// them per page: the text and numeric fields of a page as index lists.
namespace canton {

// One page's address fields: blank-separated indices and runs ("0-7 37-40"), either may be empty.
struct AddressFields {
  const char* pages;  // blank-separated page codes ("E0A E1A")
  const char* texts;
  const char* numbers;
};

// The indices of a list as the print job holds them: three digits and a blank each ("000 001 ").
QString AddressFieldList(const char* indices);

// Writes the lists of the page being printed (the current catalogue entry) into the print
// job's OhneAdrVAs and OhneAdrVNs; a page the table does not name gets two empty lists.
// Nothing without a print job.
void SetAddressFieldsOfPrintedPage(std::span<const AddressFields> table);

// The Geneva lists, which other builds print with too: the main return's page A and the
// federal page VSA.
std::span<const AddressFields> GenevaAddressFields();

// The lists of the builds whose main return holds the address in text fields 0 to 6 of page A,
// with the federal page VSA as Geneva prints it.
std::span<const AddressFields> FirstSevenOfPageAAddressFields();

}  // namespace canton
