// The Graubünden computation windows refuse what they cannot compute: days that are no whole
// number from 0 to 731 and amounts beyond the fixed-point range get a message naming the
// field, nothing is computed, and a window that refused its inputs prints nothing.
#include "canton/common/BerechnungsFensterDrucken.h"
#include "canton/common/frmBerechnung.h"
#include "canton/common/frmBerechnungVerein.h"
#include "canton/gr/GrFirmenBerechnung.h"
#include "core/Felder.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "platform/PdfPrinter.h"
#include "printing/BerechnungsFormular.h"
#include "printing/BerichtForm.h"
#include "tests/canton/GrisonsFixture.h"
#include "tests/canton/SheetDoubles.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>

namespace {

using canton_testing::handOverRecord;

// Days that compute nothing, and what the user may have meant by them.
const char* const kBadDays[] = {"x4y", "abc", "732", "-1", "1.5", "", " 9x"};

// Sets up both windows with sound stored records and a full business year, so that a window
// computes right after Form_Load and a test spoils just one input. What SetUp installs is
// process-wide and has to be taken back in TearDown.
class GrWindowRefusal : public canton_testing::GrisonsFixture {
 protected:
  void SetUp() override {
    GrisonsFixture::SetUp();
    canton::setFirmenBerechnung(std::make_unique<canton::gr::GrFirmenBerechnung>());
    core::Felder& f = core::gFelder();
    f.Add(QStringLiteral("Mitarbeit"), core::Variant(false));
    f.Add(QStringLiteral("MitarbeitVoll"), core::Variant(false));
    for (const char* column : {"SteuerPflVonSt", "BeginnGJahr"}) f.Add(QLatin1String(column), QStringLiteral("01.01.2014"));
    for (const char* column : {"SteuerPflBisSt", "EndeGJahr"}) f.Add(QLatin1String(column), QStringLiteral("31.12.2014"));
    core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"),
                             handOverRecord({"1000000", "1000000", "", "2000000", "2000000"}));
    core::setCachedUebergabe(QStringLiteral("VEA"), QStringLiteral("A"), handOverRecord({"40000", "", "3000000", "3000000"}));
    platform::setCurrentPrinter(platform::openPdfPrinter());
    // Every refusal shows its message; each is answered "OK".
    dialogs().onMsgBox = [this](const auto&) { dialogs().msgBoxAnswers.push_back(1); };
  }
  void TearDown() override {
    // The handler captures this fixture, so it must be gone before the fixture is.
    dialogs().onMsgBox = nullptr;
    printing::UnloadBerichtForm();
    printing::setBerechnungDrucken(nullptr);
    platform::setCurrentPrinter(nullptr);
    canton::setFirmenBerechnung(nullptr);
    GrisonsFixture::TearDown();
  }
  // Whether pressing the print button (or the print run) writes a PDF.
  bool printsSomething(const std::function<void()>& press) {
    // An old file is removed first, so a file found afterwards can only come from this press. The
    // pending path is emptied again so that it does not outlast the call.
    const QString pdf = dir() + QStringLiteral("berechnung.pdf");
    QFile::remove(pdf);
    platform::setPendingPdfFile(pdf);
    press();
    const bool printed = QFile::exists(pdf);
    platform::setPendingPdfFile(QString());
    return printed;
  }
  // N is deduced from the window's own result array, so the same check serves both windows
  // whatever their number of results.
  template <std::size_t N>
  static bool allEmpty(const std::array<QLabel*, N>& results) {
    for (const QLabel* result : results)
      if (!result->text().isEmpty()) return false;
    return true;
  }
  std::string lastMessage() { return dialogs().msgBoxes.empty() ? std::string() : dialogs().msgBoxes.back().text.toStdString(); }
  // Each of the days that compute nothing: one message naming the days, no result (not even a
  // capital tax of 0.00) and nothing printed from the print button.
  template <class Window>
  void expectBadDaysRefused(Window& w) {
    for (const char* days : kBadDays) {
      SCOPED_TRACE(days);
      // Cleared for each entry, because the count of one below covers both setting the text and
      // Kalk. The print click comes after the count, so a message it shows is not counted.
      dialogs().msgBoxes.clear();
      w.txt[0]->setText(QLatin1String(days));
      EXPECT_FALSE(w.Kalk());
      // An assertion rather than an expectation, since the next line reads the first message.
      ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
      EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("«Anzahl Tage»"))) << lastMessage();
      EXPECT_TRUE(allEmpty(w.VR));
      EXPECT_FALSE(printsSomething([&w] { w.Command1[0]->click(); }));
    }
  }
};

}  // namespace

TEST_F(GrWindowRefusal, TheCompanyWindowRefusesDaysThatAreNoWholeNumberUpTo731) {
  setFlags({.Kapital = true});
  canton::frmBerechnung w;
  w.Form_Load();
  // The reference for the amounts below, which equal 4'600 × days / 360: 180 days give 2'300.00
  // and 366 give 4'676.67.
  ASSERT_EQ(w.VR[2]->text(), QStringLiteral("4'600.00"));
  expectBadDaysRefused(w);
  // The edges of the range compute.
  for (const auto& [days, capital] : {std::pair{"0", "0.00"}, {"366", "4'676.67"}, {"180", "2'300.00"}, {"450", "5'750.00"}}) {
    w.txt[0]->setText(QLatin1String(days));
    EXPECT_TRUE(w.Kalk()) << days;
    // Zero days are a valid entry and give 0.00, whereas a refused entry leaves the result empty.
    EXPECT_EQ(w.VR[2]->text(), QLatin1String(capital)) << days;
  }
}

