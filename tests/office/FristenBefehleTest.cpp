// The deadline browser's commands that lead to other windows and outputs: the request
// output's canton table, the template buttons and the client-list outputs.
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "office/FristGesuchWeg.h"
#include "office/ListDesigner.h"
#include "tests/office/ListTemplateFiles.h"
#include "office/frmBlaetternFristen.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"

#include <QComboBox>
#include <QRadioButton>

namespace office_tests {
namespace {

using office::frmBlaetternFristen;
using office::GesuchWeg;
using Ausgabe = office::frmBlaetternFristen::Ausgabe;

// What the browser opened, with the template kind and canton at that moment.
struct Geoeffnet {
  // One entry for each opened window: name, template kind and canton, separated by blanks, as in
  // "frmRtfEditor 0 ZH". Without a canton the entry ends in a blank, which the expected strings
  // have to include.
  QStringList calls;
};

// Stands in for the real windows: the two openers write a log entry and show nothing. It keeps a
// reference to the log, so the log must outlive it.
class RecordingOffice final : public shell::OfficeTargets {
 public:
  explicit RecordingOffice(Geoeffnet& log) : log_(log) {}
  void frmRtfEditor() override { record("frmRtfEditor"); }
  void frmVorlageListe() override { record("frmVorlageListe"); }

 private:
  void record(const char* what) {
    // The state is read at the moment of the call, because the browser empties the canton again
    // once the editor has returned.
    const auto& s = shell::commandState();
    log_.calls << QString::fromUtf8(what) + QLatin1Char(' ') + QString::number(s.gTemplateKind) + QLatin1Char(' ') +
                      s.gVorlageKanton;
  }
  Geoeffnet& log_;
};


class FristenBefehle : public FristenFixture {
 protected:
  // The command state is process-wide, so it is reset for each test. The kind -1 matches none of
  // the expected entries and would reveal a command that forgot to set it.
  void SetUp() override {
    FristenFixture::SetUp();
    shell::commandState().gTemplateKind = -1;
    shell::commandState().gVorlageKanton.clear();
    previous_ = shell::setOfficeTargets(std::make_unique<RecordingOffice>(log));
    // Print and export requests end up in the same log, as "Druckvorschau", the output number and
    // the template kind. The callback captures this fixture, so it must be removed before the
    // fixture goes away.
    office::setKundenlisteDrucken([this](int art, const office::FristenGrid&) {
      log.calls << QStringLiteral("Druckvorschau ") + QString::number(art) + QLatin1Char(' ') +
                       QString::number(shell::commandState().gTemplateKind);
    });
  }
  // Undoes the set-up in reverse: first the callback that points to this object, then the office
  // targets that were active before, and the base fixture last.
  void TearDown() override {
    office::setKundenlisteDrucken(nullptr);
    shell::setOfficeTargets(std::move(previous_));
    FristenFixture::TearDown();
  }
  // The fallback text "unset" lets a test tell a missing setting from a stored path.
  QString rootSetting(const char* name) {
    return core::ReadRegValue(core::regKeys().gRegKeyRoot, QLatin1String(name), QStringLiteral("unset"));
  }
  Geoeffnet log;

