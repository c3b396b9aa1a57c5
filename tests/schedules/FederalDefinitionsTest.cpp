/*
 * Loads the definition sets that a canton file names from a second, federal file and checks what
 * arrives in the shared state. Each test writes both files, runs AssistentLesen and then looks at
 * the stored definitions, the key lists of the pages, the message boxes and the sets passed to the
 * registration hook. The canton file must name a set for it to be read, and the file that serves
 * it depends on canton and language. Faults are gathered into one message and do not stop the
 * remaining definitions.
 */
#include "ScheduleFixture.h"

#include "clients/Kunde.h"
#include "schedules/AssistentLesen.h"

#include <gtest/gtest.h>

namespace {

using namespace schedules_testing;
using schedules::AssistentLesen;

class FederalDefinitions : public ScheduleFixture {
 protected:
  // The base set-up comes first because it creates the state to which the pages and the layout are
  // added. The two letters give the pages FDA FDA and FDA FDB.
  void SetUp() override {
    ScheduleFixture::SetUp();
    addPages(QStringLiteral("FDA FD"), QStringLiteral("AB"));
    // The layout refers to N001_1, which puts the schedule on page FDB as well as on its own page
    // FDA.
    federal->layouts[QStringLiteral("FDAFDAVN001")] = QStringLiteral("1¦1¦¦N001_1¦");
  }
  // The canton file naming the sets, with one schedule of its own.
  void cantonNaming(const QStringList& sets) const {
    QString body = scheduleGroup(QStringLiteral("0"), {"TSATSAVN001"});
    for (const QString& set : sets) body += element(QStringLiteral("EG"), {set});
    writeCanton(body);
  }
};

TEST_F(FederalDefinitions, TheFileFollowsTheLanguageOfTheCanton) {
  // The last two rows share project canton and language and differ only in the canton of the open
  // return, yet they give different files. That canton therefore outranks the project's while a
  // return is open.
  const struct {
    const char* kanton;
    int language;
    const char* openReturnKanton;
    const char* file;
  } cases[] = {{"GE", 1, "", "EG15J1.xml"}, {"BE", 3, "", "EG15J1.xml"}, {"BE", 1, "", "EG15J.xml"},
               {"GE", 2, "TI", "EG15J2.xml"}, {"GE", 2, "ZH", "EG15J.xml"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kanton) + " " + c.openReturnKanton);
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(c.language);
    clients::ReturnContext& context = clients::returnContext();
    // A non-empty id marks a return as open. It is cleared for the rows without one, so that the
    // canton of an earlier row cannot linger.
    context.gOpenReturnId = *c.openReturnKanton ? QStringLiteral("7") : QString();
    context.gKunde.Kanton = QLatin1String(c.openReturnKanton);
    EXPECT_EQ(QFileInfo(schedules::federalDefinitionFile()).fileName(), QLatin1String(c.file));
  }
}

