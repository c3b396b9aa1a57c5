#pragma once

// The Zurich company window on a small client database: the canton, its multiplier of 2014 and
// three municipalities (one with the multipliers of the worked example, one whose name is cut
// and whose church multiplier is negative, one without multipliers); the company's master data
// and the main return's hand-over record of the worked example; master-data saves noted; the
// print-out read back from PDF.
#include "canton/zh/ZhFirmenBerechnung.h"
#include "core/Projekt.h"
#include "core/SchemaClientDb.h"
#include "tests/canton/ComputationWindowFixture.h"
#include "tests/canton/ProgramYearFixture.h"
#include "tests/platform/DatabaseFixture.h"

#include <QLabel>
#include <QStandardItemModel>

#include <functional>

#include <gtest/gtest.h>

namespace canton_testing {

class ZhComputationWindow : public ComputationWindowFixture<ZurichFixture> {
 protected:
  void SetUp() override {
    ComputationWindowFixture::SetUp();
    const char* seeds[] = {
        "INSERT INTO Kanton (KantonID, KantonBez, KantonName) VALUES (26, 'ZH', 'Zürich'), (12, 'LU', 'Luzern')",
        "INSERT INTO Jahr (JahrID, Steuerjahr) VALUES (13, 2013), (14, 2014)",
        "INSERT INTO Fuss_Kt (FussKtID, JahrID, KantonID, Steuerfuss) VALUES (1, 14, 26, '100'), (2, 13, 26, '105')",
        "INSERT INTO Bezirk (BezirkID, KantonID, BezirkName) VALUES (260, 26, 'Seeufer'), (120, 12, 'Seetal')",
        "INSERT INTO VGemeinde (VGmdID, BezirkID, GmdName) VALUES (3701, 260, 'Seeweid'), "
        "(3702, 260, 'Hügelbach-Oberdorf'), (3703, 260, 'Talmattbergweiler'), (3401, 120, 'Adligen')",
        "INSERT INTO Fuss_VGmd (FussVGmdID, JahrID, VGmdID, FussTypID, Steuerfuss) VALUES "
        "(1, 14, 3701, 4, '119'), (2, 14, 3701, 8, '10'), (3, 13, 3701, 4, '125'), (4, 14, 3702, 4, '112'), "
        "(5, 14, 3702, 8, '-5'), (6, 14, 3401, 4, '175')",
    };
    core::gProjekt().setKanton(QStringLiteral("ZH"));
    openCompany(seeds, "ZH", 3701,
                {std::pair{"VerName", "Treuhand Limmat AG"}, {"VerVorname", ""}, {"VerAdresse", "Bahnhofstrasse"}, {"VerHausNr", "10"},
                 {"VerPLZ", "8001"}, {"VerOrt", "Zürich"}, {"SteuerPflVonSt", "01.01.2014"}, {"SteuerPflBisSt", "31.12.2014"},
                 {"WerteStbGE", ""}},
                {QStringLiteral("WerteStbGE")});
    handOver(QStringLiteral("ÿÿ123456ÿÿ1000500ÿ1423956ÿ123456ÿ123456ÿ123456ÿ"));
    canton::setFirmenBerechnung(std::make_unique<canton::zh::ZhFirmenBerechnung>());
  }
  static void master(const char* column, const QString& value) {
    core::gFelder().Item(QLatin1String(column)).Wert = core::Variant(value);
  }
  // VR(0) to VR(10) without the unused VR(3).
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    return shown;
  }
  // The lines of the print-out.
  QStringList printed(const std::function<void()>& drucken) { return printedTo("zh-firma.pdf", drucken); }
};

}  // namespace canton_testing