 private:
  std::unique_ptr<shell::OfficeTargets> previous_;
};

TEST(FristGesuchWeg, TheBuildsCantonChoosesTheRequestOutput) {
  // The cantonal way depends on the canton together with the output flags. For BS the file output
  // leads to the export, for GE file or mail lead to the canton's own way, and VD gets letters
  // even with both. For ZH the online flag counts only together with preview: with both the result
  // is Kanton, with online alone Briefe.
  const struct {
    const char* kanton;
    bool preview, datei, email, online;
    GesuchWeg weg;
  } cases[] = {
      {"BS", false, true, false, false, GesuchWeg::ExportBS},  {"BS", true, false, true, false, GesuchWeg::Briefe},
      {"VS", true, true, true, false, GesuchWeg::ExportVS},    {"VS", false, false, false, false, GesuchWeg::Briefe},
      {"VD", false, true, true, false, GesuchWeg::Briefe},     {"GE", false, false, true, false, GesuchWeg::Kanton},
      {"GE", false, true, false, false, GesuchWeg::Kanton},    {"GE", false, false, false, false, GesuchWeg::Briefe},
      {"ZH", false, true, false, false, GesuchWeg::Kanton},    {"ZH", true, false, false, true, GesuchWeg::Kanton},
      {"ZH", false, false, false, true, GesuchWeg::Briefe},    {"ZG", true, false, false, false, GesuchWeg::Briefe},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kanton) + (c.preview ? " preview" : "") + (c.datei ? " file" : "") +
                 (c.email ? " mail" : "") + (c.online ? " online" : ""));
    EXPECT_EQ(office::FristGesuchWeg(QLatin1String(c.kanton), c.preview, c.datei, c.email, c.online), c.weg);
  }
}

TEST_F(FristenBefehle, RequestsWithoutAMarkedRowAreRefused) {
  // Return 12 has requests from the fixture already, so the check is that their number stays the
  // same, not that there are none.
  const int requestsBefore = requests(12).size();
  // The mode has to be chosen before the window is built. The other tests keep this order too.
  menu(QStringLiteral("BESTIMMTERKUNDE"));
  frmBlaetternFristen window;
  dialogs().msgBoxAnswers = {1};
  window.cmdOKEnd_Click(1);
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, text("Sie müssen zuerst eine Steuererklärung auswählen."));
  EXPECT_EQ(dialogs().msgBoxes[0].title, core::gProjekt().Caption);
  EXPECT_EQ(dialogs().msgBoxes[0].style, 0);
  EXPECT_EQ(requests(12).size(), requestsBefore);
  // The refusal comes before any output: neither a window nor a preview was opened.
  EXPECT_TRUE(log.calls.isEmpty());
}

TEST_F(FristenBefehle, TheReceiptTemplateChoiceIsRememberedAlsoWhenEmpty) {
  menu(QStringLiteral("EMPFANGSEL"));
  frmBlaetternFristen window;
  const QString prefix = text("Aktuelle Briefvorlage") + QLatin1Char(' ');
  // The file shown at first depends on the installation, so just the fixed beginning of the label
  // is compared.
  const QString shown = window.lblVorlage();
  ASSERT_TRUE(shown.startsWith(prefix));
  // The answers for the file dialog are queued before the click that opens it. A path stands for a
  // chosen file, nullopt for a dialog left without one.
  dialogs().openAnswers = {dir() + "Eigene.rtf"};
  window.cmdOKEnd_Click(8);
  EXPECT_EQ(shell::commandState().gTemplateKind, 3);
  ASSERT_EQ(dialogs().openRequests.size(), 1u);
  EXPECT_EQ(window.lblVorlage(), prefix + dir() + "Eigene.rtf");
  EXPECT_EQ(rootSetting("FileNameEMPFANGSELJ"), dir() + "Eigene.rtf");
  dialogs().openAnswers = {std::nullopt};
  window.cmdOKEnd_Click(8);
  EXPECT_EQ(window.lblVorlage(), prefix + dir() + "Eigene.rtf");
  // The empty answer clears the remembered file, so the default template applies again.
  EXPECT_EQ(rootSetting("FileNameEMPFANGSELJ"), "unset");
}

