// The carry-over of the Ticino build at its first start on a fresh demo folder: Pontevecchio
// Logistica SA's return of 2013 carried with the Ticino rules through the window's real
// services, its loss table moved on by a year with last year's results as the newest year, its
// lists kept without last year's amounts, its participation sheet with its shares, and one
// date of the takeover recorded by the window.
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

const QChar kBar(0xA6);

class TiCarryOverFlow : public canton_tests::CarryOverFixture {
 protected:
  TiCarryOverFlow() : CarryOverFixture("TI") {}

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
  QStringList schedule(qint64 id, const char* key) {
    const auto rows = must(formData().select(QStringLiteral("SELECT Wert FROM AUFSTELLUNG WHERE KUNDE_NR = ? AND Key = ?"),
                                             {id, QLatin1String(key)}));
    if (rows.rows.empty() || rows.rows.front().at(0).isNull()) return {};
    QStringList fields = core::fnEnDeCr(rows.rows.front().at(0).toString()).split(kBar).mid(2);
    if (!fields.isEmpty() && fields.last().isEmpty()) fields.removeLast();
    return fields;
  }
  int stamps() {
    int dated = 0;
    for (const auto& row : must(formData().select(QStringLiteral("SELECT Datum FROM UEBERNAHME"))).rows)
      if (!row.at(0).toString().trimmed().isEmpty()) ++dated;
    return dated;
  }
};

TEST_F(TiCarryOverFlow, TheTicinoRulesCarryTheLossTableTheListsAndTheParticipations) {
  const int before = stamps();
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_NE(carried.id, 0);
  EXPECT_EQ(carried.type, 165);
  const qint64 id = carried.id;
  for (const char* group : {"GHS", "WJV", "B00", "A00", "SA0"}) EXPECT_TRUE(carried.forms.contains(QLatin1String(group))) << group;
  EXPECT_EQ(stamps(), before + 1) << "one takeover, one date, written by the window";

  // Both rows of the loss table move on by one year; last year's results close them, and they
  // differ, so the second row's link is off.
  const core::ValueArrays ghd = page(id, "GHS", "D");
  const struct {
    int field;
    const char* value;
  } losses[] = {{0, "-30000"}, {1, ""},       {2, "-9000"},  {3, "-15000"}, {4, "-4000"},  {5, "-20000"}, {6, "-12000"},
                {8, "-29000"}, {10, "-8800"}, {11, "-14000"}, {12, "-3900"}, {13, "-21000"}, {14, "-11500"}};
  for (const auto& loss : losses) EXPECT_EQ(ghd.VN(0, loss.field), QLatin1String(loss.value)) << "GHD N" << loss.field;
  EXPECT_EQ(ghd.VD(0, 0), QStringLiteral("1")) << "the flag moves with its year";
  EXPECT_EQ(ghd.VD(0, 5), QStringLiteral("0"));
  EXPECT_EQ(ghd.VD(0, 6), QStringLiteral("0")) << "the newest year's two values differ";
  EXPECT_EQ(ghd.VA(0, 23), QStringLiteral("Castagnola Alta"));
  EXPECT_EQ(page(id, "GHS", "C").VN(0, 0), QStringLiteral("250000"));
  EXPECT_EQ(page(id, "GHS", "A").VA(0, 13), QStringLiteral("Trasporti su strada e logistica"));

  // The lists keep their lines without last year's amounts; the debts keep their amounts only
  // with "Schuldbetrag übernehmen", which the window leaves unticked.
  EXPECT_EQ(schedule(id, "WJVWJAVA001"),
            (QStringList{"Azioni Banca della Valle\t200\t\t\t\t", "Obbligazioni Cantone Ticino 2018\t1\t\t\t\t"}));
  EXPECT_EQ(schedule(id, "WJVWJBVA002"),
            (QStringList{"Banca della Valle, Pontevecchio\tIpoteca\t\t\t", "Leasing Veicoli SA, Lugano\tLeasing\t\t\t"}));

  // Allegato 6: the participation's name, share and values come over.
  const core::ValueArrays b2a = page(id, "B00", "A");
  EXPECT_EQ(b2a.VA(0, 13), QStringLiteral("Trasporti Verbano SA, Locarno"));
  EXPECT_EQ(b2a.VN(0, 0), QStringLiteral("100000"));
  EXPECT_EQ(b2a.VN(0, 1), QStringLiteral("60"));
  EXPECT_EQ(b2a.VN(0, 4), QStringLiteral("8000"));

  // The new return's loss table, for the developer to look at.
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) return;
  QDir().mkpath(folder);
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(id), true));
  forms::Formular& carriedGhd = openPage("GHS GHD");
  carriedGhd.resize(1000, 1500);
  QApplication::processEvents();
  EXPECT_TRUE(carriedGhd.grab().save(folder + QStringLiteral("/ti-carried-GHD.png")));
}

}  // namespace
