// The page reader on the fixture page with every element class and directive.
#include "core/Felder.h"
#include "core/LinkedFields.h"
#include "core/Texts.h"
#include "forms/MmfFile.h"
#include "forms/PageContent.h"
#include "forms/PageReading.h"
#include "platform/Paths.h"
#include "tests/forms/FormsFixture.h"
#include "tests/forms/PageRecorders.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

using forms::Options;
using forms::PageContent;
using forms_testing::install;
using forms_testing::RecordingBarcodes;
using forms_testing::RecordingCanton;
using forms_testing::RecordingSchedules;

// Gives the first icon with this name, or nullptr. The pointer leads into colOptions itself, so it
// holds only while that collection is neither changed nor destroyed.
const Options* iconNamed(const PageContent& page, const QString& dialogName) {
  for (const Options& icon : page.colOptions)
    if (icon.DialogName == dialogName) return &icon;
  return nullptr;
}

// The slots of imgOptions count from 1, so the slot is the icon's offset in colOptions plus one.
// The icon must come from the same page and must not be null, which is why the tests assert the
// pointer first.
int slotOf(const PageContent& page, const Options* icon) { return static_cast<int>(icon - page.colOptions.data()) + 1; }

// Sets up a whole page read: recorders in place of the canton layer, the schedules and the barcode
// routines, the FULL fixture page, its picture, a client and linked fields. GoogleTest builds a
// new fixture object for each test, so page and result start fresh, while the settings made
// through core and forms are reached through global functions and are therefore set again here.
class ReadFullPage : public forms_testing::FormsFixture {
 protected:
  void SetUp() override {
    FormsFixture::SetUp();
    // The setter takes over the recorder, and the fixture keeps only a plain pointer for looking
    // at the recorded calls. It must not delete it, and the pointer is good only while that
    // recorder stays installed.
    canton = &install<RecordingCanton>(core::setCantonLayer);
    schedules = &install<RecordingSchedules>(forms::setPageSchedules);
    barcodes = &install<RecordingBarcodes>(forms::setBarcodeRoutines);
    // The keys are the kind and the three-digit index, as the recorder builds them; a field not
    // listed here gets an empty attribute.
    canton->attributes = {{QStringLiteral("VA073"), QStringLiteral("#OL")}, {QStringLiteral("VN012"), QStringLiteral("#OL")}};
    usePage(QStringLiteral("FULL"));
    writePicture(QStringLiteral("logo.bmp"), Qt::red);
    setClient(QStringLiteral("..."), QStringLiteral("756.12"), QStringLiteral("123.456.789.01"));
    core::gProjekt().PDFSteuertipp = QStringLiteral("Spartipps.pdf");
    core::LinkedFields& links = core::gLinkedFields();
    // The links cover one case each: A065 leads to the page being read, A070 and N070 sit at one
    // spot with different targets, and A071 repeats the target of A070. A074 names a schedule,
    // A075 a form that is not registered, and R001 belongs to a VR field. Seven links end up as
    // three icons.
    links.Add(QStringLiteral("A065"), QStringLiteral("GHS GHB    GHS GHA"), {}, 0, 0, false, 1, 0, false, 0);
    links.Add(QStringLiteral("A070"), QStringLiteral("GHS GHB"), {}, 0, 0, false, 1, 0, false, 0);
    links.Add(QStringLiteral("N070"), QStringLiteral("ghs ghc"), {}, 0, 0, false, 1, 0, false, 0);
    links.Add(QStringLiteral("A071"), QStringLiteral("GHS GHB"), {}, 0, 0, false, 1, 0, false, 0);
    links.Add(QStringLiteral("A074"), QStringLiteral("AUFSTELLUNGWJV WJAVN065"), {}, 0, 0, false, 1, 0, false, 0);
    links.Add(QStringLiteral("A075"), QStringLiteral("XXS XXA"), {}, 0, 0, false, 1, 0, false, 0);
    links.Add(QStringLiteral("R001"), QStringLiteral("GHS GHB"), {}, 0, 0, false, 1, 0, false, 0);
    // Only this target is registered with a caption, so the tool tip of a link to GHS GHB can be
    // built from it.
    core::TaxForm& linked = core::gTaxForms().Add(QStringLiteral("GHS GHB"));
    linked.Caption = QStringLiteral("Hauptformular");
    linked.Caption2 = QStringLiteral("(S. 2)");
  }

  // The format is given explicitly, so the file is a BMP whatever the case of its extension. The
  // colour tells the tests which of two pictures was loaded.
  void writePicture(const QString& name, Qt::GlobalColor colour) const {
    QImage image(4, 3, QImage::Format_RGB32);
    image.fill(colour);
    image.save(dir() + QStringLiteral("mmf/") + name, "BMP");
  }