TEST_F(FederalDefinitions, ASetIsReadWithItsOwnRules) {
  core::gProjekt().Sprachwahl = 1;
  cantonNaming({"FD", "XX"});
  // The data holds the special cases: a schedule with print titles in item 20, a schedule key one
  // character short, an input whose layout must be built from its format, and two figure questions
  // that differ in their eighth item.
  writeFederal(QStringLiteral("<FD>") +
               group(QStringLiteral("Aufstellungen"), QStringLiteral("2 never tested"),
                     {schedule(QStringLiteral("FDAFDAVN001"), {{20, QStringLiteral("S&#255;T&#255;H&#255;")}}),
                      schedule(QStringLiteral("FDAFDAVN01"))}) +
               group(QStringLiteral("Eingaben"), {}, {element("Eingabe", {"FDAFDBVN002", "0", "P N004¦", "", "", "", "", "", "4", "G"})}) +
               group(QStringLiteral("Captions"), {}, {element("Caption", {"FDAFDAVA003", "0", "", " LAND "})}) +
               element(QStringLiteral("AufFragen"), {"FDAFDA1", "", "", "", "0", "", ""}) +
               element(QStringLiteral("ZifferFragen"), {"FDAZ1", "", "FDAFDAVN009", "", "0", "", "", "FDAFDBVN005", "0"}) +
               element(QStringLiteral("ZifferFragen"), {"FDAZ2", "", "FDAFDAVN009", "", "0", "", "", "", "0"}) +
               QStringLiteral("</FD>\n"));
  AssistentLesen();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << messages().join('\n').toStdString();

  const schedules::Aufstellung& s = *state().gAufstellungen.Item(QStringLiteral("FDAFDAVN001"));
  EXPECT_EQ(s.Data, QStringLiteral("1¦1¦¦N001_1¦"));
  // Item 20 carried print titles, but for a federal set they are not taken over.
  EXPECT_EQ(s.SpezialTitel, QString());
  // Schedule keys are joined without a separator, and the short key is listed too. It stays off
  // page FDB, which only the layout of FDAFDAVN001 names.
  EXPECT_EQ(page("FDA FDA").Aufstellungen, QStringLiteral("FDAFDAVN001FDAFDAVN01"));
  EXPECT_EQ(page("FDA FDB").Aufstellungen, QStringLiteral("FDAFDAVN001"));
  const schedules::Aufstellung& input = *state().gEingabeDefs.Item(QStringLiteral("FDAFDBVN002"));
  EXPECT_EQ(input.Ehefrau, QString());
  EXPECT_EQ(input.Group, QStringLiteral("G"));
  // Built from the format "P N004¦": one target, hence the 1 in the second field.
  EXPECT_EQ(input.Data, QStringLiteral("1¦1¦¦N004¦"));
  EXPECT_EQ(page("FDA FDB").Eingaben, QStringLiteral("FDAFDBVN002"));
  const schedules::Aufstellung& caption = *state().gCaptionDefs.Item(QStringLiteral("FDAFDAVA003"));
  EXPECT_EQ(caption.ComboList, QStringLiteral("LAND"));
  EXPECT_EQ(caption.Ehefrau, QString());
  EXPECT_EQ(page("FDA FDA").AufFragen, QStringLiteral("FDAFDA1¦"));
  // The page comes from the eighth item, FDAFDBVN005, and not from the third, which names a
  // schedule of page FDA.
  EXPECT_EQ(page("FDA FDB").ZifferFragen, QStringLiteral("FDAZ1¦"));
  EXPECT_EQ(page("FDA FDA").ZifferFragen, QString());
  // FDAZ2 has an empty eighth item, so it is stored without being listed on a page.
  EXPECT_EQ(state().gZifferFragen.Count(), 2);
  // A set the file lacks loads nothing and says nothing; the hook runs after every set.
  EXPECT_EQ(federal->registered, (QStringList{"FD", "XX"}));
  // The canton's own schedule has to survive the loading of the sets.
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("TSATSAVN001"))->key, QStringLiteral("TSATSAVN001"));
}

TEST_F(FederalDefinitions, FaultsOfTheSetsAreShownApartAndTheHookStillRuns) {
  const struct {
    const char* name;
    bool writeFile;
    QString set;
    QString expected;
  } cases[] = {
      {"missing file", false, {}, "EG15J1.xml: Fichier de définitions introuvable (53)"},
      {"faulty definition", true, group("Aufstellungen", "0", {schedule("FDAFDAVN002", {{7, ""}}), schedule("FDAFDAVN001")}),
       "FDAFDAVN002"},
      {"key of the canton file", true, group("Aufstellungen", "0", {schedule("TSATSAVN001"), schedule("FDAFDAVN001")}),
       "TSATSAVN001: La clé est déjà définie (457)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    dialogs().msgBoxes.clear();
    // More answers are queued than the one box expected; the size check below then counts the
    // boxes really shown.
    dialogs().msgBoxAnswers.assign(2, 1);
    federal->registered.clear();
    // The file of the previous case would otherwise still be there, and the first case needs it to
    // be absent.
    QFile::remove(dir() + QStringLiteral("EG15J1.xml"));
    // LA is present but empty, so any fault shown comes from FD or from the file as a whole.
    if (c.writeFile) writeFederal(QStringLiteral("<FD>") + c.set + QStringLiteral("</FD><LA/>"));
    cantonNaming({"FD", "LA"});
    AssistentLesen();
    // With the file missing both sets fail, yet only one box appears.
    ASSERT_EQ(dialogs().msgBoxes.size(), 1U) << messages().join('\n').toStdString();
    EXPECT_EQ(dialogs().msgBoxes[0].title, QString());
    EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(c.expected)) << dialogs().msgBoxes[0].text.toStdString();
    // The file both sets need is named once.
    EXPECT_EQ(dialogs().msgBoxes[0].text.count(QStringLiteral("EG15J1.xml")), 1);
    EXPECT_EQ(federal->registered, (QStringList{"FD", "LA"}));
    // The canton file was read first, so its definition holds the key and the later duplicate is
    // refused.
    EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("TSATSAVN001"))->IndexOfVD, 0);
    // The good schedule stands after the faulty one in the file, so finding it shows that reading
    // went on past the fault.
    EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("FDAFDAVN001")) != nullptr, c.writeFile);
    EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("FDAFDAVN002")), nullptr);
  }
}

}  // namespace
