/*
 * Checks what the Geneva layer answers when the shared program calls its hooks: field lists for
 * printing, tax rates for a drop-down list, dialogs, form keys and canton numbers. The tests go
 * through core::cantonLayer() and read the effect from the print job stub, the rows or the
 * recorded federal calls. The current field and the print job are global and have to be put back
 * after use.
 */
#include "GenevaFixture.h"
#include "Recorders.h"

#include "core/Drucker.h"
#include "core/Felder.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"
#include "tests/support/DruckerStub.h"

#include <gtest/gtest.h>

namespace {

class GeHooks : public canton_testing::GenevaFixture {
 protected:
  void TearDown() override {
    // The field was a local variable of the test body and no longer exists, so the pointer to it
    // must be dropped.
    forms::setCurrentField(nullptr);
    GenevaFixture::TearDown();
  }
  static core::DropDownRows rates(double fieldWidth) {
    core::DropDownRows rows;
    // The old row and the width of 99 must both be replaced by the call, not added to or kept.
    rows.addRow(QStringLiteral("old"));
    rows.minWidth0 = 99;
    core::cantonLayer().FormatKantonListe(rows, fieldWidth);
    return rows;
  }
};

TEST_F(GeHooks, AddressFieldsOfThePrintedPage) {
  core::Drucker& job = testing_support::installDruckerStub();
  open(QStringLiteral("GHS GHA"));
  core::cantonLayer().DrawFormExtras();
  // Each number has three digits and a blank after it, the last one included.
  EXPECT_EQ(job.OhneAdrVAs, QStringLiteral("000 001 002 003 004 005 036 "));
  EXPECT_EQ(job.OhneAdrVNs, QString());
  open(QStringLiteral("VSA VSA"));
  core::cantonLayer().DrawFormExtras();
  EXPECT_EQ(job.OhneAdrVAs, QStringLiteral("000 001 002 003 004 005 006 007 008 015 016 018 019 021 022 024 025 "));
  EXPECT_EQ(job.OhneAdrVNs, QStringLiteral("000 002 004 006 "));
  // Fills the list again, so that the next page is seen to empty it.
  open(QStringLiteral("GHS GHA"));
  core::cantonLayer().DrawFormExtras();
  open(QStringLiteral("GHS GHB"));
  core::cantonLayer().DrawFormExtras();
  EXPECT_EQ(job.OhneAdrVAs, QString());
  EXPECT_EQ(job.OhneAdrVNs, QString());
  core::resetDrucker();
}

TEST_F(GeHooks, TheCapitalTaxRatesByTheEndOfTheBusinessYear) {
  const QStringList calendar = {"", "5.17", "6.50", "3.30", "4.10", "5.26"};
  const QStringList other = {"", "5.07", "5.47", "6.50", "3.19", "4.37", "5.19"};
  // A lacking column or a blank date must not fail; the longer list applies.
  EXPECT_EQ(rates(30).rows, other);  // no master data
  core::gFelder().Add(QStringLiteral("EndeGJahr"), QString());
  EXPECT_EQ(rates(30).rows, other);
  core::gFelder().Item(QStringLiteral("EndeGJahr")).Wert = QStringLiteral("31.12.2014");
  EXPECT_EQ(rates(30).rows, calendar);
  EXPECT_EQ(rates(30).minWidth0, 30);
  // Another day of the same year, and below the same day of another year: the shorter list needs
  // the exact date.
  core::gFelder().Item(QStringLiteral("EndeGJahr")).Wert = QStringLiteral("30.06.2014");
  EXPECT_EQ(rates(30).rows, other);
  core::gFelder().Item(QStringLiteral("EndeGJahr")).Wert = QStringLiteral("31.12.2015");
  EXPECT_EQ(rates(30).rows, other);
}

TEST_F(GeHooks, ANarrowFieldGetsAColumnAsWideAsTheSample) {
  forms::Eingaben field;
  field.FontName = QStringLiteral("Arial");
  field.FontSize = 11;
  forms::setCurrentField(&field);
  core::gProjekt().Magnification = 100;
  // The width of 1 is less than the sample needs, so the font of the current field decides; the
  // width of 30 in the test above was kept.
  const double atFull = rates(1).minWidth0;
  EXPECT_GT(atFull, 4.0);
  EXPECT_LT(atFull, 12.0);
  core::gProjekt().Magnification = 200;
  // The ratio has a tolerance, because text widths need not grow exactly with the font size.
  EXPECT_NEAR(rates(1).minWidth0 / atFull, 2.0, 0.2);
  EXPECT_EQ(rates(0).rows.size(), 7);
  core::gProjekt().Magnification = 0;
  EXPECT_EQ(rates(0).minWidth0, 0);
}

TEST_F(GeHooks, DialogsTheComputationCommandAndCantonNumbers) {
  auto& federal = canton_testing::install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  core::cantonLayer().ShowFieldDialog(QStringLiteral("dlgGHVA006_0"));
  core::cantonLayer().ShowFieldDialog(QStringLiteral("DlgZiVA017_0"));
  // The names come in mixed case and are passed on in capitals.
  EXPECT_EQ(federal.calls, (QStringList{"OpenDialogSchedule(DLGGHVA006_0)", "OpenDialogSchedule(DLGZIVA017_0)"}));

  core::CantonLayer& layer = core::cantonLayer();
  EXPECT_EQ(layer.SteuerberechnungFormKey(2), QStringLiteral("IBS IVA"));
  for (std::int16_t kind : {3, 4, 5}) EXPECT_EQ(layer.SteuerberechnungFormKey(kind), QString());
  // Numbers beyond the range, such as 0 and 7, get the same key as 1 instead of an empty one.
  for (std::int16_t kind : {0, 1, 6, 7}) EXPECT_EQ(layer.SteuerberechnungFormKey(kind), QStringLiteral("IBS IBA"));

  EXPECT_EQ(layer.KantonCodeNummer(QStringLiteral("GE")), QStringLiteral("9025"));
  EXPECT_EQ(layer.KantonCodeNummer(QStringLiteral("Zurich")), QStringLiteral("9001"));
  // The look-up is exact: case and outer blanks matter, and a miss gives an empty text.
  EXPECT_EQ(layer.KantonCodeNummer(QStringLiteral("zurich")), QString());
  EXPECT_EQ(layer.KantonCodeNummer(QStringLiteral(" GE ")), QString());
  EXPECT_EQ(layer.KantonCodeNummer(QStringLiteral("XX")), QString());
}

}  // namespace
