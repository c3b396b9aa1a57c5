// The Ticino forms menu and page tables: the Italian captions with their own spellings, the
// shipped caption table, the table regions chosen by the focused field and the options icons'
// dialogs.
#include "Recorders.h"
#include "TicinoFixture.h"

#include "core/Globals.h"
#include "forms/Eingaben.h"
#include "forms/FieldCaptions.h"
#include "forms/Grids.h"
#include "forms/PageCurrentField.h"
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
    forms::setCurrentField(nullptr);
    forms::setPageSchedules(nullptr);
    TicinoFixture::TearDown();
  }
  RecordingFederalForms* federal = nullptr;
};

// The depreciation list has one region; on the lists of Allegati 1, 2, 7 and 9 the focused
// field's kind and index choose one, rows tested from the top: a computed or hidden field fails
// every test on text and numeric fields, and no focus sets no region at all.
TEST_F(TiPageTables, TheRegionOfTheFocusedField) {
  struct Case {
    const char* page;
    const char* kind;  // "" no focused field
    int index;
    std::array<int, 5> region;  // lines, VA run, VN run
  };
  const std::array<int, 5> none{0, 0, 0, 0, 0};
  const std::array<int, 5> wjb3{5, 22, 31, 30, 44};
  const std::array<int, 5> wjb4{5, 32, 41, 45, 59};
  const std::array<int, 5> wja3{10, 17, 36, 32, 71};
  const std::array<int, 5> b2bLines{4, 6, 21, 2, 5};
  const std::array<int, 5> b2bMore{12, 22, 69, 6, 17};
  const std::array<int, 5> dsa1{13, 2, 27, 0, 12};
  const std::array<int, 5> dsa2{10, 28, 47, 13, 22};
  const std::array<int, 5> ama{5, 7, 11, 0, 64};
  const Case cases[] = {
      {"WJB", "VA", 25, wjb3},        {"WJB", "VN", 50, wjb4},        {"WJB", "VA", 11, {5, 2, 11, 0, 14}},
      {"WJB", "VN", 15, {5, 12, 21, 15, 29}}, {"WJB", "VN", 44, wjb3}, {"WJB", "VR", 0, wjb4},
      {"WJB", "VD", 1, wjb4},         {"WJB", "", 0, none},           {"WJA", "VA", 8, {4, 1, 8, 0, 15}},
      {"WJA", "VN", 16, {4, 9, 16, 16, 31}}, {"WJA", "VA", 18, wja3}, {"WJA", "VR", 1, wja3},
      {"B2B", "VA", 6, b2bLines},     {"B2B", "VN", 5, b2bLines},     {"B2B", "VA", 5, none},
      {"B2B", "VN", 1, none},         {"B2B", "VN", 6, b2bMore},      {"B2B", "VA", 69, b2bMore},
      {"B2B", "VA", 70, none},        {"B2B", "VR", 0, none},         {"DSA", "VA", 26, dsa1},
      {"DSA", "VN", 12, dsa1},        {"DSA", "VA", 27, dsa2},        {"DSA", "VN", 13, none},
      {"DSA", "VA", 47, none},        {"DSA", "VD", 0, none},         {"AMA", "VR", 3, ama},
      {"AMA", "", 0, ama},
  };
  forms::Eingaben field;
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.page) + " " + c.kind + std::to_string(c.index));
    forms::Grids& grids = forms::pageGrids();
    grids.NoOfLines = 99;
    grids.VAsFirst = grids.VNsLast = 55;
    grids.VDsFirst = grids.ArtsFirst = 7;
    field.Name = QLatin1String(c.kind);
    field.Index = static_cast<std::int16_t>(c.index);
    forms::setCurrentField(*c.kind != '\0' ? &field : nullptr);
    core::cantonLayer().MakeGrids(QLatin1String(c.page));
    const forms::Grids& g = forms::pageGrids();
    EXPECT_EQ((std::array<int, 5>{g.NoOfLines, g.VAsFirst, g.VAsLast, g.VNsFirst, g.VNsLast}), c.region);
    EXPECT_EQ((std::array<int, 4>{g.VDsFirst, g.VDsLast, g.ArtsFirst, g.ArtsLast}), (std::array<int, 4>{-1, -1, -1, -1}));
  }
  EXPECT_TRUE(federal->calls.isEmpty());
  // An empty code means the open page; any other page gets the federal regions of the open one.
  field.Name = QStringLiteral("VA");
  field.Index = 25;
  forms::setCurrentField(&field);
  openSheet("WJV WJB");
  core::cantonLayer().MakeGrids();
  EXPECT_EQ(forms::pageGrids().VAsFirst, 22);
  openSheet("B03 B2B");
  core::cantonLayer().MakeGrids(QString());
  EXPECT_EQ(forms::pageGrids().NoOfLines, 12);
  openSheet("DA2 D2A");
  core::cantonLayer().MakeGrids(QStringLiteral("D2A"));
  EXPECT_EQ(federal->calls, QStringList{"SetFederalGridRegions(D2A)"});
}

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