  // Clears the fields before adding the three numbers, so that a loop can set one client after
  // another without values of the previous case remaining.
  static void setClient(const QString& newAhv, const QString& ahv, const QString& registerNr) {
    core::resetFelder();
    core::gFelder().Add(QStringLiteral("NeueAHVNrST"), newAhv);
    core::gFelder().Add(QStringLiteral("AHVNrSt"), ahv);
    core::gFelder().Add(QStringLiteral("RegisterNr"), registerNr);
  }

  // Reads into the shared page and keeps the result, so that tests can look at the warnings
  // afterwards. The error is dereferenced only when the expectation fails, that is, when there is
  // one. A failure here does not end the test. Tests that need a second read use a PageContent of
  // their own.
  forms::ReadMMFResult read() {
    result = page.ReadMMF();
    EXPECT_FALSE(result.error) << result.error->toStdString();
    return result;
  }

  RecordingCanton* canton = nullptr;
  RecordingSchedules* schedules = nullptr;
  RecordingBarcodes* barcodes = nullptr;
  PageContent page;
  forms::ReadMMFResult result;
};

TEST_F(ReadFullPage, PutsEveryRecordIntoItsCollectionUpToTheEmptyRecord) {
  // Values other than zero, so that the zeros expected after the read prove that ReadMMF resets
  // both offsets.
  page.diff_X_VD = 3;
  page.diff_Y_VD = 4;
  read();
  EXPECT_TRUE(result.warnings.isEmpty()) << result.warnings.join(u'\n').toStdString();
  EXPECT_EQ(page.colTexte.size(), 3u);
  EXPECT_EQ(page.colTexte2.size(), 2u);
  EXPECT_EQ(page.colLinien.size(), 4u);   // types 10, 12, 15, 19
  EXPECT_EQ(page.colLinien2.size(), 4u);  // types 20, 29, 90, 91
  EXPECT_EQ(page.colOvale.size(), 2u);
  EXPECT_EQ(page.colBilder.size(), 7u);
  EXPECT_EQ(page.imgBilder.count(), 7);
  EXPECT_EQ(page.colVA.count(), 12);
  EXPECT_EQ(page.colVN.count(), 6);
  EXPECT_EQ(page.colVR.count(), 1);
  EXPECT_FALSE(page.colVA.contains(QStringLiteral("099")));  // after the empty record
  EXPECT_FLOAT_EQ(page.diff_X_VD, 0);
  EXPECT_FLOAT_EQ(page.diff_Y_VD, 0);
  // The busy state is switched on once and off once for the whole read.
  EXPECT_EQ(dialogs().busyChanges, (std::vector<bool>{true, false}));

  EXPECT_FLOAT_EQ(page.colTexte[0].PrintFontRaise, 1.5f);
  EXPECT_EQ(page.colTexte[1].Printable, 3);
  EXPECT_FLOAT_EQ(page.colTexte[2].Letterspacing, 1.1f);
  EXPECT_EQ(page.colTexte[2].TextRuns(), "000010000400006000050001200004");
  EXPECT_EQ(page.colTexte2[0].Escapement, 900);
  EXPECT_EQ(page.colTexte2[0].FontBold(), 700);
  EXPECT_EQ(page.colTexte2[1].Text, "Two\r\nlines");
  EXPECT_EQ(page.colTexte2[1].FontBold(), 400);
  EXPECT_EQ(page.colLinien[1].DrawStyle, 1);  // conversion error
  EXPECT_EQ(page.colLinien[2].DrawStyle, 5);  // equal colours
  EXPECT_EQ(page.colLinien[3].DrawStyle, 2);
  EXPECT_EQ(page.colLinien2[0].Width(), 1);
  EXPECT_EQ(page.colLinien2[0].FillStyle(), 0);
  EXPECT_EQ(page.colLinien2[3].Printable, 3);
  EXPECT_EQ(page.colOvale[0].DrawStyle(), 1);  // equal colours keep their own style
  EXPECT_EQ(page.colOvale[1].DrawStyle(), 0);

  const forms::Eingaben& related = page.colVN.item(QStringLiteral("014"));
  EXPECT_EQ(related.RelatedForm, "rel|#OL|40000");
  EXPECT_EQ(related.BackColor, forms::Eingaben::kInputBlue);
  EXPECT_EQ(page.colVN.item(QStringLiteral("015")).NoOfIntegers(), 10);
  EXPECT_EQ(page.colVN.item(QStringLiteral("015")).NoOfDigits(), 2);
  EXPECT_EQ(page.colVR.item(QStringLiteral("001")).Defaults, "#NOPRINT");
}

