// The regional-settings check: which forms fail, its texts per language, and the check run
// again after the regional-settings program has ended.
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "office/TroubleDate.h"
#include "platform/RegionalFormats.h"
#include "tests/support/CoreFixture.h"
#include "tests/support/RecordingLauncher.h"

#include <QFile>
#include <QTest>

namespace {

// Gives the check two fixed texts in place of the machine's own regional settings, so its result
// depends on the test alone.
class Forms final : public platform::RegionalFormats {
 public:
  Forms(QString date, QString number) : date_(std::move(date)), number_(std::move(number)) {}
  QString todayShortDate() const override { return date_; }
  QString thousand() const override { return number_; }

 private:
  QString date_;
  QString number_;
};

// Installs a new pair of forms for the whole program, replacing the pair before it. The texts are
// read as UTF-8 because one number form holds a typographic apostrophe.
void use(const char* date, const char* number) {
  platform::setRegionalFormats(std::make_unique<Forms>(QString::fromUtf8(date), QString::fromUtf8(number)));
}

class TroubleDateCheck : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    // Language 1 must be set before a window is built; the first and last tests expect its texts.
    geneva(dir()).Sprachwahl = 1;
    core::BuildRegKeys();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    auto recording = std::make_unique<testing_support::RecordingLauncher>();
    // The plain pointer is taken before the move, because afterwards the platform owns the
    // launcher.
    launcher_ = recording.get();
    previous_ = platform::setLauncher(std::move(recording));
  }
  void TearDown() override {
    // With the former launcher back in place the recording one is given up, so launcher_ must not
    // be used after this step.
    platform::setLauncher(std::move(previous_));
    platform::setRegionalFormats(nullptr);
    CoreFixture::TearDown();
  }
  // Not owned; usable from SetUp until TearDown.
  testing_support::RecordingLauncher* launcher_ = nullptr;
  std::unique_ptr<platform::Launcher> previous_;
};

TEST_F(TroubleDateCheck, InstalledFormsFailOrPass) {
  struct Case {
    const char* date;
    const char* number;
    bool dateFails;
    bool numberFails;
  };
  // 9.5.2015 fails because day and month lack the leading zero, while 09.05.15 passes, so a short
  // year is no fault. A number needs a decimal point and a thousands separator: 1.000,00 and
  // 1000.00 fail. The straight apostrophe, the comma and the blank are accepted as separators, the
  // typographic apostrophe is not.
  const Case cases[] = {
      {"9.5.2015", "1'000.00", true, false},   {"09.05.15", "1'000.00", false, false},
      {"09.05.2015", "1.000,00", false, true}, {"09.05.2015", "1000.00", false, true},
      {"09.05.2015", "1’000.00", false, true}, {"09.05.2015", "1 000.00", false, false},
      {"09.05.2015", "1,000.00", false, false},
  };
  const std::optional<office::TroubleTexts> german = office::TroubleTextsOf(1);
  ASSERT_TRUE(german);
  for (const Case& c : cases) {
    use(c.date, c.number);
    // Building the window has to run the check by itself, since no other call comes between use()
    // and the reading of its lines.
    office::TroubleDate w;
    EXPECT_EQ(w.dateLine(), c.dateFails ? german->dateFails : QString()) << c.date;
    EXPECT_EQ(w.numberLine(), c.numberFails ? german->numberFails : QString()) << c.number;
    // One failing form is enough for the failing summary. For 9.5.2015 with 1'000.00 the date line
    // is filled, the number line stays empty and the summary is checkFails.
    EXPECT_EQ(w.summary(), c.dateFails || c.numberFails ? german->checkFails : german->bothPass) << c.date << c.number;
  }
}

