#pragma once

// The Lucerne computation windows on a small client database: the canton, two years, the
// canton multiplier and three municipalities with their multipliers; the demo company's
// master data and hand-over record; master-data saves noted; the print-out read back from PDF.
#include "canton/common/frmBerechnung.h"
#include "canton/lu/LuFensterAufbau.h"
#include "clients/Kunde.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/SchemaClientDb.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "shell/ReturnServices.h"
#include "tests/canton/CompanyWindowChecks.h"
#include "tests/canton/ComputationPrintout.h"
#include "tests/canton/LuzernFixture.h"
#include "tests/platform/DatabaseFixture.h"

#include <QLabel>
#include <QStandardItemModel>

#include <functional>

#include <gtest/gtest.h>

namespace canton_testing {


// Notes each master-data save; a failing one puts the stored box back as the real save does.
class Saves final : public shell::ReturnServices {
 public:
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
    stored = {core::feldTextIn(f, QStringLiteral("Wertschriften")), core::feldTextIn(f, QStringLiteral("WerteStbGE"))};
  }

 private:
  bool mitarbeit_ = false;
};

class LuComputationWindow : public LuzernFixture {
 protected:
  void SetUp() override {
    LuzernFixture::SetUp();
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (12, 'LU', 'Luzern'), (2, 'BE', 'Bern')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (13, 2013), (14, 2014)",
        "INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) VALUES (1, 14, 12, '1.6'), (2, 13, 12, '1.7')",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (120, 12, 'Seetal'), (20, 2, 'Bern')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3401, 120, 'Unterbach-Seeweiler'), "
        "(3402, 120, 'Adligen'), (3403, 120, 'Ziegelried'), (351, 20, 'Bern')",
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 14, 3401, 4, '1.75'), (2, 14, 3401, 8, '0.25'), (3, 13, 3401, 4, '1.9'), (4, 14, 3402, 4, '2.05'), "
        "(5, 14, 3402, 8, '0.3'), (6, 14, 351, 4, '1.5')",
    };
    openClientDb(dir(), seeds);
    clients::gKunde().Kanton = QStringLiteral("LU");
    clients::gKunde().Jahr = QStringLiteral("2014");
    addCompanyMaster(3401, {std::pair{"VerName", "Treuhand Seeblick AG"}, {"VerVorname", "Monika Estermann"},
                            {"VerAdresse", "Bahnhofplatz"}, {"VerHausNr", "3"}, {"VerPLZ", "6288"}, {"VerOrt", "Seewil"},
                            {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"}, {"Wertschriften", ""},
                            {"WerteStbGE", ""}});
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), QStringLiteral("ÿÿ175000ÿ1200000ÿ175000ÿÿ1200000ÿ"));
    auto saves = std::make_unique<Saves>();
    saves_ = saves.get();
    previous_ = shell::setReturnServices(std::move(saves));
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    printing::setBerechnungDrucken(nullptr);
    platform::setCurrentPrinter(nullptr);
    shell::setReturnServices(std::move(previous_));
    canton::setFirmenBerechnung(nullptr);
    core::gKundeDB().reset();
    clients::resetReturnContext();
    LuzernFixture::TearDown();
  }
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    shown << canton::lu::luZusatz(w).VR11->text();
    return shown;
  }
  // The lines of the print-out; with `bbox` the words' boxes.
  QStringList printed(const std::function<void()>& drucken, QString* bbox = nullptr) {
    platform::setCurrentPrinter(platform::openPdfPrinter());
    const canton_testing::Printout out = printout(dir() + QStringLiteral("lu-firma.pdf"), drucken);
    if (bbox) *bbox = out.bbox;
    return out.lines;
  }
  static int find(const QStringList& lines, const QString& text) { return findLine(lines, text); }
  static void inOrder(const QStringList& lines, const QStringList& rows) { expectInOrder(lines, rows); }
  Saves* saves_ = nullptr;
  std::unique_ptr<shell::ReturnServices> previous_;
};

}  // namespace canton_testing
