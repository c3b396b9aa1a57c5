/*
 * Opens, closes and switches tax returns against a test database, and checks the derivation of a
 * return's master data. Opening goes through KundeInit, which fills shared state: the current
 * client, the return context, the field values, the form record sets, the hand-over cache and the
 * open form data database. The tests read that state back and check that a refusal or failure
 * leaves no return open. Message boxes take their answers from a queue, so an answer has to be
 * queued before the call that shows the box. The derivation tests skip KundeInit and set up the
 * field values and the client by hand.
 */
#include "clients/DeriveStammdaten.h"
#include "clients/FelderCopy.h"
#include "clients/StammLookups.h"
#include "clients/StammdatenSpeichern.h"
#include "clients/KundeInit.h"
#include "clients/StammFelder.h"
#include "core/FeldValues.h"
#include "core/FormRecordsets.h"
#include "core/FormRows.h"
#include "core/Gruppen.h"
#include "core/ScheduleHooks.h"
#include "clients/ReturnHooks.h"
#include "clients/ReturnLock.h"
#include "core/TaxForms.h"
#include "tests/clients/ReturnFixture.h"
#include "tests/support/OtherProgram.h"

#include <QFile>
#include <QSysInfo>

#include <gtest/gtest.h>

namespace {

using clients::gKunde;
using clients::returnContext;

// Tests of opening and closing a return, with a short way to read a master data column as text.
class KundeInitTest : public testing_support::ReturnFixture {
 protected:
  QString feld(const char* column) { return core::feldText(QString::fromLatin1(column)); }
};

TEST_F(KundeInitTest, OpensTheReturnWithItsContextValuesAndPages) {
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  // Compares the whole client at once, so a wrong value in one member fails the test.
  EXPECT_EQ(gKunde(), (clients::Kunde{QStringLiteral("Marc Verrier"), QStringLiteral("GE"),
                                      QString::fromUtf8("Sociétés 2014"), QStringLiteral("2014"), 14, 0}));
  EXPECT_EQ(feld("NameSt"), "Alpha SA");
  EXPECT_EQ(feld("Strasse"), QString::fromUtf8("Rue du Rhône 1"));
  EXPECT_EQ(feld("Ort"), QString::fromUtf8("Genève"));
  EXPECT_EQ(clients::GetGmdName(), QString::fromUtf8("Genève"));
  EXPECT_EQ(returnContext().gOpenReturnId, "12");
  EXPECT_EQ(returnContext().gLastClientId, "1");
  EXPECT_EQ(returnContext().gLastReturnId, "12");
  EXPECT_FALSE(clients::StammdatenChanged());
  EXPECT_EQ(clients::gFristFelder().Item(1).Gruppen().Count(), 2);

  // The stored key of a page is its letter followed by the return id, so page A of return 12 is
  // read as "A12".
  for (const char* letter : {"A", "B", "C", "D"})
    EXPECT_EQ(testing_support::must(core::ReadRecForm(QString::fromLatin1(letter), "GHS", "FORMULARE")),
              QStringLiteral("werte ") + QLatin1String(letter) + QStringLiteral("12"));
  // Page A of return 12 holds the rows of "A12" only, not those of "A112" or "E12".
  auto& a = core::formRecordsets().gFormulareRs[0];
  ASSERT_TRUE(a);
  EXPECT_EQ(a->size(), 2u);
  EXPECT_EQ(testing_support::must(a->value(QStringLiteral("GHS"), QStringLiteral("Kunde_Nr"))), QVariant("A12"));
  ASSERT_TRUE(core::formRecordsets().gAssistentRs);
  EXPECT_EQ(core::formRecordsets().gAssistentRs->size(), 1u);
  EXPECT_EQ(testing_support::must(core::formRecordsets().gAssistentRs->value(QStringLiteral("s1"), QStringLiteral("GUI"))),
            QVariant("G3"));
  ASSERT_TRUE(core::gFragenRs());
  EXPECT_EQ(testing_support::must(core::gFragenRs()->value(QStringLiteral("Q1"), QStringLiteral("Value"))), QVariant(true));
  ASSERT_TRUE(core::formRecordsets().gAufstellungRs);
  EXPECT_TRUE(core::formRecordsets().gAufstellungRs->contains(QStringLiteral("WS")));
  // GetProjDBPfad builds the name with a small ".mdb", while the database opened here has the name
  // as created, in capitals.
  EXPECT_EQ(core::gProjDB()->path().section(QLatin1Char('/'), -1), "GE15J.MDB");
}

// Records when the schedules are told to forget the contents held for a return, and whether
// the return's question rows were loaded by then.
class ResetRecorder final : public core::ScheduleHooks {
 public:
  // Keeps a reference to the caller's list, which therefore has to outlive this object.
  explicit ResetRecorder(QStringList& calls) : calls_(calls) {}
  void ResetReturnContents() override {
    calls_ << (core::gFragenRs() && core::formRecordsets().gAufstellungRs ? QStringLiteral("reset, rows loaded")
                                                                          : QStringLiteral("reset, none open"));
  }

