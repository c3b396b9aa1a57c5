/*
 * Runs the rules that carry last year's form pages over to a new return and compares the saved
 * pages with the expected values. A test registers its forms with catalogue(), packs old values
 * with oldPage(), starts a rule with carry() and unpacks the saved row with newPage(); the last
 * tests check schedules through UebernahmeAufstellung. Project database, form recordsets and value
 * store are global, so the fixture opens the recordsets after the database and releases them
 * before it.
 */
#include "core/DbState.h"
#include "core/FormRecordsets.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/Scrambler.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "schedules/ScheduleState.h"
#include "tests/transfer/TransferFixture.h"
#include "transfer/CarryOverServices.h"

#include <QStringList>

#include <functional>

namespace {

using testing_support::must;
using testing_support::TransferFixture;

// Page numbers counted from 0. Added to the letter A they give the start of Kunde_Nr: page 3 of
// return 500 is D500.
constexpr int A = 0;
constexpr int B = 1;
constexpr int D = 3;
constexpr std::int32_t kOld = 102;
constexpr std::int32_t kNew = 500;

// The federal form rules on last year's pages made here and the new pages saved into
// GE/GE15J.MDB for the return 500.
class FormCarryOverTest : public TransferFixture {
 protected:
  void SetUp() override {
    TransferFixture::SetUp();
    core::gProjDB() = must(platform::Database::open(formDataPath()));
    must(core::OpenFormRecordsets(*core::gProjDB(), kNew));
    must(core::OpenReturnRecordsets(*core::gProjDB(), kNew));
    old_.id = kOld;
    // The services keep a pointer, so pages that oldPage() adds later are seen.
    services_.old = &old_;
    // Messages are confirmed at once; a test reads their texts afterwards from msgBoxes.
    dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(core::kBtnOK); };
  }
  void TearDown() override {
    // The recordsets go first, as they were opened on the database that is released after them.
    core::resetFormRecordsets();
    core::gProjDB().reset();
    TransferFixture::TearDown();
  }

  // Catalogue pages of the instances with the name, large enough for every rule.
  static void catalogue(const QStringList& groups, const QString& name, const QString& pages) {
    for (const QString& group : groups)
      for (const QChar letter : pages) {
        // A dash fills the place of a page that is not registered: AB-- for the group SJ0 gives
        // "SJ0 SJA" and "SJ0 SJB".
        if (letter == QLatin1Char('-')) continue;
        core::TaxForm& form = core::gTaxForms().Add(group + QLatin1Char(' ') + name + letter);
        form.DBField = group;
        form.Name = name;
        // These sizes are the ones oldPage() hands to MakeMemo, so memo and catalogue describe the
        // same layout.
        form.AnzVA = 120;
        form.AnzVN = 90;
        form.AnzVR = 20;
        form.AnzVD = 120;
        form.AnzFPF = -1;
      }
  }
  // Last year's page of the group, its values set by `fill`; `recorded` gives it a state.
  void oldPage(const QString& group, int page, const std::function<void(core::ValueArrays&)>& fill, bool recorded = true) {
    // Values pass through one global store; without the resets before and after, those of one page
    // would turn up in the next.
    core::resetValueStore();
    fill(core::valueStore().pages);
    const QString stored = core::MakeMemo(core::valueStore().gFieldSep, false, static_cast<std::int16_t>(page),
                                          {120, 90, 20, 120, -1});
    // Kept under the lower-case group and scrambled; the same fnEnDeCr turns saved text back in
    // newPage().
    old_.formulare[static_cast<std::size_t>(page)][group.toLower()] = core::fnEnDeCr(stored);
    if (recorded) old_.zustand[static_cast<std::size_t>(page)][group.toLower()] = core::fnEnDeCr(QStringLiteral("E"));
    core::resetValueStore();
  }
  // The new page of the group as saved, or nothing.
  std::optional<core::ValueArrays> newPage(const QString& group, int page, const char* table = "FORMULARE") {
    const auto rows = must(core::gProjDB()->select(
        QStringLiteral("SELECT Wert FROM %1 WHERE Kunde_Nr = ? AND DBField = ?").arg(QLatin1String(table)),
        {QString(QChar(u'A' + page)) + QString::number(kNew), group}));
    // No row is not the same as a page saved empty, which returns blank arrays; several tests rest
    // on this difference.
    if (rows.rows.empty()) return std::nullopt;
    core::ValueArrays arrays{core::ValueArray(650), core::ValueArray(350), core::ValueArray(93), core::ValueArray(550),
                             core::ValueArray(59)};
    // Parse is given the page counted from 1, MakeMemo above from 0.
    core::Parse(core::fnEnDeCr(rows.rows.front().at(0)), core::valueStore().gFieldSep, static_cast<std::int16_t>(page + 1),
                {}, arrays);
    return arrays;
  }
  // One call serves the instances of a form together: the call for SJ0 also saves SJ3.
  void carry(const QString& group) { services_.EG_Formulare(group, kOld, kNew, false, false); }