// The caches are sized by the highest index and not by the number of fields, so that a field's
// index can serve directly as subscript. The six VN fields reach up to 70 and need 71 entries,
// with 0 counted; the twelve VA fields reach 500 and need 501.
TEST_F(ReadFullPage, SizesTheDrawnTextCachesToTheHighestIndexOfEachKind) {
  read();
  EXPECT_EQ(page.HighestVA, 500);
  EXPECT_EQ(page.HighestVN, 70);
  EXPECT_EQ(page.HighestVR, 1);
  EXPECT_EQ(page.arrDrawnVA.size(), 501u);
  EXPECT_EQ(page.arrDrawnVN.size(), 71u);
  EXPECT_EQ(page.arrDrawnVR.size(), 2u);
  EXPECT_TRUE(std::all_of(page.arrDrawnVA.begin(), page.arrDrawnVA.end(), [](const QString& s) { return s.isEmpty(); }));
}

TEST_F(ReadFullPage, AsksTheCantonLayerAndTheSchedulesForEveryField) {
  read();
  // One call for each field on the page: 12 VA, 6 VN and 1 VR make 19. The canton layer gets the
  // index as a number, so it is recorded as 65, while the schedules get a key with the index in
  // three digits, 065.
  EXPECT_EQ(canton->optionChecks.size(), 19);
  EXPECT_EQ(canton->optionChecks.first(), "GHA VA 65");
  EXPECT_TRUE(canton->optionChecks.contains(QStringLiteral("GHA VR 1")));
  EXPECT_EQ(schedules->keys.size(), 19);
  EXPECT_EQ(schedules->keys.first(), "GHSGHAVA065");
  EXPECT_TRUE(schedules->keys.contains(QStringLiteral("GHSGHAVR001")));
  for (const forms::Eingaben& field : page.colVA) {
    EXPECT_FALSE(field.NotPrintOnForm);
    EXPECT_FALSE(field.PrintWithForm);
  }
}

TEST_F(ReadFullPage, TheCantonsAttributeGoesInFrontOfATextFieldsHashAAndReplacesOtherDefaults) {
  read();
  // The field's own #A survives behind the canton's #OL and also stays in Ziffern. For VN012 the
  // canton's attribute stands alone. Both fields have an icon afterwards, so an attribute that
  // comes from the canton counts for the icons as well.
  EXPECT_EQ(page.colVA.item(QStringLiteral("073")).Defaults, "#OL#A");
  EXPECT_EQ(page.colVA.item(QStringLiteral("073")).Ziffern, "#A");
  EXPECT_EQ(page.colVN.item(QStringLiteral("012")).Defaults, "#OL");
  EXPECT_NE(iconNamed(page, QStringLiteral("DLGGHVA073_0")), nullptr);
  EXPECT_NE(iconNamed(page, QStringLiteral("DLGGHVN012_0")), nullptr);
}

// The icons are squares as high as their field, here 5, with a gap of a tenth of that. To the left
// or above, the icon starts 1.1 times its size before the field's edge, 30 - 5.5 = 24.5; to the
// right or below, it starts 0.5 past the edge, 150 + 0.5 = 150.5. The positions are compared with
// a tolerance because the factor has no exact float value.
TEST_F(ReadFullPage, PlacesOptionIconsBesideTheirFieldsSizedByTheFieldHeight) {
  read();
  struct Case {
    const char* dialog;
    float x;
    float y;
    bool visible;
  };
  const Case cases[] = {
      {"DLGGHVA065_0", 30 - 5.5f, 60, true},    // #OL
      {"DLGGHVA066_0", 150 + 0.5f, 60, true},   // #OR
      {"DLGGHVA067_0", 30, 80 - 5.5f, true},    // #OO
      {"DLGGHVA068_0", 100, 85 + 0.5f, true},   // #OU
      {"DLGGHVA069_0", 30 - 5.5f, 100, true},   // #C1,C1#OL
      {"DLGGHVA072_0", 100 - 5.5f, 100, false}, // #OLxFALSE
      {"DLGGHVN014_0", 100 - 5.5f, 130, true},
  };
  for (const Case& c : cases) {
    const Options* icon = iconNamed(page, QString::fromLatin1(c.dialog));
    ASSERT_NE(icon, nullptr) << c.dialog;
    EXPECT_NEAR(icon->X, c.x, 1e-4) << c.dialog;
    EXPECT_NEAR(icon->Y, c.y, 1e-4) << c.dialog;
    EXPECT_FLOAT_EQ(icon->Width, 5) << c.dialog;
    EXPECT_FLOAT_EQ(icon->Height, 5) << c.dialog;
    EXPECT_EQ(icon->Visible, c.visible) << c.dialog;
    EXPECT_EQ(icon->SeitIndex, 0) << c.dialog;
    EXPECT_TRUE(page.imgOptions(slotOf(page, icon)).toolTip.isEmpty()) << c.dialog;
  }
  const Options& first = *iconNamed(page, QStringLiteral("DLGGHVA065_0"));
  EXPECT_EQ(first.FeldType, "VA");
  EXPECT_EQ(first.FeldIndex, 65);
  EXPECT_EQ(first.key, "A065");
  // The field carries the name of its icon, which links the two in the other direction.
  EXPECT_EQ(page.colVA.item(QStringLiteral("065")).DialogName, "DLGGHVA065_0");
  // Each icon needs exactly one image, or the slot numbers would no longer match the positions in
  // colOptions.
  EXPECT_EQ(page.imgOptions.count(), static_cast<int>(page.colOptions.size()));
  EXPECT_EQ(iconNamed(page, QStringLiteral("DLGGHVN013_0")), nullptr);  // "##" has no icon
}