 private:
  QStringList& calls_;
};

TEST_F(KundeInitTest, OpeningAndClosingAReturnResetsTheSchedulesContents) {
  QStringList calls;
  core::setScheduleHooks(std::make_unique<ResetRecorder>(calls));
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  // Opening may reset more than once, so the test looks at the last call: by then the rows of the
  // new return must be loaded.
  ASSERT_FALSE(calls.isEmpty());
  EXPECT_EQ(calls.last(), QStringLiteral("reset, rows loaded"));
  // Emptied so that the comparison below sees just the calls of ClearReturn: exactly one, made
  // when the rows are no longer all held.
  calls.clear();
  clients::ClearReturn(false);
  EXPECT_EQ(calls, QStringList{QStringLiteral("reset, none open")});
  // The recorder refers to the local list, so it has to be removed before that list goes out of
  // scope.
  core::setScheduleHooks(nullptr);
}

TEST_F(KundeInitTest, FormDataPathByCantonYearAndKind) {
  // The path is the canton's folder, then canton, two-digit year and kind: J for a company, N for
  // a natural person. The year in the name is one after the tax year, so a 2014 return uses GE15J
  // and the 2013 return GE14J.
  EXPECT_EQ(clients::GetProjDBPfad(kCompany), dir() + QStringLiteral("GE/GE15J.mdb"));
  EXPECT_EQ(clients::GetProjDBPfad(kNaturalPerson), dir() + QStringLiteral("GE/GE15N.mdb"));
  EXPECT_EQ(clients::GetProjDBPfad(kGeneva2013), dir() + QStringLiteral("GE/GE14J.mdb"));
  EXPECT_EQ(clients::GetProjDBPfad(kZurich, dir() + QStringLiteral("fiskaroJur.MDB")),
            dir() + QStringLiteral("ZH/ZH15J.mdb"));
  // An id that is not found gives an empty path.
  EXPECT_EQ(clients::GetProjDBPfad(999), "");
}

TEST_F(KundeInitTest, AnUnknownIdOrAMissingCaseWorkerOpensNothing) {
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  // A copy, because gKunde() refers to the shared client and would otherwise be compared with
  // itself.
  const clients::Kunde before = gKunde();
  for (std::int32_t id : {999, kNoCaseWorker}) {
    // KundeInit returns true here although nothing was opened. Whether a return is open shows in
    // gOpenReturnId, not in the result.
    EXPECT_TRUE(clients::KundeInit(id, true)) << id;
    EXPECT_EQ(returnContext().gOpenReturnId, "") << id;
    EXPECT_EQ(gKunde(), before) << id;
    EXPECT_FALSE(core::formRecordsets().gFormulareRs[0]) << id;
  }
}

TEST_F(KundeInitTest, TheFormDataDatabaseStaysOpenOrSwitchesByYear) {
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  // The address tells whether the same Database object stays in use. The association needs the
  // same file as the company, so the database must not be opened anew.
  const platform::Database* first = &*core::gProjDB();
  ASSERT_TRUE(clients::KundeInit(kAssociation, true));
  EXPECT_EQ(&*core::gProjDB(), first);
  EXPECT_EQ(core::gProjDB()->path().section(QLatin1Char('/'), -1), "GE15J.MDB");

  // GE14J does not exist yet. The return itself still opens as 17, but without any rows for page
  // A.
  ASSERT_TRUE(clients::KundeInit(kGeneva2013, true));
  EXPECT_EQ(returnContext().gOpenReturnId, "17");
  EXPECT_FALSE(core::formRecordsets().gFormulareRs[0]);

  // Once the file is there, opening the same return again switches the database and loads the
  // rows.
  testing_support::must(core::schema::createFormDataDb(dir() + QStringLiteral("GE/GE14J.MDB")));
  ASSERT_TRUE(clients::KundeInit(kGeneva2013, true));
  EXPECT_EQ(core::gProjDB()->path().section(QLatin1Char('/'), -1), "GE14J.MDB");
  EXPECT_TRUE(core::formRecordsets().gFormulareRs[0]);
}

TEST_F(KundeInitTest, SecurityCodesKeepTheFirstIdOfACode) {
  // Each group is keyed "I" plus its id and holds the code. An id whose code is already present
  // adds no group, which keeps the count at two.
  clients::LoadCodeGruppen(21);
  ASSERT_EQ(core::gGruppen().Count(), 2);
  EXPECT_EQ(core::gGruppen().Item(QStringLiteral("I1")).Wert, core::Variant(QStringLiteral("A")));
  EXPECT_EQ(core::gGruppen().Item(QStringLiteral("I2")).Wert, core::Variant(QStringLiteral("O")));
}

// Locked here means exported and closed to saving. This is separate from the lock file of the next
// test, and it does not stop the return from opening.
TEST_F(KundeInitTest, ALockedReturnOpensAfterOneMessage) {
  dialogs().msgBoxAnswers = {1};
  ASSERT_TRUE(clients::KundeInit(kLocked, true));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            QString::fromUtf8("Cette déclaration a été exportée et verrouillée; elle ne peut donc pas être enregistrée."));
  EXPECT_EQ(returnContext().gOpenReturnId, "14");
}