TEST_F(GrWindowRefusal, TypingEmptiesTheResultsQuietlyAndLeavingTheDaysNamesThem) {
  setFlags({.Kapital = true});
  canton::frmBerechnung w;
  w.Form_Load();
  w.show();
  QApplication::setActiveWindow(&w);
  // Keyboard focus changes reach the fields only in an active window, and the message tested here
  // depends on leaving the field.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.txt[0]->setFocus();
  // Selecting everything makes the typed keys replace the old days instead of being added to them.
  w.txt[0]->selectAll();
  QTest::keyClicks(w.txt[0], QStringLiteral("x4y"));
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << "no message at every keystroke";
  EXPECT_TRUE(allEmpty(w.VR));
  // Moving the focus to another field is what brings up the message that typing held back.
  w.VN[0]->setFocus();
  QApplication::processEvents();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("«Anzahl Tage»"))) << lastMessage();

  w.txt[0]->setFocus();
  w.txt[0]->selectAll();
  QTest::keyClicks(w.txt[0], QStringLiteral("90"));
  // No Kalk is called here: typing alone brings the results back, 4'600 × 90 / 360 = 1'150.
  EXPECT_EQ(w.VR[2]->text(), QStringLiteral("1'150.00")) << "a quarter of the year's capital tax";
}

TEST_F(GrWindowRefusal, AfterARefusedAmountNeitherTheButtonsNorThePrintRunPrint) {
  setFlags({.Kapital = true});
  canton::frmBerechnung w;
  w.Form_Load();
  // Proves that printer and button work with sound inputs; otherwise the refusals below could pass
  // merely because nothing ever prints.
  ASSERT_TRUE(printsSomething([&w] { w.Command1[0]->click(); })) << "the sound window prints";
  w.VN[0]->setText(QStringLiteral("99999999999999999999"));
  dialogs().msgBoxes.clear();
  EXPECT_FALSE(printsSomething([&w] { w.Command1[0]->click(); }));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("«Steuerbarer Reingewinn (Staatssteuer)»"))) << lastMessage();
  int previews = 0;
  // Should a preview open after all, it is counted and closed at once, so the test fails instead
  // of waiting in the dialog.
  shell_tests::WhenShown<printing::BerichtForm> look([&](printing::BerichtForm& report) {
    ++previews;
    report.reject();
  });
  w.Command1[3]->click();
  EXPECT_EQ(previews, 0) << "no preview of an empty computation";

  // The print run loads the window on the stored record, which is refused the same way.
  core::setCachedUebergabe(QStringLiteral("GHS"), QStringLiteral("A"), handOverRecord({"99999999999999999999"}));
  canton::installBerechnungDrucken();
  // Starts as true so that the final check can pass only if the print run itself returned false.
  bool wentOut = true;
  EXPECT_FALSE(printsSomething([&] { wentOut = printing::BerechnungDrucken(printing::BerechnungsFenster::frmBerechnung, true); }));
  EXPECT_FALSE(wentOut);
}

TEST_F(GrWindowRefusal, TheAssociationWindowNamesWhatItRefusesAndPrintsNothing) {
  setFlags({.Verein = true});
  canton::frmBerechnungVerein w;
  w.Form_Load();
  // The stored association record computes without a message, so every refusal below comes from
  // the value typed there.
  ASSERT_EQ(w.VR[0]->text(), QStringLiteral("2'200.00"));
  ASSERT_TRUE(dialogs().msgBoxes.empty());

  const struct {
    std::size_t field;
    const char* typed;
    const char* named;
  } amounts[] = {{0, "1e30", "«Steuerbarer Reingewinn (Staatssteuer)»"},
                 {1, "1e30", "«Steuerbarer Reingewinn (Direkte Bundessteuer)»"},
                 {2, "1e30", "«Steuerbares Kapital»"},
                 {4, "1e30", "«Satzbestimmendes Kapital»"}};
  for (const auto& c : amounts) {
    SCOPED_TRACE(c.typed);
    // A new window for each amount keeps one refused field from causing the next refusal, and
    // leaves the amounts in w sound for the checks on days.
    canton::frmBerechnungVerein v;
    v.Form_Load();
    dialogs().msgBoxes.clear();
    v.VN[c.field]->setText(QLatin1String(c.typed));
    EXPECT_FALSE(v.Kalk());
    ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
    EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QString::fromUtf8(c.named))) << lastMessage();
    EXPECT_TRUE(allEmpty(v.VR));
    EXPECT_FALSE(printsSomething([&v] { v.Command1[0]->click(); }));
  }

  expectBadDaysRefused(w);
  // Replaces the last bad entry left by the helper. Computing and printing work again in the same
  // window, so a refusal lasts only as long as the bad input.
  w.txt[0]->setText(QStringLiteral("360"));
  EXPECT_TRUE(w.Kalk());
  EXPECT_TRUE(printsSomething([&w] { w.Command1[0]->click(); }));
}
