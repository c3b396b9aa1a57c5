// The demo company's Geneva taxes computed as a user asks for them: the tax-computation
// command on an open page of the return opens the tax simulation, computed from the demo's
// main return and the sample multiplier of its seat municipality.
#include "tests/canton/DemoFolderFixture.h"

#include "core/ValueStore.h"
#include "shell/RunOtherMenus.h"

#include <QApplication>
#include <QDir>

#include <initializer_list>

#include <gtest/gtest.h>

namespace {

class GeDemoComputation : public canton_tests::DemoFolderFixture {
 protected:
  void shoot(const char* name) {
    const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
    forms::Formular* window = shell::pageWindow();
    if (folder.isEmpty() || !window) return;
    QDir().mkpath(folder);
    // Tall enough for the totals at the page's end.
    window->resize(1000, 1500);
    window->Ctrl_Refresh(false);
    window->Draw_Form();
    QApplication::processEvents();
    window->grab().save(folder + QLatin1Char('/') + QLatin1String(name));
  }
  static QString field(int page, char kind, int index) {
    core::ValueArrays& a = core::valueStore().pages;
    core::ValueArray& values = kind == 'A' ? a.VA : kind == 'N' ? a.VN : kind == 'R' ? a.VR : a.VD;
    return values(page, index);
  }
  // A field of page C by its kind and index, and the text it shows.
  struct Shown {
    char kind;
    int index;
    const char* text;
  };
  // Page C of the form of the key opened from the forms menu shows the texts.
  static void expectPageC(const char* key, std::initializer_list<Shown> shown) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    for (const Shown& f : shown) EXPECT_EQ(field(2, f.kind, f.index), QLatin1String(f.text)) << key << " CV" << f.kind << f.index;
  }
};

// Page C by hand: the Geneva profit 170000 at 10 % and the capital 300000 at 0.18 % (the return
// states a profit), the cantonal centimes of 88.5 % and 77.5 %, and 80 % of each base tax at the
// seat's sample multiplier 44.73, the remaining fifth at 43.5 %.
TEST_F(GeDemoComputation, TheTaxComputationCommandComputesTheDemoCompanysTaxes) {
  shell::RunFormMenus(QStringLiteral("GHS GHA"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("IBS IBA"));

  expectPageC("IBS IBC", {
      {'N', 0, "481508"},    {'N', 3, "170000"},    {'N', 8, "300000"},    {'N', 17, "44.73"},    {'N', 19, "0.18"},
      {'N', 24, "17000.00"}, {'N', 25, "15045.00"}, {'R', 0, "32045"},     {'N', 6, "13600.00"},  {'N', 27, "6083.30"},
      {'N', 7, "3400"},      {'N', 28, "1479.00"},  {'R', 1, "7562.3"},    {'R', 2, "39607.3"},   {'N', 29, "540.00"},
      {'N', 30, "418.50"},   {'R', 3, "958.5"},     {'N', 11, "432.00"},   {'N', 32, "193.25"},   {'N', 12, "108"},
      {'N', 33, "47.00"},    {'R', 4, "240.25"},    {'R', 5, "1198.75"},   {'R', 6, "40806.05"},
  });
  shoot("IBC-computed.png");

  // The federal estimate: the profit of 481500 at 8.5 %.
  shell::RunFormMenus(QStringLiteral("IFS IFA"));
  QApplication::processEvents();
  EXPECT_EQ(field(0, 'N', 5), QStringLiteral("481500"));
  EXPECT_EQ(field(0, 'R', 0), QStringLiteral("40927.50"));
  shoot("IFA-computed.png");
}

// The demo association's return is computed in the demo data: its profit 60000 and capital
// 250000 reach the hand-over records, from which the tax computation command computes form IV.
// By hand: the association scales give 3100 on the profit (5.17 %) and 262.50 on the capital;
// the centimes of 88.5 % and 77.5 %, 80 % of each base tax at the seat's sample multiplier 41.5,
// the remaining fifth at 43.5 %.
TEST_F(GeDemoComputation, TheTaxComputationCommandComputesTheDemoAssociationsTaxes) {
  ASSERT_TRUE(clients::KundeInit(2, true));
  shell::RunFormMenus(QStringLiteral("VES VEB"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(field(1, 'N', 1), QStringLiteral("60000"));
  EXPECT_EQ(field(1, 'R', 8), QStringLiteral("60000"));
  EXPECT_EQ(field(1, 'R', 10), QStringLiteral("60000"));
  shell::RunFormMenus(QStringLiteral("VES VEC"));
  QApplication::processEvents();
  EXPECT_EQ(field(2, 'R', 4), QStringLiteral("250000"));
  EXPECT_EQ(field(2, 'R', 9), QStringLiteral("250000"));
  shell::RunOtherMenus(QStringLiteral("BERECHNUNG"));
  QApplication::processEvents();
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, QStringLiteral("IBS IVA"));
  // Page A's capital total, which page C's capital scale reads.
  shell::RunFormMenus(QStringLiteral("IBS IVA"));
  QApplication::processEvents();
  EXPECT_EQ(field(0, 'N', 3), QStringLiteral("250000"));

  expectPageC("IBS IVC", {
      {'N', 3, "60000"},     {'N', 8, "250000"},    {'N', 14, "5.17"},     {'N', 17, "41.5"},     {'N', 24, "3100.00"},
      {'N', 25, "2743.50"},  {'R', 0, "5843.5"},    {'N', 6, "2480.00"},   {'N', 27, "1029.20"},  {'N', 7, "620"},
      {'N', 28, "269.70"},   {'R', 1, "1298.9"},    {'R', 2, "7142.4"},    {'N', 29, "262.50"},   {'N', 19, "0.11"},
      {'N', 30, "203.45"},   {'R', 3, "465.95"},    {'N', 11, "210.00"},   {'N', 32, "87.15"},    {'N', 12, "52.5"},
      {'N', 33, "22.85"},    {'R', 4, "110"},       {'R', 5, "575.95"},    {'R', 6, "7718.35"},
  });
  shoot("IVC-computed.png");
}

}  // namespace