TEST_F(ReadFullPage, ATipIconSitsAtTheRightEdgeOnlyWhileTheTipsDocumentIsSet) {
  read();
  const Options* tip = iconNamed(page, QStringLiteral("TIPX"));
  ASSERT_NE(tip, nullptr);
  // The tip icon ignores its field's horizontal position: on a page 210 wide and with size 5 it
  // starts at 204.5, which leaves 0.5 to the edge. Only the height on the page comes from the
  // field.
  EXPECT_NEAR(tip->X, 210 - 5.5f, 1e-4);
  EXPECT_FLOAT_EQ(tip->Y, 160);
  EXPECT_TRUE(tip->Visible);
  EXPECT_EQ(tip->FeldType, "VN");
  EXPECT_EQ(page.imgOptions(slotOf(page, tip)).toolTip, core::GetSprachText(QStringLiteral("Fiskaro Spartipps")));
  // Without this check the comparison above would also pass if both texts were empty.
  EXPECT_FALSE(page.imgOptions(slotOf(page, tip)).toolTip.isEmpty());

  // The second read goes into a new PageContent, so the icon of the first read can't be found by
  // mistake.
  core::gProjekt().PDFSteuertipp.clear();
  PageContent without;
  ASSERT_FALSE(without.ReadMMF().error);
  EXPECT_EQ(iconNamed(without, QStringLiteral("TIPX")), nullptr);
}

TEST_F(ReadFullPage, LinkedFieldsAtOneSpotShareOneIconAndTheSameTargetIsDropped) {
  read();
  // The name is AUF followed by the targets, joined by a bar. A070 brings GHS GHB, N070 adds its
  // target in capitals, and A071 adds nothing because GHS GHB is already there. The field and
  // LinkedForm stay those of the first link, A070.
  const Options* shared = iconNamed(page, QStringLiteral("AUFGHS GHB|GHS GHC"));
  ASSERT_NE(shared, nullptr);
  EXPECT_EQ(shared->LinkedForm, "GHS GHB");
  EXPECT_NEAR(shared->X, 210 - 5.5f, 1e-4) << "wholly on the page";
  EXPECT_FLOAT_EQ(shared->Y, 200);
  EXPECT_EQ(shared->FeldType, "VA");
  EXPECT_EQ(shared->FeldIndex, 70);
  EXPECT_EQ(shared->SeitIndex, slotOf(page, shared));
  EXPECT_EQ(page.imgOptions(slotOf(page, shared)).toolTip, "Hauptformular (S. 2)");

  // The leading AUFSTELLUNG of the link's target is replaced by the prefix AUF. Such a link has a
  // fixed text as its tool tip instead of a form's caption.
  const Options* schedule = iconNamed(page, QStringLiteral("AUFWJV WJAVN065"));
  ASSERT_NE(schedule, nullptr);
  EXPECT_EQ(page.imgOptions(slotOf(page, schedule)).toolTip,
            core::GetSprachText(QStringLiteral("Verzweigen zu den Beiblätter")));
  // A target that is not registered still gets its icon, only without a tool tip.
  const Options* unknown = iconNamed(page, QStringLiteral("AUFXXS XXA"));
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(page.imgOptions(slotOf(page, unknown)).toolTip.isEmpty());

  int links = 0;
  for (const Options& icon : page.colOptions) {
    if (!icon.DialogName.startsWith(QLatin1String("AUF"))) continue;
    ++links;
    EXPECT_NE(icon.FeldType, "VR");
    EXPECT_NE(icon.FeldIndex, 65);  // its link leads to its own page
  }
  EXPECT_EQ(links, 3);
}

