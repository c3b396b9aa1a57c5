// The carry-over of the Lucerne build at its first start on a fresh demo folder: Emmenfeld
// Schreinerei AG's return of 2013 carried with the Lucerne rules through the window's real
// services, its loss table moved by a year and its sheets and lists taken along.
#include "tests/canton/CarryOverFixture.h"

#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Formular.h"
#include "shell/SwitchProgram.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class LuCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  LuCarryOverFlow() : CarryOverFixture("LU") {}
};

TEST_F(LuCarryOverFlow, TheLucerneRulesCarryTheLossTableTheSheetsAndTheLists) {
  // Runs the whole carry-over once; everything below only reads what it stored.
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  for (const char* group : {"A00", "D3L"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  EXPECT_FALSE(carried.forms.contains(QStringLiteral("ABA")));
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;

  auto pages = formData();
  // Reads the stored value of one page. The customer key in FORMULARE is the page letter followed
  // by the number, such as D17 for page D of return 17. A missing row gives a null text, which the
  // check on A09 relies on.
  auto page = [&pages, id](const char* group, const char* letter) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                         {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0));
  };
  core::resetValueStore();
  core::ValueArrays& arrays = core::valueStore().pages;
  // The number passed is the page's position from 1, while the arrays count from 0: page D is
  // parsed as 4 and read at index 3, page A as 1 and read at 0.
  core::Parse(page("GHS", "D"), core::valueStore().gFieldSep, 4, {}, arrays);
  QStringList losses;
  for (int i = 0; i <= 7; ++i) losses << arrays.VN(3, i);
  // The move by a year leaves the first and the last place of the table empty, with the six
  // amounts between them in order.
  EXPECT_EQ(losses, (QStringList{"", "100", "200", "300", "400", "500", "600", ""}));
  EXPECT_EQ(arrays.VA(3, 0), QStringLiteral("Buchhaltung durch Treuhand Seeblick AG"));
  EXPECT_EQ(arrays.VA(3, 6), QString());
  // Values of the GHS page would otherwise remain beside those of A03.
  arrays.clear();
  core::Parse(page("A03", "A"), core::valueStore().gFieldSep, 1, {}, arrays);
  EXPECT_EQ(arrays.VN(0, 9), QStringLiteral("12000"));
  EXPECT_EQ(arrays.VA(0, 4), QStringLiteral("Maschinen und Werkzeuge"));
  EXPECT_FALSE(page("A09", "A").isNull()) << "a sheet without data is stored empty";

  // Unlike FORMULARE, AUFSTELLUNG is keyed by the plain number without a page letter.
  auto schedule = [&pages, id](const char* key) {
    const auto found = must(pages.select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                         {id, QLatin1String(key)}));
    return found.rows.empty() ? QString() : core::fnEnDeCr(found.rows.front().at(0).toString());
  };
  EXPECT_TRUE(schedule("GHSGHAVA017").contains(QStringLiteral("Küchen- und Ladenbau")));

  // The carried return's loss table, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  // The checks end here in a normal run; the rest needs the folder for the picture.
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  QString key;
  ASSERT_TRUE(shell::SwitchProgram(false, true, key, false));
  forms::Formular& ghd = openPage("GHS GHD");
  ghd.resize(1000, 1400);
  // Lets the pending resize take effect before the window is grabbed.
  QApplication::processEvents();
  EXPECT_TRUE(ghd.grab().save(folder + QStringLiteral("/lu-carried-GHD.png")));
}

}  // namespace
