#pragma once

#include "core/TaxForms.h"

#include <QString>

#include <cstdint>

// The print list: the forms of the open return that the print dialogs offer, with their
// states, and the rules that turn a listed page key into the key that is printed.
namespace printing {

// The barcode page BCA is in the list.
bool& gHasBarcodePage();

// Fills gPrintForms and the states of every catalogue entry; the number of grid rows to
// show. dataOnly: for the original-forms dialogs.
std::int32_t BuildPrintList(bool& dataOnly);

// The key of the page that is printed for a listed key.
QString PrintFormKey(const QString& key);

// Whether the page group ("IBS", "L00") is left out of the page numbering.
bool IsPageOutsideNumbering(const QString& group);

// The page letters of a list entry for printing onto original forms.
QString PrintPagesOriginalForms(const core::TaxForm& entry);

// Whether a build prints numbered supplementary sheets of a form: securities (GR), DA-2 (ZH),
// DA-3 and DA-1 (none).
bool UseWmaPageHandling();
bool UseDaaPageHandling();
bool UseDxaPageHandling();
bool UseDmaPageHandling();

// The number of securities supplements: from the rows of schedule "WJVWJAVN039" (GR only,
// and only when the argument is set).
std::int16_t WmaSheetCount(bool withForm);

}  // namespace printing