// A link icon moves from the margin to its field's right where the icon and the context button
// past it find free room; where a text stands there, it stays in the margin.
TEST(LinkIcons, StandBesideTheirFieldWhereThePageLeavesRoom) {
  // The page is put together by hand and no description is read, so only the placing step is
  // tested. Both fields end at 80 and both icons start in the margin at 210 - 4.95 = 205.05; the
  // fields differ only in index and height on the page.
  PageContent page;
  const auto addField = [&](int index, float y) {
    auto field = std::make_unique<forms::Eingaben>();
    field->Name = QStringLiteral("VN");
    field->Index = static_cast<std::int16_t>(index);
    field->X = 20;
    field->X2 = 80;
    field->Y = y;
    field->Y2 = y + 4.5f;
    page.colVN.add(std::move(field), QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')));
    Options icon;
    icon.DialogName = QStringLiteral("AUFGHS GHC");
    icon.FeldType = QStringLiteral("VN");
    icon.FeldIndex = static_cast<std::int16_t>(index);
    icon.key = QStringLiteral("N%1").arg(index, 3, 10, QLatin1Char('0'));
    icon.Width = icon.Height = 4.5f;
    icon.X = 210 - 1.1f * 4.5f;
    icon.Y = y;
    icon.Visible = true;
    page.colOptions.push_back(icon);
  };
  addField(0, 30);
  addField(1, 40);
  forms::Texte inTheWay;
  // The icon beside the field would cover 80.45 to 84.95 and so would not touch this text, which
  // starts at 88. It is the context button past the icon that lacks room. The text lies in the row
  // of field 1 only, so field 0 is not affected.
  inTheWay.X = 88;
  inTheWay.X2 = 120;
  inTheWay.Y = 40;
  inTheWay.Y2 = 44.5f;
  inTheWay.Text = QStringLiteral("Übertrag");
  page.colTexte.push_back(inTheWay);

  forms::reading::placeLinkIconsBesideFields(page);
  EXPECT_NEAR(page.colOptions[0].X, 80 + 0.45, 1e-4) << "beside its field";
  EXPECT_NEAR(page.colOptions[1].X, 210 - 1.1 * 4.5, 1e-4) << "a text takes the button's room: the margin";
  // linkIconBeside must agree with the placement: true for the icon that moved and false for the
  // one left in the margin.
  EXPECT_TRUE(forms::reading::linkIconBeside(page, *page.colVN.find(QStringLiteral("000"))));
  EXPECT_FALSE(forms::reading::linkIconBeside(page, *page.colVN.find(QStringLiteral("001"))));
}

// The first read finds no content, asks the canton layer once and stores the answer in
// gBarcodeFile. The second read finds "kept" there and must neither ask again nor overwrite it, so
// the call count stays at 1. The second read also has PDF417 on, and then the two placeholders in
// slots 6 and 7 are not stretched, while the picture in slot 1 is.
TEST_F(ReadFullPage, TheBarcodeContentIsFetchedOnceAndOnlyWhenEmpty) {
  read();
  EXPECT_EQ(canton->barcodeCalls, 1);
  EXPECT_EQ(forms::pageGlobals().gBarcodeFile, "the return's content");
  EXPECT_TRUE(page.imgBilder(6).stretched);
  EXPECT_TRUE(page.imgBilder(6).file.isEmpty());
  EXPECT_EQ(page.imgBilder(6).tag, "BARCODE1");

  forms::pageGlobals().gBarcodeFile = QStringLiteral("kept");
  core::gProjekt().PDF417 = true;
  PageContent again;
  ASSERT_FALSE(again.ReadMMF().error);
  EXPECT_EQ(canton->barcodeCalls, 1);
  EXPECT_EQ(forms::pageGlobals().gBarcodeFile, "kept");
  EXPECT_FALSE(again.imgBilder(6).stretched);
  EXPECT_FALSE(again.imgBilder(7).stretched);
  EXPECT_TRUE(again.imgBilder(7).border);
  EXPECT_TRUE(again.imgBilder(1).stretched);
}

TEST_F(ReadFullPage, WithoutPdf417TheBarcodePlaceholdersShowTheCantonsAztecData) {
  core::gProjekt().PDF417 = false;
  // String 1 serves the first placeholder of page A and string 11 the second placeholder of a
  // later page. The gaps show that a placeholder without a string gets no file.
  canton->aztecData = {{1, QStringLiteral("<r>1</r>")}, {11, QStringLiteral("<r>11</r>")}};
  read();
  EXPECT_TRUE(barcodes->drawn.contains(QStringLiteral("aztec:<r>1</r>")));
  EXPECT_TRUE(page.imgBilder(6).file.endsWith(QLatin1String("/barcode1.png")));
  EXPECT_TRUE(page.imgBilder(7).file.isEmpty()) << "no second data string";

  // On a page after A the placeholders take the strings from the tenth on.
  barcodes->drawn.clear();
  core::gTaxForm().page = QStringLiteral("B");
  // The name of the description contains the page code, GE15GHA.MMF for page A, so the fixture
  // page has to be set up again under page B.
  usePage(QStringLiteral("FULL"));
  PageContent later;
  ASSERT_FALSE(later.ReadMMF().error);
  EXPECT_TRUE(barcodes->drawn.contains(QStringLiteral("aztec:<r>11</r>")));
  EXPECT_FALSE(barcodes->drawn.contains(QStringLiteral("aztec:<r>1</r>")));
  // Here placeholder 1 asks for string 10, which is not set, and placeholder 2 for string 11. The
  // picture is therefore in slot 7, and its file is numbered by the placeholder and not by the
  // string.
  EXPECT_TRUE(later.imgBilder(7).file.endsWith(QLatin1String("/barcode2.png")));
}

TEST_F(ReadFullPage, TheSocialSecurityNumberIsRenderedWithoutPointsAndPaddedTo11Digits) {
  // The new number comes first, but "..." is empty once its points are removed, so the old number
  // is used. 756.12 becomes 75612 and gets six zeros on the right to reach 11 digits; the 13
  // digits of a new number are longer and stay as they are.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"...", "756.12", "75612000000"},
      {"", " 756.12 ", "75612000000"},
      {"756.1234.5678.97", "756.12", "7561234567897"},
  };
  for (const auto& [newAhv, ahv, content] : cases) {
    setClient(QString::fromUtf8(newAhv), QString::fromUtf8(ahv), QStringLiteral("12345678901"));
    // The recorder outlives the single read, so without clearing it, first() would still show the
    // symbol of the previous case.
    barcodes->drawn.clear();
    PageContent again;
    ASSERT_FALSE(again.ReadMMF().error);
    ASSERT_FALSE(barcodes->drawn.isEmpty());
    EXPECT_EQ(barcodes->drawn.first(), QStringLiteral("128:") + QString::fromUtf8(content));
    EXPECT_EQ(again.imgBilder(2).file, forms::Code128WmfPath(QString::fromUtf8(content)));
    EXPECT_FALSE(again.imgBilder(2).image.isNull());
  }
}

