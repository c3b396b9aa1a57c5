// The letter editor's templates, page settings and notes as the producers use them without
// the window.
#include "clients/KundeInit.h"
#include "core/FormRows.h"
#include "core/ReadFromRegistry.h"
#include "core/RtfWriter.h"
#include "core/Scrambler.h"
#include "office/EditorNotes.h"
#include "office/EditorPageSettings.h"
#include "office/EditorTemplates.h"
#include "printing/BerichtForm.h"
#include "shell/CommandTargets.h"
#include "tests/office/FristenFixture.h"

#include <QFile>

namespace office_tests {
namespace {

using office::LoadedTemplate;

// Runs the letter editor's functions without its window, against template files, registry values
// and the form database of the fixture. LoadEditorTemplates turns a mode into its templates and
// SaveTemplateFile writes one back, remembering the path for some modes. EinstellungLesen and
// EinstellungSpeichern move page settings between the registry and a BerichtForm, and reading can
// also write, since defaults, limits and converted old values are stored at once. The notes
// functions work on the client that KundeInit opened last, so that call has to come first. The
// separator below divides the fields of a stored page setting.
const QChar kSep(0x00A6);

// Puts a separator after the last field too, as the stored values have it: {"9", "7"} becomes
// "9¦7¦". The comparisons are on the exact text, so that final separator counts.
QString settings(std::initializer_list<const char*> fields) {
  QString text;
  for (const char* f : fields) text += QLatin1String(f) + kSep;
  return text;
}

class EditorService : public FristenFixture {
 protected:
  void TearDown() override {
    // The canton lives in the shared command state and not in the fixture, so a value set by one
    // test would otherwise remain for the next.
    shell::commandState().gVorlageKanton.clear();
    FristenFixture::TearDown();
  }
  static void remember(const QString& name, const QString& path) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, name, path);
  }
  static QString read(const QString& key, const QString& name) { return core::ReadRegValue(key, name, QString()); }
  static QString kind(const char* name) { return read(core::regKeys().gRegKeyKind, QLatin1String(name)); }
  static void setKind(const char* name, const QString& value) {
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, QLatin1String(name), value);
  }
  // A file that cannot be opened gives an empty array, so a comparison with expected content fails
  // instead of stopping the run.
  QByteArray bytes(const QString& relative) {
    QFile file(dir() + relative);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }
};

TEST_F(EditorService, EachModeLoadsItsTemplateInTheLanguageItTakes) {
  writeFile(QStringLiteral("VorlageJur/GE/FristenBriefEinzel1.rtf"), "{\\rtf1 GE einzel}");
  writeFile(QStringLiteral("VorlageJur/FristenBriefListe2.rtf"), "{\\rtf1 liste TI}");
  writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen1.rtf"), "{\\rtf1 fehlend}");
  writeFile(QStringLiteral("VorlageJur/Empfang1.rtf"), "{\\rtf1 empfang}");
  writeFile(QStringLiteral("VorlageJur/BriefFakturaKopf1.rtf"), "{\\rtf1 kopf}");
  writeFile(QStringLiteral("VorlageJur/BriefFakturaFuss1.rtf"), "{\\rtf1 fuss}");
  // Mode 10 loads two files, the head before the foot, and the order is part of the check. Modes 4
  // and 6 have no template and give an empty list. Only mode 0 replaces an empty canton, with GE;
  // the others leave it as it was.
  const struct {
    std::int16_t mode;
    const char* kanton;
    std::vector<const char*> files;
    const char* kantonAfter;
  } cases[] = {
      {0, "", {"VorlageJur/GE/FristenBriefEinzel1.rtf"}, "GE"},
      {1, "TI", {"VorlageJur/FristenBriefListe2.rtf"}, "TI"},
      {2, "", {"VorlageJur/FehlendeUnterlagen1.rtf"}, ""},
      {3, "", {"VorlageJur/Empfang1.rtf"}, ""},
      {8, "", {"VorlageJur/BriefFakturaKopf1.rtf"}, ""},
      {9, "", {"VorlageJur/BriefFakturaFuss1.rtf"}, ""},
      {10, "", {"VorlageJur/BriefFakturaKopf1.rtf", "VorlageJur/BriefFakturaFuss1.rtf"}, ""},
      {4, "", {}, ""},
      {6, "", {}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    shell::commandState().gVorlageKanton = QString::fromUtf8(c.kanton);
    const std::vector<LoadedTemplate> loaded = office::LoadEditorTemplates(c.mode);
    // Has to end the test on a mismatch, because the loop below uses one index for both lists.
    ASSERT_EQ(loaded.size(), c.files.size());
    for (std::size_t i = 0; i < loaded.size(); ++i) {
      EXPECT_EQ(loaded[i].path, dir() + c.files[i]);
      EXPECT_EQ(loaded[i].state, LoadedTemplate::State::Rtf);
      EXPECT_FALSE(loaded[i].text.plainText().isEmpty());
    }
    EXPECT_EQ(shell::commandState().gVorlageKanton, c.kantonAfter);
  }
}

TEST_F(EditorService, TheEmailTemplateStartsAsACopyOfTheLetter) {
  // With Sprachwahl 1 the file names carry no digit, hence FehlendeUnterlagen.rtf here and
  // FehlendeUnterlagen1.rtf in the test above.
  core::gProjekt().Sprachwahl = 1;
  writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagen.rtf"), "{\\rtf1 Bitte senden Sie [Fehlende Unterlagen]}");
  // Only the letter template exists at this point. Loading mode 11 creates the e-mail file with
  // the same bytes and returns the new file's path.
  const auto loaded = office::LoadEditorTemplates(11);
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0].path, dir() + "VorlageJur/FehlendeUnterlagenEmail.rtf");
  EXPECT_EQ(bytes(QStringLiteral("VorlageJur/FehlendeUnterlagenEmail.rtf")), "{\\rtf1 Bitte senden Sie [Fehlende Unterlagen]}");
  // Made once: a changed e-mail template stays.
  writeFile(QStringLiteral("VorlageJur/FehlendeUnterlagenEmail.rtf"), "{\\rtf1 eigene}");
  EXPECT_TRUE(office::LoadEditorTemplates(11)[0].rtf.contains("eigene"));
}

