// The print dialogs opened by name from the demo company's return: the page closed for the
// time of the dialog and opened again, a return chosen first when none is open, a return
// handed elsewhere; the "done" stamp; the text window of the reports.
#include "canton/ge/GeCantonLayer.h"
#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "core/DbState.h"
#include "core/FeldValues.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/RtfMessage.h"
#include "core/TaxForms.h"
#include "forms/PageSchedules.h"
#include "platform/Clock.h"
#include "printing/EintragErledigt.h"
#include "printing/PrintDialogs.h"
#include "printing/PrintEntryPoints.h"
#include "printing/PrintTargetsImpl.h"
#include "printing/PrintTextReport.h"
#include "schedules/DefinitionPageSchedules.h"
#include "schedules/ScheduleState.h"
#include "shell/Menu_Mdi.h"
#include "shell/OtherParts.h"
#include "shell/PageLifecycle.h"
#include "shell/ReturnServices.h"
#include "tests/shell/StartupFixture.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>

#include <gtest/gtest.h>

namespace {

constexpr std::int32_t kLumen = 1;

// What the program looked like while a print dialog was on screen.
struct Shown {
  QString dialog;
  bool FD = false;
  bool FB = false;
  bool pageWindow = false;
  bool pageButtonsShown = false;
  QString openReturnId;
};

class RecordingDialog final : public QDialog {
 public:
  RecordingDialog(QString name, std::vector<Shown>& log, QWidget* parent) : QDialog(parent), name_(std::move(name)), log_(log) {}
  int exec() override {
    const core::Projekt& p = core::gProjekt();
    bool pageButtons = false;
    if (const shell::Menu_Mdi* main = shell::loadedMenuMdi())
      for (int i = 4; i <= 7; ++i) pageButtons = pageButtons || main->toolShown(i);
    log_.push_back({name_, p.FD, p.FB, shell::pageWindow() != nullptr, pageButtons, clients::returnContext().gOpenReturnId});
    return QDialog::Rejected;
  }

 private:
  QString name_;
  std::vector<Shown>& log_;
};

// The browser and the program switch as the test wants them.
class ScriptedParts final : public shell::OtherParts {
 public:
  bool belongs = true;
  std::optional<std::int32_t> chosen;  // the return the browser opens; nothing: cancelled
  int browserShown = 0;
  bool SwitchProgram(const QString&) override { return belongs; }
  void showBrowser(bool) override {
    ++browserShown;
    if (chosen) clients::KundeInit(*chosen, true);
  }
};

class GePrintEntry : public shell_tests::StartupFixture {
 protected:
  void SetUp() override {
    StartupFixture::SetUp();
    core::setCantonLayer(std::make_unique<canton::ge::GeCantonLayer>());
    schedules::installSchedules();
    ASSERT_EQ(start(), std::nullopt);
    shell_tests::runEvents();
    ASSERT_TRUE(clients::KundeInit(kLumen, true));
    for (const char* name : {"DruckMitForm", "DruckaufForm", "DruckAufFormEPSON"})
      printing::RegisterPrintDialog(QLatin1String(name), [this, name](QWidget* parent) -> std::unique_ptr<QDialog> {
        return std::make_unique<RecordingDialog>(QLatin1String(name), shown, parent);
      });
  }
  void TearDown() override {
    if (shell::pageWindow()) shell::CloseMainForm(false);
    printing::resetPrintDialogs();
    shell::setOtherParts(nullptr);
    shell::resetPageState();
    forms::setPageSchedules(nullptr);
    schedules::resetScheduleState();
    core::setCantonLayer(nullptr);
    StartupFixture::TearDown();
  }
  static void openPage(const char* key) {
    shell::RunFormMenus(QLatin1String(key));
    QApplication::processEvents();
    ASSERT_NE(shell::pageWindow(), nullptr) << key;
  }
  ScriptedParts& scriptedParts() {
    auto parts = std::make_unique<ScriptedParts>();
    ScriptedParts& installed = *parts;
    shell::setOtherParts(std::move(parts));
    return installed;
  }
  QVariant storedErledigt(std::int32_t id) {
    auto rows = core::gKundeDB()->select(QStringLiteral("SELECT Erledigt FROM A_SteuerPflV WHERE SteuerPfVlID = ?"), {id});
    return rows.ok() && !rows->rows.empty() ? rows->rows.front().at(0) : QVariant(QStringLiteral("<no row>"));
  }
  std::vector<Shown> shown;
};

TEST_F(GePrintEntry, FromAnOpenPageTheDialogRunsWithoutThePageAndThePageComesBack) {
  openPage("GHS GHB");
  printing::ShowPrintDialog(QStringLiteral("DruckMitForm"));

  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].dialog, "DruckMitForm");
  EXPECT_TRUE(shown[0].FD);
  EXPECT_FALSE(shown[0].FB);
  EXPECT_FALSE(shown[0].pageWindow);
  EXPECT_FALSE(shown[0].pageButtonsShown);
  EXPECT_EQ(shown[0].openReturnId, QString::number(kLumen));

  const core::Projekt& p = core::gProjekt();
  EXPECT_FALSE(p.FD);
  EXPECT_TRUE(p.FB);
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, "GHS GHB");
  EXPECT_EQ(clients::returnContext().gOpenReturnId, QString::number(kLumen));
  EXPECT_EQ(core::feldText(QStringLiteral("SteuerPfVlID")), QString::number(kLumen));
}