TEST_F(ReadFullPage, AnInvalidRegisterNumberIsReportedAndStillRendered) {
  const QString message = core::GetSprachText(QStringLiteral("Ungültige Kapitelnummer"));
  // Points, slashes and blanks are removed before the check. 11 and 17 digits are accepted; 10
  // digits, a letter or an empty number are reported. An invalid number is still drawn as it is,
  // and an empty one as a question mark. Silent mode suppresses only the message, not the symbol.
  const std::tuple<const char*, bool, const char*, bool> cases[] = {
      // register number, silent, rendered content, reported
      {"123.456.789.01", false, "12345678901", false},
      {"1234/5678.901.234 567", false, "12345678901234567", false},
      {"1234567890", false, "1234567890", true},
      {"", false, "?", true},
      {"12345678901x", false, "12345678901x", true},
      {"1234567890", true, "1234567890", false},
  };
  for (const auto& [number, silent, content, reported] : cases) {
    setClient({}, QStringLiteral("756"), QString::fromUtf8(number));
    forms::printRun().gSilentMessages = silent;
    dialogs().msgBoxes.clear();
    // An answer is queued only where a message box is expected, so none is left over for the next
    // case.
    if (reported) dialogs().msgBoxAnswers.push_back(1);
    barcodes->drawn.clear();
    PageContent again;
    ASSERT_FALSE(again.ReadMMF().error);
    EXPECT_TRUE(barcodes->drawn.contains(QStringLiteral("aztec:") + QString::fromUtf8(content))) << number;
    // An ASSERT, since front() below needs at least one box.
    ASSERT_EQ(dialogs().msgBoxes.size(), reported ? 1u : 0u) << number;
    if (reported) {
      EXPECT_EQ(dialogs().msgBoxes.front().text, message);
    }
    EXPECT_TRUE(again.imgBilder(5).file.endsWith(QLatin1String("/NDC.png"))) << number;
  }
}

TEST_F(ReadFullPage, LinearBarcodesAreDrawnOnlyForAContent) {
  read();
  // The recorder's linear contents are still empty here, so nothing is drawn for slots 3 and 4 and
  // they get no file.
  EXPECT_EQ(barcodes->drawn.filter(QStringLiteral("39:")).size(), 0);
  EXPECT_EQ(barcodes->drawn.filter(QStringLiteral("128:")).size(), 1);  // the social-security number
  EXPECT_TRUE(page.imgBilder(3).file.isEmpty());
  EXPECT_TRUE(page.imgBilder(4).file.isEmpty());

  barcodes->code39 = QStringLiteral("GHA15");
  barcodes->code128 = QStringLiteral("GHA/15");
  PageContent again;
  ASSERT_FALSE(again.ReadMMF().error);
  EXPECT_TRUE(barcodes->drawn.contains(QStringLiteral("39:GHA15")));
  EXPECT_TRUE(barcodes->drawn.contains(QStringLiteral("128:GHA/15")));
  EXPECT_EQ(again.imgBilder(3).file, forms::Code39WmfPath(QStringLiteral("GHA15")));
  // The symbol is drawn with the slash in its content, but the file name leaves it out, because a
  // slash would separate folders: GHA/15 gives GHA15.png.
  EXPECT_TRUE(again.imgBilder(4).file.endsWith(QLatin1String("/GHA15.png")));
  EXPECT_FALSE(again.imgBilder(4).image.isNull());
}