TEST_F(EditorService, RememberedFilesMissingFilesAndFilesOfPlainText) {
  writeFile(QStringLiteral("VorlageJur/Empfang1.rtf"), "{\\rtf1 standard}");
  writeFile(QStringLiteral("eigene/Empfang.rtf"), "{\\rtf1 eigene}");
  remember(QStringLiteral("FileNameEMPFANGSELJ"), dir() + "eigene/Empfang.rtf");
  EXPECT_TRUE(office::LoadEditorTemplates(3)[0].rtf.contains("eigene"));
  // The remembered file is gone, so the standard template counts again, although the registry
  // still names the other one.
  remember(QStringLiteral("FileNameEMPFANGSELJ"), dir() + "eigene/Weg.rtf");
  EXPECT_TRUE(office::LoadEditorTemplates(3)[0].rtf.contains("standard"));

  shell::commandState().gVorlageKanton = QStringLiteral("ZH");
  // A missing template still gives an entry with its path and the state Missing, which is why
  // taking element 0 works here.
  const LoadedTemplate missing = office::LoadEditorTemplates(0)[0];
  EXPECT_EQ(missing.state, LoadedTemplate::State::Missing);
  EXPECT_EQ(missing.path, dir() + "VorlageJur/ZH/FristenBriefEinzel.rtf");
  EXPECT_TRUE(missing.rtf.isEmpty());

  // Without an RTF header the bytes are read as text: the braces stay literal, \r\n becomes one
  // line break and the single byte \xe4 becomes ä. The rtf member then holds that text converted
  // to RTF, so callers can treat it like any other template.
  writeFile(QStringLiteral("VorlageJur/ZH/FristenBriefEinzel.rtf"), "Sehr geehrte {Damen}\r\nZweite Zeile \xe4");
  const LoadedTemplate plain = office::LoadEditorTemplates(0)[0];
  EXPECT_EQ(plain.state, LoadedTemplate::State::PlainText);
  EXPECT_EQ(plain.text.plainText(), QString::fromUtf8("Sehr geehrte {Damen}\nZweite Zeile ä"));
  EXPECT_TRUE(core::IsRtf(plain.rtf));
}

