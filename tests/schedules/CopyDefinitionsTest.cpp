/*
 * Checks how copying a schedule or question definition from one key to another treats each
 * property: taken over, left at its default, or kept from the target. The fixture fills a source
 * with values that tell its properties apart, the copy runs on targets already registered in the
 * shared state, and the results are read back from that state and from the key lists of the form
 * pages. A target has to be registered before the copy, since the copy fills an existing entry and
 * then lists its key on the page derived from that key. A key that is not found raises an error.
 */
#include "ScheduleFixture.h"

#include "schedules/CopyDefinitions.h"

#include <gtest/gtest.h>

namespace {

using namespace schedules_testing;
using schedules::CopyQuestionDefinition;
using schedules::CopyScheduleDefinition;

class CopyDefinitions : public ScheduleFixture {
 protected:
  // A source whose every property holds its own name.
  static schedules::Aufstellung& fullSource() {
    schedules::Aufstellung& s = state().gAufstellungen.Add(QStringLiteral("TSATSAVN001"));
    // Each text becomes "x" plus the byte offset of its member within the object, so no two
    // properties hold the same value. A copy that mixed up two members, say Titel and TotalTitel,
    // would therefore fail the comparison.
    for (QString* text : {&s.HiddenCols, &s.Group, &s.SpezialTitel2, &s.Zustand, &s.MaxLength, &s.Status, &s.Wegleitung, &s.Typ,
                          &s.Ehefrau, &s.TextFragen, &s.ZifferFormat, &s.PflichtFelder, &s.RelatedForm, &s.LinkedTo, &s.Text,
                          &s.FixedAlign, &s.Data, &s.Datentyp, &s.Inhalt, &s.Kalk, &s.Caption, &s.ComboList, &s.TotalTitel2,
                          &s.SpezialTitel, &s.TotalTitel, &s.Titel, &s.Breite, &s.Breite2})
      *text = QStringLiteral("x") + QString::number(reinterpret_cast<std::uintptr_t>(text) - reinterpret_cast<std::uintptr_t>(&s));
    // Flags and numbers get values other than their defaults, so a property that must not be
    // copied shows up when it is.
    s.GH = s.Changed = s.Gelesen = true;
    s.Id = 7;
    s.IndexOfVD = 9;
    return s;
  }
};

TEST_F(CopyDefinitions, AScheduleCopyTakesTheDefinitionAndIsListedOnItsOwnPage) {
  const schedules::Aufstellung& source = fullSource();
  // Only the first target has a layout in the canton. The second target has none and so takes the
  // other branch, falling back to the source's Data.
  canton->layouts[QStringLiteral("TSATSBVN002")] = QStringLiteral("1¦1¦¦N002_3¦");
  for (const char* key : {"TSATSBVN002", "TSATSCVN003"}) {
    SCOPED_TRACE(key);
    // Group is set before the copy so that the later check can tell a kept value from an
    // overwritten one.
    state().gAufstellungen.Add(QLatin1String(key)).Group = QStringLiteral("own");
    // The source was added in capitals and is asked for in small letters, so the lookup has to
    // ignore case.
    CopyScheduleDefinition(QLatin1String(key), QStringLiteral("tsatsavn001"));
    const schedules::Aufstellung& copy = *state().gAufstellungen.Item(QLatin1String(key));
    for (auto member : {&schedules::Aufstellung::Titel, &schedules::Aufstellung::SpezialTitel, &schedules::Aufstellung::TotalTitel,
                        &schedules::Aufstellung::HiddenCols, &schedules::Aufstellung::Breite, &schedules::Aufstellung::Caption,
                        &schedules::Aufstellung::Kalk, &schedules::Aufstellung::Datentyp, &schedules::Aufstellung::ComboList,
                        &schedules::Aufstellung::FixedAlign, &schedules::Aufstellung::Text, &schedules::Aufstellung::LinkedTo,
                        &schedules::Aufstellung::RelatedForm, &schedules::Aufstellung::PflichtFelder,
                        &schedules::Aufstellung::ZifferFormat, &schedules::Aufstellung::Ehefrau, &schedules::Aufstellung::TextFragen,
                        &schedules::Aufstellung::Typ, &schedules::Aufstellung::Wegleitung, &schedules::Aufstellung::MaxLength})
      EXPECT_EQ(copy.*member, source.*member);
    EXPECT_TRUE(copy.GH);
    EXPECT_EQ(copy.IndexOfVD, 9);
    // All six are filled in the source, so an empty text here proves that they were left out and
    // not merely empty from the start.
    for (auto member : {&schedules::Aufstellung::Breite2, &schedules::Aufstellung::SpezialTitel2, &schedules::Aufstellung::TotalTitel2,
                        &schedules::Aufstellung::Inhalt, &schedules::Aufstellung::Zustand, &schedules::Aufstellung::Status})
      EXPECT_EQ(copy.*member, QString());
    EXPECT_EQ(copy.Group, QStringLiteral("own"));
    // The source has Id 7 and all its flags set; of these only GH crosses over, while Id, Changed
    // and Gelesen describe the single schedule and stay at their defaults.
    EXPECT_EQ(copy.Id, 0);
    EXPECT_FALSE(copy.Changed || copy.Gelesen);
  }
  // The layout is the target's own when the canton has one, else the source's.
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("TSATSBVN002"))->Data, QStringLiteral("1¦1¦¦N002_3¦"));
  EXPECT_EQ(state().gAufstellungen.Item(QStringLiteral("TSATSCVN003"))->Data, source.Data);
  EXPECT_EQ(page("TSA TSB").Aufstellungen, QStringLiteral("TSATSBVN002"));
  EXPECT_EQ(page("TSA TSC").Aufstellungen, QStringLiteral("TSATSCVN003"));
  // The layout "N002_3" names a further page, TSA TSD, yet the copy is listed only on the page of
  // its own key.
  EXPECT_EQ(page("TSA TSD").Aufstellungen, QString());
}