TEST_F(ReadFullPage, APictureTakesItsTurnedVariantWhenItExists) {
  read();
  EXPECT_TRUE(page.imgBilder(1).file.endsWith(QLatin1String("/logo.bmp")));
  EXPECT_EQ(page.imgBilder(1).tag, "logo.bmp");
  EXPECT_TRUE(page.imgBilder(1).border);
  EXPECT_FALSE(page.imgBilder(1).visible);
  EXPECT_EQ(page.imgBilder(1).image.pixelColor(0, 0), QColor(Qt::red));

  // The variant letter goes between name and extension, so logo.bmp with G leads to LOGOG.BMP.
  // That file does not exist yet, and the read falls back to the plain picture.
  forms::printRun().gPictureVariant = QStringLiteral("G");
  PageContent plain;
  ASSERT_FALSE(plain.ReadMMF().error);
  EXPECT_TRUE(plain.imgBilder(1).file.endsWith(QLatin1String("/logo.bmp")));

  writePicture(QStringLiteral("LOGOG.BMP"), Qt::green);
  PageContent turned;
  ASSERT_FALSE(turned.ReadMMF().error);
  EXPECT_TRUE(turned.imgBilder(1).file.endsWith(QLatin1String("/LOGOG.BMP")));
  EXPECT_EQ(turned.imgBilder(1).image.pixelColor(0, 0), QColor(Qt::green));
}

TEST_F(ReadFullPage, AMissingPictureIsAWarningThatNamesItAndTheRestIsRead) {
  QFile::remove(dir() + QStringLiteral("mmf/logo.bmp"));
  writeFile(QStringLiteral("mmf/broken.bmp"), "not a picture");
  read();
  // A missing picture costs one warning with its full path and no error. Its record stays in
  // colBilder with an empty file, so the pictures after it keep their slots.
  ASSERT_EQ(result.warnings.size(), 1);
  EXPECT_TRUE(result.warnings.front().contains(dir() + QStringLiteral("mmf/logo.bmp"))) << result.warnings.front().toStdString();
  EXPECT_TRUE(page.imgBilder(1).file.isEmpty());
  EXPECT_EQ(page.colVA.count(), 12);
  EXPECT_EQ(page.colBilder.size(), 7u);
}

// Installs no recorders and lays down no description; the first test relies on that, and the
// others provide their own.
class ReadPageFailures : public forms_testing::FormsFixture {};

TEST_F(ReadPageFailures, AMissingOrDamagedDescriptionIsAnErrorThatNamesTheFile) {
  PageContent missing;
  const auto none = missing.ReadMMF();
  ASSERT_TRUE(none.error);
  EXPECT_TRUE(none.error->contains(dir() + QStringLiteral("mmf/GE15GHA.MMF"))) << none.error->toStdString();

  usePage(QStringLiteral("DAMAGED"));
  PageContent damaged;
  const auto broken = damaged.ReadMMF();
  ASSERT_TRUE(broken.error);
  EXPECT_TRUE(broken.error->contains(dir() + QStringLiteral("mmf/GE15GHA.MMF"))) << broken.error->toStdString();
  // The message names the place of the damage as well as the file; records are counted from 1, as
  // the test with the doubled key shows.
  EXPECT_TRUE(broken.error->contains(QLatin1String("record 3"))) << broken.error->toStdString();
  EXPECT_TRUE(broken.error->contains(QLatin1String("18 columns"))) << broken.error->toStdString();
}

TEST_F(ReadPageFailures, ACutFileAndATwiceUsedKeyAreDamagedRecords) {
  // Both records have the key 001 in the VN collection. The second one is an error and neither
  // replaces the first nor is dropped silently.
  writeFile(QStringLiteral("mmf/GE15GHA.MMF"),
            forms::mmf::writeRecords({{{}, "81|VN|001|0|0|0|0|2|one |one |8|0|-1||"},
                                      {{}, "81|VN|001|0|0|0|0|2|one |one |8|0|-1||"}}));
  PageContent twice;
  const auto duplicate = twice.ReadMMF();
  ASSERT_TRUE(duplicate.error);
  EXPECT_TRUE(duplicate.error->contains(QLatin1String("record 2"))) << duplicate.error->toStdString();

  const QByteArray whole = forms::mmf::writeRecords({{{}, "00|0|0|0|0|0|Arial|9|0|0|x|400|0|0|0|0||0|0|0"}, {{}, "00|a"}});
  // Losing the last byte damages only the last record, so the first one is still read and the
  // error names record 2.
  writeFile(QStringLiteral("mmf/GE15GHA.MMF"), whole.chopped(1));
  PageContent cut;
  const auto truncated = cut.ReadMMF();
  ASSERT_TRUE(truncated.error);
  EXPECT_TRUE(truncated.error->contains(QLatin1String("record 2"))) << truncated.error->toStdString();
}

