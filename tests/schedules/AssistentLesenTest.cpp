/*
 * Checks how the canton's definition file is read into the shared schedule state and the page
 * catalogue. A test writes an XML file into the fixture's folder, calls AssistentLesen(), then
 * compares the collections in state(), the key lists on the pages, the message boxes recorded by
 * dialogs() and the calls counted by the canton double. Project, tax forms and state are shared,
 * so a test that loads several times sets back what would carry over before the next load. Pages
 * must be in the catalogue before the load, as a definition whose page is missing there counts as
 * a fault.
 */
#include "ScheduleFixture.h"

#include "core/ScheduleFileSuffix.h"
#include "schedules/AssistentLesen.h"

#include <gtest/gtest.h>

namespace {

using namespace schedules_testing;
using schedules::AssistentLesen;

class AssistentLesenTest : public ScheduleFixture {
 protected:
  // The layout is set after the base SetUp and before a load. The load is expected to put this
  // text into Data of TSATSAVN001, and its endings "_1" and "_3" make the schedule appear on
  // further pages, counted from A as 0: 1 is B, 3 is D.
  void SetUp() override {
    ScheduleFixture::SetUp();
    canton->layouts[QStringLiteral("TSATSAVN001")] = QStringLiteral("1¦3¦¦N001¦N002_1¦N003_3¦");
  }
  // Walks the collection in its own order, so comparing the list checks the order of the
  // definitions as well as their presence.
  static QStringList keys(const schedules::Aufstellungen& list) {
    QStringList out;
    for (const schedules::Aufstellung& a : list) out << a.key;
    return out;
  }
  static QStringList keys(const core::Fragen& list) {
    QStringList out;
    for (const core::Frage& f : list) out << f.key;
    return out;
  }
};

TEST_F(AssistentLesenTest, EverySectionFillsItsCollectionAndThePagesInFileOrder) {
  // The sample file takes the name looked for first with canton GE and language 1, so no fallback
  // name plays a part here.
  writeFile(QStringLiteral("GE/GE15J1.xml"), readAll(kFixtures + QStringLiteral("AllSections.xml")));
  AssistentLesen();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << messages().join('\n').toStdString();

  // The last key has 10 characters instead of 11. It is still collected, though no page lists it.
  EXPECT_EQ(keys(state().gAufstellungen), (QStringList{"TSATSAVN001", "TSATSBVA010", "TSATSAVX00"}));
  EXPECT_EQ(keys(state().gEingabeDefs), (QStringList{"TSATSCVN050", "TSATSCVN051"}));
  EXPECT_EQ(keys(state().gCaptionDefs), (QStringList{"TSATSAVA060", "TSATSAVA061"}));
  EXPECT_EQ(keys(state().gZifferDefs), (QStringList{"TSATSAVX070"}));
  EXPECT_EQ(keys(state().gFragen), (QStringList{"TSATSAVA080"}));
  EXPECT_EQ(keys(state().gAufFragen), (QStringList{"TSATSDVA090", "TSATSBVD001VD002", "TSAQ"}));
  EXPECT_EQ(keys(state().gZifferFragen), (QStringList{"TSAZ1", "TSAZ2", "TSAZ3"}));

  // "_1" and "_3" list the first schedule on pages B and D too; the 10-character key on none.
  EXPECT_EQ(page("TSA TSA").Aufstellungen, QStringLiteral("TSATSAVN001"));
  // Schedule keys stand one after the other without a separator, 11 characters each: the first is
  // here through "_1" of its layout, the second through its own key, whose first six characters
  // TSATSB give page "TSA TSB".
  EXPECT_EQ(page("TSA TSB").Aufstellungen, QStringLiteral("TSATSAVN001TSATSBVA010"));
  EXPECT_EQ(page("TSA TSC").Aufstellungen, QString());
  EXPECT_EQ(page("TSA TSD").Aufstellungen, QStringLiteral("TSATSAVN001"));
  EXPECT_EQ(page("TSA TSC").Eingaben, QStringLiteral("TSATSCVN050TSATSCVN051"));
  // Question keys differ in length, 16 characters here and 11 on page D, so each is closed by "¦",
  // unlike the schedule keys.
  EXPECT_EQ(page("TSA TSB").AufFragen, QStringLiteral("TSATSBVD001VD002¦"));
  EXPECT_EQ(page("TSA TSD").AufFragen, QStringLiteral("TSATSDVA090¦"));
  // A figure question goes to the page of its answer field, else of its menu key.
  EXPECT_EQ(page("TSA TSC").ZifferFragen, QStringLiteral("TSAZ1¦"));
  EXPECT_EQ(page("TSA TSD").ZifferFragen, QStringLiteral("TSAZ2¦"));
  // The canton's hook runs once for the whole load, not once for each section or definition.
  EXPECT_EQ(canton->hookCalls, 1);
}

TEST_F(AssistentLesenTest, ChildrenAreReadByPositionWithTheirConversions) {
  writeFile(QStringLiteral("GE/GE15J1.xml"), readAll(kFixtures + QStringLiteral("AllSections.xml")));
  AssistentLesen();
  const schedules::Aufstellung& s = *state().gAufstellungen.Item(QStringLiteral("TSATSBVA010"));
  EXPECT_EQ(s.key, QStringLiteral("TSATSBVA010"));
  // The blanks around the text belong to the expected value: the load must not trim these
  // children.
  EXPECT_EQ(s.Titel, QStringLiteral(" Titel "));
  EXPECT_EQ(s.Breite, QStringLiteral(" 3¦ "));
  EXPECT_EQ(s.Caption, QStringLiteral(" 1¦A¦ "));
  EXPECT_EQ(s.Kalk, QStringLiteral(" T¦ "));
  EXPECT_EQ(s.Datentyp, QStringLiteral(" 6¦ "));
  EXPECT_EQ(s.ComboList, QStringLiteral(" LAND¦ "));
  EXPECT_TRUE(s.GH);
  EXPECT_EQ(s.FixedAlign, QStringLiteral(" 7¦ "));
  EXPECT_EQ(s.Text, QStringLiteral(" Text¦0 "));
  EXPECT_EQ(s.IndexOfVD, 60);
  EXPECT_EQ(s.LinkedTo, QStringLiteral("TSATSAVN001"));
  EXPECT_EQ(s.RelatedForm, QStringLiteral("TSA TSA"));
  EXPECT_EQ(s.PflichtFelder, QStringLiteral("1¦"));
  EXPECT_EQ(s.ZifferFormat, QStringLiteral("P N001¦"));
  EXPECT_EQ(s.Ehefrau, QStringLiteral("1¦"));
  EXPECT_EQ(s.TextFragen, QStringLiteral("Fragen"));
  EXPECT_EQ(s.Typ, QStringLiteral("W¦¦1¦"));
  EXPECT_EQ(s.Wegleitung, QStringLiteral("W1"));
  EXPECT_EQ(s.MaxLength, QStringLiteral("n¦"));
  EXPECT_EQ(s.SpezialTitel, QStringLiteral("Spezial"));
  EXPECT_EQ(s.TotalTitel, QStringLiteral("Total"));
  EXPECT_EQ(s.HiddenCols, QStringLiteral("3¦"));
  // The text comes from the layout set in SetUp, which shows that the canton's layout reaches the
  // definition.
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("TSATSAVN001"))->Data, QStringLiteral("1¦3¦¦N001¦N002_1¦N003_3¦"));

  const schedules::Aufstellung& input = *state().gEingabeDefs.Item(QStringLiteral("TSATSCVN050"));
  EXPECT_TRUE(input.GH);
  EXPECT_EQ(input.Ehefrau, QStringLiteral("4"));
  EXPECT_EQ(input.Group, QStringLiteral("Gruppe"));
  EXPECT_EQ(input.Data, QStringLiteral("1¦2¦¦A054¦N060¦"));
  // A definition without this text is still loaded, with an empty Data.
  EXPECT_EQ(state().gEingabeDefs.Item(QStringLiteral("TSATSCVN051"))->Data, QString());
  EXPECT_EQ(state().gCaptionDefs.Item(QStringLiteral("TSATSAVA060"))->Ehefrau, QStringLiteral("12"));
  EXPECT_EQ(state().gCaptionDefs.Item(QStringLiteral("TSATSAVA060"))->Group, QStringLiteral("Gruppe"));
  EXPECT_EQ(state().gCaptionDefs.Item(QStringLiteral("TSATSAVA061"))->Ehefrau, QStringLiteral("0"));
  const core::Frage& question = state().gFragen.Item(QStringLiteral("TSATSAVA080"));
  EXPECT_EQ(question.Text, QStringLiteral("Frage"));
  EXPECT_TRUE(question.Verh);
  EXPECT_EQ(question.Ehefrau, QStringLiteral("2"));
  // The first six characters of this field key, TSATSC, agree with page "TSA TSC", which lists
  // TSAZ1 after a load of the same sample file.
  EXPECT_EQ(state().gZifferFragen.Item(QStringLiteral("TSAZ1")).RelatedVD, QStringLiteral("TSATSCVN100"));
  EXPECT_TRUE(state().gZifferFragen.Item(QStringLiteral("TSAZ1")).ShowAlways);
}