TEST_F(CopyDefinitions, AnUnknownSourceIsError91AndChangesNothing) {
  // The target exists, so the missing source is the sole cause of the error.
  state().gAufstellungen.Add(QStringLiteral("TSATSBVN002"));
  try {
    CopyScheduleDefinition(QStringLiteral("TSATSBVN002"), QStringLiteral("TSATSAVN009"));
    FAIL() << "no error";
  } catch (const core::Error& error) {
    EXPECT_EQ(error.number(), 91);
  }
  // The error has to come before the key is listed; otherwise the page would name a schedule that
  // never received a definition.
  EXPECT_EQ(page("TSA TSB").Aufstellungen, QString());
}

TEST_F(CopyDefinitions, AQuestionCopyKeepsItsAnswersAndIsListedPerCall) {
  core::Fragen& questions = state().gAufFragen;
  core::Frage& source = questions.Add(QStringLiteral("TSATSAVD001"));
  source.Text = QStringLiteral("T");
  source.MenuKey = QStringLiteral("M");
  source.RelatedKey = QStringLiteral("R");
  source.Verh = true;
  source.Beilage = QStringLiteral("B");
  source.Ehefrau = QStringLiteral("E");
  source.RelatedVD = QStringLiteral("V");
  source.ShowAlways = true;
  // The answers differ from those given to the targets below (1 against 2 and 3), so a copied
  // answer could not pass as a kept one.
  source.Value = 1;
  source.ValueEF = 1;
  source.Changed = true;
  // The second key has ten characters instead of eleven. Its definition is copied all the same,
  // but its page list stays empty.
  for (const char* key : {"TSATSBVD002", "TSATSCVD03"}) {
    SCOPED_TRACE(key);
    core::Frage& target = questions.Add(QLatin1String(key));
    target.Value = 2;
    target.ValueEF = 3;
    CopyQuestionDefinition(QLatin1String(key), QStringLiteral("TSATSAVD001"));
    // The repeated call is deliberate: the definition stays the same, while the page list gains
    // the key a second time.
    CopyQuestionDefinition(QLatin1String(key), QStringLiteral("TSATSAVD001"));
    EXPECT_EQ(QStringList({target.Text, target.MenuKey, target.RelatedKey, target.Beilage, target.Ehefrau, target.RelatedVD}),
              (QStringList{"T", "M", "R", "B", "E", "V"}));
    EXPECT_TRUE(target.Verh && target.ShowAlways);
    EXPECT_EQ(target.key, QLatin1String(key));
    EXPECT_EQ(target.Value, 2);
    EXPECT_EQ(target.ValueEF, 3);
    EXPECT_FALSE(target.Changed);
  }
  // Question keys each end with "¦" and duplicates are not filtered, so two calls leave two
  // entries.
  EXPECT_EQ(page("TSA TSB").AufFragen, QStringLiteral("TSATSBVD002¦TSATSBVD002¦"));
  EXPECT_EQ(page("TSA TSC").AufFragen, QString());
  // First the target is unknown, then the source; either one alone is enough to raise the error.
  EXPECT_THROW(CopyQuestionDefinition(QStringLiteral("TSATSBVD009"), QStringLiteral("TSATSAVD001")), core::Error);
  EXPECT_THROW(CopyQuestionDefinition(QStringLiteral("TSATSBVD002"), QStringLiteral("TSATSAVD009")), core::Error);
}

}  // namespace
