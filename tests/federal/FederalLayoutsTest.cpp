// The plain layouts of the federal pages in the program folder.
#include "FederalFixture.h"

#include "canton/ge/GeCantonLayer.h"
#include "core/Felder.h"
#include "core/LinkedFields.h"
#include "forms/Formular.h"
#include "forms/PageContent.h"

#include <QApplication>
#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using federal_testing::kProgramDir;

// The Geneva layer without the database: a page opens empty.
class WithoutDatabase final : public canton::ge::GeCantonLayer {
 public:
  // Everything else is inherited from the Geneva layer, so menus and page building run as usual
  // and only the reading of stored values drops out.
  void KantonLesen(const QString&, const QString&) override {}
};

class FederalLayouts : public federal_testing::FederalFixture {
 protected:
  void SetUp() override {
    FederalFixture::SetUp();
    // Must follow the base SetUp, which sets language 1. With language 2 the layouts are read in
    // French, which the check for the word "Feuille" relies on.
    core::gProjekt().Sprachwahl = 2;
    core::setCantonLayer(std::make_unique<WithoutDatabase>());
    core::gProjekt().setMMFPfad(kProgramDir + QStringLiteral("GE/BMP15_jur/"));
    for (const char* column :
         {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ", "Ort"})
      core::gFelder().Add(QString::fromLatin1(column), QString());
  }
  // Every page of the Geneva catalogue of both return kinds by page code; with `federalOnly`
  // only those the Geneva layer hands to the federal forms.
  static std::map<QString, core::TaxForm> pages(bool federalOnly) {
    // Holds copies, because build() empties the catalogue at the start of each round. The
    // catalogue of the second round, for the association, stays behind when the function returns.
    std::map<QString, core::TaxForm> all;
    std::set<QString> geneva;
    for (bool capital : {true, false}) {
      build(QStringLiteral("GE"));
      core::gProjekt().Kapital = capital;
      core::gProjekt().Verein = !capital;
      core::cantonLayer().MakeMenuFormulare();
      const core::TaxForms& forms = core::gTaxForms();
      // The key is form name plus page, not the catalogue key, so the sheets of a series fall
      // together: "VTA VTA" and "Y01 VTA" both give VTA. emplace keeps the first one found, so a
      // page known to both kinds of return stays as the capital company has it.
      for (int i = 1; i <= forms.Count(); ++i) all.emplace(forms.Item(i).Name + forms.Item(i).page, forms.Item(i));
    }
    if (!federalOnly) return all;
    // A code listed here but absent from the catalogue simply drops out of the result, which is
    // why the first test checks that the number of pages is 22.
    for (const char* code : {"RVA", "RVB", "D2A", "D2B", "D3A", "D3B", "G2A", "G2B", "G2C", "VSA", "VSB", "VSC", "VTA", "PGA",
                             "PGB", "PGC", "M8A", "EPA", "EPB", "EPC", "ZIA", "BBA"})
      geneva.insert(QLatin1String(code));
    std::map<QString, core::TaxForm> federal;
    for (const auto& [code, form] : all)
      if (geneva.count(code)) federal.emplace(code, form);
    return federal;
  }
  // Being a set, the result does not depend on the order of the fields in the layout, and an index
  // that occurs twice counts once.
  static std::set<std::int16_t> indices(const core::KeyedCollection<forms::Eingaben>& fields) {
    std::set<std::int16_t> list;
    for (const forms::Eingaben& field : fields) list.insert(field.Index);
    return list;
  }
  // The count is really the highest index: 3 gives 0, 1, 2 and 3. With -1 the set is empty, which
  // fits a page without fields of that kind.
  static std::set<std::int16_t> upTo(int count) {
    std::set<std::int16_t> list;
    for (int i = 0; i <= count; ++i) list.insert(static_cast<std::int16_t>(i));
    return list;
  }
};

// Compares the layout with the catalogue in both directions: a field missing from the layout fails
// as much as one beyond the highest index the catalogue gives.
TEST_F(FederalLayouts, EveryPageReadsBackWithExactlyItsFields) {
  const std::map<QString, core::TaxForm> all = pages(false);
  EXPECT_EQ(pages(true).size(), 22u);
  for (const auto& [code, form] : all) {
    if (code == QLatin1String("BBA")) continue;  // opens in the supplementary-sheet window
    SCOPED_TRACE(code.toStdString());
    // ReadMMF takes no argument and finds its layout through the global open form, so this has to
    // be set before each read.
    core::gTaxForm() = form;
    forms::PageContent page;
    const forms::ReadMMFResult read = page.ReadMMF();
    ASSERT_FALSE(read.error) << read.error->toStdString();
    EXPECT_EQ(indices(page.colVA), upTo(form.AnzVA));
    EXPECT_EQ(indices(page.colVN), upTo(form.AnzVN));
    EXPECT_EQ(indices(page.colVR), upTo(form.AnzVR));
  }
  // Backs up the exception made in the loop: the supplementary sheet has no layout of this kind to
  // read.
  EXPECT_FALSE(QFile::exists(kProgramDir + QStringLiteral("GE/BMP15_jur/GE15BBA.MMF")));
}

TEST_F(FederalLayouts, TheFirstAndLastFieldsOfEveryFederalPageExistOnIt) {
  for (const auto& [code, form] : pages(true)) {
    if (code == QLatin1String("BBA")) continue;
    SCOPED_TRACE(code.toStdString());
    std::int16_t status = 0;
    core::federalForms().ErsteLetzte(code, status);
    ASSERT_EQ(status, -1);
    for (const QString& field : {forms::pageWindowState().gFirstField, forms::pageWindowState().gLastField}) {
      // The letter A points to the VA fields and any other letter to the VN fields. N057, for
      // example, must not exceed the highest VN index of its page.
      const std::int16_t count = field.startsWith(QLatin1Char('A')) ? form.AnzVA : form.AnzVN;
      EXPECT_LE(field.mid(1).toInt(), count) << field.toStdString();
    }
  }
}

TEST_F(FederalLayouts, ThePicturePlacesStandClearOfTheTitleAndTheFields) {
  const std::map<QString, core::TaxForm> federal = pages(true);
  for (const char* code : {"G2A", "VSA", "PGA", "VTA", "M8A", "EPA"}) {
    SCOPED_TRACE(code);
    core::gTaxForm() = federal.at(QLatin1String(code));
    forms::PageContent page;
    const forms::ReadMMFResult read = page.ReadMMF();
    ASSERT_FALSE(read.error);
    std::set<QString> pictures;
    for (const forms::Bilder& picture : page.colBilder) {
      pictures.insert(picture.Picture);
      // Two rectangles are clear of each other when one ends before the other begins in at least
      // one direction. The four conditions are above, below, left and right, and touching edges
      // are allowed.
      for (const forms::Texte& text : page.colTexte)
        EXPECT_TRUE(text.Y2 <= picture.Y || text.Y >= picture.Y + picture.Height || text.X2 <= picture.X ||
                    text.X >= picture.X + picture.Width)
            << picture.Picture.toStdString() << " on " << text.Text.toStdString();
      // Stricter than for the texts: a field must start at or below the lower edge of the picture,
      // even where it stands to one side of it.
      for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR})
        for (const forms::Eingaben& field : *fields) EXPECT_GE(field.Y, picture.Y + picture.Height) << field.Index;
      // The shorter side is measured, so the picture must be at least 25 in both width and height.
      if (picture.Picture == QLatin1String("ESTV.wmf")) {
        EXPECT_GE(std::min(picture.Width, picture.Height), 25);
      }
    }
    // Of the six pages only these two carry the second picture. Comparing whole sets also catches
    // a picture that should not be there.
    const bool logo = QLatin1String(code) == QLatin1String("VSA") || QLatin1String(code) == QLatin1String("PGA");
    std::set<QString> expected{QStringLiteral("CODE1281.WMF")};
    if (logo) expected.insert(QStringLiteral("ESTV.wmf"));
    EXPECT_EQ(pictures, expected);
    EXPECT_TRUE(read.warnings.isEmpty()) << read.warnings.join(QLatin1Char('\n')).toStdString();
  }
}

