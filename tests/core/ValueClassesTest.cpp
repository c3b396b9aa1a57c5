#include "core/Assistenten.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Fragen.h"
#include "core/Gruppen.h"
#include "core/LinkedFields.h"
#include "core/Variant.h"
#include "core/clsWerte.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace core;
using testing_support::errorNumber;

struct Case {
  const char* name;
  std::function<void()> check;
};

const Case kCases[] = {
    {"GruppenAddTwiceKeepsTheFirstAndReturnsNothing",
     [] {
       Gruppen gruppen;
       Gruppe* first = gruppen.Add(QString("Code A"), 17);
       ASSERT_NE(first, nullptr);
       EXPECT_EQ(first->key, "I17");
       EXPECT_EQ(first->Id, 17);
       EXPECT_EQ(gruppen.Add(QString("Code B"), 17), nullptr);
       EXPECT_EQ(gruppen.Count(), 1);
       EXPECT_EQ(gruppen.Item("i17").Wert, Variant("Code A"));
       EXPECT_EQ(gruppen.Add(QString("Minus"), -5)->key, "I-5");
       EXPECT_EQ(errorNumber([&] { gruppen.Item("I18"); }), errc::kInvalidArgument);
     }},
    {"ClsWerteAddSetsTheLineAndIgnoresAKeyAlreadyPresent",
     [] {
       clsWerte lines;
       clsWert* first = lines.Add(QString("[formset]"), 1, 12);
       ASSERT_NE(first, nullptr);
       EXPECT_EQ(first->key, "I1");
       EXPECT_EQ(first->Zeile, 12);
       EXPECT_EQ(lines.Add(QString("version=B"), 1, 13), nullptr);
       EXPECT_EQ(lines.Item("I1").Zeile, 12);
       EXPECT_EQ(errorNumber([&] { lines.Item("I2"); }), errc::kInvalidArgument);
     }},
    {"AssistentenItemWithAMissingKeyGivesNothing",
     [] {
       Assistenten steps;
       Assistent& step = steps.Add("KUNDENSTAMM", "Stammdaten", "", "GHS GHA", "frmStammdatenJur", "");
       EXPECT_EQ(steps.Item("kundenstamm"), &step);
       EXPECT_EQ(steps.Item("GHS GHA"), nullptr);
       EXPECT_EQ(errorNumber([&] { steps.Item(2); }), errc::kSubscriptOutOfRange);
       EXPECT_EQ(errorNumber([&] { steps.Remove("GHS GHA"); }), errc::kInvalidArgument);
       EXPECT_EQ(errorNumber([&] { steps.Add("KundenStamm", "", "", "", "", ""); }), errc::kDuplicateKey);
       EXPECT_EQ(step.Nach, "GHS GHA");
       EXPECT_EQ(step.Formular, "frmStammdatenJur");
     }},
    {"FelderItemWithAMissingKeyIsAnError",
     [] {
       Felder felder;
       Feld& id = felder.Add("SteuerPfVlID", QString());
       felder.Add("NameSt", QString("Muster AG"));
       EXPECT_EQ(&felder.Item("steuerpfvlid"), &id);
       EXPECT_EQ(felder.Item(2).key, "NameSt");
       EXPECT_EQ(errorNumber([&] { felder.Item("Ort"); }), errc::kInvalidArgument);
       EXPECT_EQ(errorNumber([&] { felder.Item(3); }), errc::kSubscriptOutOfRange);
       EXPECT_EQ(errorNumber([&] { felder.Add("NAMEST", QString()); }), errc::kDuplicateKey);
       EXPECT_FALSE(felder.Changed);
     }},
    {"FeldGruppenIsTheSameEmptyCollectionOnEveryAccess",
     [] {
       Felder felder;
       Feld& feld = felder.Add("VGmdID", Currency::fromInt(6621));
       core::Gruppen& rows = feld.Gruppen();
       EXPECT_EQ(rows.Count(), 0);
       rows.Add(Currency::fromInt(6608), 3);
       EXPECT_EQ(&feld.Gruppen(), &rows);
       EXPECT_EQ(felder.Item("vgmdid").Gruppen().Count(), 1);
     }},
    {"FeldWertHoldsTextNumberBooleanDateOrNull",
     [] {
       EXPECT_TRUE(Variant().isNull());
       EXPECT_EQ(*Variant("").as<QString>(), "");
       EXPECT_FALSE(Variant("").isNull());
       EXPECT_TRUE(Variant("Genève").is<QString>());
       EXPECT_EQ(*Variant("Genève").as<QString>(), QString::fromUtf8("Genève"));
       EXPECT_EQ(*Variant(*Currency::parse("0.3")).as<Currency>(), *Currency::parse("0.3"));
       EXPECT_TRUE(*Variant(true).as<bool>());
       EXPECT_EQ(*Variant(QDate(2015, 12, 31)).as<QDate>(), QDate(2015, 12, 31));
       EXPECT_EQ(Variant(QDate(2015, 12, 31)).as<QString>(), nullptr);
       EXPECT_NE(Variant("1"), Variant(Currency::fromInt(1)));
       EXPECT_NE(Variant(""), Variant());
     }},
    {"VerhGetsTheSeparatorOnlyWhenItHasNone",
     [] {
       const QString sep = QString::fromUtf8("¦");
       const std::pair<QString, QString> table[] = {
           {"x", "x" + sep}, {"a" + sep + "b", "a" + sep + "b"}, {sep + "x", sep + "x"}, {"x" + sep, "x" + sep}, {"", ""}};
       for (const auto& [given, stored] : table) {
         Assistenten steps;
         EXPECT_EQ(steps.Add("K", "", "", "", "", given).Verh(), stored) << given.toStdString();
         Assistent step;
         step.setVerh(given);
         EXPECT_EQ(step.Verh(), stored) << given.toStdString();
       }
     }},
    {"AnzeigeReadsOneWhenEmpty",
     [] {
       Assistenten steps;
       Assistent& step = steps.Add("K", "", "", "", "", "");
       EXPECT_EQ(step.Anzeige(), "1");
       step.setAnzeige("0");
       EXPECT_EQ(step.Anzeige(), "0");
       step.setAnzeige("");
       EXPECT_EQ(step.Anzeige(), "1");
     }},
    {"LinkedFieldsAddStoresThePageCountedFromZero",
     [] {
       LinkedFields links;
       LinkedField& link = links.Add("A006", "DIALOG", "KUNDENSTAMM", 4, 3, true, 1, 2, false, 35);
       EXPECT_EQ(link.key, "A006");
       EXPECT_EQ(link.RelatedForms, "DIALOG");
       EXPECT_EQ(link.Caption, "KUNDENSTAMM");
       EXPECT_EQ(link.IndexOfVD, 4);
       EXPECT_EQ(link.BitInVD(), 3);
       EXPECT_TRUE(link.Linked);
       EXPECT_EQ(link.IndexOfPage, 0);
       EXPECT_EQ(link.IndexOfTab, 2);
       EXPECT_FALSE(link.Overwrite);
       EXPECT_EQ(link.fieldcolS, 35);
       EXPECT_EQ(link.Value, Currency());
       EXPECT_TRUE(link.Text.isEmpty());
       EXPECT_EQ(links.Add("A007", "", "", 0, 0, false, 4, 0, false, 0).IndexOfPage, 3);
     }},
    {"LinkedFieldsWithAnEmptyKeyAreReachableOnlyByPosition",
     [] {
       LinkedFields links;
       LinkedField& unkeyed = links.Add("", "GHS GHB", "", 0, 0, false, 2, 0, false, 0);
       LinkedField& keyed = links.Add("A007", "", "", 0, 0, false, 1, 0, false, 0);
       EXPECT_EQ(&links.Item(1), &unkeyed);
       EXPECT_EQ(&links.Item("a007"), &keyed);
       EXPECT_EQ(errorNumber([&] { links.Item(""); }), errc::kInvalidArgument);
       links.Add("", "", "", 0, 0, false, 1, 0, false, 0);
       EXPECT_EQ(links.Count(), 3);
     }},
    {"BitInVDBeyondSixteenBitsIsRefused",
     [] {
       LinkedField link;
       link.setBitInVD(32767);
       EXPECT_EQ(link.BitInVD(), 32767);
       link.setBitInVD(-32768);
       EXPECT_EQ(link.BitInVD(), -32768);
       EXPECT_EQ(errorNumber([&] { link.setBitInVD(32768); }), errc::kOverflow);
       EXPECT_EQ(errorNumber([&] { link.setBitInVD(-32769); }), errc::kOverflow);
       EXPECT_EQ(link.BitInVD(), -32768);
       LinkedFields links;
       EXPECT_EQ(errorNumber([&] { links.Add("A006", "", "", 0, 65536, false, 1, 0, false, 0); }), errc::kOverflow);
       EXPECT_EQ(links.Count(), 0);
     }},
    {"FragenAddMakesAQuestionWithOnlyItsKey",
     [] {
       Fragen fragen;
       const Frage& frage = fragen.Add("F001");
       EXPECT_EQ(frage.key, "F001");
       EXPECT_TRUE(frage.Text.isEmpty() && frage.RelatedVD.isEmpty() && frage.Ehefrau.isEmpty());
       EXPECT_EQ(frage.Value, 0);
       EXPECT_FALSE(frage.Verh || frage.ShowAlways || frage.Changed);
       EXPECT_EQ(errorNumber([&] { fragen.Add("f001"); }), errc::kDuplicateKey);
       EXPECT_EQ(errorNumber([&] { fragen.Item("F002"); }), errc::kInvalidArgument);
     }},
    {"TheGlobalSetsStartEmptyAndAreReset",
     [] {
       gFelder().Add("SteuerPfVlID", QString());
       gFelder().Changed = true;
       gLinkedFields().Add("A006", "", "", 0, 0, false, 1, 0, false, 0);
       gAssistenten().Add("K", "", "", "", "", "");
       gGruppen().Add(QString("Code"), 1);
       resetFelder();
       resetLinkedFields();
       resetAssistenten();
       resetGruppen();
       EXPECT_EQ(gFelder().Count(), 0);
       EXPECT_FALSE(gFelder().Changed);
       EXPECT_EQ(gLinkedFields().Count(), 0);
       EXPECT_EQ(gAssistenten().Count(), 0);
       EXPECT_EQ(gGruppen().Count(), 0);
     }},
};

class ValueClasses : public testing_support::CoreFixture, public testing::WithParamInterface<Case> {};

TEST_P(ValueClasses, Behave) { GetParam().check(); }

INSTANTIATE_TEST_SUITE_P(Cases, ValueClasses, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });

}  // namespace
