/*
 * Tests how one firm of A_Vertreter becomes the firm in use, how its data reaches the returns, and
 * what the small number and time helpers give. The database tests share a fixture: addFirm writes
 * a firm, LoadVertreter picks one by the FirmaID setting or a window callback, and firmaId, inUse
 * and stored read the outcome from the registry, the global fields and A_SteuerPflV. FakeRows
 * plays the window's table when marked returns are updated. The last test calls the helpers
 * directly and uses no fixture.
 */
#include "clients/StammdatenJurChecks.h"
#include "clients/Vertreter.h"
#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "tests/clients/ReturnFixture.h"

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class VertreterTest : public testing_support::ReturnFixture {
 protected:
  // The registry keys are built after the base set-up, because firmaId and the test that stores 77
  // address the setting through core::regKeys().
  void SetUp() override {
    ReturnFixture::SetUp();
    core::BuildRegKeys();
  }
  // Texts go in through fnEnDeCr, the function stored() also applies on reading. An empty mandNr
  // becomes NULL, not an empty text. The result is the highest VertreterID, which is the new row
  // as long as ids grow with each insert.
  std::int32_t addFirm(const QString& name, const QString& person, const QString& mandNr = QString()) {
    must(kundeDb().execute(
        QStringLiteral("INSERT INTO A_Vertreter (VName, VVorname, VAdresse, VHausNr, VPLZ, VOrt, MandNr, FAXNr) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
        {core::fnEnDeCr(name), core::fnEnDeCr(person), core::fnEnDeCr(QStringLiteral("Rue du Lac")),
         core::fnEnDeCr(QStringLiteral("5")), core::fnEnDeCr(QStringLiteral("1204")),
         core::fnEnDeCr(QStringLiteral("Genève")), mandNr.isEmpty() ? QVariant() : QVariant(core::fnEnDeCr(mandNr)),
         core::fnEnDeCr(QStringLiteral("022 000 00 01"))}));
    return cell(kundeDb(), QStringLiteral("SELECT MAX(VertreterID) FROM A_Vertreter")).toInt();
  }
  // The default "missing" lets a test tell an absent setting from an empty one.
  QString firmaId() {
    return core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("FirmaID"), QStringLiteral("missing"));
  }
  // as<QString>() gives a null pointer when the value holds no text; that case and an empty text
  // both come back empty.
  QString inUse(const char* column) {
    return clients::gVertreterFelder().Item(QLatin1String(column)).Wert.as<QString>()
               ? *clients::gVertreterFelder().Item(QLatin1String(column)).Wert.as<QString>()
               : QString();
  }
  // A column name cannot be bound as a parameter, so it is put into the statement; pass literals
  // only. NULL comes back as an empty string.
  QString stored(std::int32_t returnId, const char* column) {
    const QVariant v = cell(kundeDb(), QStringLiteral("SELECT %1 FROM A_SteuerPflV WHERE SteuerPfVlID = ?").arg(column),
                            {returnId});
    return v.isNull() ? QString() : core::fnEnDeCr(v);
  }
};

TEST_F(VertreterTest, OneFirmWithoutSettingIsTakenAndRemembered) {
  const std::int32_t id = addFirm(QStringLiteral("Fidu SA"), QStringLiteral("M. Rossier"));
  bool shown = false;
  clients::LoadVertreter([&] { shown = true; });
  EXPECT_FALSE(shown);
  EXPECT_EQ(inUse("VName"), "Fidu SA");
  EXPECT_EQ(inUse("VVorname"), "M. Rossier");
  EXPECT_EQ(firmaId(), QString::number(id));
  // The windows that read the firm in use again by its id find it.
  EXPECT_EQ(clients::gVertreterID(), id);
}

TEST_F(VertreterTest, TwoFirmsAskTheWindowAndItsChoiceCounts) {
  addFirm(QStringLiteral("Fidu SA"), QString());
  const std::int32_t second = addFirm(QStringLiteral("Conseil SA"), QString());
  int shown = 0;
  // This callback chooses nothing, so no firm is taken and no setting is written, although two
  // firms exist.
  clients::LoadVertreter([&] { ++shown; });
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(inUse("VName"), "");
  EXPECT_EQ(firmaId(), "missing");
  // The choice travels through gVertreterID(): the callback sets it, and LoadVertreter reads it
  // after the callback returns.
  clients::LoadVertreter([&] { clients::gVertreterID() = second; });
  EXPECT_EQ(inUse("VName"), "Conseil SA");
  EXPECT_EQ(firmaId(), QString::number(second));
}

