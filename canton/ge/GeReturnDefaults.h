#pragma once

#include "canton/ge/GeCalcInputs.h"
#include "canton/ge/GeFormFields.h"

namespace canton::ge {

// A date entry normalised to "DD.MM.YYYY", or "" when it is no date; no message.
QString normalDate(const QString& entry);

// Page A's letter address (AVA006 to AVA010) while AVD000 is "1", and the contact person and
// telephone (AVA035, AVA036) while AVD001 is "1", from the master data.
void letterAddressAndContact(FormFields& f, const GeCalcInputs& in);

// The refund account of page D: while the link state `link` is "1", the master data's IBAN
// and holder unless DVA023 already holds that IBAN; then the hidden copies DVD010 to DVD014.
// An IBAN that fails its check is emptied with the message "N° IBAN pas valide".
void refundAccount(FormFields& f, const GeCalcInputs& in, std::string_view link);

// The boxes of page A that follow the taxpayer kind (AVA046: "Co" when empty) and the tax
// period (AVA031, AVA032: the year before the tax year when empty), alike on the main return
// and the associations' return.
void taxpayerKindDefaults(FormFields& f, int taxYear);

// The defaults of the main return GH on its arrays: kind and period, the date of AVA050 (an
// entry that is no date is reported and emptied) and its box AVA049, bounded percentages and
// signs, and the box of every annex the return holds on page D.
void AztecInhaltGHOn(core::ValueArrays& mainForm, const GeCalcInputs& in);

// The defaults of the associations' return VE on its arrays: kind and period, pages B to D
// emptied for a tax-exempt taxpayer, otherwise bounded percentages, signs and annex boxes.
void ContribuableDefaultsOn(core::ValueArrays& pages, const GeCalcInputs& in);

// The associations' return VE on its arrays (pages A to D). Works on a copy and stores it at
// the end. Shows at most the messages of a refused declaration code and IBAN. Returns the
// default place for the federal forms (DVA026).
QString KalkVEOn(core::ValueArrays& pages, const GeCalcInputs& in);

}  // namespace canton::ge