TEST_F(AssistentLesenTest, GroupHeadersSelectByTheirFirstCharacter) {
  // Six groups differ in their header. "2 two" is the one expected to be left out; "12 twelve"
  // stays in, as its first character is 1 and the rest is not read as part of a number.
  writeCanton(scheduleGroup(QStringLiteral("0 all"), {"TSATSAVN010"}) + scheduleGroup(QStringLiteral("x other"), {"TSATSAVN011"}) +
              scheduleGroup(QStringLiteral(" 1 blank"), {"TSATSAVN012"}) + scheduleGroup(QStringLiteral("1 one"), {"TSATSAVN013"}) +
              scheduleGroup(QStringLiteral("2 two"), {"TSATSAVN014"}) + scheduleGroup(QStringLiteral("12 twelve"), {"TSATSAVN015"}));
  AssistentLesen();
  EXPECT_EQ(page("TSA TSA").Aufstellungen, QStringLiteral("TSATSAVN010TSATSAVN011TSATSAVN012TSATSAVN013TSATSAVN015"));
  EXPECT_TRUE(dialogs().msgBoxes.empty());
}

TEST_F(AssistentLesenTest, OnlyTheTwentyFirstChildCarriesThePrintTitles) {
  const QString titles = QStringLiteral("Spezial&#255;Total&#255;3¦&#255;");
  // Fills the definition up with the titles text until it has the wanted number of children, so
  // the 22-child one holds the titles at position 21 too.
  auto children = [&](const QString& key, int count) {
    QStringList c = scheduleChildren(key);
    while (c.size() < count) c << titles;
    // The character references must reach the parser as references. Where element() has escaped
    // their ampersand, this turns "&amp;#255;" back into "&#255;", which is read as the character
    // that parts the three titles.
    return element(QStringLiteral("Aufstellung"), c).replace(QStringLiteral("&amp;#255;"), QStringLiteral("&#255;"));
  };
  writeCanton(group(QStringLiteral("Aufstellungen"), QStringLiteral("0"),
                    {children(QStringLiteral("TSATSAVN020"), 20), children(QStringLiteral("TSATSAVN021"), 21),
                     children(QStringLiteral("TSATSAVN022"), 22)}));
  AssistentLesen();
  // Exactly 21 children are required: with 20 there is no titles child, and with 22 the titles are
  // ignored although they are present.
  for (const auto& [key, spezial] : {std::pair{"TSATSAVN020", ""}, std::pair{"TSATSAVN021", "Spezial"}, std::pair{"TSATSAVN022", ""}}) {
    SCOPED_TRACE(key);
    const schedules::Aufstellung* s = state().gAufstellungen.Item(QLatin1String(key));
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->SpezialTitel, QLatin1String(spezial));
    // One column of the table steers all three checks: an empty first title means that the total
    // title and the hidden columns are empty too.
    EXPECT_EQ(s->TotalTitel, QLatin1String(*spezial ? "Total" : ""));
    EXPECT_EQ(s->HiddenCols, QString::fromUtf8(*spezial ? "3¦" : ""));
  }
}

