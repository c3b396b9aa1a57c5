// The natural-person procedures of the master data: lookups on the reference tables, the
// persons and the deductions, through the open return's values.
#include "clients/GemeindeField.h"
#include "clients/Kunde.h"
#include "clients/PersonDeductions.h"
#include "clients/PersonDetails.h"
#include "clients/ReferenceLookups.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "tests/clients/PersonFixture.h"

#include <gtest/gtest.h>

namespace {

using PersonProceduresTest = testing_support::PersonFixture;

// The expected names come from the rows seeded in ReturnFixture::buildClientDb. A missing row and
// a null column give the same "", so a caller cannot tell them apart from the result.
TEST_F(PersonProceduresTest, ReferenceLookupsAnswerEmptyForMissingRowsAndNulls) {
  EXPECT_EQ(clients::GetMandatsleiterName(2), "Claire Ravanel");
  EXPECT_EQ(clients::GetSachbearbeiterName(2), "Marc Verrier");
  EXPECT_EQ(clients::GetSachbearbeiterVorname(2), "");  // null
  EXPECT_EQ(clients::GetSachbearbeiterName(77), "");
  EXPECT_EQ(clients::GetSteTypName(23), "Associations 2014");
  EXPECT_EQ(clients::GetSteTypIdByName(QStringLiteral("Associations 2014")), 23);
  // The quote is part of the name being looked for. No type has that name, so the id is 0, the
  // answer for a name that is not found.
  EXPECT_EQ(clients::GetSteTypIdByName(QStringLiteral("' OR 1=1 --")), 0);
  // Attribute 14 is seeded in three languages; the fixture sets Sprachwahl to 2, which selects the
  // French text.
  EXPECT_EQ(clients::GetAttributText(QStringLiteral("14")), "Personnes morales");
  EXPECT_EQ(clients::GetAttributIdByText(QStringLiteral("Personnes physiques")), "13");
  EXPECT_EQ(clients::GetAttributText(QStringLiteral("x")), "");
  // Columns the tables lack give "", not an error.
  EXPECT_EQ(clients::GetAttributName(13), "");
  EXPECT_EQ(clients::GetSchuldenCodeText(QStringLiteral("1")), "");
  // Here the column exists but municipality 4242 does not; the next call has the row but no value
  // for the column.
  EXPECT_EQ(clients::GetVGemeindeField(4242, QStringLiteral("GmdName")), "");
  EXPECT_EQ(clients::GetVGemeindeField(709, QStringLiteral("Ort")), "");  // null
}

TEST_F(PersonProceduresTest, MunicipalityLookupsByNameCodeAndCanton) {
  // With an empty canton the name alone is enough to find the row.
  EXPECT_EQ(clients::GetGemeindeSpalteByName(QStringLiteral("Meyrin"), QStringLiteral("BFSNr"), QString()), "6630");
  EXPECT_EQ(clients::GetGemeindeSpalteByName(QStringLiteral("Meyrin"), QStringLiteral("WGmdName"), QStringLiteral("GE")),
            "Meyrin");
  // Meyrin lies in district 81, which belongs to GE, so asking for it in ZH finds nothing.
  EXPECT_EQ(clients::GetGemeindeSpalteByName(QStringLiteral("Meyrin"), QStringLiteral("BFSNr"), QStringLiteral("ZH")), "");
  // The second argument names a column. Text that is not a column of the tables gives "" like any
  // other failed lookup.
  EXPECT_EQ(clients::GetGemeindeSpalteByName(QStringLiteral("Meyrin"), QStringLiteral("x\" FROM Kanton --"),
                                             QStringLiteral("GE")),
            "");
  // The locality "Genève" points to municipality 3101, whose own name carries the star. A name
  // without a match comes back unchanged, as the next call shows.
  EXPECT_EQ(clients::GetVeranlagungsgemeinde(QStringLiteral("Genève")), QString::fromUtf8("Genève*"));
  EXPECT_EQ(clients::GetVeranlagungsgemeinde(QStringLiteral("Nirgendwo")), "Nirgendwo");
  EXPECT_EQ(clients::GetOrtschaftPLZ(QStringLiteral("Meyrin"), QStringLiteral("GE")), "1217");
  EXPECT_TRUE(clients::GemeindeInKanton(709, QStringLiteral("GE")));
  EXPECT_FALSE(clients::GemeindeInKanton(709, QStringLiteral("ZH")));

  // The rows go from the closest match to none. "1204" with "Gen" still reaches 3101 because
  // "Genève" starts with "Gen"; "1217" with the wrong name "Falsch" reaches 709 by the code. If
  // neither fits, the result is 3008, the seeded "Aucune commune", and not 0.
  const struct {
    const char* plz;
    const char* ort;
    const char* kanton;
    std::int32_t vgmd;
  } cases[] = {
      {"1217", "Meyrin", "GE", 709},   // code and name
      {"1204", "Gen", "GE", 3101},     // code and leading name
      {"", "Meyrin", "GE", 709},       // name alone
      {"1217", "Falsch", "GE", 709},   // code alone
      {"9999", "Falsch", "GE", 3008},  // none: the build's canton
  };
  for (const auto& c : cases) {
    // Both outputs start empty in each pass, so a value left by the previous row cannot satisfy
    // the check.
    QString kanton;
    std::int32_t vgmd = 0;
    clients::GemeindeUndKantonNachOrt(QLatin1String(c.plz), QString::fromUtf8(c.ort), kanton, vgmd);
    EXPECT_EQ(kanton, c.kanton) << c.plz << c.ort;
    EXPECT_EQ(vgmd, c.vgmd) << c.plz << c.ort;
  }

  // Meyrin with 1217 belongs to 709 and therefore not to 3101. A locality that is not in the
  // tables cannot contradict the municipality, so "Unbekannt" is accepted for 3101.
  EXPECT_TRUE(clients::OrtGehoertZuGemeinde(QStringLiteral("Meyrin"), QStringLiteral("GE"), QStringLiteral("1217"), 709));
  EXPECT_FALSE(clients::OrtGehoertZuGemeinde(QStringLiteral("Meyrin"), QStringLiteral("GE"), QStringLiteral("x"), 3101));
  EXPECT_FALSE(clients::OrtGehoertZuGemeinde(QStringLiteral("Meyrin"), QStringLiteral("GE"), QStringLiteral("1217"), 3101));
  EXPECT_TRUE(clients::OrtGehoertZuGemeinde(QStringLiteral("Unbekannt"), QStringLiteral("GE"), QStringLiteral("x"), 3101));

  set("VGmdID", core::Currency::fromInt(3101));
  EXPECT_EQ(clients::GetGmdNummer(), "0");
  set("VGmdID", core::Variant());
  // An empty municipality field gives empty text, which differs from the "0" above.
  EXPECT_EQ(clients::GetGmdNummer(), "");
  // Two GE returns of 2014 (12, 13 and 14 are of type 2014) exist; none of ZH for 2014 but one.
  EXPECT_FALSE(clients::WenigVorjahresErklaerungen());
}

TEST_F(PersonProceduresTest, SexMaritalStatusAndNumbers) {
  set("AHVNrSt", QStringLiteral("123.56.789.012"));
  EXPECT_EQ(clients::GeschlechtAusAHV(), 7);  // 8th character "7" > 4
  // The function does not only return the sex, it also stores it in GeschlechtID as a Currency.
  EXPECT_TRUE(core::gFelder().Item(QStringLiteral("GeschlechtID")).Wert == core::Variant(core::Currency::fromInt(7)));
  set("AHVNrSt", QStringLiteral("..."));
  set("GeschlechtID", core::Variant());
  // "..." has no eighth character, and the result is then 6. GeschlechtID was emptied before the
  // call so that the 7 stored earlier cannot influence the answer.
  EXPECT_EQ(clients::GeschlechtAusAHV(), 6);

  set("ZivilstandID", core::Currency::fromInt(9));
  // The three marital states cover the three answers: 9 gives the opposite code 7, 82 gives 6, and
  // 1 gives 0 because there is no partner.
  EXPECT_EQ(clients::GeschlechtPartner(), 7);
  set("ZivilstandID", core::Currency::fromInt(82));
  EXPECT_EQ(clients::GeschlechtPartner(), 6);
  set("ZivilstandID", core::Currency::fromInt(1));
  EXPECT_EQ(clients::GeschlechtPartner(), 0);
  EXPECT_EQ(clients::RentenalterNachGeschlecht(6), 65);
  EXPECT_EQ(clients::RentenalterNachGeschlecht(7), 64);
  // A sex code other than 6 or 7, here 0, has no retirement age and gives 0.
  EXPECT_EQ(clients::RentenalterNachGeschlecht(0), 0);

  for (const int state : {12, 83}) {
    set("ZivilstandID", core::Currency::fromInt(state));
    EXPECT_TRUE(clients::IstGetrennt());
  }
  // ZivilstandID still holds 83 from the last pass of the loop, so this check depends on the order
  // of the states there.
  EXPECT_TRUE(clients::ZivilstandUeber12());
  set("ZivilstandID", core::Currency::fromInt(14));
  // The text comes from the general attribute table. Only attributes 13 and 14 are seeded, which
  // is why the marital state is set to 14 and the answer reads "Personnes morales".
  EXPECT_EQ(clients::ZivilstandText(), "Personnes morales");
  set("KonfStID", core::Currency::fromInt(4));
  set("KonfBezSt", QStringLiteral("Quäker"));
  // With denomination 4 the free text in KonfBezSt is shown. Passing true asks for the partner,
  // whose fields are still empty, hence "".
  EXPECT_EQ(clients::KonfessionText(false), QString::fromUtf8("Quäker"));
  EXPECT_EQ(clients::KonfessionText(true), "");

  clients::AHVNrStSetzen(QStringLiteral("123.45.678.901"));
  // The setters choose the field by the form of the number: the 756 number goes to NeueAHVNrEG,
  // while the older form above goes to AHVNrSt. GetAHVNrEG then returns the new number.
  clients::AHVNrEGSetzen(QStringLiteral("756.1234.5678.97"));
  EXPECT_EQ(value("AHVNrSt"), "123.45.678.901");
  EXPECT_EQ(value("NeueAHVNrEG"), "756.1234.5678.97");
  EXPECT_EQ(clients::GetAHVNrEG(), "756.1234.5678.97");
  // The thirteen digits are grouped as 3, 4, 4 and 2.
  EXPECT_EQ(clients::AHVNrFormatieren(QStringLiteral("7561234567897")), "756.1234.5678.97");
  EXPECT_EQ(clients::DatumKurz(QStringLiteral("01.02.2014")), "01.02.14");
  // Text that is not a full date is returned as it is.
  EXPECT_EQ(clients::DatumKurz(QStringLiteral("2014")), "2014");
}

TEST_F(PersonProceduresTest, AddressAndResidenceWarning) {
  set("NameSt", QStringLiteral("Dupont"));
  set("VornameSt", QStringLiteral("Jean"));
  set("Adr2", QStringLiteral("Jean Dupont"));
  // The name is found in the second address line, which holds both "Jean" and "Dupont"; Adr3 is
  // still empty.
  EXPECT_TRUE(clients::NameInAnschrift());
  set("Ort", QStringLiteral("Meyrin"));
  set("PLZ", QStringLiteral("1217"));
  set("VGmdID", core::Currency::fromInt(3101));
  // The canton is taken from the global client, not from a field. It is changed between the calls
  // while name, postcode and municipality stay the same.
  clients::gKunde().Kanton = QStringLiteral("GE");
  EXPECT_EQ(clients::WohnadresseWarnung(), "");  // only for ZH
  clients::gKunde().Kanton = QStringLiteral("ZH");
  EXPECT_EQ(clients::WohnadresseWarnung(), "");  // no ZH locality of that name
  set("DatumAnkunft", QStringLiteral("01.05.2014"));
  // An arrival date during the year does not bring up a warning either, as there is still no
  // matching locality in ZH.
  EXPECT_EQ(clients::WohnadresseWarnung(), "");
}

TEST_F(PersonProceduresTest, InsuranceAndPillarDeductions) {
  married(false);
  // Without a pension fund the maximum is one and a half times the amount with one: 2550 against
  // 1700 for a single person, 5250 against 3500 for a couple.
  EXPECT_EQ(clients::VersicherungsabzugMax(), 2550);
  set("PKSt", true);
  EXPECT_EQ(clients::VersicherungsabzugMax(), 1700);
  // The arguments 1 to 4 are distinct so that the result shows which one was picked: the third for
  // a single person with a pension fund, and below the second for a couple without one.
  EXPECT_EQ(clients::VersicherungsabzugWahl(1, 2, 3, 4), 3);
  married(true);
  EXPECT_EQ(clients::VersicherungsabzugMax(), 3500);
  set("PKSt", false);
  EXPECT_EQ(clients::VersicherungsabzugMax(), 5250);
  EXPECT_EQ(clients::VersicherungsabzugWahl(1, 2, 3, 4), 2);

  // From here the liability covers half a year, so the full amounts are halved: 8100 to 4050 and
  // 2600 to "1300".
  clients::returnContext().gFaktorSteuerpflicht = 0.5;
  EXPECT_EQ(clients::AnteilBetrag8100(), 4050);
  // PKSt is false at this point, which would give a couple 5250. The expected 1750 is half of
  // 3500, so the arguments decide here and not the field. For the single person below the same
  // arguments give half of 2550, which is 1275.
  EXPECT_EQ(clients::VersicherungsabzugMaxAnteilig(0, 1), 1750);
  EXPECT_EQ(clients::AnteilBetrag2600Paar(), "1300");
  married(false);
  // The couple's amount is empty text for a single person, not "0".
  EXPECT_EQ(clients::AnteilBetrag2600Paar(), "");
  EXPECT_EQ(clients::VersicherungsabzugMaxAnteilig(0, 1), 1275);
  // The factor stays 0 for the rest of this test. The deductions checked below are still expected
  // in full, so they must not depend on it.
  clients::returnContext().gFaktorSteuerpflicht = 0;
  EXPECT_EQ(clients::AnteilBetrag20000(), 0);

  // An employed person is capped at 6739. A self-employed person gets a fifth of the income, 20000
  // of 100000, but at most 33696, which is why 500000 does not give 100000. A claim without income
  // gives "" with a warning, while no claim gives "" silently.
  const struct {
    double claim, employed1, self, employed2;
    const char* expected;
    bool warned;
  } cases[] = {
      {7000, 1, 0, 0, "6739", true},
      {5000, 0, 0, 1, "5000", false},
      {25000, 0, 100000, 0, "20000", true},
      {40000, 0, 500000, 0, "33696", true},
      {3000, 0, 0, 0, "", true},
      {0, 0, 0, 0, "", false},
  };
  for (const auto& c : cases) {
    // The recorded boxes are cleared in each pass because the check below counts them, and one
    // answer is queued for the box that a reduced claim opens.
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers = {1};
    EXPECT_EQ(clients::Saeule3aAbzug(c.claim, c.employed1, c.self, c.employed2, true, false), c.expected) << c.claim;
    EXPECT_EQ(dialogs().msgBoxes.size(), c.warned ? 1u : 0u) << c.claim;
    dialogs().msgBoxAnswers.clear();
    // Setting the last flag must not change the amount. No answer is queued for this call.
    EXPECT_EQ(clients::Saeule3aAbzug(c.claim, c.employed1, c.self, c.employed2, true, true), c.expected);
  }

  // Three ranges: 800 is returned whole although five percent would be 40, 40000 gives five
  // percent, and 400000 would give 20000 but is capped at 5000.
  EXPECT_EQ(clients::AbzugFuenfProzent(QStringLiteral("800")), "800");
  EXPECT_EQ(clients::AbzugFuenfProzent(QStringLiteral("40000")), "2000");
  EXPECT_EQ(clients::AbzugFuenfProzent(QStringLiteral("400000")), "5000");
  EXPECT_EQ(clients::FreibetragAG(QStringLiteral("AG"), 2), 124000);
  married(true);
  EXPECT_EQ(clients::FreibetragAG(QStringLiteral("AG"), 0), 180000);
  // Cantons other than AG have no such allowance in this function; ZH gives 0 even for a couple
  // with a count of 3.
  EXPECT_EQ(clients::FreibetragAG(QStringLiteral("ZH"), 3), 0);

  // The year's day count comes from the global run state: 90 of 360 days are 0.25. Zero days mean
  // a full share of 1, not 0.
  core::runState().gTageBasis = 360;
  double base = 0;
  EXPECT_DOUBLE_EQ(clients::TageAnteil(90, base), 0.25);
  EXPECT_EQ(base, 360);
  EXPECT_DOUBLE_EQ(clients::TageAnteil(0, base), 1);
}

TEST_F(PersonProceduresTest, PensionFundGuesses) {
  set("GeschlechtID", core::Currency::fromInt(6));
  set("GeburtsDSt", QStringLiteral("01.01.1970"));
  married(false);
  // The result is -1 when nothing is guessed and 0 when a pension fund is assumed.
  EXPECT_EQ(clients::PensionskasseVermuten(20000, QString(), true), -1);  // below the threshold
  EXPECT_EQ(clients::PensionskasseVermuten(50000, QString(), true), 0);
  // A guess also writes the field, so PKSt has to be set back to false before the next case.
  EXPECT_TRUE(*core::gFelder().Item(QStringLiteral("PKSt")).Wert.as<bool>());
  set("PKSt", false);
  set("KeinePKSt", true);
  // The same income of 50000 leads to no guess once KeinePKSt is set and the text argument is not
  // empty.
  EXPECT_EQ(clients::PensionskasseVermuten(50000, QStringLiteral("x"), true), -1);
  set("KeinePKSt", false);
  set("GeburtsDSt", QStringLiteral("01.01.1940"));  // past the age limit
  // The clock stands in 2015, so a birth in 1940 is well past the 65 years that belong to sex code
  // 6. KeinePKSt is cleared first, so that the age alone stops the guess.
  EXPECT_EQ(clients::PensionskasseVermuten(50000, QString(), true), -1);

  married(true);
  set("GeburtsDSt", QStringLiteral("01.01.1970"));
  set("GeburtsDEG", QStringLiteral("01.01.1972"));
  // Each income is judged by itself: two times 10000 is 20000 together, but neither partner
  // reaches the threshold.
  EXPECT_EQ(clients::PensionskasseVermutenPaar(10000, 10000, QString(), QString()), -1);
  EXPECT_EQ(clients::PensionskasseVermutenPaar(10000, 60000, QString(), QString()), 0);
  // Only the partner with 60000 is marked. PKSt keeps the false set further up, while PKEG, empty
  // until now, becomes true.
  EXPECT_FALSE(*core::gFelder().Item(QStringLiteral("PKSt")).Wert.as<bool>());
  EXPECT_TRUE(*core::gFelder().Item(QStringLiteral("PKEG")).Wert.as<bool>());
}

TEST_F(PersonProceduresTest, TwoEarnerDeductions) {
  married(true);
  // The deduction is half of the lower income, at least 8100 and at most 13400. So 20000 gives
  // 10000, 10000 gives 5000 raised to 8100, and 80000 gives 40000 cut to 13400. An income below
  // the minimum limits it: 5000 gives 5000, not 8100. Without a second income there is no
  // deduction.
  const struct {
    double i1, i2;
    bool shared, fullYear;
    const char* expected;
  } cases[] = {
      {60000, 20000, false, true, "10000"},
      {60000, 10000, false, true, "8100"},
      {60000, 5000, false, true, "5000"},
      {90000, 80000, false, true, "13400"},
      {60000, 0, false, true, ""},
      {60000, 0, true, true, "13400"},   // half of the sum, capped
      {60000, 20000, false, false, "6700"},  // 13400 / 2 for half a year
  };
  // The half-year factor is set for all rows but must only count where fullYear is false; the
  // other rows expect unreduced amounts.
  clients::returnContext().gFaktorSteuerpflicht = 0.5;
  for (const auto& c : cases) {
    EXPECT_EQ(clients::ZweiverdienerAbzug(c.i1, c.i2, 0, 0, c.shared, c.fullYear), c.expected) << c.i1 << "/" << c.i2;
    // With equal shares of 1 for both partners this variant has to agree with the plain one in
    // each row.
    EXPECT_EQ(clients::ZweiverdienerAbzugMitarbeit(c.i1, c.i2, 1, 1, 0, 0, c.shared, c.fullYear), c.expected);
  }
  // The third and fourth arguments are subtracted first: 60000 and 20000 remain, which gives 10000
  // as in the first row.
  EXPECT_EQ(clients::ZweiverdienerAbzug(70000, 25000, 10000, 5000, false, true), "10000");
  // Only the first partner works in the business: half of c1 (15000) is the base.
  EXPECT_EQ(clients::ZweiverdienerAbzugMitarbeit(60000, 20000, 30000, 0, 0, 0, true, true), "8100");
  EXPECT_EQ(clients::ZweiverdienerAbzugGemeinsam(60000, 20000, 0, 0, 0, 0, false, true), "10000");
  // When shared, the base is half of the sum, 40000, and half of that exceeds the cap of 13400.
  EXPECT_EQ(clients::ZweiverdienerAbzugGemeinsam(60000, 20000, 0, 0, 0, 0, true, true), "13400");
  // The loss of 30000 turns the second income of 20000 negative, so nothing is left to deduct
  // from.
  EXPECT_EQ(clients::ZweiverdienerAbzugGemeinsam(60000, 20000, 0, -30000, 0, 0, false, true), "");
  // The same incomes give "" as soon as the person is not married, in both variants.
  married(false);
  EXPECT_EQ(clients::ZweiverdienerAbzug(60000, 20000, 0, 0, false, true), "");
  EXPECT_EQ(clients::ZweiverdienerAbzugGemeinsam(60000, 20000, 0, 0, 0, 0, false, true), "");
}

TEST_F(PersonProceduresTest, ShareBetweenPartners) {
  // The function returns a share and writes a second value to p. The first two rows both return
  // 0.5 and differ only in p, so checking the result alone would miss the difference.
  const struct {
    bool a, b, c, d, e, f, g;
    double result, p;
  } casesA[] = {
      {false, false, true, false, false, false, true, 0.5, 1},
      {false, false, true, false, true, false, false, 0.5, 0},
      {false, false, false, false, false, false, false, 0, 0},
      {false, false, false, true, false, false, false, 1, 1},
      {true, false, false, false, false, false, false, 1, 1},
  };
  for (const auto& c : casesA) {
    double p = 0;
    EXPECT_EQ(clients::AnteilBestimmenA(p, c.a, c.b, c.c, c.d, c.e, c.f, c.g), c.result);
    EXPECT_EQ(p, c.p);
  }
  // Flag e tips two of the combinations: d with f gives 0 but 1 once e is added, and b with c
  // gives 0 and q -1 but 1 and q 0 once e is added.
  const struct {
    bool a, b, c, d, e, f;
    double result, q;
  } casesB[] = {
      {true, false, false, false, false, false, 1, 0},  {false, false, false, false, false, false, 0, 0},
      {false, false, false, true, false, true, 0, 0},   {false, false, false, true, true, true, 1, 0},
      {false, false, false, false, false, true, 1, 0},  {false, true, true, false, false, false, 0, -1},
      {false, true, true, false, true, false, 1, 0},
  };
  for (const auto& c : casesB) {
    double q = 0;
    EXPECT_EQ(clients::AnteilBestimmenB(q, c.a, c.b, c.c, c.d, c.e, c.f), c.result);
    EXPECT_EQ(q, c.q);
  }
  // The fifth flag alone is enough, the third cancels it, and the first restores it.
  EXPECT_TRUE(clients::AnteilFlag(false, false, false, false, true));
  EXPECT_FALSE(clients::AnteilFlag(false, false, true, false, true));
  EXPECT_TRUE(clients::AnteilFlag(true, false, true, false, true));
  EXPECT_FALSE(clients::AnteilFlag(true, false, false, true, false));

  double p = 0;
  double q = 0;
  // In this first call only the first of the two leading flags is set, in the second call only the
  // second. p and q are shared by the three calls and not reset in between.
  EXPECT_EQ(clients::AnteilBestimmen(p, q, true, false, true, false, false, false, false, false, false, true, false,
                                     false),
            0);
  EXPECT_EQ(clients::AnteilBestimmen(p, q, false, true, false, false, false, false, false, true, true, false, true,
                                     true),
            1);
  EXPECT_EQ(p, 1);
  // With both leading flags false the share is 0, although all the others are true.
  EXPECT_EQ(clients::AnteilBestimmen(p, q, false, false, true, true, true, true, true, true, true, true, true, true), 0);
}

}  // namespace
