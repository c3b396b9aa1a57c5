#include "tests/canton/LuSheetFixture.h"

namespace {

using canton_testing::FieldValues;
using canton::lu::KalkB1On;
using canton::lu::KalkB6On;
using canton::lu::KalkBCOn;

using LuSupplements = canton_testing::LuSheetFixture;

TEST_F(LuSupplements, CooperativeColumnsEachSubtractTheirOwnDeduction) {
  set({{"AVD000", "1"}, {"AVN000", "1000"}, {"AVN018", "5"}, {"AVN001", "500"}, {"AVN020", "100"}, {"AVN024", "1"},
       {"AVN021", "50"}, {"AVN026", "10"}, {"AVN027", "1"}});
  run(KalkB6On);
  expect({{"AVR000", "1005"}, {"AVR001", "500"}, {"AVR002", "101"}, {"AVR003", "50"}, {"AVR004", "904"},
          {"AVR005", "450"}, {"AVR006", "894"}, {"AVR007", "449"}, {"AVA000", "CH-100.3.000.666-1"},
          {"AVA001", "Unterbach-Seeweil"}, {"AVA002", "Seeblick"}, {"AVA015", "Unterbach"}});
}

TEST_F(LuSupplements, DataSheetKeyFiguresByKindTable) {
  record(QStringLiteral("VJS"), {"5000", "-300", "20000", "20400"});
  record(QStringLiteral("KGS"), {"1", "2500", "3", "4000"});
  record(QStringLiteral("KLS"), {"41100", "9099"});
  main("BVN052") = QStringLiteral("1500");
  main("BVR003") = QStringLiteral("2000");
  main("BVA016") = QStringLiteral("-");
  main("CVN069") = QStringLiteral("3000");
  struct Case {
    const char* name;
    bool verein, korporation, kollektiv;
    FieldValues mainReturn;
    FieldValues expected;
  };
  const Case cases[] = {
      {"association", true, false, false, {}, {{"AVR000", "5000"}, {"AVR001", "-300"}, {"AVR002", "20000"}}},
      {"corporation", false, true, false, {}, {{"AVR000", "2500"}, {"AVR001", "2500"}, {"AVR002", "4000"}}},
      {"the flags tested in order", true, true, true, {}, {{"AVR000", "5000"}}},
      {"partnership", false, false, true, {}, {{"AVR000", "41100"}, {"AVR001", ""}, {"AVR002", "9099"}}},
      {"company with a loss", false, false, false, {},
       {{"AVR000", "1500"}, {"AVR001", "-2000"}, {"AVR002", "3000"}}},
      {"company with a federal profit", false, false, false, {{"BVN022", "700"}, {"BVA017", "-"}},
       {{"AVR001", "-700"}}},
  };
  for (const Case& c : cases) {
    verein = c.verein;
    korporation = c.korporation;
    kollektiv = c.kollektiv;
    for (const auto& [code, text] : c.mainReturn) main(code) = QLatin1String(text);
    set({{"AVR001", "x"}});
    EXPECT_TRUE(run(KalkBCOn).changed) << c.name;
    expect(c.expected, c.name);
  }
  EXPECT_EQ(main("BVR003"), QStringLiteral("2000"));
  EXPECT_EQ(main("BVA016"), QStringLiteral("-"));
  EXPECT_EQ(main("BVN022"), QStringLiteral("700"));
}

TEST_F(LuSupplements, DataSheetWithoutSavedReturnAndHeader) {
  verein = true;
  master["VornameSt"] = "Anna";
  master["PLZ"] = "6000";
  master["Ort"] = "Luzern";
  set({{"AVD000", "1"}, {"AVR000", "9"}});
  run(KalkBCOn);
  expect({{"AVR000", ""}, {"AVR001", ""}, {"AVR002", ""}, {"AVA000", "6"}, {"AVA001", "Unterbach-Seeweil"},
          {"AVA003", "Seeblick"}, {"AVA004", "Anna"}, {"AVA006", "6000 Luzern"}});
}

TEST_F(LuSupplements, FormB1AlwaysCarriesPidAndMunicipality) {
  set({{"AVA000", "alt"}, {"AVD000", "0"}});
  EXPECT_FALSE(run(KalkB1On).changed);
  expect({{"AVA000", "6"}, {"AVA001", "Unterbach-Seeweil"}});
}

}  // namespace