TEST_F(ReadPageFailures, TheDescriptionIsFoundWithoutRegardToCaseAndOfTheNextYearWithTheMarker) {
  writeFile(QStringLiteral("mmf/ge15gha.mmf"), forms::mmf::writeRecords({{{}, "81|VN|001|0|0|0|0|2|one |one |8|0|-1||"}}));
  writeFile(QStringLiteral("mmf/GE16GHA.MMF"), forms::mmf::writeRecords({{{}, "81|VN|002|0|0|0|0|2|one |one |8|0|-1||"}}));
  platform::setProgramFolder(dir());
  // Resets the program folder when the test ends, also when an ASSERT leaves it early. The pointer
  // to this is never used; it only has to be non-null, because unique_ptr does not call its
  // deleter for null.
  const std::unique_ptr<void, void (*)(void*)> restore(this, [](void*) { platform::setProgramFolder({}); });
  PageContent thisYear;
  ASSERT_FALSE(thisYear.ReadMMF().error);
  EXPECT_TRUE(thisYear.colVN.contains(QStringLiteral("001")));

  // The marker counts by its presence alone, as it is empty. The file of year 16 was already there
  // during the first read, which still took year 15, so only the marker makes the difference.
  writeFile(QStringLiteral("vorversion_uj.txt"), "");
  PageContent nextYear;
  ASSERT_FALSE(nextYear.ReadMMF().error);
  EXPECT_TRUE(nextYear.colVN.contains(QStringLiteral("002")));
}

TEST_F(ReadPageFailures, TypeCodesChooseTheCollectionAndUnknownTypesAreSkipped) {
  const char* text = "|0|0|0|0|0|Arial|9|0|0|x|400|0|0|0|0||0|0|0";
  const char* line = "|0|0|1|1|1|0|0|1|0|0";
  writeFile(QStringLiteral("mmf/GE15GHA.MMF"),
            forms::mmf::writeRecords({{{}, QByteArray("0|") + text},
                                      {{}, QByteArray(" 0") + text},
                                      {{}, QByteArray("00") + text},
                                      {{}, QByteArray("05|1|2|3")},
                                      {{}, QByteArray("19") + line},
                                      {{}, QByteArray("20") + line},
                                      {{}, QByteArray("90") + line},
                                      {{}, QByteArray("91") + line},
                                      {{}, QByteArray("50|1|2|3")},
                                      {{}, QByteArray("81|VN|065|1|2|3|4|2|one |one |8|0|-1||")},
                                      {{}, QByteArray("00|   ")},
                                      {{}, QByteArray("00") + text}}));
  PageContent page;
  ASSERT_FALSE(page.ReadMMF().error);
  // Four text records are written, but the last one follows a record with nothing but blanks,
  // which ends the reading. The types 05 and 50 are skipped without an error although they have
  // only four columns.
  EXPECT_EQ(page.colTexte.size(), 3u);
  EXPECT_EQ(page.colLinien.size(), 1u);
  EXPECT_EQ(page.colLinien2.size(), 3u);
  ASSERT_TRUE(page.colVN.contains(QStringLiteral("065")));
  EXPECT_EQ(page.colVN.item(QStringLiteral("065")).Index, 65);
}

TEST_F(ReadPageFailures, ALandscapePagePlacesTipIconsAtItsWiderEdge) {
  core::gProjekt().PDFSteuertipp = QStringLiteral("Spartipps.pdf");
  setPage(QStringLiteral("GH"), QStringLiteral("B"), 297);
  usePage(QStringLiteral("LANDSCAPE"));
  PageContent page;
  ASSERT_FALSE(page.ReadMMF().error);
  ASSERT_EQ(page.colOptions.size(), 1u);
  EXPECT_EQ(page.colOptions[0].DialogName, "TIPX");
  // The same rule as on an upright page, with the width set for this page: 297 - 5.5 = 291.5
  // instead of 204.5.
  EXPECT_NEAR(page.colOptions[0].X, 297 - 5.5f, 1e-4);
  EXPECT_EQ(page.colOptions[0].SeitIndex, 1);
}

}  // namespace