TEST_F(EditorService, SavingWritesTheFileAndRemembersItWhereTheModeDoes) {
  core::RtfText text = core::ReadRtf("{\\rtf1 Neuer Brief [NameSt]}");
  // For mode 0 the setting's name contains the canton, GE giving BriefEinzelGEJ. A null setting
  // means that the registry is not checked for that mode.
  const struct {
    std::int16_t mode;
    const char* kanton;
    const char* setting;
  } cases[] = {{0, "GE", "BriefEinzelGEJ"}, {1, "", "BriefListe"}, {3, "", "FileNameEMPFANGSELJ"}, {2, "", nullptr}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.mode);
    const QString path = dir() + QStringLiteral("neu/") + QString::number(c.mode) + QStringLiteral(".rtf");
    ASSERT_EQ(office::SaveTemplateFile(c.mode, QString::fromUtf8(c.kanton), path, text), std::nullopt);
    // Compares the text after reading it back, since the writer need not produce the same RTF
    // bytes that the test started from.
    EXPECT_EQ(core::ReadRtf(bytes(QStringLiteral("neu/") + QString::number(c.mode) + ".rtf")).plainText(), "Neuer Brief [NameSt]");
    if (c.setting) {
      EXPECT_EQ(read(core::regKeys().gRegKeyRoot, QLatin1String(c.setting)), path);
    }
  }
  // By now "neu" is the folder holding the files saved above, so it cannot be written as a file
  // and an error comes back.
  EXPECT_NE(office::SaveTemplateFile(2, {}, dir() + QStringLiteral("neu"), text), std::nullopt);
}

TEST_F(EditorService, PageSettingsAreStoredAtFirstUseAndAppliedToTheReport) {
  printing::BerichtForm report;
  report.VSPrinter1().PaperBin = 7;
  // Nothing is stored for Seite2 yet. The defaults are A4, portrait and margins of 1440, while the
  // bin 7 is taken from the report; the result is written to the registry during this read.
  office::EinstellungLesen(2, report);
  EXPECT_EQ(kind("Seite2"), settings({"9", "7", "0", "1440", "1440", "1440", "1440"}));

  setKind("Seite3", settings({"8", "2", "1", "1000", "1100", "1200", "1300"}));
  office::EinstellungLesen(3, report);
  // A reference into the report, so the checks after the later calls see the new values without
  // fetching the setup again.
  const printing::ReportPageSetup& s = report.VSPrinter1().setup;
  EXPECT_EQ(s.paperSize, 8);
  EXPECT_EQ(s.orientation, printing::ReportOrientation::Landscape);
  EXPECT_EQ(s.marginLeft, 1000);
  EXPECT_EQ(s.marginRight, 1100);
  EXPECT_EQ(s.marginTop, 1200);
  EXPECT_EQ(s.marginBottom, 1300);
  // A field that is no whole number leaves that setting.
  setKind("Seite3", settings({"9", "2", "0", "links", "1100", "1,5", "1300"}));
  office::EinstellungLesen(3, report);
  EXPECT_EQ(s.paperSize, 9);
  EXPECT_EQ(s.marginLeft, 1000);
  EXPECT_EQ(s.marginTop, 1200);

  report.VSPrinter1().setup.marginRight = 999;
  office::EinstellungSpeichern(3, report);
  // Saving writes the report's present values, so the fields that could not be read are replaced
  // by the 1000 and 1200 that stayed in force.
  EXPECT_EQ(kind("Seite3"), settings({"9", "2", "0", "1000", "999", "1200", "1300"}));
  EXPECT_EQ(office::LastStoredPageSettings(), kind("Seite3"));
}

TEST_F(EditorService, TheSingleLetterKeepsItsSettingsPerCanton) {
  printing::BerichtForm report;
  const QString fr = core::regKeys().gRegKeyKind + QStringLiteral("\\FR");
  setKind("Seite0", settings({"9", "7", "0", "1500", "1440", "1440", "1440"}));
  shell::commandState().gVorlageKanton = QStringLiteral("FR");
  // The canton has no settings of its own yet. This read takes the general Seite0 and stores a
  // copy under the FR subkey, which later saves change without touching the general value.
  office::EinstellungLesen(0, report);
  EXPECT_EQ(read(fr, QStringLiteral("Seite0")), kind("Seite0"));
  report.VSPrinter1().setup.marginLeft = 2000;
  office::EinstellungSpeichern(0, report);
  EXPECT_EQ(read(fr, QStringLiteral("Seite0")), settings({"9", "7", "0", "2000", "1440", "1440", "1440"}));
  EXPECT_EQ(kind("Seite0"), settings({"9", "7", "0", "1500", "1440", "1440", "1440"}));
  // The canton's own settings win over the general ones.
  report.VSPrinter1().setup.marginLeft = 1;
  office::EinstellungLesen(0, report);
  EXPECT_EQ(report.VSPrinter1().setup.marginLeft, 2000);
}

