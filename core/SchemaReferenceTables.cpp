/*
 * Lists the 17 reference tables as one literal, in the order in which they are created. The tables
 * point at each other through number columns such as KantonID or VGmdID, but none defines an index
 * here. Their own ids are ordinary Long columns, not AutoNumber, so whoever inserts a row must
 * supply the id.
 */
#include "core/SchemaReferenceTables.h"

namespace core::schema {

// Column order matters as well as names. In VGemeinde, counted from 0, PLZ is column 5, GmdName 6
// and BFSNr 7, so a new column belongs after Ort, not among the first eight. The last four columns
// of WAEHRUNG_Def and the last three of VGemeinde are also listed as additions in the schema
// upgrade; a change of their type or size has to be made in both places.
std::vector<TableSchema> referenceTables() {
  return {
      {{QStringLiteral("Jahr"), {longInt("JahrID"), integer("Steuerjahr")}, {}}, {}},
      {{QStringLiteral("Sprache"), {longInt("SpracheID"), text("SpracheBez", 255)}, {}}, {}},
      {{QStringLiteral("Kanton"), {longInt("KantonID"), text("KantonBez", 255)}, {}}, {}},
      {{QStringLiteral("AttrTyp"), {longInt("AttrTypID")}, {}}, {}},
      {{QStringLiteral("Attribut"), {longInt("AttributID"), longInt("AttrTypID")}, {}}, {}},
      {{QStringLiteral("AttrBez"), {longInt("AttributID"), longInt("SpracheID"), text("AttrBez", 255)}, {}}, {}},
      {{QStringLiteral("SteTyp"),
        {longInt("SteTypID"), longInt("JahrID"), longInt("KantonID"), longInt("SpracheID"), longInt("StPflTypID"),
         text("SteTypName", 255), text("InterneBez", 255)},
        {}},
       {}},
      {{QStringLiteral("Bezirk"), {longInt("BezirkID"), longInt("KantonID")}, {}}, {}},
      // The list fillers read postcode, name and federal number as the 6th, 7th and 8th column.
      {{QStringLiteral("VGemeinde"),
        {longInt("VGmdID"), longInt("BezirkID"), longInt("FristJurID"), longInt("FristNatID"), text("GmdKurzBez", 255),
         longInt("PLZ"), text("GmdName", 255), longInt("BFSNr"), integer("PrRegion"), integer("GmdNummer"),
         text("Ort", 255)},
        {}},
       {}},
      {{QStringLiteral("WGemeinde"), {longInt("WGmdID"), longInt("VGmdID"), text("WGmdName", 255), longInt("PLZ")}, {}},
       {}},
      {{QStringLiteral("SGemeinde"), {longInt("SGmdID"), longInt("KantonID"), text("SGmdName", 255)}, {}}, {}},
      {{QStringLiteral("KGemeinde"), {longInt("KGmdID"), longInt("KantonID"), text("KGmdName", 255)}, {}}, {}},
      {{QStringLiteral("Fuss_VGmd"),
        {longInt("FussVGmdID"), longInt("JahrID"), longInt("VGmdID"), longInt("FussTypID"), dbl("Steuerfuss"),
         date("Modified")},
        {}},
       {}},
      {{QStringLiteral("CodeBez"),
        {longInt("CodeID"), longInt("STETypID"), text("Code", 255), text("CodeBez", 255)},
        {}},
       {}},
      {{QStringLiteral("CodeWertschr"), {longInt("CodeID")}, {}}, {}},
      {{QStringLiteral("WAEHRUNGNEU"),
        {text("Whrg", 3), single("Kurs"), single("Vorjahreskurs"), integer("Pro"), longInt("Jahr")},
        {}},
       {}},
      {{QStringLiteral("WAEHRUNG_Def"),
        {longInt("ID"), text("Whrg", 3), single("Kurs"), single("Vorjahreskurs"), integer("Pro"), longInt("Jahr"),
         text("Land", 255), text("Land1", 255), text("Land2", 255), single("Mittelkurs")},
        {}},
       {}},
  };
}

}  // namespace core::schema