TEST_F(FristenBefehle, TheLetterButtonOpensTheEditorOnTheTemplateOfTheOutput) {
  menu(QStringLiteral("BESTIMMTERKUNDE"));
  frmBlaetternFristen window;
  window.setAusgabe(Ausgabe::ListeProBehoerde);
  window.cmdOKEnd_Click(7);
  window.setAusgabe(Ausgabe::BriefProKunde);
  window.cboKanton().setCurrentText(QStringLiteral("ZH"));
  window.cmdOKEnd_Click(7);
  // The output chosen at the click decides the template kind: the list per authority opens kind 1,
  // the letter per client kind 0 with the canton from the box.
  EXPECT_EQ(log.calls, QStringList({"frmRtfEditor 1 ", "frmRtfEditor 0 ZH"}));
  // The canton was ZH while the editor opened and is empty afterwards, so it holds just for the
  // duration of the call.
  EXPECT_TRUE(shell::commandState().gVorlageKanton.isEmpty());

  log.calls.clear();
  menu(QStringLiteral("EMPFANGSEL"));
  frmBlaetternFristen receipts;
  // The receipt mode uses kind 3, with no output chosen by the test.
  receipts.cmdOKEnd_Click(7);
  EXPECT_EQ(log.calls, QStringList({"frmRtfEditor 3 "}));
}

TEST_F(FristenBefehle, TheListTemplateButtonOpensTheListWindowWhenATemplateIsGiven) {
  // With the template in this place the button needs no answer from the user, and none is queued.
  writeFile(QStringLiteral("VorlageJur/VorlageFaellig1.grd"), deadlineListTemplate());
  menu(QStringLiteral("FAELLIG"));
  frmBlaetternFristen window;
  window.cmdOKEnd_Click(6);
  EXPECT_EQ(log.calls, QStringList({"frmVorlageListe 7 "}));
  // The client-list template is missing and the user gives none: nothing opens.
  log.calls.clear();
  menu(QStringLiteral("KUNDENLISTEDRUCK"));
  frmBlaetternFristen clients;
  dialogs().openAnswers = {std::nullopt};
  clients.cmdOKEnd_Click(6);
  EXPECT_TRUE(log.calls.isEmpty());
  // The kind is set to 6 before the template is looked for, so it stays changed even though no
  // window opened.
  EXPECT_EQ(shell::commandState().gTemplateKind, 6);
}

TEST_F(FristenBefehle, TheClientListExportClosesTheBrowserAndItsPrintDoesNot) {
  writeFile(QStringLiteral("VorlageJur/VorlageKunden1.grd"), deadlineListTemplate());
  // Both modes use button 1 and template kind 6. They differ in the output number, 0 for printing
  // and 1 for saving, and in whether the browser remains open.
  const struct {
    const char* mode;
    const char* call;
    bool open;
  } cases[] = {{"KUNDENLISTEDRUCK", "Druckvorschau 0 6", true}, {"KUNDENLISTESPEICHERN", "Druckvorschau 1 6", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    log.calls.clear();
    menu(QLatin1String(c.mode));
    // A new window for each case, because the mode chosen in the menu takes effect when the
    // browser is built.
    frmBlaetternFristen window;
    window.show();
    window.cmdOKEnd_Click(1);
    EXPECT_EQ(log.calls, QStringList({QLatin1String(c.call)}));
    EXPECT_EQ(window.isVisible(), c.open);
  }
  // Without a template nothing is printed and the browser stays.
  log.calls.clear();
  menu(QStringLiteral("KUNDENLISTESPEICHERN"));
  writeFile(QStringLiteral("fiskaro2015.xml"), "<fiskaro/>");
  // The remembered path names a file that this test never writes. The client template from the
  // beginning is still on disk, yet it is not used in its place: the user is asked, and the queued
  // answer gives no file.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FileNameKundenListe"),
                      dir() + "weg.grd");
  frmBlaetternFristen window;
  window.show();
  dialogs().openAnswers = {std::nullopt};
  window.cmdOKEnd_Click(1);
  EXPECT_TRUE(log.calls.isEmpty());
  // The same mode closed the window in the loop above, so closing depends on the export having
  // been started.
  EXPECT_TRUE(window.isVisible());
}

}  // namespace
}  // namespace office_tests