TEST_F(AssistentLesenTest, TheFileOfTheUsersLanguageElseTheFirstThatExists) {
  // GE with language 2 falls back to the name without a digit, and "ge15j1.XML" is found although
  // its case differs. TI does not accept TI15J.xml for language 2, but does accept TI15J2.xml.
  const struct {
    const char* kanton;
    int language;
    const char* present;
    bool read;
  } cases[] = {{"GE", 2, "GE/GE15J.xml", true},   {"GE", 1, "GE/GE15J1.xml", true}, {"GE", 3, "GE/ge15j1.XML", true},
               {"TI", 2, "TI/TI15J.xml", false},  {"TI", 2, "TI/TI15J2.xml", true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kanton) + " " + c.present);
    // Both folders go before each case, else a file left by an earlier case could be found in
    // place of the one under test.
    QDir(dir() + QStringLiteral("GE")).removeRecursively();
    QDir(dir() + QStringLiteral("TI")).removeRecursively();
    dialogs().msgBoxes.clear();
    // Sets the prepared answers anew for each case, so the number left over from the case before
    // does not matter.
    dialogs().msgBoxAnswers.assign(2, 1);
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    core::gProjekt().Sprachwahl = static_cast<std::int16_t>(c.language);
    writeCanton(scheduleGroup(QStringLiteral("0"), {"TSATSAVN001"}), QLatin1String(c.present));
    core::resetTaxForms();
    addPages(QStringLiteral("TSA TS"), QStringLiteral("ABCD"));
    AssistentLesen();
    // The collections are not reset by the loop. The expected 0 for the unread TI file, after
    // cases that loaded one schedule, therefore also shows that a load without a file empties
    // them.
    EXPECT_EQ(state().gAufstellungen.Count(), c.read ? 1 : 0);
    EXPECT_EQ(dialogs().msgBoxes.size(), c.read ? 0U : 1U);
  }
}