  // Declared ahead of services_, which points to it, so it is destroyed after it.
  transfer::OldReturnRows old_;
  transfer::CarryOverServices services_;
};

TEST_F(FormCarryOverTest, VJSMarksTheDifferenceOfTheTwoAmounts) {
  catalogue({"VJS"}, "VJ", "ABCD");
  struct Amounts {
    const char* eight;
    const char* nine;
    const char* expected;
  };
  // Both amounts move from VR 8 and 9 of page B to VN 12 and 13 of page D. 100 against 200 differs
  // and sets VD 6 to "0"; 100 against 100 leaves it empty.
  for (const Amounts& amounts : {Amounts{"100", "200", "0"}, Amounts{"100", "100", ""}}) {
    const auto& [eight, nine, expected] = amounts;
    SCOPED_TRACE(expected);
    // Captures amounts and not the names bound from it, since lambdas cannot capture structured
    // bindings before C++20.
    oldPage("VJS", B, [&amounts](core::ValueArrays& v) {
      v.VR(B, 8) = QLatin1String(amounts.eight);
      v.VR(B, 9) = QLatin1String(amounts.nine);
    });
    // On page D some values change places: VN 2 goes to VN 0 and VD 1 to VD 0. VA 16 is dropped,
    // VA 17 stays.
    oldPage("VJS", D, [](core::ValueArrays& v) {
      v.VN(D, 2) = QStringLiteral("2");
      v.VD(D, 1) = QStringLiteral("d1");
      v.VA(D, 16) = QStringLiteral("nicht");
      v.VA(D, 17) = QStringLiteral("ja");
    });
    carry(QStringLiteral("VJS"));
    const auto d = newPage(QStringLiteral("VJS"), D);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->VN(D, 12), QLatin1String(eight));
    EXPECT_EQ(d->VN(D, 13), QLatin1String(nine));
    EXPECT_EQ(d->VD(D, 6), QLatin1String(expected));
    EXPECT_EQ(d->VN(D, 0), QStringLiteral("2"));
    EXPECT_EQ(d->VD(D, 0), QStringLiteral("d1"));
    EXPECT_EQ(d->VA(D, 16), QString());
    EXPECT_EQ(d->VA(D, 17), QStringLiteral("ja"));
  }
}

TEST_F(FormCarryOverTest, SecuritiesCarryTheirDebtAmountsOnlyWithTheOption) {
  catalogue({"SJ0", "SJ1", "SJ2", "SJ3"}, "SJ", "AB--");
  oldPage("SJ0", A, [](core::ValueArrays& v) {
    v.VA(A, 7) = QStringLiteral("Titel");
    v.VA(A, 11) = QStringLiteral("geleert");
    v.VN(A, 0) = QStringLiteral("500");
    v.VN(A, 1) = QStringLiteral("7");
    v.VN(A, 18) = QStringLiteral("18");
  });
  for (const bool debts : {false, true}) {
    SCOPED_TRACE(debts);
    // VN 0 and 18 follow this option; VN 1 is dropped and the title in VA 7 kept either way.
    services_.checkbox[2] = debts;
    carry(QStringLiteral("SJ0"));
    const auto a = newPage(QStringLiteral("SJ0"), A);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->VA(A, 7), QStringLiteral("Titel"));
    EXPECT_EQ(a->VA(A, 11), QString());
    EXPECT_EQ(a->VN(A, 0), debts ? QStringLiteral("500") : QString());
    EXPECT_EQ(a->VN(A, 18), debts ? QStringLiteral("18") : QString());
    EXPECT_EQ(a->VN(A, 1), QString());
    // Instances without last year's values are saved empty.
    EXPECT_TRUE(newPage(QStringLiteral("SJ3"), A));
  }
}