// A return that a running program has open is refused with its holder's name; a lock that an
// ended program of this computer left is taken over; the return stays locked until it closes.
TEST_F(KundeInitTest, AReturnAnotherProgramHasOpenIsRefusedNamingItsHolder) {
  const QString lock = clients::returnLockPath(kCompany);
  {
    // The inner block closes the file, and so writes it out, before the other program takes hold
    // of it.
    QFile file(lock);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Four lines: user, computer, a number and the time. The message shows the time as 01.03.2015
    // 17:45.
    file.write("anna\n" + QSysInfo::machineHostName().toUtf8() + "\n99\n2015-03-01T17:45:00\n");
  }
  testing_support::OtherProgram other(lock, true);
  // Without this check a helper that failed to take the lock would look like a fault of KundeInit.
  ASSERT_TRUE(other.holds());
  dialogs().msgBoxAnswers = {1};
  EXPECT_FALSE(clients::KundeInit(kCompany, true));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(
      QStringLiteral("Cette déclaration est ouverte par anna sur l'ordinateur %1 depuis le 01.03.2015 17:45.")
          .arg(QSysInfo::machineHostName())))
      << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(returnContext().gOpenReturnId, "");
  EXPECT_FALSE(core::formRecordsets().gFormulareRs[0]);

  // The other program lets go, so the same call now succeeds. The count of messages stays at one,
  // which means the lock was taken over without asking.
  other.release();
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  EXPECT_EQ(returnContext().gOpenReturnId, QString::number(kCompany));
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(clients::lockedReturn(), kCompany);
  ASSERT_TRUE(QFile::exists(lock));
  // Closing the return deletes the lock file and sets the locked return back to 0.
  clients::ClearReturn(false);
  EXPECT_FALSE(QFile::exists(lock));
  EXPECT_EQ(clients::lockedReturn(), 0);
}

TEST_F(KundeInitTest, AFailureAfterLoadingIsShownAndLeavesNoReturnOpen) {
  {
    // A second connection, closed at the end of the block, renames a table that opening needs, so
    // that KundeInit fails part of the way through.
    auto other = openFormData();
    testing_support::must(other.execute(QStringLiteral("ALTER TABLE ZUSTAND RENAME TO ZUSTAND_ALT")));
  }
  dialogs().msgBoxAnswers = {1};
  // A failure gives false, unlike an unknown id, and page A's rows must not remain loaded.
  EXPECT_FALSE(clients::KundeInit(kCompany, true));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("KundeInit "))) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_EQ(returnContext().gOpenReturnId, "");
  EXPECT_FALSE(core::formRecordsets().gFormulareRs[0]);
}