TEST_F(AssistentLesenTest, WithoutAFileTheMessageNamesTheFilesTriedAndTheHookRuns) {
  // Creates the canton's folder with a file whose name does not match, so the load fails on the
  // name and not on a missing folder.
  writeFile(QStringLiteral("GE/other.xml"), "<dataroot/>");
  AssistentLesen();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  const auto& box = dialogs().msgBoxes[0];
  EXPECT_EQ(box.title, QStringLiteral("AssistentLesen"));
  for (const char* name : {"GE15J1.xml", "GE15J.xml", "GE15J2.xml"}) EXPECT_TRUE(box.text.contains(QLatin1String(name))) << name;
  EXPECT_TRUE(box.text.contains(QStringLiteral("Fichier de définitions introuvable")));
  EXPECT_EQ(state().gAufstellungen.Count(), 0);
  // The hook still runs after a load that found nothing.
  EXPECT_EQ(canton->hookCalls, 1);
}

// Each bad definition is left out whole and named in the one message; the others load.
TEST_F(AssistentLesenTest, AFaultyDefinitionIsLeftOutAndNamed) {
  const QString good = schedule(QStringLiteral("TSATSAVN001"));
  QStringList missingChild = scheduleChildren(QStringLiteral("TSATSAVN002"));
  missingChild.removeLast();
  // The numbers in braces are positions of children counted from 0, the key being 0: 7 is GH and
  // 10 is IndexOfVD. The path "*[3]" counts from 1 and includes the group's header, so the good
  // definition is 2 and the faulty one 3. "tsatsavn002" collides with "TSATSAVN002" because keys
  // are compared without regard to case.
  const struct {
    const char* name;
    QString body;
    QString expected;  // in the message
  } cases[] = {
      {"missing child", group("Aufstellungen", "0", {good, element("Aufstellung", missingChild)}), "*[3]"},
      {"not a Boolean", group("Aufstellungen", "0", {good, schedule("TSATSAVN002", {{7, "x"}})}), "(13)"},
      {"number too big", group("Aufstellungen", "0", {good, schedule("TSATSAVN002", {{10, "40000"}})}), "(6)"},
      {"key twice", group("Aufstellungen", "0", {good, schedule("TSATSAVN002"), schedule("tsatsavn002")}), "(457)"},
      {"page not in catalogue", group("Aufstellungen", "0", {good, schedule("TSBTSAVN002")}), "TSB TSA"},
      {"question not a Boolean", group("Aufstellungen", "0", {good}) +
                                     element("AufFragen", {"TSATSAVN002", "", "", "", "ja", "", ""}), "/dataroot/AufFragen[1]"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // State and catalogue are rebuilt for each case, so definitions and page lists of the case
    // before cannot satisfy the checks below.
    schedules::resetScheduleState();
    core::resetTaxForms();
    addPages(QStringLiteral("TSA TS"), QStringLiteral("ABCD"));
    dialogs().msgBoxes.clear();
    dialogs().msgBoxAnswers.assign(2, 1);
    writeCanton(c.body);
    AssistentLesen();
    ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
    const QString text = dialogs().msgBoxes[0].text;
    EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("AssistentLesen"));
    EXPECT_TRUE(text.contains(QStringLiteral("GE15J1.xml"))) << text.toStdString();
    EXPECT_TRUE(text.contains(c.expected)) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Ligne"))) << text.toStdString();
    EXPECT_NE(state().gAufstellungen.Item(QStringLiteral("TSATSAVN001")), nullptr);
    const schedules::Aufstellung* second = state().gAufstellungen.Item(QStringLiteral("TSATSAVN002"));
    EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("TSBTSAVN002")), nullptr);
    // A key read twice keeps its first definition; every other fault leaves it out.
    EXPECT_EQ(second != nullptr, QLatin1String(c.name) == QLatin1String("key twice"));
    // The page list must agree with the collection: a definition left out must not leave its key
    // on the page, and a key read twice is listed once.
    EXPECT_EQ(page("TSA TSA").Aufstellungen, second ? QStringLiteral("TSATSAVN001TSATSAVN002") : QStringLiteral("TSATSAVN001"));
    // The one question in these cases is the faulty one, so no case may leave a question behind.
    EXPECT_EQ(state().gAufFragen.Count(), 0);
    EXPECT_EQ(canton->hookCalls > 0, true);
  }
}