TEST_F(GePrintEntry, WithoutAnOpenReturnTheBrowserChoosesOne) {
  shell::ClearAll(false);
  ASSERT_FALSE(shell::hasOpenReturn());
  ScriptedParts& parts = scriptedParts();

  printing::ShowPrintDialog(QStringLiteral("DruckaufForm"));
  EXPECT_EQ(parts.browserShown, 1);
  EXPECT_TRUE(shown.empty()) << "a cancelled choice opens nothing";

  parts.chosen = kLumen;
  printing::ShowPrintDialog(QStringLiteral("DruckaufForm"));
  EXPECT_EQ(parts.browserShown, 2);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_TRUE(shown[0].FD);
  EXPECT_EQ(shown[0].openReturnId, QString::number(kLumen));
  // Without a page to go back to, the return is closed with the dialog.
  EXPECT_FALSE(core::gProjekt().FD);
  EXPECT_FALSE(shell::hasOpenReturn());
}

TEST_F(GePrintEntry, AReturnHandedToAnotherBuildOpensNoDialogAndIsReleased) {
  scriptedParts().belongs = false;
  ASSERT_GT(core::gFelder().Count(), 0);
  printing::AufrufDruck(QStringLiteral("DruckMitForm"));
  EXPECT_TRUE(shown.empty());
  EXPECT_FALSE(core::gProjekt().FD);
  EXPECT_EQ(core::gFelder().Count(), 0);
  EXPECT_EQ(clients::gKunde(), clients::Kunde{});
  EXPECT_TRUE(clients::returnContext().gOpenReturnId.isEmpty());
}

// A name nobody registered yet opens nothing, and the frame around it still runs; the
// printer commands reach the same entry.
TEST_F(GePrintEntry, TheCommandsOpenTheDialogOfTheirName) {
  openPage("GHS GHA");
  printing::PrintTargetsImpl targets;
  targets.ShowPrintDialog(QStringLiteral("DruckAufFormEPSON"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0].dialog, "DruckAufFormEPSON");

  printing::resetPrintDialogs();
  targets.ShowPrintDialog(QStringLiteral("DruckMitForm"));
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_FALSE(core::gProjekt().FD);
  ASSERT_NE(shell::pageWindow(), nullptr);
  EXPECT_EQ(core::gTaxForm().key, "GHS GHA");

  // The form-data dialog is registered by the printing itself.
  bool formDataShown = false;
  shell_tests::WhenShown<QDialog> close([&](QDialog& dialog) {
    formDataShown = dialog.metaObject()->className() == QByteArray("clients::frmDeleteForm");
    dialog.reject();
  });
  targets.ShowPrintDialog(QStringLiteral("DeleteForm"));
  EXPECT_TRUE(formDataShown);
  EXPECT_NE(shell::pageWindow(), nullptr);
}

