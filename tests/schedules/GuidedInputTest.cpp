#include "core/Assistenten.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "schedules/GuidedInput.h"
#include "shell/SwitchServices.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <QFile>

namespace {

// The open return as the switch sees it.
class OpenReturnOf final : public shell::SwitchServices {
 public:
  // The year and canton are fixed per object, so each case installs a new one.
  OpenReturnOf(const char* canton, std::int16_t year) : canton_(QString::fromUtf8(canton)), year_(year) {}
  std::optional<shell::OpenReturn> openReturn() const override {
    shell::OpenReturn open;
    open.Kanton = canton_;
    open.Jahr = year_;
    open.SteuerPfVlID = 1;
    return open;
  }

 private:
  QString canton_;
  std::int16_t year_;
};

}  // namespace

class GuidedInput : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    geneva(dir());
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    // These two values are the starting point against which the refusal test compares; a step that
    // was really entered would have changed them.
    core::gFelder().Add(QStringLiteral("LastModus"), QStringLiteral("Formular"));
    core::gFelder().Add(QStringLiteral("LastKey"), QString());
  }
  void TearDown() override {
    // The services are global and would otherwise answer for the next test, so they go before the
    // base fixture tears down.
    shell::setSwitchServices(nullptr);
    CoreFixture::TearDown();
  }
  static QString column(const char* name) { return *core::gFelder().Item(QString::fromUtf8(name)).Wert.as<QString>(); }
};

TEST_F(GuidedInput, TheMenuBuildMakesTheOneMasterDataStepAnew) {
  // A step, a key list and a flag from an earlier build are planted so that the test can see them
  // cleared and not just absent.
  core::gAssistenten().Add(QStringLiteral("A|GHSGHAVX000"), QStringLiteral("alt"), {}, {}, {}, {});
  core::assistentState().gAssistentKeys = QStringLiteral("A|GHSGHAVX000");
  core::assistentState().gHasFormSteps = true;
  core::gProjekt().Sprachwahl = 2;
  schedules::BuildAssistantMenu();
  const core::Assistenten& steps = core::gAssistenten();
  ASSERT_EQ(steps.Count(), 1);
  // Steps are counted from 1.
  const core::Assistent& step = steps.Item(1);
  EXPECT_EQ(step.key, QStringLiteral("S|KUNDENSTAMM"));
  EXPECT_EQ(step.Name, QStringLiteral("Indications concernant la déclaration"));
  EXPECT_EQ(step.Formular, QStringLiteral("GHS GHA"));
  EXPECT_TRUE(step.Vor.isEmpty() && step.Nach.isEmpty() && step.Verh().isEmpty());
  EXPECT_EQ(step.Anzeige(), QStringLiteral("1"));
  EXPECT_TRUE(core::assistentState().gAssistentKeys.isEmpty());
  EXPECT_FALSE(core::assistentState().gHasFormSteps);
  EXPECT_EQ(core::FirstAssistantStepKey(), QStringLiteral("S|KUNDENSTAMM"));
}

TEST_F(GuidedInput, ARefusedSwitchOrAnUnknownStepStopsBeforeAnything) {
  // The menu is built first so that S|KUNDENSTAMM really exists. The third case then fails because
  // of the year and not for want of the step.
  schedules::BuildAssistantMenu();
  struct Case {
    const char* canton;
    std::int16_t year;
    const char* key;
  } cases[] = {
      {"GE", 2014, "A|GHSGHAVX000"},   // stays in the build, but names no step
      {"ZH", 2014, "A|GHSGHAVX000"},   // another canton: the canton test hands over, nothing installed
      {"GE", 2013, "S|KUNDENSTAMM"},   // another year, even for the first step
  };
  for (const Case& c : cases) {
    // Answers and boxes are renewed for each case, because the check at the end looks only at
    // whether this case showed a box.
    dialogs().msgBoxAnswers.assign(3, 1);
    dialogs().msgBoxes.clear();
    shell::setSwitchServices(std::make_unique<OpenReturnOf>(c.canton, c.year));
    schedules::GotoAssistantStep(QString::fromUtf8(c.key), false, false);
    EXPECT_EQ(column("LastModus"), QStringLiteral("Formular")) << c.canton << c.key;
    EXPECT_TRUE(column("LastKey").isEmpty()) << c.canton << c.key;
    // The hand-over's own message when the other build is missing; none for the unknown step.
    EXPECT_EQ(dialogs().msgBoxes.empty(), c.canton == QStringLiteral("GE") && c.year == 2014) << c.canton << c.key;
  }
}