TEST_F(AssistentLesenTest, ANotWellFormedFileIsNamedWithTheParsersLine) {
  // Aufstellungen is still open when the root's end tag comes on the fourth line. The number
  // expected in the message is 5, the parser's own position when it reports the error.
  writeFile(QStringLiteral("GE/GE15J1.xml"), "<dataroot>\n<Aufstellungen>\n<Kopf>0</Kopf>\n</dataroot>\n");
  AssistentLesen();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  const QString text = dialogs().msgBoxes[0].text;
  EXPECT_TRUE(text.contains(QStringLiteral("GE15J1.xml")));
  EXPECT_TRUE(text.contains(QStringLiteral("Fichier de définitions mal formé")));
  EXPECT_TRUE(text.contains(QStringLiteral("Ligne 5"))) << text.toStdString();
  EXPECT_EQ(canton->hookCalls, 1);

  // A well-formed file of another kind holds no definitions.
  dialogs().msgBoxes.clear();
  // The group under the other root would be readable in itself; it must not be picked up, because
  // dataroot is missing above it.
  writeFile(QStringLiteral("GE/GE15J1.xml"), "<other><Aufstellungen><Kopf>0</Kopf></Aufstellungen></other>");
  AssistentLesen();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("L'élément dataroot manque (91)")))
      << dialogs().msgBoxes[0].text.toStdString();
  // The counter runs on within a test: one call for the malformed file and one for this load.
  EXPECT_EQ(canton->hookCalls, 2);
}