TEST_F(EditorService, ALargeTopMarginOfTheDeadlineLettersIsLimitedOnce) {
  printing::BerichtForm report;
  setKind("Seite1", settings({"9", "7", "0", "1440", "1440", "3000", "1440"}));
  // The top margin of 3000 is cut to 2500 in the report and in the registry, and NeueBriefvorlage1
  // records that this was done.
  office::EinstellungLesen(1, report);
  EXPECT_EQ(report.VSPrinter1().setup.marginTop, 2500);
  EXPECT_EQ(kind("Seite1"), settings({"9", "7", "0", "1440", "1440", "2500", "1440"}));
  EXPECT_EQ(kind("NeueBriefvorlage1"), "Gemacht");
  // The marker is now present, so the same 3000 is taken as it stands. Without the marker a user
  // could not keep a larger margin.
  setKind("Seite1", settings({"9", "7", "0", "1440", "1440", "3000", "1440"}));
  office::EinstellungLesen(1, report);
  EXPECT_EQ(report.VSPrinter1().setup.marginTop, 3000);
}

TEST_F(EditorService, TheOldInvoiceMarginBecomesTheLeftMarginOfInvoiceAndLetter) {
  printing::BerichtForm report;
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("FakturarandLinks"),
                      QStringLiteral("20"));
  setKind("Seite2", settings({"9", "7", "0", "1440", "1440", "1440", "1440"}));
  office::EinstellungLesen(2, report);
  // The old value is in millimetres and the new one in 1440ths of an inch: 20 / 25.4 * 1440 =
  // 1133.86, rounded to 1134.
  EXPECT_EQ(report.VSPrinter1().setup.marginLeft, 1134);
  EXPECT_EQ(kind("Seite2"), settings({"9", "7", "0", "1134", "1440", "1440", "1440"}));
  // Seite10 was not set by the test, so the whole text was written there, not just the margin.
  EXPECT_EQ(kind("Seite10"), kind("Seite2"));
  // The old value is emptied once converted, so a later read does not put 1134 over a margin
  // changed since then.
  EXPECT_EQ(read(core::regKeys().gRegKeyRoot, QStringLiteral("FakturarandLinks")), "");
}

TEST_F(EditorService, NotesAreStoredScrambledWithTheReturnAndComeBack) {
  // No client is open yet, so there is nothing that notes could belong to.
  EXPECT_FALSE(office::NotizenMoeglich());
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  EXPECT_TRUE(office::NotizenLaden().rtf.isEmpty());
  const core::RtfText text = core::ReadRtf("{\\rtf1 Rappel: {\\b Bilan} manquant \\'e9}");
  ASSERT_EQ(office::NotizenSpeichern(text), std::nullopt);
  platform::Database formData = openFormData();
  const QString stored = cell(formData, QStringLiteral("SELECT Wert FROM FORMULARE WHERE Kunde_Nr = 'A12' AND DBField = 'NOA'")).toString();
  EXPECT_FALSE(stored.contains(QStringLiteral("Bilan")));
  // Applying fnEnDeCr to the stored text gives the readable RTF back.
  EXPECT_TRUE(core::fnEnDeCr(stored).contains(QStringLiteral("Bilan")));
  // Opens the client again so that the notes come from the database and not from what the save
  // left in memory.
  ASSERT_TRUE(clients::KundeInit(kCompany, true));
  const office::Notizen again = office::NotizenLaden();
  EXPECT_EQ(core::ReadRtf(again.rtf).plainText(), QString::fromUtf8("Rappel: Bilan manquant é"));
}

TEST_F(EditorService, ALockedReturnsNotesAreNotSaved) {
  // The answer must be queued before the message box appears, since nobody is there to click it.
  dialogs().msgBoxAnswers.push_back(1);
  ASSERT_TRUE(clients::KundeInit(kLocked, true));
  EXPECT_TRUE(office::NotizenGesperrt());
  // Saving the notes of a locked return reports no error, so only the count below shows that no
  // row was written.
  ASSERT_EQ(office::NotizenSpeichern(core::ReadRtf("{\\rtf1 neu}")), std::nullopt);
  platform::Database formData = openFormData();
  EXPECT_EQ(count(formData, QStringLiteral("SELECT COUNT(*) FROM FORMULARE WHERE DBField = 'NOA'")), 0);
}

}  // namespace
}  // namespace office_tests