TEST_F(VertreterTest, AFirmThatWasDeletedLeavesTheValuesEmptyAndTheSettingAlone) {
  addFirm(QStringLiteral("Fidu SA"), QString());
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FirmaID"),
                      QStringLiteral("77"));
  // A setting exists, so the single firm in the table is not taken in place of the deleted one. No
  // window callback is supplied.
  clients::LoadVertreter({});
  EXPECT_EQ(inUse("VName"), "");
  EXPECT_EQ(firmaId(), "77");
}

TEST_F(VertreterTest, WritesTheFirmIntoAReturnByItsCanton) {
  // WriteVertreterToReturn takes its texts already passed through fnEnDeCr, hence the conversion
  // of every text argument.
  const auto s = [](const char* t) { return core::fnEnDeCr(QString::fromUtf8(t)); };
  must(kundeDb().execute(QStringLiteral("INSERT INTO Kanton (KantonID, KantonBez) VALUES (2, 'BE')")));
  must(kundeDb().execute(QStringLiteral("INSERT INTO SteTyp (SteTypID, JahrID, KantonID, SpracheID, StPflTypID, "
                                        "SteTypName, InterneBez) VALUES (60, 3, 2, 1, 14, 'Bern', '2014-BE---J-K')")));
  // Return 20 points to type 60 and type 60 to canton 2, which makes it a BE return.
  must(kundeDb().execute(QStringLiteral("INSERT INTO A_SteuerPflV (SteuerPfVlID, SteuerPflID, SteTypID, VGmdID, "
                                        "SachbeID, MandatID) VALUES (20, 1, 60, 3101, 1, 1)")));
  const auto write = [&](std::int32_t id) {
    clients::WriteVertreterToReturn(s("Fidu SA"), s("M. Rossier"), s("Rue du Lac"), s("5"), s("1204"), s("Genève"),
                                    s("022"), s("info@fidu.ch"), id, s("CHE-123.456-789"), s("023"));
  };
  // Here street and house number keep their own columns and the fax number is stored.
  // CHE-123.456-789 loses its prefix and the second hyphen but keeps the dot.
  write(kZurich);
  EXPECT_EQ(stored(kZurich, "VerNr"), "123.456789");
  EXPECT_EQ(stored(kZurich, "VerAdresse"), "Rue du Lac");
  EXPECT_EQ(stored(kZurich, "VerHausNr"), "5");
  EXPECT_EQ(stored(kZurich, "VerFaxNr"), "023");
  // For BE, firm and person are joined in VerName, VerVorname stays empty, and the house number
  // follows the street.
  write(20);
  EXPECT_EQ(stored(20, "VerName"), "Fidu SA M. Rossier");
  EXPECT_EQ(stored(20, "VerVorname"), "");
  EXPECT_EQ(stored(20, "VerAdresse"), "Rue du Lac 5");
  // The third layout mixes the two: names stay apart, the address is joined, and no fax number is
  // written.
  write(kCompany);
  EXPECT_EQ(stored(kCompany, "VerName"), "Fidu SA");
  EXPECT_EQ(stored(kCompany, "VerVorname"), "M. Rossier");
  EXPECT_EQ(stored(kCompany, "VerAdresse"), "Rue du Lac 5");
  EXPECT_EQ(stored(kCompany, "VerFaxNr"), "");
  // This test creates no return 999; the call only has to come back without an exception.
  write(999);
}

// In-memory table with the mark in column 0, the return's id in column 2 and its number in column
// 3. Column 1 reads as empty, and setCell drops writes to columns other than 0. Row indexes are
// not checked, so they must stay below rowCount().
class FakeRows final : public clients::MarkedRows {
 public:
  struct Row {
    QString mark;
    QString id;
    QString number;
    bool hidden = false;
  };
  std::vector<Row> rows;
  int rowCount() const override { return static_cast<int>(rows.size()); }
  int columnCount() const override { return 4; }
  QString cell(int r, int c) const override {
    return c == 0 ? rows[r].mark : c == 2 ? rows[r].id : c == 3 ? rows[r].number : QString();
  }
  void setCell(int r, int c, const QString& text) override {
    if (c == 0) rows[r].mark = text;
  }
  bool isHidden(int r) const override { return rows[r].hidden; }
};

