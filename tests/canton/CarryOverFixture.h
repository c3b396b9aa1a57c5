#pragma once

#include "tests/canton/DemoBuildFixture.h"

#include "platform/Database.h"
#include "shell/CommandTargets.h"
#include "tests/platform/DatabaseFixture.h"
#include "transfer/InstallTransfer.h"
#include "transfer/TransferModes.h"
#include "transfer/frmBackDatsImpExpBlaettern.h"
#include "transfer/frmDatenUebernahme.h"

#include <QStringList>
#include <QTableWidget>

#include <cstdint>
#include <functional>
#include <string_view>

namespace canton_tests {

// What the carry-over at the first start did: the browser's kind of list, the returns it offered marked, the
// forms the carry-over window ticked, and the new return with its type (0 when none).
struct CarriedReturn {
  int browsedType = 0;
  QStringList marked;
  QStringList forms;
  int browserShown = 0;
  std::int64_t id = 0;
  int type = 0;
};

// The demo folder of the build with the carry-over wired as its start wires it; messages are
// answered with their first button.
class CarryOverFixture : public DemoBuildFixture {
 protected:
  explicit CarryOverFixture(std::string_view kanton) : DemoBuildFixture(kanton) {}

  void SetUp() override {
    DemoBuildFixture::SetUp();
    transfer::installTransfer();
    transfer::carryOverFlags() = {};
    dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_front(1); };
  }
  void TearDown() override {
    shell::resetCommandTargets();
    DemoBuildFixture::TearDown();
  }

  // The first start, as a user answers it: the offered return kept marked in the browser, every
  // form the carry-over window ticks carried; the new return is the one made from the row's
  // previous-year return. `choose` sets the window's boxes before the carry-over starts.
  CarriedReturn carryAtFirstStart(const std::function<void(transfer::frmDatenUebernahme&)>& choose = {}) {
    CarriedReturn carried;
    shell_tests::WhenShown<transfer::frmBackDatsImpExpBlaettern> browser([&](transfer::frmBackDatsImpExpBlaettern& b) {
      carried.browsedType = b.mbyteAktuellerTyp;
      for (int r = transfer::kHeaderRows; r < b.rowCount(); ++r)
        if (b.cell(r, 0) == QLatin1String("-1")) carried.marked << b.cell(r, 2);
      b.cmdOKEnd_Click(3);
    });
    shell_tests::WhenShown<transfer::frmDatenUebernahme> window([&](transfer::frmDatenUebernahme& w) {
      for (int row = 0; row < w.Grid1().rowCount(); ++row)
        if (w.Grid1().item(row, 0)->checkState() == Qt::Checked) carried.forms << w.Grid1().item(row, 2)->text();
      if (choose) choose(w);
      w.Command1_Click(3);
    });
    EXPECT_EQ(startBuild(), std::nullopt);
    shell_tests::runEvents();
    carried.browserShown = browser.shown();
    auto kunde = testing_support::must(platform::Database::open(dataFolder() + QStringLiteral("fiskaroJur.MDB")));
    const auto rows = testing_support::must(
        kunde.select(QStringLiteral("SELECT SteuerPfVlID, SteTypID FROM A_SteuerPflV WHERE OldSteuerPfVlIDLong = ?"),
                     {build().previousYearReturn}));
    if (rows.rows.size() != 1) return carried;
    carried.id = rows.rows.front().at(0).toLongLong();
    carried.type = rows.rows.front().at(1).toInt();
    return carried;
  }

  // The build's form-data database of the year.
  platform::Database formData() const {
    return testing_support::must(platform::Database::open(dataFolder() + QLatin1String(build().kanton) + QLatin1Char('/') +
                                                          QLatin1String(build().kanton) + QStringLiteral("15J.MDB")));
  }
};

}  // namespace canton_tests
