/*
 * Holds the page keys, caption and master data each build's reader tests start from, and finds a
 * build's row by its letters. The table is constant and private to this file; readerPages() scans
 * it in order and hands out a reference to the entry itself, not a copy. A row names just what
 * differs from the defaults of ReaderPages, so a build without caption or master data lists its
 * keys alone.
 */
#include "tests/canton/ReaderPages.h"

#include <stdexcept>
#include <string>

namespace canton_testing {

namespace {

// Every row starts with "GHS GHA". The last letter of a key is the page, so "BLA BLA" and "BLA
// BLB" are pages A and B of the form "BLA BL". Strings in felder pair up by position: ZG's six
// make three column and value pairs, and leaving one out would shift all that follow it.
// Designators have to keep the member order of the struct.
const std::vector<ReaderPages> kReaderPages = {
    {.kanton = "AI", .keys = {"GHS GHA"}},
    {.kanton = "AR", .keys = {"GHS GHA", "ARL ARA", "R01 ARA", "A00 AAA"}},
    {.kanton = "BE",
     .keys = {"GHS GHA", "VJS VJA", "E00 E0A", "EE1 E1A", "E20 E2A", "E21 E2A", "E30 E3A", "E42 E4A", "E50 E5A", "E53 E5A",
              "VVA VVA"},
     .caption = "Vertretungsvollmacht"},
    {.kanton = "BL",
     .keys = {"GHS GHA", "VJA VJA", "V10 V1A", "E20 E2A", "E30 E3A", "EE0 EEA", "E40 E4A", "V40 V4A", "WJ0 WJA", "E6A E6A",
              "SA0 SAA", "BE1 BEA", "BLA BLA", "BLA BLB", "SRA SRA", "VVA VVA", "FRA FRA"},
     .caption = "Blatt &1",
     .federalCatalogueWhileRegistering = true},
    {.kanton = "BS",
     .keys = {"GHS GHA", "ANA ANA", "AEA AEA", "AVA AVA", "BLA BLA", "AWA AWA", "VFA VFA", "GL0 GLA", "HJA HJA", "WGA WGA",
              "VV0 VVA", "LQA LQA", "ABA ABA"}},
    {.kanton = "FR",
     .keys = {"GHS GHA", "VEA VEA", "ABA ABA", "AA0 AAA", "HJA HJA", "ZEA ZEA", "IJA IJA", "I01 IJA", "WJA WJA", "G30 G3A",
              "G00 GXA", "H00 VXA"},
     .caption = "Blatt &1",
     .federalCatalogueWhileRegistering = true},
    {.kanton = "GL", .keys = {"GHS GHA", "SRA SRA"}},
    {.kanton = "JU",
     .keys = {"GHS GHA", "GAS GAA", "GCS GCA", "F6A F6A", "DDA DDA", "ACA ACA", "AAA AAA", "INA INA"},
     .caption = "Feuille &1"},
    {.kanton = "LU", .keys = {"GHS GHA"}},
    {.kanton = "NE", .keys = {"GHS GHA", "VJS VJA", "ARS ARA", "CPA CPA", "WJ0 WJA"}},
    {.kanton = "OW",
     .keys = {"GHS GHA", "VJS VJA", "WJ0 WJA", "BT0 BTA", "BL1 BLA", "SRA SRA", "VKL VKA", "FRA FRA", "BCA BCA"},
     .caption = "Blatt &1",
     .federalCatalogueWhileRegistering = true},
    {.kanton = "SH",
     .keys = {"GHS GHA", "VJS VJA", "MVA MVA", "S00 SSA", "BCA BCA", "AA0 AAA", "AB0 ABA", "K00 KBA", "SJV SJA"}},
    {.kanton = "SO", .keys = {"GHS GHA"}},
    {.kanton = "SZ", .keys = {"GHS GHA", "VJS VJA", "AAA AAA", "AK2 AKA", "SRA SRA", "WJ0 WJA", "WJ2 WJA", "SJ1 SJA"}},
    {.kanton = "TG",
     .keys = {"GHS GHA", "GAS GAA", "HJ0 HJA", "SAA SAA", "HVA HVA", "AA0 AAA", "ABA ABA", "NS0 NSA", "ND3 NDA", "BVA BVA"}},
    {.kanton = "TI",
     .keys = {"GHS GHA", "GMS GMA", "VJS VJA", "COA COA", "WJV WJA", "A00 AMA", "A03 AMA", "B00 B2A", "B04 B2A", "SA3 SAA",
              "DSL DSA", "BLA BLA", "BLA BLB"},
     .caption = "Annesso &1",
     .federalCatalogueWhileRegistering = true},
    {.kanton = "UR", .keys = {"GHS GHA", "AA1 AAA", "AS2 ASA", "ABA ABA", "AB3 ABA", "N04 NGA", "SRA SRA", "BJS BJA"}},
    {.kanton = "VS", .keys = {"GHS GHA", "VJS VJA", "AAA AAA", "ISA ISA", "SAA SAA"}},
    {.kanton = "ZG",
     .keys = {"GHS GHA", "VJS VJA", "WJV WJA", "BLA BLA", "AB2 ABA", "BCA BCA"},
     .caption = "Datenblatt",
     .felder = {"BeginnGJahr", "01.01.2015", "EndeGJahr", "31.12.2015", "UID", "CHE-123.456.789"}},
    {.kanton = "ZH",
     .keys = {"GHS GHA", "SAA SAA", "DA2 D2A", "D3A D3A", "VJA VJA", "HJ0 HJA", "EAA EAA", "AEA AEA", "AI0 AIA", "BJA BJA",
              "NAA NAA", "BEA BEA", "EJA EJA", "FRA FRA", "SL0 SLA", "VVA VVA"}},
};

}  // namespace

// The reference stays valid for the rest of the run, but the table is filled during static
// initialisation, so a static initialiser in another file may call this too early.
const ReaderPages& readerPages(std::string_view kanton) {
  // Comparing a string_view with a const char* compares the characters, case included: "ZG" finds
  // its row, "zg" does not.
  for (const ReaderPages& row : kReaderPages)
    if (kanton == row.kanton) return row;
  // An unknown build throws instead of yielding an empty row, so a mistyped name can't pass as a
  // build without pages.
  throw std::invalid_argument("no reader pages of the build " + std::string(kanton));
}

}  // namespace canton_testing
