#pragma once

// The Lucerne computation windows on the client database of the build's company-window row (the
// canton, two years, the canton multiplier and three municipalities with their multipliers); the
// demo company's master data and hand-over record; master-data saves noted; the print-out read
// back from PDF.
#include "canton/lu/LuFensterAufbau.h"
#include "core/SchemaClientDb.h"
#include "tests/canton/CompanyWindowFixture.h"
#include "tests/canton/ComputationWindowFixture.h"
#include "tests/canton/LuzernFixture.h"
#include "tests/platform/DatabaseFixture.h"

#include <QLabel>
#include <QStandardItemModel>

#include <functional>

#include <gtest/gtest.h>

namespace canton_testing {

class LuComputationWindow : public ComputationWindowFixture<LuzernFixture> {
 protected:
  void SetUp() override {
    ComputationWindowFixture::SetUp();
    openCompany(company_window::rowOf("LU").clientDb, "LU", 3401,
                {std::pair{"VerName", "Treuhand Seeblick AG"}, {"VerVorname", "Monika Estermann"}, {"VerAdresse", "Bahnhofplatz"},
                 {"VerHausNr", "3"}, {"VerPLZ", "6288"}, {"VerOrt", "Seewil"}, {"SteuerPflVonSt", "01.01.2014"},
                 {"SteuerPflBisSt", "31.12.2014"}, {"Wertschriften", ""}, {"WerteStbGE", ""}},
                {QStringLiteral("Wertschriften"), QStringLiteral("WerteStbGE")});
    handOver(QStringLiteral("ÿÿ175000ÿ1200000ÿ175000ÿÿ1200000ÿ"));
  }
  static QStringList results(const canton::frmBerechnung& w) {
    QStringList shown;
    for (const std::size_t i : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) shown << w.VR[i]->text();
    shown << canton::lu::luZusatz(w).VR11->text();
    return shown;
  }
  // The lines of the print-out; with `bbox` the words' boxes.
  QStringList printed(const std::function<void()>& drucken, QString* bbox = nullptr) {
    return printedTo("lu-firma.pdf", drucken, bbox);
  }
  static int find(const QStringList& lines, const QString& text) { return findLine(lines, text); }
  static void inOrder(const QStringList& lines, const QStringList& rows) { expectInOrder(lines, rows); }
};

}  // namespace canton_testing