TEST_F(GePrintEntry, DoneStampsTodayIntoTheReturnAndItsMasterData) {
  const QString today = platform::clock::today().toString(QStringLiteral("dd.MM.yyyy"));
  const QVariant before = storedErledigt(kLumen);

  dialogs().rtfAnswers = {7};
  printing::EintragErledigt();
  ASSERT_EQ(dialogs().rtfMessages.size(), 1u);
  EXPECT_EQ(dialogs().rtfMessages[0].fileName, "Druck01.txt");
  EXPECT_EQ(dialogs().rtfMessages[0].style, 4 + 32);
  EXPECT_EQ(storedErledigt(kLumen), before) << "No writes nothing";

  dialogs().rtfAnswers = {6};
  printing::EintragErledigt();
  EXPECT_EQ(storedErledigt(kLumen).toString(), platform::clock::today().toString(Qt::ISODate));
  EXPECT_EQ(core::feldText(QStringLiteral("Erledigt")), today);
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(GePrintEntry, DoneWithoutTheReturnsRowOrWithAFailingWriteSaysSo) {
  clients::returnContext().gOpenReturnId = QStringLiteral("9999");
  dialogs().rtfAnswers = {6, 0};
  printing::EintragErledigt();
  ASSERT_EQ(dialogs().rtfMessages.size(), 2u);
  EXPECT_EQ(dialogs().rtfMessages[1].fileName, "Druck02.txt");

  clients::returnContext().gOpenReturnId = QString::number(kLumen);
  const QVariant before = storedErledigt(kLumen);
  const QString masterBefore = core::feldText(QStringLiteral("Erledigt"));
  ASSERT_TRUE(core::gKundeDB()
                  ->execute(QStringLiteral("CREATE TRIGGER refuse BEFORE UPDATE ON A_SteuerPflV BEGIN SELECT RAISE(ABORT, 'refused'); END"))
                  .ok());
  dialogs().rtfAnswers = {6};
  dialogs().msgBoxAnswers = {1};
  printing::EintragErledigt();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith("EintragErledigt: Error Nr : ")) << dialogs().msgBoxes[0].text.toStdString();
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains("refused"));
  EXPECT_EQ(storedErledigt(kLumen), before);
  EXPECT_EQ(core::feldText(QStringLiteral("Erledigt")), masterBefore);
}

// The shipped questions read in every language; a missing one gives the notice's own message.
TEST_F(GePrintEntry, TheDoneTextsShipInThreeLanguages) {
  for (const auto& [language, word] : {std::pair{1, "Steuererklärung"}, {2, "déclaration"}, {3, "dichiarazione"}}) {
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(language);
    for (const char* file : {"Druck01.txt", "Druck02.txt"}) {
      platform::RtfMessage message;
      message.fileName = QLatin1String(file);
      dialogs().msgBoxAnswers = {6};
      core::ShowRtfMessage(message);
      ASSERT_FALSE(dialogs().msgBoxes.empty());
      EXPECT_TRUE(dialogs().msgBoxes.back().text.contains(QString::fromUtf8(word))) << file << " " << language;
    }
  }
  core::gProjekt().Sprachwahl = 1;
  ASSERT_TRUE(QFile::remove(programFolder() + QStringLiteral("TEXT/Druck01.txt")));
  dialogs().rtfAnswers = {};
  dialogs().msgBoxAnswers = {1};
  platform::RtfMessage message;
  message.fileName = QStringLiteral("Druck01.txt");
  core::ShowRtfMessage(message);
  EXPECT_TRUE(dialogs().msgBoxes.back().text.endsWith("File: Druck01.txt"));
}

TEST_F(GePrintEntry, AReportTextIsShownReadOnlyInItsWindow) {
  QString seen;
  bool readOnly = false;
  shell_tests::WhenShown<QDialog> look([&](QDialog& window) {
    if (auto* view = window.findChild<QPlainTextEdit*>()) {
      seen = view->toPlainText();
      readOnly = view->isReadOnly();
    }
    window.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click();
  });
  printing::PrintTextReport(QStringLiteral("Formulaire 103:\r\n\r\nChiffre 1 manque.\r\n"));
  EXPECT_EQ(look.shown(), 1);
  EXPECT_EQ(seen, "Formulaire 103:\n\nChiffre 1 manque.\n");
  EXPECT_TRUE(readOnly);
}

}  // namespace