// A page of a sheet series draws only the form's caption; the sheet is named by the window.
TEST_F(FederalLayouts, ASeriesPageLeavesTheSheetTitleToTheWindow) {
  const std::map<QString, core::TaxForm> federal = pages(true);
  core::gTaxForm() = federal.at(QStringLiteral("VTA"));
  forms::PageContent page;
  ASSERT_FALSE(page.ReadMMF().error);
  for (const forms::Texte& text : page.colTexte) EXPECT_FALSE(text.Text.contains(QStringLiteral("Feuille")));
}

TEST_F(FederalLayouts, AMissingDescriptionClosesOnlyItsPage) {
  const QString folder = dir() + QStringLiteral("BMP15_jur/");
  QDir().mkpath(folder);
  // The test works on a copy in its own folder, so that removing a layout leaves the program
  // folder untouched for other tests.
  for (const QString& name : QDir(kProgramDir + QStringLiteral("GE/BMP15_jur")).entryList(QDir::Files))
    ASSERT_TRUE(QFile::copy(kProgramDir + QStringLiteral("GE/BMP15_jur/") + name, folder + name));
  ASSERT_TRUE(QFile::remove(folder + QStringLiteral("GE15D2A.MMF")));
  core::gProjekt().setMMFPfad(folder);
  // Called only for its effect of filling the catalogue, which open() searches below; the returned
  // map is not used.
  pages(false);
  // One answer is prepared for the single message expected, that of the missing layout. The count
  // at the end confirms that the second page raised none.
  dialogs().msgBoxAnswers = {1};
  for (const char* key : {"DA2 D2A", "VSA VSA"}) {
    SCOPED_TRACE(key);
    // open() returns the global open form, so the magnification is set on that copy and the
    // catalogue entry keeps its own.
    open(QLatin1String(key)).Magnification = core::Currency::fromInt(100);
    forms::Formular window;
    window.resize(900, 700);
    window.show();
    QApplication::processEvents();
    const bool loaded = window.Load();
    EXPECT_EQ(loaded, QLatin1String(key) != QLatin1String("DA2 D2A"));
    // Only a page that was loaded is unloaded; the one whose Load failed just goes out of scope
    // with its window.
    if (loaded) window.Unload();
  }
  ASSERT_FALSE(dialogs().msgBoxes.empty());
  const QString message = dialogs().msgBoxes.front().text;
  EXPECT_TRUE(message.contains(QStringLiteral("GE15D2A.MMF"))) << message.toStdString();
  EXPECT_EQ(dialogs().msgBoxes.size(), 1u);
  // The form's other page, whose layout was not removed, must still be in the catalogue after the
  // failed load.
  EXPECT_NE(core::gTaxForms().Item(QStringLiteral("DA2 D2B")), nullptr);
}

}  // namespace
