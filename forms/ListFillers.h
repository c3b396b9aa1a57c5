#pragma once

#include "core/ConfigLists.h"
#include "core/DropDownRows.h"

#include <QString>

#include <cstdint>

// The fillers of the page's drop-down: the value lists of the configuration file and the
// lists they name by their first entry (municipalities, cantons, countries, currencies, kinds
// of securities).
namespace forms::fillers {

// What the fillers read of the open page and its current field.
struct FillContext {
  QString formCode;   // the current form (TaxForm.Name)
  QString pageGroup;  // TaxForm.DBField
  bool isGH = false;  // the page's values are in the main-form arrays
  int iPage = 0;      // page row of the value arrays
  std::int16_t fieldIndex = 0;
  double fieldWidth = 0;  // the field's width at the zoom, millimetres
};

// Fills the drop-down with the list of the field (form code, page letter, kind letter and
// index) in the language; canton empty: the build's. True when the field has a list and it
// was filled; false otherwise and on any error.
bool FillComboFromXml(const QString& formCode, const QString& page, const QString& kind, std::int16_t fieldIndex,
                      std::int16_t language, core::DropDownRows& list, const QString& canton, const FillContext& context);
// Fills by the list's first entry; false only for the NE municipality case, for a list
// without entries and for a nested D1/D2/D3 list naming another one.
bool FillCboList(const core::ConfigList& configList, core::DropDownRows& list, std::int16_t language,
                 const FillContext& context, int depth = 0);

void FillGemeindeList(core::DropDownRows& list, const QString& canton);
void FillGemeindeBfsList(core::DropDownRows& list, const QString& canton, bool append, const FillContext& context);
void FillKantonLandList(core::DropDownRows& list, bool append);
void FillListFromTextFile(core::DropDownRows& list, bool municipalities, bool withCode, bool keepSwitzerland);
void FillWaehrungList(core::DropDownRows& list);
void FillKantonList(core::DropDownRows& list, bool ownCantonFirst, bool withAbroad);
void FillDomicilList(core::DropDownRows& list, std::int16_t index, const FillContext& context);
void FillFmList(core::DropDownRows& list, const FillContext& context);
void FillTitelArtList(core::DropDownRows& list, const QString& formCode);
void FillGemeindeNamenList(core::DropDownRows& list);

// The 26 canton codes the lists offer, AG to ZH.
const QStringList& cantonCodes();

}  // namespace forms::fillers
