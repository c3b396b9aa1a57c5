/*
 * Runs the Liechtenstein layer's calculation from the form code down to the values. One test swaps
 * in a layer whose form routines only record their names, beside recording federal forms, and so
 * sees where KalkForm sends a code. The others let the real code work on the global value arrays
 * and master data: the main return with its hand-over record, the municipality numbers and the
 * header fields.
 */
#include "LiechtensteinFixture.h"
#include "Recorders.h"

#include "core/Felder.h"
#include "core/Globals.h"
#include "core/ValueStore.h"

#include <gtest/gtest.h>

namespace {

using canton_testing::install;

// The Liechtenstein layer with its form routines recording their names.
class RecordingLiechtenstein final : public canton::fl::FlCantonLayer {
 public:
  // Names in call order, so comparing the whole list also catches a routine called twice or out of
  // turn.
  QStringList calls;

  // KalkForm itself is not overridden: the inherited dispatcher runs and lands on these overrides.
  void KalkHauptformular() override { calls << QStringLiteral("KalkHauptformular"); }
  void KalkFormDF() override { calls << QStringLiteral("KalkFormDF"); }
  void KalkFormHB() override { calls << QStringLiteral("KalkFormHB"); }
  void KalkFormHD() override { calls << QStringLiteral("KalkFormHD"); }
  void KalkFormHH() override { calls << QStringLiteral("KalkFormHH"); }
  void KalkFormHI() override { calls << QStringLiteral("KalkFormHI"); }
};

class FlDispatcher : public canton_testing::LiechtensteinFixture {};

TEST_F(FlDispatcher, EachCodeReachesItsRoutineTheOtherFormsNothingAndEveryOtherCodeTheFederalCalculation) {
  auto& federal = install<canton_testing::RecordingFederalForms>(core::setFederalForms);
  auto& layer = install<RecordingLiechtenstein>(core::setCantonLayer);
  for (const char* code : {"GH", "DF", "HB", "HD", "HH", "HI"}) layer.KalkForm(QLatin1String(code));
  EXPECT_EQ(layer.calls, (QStringList{"KalkHauptformular", "KalkFormDF", "KalkFormHB", "KalkFormHD", "KalkFormHH", "KalkFormHI"}));
  EXPECT_TRUE(federal.calls.isEmpty());
  // Emptied so that the next check sees the second group alone. The federal list needs no
  // clearing, having just been found empty.
  layer.calls.clear();
  // These codes are known to the dispatcher but have no calculation here, so neither recorder may
  // see a call.
  for (const char* code : {"HA", "HC", "HE", "HF", "HG", "HU", "AE", "OP", "GP", "BG", "AS", "AL", "MM", "WR", "CS", "BC"})
    layer.KalkForm(QLatin1String(code));
  EXPECT_TRUE(layer.calls.isEmpty());
  EXPECT_TRUE(federal.calls.isEmpty()) << federal.calls.join(' ').toStdString();
  // Codes the dispatcher does not know go on to the federal forms with the code as argument.
  for (const char* code : {"RV", "H0"}) layer.KalkForm(QLatin1String(code));
  EXPECT_EQ(federal.calls, (QStringList{"CalcFederalForm(RV)", "CalcFederalForm(H0)"}));
}

TEST_F(FlDispatcher, TheMainReturnIsComputedOnTheMainFormsArrays) {
  core::gFelder().Add(QStringLiteral("BeginnGJahr"), QStringLiteral("01.01.2014"));
  core::gFelder().Add(QStringLiteral("EndeGJahr"), QStringLiteral("31.12.2014"));
  core::GHVA()(0, 8) = QStringLiteral("Rheinbogen Handels AG");
  core::GHVN()(2, 0) = QStringLiteral("1000000");
  core::cantonLayer().KalkForm(QStringLiteral("GH"));
  // Crosses pages: item 0 of page index 2 gives item 7 of page index 1, 4 % of 1'000'000 with a
  // negative sign.
  EXPECT_EQ(core::GHVN()(1, 7), "-40000");
  // A computed zero is the text "0", while a field without a result stays empty; the two are not
  // interchangeable.
  EXPECT_EQ(core::GHVR()(1, 2), "0");
  EXPECT_EQ(core::GHVR()(1, 4), "");
  // The separator stands before and after an item, so a record with one item has two of them.
  const QChar sep(0xFF);
  EXPECT_EQ(core::valueStore().gUebergabeGH, sep + QStringLiteral("Rheinbogen Handels AG") + sep);
}

TEST_F(FlDispatcher, MunicipalityNumbers) {
  // Case and surrounding blanks do not matter, but a suffix or a blank inside the name does.
  // Unknown and empty names give an empty text, not 0.
  const struct {
    const char* name;
    const char* number;
  } cases[] = {{"Vaduz", "1"},      {"TRIESEN", "2"},      {"Balzers", "3"},     {"Triesenberg", "4"},
               {" schaan ", "5"},   {"Planken", "6"},      {"Eschen", "7"},      {"Mauren", "8"},
               {"Gamprin", "9"},    {"RUGGELL", "10"},     {"Schellenberg", "11"}, {"Chur", ""},
               {"", ""},            {"Vaduz-Süd", ""},     {"Triesen berg", ""}};
  for (const auto& c : cases) EXPECT_EQ(canton::fl::GemeindeNummerFL(QString::fromUtf8(c.name)), QLatin1String(c.number)) << c.name;
}

TEST_F(FlDispatcher, TheHeaderFieldsOfAFormComeFromTheMasterData) {
  core::gFelder().Add(QStringLiteral("PID"), QStringLiteral("123.45.6789-0"));
  core::gFelder().Add(QStringLiteral("NameSt"), QStringLiteral("Rheinbogen Handels AG"));
  // Filled beforehand to show that the master data overwrites a typed value on the first page and
  // leaves the second page alone.
  core::VA()(0, 0) = QStringLiteral("typed");
  core::VA()(1, 0) = QStringLiteral("page B");
  canton::fl::KalkKopfFelder();
  EXPECT_EQ(core::VA()(0, 0), "123.45.6789-0");
  EXPECT_EQ(core::VA()(0, 1), "Rheinbogen Handels AG");
  EXPECT_EQ(core::VA()(1, 0), "page B");
}

}  // namespace
