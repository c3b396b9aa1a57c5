// The carry-over of the Solothurn build at its first start on a fresh demo folder: Dünnernthal
// Stahlbau AG's return of 2013 carried with the Solothurn rules through the window's real
// services, its loss lists moved by a year and its sheets opened with last year's closing values.
#include "tests/canton/CarryOverFixture.h"

#include "core/Scrambler.h"
#include "core/ValueStore.h"
#include "core/ValueString.h"
#include "forms/Formular.h"

#include <QApplication>
#include <QDir>

#include <gtest/gtest.h>

namespace {

using testing_support::must;

class SoCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  SoCarryOverFlow() : CarryOverFixture("SO") {}

  // The new return's stored page, parsed into page row 0 of fresh arrays.
  core::ValueArrays page(qint64 id, const char* group, const char* letter) {
    const auto found = must(formData().select(QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = ? AND DBField = ?"),
                                              {QLatin1String(letter) + QString::number(id), QLatin1String(group)}));
    core::resetValueStore();
    core::ValueArrays arrays = core::valueStore().pages;
    if (found.rows.empty()) {
      ADD_FAILURE() << "not stored: " << group << " " << letter;
      return arrays;
    }
    core::Parse(core::fnEnDeCr(found.rows.front().at(0)), core::valueStore().gFieldSep, 1, {}, arrays);
    return arrays;
  }
};

TEST_F(SoCarryOverFlow, TheSolothurnRulesCarryTheLossListsAndTheSheets) {
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  const qint64 id = carried.id;
  for (const char* group : {"E00", "E10", "E20", "S00"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;

  // The loss lists move by one year; last year's computed results close them.
  const core::ValueArrays ghb = page(id, "GHS", "B");
  const struct {
    int field;
    const char* value;
  } losses[] = {{42, "30000"}, {43, "25000"}, {44, "20000"}, {45, "15000"}, {46, "10000"}, {47, "5000"},
                {48, "40000"}, {49, "12000"}, {50, "9000"},  {51, "7000"},  {38, "6000"},  {39, "5000"},
                {40, "3000"},  {41, "2000"},  {27, "150000"}, {0, ""},      {36, ""}};
  for (const auto& loss : losses) EXPECT_EQ(ghb.VN(0, loss.field), QLatin1String(loss.value)) << "GHB N" << loss.field;
  EXPECT_EQ(page(id, "GHS", "A").VA(0, 21), QStringLiteral("Aaretal Bank")) << "a kept text";

  // EB-10: last year's closing values open the rows; the descriptions stay.
  const core::ValueArrays e0a = page(id, "E00", "A");
  EXPECT_EQ(e0a.VA(0, 4), QStringLiteral("Maschinen und Anlagen"));
  const struct {
    int field;
    const char* value;
  } opening[] = {{0, "48000"}, {3, "12000"}, {11, "24000"}, {14, "6000"}, {9, ""}, {10, ""}, {20, ""}};
  for (const auto& o : opening) EXPECT_EQ(e0a.VN(0, o.field), QLatin1String(o.value)) << "E0A N" << o.field;
  const core::ValueArrays e0b = page(id, "E00", "B");
  EXPECT_EQ(e0b.VN(0, 0), QStringLiteral("9000"));
  EXPECT_EQ(e0b.VN(0, 3), QStringLiteral("3000"));
  EXPECT_EQ(e0b.VA(0, 4), QStringLiteral("Werkzeuge"));

  // EB-11: each provision's closing amount becomes its opening one.
  const core::ValueArrays k1a = page(id, "E10", "A");
  EXPECT_EQ(k1a.VA(0, 3), QStringLiteral("Garantierückstellung Brückenbau"));
  EXPECT_EQ(k1a.VN(0, 3), QStringLiteral("20000"));
  EXPECT_EQ(k1a.VN(0, 8), QStringLiteral("8000"));
  EXPECT_EQ(k1a.VN(0, 2), QString());
  EXPECT_EQ(page(id, "E10", "B").VN(0, 49), QStringLiteral("4000"));

  // EB-12: the one captured sheet with its texts, the nine others stored empty.
  EXPECT_EQ(page(id, "E20", "A").VA(0, 6), QStringLiteral("Beat Rüfenacht"));
  for (int sheet = 1; sheet <= 9; ++sheet) {
    const QString group = QStringLiteral("E2%1").arg(sheet);
    const core::ValueArrays empty = page(id, group.toLatin1().constData(), "A");
    EXPECT_EQ(empty.VA(0, 5), QString()) << group.toStdString();
  }

  // EB-16: the canton codes stay, the amounts go.
  const core::ValueArrays saa = page(id, "S00", "A");
  EXPECT_EQ(saa.VA(0, 2), QStringLiteral("SO"));
  EXPECT_EQ(saa.VA(0, 3), QStringLiteral("BE"));
  EXPECT_EQ(saa.VA(0, 21), QString());
  EXPECT_EQ(saa.VN(0, 1), QString());

  // The new return's loss list, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  forms::Formular& ghb2014 = openPage("GHS GHB");
  ghb2014.resize(1000, 1500);
  QApplication::processEvents();
  EXPECT_TRUE(ghb2014.grab().save(folder + QStringLiteral("/so-carried-GHB.png")));
}

}  // namespace