TEST_F(TroubleDateCheck, TheTextsSpeakTheProgramsLanguage) {
  // Both forms fail here, so each language has to show its date line and its number line.
  use("9.5.2015", "1.000,00");
  struct Case {
    int language;
    const char* caption;
    const char* button;
    const char* summaryStart;
    const char* dateStart;
    const char* number;
  };
  const Case cases[] = {
      {1, "Trouble shooting", "&Ländereinstellungen", "Bitte korrigieren Sie die folgenden Angaben in:\nProgramm-Manager",
       "Datumsformat = mit führendem Null für Tag & Monat (09.05)", "Zahlenformat = 1'012'450.50 oder 1,012,450.50"},
      {2, "Résolution de problèmes", "&Panneau de control", "SVP modifiez les points suivants",
       "Format de la date = avec 0 non significatif pour Jour & Mois",
       "Séparateur de décimale = . et séparateur de millier = , ou '"},
      {3, "Trouble shooting", "&Panello di controllo", "PF correggere le indicazioni precedenti in:\nPannello di controllo",
       "Formato data = preceduto dallo zero per giorno & mese (09.05, secolo (1997)",
       "Separatore decimali = . Separatore 1000esimi = , o '"},
  };
  for (const Case& c : cases) {
    // Set before the window is built, because the window takes its texts for the language it finds
    // then.
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(c.language);
    office::TroubleDate w;
    EXPECT_EQ(w.windowTitle(), QString::fromUtf8(c.caption));
    EXPECT_EQ(w.settingsButton().text(), QString::fromUtf8(c.button));
    // Summary and date line are compared by their beginning only; caption, button and number line
    // must match in full.
    EXPECT_TRUE(w.summary().startsWith(QString::fromUtf8(c.summaryStart))) << c.language;
    EXPECT_TRUE(w.dateLine().startsWith(QString::fromUtf8(c.dateStart))) << c.language;
    EXPECT_EQ(w.numberLine(), QString::fromUtf8(c.number));
  }
  use("09.05.2015", "1'000.00");
  const char* const passing[] = {"Keine Änderungen nötig", "Pas de changement nécessaire", "Nessun cambiamento necessario"};
  for (int language = 1; language <= 3; ++language) {
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(language);
    office::TroubleDate w;
    EXPECT_EQ(w.summary(), QString::fromUtf8(passing[language - 1]));
    // The joined text is empty only if both lines are, so one comparison covers the two.
    EXPECT_EQ(w.dateLine() + w.numberLine(), QString());
  }
  // Another language only clears the fields.
  use("9.5.2015", "1.000,00");
  // The forms installed just before fail again, so the empty fields come from the language and not
  // from a passed check.
  core::gProjekt().Sprachwahl = 4;
  office::TroubleDate other;
  EXPECT_EQ(other.summary() + other.dateLine() + other.numberLine(), QString());
}

TEST_F(TroubleDateCheck, TheCheckRunsAgainAfterTheStartedProgramEnds) {
  use("9.5.2015", "1.000,00");
  // Plays the user who corrects the settings in the started program: the forms change during the
  // start, so only a check made afterwards can see them.
  launcher_->onStart = [](const testing_support::RecordingLauncher::Start&) { use("09.05.2015", "1'000.00"); };
  office::TroubleDate w;
  w.show();
  // Makes sure the first check failed; otherwise the passing summary below would prove nothing
  // about a second run.
  ASSERT_NE(w.summary(), QStringLiteral("Keine Änderungen nötig"));
  QTest::mouseClick(&w.settingsButton(), Qt::LeftButton);
  // Stops the test here if nothing was started, because front() needs at least one entry.
  ASSERT_EQ(launcher_->starts.size(), 1u);
  EXPECT_EQ(launcher_->starts.front().program, QStringLiteral("control.exe"));
  // The program was waited for.
  EXPECT_EQ(launcher_->waited.size(), 1);
  EXPECT_EQ(w.summary(), QStringLiteral("Keine Änderungen nötig"));
  EXPECT_EQ(w.dateLine() + w.numberLine(), QString());
  EXPECT_TRUE(w.isEnabled());

  // The installation may name another program; one that cannot start is reported.
  store().setValue(platform::Hive::LocalMachine, QStringLiteral("SOFTWARE\\Velmont\\Fiskaro"),
                   QStringLiteral("RegionalSettingsProgram"), QStringLiteral("gnome-control-center"));
  // From here on a start fails. The answer to the message box is queued before the call that opens
  // it.
  launcher_->programsStart = false;
  dialogs().msgBoxAnswers.push_back(1);
  w.OpenRegionalSettings();
  // A start that fails is recorded too, so back() is the second attempt.
  EXPECT_EQ(launcher_->starts.back().program, QStringLiteral("gnome-control-center"));
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_TRUE(dialogs().msgBoxes.front().text.contains(QStringLiteral("gnome-control-center")));
  EXPECT_EQ(w.summary(), QStringLiteral("Keine Änderungen nötig"));
}

}  // namespace
