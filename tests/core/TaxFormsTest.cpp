/*
 * Checks the keyed, ordered collection of tax form records and the shared catalogues built on it.
 * Records are reached by key, without regard to case, or by a position counted from 1. A key that
 * is not there gives a null pointer from Item but an error from Remove, and a position out of
 * range is an error in both. The last test works on the shared catalogues and the current record,
 * which are reached through functions and emptied by one reset.
 */
#include "core/Error.h"
#include "core/TaxForms.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using core::TaxForm;
using core::TaxForms;
using testing_support::errorNumber;

// Collects the records' own keys by iterating, which can differ from the keys they are stored
// under.
std::vector<QString> keysInOrder(const TaxForms& forms) {
  std::vector<QString> keys;
  for (const TaxForm& form : forms) keys.push_back(form.key);
  return keys;
}

TEST(TaxForms, ItemFindsAKeyInAnyCaseAndMissesWithoutError) {
  TaxForms forms;
  TaxForm& gha = forms.Add("GHS GHA");
  // Comparing addresses shows that Item hands out the stored record itself, so changes made
  // through either one are seen by the other.
  EXPECT_EQ(forms.Item("ghs gha"), &gha);
  EXPECT_EQ(forms.Item("Ghs Gha"), &gha);
  EXPECT_EQ(forms.Item("GHS GHB"), nullptr);
  EXPECT_EQ(forms.Item(""), nullptr);
}

TEST(TaxForms, AddStoresUnderTheCollectionKeyOrElseUnderTheRecordKey) {
  TaxForms forms;
  TaxForm& own = forms.Add("GHS GHA", "");
  // The record is stored under "GHS B" and keeps "GHS GHB" as its own key, so a lookup by its own
  // key finds nothing. The reference from the first Add is used again below, so adding must not
  // move records already stored.
  TaxForm& cached = forms.Add("GHS GHB", "GHS B");
  EXPECT_EQ(own.key, "GHS GHA");
  EXPECT_EQ(forms.Item("GHS GHA"), &own);
  EXPECT_EQ(cached.key, "GHS GHB");
  EXPECT_EQ(forms.Item("ghs b"), &cached);
  EXPECT_EQ(forms.Item("GHS GHB"), nullptr);
}

TEST(TaxForms, AKeyAlreadyPresentIsAnErrorAndAddsNothing) {
  TaxForms forms;
  forms.Add("GHS GHA");
  EXPECT_EQ(errorNumber([&] { forms.Add("ghs gha"); }), core::errc::kDuplicateKey);
  // The record key is new here; it is the collection key that collides.
  EXPECT_EQ(errorNumber([&] { forms.Add("WSL WSA", "GHS GHA"); }), core::errc::kDuplicateKey);
  EXPECT_EQ(forms.Count(), 1);
}

TEST(TaxForms, ANewRecordIsColouredAndOtherwiseEmpty) {
  TaxForms forms;
  const TaxForm& f = forms.Add("GHS GHA");
  EXPECT_TRUE(f.Colored);
  for (const QString* text : {&f.DBField, &f.Name, &f.page, &f.Pages, &f.curDBField, &f.curName, &f.curPage,
                              &f.curPages, &f.Caption, &f.Caption2, &f.CaptionDU, &f.DialogForm, &f.Zustand,
                              &f.Uebergabe, &f.Aufstellungen, &f.Eingaben, &f.AufFragen, &f.ZifferFragen,
                              &f.LastFieldType})
    EXPECT_TRUE(text->isEmpty()) << text->toStdString();
  // A braced list in a loop needs one common type, so the narrower fields are widened to 32 bits
  // by hand.
  for (std::int32_t number : {std::int32_t{f.AnzVA}, std::int32_t{f.AnzVN}, std::int32_t{f.AnzVR},
                              std::int32_t{f.AnzVD}, std::int32_t{f.AnzFPF}, f.Width, f.Height, f.Schacht,
                              f.FormStyle, f.MenuIndex, std::int32_t{f.DatenUebernahme}, std::int32_t{f.SelVD},
                              std::int32_t{f.SelTab}, std::int32_t{f.SelFieldCols}, f.LastFieldIndex})
    EXPECT_EQ(number, 0);
  EXPECT_EQ(f.Magnification, core::Currency());
  for (bool flag : {f.Invisible, f.OnlyDruck, f.OnlyOriginalDruck, f.HiddenDruck, f.IsGH, f.IsNeu, f.NotErfasst,
                    f.AssistentGelesen})
    EXPECT_FALSE(flag);
}

TEST(TaxForms, IterationAndPositionsKeepInsertionOrderThroughRemovals) {
  TaxForms forms;
  for (const char* key : {"WSL WSA", "GHS GHA", "SJV SJA", "AAL AAA", "EAL EAA"}) forms.Add(key);
  forms.Remove("ghs gha");
  // Positions close up after a removal. With GHS GHA gone, the third record is AAL AAA; once that
  // is removed too, EAL EAA moves from fifth place to third.
  forms.Remove(3);
  EXPECT_EQ(keysInOrder(forms), (std::vector<QString>{"WSL WSA", "SJV SJA", "EAL EAA"}));
  EXPECT_EQ(forms.Item(3).key, "EAL EAA");
  EXPECT_EQ(forms.Item("ghs gha"), nullptr);
  EXPECT_EQ(forms.Count(), 3);
}

TEST(TaxForms, MissingKeysAndPositionsOutOfRangeAreErrorsWhereTheyMustBe) {
  TaxForms forms;
  forms.Add("GHS GHA");
  EXPECT_EQ(errorNumber([&] { forms.Remove("GHS GHB"); }), core::errc::kInvalidArgument);
  EXPECT_EQ(errorNumber([&] { forms.Remove(2); }), core::errc::kSubscriptOutOfRange);
  // With one record, 0 and 2 are the nearest positions on either side of the valid range.
  EXPECT_EQ(errorNumber([&] { forms.Item(0); }), core::errc::kSubscriptOutOfRange);
  EXPECT_EQ(errorNumber([&] { forms.Item(2); }), core::errc::kSubscriptOutOfRange);
  EXPECT_EQ(forms.Count(), 1);
}

TEST(TaxFormKeys, AreBuiltFromGroupFormCodeAndPageLetter) {
  // The group brings its own trailing blank here, whereas uebergabeKey puts the blank in itself.
  EXPECT_EQ(core::taxFormKey("GHS ", "GH", "A"), "GHS GHA");
  EXPECT_EQ(core::uebergabeKey("GHS", "A"), "GHS A");
}

class TaxFormCatalogues : public testing_support::CoreFixture {};

TEST_F(TaxFormCatalogues, AreSeparateAndTheCurrentRecordStandsAlone) {
  core::gTaxForms().Add("GHS GHA");
  // The current record belongs to no catalogue: a value set here must not show up in the record
  // just added, nor may Add fill in the current record's key.
  core::gTaxForm().SelVD = 7;
  EXPECT_TRUE(core::gTaxForm().key.isEmpty());
  EXPECT_TRUE(core::gTaxForm().Colored);
  EXPECT_EQ(core::gTaxForms().Item("GHS GHA")->SelVD, 0);
  EXPECT_EQ(core::gUebergabeForms().Count(), 0);
  EXPECT_EQ(core::gPrintForms().Count(), 0);

  core::resetTaxForms();
  EXPECT_EQ(core::gTaxForms().Count(), 0);
  EXPECT_EQ(core::gTaxForm().SelVD, 0);
}

}  // namespace