TEST_F(VertreterTest, TheUpdateOfMarkedReturnsTouchesOnlyMarkedVisibleRows) {
  const std::int32_t firm = addFirm(QStringLiteral("Fidu SA"), QStringLiteral("M. Rossier"));
  FakeRows none;
  // No row qualifies: the first two are not marked, and the third is marked but hidden.
  none.rows = {{"", "12", "1001"}, {"0", "13", "1002"}, {"1", "14", "1003", true}};
  // The answer has to be queued before the call that shows the message box.
  dialogs().msgBoxAnswers.push_back(1);
  clients::ApplyVertreterToMarked(firm, none, {});
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text,
            core::GetSprachText(QStringLiteral("Es wurden Keine Steuererklärungen ausgewählt!")));
  // The empty mark has been rewritten as "0".
  EXPECT_EQ(none.rows[0].mark, "0");
  EXPECT_EQ(stored(kCompany, "VerName"), "");
  EXPECT_TRUE(dialogs().progressStarts.empty());

  FakeRows marked;
  // "-1" counts as a mark too, so exactly the first row is both marked and visible.
  marked.rows = {{"-1", "12", "1001"}, {"0", "13", "1002"}, {"1", "14", "1003", true}};
  clients::ApplyVertreterToMarked(firm, marked, {});
  EXPECT_EQ(stored(kCompany, "VerName"), "Fidu SA");
  EXPECT_EQ(stored(kAssociation, "VerName"), "");
  EXPECT_EQ(stored(kLocked, "VerName"), "");
  ASSERT_EQ(dialogs().progressStarts.size(), 1u);
  // The progress maximum counts the rows to be updated, 1, and not the 3 rows of the table.
  EXPECT_EQ(dialogs().progressStarts[0].maximum, 1);
  EXPECT_EQ(dialogs().progressSteps.size(), 1);
  EXPECT_TRUE(dialogs().progressSteps[0].contains("1001"));
}

TEST(StammdatenJurChecks, CheckDigitsMasksAndWorkingTime) {
  // A number ending in its right check digit gives 0; with 0 in place of the 4 the result is 3.
  // Empty text also gives 0, so 0 alone does not prove that a number was there.
  EXPECT_EQ(clients::fn_Modulo10(QStringLiteral("1234567894")), 0);
  EXPECT_EQ(clients::fn_Modulo10(QStringLiteral("1234567890")), 3);
  EXPECT_EQ(clients::fn_Modulo10(QString()), 0);
  EXPECT_TRUE(clients::ZPVNummerPruefen(QStringLiteral("123456782")));
  EXPECT_FALSE(clients::ZPVNummerPruefen(QStringLiteral("123456789")));
  // Blanks pass, so a field left empty is not reported as a wrong number.
  EXPECT_TRUE(clients::ZPVNummerPruefen(QStringLiteral("  ")));
  struct MaskCase {
    const char* column;
    const char* kanton;
    QString mask;
  };
  // Each % holds one character. The column name is matched without regard to case, and a column
  // without a mask in the given canton yields an empty text.
  const MaskCase masks[] = {{"Zeit", "GE", "%%%:%%"},         {"PID", "SO", "%%%-%%%-%%"},
                            {"PID", "GE", ""},                {"RegisterNr", "LU", "%%%%%/%"},
                            {"RegisterNr", "ZG", "%%%%-%%%-%%"}, {"registernr", "GR", "%%%%%%"},
                            {"RegisterNr", "VS", "%%%.%%%.%%%%%%.140"}, {"LaufNr", "GE", "%%-%%%-%%%"},
                            {"LaufNr", "BE", ""}};
  for (const MaskCase& c : masks)
    EXPECT_EQ(clients::StammMask(QLatin1String(c.column), QLatin1String(c.kanton), 2015), c.mask) << c.column << c.kanton;
  // Five characters meet six places, so one blank is put in front and the colon lands on the
  // mask's colon.
  EXPECT_EQ(clients::FitToMask(QStringLiteral("%%%:%%"), QStringLiteral("01:02")), " 01:02");
  // 3725 s are 1 h 2 min 5 s; the odd seconds are dropped. Hours may pass 99, as 360000 ÷ 3600 =
  // 100 shows.
  EXPECT_EQ(clients::ZeitText(QStringLiteral("3725")), "01:02");
  EXPECT_EQ(clients::ZeitText(QStringLiteral("360000")), "100:00");
  EXPECT_EQ(clients::ZeitText(QString()), "");
  // 1 × 3600 + 2 × 60 = 3720, so 3725 does not survive the way through text and back. A mask
  // holding only blanks is no value, not zero.
  EXPECT_EQ(clients::ZeitSeconds(QStringLiteral(" 01:02")), std::optional<std::int32_t>(3720));
  EXPECT_EQ(clients::ZeitSeconds(QStringLiteral("   :  ")), std::nullopt);
  // The dots go and zeros fill the front up to nine digits.
  EXPECT_EQ(clients::FormatRegisterVD(QStringLiteral("12.345.6")), "000123456");
}

}  // namespace
