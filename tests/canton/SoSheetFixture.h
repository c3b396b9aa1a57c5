#pragma once

#include "canton/so/SoSheets.h"
#include "tests/canton/SheetArraysFixture.h"

#include <QHash>

#include <functional>

// One Solothurn sheet in memory: its arrays, the master data, the hand-over records of other
// sheets by group and page ("E31 B"), and the globals the routines read. Fields are named by
// page, "V", kind and index ("BVN012").
class SoSheetFixture : public canton_testing::SheetArraysFixture {
 protected:
  SoSheetFixture() { master = {{"UID", "CHE-123.456.789"}, {"BeginnGJahr", "01.01.2014"}, {"EndeGJahr", "31.12.2014"}}; }

  canton::so::SoSheetInputs inputs() {
    canton::so::SoSheetInputs in;
    in.item = canton_testing::recordReader(records);
    in.master = canton_testing::masterReader(master);
    in.markMitarbeit = [this] { mitarbeit = true; };
    in.address = [](int line) { return QStringLiteral("Zeile %1").arg(line); };
    in.formatIban = [](QString&) {};
    in.municipality = QStringLiteral("Aarstetten");
    in.year = 2015;
    in.group = group_;
    in.formCode = formCode_;
    in.place = QStringLiteral("Aarstetten");
    in.mainProfit = mainProfit;
    in.mainProfitDBSt = mainProfitDBSt;
    in.pageB = pageB;
    in.inGrid = inGrid;
    in.rebuildGrid = [this] { ++gridRebuilds; };
    in.markPageChanged = [this] { pageChanged = true; };
    in.nameVorname = [] { return QStringLiteral("Muster Hans"); };
    in.street = [] { return QStringLiteral("Aareweg 3"); };
    in.mainForm = &gh;
    in.verein = verein;
    in.kapital = kapital;
    in.choices = &choices;
    return in;
  }

  void run(const std::function<void(core::ValueArrays&, const canton::so::SoSheetInputs&)>& routine) {
    routine(sheet, inputs());
  }

  QString mainProfit;
  QString mainProfitDBSt;
  bool pageB = false;
  bool inGrid = false;
  bool verein = false;
  bool kapital = false;
  QHash<QString, int> choices;
  bool mitarbeit = false;
  bool pageChanged = false;
  int gridRebuilds = 0;
};
