// The Ticino forms menu and page tables: the Italian captions with their own spellings, the
// shipped caption table and the options icons' dialogs.
#include "Recorders.h"
#include "TicinoFixture.h"

#include "core/Globals.h"
#include "forms/FieldCaptions.h"
#include "forms/PageGlobals.h"
#include "forms/PageSchedules.h"

#include <gtest/gtest.h>

#include <QFile>

#include <array>

namespace {

using canton_testing::CaseFlags;
using canton_testing::install;
using canton_testing::MenuFederalForms;
using canton_testing::RecordingFederalForms;
using canton_testing::RecordingSchedules;

// The menu with a recorder in place of the federal forms.
class TiCatalogue : public canton_testing::TicinoFixture {
 protected:
  void SetUp() override {
    TicinoFixture::SetUp();
    install<MenuFederalForms>(core::setFederalForms);
  }
};

// The captions as the forms print them, each under a kind that shows it; Modulo C's and
// Allegato 5's page entries take the language file's word for a page, so they follow the user's
// language where the others do not.
TEST_F(TiCatalogue, TheMenuCaptionsAreTheFormsOwnTexts) {
  struct Case {
    CaseFlags kind;
    const char* key;
    const char* italian;
    const char* german;  // nullptr: as in Italian
  };
  const CaseFlags company = canton_testing::kTiCompany;
  const CaseFlags branch = canton_testing::kTiBranch;
  const CaseFlags association = canton_testing::kTiAssociation;
  const CaseFlags partnership = canton_testing::kTiPartnership;
  const char* moduloA = "Modulo &A Dichiarazione d'imposta della persone giuridiche";
  const Case cases[] = {
      {company, "Forms", "&Moduli", nullptr},
      {company, "GHS", moduloA, nullptr},
      {company, "GHS GHA", "Pagina &1", nullptr},
      {company, "GHS GHD", "Pagina &4", nullptr},
      {branch, "GMS", "Modulo &B Dichiarazione d'imposta della persone giuridiche", nullptr},
      {branch, "GMS GMC", "Pagina &3", nullptr},
      {association, "VJS", "Modulo &C Dichiarazione d'imposta della persone giuridiche", nullptr},
      {association, "VJS VJA", "Pagina &1", "Seite &1"},
      {association, "VJS VJD", "Pagina &4", "Seite &4"},
      {partnership, "CO", "Q. per le società in nome colletivo, in accomandita o semplici", nullptr},
      {partnership, "COA COB", "Pagina &2", nullptr},
      {company, "WJV", "Allegato &1 Elenco dei titoli / Allegato 2 Elenco dei debiti", nullptr},
      {company, "WJV WJB", "Allegato &2 Elenco dei debiti", nullptr},
      {company, "A00", "Allegato &3 Ammortamenti sul valore contabile residuo / Allegato 4 Accantonamenti", nullptr},
      {company, "A00 AMB", "Allegato 4 Accantonamenti", nullptr},
      {company, "AMA", "Allegato &3 Ammortamenti sul valore contabile residuo", nullptr},
      {company, "A01 AMA", "Annesso &2", nullptr},
      {company, "A07 AMA", "Annesso &8", nullptr},
      {company, "BLA", "Allegato &5 Attestazione", nullptr},
      {association, "BLA BLB", "Pagina &2", "Seite &2"},
      {company, "B2A", "Allegato &6 Riduzione per partecipazioni / Allegato 7 Immobili", nullptr},
      {company, "B00 B2A", "Annesso &1", nullptr},
      {company, "B09 B2A", "Annesso &10", nullptr},
      {company, "SAA", "Allegato &8 Riparto intercantonale", nullptr},
      {company, "SA6 SAA", "Annesso &7", nullptr},
      {association, "DSL DSA", "Allegato &9 Devoluzioni secondo gli scopi statuari", nullptr},
  };
  for (const std::int16_t language : {3, 1}) {
    for (const Case& c : cases) {
      core::gProjekt().Sprachwahl = language;
      buildCatalogue(c.kind);
      const char* wanted = language == 3 || c.german == nullptr ? c.italian : c.german;
      EXPECT_EQ(menuCaption(c.key), QString::fromUtf8(wanted)) << c.key << " in language " << language;
    }
  }
}

// The shipped caption table of Modulo A, B and C reads whole and in Italian; a malformed line
// is named by its number and leaves no caption behind, as the layout generator reports it
// with the file's name before it writes any page.
TEST(TiCaptionTable, TheShippedTableReadsAndAMalformedLineIsNamed) {
  QFile file(QStringLiteral(FISKARO_SOURCE_DIR "/data/TI/BMP15_jur/TI15Captions.txt"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  const forms::FieldCaptions::Parsed shipped = forms::FieldCaptions::parse(text);
  EXPECT_EQ(shipped.error, QString());
  EXPECT_EQ(shipped.captions.caption(QStringLiteral("GHA"), QStringLiteral("A011")), "Numero di contribuente");
  EXPECT_EQ(shipped.captions.caption(QStringLiteral("VJC"), QStringLiteral("N028")), "Debiti secondo l'Allegato 2");
  for (const char* page : {"GHA", "GHB", "GHC", "GHD", "GMA", "GMB", "GMC", "GMD", "VJA", "VJB", "VJC", "VJD"})
    EXPECT_FALSE(shipped.captions.page(QLatin1String(page)).empty()) << page;
  const int lines = static_cast<int>(text.count('\n'));
  const forms::FieldCaptions::Parsed damaged = forms::FieldCaptions::parse(text + "GHB N0x1  Utile\n");
  EXPECT_TRUE(damaged.error.startsWith(QStringLiteral("line %1:").arg(lines + 1))) << damaged.error.toStdString();
  EXPECT_TRUE(damaged.captions.empty());
}

class TiPageTables : public canton_testing::TicinoFixture {
 protected:
  void SetUp() override {
    TicinoFixture::SetUp();
    federal = &install<RecordingFederalForms>(core::setFederalForms);
  }
  void TearDown() override {
    forms::setPageSchedules(nullptr);
    TicinoFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

// The profit allocation dialog's entry for the icons of Modulo A's and B's field VN038, the third block of securities' schedule, and the
// federal dialogs for every other name, handed on in upper case.
class DialogEntries final : public canton::ti::TiCantonLayer {
 public:
  QStringList allocations;

 protected:
  void ShowProfitAllocationDialog(const QString& name) override { allocations << name; }
};

TEST_F(TiPageTables, TheOptionsIconsDialogs) {
  RecordingSchedules& schedules = install<RecordingSchedules>(forms::setPageSchedules);
  DialogEntries layer;
  for (const char* name : {"dlgghvn038_2", "DLGGMVN038_2", "dlgWJVA017_0", "dlgghvn038_1", "DlgGJVN038_2"})
    layer.ShowFieldDialog(QLatin1String(name));
  EXPECT_EQ(layer.allocations, (QStringList{"DLGGHVN038_2", "DLGGMVN038_2"}));
  EXPECT_EQ(schedules.opened, QStringList{"WJVWJAVN072 000"});
  EXPECT_EQ(federal->calls, (QStringList{"OpenDialogSchedule(DLGGHVN038_1)", "OpenDialogSchedule(DLGGJVN038_2)"}));
}

}  // namespace