TEST_F(AssistentLesenTest, AHookErrorIsShownAndManyFaultsAreCounted) {
  canton->hookFails = true;
  QStringList definitions;
  // Builds TSATSAVN000 to TSATSAVN011, each with a text where IndexOfVD needs a number, which
  // makes twelve faults.
  for (int i = 0; i < 12; ++i) definitions << schedule(QStringLiteral("TSATSAVN%1").arg(i, 3, 10, QLatin1Char('0')), {{10, "x"}});
  writeCanton(group(QStringLiteral("Aufstellungen"), QStringLiteral("0"), definitions));
  AssistentLesen();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  const QString text = dialogs().msgBoxes[0].text;
  // Twelve faults and the hook's error make 13. The message has a heading, ten errors and the line
  // that counts the other 3: twelve lines, thus 11 line breaks.
  EXPECT_EQ(text.count(QLatin1Char('\n')), 11) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("... et 3 autres erreurs"))) << text.toStdString();
  EXPECT_EQ(state().gAufstellungen.Count(), 0);

  dialogs().msgBoxes.clear();
  writeCanton(scheduleGroup(QStringLiteral("0"), {"TSATSAVN001"}));
  AssistentLesen();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1U);
  // Cuts off the heading line; what remains must be the hook's error alone, as hookFails is still
  // set and the definition is good.
  EXPECT_EQ(dialogs().msgBoxes[0].text.section(QLatin1Char('\n'), 1),
            QStringLiteral("AufstellungenAnlegen: Invalid procedure call or argument (5)"));
  // An error in the hook does not undo the load: the schedule stays in the collection.
  EXPECT_EQ(state().gAufstellungen.Count(), 1);
}

TEST_F(AssistentLesenTest, TheGrossUpCaseSkipsAndRedirectsByCanton) {
  // The letters are added to the prefix, giving "GHS GHB" and "GHS GHD". Without these pages the
  // keys below would be reported as not in the catalogue.
  addPages(QStringLiteral("GHS GH"), QStringLiteral("BD"));
  addPages(QStringLiteral("GKS GK"), QStringLiteral("B"));
  addPages(QStringLiteral("ADL AD"), QStringLiteral("AB"));
  const QString body =
      scheduleGroup(QStringLiteral("0"), {"GHSGHBVN008", "GHSGHBVN009", "GKSGKBVN008", "GKSGKBVN009", "GHSGHBVN010", "ADLADAVA002",
                                      "ADLADBVA002"}) +
      element(QStringLiteral("Fragen"), {"GHSGHDVA099", "", "", "", "0", "", ""}) +
      element(QStringLiteral("Fragen"), {"GHSGHDVA101", "", "", "", "0", "", ""});
  // The file holds seven schedules and two questions. With gross-up, ZH drops four schedules, all
  // among the five GHS and GKS keys as both ADL keys are read back below, while VD keeps all seven
  // but drops one question. "v12" is the value that stays when no redirection takes place.
  const struct {
    const char* kanton;
    bool grossUp;
    int schedules;
    int questions;
    const char* relatedForm;
  } cases[] = {{"ZH", true, 3, 2, "TDM TDA"}, {"VD", true, 7, 1, "TDM TDA"}, {"ZH", false, 7, 2, "v12"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kanton) + (c.grossUp ? " gross-up" : ""));
    core::gProjekt().setKanton(QLatin1String(c.kanton));
    core::gProjekt().GrossUp = c.grossUp;
    writeCanton(body, QLatin1String(c.kanton) + QLatin1Char('/') + QLatin1String(c.kanton) + QStringLiteral("15J1.xml"));
    // The catalogue is kept over the cases and only the schedule lists on its pages are emptied;
    // its index starts at 1.
    for (int i = 1; i <= core::gTaxForms().Count(); ++i) core::gTaxForms().Item(i).Aufstellungen.clear();
    AssistentLesen();
    EXPECT_TRUE(dialogs().msgBoxes.empty()) << messages().join('\n').toStdString();
    EXPECT_EQ(state().gAufstellungen.Count(), c.schedules);
    EXPECT_EQ(state().gFragen.Count(), c.questions);
    EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("ADLADAVA002"))->RelatedForm, QLatin1String(c.relatedForm));
    // The two ADL schedules are redirected to different forms, TDM for page ADA and TDF for page
    // ADB, so both have to be checked.
    EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("ADLADBVA002"))->RelatedForm,
              c.grossUp ? QStringLiteral("TDF TDA") : QStringLiteral("v12"));
  }
}

