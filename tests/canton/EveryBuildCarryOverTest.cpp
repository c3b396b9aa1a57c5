// The carry-over offered at the first start of every build whose demo folder holds last year's
// return of a company without a return of this year, run as a user runs it: the browser offers
// that return marked, the carry-over window carries the main return with the forms it ticks,
// the new return gets the company type of the year and the takeover's date, the carry-over
// reports success, and the new return opens on its first page; the next start offers nothing.
#include "tests/canton/CarryOverFixture.h"

#include "core/TaxForms.h"
#include "core/Texts.h"
#include "forms/Formular.h"
#include "platform/Clock.h"
#include "shell/StartWork.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using canton_testing::BuildRow;

class CarryOver : public canton_tests::CarryOverFixture, public testing::WithParamInterface<BuildRow> {
 protected:
  CarryOver() : CarryOverFixture(GetParam().kanton) {}
};

TEST_P(CarryOver, TheFirstStartCarriesLastYearsReturnAndTheNewReturnOpens) {
  const BuildRow& build = GetParam();
  const canton_tests::CarriedReturn carried = carryAtFirstStart();
  ASSERT_EQ(carried.browserShown, 1);
  EXPECT_EQ(carried.marked, QStringList{QString::number(build.previousYearReturn)});
  EXPECT_TRUE(carried.forms.contains(QStringLiteral("GHS"))) << carried.forms.join(QLatin1Char(',')).toStdString();
  ASSERT_NE(carried.id, 0);
  EXPECT_EQ(carried.type, build.carriedType) << "the company type of the year";
  const QString done = core::GetSprachText(QStringLiteral("Aktualisierung erfolgreich abgeschlossen."));
  EXPECT_TRUE(std::any_of(dialogs().msgBoxes.begin(), dialogs().msgBoxes.end(), [&](const auto& box) { return box.text == done; }));
  // The takeover's date in the blank marker row; a layer that stamps it itself leaves no second mark.
  const auto marker = testing_support::must(formData().select(QStringLiteral("SELECT Datum FROM UEBERNAHME ORDER BY rowid")));
  ASSERT_FALSE(marker.rows.empty());
  for (const auto& row : marker.rows) EXPECT_EQ(row.at(0).toString(), platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));

  dialogs().onMsgBox = {};
  dialogs().msgBoxes.clear();
  ASSERT_TRUE(clients::KundeInit(static_cast<std::int32_t>(carried.id), true));
  shell::RunFormMenus(QLatin1String(build.startPage));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, QLatin1String(build.startPage));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << dialogs().msgBoxes.front().text.toStdString();
  // The carried return's second page, for the developer to look at.
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
      !folder.isEmpty() && core::gTaxForms().Item(QStringLiteral("GHS GHB")) != nullptr) {
    QDir().mkpath(folder);
    shell::RunFormMenus(QStringLiteral("GHS GHB"));
    QApplication::processEvents();
    if (forms::Formular* page = shell::pageWindow()) {
      const QString file = folder + QLatin1Char('/') + QString::fromLatin1(build.kanton).toLower() + QStringLiteral("-carried-GHB.png");
      EXPECT_TRUE(page->grab().save(file));
    }
  }
  shell::CloseMainForm(false);

  // The marker holds a date now: the start's offer is not made again.
  shell_tests::WhenShown<transfer::frmBackDatsImpExpBlaettern> again([](transfer::frmBackDatsImpExpBlaettern& b) { b.reject(); });
  shell::PreviousYearTakeover();
  shell_tests::runEvents();
  EXPECT_EQ(again.shown(), 0);
}

INSTANTIATE_TEST_SUITE_P(EveryBuild, CarryOver,
                         testing::ValuesIn(canton_testing::buildsWhere([](const BuildRow& row) { return row.previousYearReturn != 0; })),
                         canton_testing::buildName);

}  // namespace
