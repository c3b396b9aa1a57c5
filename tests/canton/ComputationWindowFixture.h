#pragma once

// A build's company computation window on a small client database: the return's canton and
// year, the company's master data in a municipality, master-data saves noted, the print-out
// read back from PDF; what the window installs is put back after each test.
#include "canton/common/FirmenBerechnung.h"
#include "canton/common/frmBerechnung.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"
#include "tests/canton/CompanyWindowChecks.h"
#include "tests/canton/ComputationPrintout.h"

#include <QCheckBox>
#include <QLabel>
#include <QStringList>

#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>

#include <gtest/gtest.h>

namespace canton_testing {

// Notes each master-data save and the texts of the listed master fields it stores; a failing
// one puts the stored box back as the real save does.
class MasterDataSaves final : public shell::ReturnServices {
 public:
  explicit MasterDataSaves(QStringList fields) : fields_(std::move(fields)) {}
  int count = 0;
  bool fail = false;
  QStringList stored;
  void StammdatenSpeichern(const QString&) override {
    ++count;
    core::Felder& f = core::gFelder();
    if (fail) {
      f.Item(QStringLiteral("Mitarbeit")).Wert = core::Variant(mitarbeit_);
      return;
    }
    mitarbeit_ = core::feldIsTrue(QStringLiteral("Mitarbeit"));
    stored.clear();
    for (const QString& field : fields_) stored << core::feldTextIn(f, field);
  }

 private:
  QStringList fields_;
  bool mitarbeit_ = false;
};

template <class BuildFixture>
class ComputationWindowFixture : public BuildFixture {
 protected:
  // The client database of `seeds`, the return of `canton` for 2014, the company in
  // `municipality` with its master `columns`; saves note the `stored` master fields.
  void openCompany(std::span<const char* const> seeds, const char* canton, int municipality,
                   std::initializer_list<std::pair<const char*, const char*>> columns, QStringList stored) {
    openClientDb(this->dir(), seeds);
    clients::gKunde().Kanton = QLatin1String(canton);
    clients::gKunde().Jahr = QStringLiteral("2014");
    addCompanyMaster(municipality, columns);
    auto saves = std::make_unique<MasterDataSaves>(std::move(stored));
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
  }
  void TearDown() override {
    putBackCompanyWindow(std::move(previous_));
    BuildFixture::TearDown();
  }
  static void handOver(const QString& record) { core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), record); }
  // The lines of the print-out into `pdf`; with `bbox` the words' boxes.
  QStringList printedTo(const char* pdf, const std::function<void()>& drucken, QString* bbox = nullptr) {
    platform::setCurrentPrinter(platform::openPdfPrinter());
    const Printout out = printout(this->dir() + QLatin1String(pdf), drucken);
    if (bbox) *bbox = out.bbox;
    return out.lines;
  }

  // The holding box clicked on: stored at once.
  void switchHoldingOn(canton::frmBerechnung& w) {
    w.SSCheck1->click();
    EXPECT_EQ(saves_->count, 1);
    EXPECT_TRUE(core::feldIsTrue(QStringLiteral("Mitarbeit")));
  }
  // The box clicked off with a failing save: the stored box comes back on and the window keeps
  // the holding tax `holdingTax`.
  void expectFailedSaveKeepsHolding(canton::frmBerechnung& w, const char* holdingTax) {
    saves_->fail = true;
    w.SSCheck1->click();
    EXPECT_EQ(saves_->count, 2);
    EXPECT_TRUE(w.SSCheck1->isChecked());
    EXPECT_TRUE(core::feldIsTrue(QStringLiteral("Mitarbeit")));
    EXPECT_EQ(w.VR[2]->text(), holdingTax);
  }

  MasterDataSaves* saves_ = nullptr;

 private:
  std::unique_ptr<shell::ReturnServices> previous_;
};

}  // namespace canton_testing