TEST_F(FormCarryOverTest, VTAReadsItsInstancesByTheBuildsNames) {
  catalogue({"VTA", "Y01", "Y02", "Y03", "Y04", "Y05", "Y06", "Y07", "Y08", "Y09"}, "VT", "A---");
  catalogue({"V01", "V02", "V03", "V04", "V05", "V06", "V07", "V08", "V09"}, "VT", "A---");
  oldPage("Y01", A, [](core::ValueArrays& v) { v.VA(A, 0) = QStringLiteral("Genf"); });
  oldPage("V01", A, [](core::ValueArrays& v) { v.VA(A, 0) = QStringLiteral("Anderswo"); });
  // The canton picks the instance names: the Y group at first, the V group once it is ZH. Both
  // groups have an old page with a text of its own, so a mix-up shows.
  carry(QStringLiteral("VTA"));
  EXPECT_EQ(newPage(QStringLiteral("Y01"), A)->VA(A, 0), QStringLiteral("Genf"));
  EXPECT_TRUE(newPage(QStringLiteral("Y09"), A));
  EXPECT_FALSE(newPage(QStringLiteral("V01"), A));
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  carry(QStringLiteral("VTA"));
  EXPECT_EQ(newPage(QStringLiteral("V01"), A)->VA(A, 0), QStringLiteral("Anderswo"));
}

TEST_F(FormCarryOverTest, NotesSaveOnlyRecordedSheetsAndRecordedRulesSaveEmptyOnes) {
  QStringList notes;
  // Two digits with a leading zero: 7 gives N07.
  for (int n = 0; n <= 49; ++n) notes << QStringLiteral("N%1").arg(n, 2, 10, QLatin1Char('0'));
  catalogue(notes, "NA", "A---");
  catalogue({"WJ0", "WJ1", "WJ2", "WJ3"}, "WJ", "AB--");
  oldPage("N00", A, [](core::ValueArrays& v) {
    v.VA(A, 4) = QStringLiteral("Notiz");
    v.VA(A, 10) = QStringLiteral("nicht");
  });
  // Has values but no state, so the rule for notes skips it.
  oldPage("N01", A, [](core::ValueArrays& v) { v.VA(A, 4) = QStringLiteral("ohne Zustand"); }, false);
  carry(QStringLiteral("N00"));
  const auto n00 = newPage(QStringLiteral("N00"), A);
  ASSERT_TRUE(n00);
  EXPECT_EQ(n00->VA(A, 4), QStringLiteral("Notiz"));
  EXPECT_EQ(n00->VA(A, 10), QString());
  EXPECT_FALSE(newPage(QStringLiteral("N01"), A));
  // No old WJ page was made, yet this rule saves its pages empty, page B of WJ1 included.
  carry(QStringLiteral("WJ0"));
  EXPECT_TRUE(newPage(QStringLiteral("WJ1"), B));
}

TEST_F(FormCarryOverTest, MAMovesItsDatesAYearOn) {
  catalogue({"MA0", "MA1", "MA2", "MA3", "MA4"}, "MA", "A---");
  oldPage("MA0", A, [](core::ValueArrays& v) {
    // Both ends of the year move on by one: 01.01.2013 becomes 01.01.2014, 31.12.2013 becomes
    // 31.12.2014.
    v.VA(A, 12) = QStringLiteral("01.01.2013");
    v.VA(A, 13) = QStringLiteral("31.12.2013");
    v.VA(A, 17) = QStringLiteral("nicht");
  });
  carry(QStringLiteral("MA0"));
  const auto a = newPage(QStringLiteral("MA0"), A);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->VA(A, 12), QStringLiteral("01.01.2014"));
  EXPECT_EQ(a->VA(A, 13), QStringLiteral("31.12.2014"));
  EXPECT_EQ(a->VA(A, 17), QString());
  EXPECT_TRUE(newPage(QStringLiteral("MA4"), A));
}