TEST_F(KundeInitTest, TheHandOverCacheIsFilledForTheBuildsCanton) {
  core::TaxForm& page = core::gTaxForms().Add(QStringLiteral("GHS GHB"));
  page.DBField = QStringLiteral("GHS");
  page.page = QStringLiteral("B");
  // Set beforehand to prove that opening a return clears the mark.
  page.AssistentGelesen = true;
  int federal = 0;
  // Counts the calls with mode 0 alone, so the expected 1 means exactly one such call; one with
  // another mode would add nothing.
  clients::returnHooks().AddFederalForms = [&](std::int16_t mode) { federal += mode == 0; };
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  EXPECT_FALSE(page.AssistentGelesen);
  EXPECT_EQ(federal, 1);
  // The cache key is the database field, a blank and the page letter. The content is that of page
  // B of return 12.
  ASSERT_TRUE(core::gUebergabeForms().Item(QStringLiteral("GHS B")));
  EXPECT_EQ(core::gUebergabeForms().Item(QStringLiteral("GHS B"))->Uebergabe, "uebergabe B12");
  EXPECT_EQ(clients::UebergabeLesen("B", "NIX"), "");
}

// Derived master data.
class DeriveStammdatenTest : public testing_support::ReturnFixture {
 protected:
  // No return is opened: InitFelder creates the values first, since set() writes into them, and
  // the client is then set to canton GE and year 2014 by hand.
  void SetUp() override {
    ReturnFixture::SetUp();
    testing_support::must(clients::InitFelder(kundeDb()));
    gKunde() = clients::Kunde{QString(), QStringLiteral("GE"), QString(), QStringLiteral("2014"), 14, 0};
    set("SteTypID", core::Currency::fromInt(21));
  }
  void set(const char* column, const core::Variant& value) { core::gFelder().Item(QString::fromLatin1(column)).Wert = value; }
  QString feld(const char* column) { return core::feldText(QString::fromLatin1(column)); }
};

TEST_F(DeriveStammdatenTest, AnEmptyCompanyReturnGetsItsDefaults) {
  set("NameSt", QStringLiteral("Neu SA"));
  set("VornameSt", QStringLiteral("Zweite Zeile"));
  clients::DeriveStammdaten();
  EXPECT_EQ(feld("Land"), "CH");
  EXPECT_EQ(feld("ZivilstandID"), "8");
  // Dates left empty are filled from the return's year, from its first to its last day, for the
  // business year and for the tax liability alike.
  EXPECT_EQ(feld("BeginnGJahr"), "01.01.2014");
  EXPECT_EQ(feld("SteuerpflVonSt"), "01.01.2014");
  EXPECT_EQ(feld("EndeGJahr"), "31.12.2014");
  EXPECT_EQ(feld("SteuerpflBisSt"), "31.12.2014");
  EXPECT_EQ(feld("VGmdID"), "3008");
  EXPECT_EQ(feld("LGmdID"), "3008");
  EXPECT_EQ(feld("SachbeID"), "1");
  EXPECT_EQ(feld("MandatID"), "1");
  // The two name lines also become the second and third address lines.
  EXPECT_EQ(feld("Adr2"), "Neu SA");
  EXPECT_EQ(feld("Adr3"), "Zweite Zeile");
  EXPECT_EQ(feld("GrossUpID"), "1");
  EXPECT_EQ(feld("Fristdatum"), "30.09.2015");

  // GrossUpID is worked out again on each run instead of being kept once set: it goes from 1 for
  // GE to 2 for BE, back to 1 for ZG and to 2 for ZG with GeschlechtID 6.
  for (auto [kanton, geschlecht, expected] : {std::tuple{"BE", "", "2"}, {"ZG", "", "1"}, {"ZG", "6", "2"}}) {
    gKunde().Kanton = QString::fromLatin1(kanton);
    set("GeschlechtID", QString::fromLatin1(geschlecht));
    clients::DeriveStammdaten();
    EXPECT_EQ(feld("GrossUpID"), QString::fromLatin1(expected)) << kanton << geschlecht;
  }
}

