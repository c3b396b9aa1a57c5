// An association seated outside Graubünden (kind 5, form GJ): its page B as saved by the
// form's hand-over writer, read by the association window, whose capital tax is computed on
// the taxable capital at the rate of the whole capital.
#include "canton/common/frmBerechnungVerein.h"
#include "canton/gr/GrCantonLayer.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "tests/canton/GrisonsFixture.h"

#include <QLabel>
#include <QLineEdit>

#include <gtest/gtest.h>

namespace {

class GrOutOfCantonAssociation : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    setFlags({.Ausser = true});
    core::Felder& f = core::gFelder();
    for (const char* column : {"RegisterNr", "BeginnGJahr", "EndeGJahr"}) f.Add(QLatin1String(column), QString());
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
  }
  void TearDown() override {
    core::resetValueStore();
    GrisonsFixture::TearDown();
  }
  // Saves page B of form GJ through the form's writer, as the save step stores its record.
  static void saveFormGJ(const std::pair<int, const char*> (&amounts)[4]) {
    core::resetValueStore();
    core::VA()(0, 11) = QStringLiteral("01.01.2014");
    core::VA()(0, 12) = QStringLiteral("31.12.2014");
    for (const auto& [index, amount] : amounts) core::VN()(1, index) = QLatin1String(amount);
    core::TaxForm& form = core::gTaxForm();
    form.Name = form.curName = QStringLiteral("GJ");
    form.DBField = form.curDBField = QStringLiteral("GJS");
    core::cantonLayer().KantonWriteUebergabe(QStringLiteral("GJ"));
    core::setCachedUebergabe(QStringLiteral("GJS"), QStringLiteral("A"), core::valueStore().gUebergabePages.at(0));
  }
};

}  // namespace

TEST_F(GrOutOfCantonAssociation, TheCapitalTaxIsComputedOnTheTaxableCapital) {
  // The whole profit and capital, and the shares of them taxable in Graubünden.
  saveFormGJ({{0, "200000"}, {1, "40000"}, {2, "6000000"}, {3, "3000000"}});
  canton::frmBerechnungVerein w;
  w.Form_Load();
  EXPECT_EQ(w.txt[0]->text(), QStringLiteral("360"));
  EXPECT_EQ(w.VN[0]->text(), QStringLiteral("40'000"));
  EXPECT_EQ(w.VN[1]->text(), QStringLiteral("40'000")) << "the federal profit is the taxable one";
  EXPECT_EQ(w.VN[2]->text(), QStringLiteral("3'000'000")) << "the taxable capital, not the whole profit";
  EXPECT_EQ(w.VN[4]->text(), QStringLiteral("6'000'000")) << "the whole capital sets the rate";
  EXPECT_EQ(w.VR[0]->text(), QStringLiteral("2'200.00"));
  // 2,884,000 at 2.3 per mille and 3,116,000 at 2.5 per mille over 6,000,000, on 3,000,000.
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("7'211.60"));
  EXPECT_EQ(w.SatzKapitalText, QStringLiteral("2.4"));
}