TEST_F(AssistentLesenTest, AnIntraYearReturnOfANaturalPersonBuildReadsItsOwnFile) {
  // The rule is installed for the whole process and has to be in place before the file names are
  // asked for.
  core::setScheduleFileSuffix(&schedules::scheduleFileSuffixRule);
  core::Projekt& p = core::gProjekt();
  // The suffix "_uj" needs both conditions: a natural person's return for a full year and a legal
  // entity's intra-year return keep the plain name.
  for (const auto& [natJur, unterj, file] : {std::tuple{"N", true, "GE15N1_uj.xml"}, std::tuple{"N", false, "GE15N1.xml"},
                                             std::tuple{"J", true, "GE15J1.xml"}}) {
    SCOPED_TRACE(file);
    p.NatJur = QLatin1String(natJur);
    p.Unterj = unterj;
    // Looks at the first name tried, so no file has to exist for this check.
    EXPECT_EQ(QFileInfo(schedules::cantonDefinitionFile().tried.first()).fileName(), QLatin1String(file));
  }
  // Takes the rule out again, else it would affect later tests in the same process. The checks
  // above are EXPECT and not ASSERT, so a failed one does not skip this line.
  core::setScheduleFileSuffix({});
}

TEST_F(AssistentLesenTest, EntitiesOfTheFileAreNotExpanded) {
  QString definition = schedule(QStringLiteral("TSATSAVN001"), {{1, "TITLE"}});
  // The references are put in after the definition is built, so that they stand in the file as
  // markup and not as escaped text.
  definition.replace(QStringLiteral("TITLE"), QStringLiteral("&#166;&b;&#166;"));
  writeFile(QStringLiteral("GE/GE15J1.xml"),
            (QStringLiteral("<!DOCTYPE dataroot [<!ENTITY a \"aaaaaaaaaa\"><!ENTITY b \"&a;&a;&a;&a;\">]>\n<dataroot>") +
             group(QStringLiteral("Aufstellungen"), QStringLiteral("0"), {definition}) + QStringLiteral("</dataroot>\n"))
                .toUtf8());
  AssistentLesen();
  EXPECT_TRUE(dialogs().msgBoxes.empty()) << messages().join('\n').toStdString();
  ASSERT_NE(state().gAufstellungen.Item(QStringLiteral("TSATSAVN001")), nullptr);
  // Expanded, "&b;" would give four times ten letters a. The expected title keeps the two
  // character references, which are resolved to "¦", and has nothing between them.
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("TSATSAVN001"))->Titel, QStringLiteral("¦¦"));
}

TEST_F(AssistentLesenTest, ALoadReplacesTheCollectionsWhole) {
  writeCanton(scheduleGroup(QStringLiteral("0"), {"TSATSAVN001", "TSATSAVN002"}));
  AssistentLesen();
  // The second file repeats one key of the first: TSATSAVN001 must disappear, and TSATSAVN002 must
  // be there once and not clash with its copy from the earlier load.
  writeCanton(scheduleGroup(QStringLiteral("0"), {"TSATSAVN002"}));
  AssistentLesen();
  EXPECT_EQ(keys(state().gAufstellungen), QStringList{"TSATSAVN002"});
}

}  // namespace
