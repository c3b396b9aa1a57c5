// The deadline letter templates by the editor's names and their page settings.
#include "core/ReadFromRegistry.h"
#include "office/BriefVorlagen.h"
#include "printing/ReportDocument.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"

namespace office_tests {
namespace {

using office::briefVorlagen;

// Writes small RTF templates and registry values, then checks what briefVorlagen() makes of them.
// Vorlage(kind) turns a kind and the canton in the shared command state into a path and, if the
// file holds RTF, its text; a path remembered in the registry comes before the standard one.
// EinstellungLesen copies the page settings stored for a kind into a ReportDocument. The canton
// outlives a single call and Vorlage may change it, so the tests set it before they depend on it.
class BriefVorlagen : public FristenFixture {
 protected:
  void remember(const QString& name, const QString& path) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, name, path);
  }
};

TEST_F(BriefVorlagen, EachKindReadsItsFileInTheLanguageItsPartTakes) {
  writeFile(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"), "{\\rtf1 GE einzel}");
  writeFile(QStringLiteral("VorlageJur/ZH/FristenBriefEinzel.rtf"), "{\\rtf1 ZH einzel}");
  writeFile(QStringLiteral("VorlageJur/FristenBriefListe2.rtf"), "{\\rtf1 liste TI}");
  writeFile(QStringLiteral("VorlageJur/FristenBriefListe1.rtf"), "{\\rtf1 liste fr}");
  writeFile(QStringLiteral("VorlageJur/Empfang1.rtf"), "{\\rtf1 empfang}");
  // The digit before ".rtf" follows the language: none for ZH, 1 for French, 2 for TI. Kind 0 also
  // has a folder per canton and, when no canton is set, takes GE and leaves it in the command
  // state; kind 1 in the same situation leaves the canton empty.
  const struct {
    std::int16_t kind;
    const char* kanton;
    const char* file;
    const char* text;
    const char* kantonAfter;
  } cases[] = {{0, "", "VorlageJur/GE/FristenBriefEinzel1.rtf", "GE einzel", "GE"},
               {0, "ZH", "VorlageJur/ZH/FristenBriefEinzel.rtf", "ZH einzel", "ZH"},
               {1, "TI", "VorlageJur/FristenBriefListe2.rtf", "liste TI", "TI"},
               // Without a letter canton, the user's language (French here).
               {1, "", "VorlageJur/FristenBriefListe1.rtf", "liste fr", ""},
               {3, "ZH", "VorlageJur/Empfang1.rtf", "empfang", "ZH"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    shell::commandState().gVorlageKanton = QString::fromUtf8(c.kanton);
    const office::BriefVorlage v = briefVorlagen().Vorlage(c.kind);
    EXPECT_EQ(v.pfad, dir() + c.file);
    ASSERT_TRUE(v.ok());
    EXPECT_TRUE(v.rtf.contains(c.text));
    EXPECT_EQ(shell::commandState().gVorlageKanton, c.kantonAfter);
  }
}

TEST_F(BriefVorlagen, ARememberedPathCountsWhileItsFileExists) {
  writeFile(QStringLiteral("VorlageJur/FristenBriefListe1.rtf"), "{\\rtf1 standard}");
  writeFile(QStringLiteral("eigene/Liste.rtf"), "{\\rtf1 eigene}");
  // With no canton, kind 1 falls back to the user's French and so to FristenBriefListe1.rtf, the
  // standard file written above.
  shell::commandState().gVorlageKanton.clear();
  remember(QStringLiteral("BriefListe"), dir() + "eigene/Liste.rtf");
  EXPECT_TRUE(briefVorlagen().Vorlage(1).rtf.contains("eigene"));
  // Weg.rtf does not exist, so the remembered path is passed over and the standard template is
  // read.
  remember(QStringLiteral("BriefListe"), dir() + "eigene/Weg.rtf");
  EXPECT_TRUE(briefVorlagen().Vorlage(1).rtf.contains("standard"));
  remember(QStringLiteral("FileNameEMPFANGSELJ"), dir() + "eigene/Liste.rtf");
  EXPECT_EQ(briefVorlagen().Vorlage(3).pfad, dir() + "eigene/Liste.rtf");
}

TEST_F(BriefVorlagen, AMissingOrPlainTextTemplateGivesItsPathButNoText) {
  shell::commandState().gVorlageKanton = QStringLiteral("GE");
  // No file has been written yet, so this is the missing case; the next call finds a file without
  // an RTF header.
  EXPECT_FALSE(briefVorlagen().Vorlage(0).ok());
  writeFile(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"), "Madame, Monsieur");
  const office::BriefVorlage v = briefVorlagen().Vorlage(0);
  EXPECT_FALSE(v.ok());
  EXPECT_EQ(v.pfad, dir() + "VorlageJur/GE/FristenBriefEinzel1.rtf");
  // Kind 5 has no template, which shows as an empty path rather than as a failure.
  EXPECT_TRUE(office::BriefVorlagePfad(5, QStringLiteral("GE")).isEmpty());
}

TEST_F(BriefVorlagen, PageSettingsOfTheKindApplyToTheDocument) {
  const QChar sep(0x00A6);
  printing::ReportDocument document;
  document.PaperBin = 7;
  document.setup.marginLeft = 500;
  // Unset: A4 portrait with inch margins, the bin kept.
  briefVorlagen().EinstellungLesen(1, document);
  EXPECT_EQ(document.setup.paperSize, 9);
  EXPECT_EQ(document.setup.orientation, printing::ReportOrientation::Portrait);
  EXPECT_EQ(document.setup.marginLeft, 1440);
  EXPECT_EQ(document.PaperBin, 7);
  // The fields are paper size, bin, orientation, then the left, right, top and bottom margins. The
  // empty last entry makes join() end the text with a separator. Orientation 1 reads as landscape.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, QStringLiteral("Seite1"),
                      QStringList({"8", "2", "1", "1000", "1100", "2500", "1300", ""}).join(sep));
  briefVorlagen().EinstellungLesen(1, document);
  EXPECT_EQ(document.setup.paperSize, 8);
  EXPECT_EQ(document.PaperBin, 2);
  EXPECT_EQ(document.setup.orientation, printing::ReportOrientation::Landscape);
  EXPECT_EQ(document.setup.marginLeft, 1000);
  EXPECT_EQ(document.setup.marginRight, 1100);
  EXPECT_EQ(document.setup.marginTop, 2500);
  EXPECT_EQ(document.setup.marginBottom, 1300);
  // Another kind's settings stay its own; an unreadable value keeps the document's.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, QStringLiteral("Seite3"),
                      QStringLiteral("kaputt"));
  briefVorlagen().EinstellungLesen(3, document);
  // The 2500 comes from the Seite1 settings read before; "kaputt" has changed nothing.
  EXPECT_EQ(document.setup.marginTop, 2500);
}

}  // namespace
}  // namespace office_tests