TEST_F(DeriveStammdatenTest, LiabilityYearDeadlineAndContact) {
  set("SteuerpflVonSt", QStringLiteral("01.07.2013"));
  set("SteuerpflBisSt", QStringLiteral("30.06.2013"));
  set("Fristdatum", QStringLiteral(" . . "));
  set("NebenDomizil", true);
  set("KontaktNotIndentical", false);
  set("Adr1", QStringLiteral("Madame"));
  set("Strasse", QStringLiteral("Rue 1"));
  set("TelPrivat", QStringLiteral("022"));
  clients::DeriveStammdaten();
  EXPECT_EQ(feld("SteuerpflVonSt"), "01.07.2013");
  // The end was before the start. Day and month are kept and the year becomes that of the return,
  // so 30.06.2013 turns into 30.06.2014.
  EXPECT_EQ(feld("SteuerpflBisSt"), "30.06.2014");
  // A date mask holding just blanks and dots counts as empty, so a deadline is filled in.
  EXPECT_EQ(feld("Fristdatum"), "31.10.2015");
  // With the flag set to false the contact takes over the address, here "Madame" from Adr1.
  EXPECT_EQ(feld("KontaktAnrede"), "Madame");
  EXPECT_EQ(feld("KontaktStrasse"), "Rue 1");
  EXPECT_EQ(feld("KontaktTel"), "022");
  EXPECT_EQ(feld("KontaktLand"), "CH");

  // Deriving twice must change nothing more. The copy is needed because the second run works on
  // the shared values in place.
  const auto before = clients::copyFelder(core::gFelder());
  clients::DeriveStammdaten();
  for (core::Feld& value : before) EXPECT_EQ(core::gFelder().Item(value.key).Wert, value.Wert) << value.key.toStdString();

  set("KontaktNotIndentical", true);
  set("Adr1", QStringLiteral("Monsieur"));
  clients::DeriveStammdaten();
  // With the flag true, the contact keeps "Madame" although Adr1 is now "Monsieur". An empty flag,
  // tried next, has the same effect, so the address is copied for an explicit false and not for a
  // missing value.
  EXPECT_EQ(feld("KontaktAnrede"), "Madame");
  set("KontaktNotIndentical", QString());
  clients::DeriveStammdaten();
  EXPECT_EQ(feld("KontaktAnrede"), "Madame");
}

// The type is added to the database first, because the derivation has to find it. Its internal
// name ends in KUJ, and the deadline then stays empty where type 21 gets 30.09.2015.
TEST_F(DeriveStammdatenTest, AnIntraYearTypeGetsNoDeadline) {
  testing_support::must(kundeDb().execute(
      QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, SteTypName, InterneBez) "
                     "VALUES (22, 3, 8, 2, 14, 'UJ', '2014-GE---J-KUJ')")));
  set("SteTypID", core::Currency::fromInt(22));
  clients::DeriveStammdaten();
  EXPECT_EQ(feld("Fristdatum"), "");
}

TEST_F(DeriveStammdatenTest, MergedMunicipalities) {
  // The successor depends on the year: 1463 becomes 3287 in 2009 but 1462 in 2014, and 69 is kept
  // for 2011 but becomes 11 for 2012. A number without a successor, such as 9999, is left alone.
  const struct {
    int old;
    const char* jahr;
    int successor;
  } cases[] = {{3091, "2014", 1461}, {3067, "2014", 1095}, {1463, "2009", 3287}, {1463, "2014", 1462},
               {1464, "2009", 3289}, {69, "2012", 11},     {69, "2011", 69},     {2715, "2014", 2711},
               {135, "2014", 134},   {1571, "2014", 1580}, {9999, "2014", 9999}};
  for (const auto& c : cases) {
    gKunde().Jahr = QString::fromLatin1(c.jahr);
    set("VGmdID", core::Currency::fromInt(c.old));
    clients::MapMergedGemeinden();
    EXPECT_EQ(feld("VGmdID"), QString::number(c.successor)) << c.old << " " << c.jahr;
  }
  // The asterisk is part of the name and no wildcard: "Appenzell Dorf*" is replaced while
  // "Appenzell Dorf" stays.
  for (auto [ort, expected] : {std::pair{"Rüte", "Appenzell"}, {"Appenzell Dorf*", "Appenzell"},
                               {"Mendle", "Appenzell Meistersrüte"}, {"Appenzell Dorf", "Appenzell Dorf"}}) {
    set("Ort", QString::fromUtf8(ort));
    clients::MapMergedGemeinden();
    EXPECT_EQ(feld("Ort"), QString::fromUtf8(expected)) << ort;
  }
}

}  // namespace