TEST_F(FormCarryOverTest, SalaryCertificatesStoreTheirHandOverAndAFailureStopsTheRest) {
  QStringList sheets;
  for (int n = 0; n <= 15; ++n) sheets << QStringLiteral("L%1").arg(n, 2, 10, QLatin1Char('0'));
  catalogue(sheets, "LA", "A---");
  oldPage("L00", A, [](core::ValueArrays& v) { v.VA(A, 0) = QStringLiteral("Muster"); });
  carry(QStringLiteral("L00"));
  EXPECT_TRUE(newPage(QStringLiteral("L00"), A, "UEBERGABE"));
  EXPECT_TRUE(newPage(QStringLiteral("L15"), A, "UEBERGABE"));

  // Removes the pages of the first run, so that those found below come from the second one.
  must(core::gProjDB()->execute(QStringLiteral("DELETE FROM FORMULARE WHERE DBField LIKE 'L%'")));
  core::formRecordsets().gUebergabeRs[0].reset();
  must(core::OpenFormRecordsets(*core::gProjDB(), kNew));
  // Without the hand-over recordset of page A the rule fails after the form of L00 is saved and
  // before that of L01: one message, L00 present, L01 absent.
  core::formRecordsets().gUebergabeRs[0].reset();
  dialogs().msgBoxes.clear();
  carry(QStringLiteral("L00"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.endsWith(QStringLiteral("\nLA")));
  EXPECT_TRUE(newPage(QStringLiteral("L00"), A));
  EXPECT_FALSE(newPage(QStringLiteral("L01"), A));
}

TEST_F(FormCarryOverTest, SchedulesOfAdditionsAreStoredDirectlyAndAnotherReturnsRowIsLogged) {
  old_.aufstellung[QStringLiteral("zusätze_zub")] = core::fnEnDeCr(QStringLiteral("1¦¦Zusatz\tWert\tzu viel¦"));
  const QString result = services_.UebernahmeAufstellung(QStringLiteral("Zusätze_zub"), QStringLiteral("¦"), kNew, {}, 0, {});
  EXPECT_EQ(result, QStringLiteral("1\u00FFZusatz\tWert¦\u00FF"));
  const auto stored = must(core::gProjDB()->select(
      QStringLiteral("SELECT Wert, GUI FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = 'Zusätze_zub'"), {kNew}));
  ASSERT_EQ(stored.rows.size(), 1u);
  EXPECT_EQ(core::fnEnDeCr(stored.rows.front().at(0)), QStringLiteral("1¦¦Zusatz\tWert¦"));
  EXPECT_EQ(stored.rows.front().at(1).toString().size(), 32);
  // The row found belongs to the return of the recordsets, not to the one named: left alone.
  services_.AufSpeichernSpecial(QStringLiteral("Zusätze_zub"), 999, QStringLiteral("1¦¦fremd	¦"));
  EXPECT_EQ(core::fnEnDeCr(first(*core::gProjDB(), QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE Key = 'Zusätze_zub'"))),
            QStringLiteral("1¦¦Zusatz\tWert¦"));

  // A schedule whose rows are blank stores nothing.
  old_.aufstellung[QStringLiteral("fixe_zusätze_zub")] = core::fnEnDeCr(QStringLiteral("2¦¦ \t¦\tx¦"));
  // The 1 in the template empties the second column, so the x of row two goes and both rows are
  // blank. The text is still returned with its count of 2, but no row is written.
  EXPECT_EQ(services_.UebernahmeAufstellung(QStringLiteral("Fixe_Zusätze_zub"), QStringLiteral("¦1¦"), kNew, {}, 0, {}),
            QStringLiteral("2\u00FF \t¦\t¦\u00FF"));
  EXPECT_TRUE(must(core::gProjDB()->select(QStringLiteral("SELECT 1 FROM AUFSTELLUNG WHERE Key = 'Fixe_Zusätze_zub'")))
                  .rows.empty());
}

// A schedule whose layout is not loaded would lose its rows: it is named and noted for the
// return, and carried as usual once its layout is there.
TEST_F(FormCarryOverTest, AScheduleWithoutItsLayoutIsNamedInsteadOfDropped) {
  old_.aufstellung[QStringLiteral("rvarvava009")] = core::fnEnDeCr(QStringLiteral("1¦¦a\tb\tc\td\t31.12.2014\tf¦"));
  // Forgets the loaded layouts, so the service finds none for this schedule.
  schedules::resetScheduleState();
  services_.UebernahmeAufstellung(QStringLiteral("RVARVAVA009"), QStringLiteral("¦¦¦¦NY¦1¦"), kNew, {}, 0, {});
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes.front().text, QStringLiteral("Die Aufstellung RVARVAVA009 ist nicht definiert 91\nRV"));
  ASSERT_EQ(services_.failures().size(), 1u);
  EXPECT_EQ(services_.failures().front().label, QStringLiteral("RV"));
  EXPECT_FALSE(services_.blnSuccessful()) << "the return is not stamped as carried";

  // Cleared so that the second part answers for its own failures alone.
  services_.clearFailures();
  dialogs().msgBoxes.clear();
  schedules::scheduleState().gAufstellungen.Add(QStringLiteral("RVARVAVA009")).Data = QStringLiteral("1¦6¦¦");
  // NY in the fifth place of the template moves 31.12.2014 on to 31.12.2015, the 1 in the sixth
  // empties f, and a to d pass unchanged.
  services_.UebernahmeAufstellung(QStringLiteral("RVARVAVA009"), QStringLiteral("¦¦¦¦NY¦1¦"), kNew, {}, 0, {});
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_TRUE(services_.failures().empty());
  // Unlike the additions above, which are read back from the table, the carried text is found in
  // the loaded schedule's Inhalt.
  EXPECT_EQ(schedules::scheduleState().gAufstellungen.Item(QStringLiteral("RVARVAVA009"))->Inhalt,
            QStringLiteral("1¦¦a\tb\tc\td\t31.12.2015\t¦"));
  // The layout is global and would otherwise reach tests that run later.
  schedules::resetScheduleState();
}

}  // namespace
