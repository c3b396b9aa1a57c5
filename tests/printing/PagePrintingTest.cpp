/*
 * Follows a page from its content to the printer. forms::PrintScale works out the factor, and
 * forms::PrintPage then prepares the paper, calls DrInitShow on the installed print services,
 * draws texts, fields and pictures, and ends, keeps or discards the document. The tests change the
 * content and the globals for form, project, drucker and print run, print, and read the recorder.
 * PagePrintingTest works with the real services, while PageCases swaps in a recording double to
 * see what PrintPage has set at the moment it calls them.
 */
#include "tests/printing/PrintingFixture.h"

#include "core/CantonLayer.h"
#include "core/Drucker.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/PageContent.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "forms/PrintScale.h"
#include "forms/ScreenDrawing.h"
#include "printing/Drucker.h"
#include "printing/PagePrintServices.h"
#include "tests/support/NullSurface.h"

#include <gtest/gtest.h>

namespace printing_tests {
namespace {

struct ScaleCase {
  const char* name;
  const char* kanton;
  const char* form;
  const char* page;
  bool a3;
  double pw, ph;
  double s;
  double offX;
};

TEST(PrintScale, TheFitAndTheFormCantonAndBuildRules) {
  // The plain fit is the smaller ratio, 200 / 210 against 287 / 297, rounded to four places:
  // 0.9524. GE ends lower, at 0.9429, even where a form asks for 0.99, whereas ZH lets VS have its
  // 0.99. The wide row would give 300 / 210, about 1.43, and is held at 1.
  const ScaleCase cases[] = {
      {"GE fit capped", "GE", "GH", "A", false, 200, 287, 0.9429, 0},
      {"ZH keeps the fit", "ZH", "GH", "A", false, 200, 287, 0.9524, 0},
      {"VS 0.99 capped", "GE", "VS", "A", false, 200, 287, 0.9429, 0},
      {"PG 0.99 capped", "GE", "PG", "A", false, 200, 287, 0.9429, 0},
      {"RV 0.99 capped", "GE", "RV", "A", false, 200, 287, 0.9429, 0},
      {"VS 0.99 in an exempt canton", "ZH", "VS", "A", false, 200, 287, 0.99, 0},
      {"LU form SJ", "LU", "SJ", "A", false, 200, 287, 0.9, 0},
      {"GE TR page A", "GE", "TR", "A", false, 200, 287, 0.9, 0},
      {"GE TR page B", "GE", "TR", "B", false, 200, 287, 0.9429, 0},
      {"SZ", "SZ", "GH", "A", false, 200, 287, 0.96, 0},
      {"a wide printable area", "ZH", "GH", "A", false, 300, 400, 1, 0},
      {"A3 half", "GE", "GH", "A", true, 287, 410, 0.9571, -210 - 8},
  };
  for (const ScaleCase& c : cases) {
    forms::ScaleInput in;
    in.a3 = c.a3;
    in.PW = c.pw;
    in.PH = c.ph;
    in.FW = 210;
    in.FH = 297;
    in.topMargin = 4;
    in.leftMargin = 4;
    in.kanton = QLatin1String(c.kanton);
    in.form = QLatin1String(c.form);
    in.page = QLatin1String(c.page);
    // The A3 row begins with an offset of -210 and must end 8 further to the left; the other rows
    // begin and end at 0.
    const forms::ScaleResult r = forms::PrintScale(in, {1, c.a3 ? -210.0 : 0.0, 0, 297, 210});
    // An exact comparison with four decimals works because the result itself is rounded to four
    // places.
    EXPECT_DOUBLE_EQ(r.s, c.s) << c.name;
    EXPECT_DOUBLE_EQ(r.offX, c.offX) << c.name;
  }
}

TEST(PrintScale, TheDuplexTurnKeepsTheRulesFactor) {
  forms::ScaleInput in;
  in.PW = 200;
  in.PH = 287;
  in.FW = 210;
  in.FH = 297;
  in.kanton = QStringLiteral("ZH");
  in.form = QStringLiteral("GH");
  // In the duplex drawing the fit is taken against 297 instead of 210. The fixed 0.9 of form SJ in
  // LU is not replaced by that smaller fit.
  in.duplex = true;
  in.whereToPrint = 2;
  in.R = 2;
  in.O = 1;
  EXPECT_DOUBLE_EQ(forms::PrintScale(in, {}).s, 0.6734);  // 200 / 297
  in.kanton = QStringLiteral("LU");
  in.form = QStringLiteral("SJ");
  EXPECT_DOUBLE_EQ(forms::PrintScale(in, {}).s, 0.9);
}


// Sets up one printable A4 page with a free text and one field, and everything PrintPage reads
// from globals. A test adds to the content or replaces parts of it before it calls print().
class PagePrintingTest : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    core::TaxForm& form = core::gTaxForm();
    form.Name = QStringLiteral("GH");
    form.page = QStringLiteral("A");
    form.DBField = QStringLiteral("GHS");
    form.Width = 210;
    form.Height = 297;
    forms::Texte text;
    text.X = 20;
    text.Y = 30;
    text.X2 = 80;
    text.Y2 = 36;
    text.FontName = QStringLiteral("Arial");
    text.FontSize = 10;
    text.Letterspacing = 1;
    text.Text = QStringLiteral("Steuerpflichtige");
    content.colTexte.push_back(text);
    addField(content.colVA, 1, QStringLiteral("Lumen SA"));
    forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
    // The calibration step without its dialog, as the print dialogs ask for it.
    core::gProjekt().ShowDRInit = 1;
    // Configured first and then handed over. From here on core owns the object, and tests reach it
    // through core::gDrucker().
    auto drucker = std::make_unique<printing::Drucker>();
    drucker->WhereToPrint = 2;
    drucker->setScaleMode(6);
    drucker->setOrientation(1);
    core::setDrucker(std::move(drucker));
  }
  void TearDown() override {
    // Removes the services before the base fixture tears down what they work with.
    forms::setPrintServices(nullptr);
    PrintingFixture::TearDown();
  }
  // The key is the index padded to three digits, so index 2 is found as "002". The row follows
  // from the index as well: index 1 starts at 60 and is 6 high, index 2 starts at 70, so fields
  // with different indexes do not overlap.
  static void addField(core::KeyedCollection<forms::Eingaben>& collection, std::int16_t index, const QString& value,
                       const char* name = "VA") {
    forms::Eingaben field;
    field.Name = QLatin1String(name);
    field.Index = index;
    field.X = 20;
    field.Y = 50 + index * 10;
    field.X2 = 120;
    field.Y2 = field.Y + 6;
    field.Visible = -1;
    field.setValue(value);
    collection.add(std::make_unique<forms::Eingaben>(field), QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')));
  }
  // noEndDoc leaves the document open after the page; otherwise PrintPage finishes it according to
  // WhereToPrint.
  bool print(bool noEndDoc = false) {
    forms::PrintArguments args;
    args.bolNoEndDoc = noEndDoc;
    return forms::PrintPage(content, state, surface, painter, args);
  }
  std::vector<QString> texts() {
    std::vector<QString> result;
    for (const platform::RecordedDraw& draw : recorder().texts()) result.push_back(draw.text);
    return result;
  }
  forms::PageContent content;
  forms::ScreenDrawState state;
  testing_support::NullSurface surface;
  forms::ElementPainter painter;
};

TEST_F(PagePrintingTest, AFullDrawingPrintsTheScaledPageAndEndsTheDocument) {
  ASSERT_TRUE(print());
  ASSERT_EQ(recorder().documents.size(), 1u);
  const platform::RecordedDocument& document = recorder().documents[0];
  EXPECT_TRUE(document.ended);
  ASSERT_EQ(document.pages.size(), 1u);
  EXPECT_EQ(document.job.paperSize, platform::PaperA4);
  EXPECT_EQ(document.job.orientation, 1);
  bool found = false;
  // Only the first text beginning with S is checked, which is enough to prove scale and font: 20 *
  // 0.9429 puts it at about 18.86.
  for (const platform::RecordedDraw& draw : recorder().texts())
    if (draw.text.startsWith(QStringLiteral("S")) && !found) {
      found = true;
      EXPECT_NEAR(draw.rect.x(), 20 * 0.9429, 0.5);
      // The content asks for Arial; the recorder reports the face that is substituted for it.
      EXPECT_EQ(draw.family, QStringLiteral("Liberation Sans"));
    }
  EXPECT_TRUE(found);
  // A value can reach the printer in several pieces, so the texts are joined and stripped of
  // blanks before the search.
  QString all;
  for (const QString& text : texts()) all += text;
  EXPECT_TRUE(all.remove(QLatin1Char(' ')).contains(QStringLiteral("LumenSA"))) << all.toStdString();
  EXPECT_DOUBLE_EQ(forms::printRun().gSheetWidth, 297 * 0.9429);
}

TEST_F(PagePrintingTest, NothingToPrintDiscardsAndAnOpenJobStaysOpen) {
  core::gDrucker()->WhereToPrint = 0;
  ASSERT_TRUE(print());
  // The calibration step begins the data-only document; nothing to print discards it.
  ASSERT_LE(recorder().documents.size(), 1u);
  for (const platform::RecordedDocument& document : recorder().documents) EXPECT_TRUE(document.cancelled && !document.ended);
  EXPECT_FALSE(recorder().documentOpen());
  // Emptied so that documents[0] below belongs to the next print.
  recorder().documents.clear();

  core::gDrucker()->WhereToPrint = 2;
  ASSERT_TRUE(print(true));
  ASSERT_EQ(recorder().documents.size(), 1u);
  EXPECT_FALSE(recorder().documents[0].ended);
  EXPECT_TRUE(recorder().documentOpen());
}

TEST_F(PagePrintingTest, FieldRulesOfTheFullDrawing) {
  content.colVA = core::KeyedCollection<forms::Eingaben>();
  // Character 252 with the default #C has to come out as a plain x. No other text on this page
  // contains an x, so the search below cannot match by accident.
  addField(content.colVA, 2, QString(QChar(252)));
  content.colVA.item(QStringLiteral("002")).Defaults = QStringLiteral("#C");
  addField(content.colVA, 3, QStringLiteral("hidden but with form"));
  content.colVA.item(QStringLiteral("003")).Printable = 3;
  // The field's Printable value of 3 would keep it back; PrintWithForm brings it into the full
  // drawing.
  content.colVA.item(QStringLiteral("003")).PrintWithForm = true;
  addField(content.colVR, 4, QStringLiteral("4711"), "VR");
  content.colVR.item(QStringLiteral("004")).Defaults = QStringLiteral("#NOPRINT");
  addField(content.colVR, 5, QStringLiteral("815"), "VR");
  // The marker must match as a whole: #NOPRINT holds 4711 back, while #NOPRINTX is no such marker
  // and 815 prints.
  content.colVR.item(QStringLiteral("005")).Defaults = QStringLiteral("#NOPRINTX");
  ASSERT_TRUE(print());
  QString all;
  for (const QString& text : texts()) all += text;
  all = all.simplified().remove(QLatin1Char(' '));
  EXPECT_TRUE(all.contains(QStringLiteral("x"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("hiddenbutwithform"))) << all.toStdString();
  EXPECT_FALSE(all.contains(QStringLiteral("4711"))) << all.toStdString();
  EXPECT_TRUE(all.contains(QStringLiteral("815"))) << all.toStdString();
}

TEST_F(PagePrintingTest, NumbersLoseOrChangeTheirApostrophesByCanton) {
  const std::pair<const char*, const char*> cases[] = {{"LU", "1234567"}, {"BS", "1 234 567"}, {"SZ", "1 234 567"}, {"GE", "1'234'567"}};
  for (const auto& [kanton, shown] : cases) {
    core::gProjekt().setKanton(QLatin1String(kanton));
    // Printing rewrites the field's Text in the content itself, so each canton needs a new field.
    // Otherwise LU's "1234567" would be what BS starts from.
    content.colVN = core::KeyedCollection<forms::Eingaben>();
    addField(content.colVN, 7, QStringLiteral("1234567"), "VN");
    content.colVN.item(QStringLiteral("007")).Text = QStringLiteral("1'234'567");
    platform::setCurrentPrinter(std::make_unique<platform::RecordingPrinter>(QStringLiteral("STD")));
    ASSERT_TRUE(print());
    // The change is read from the content, not from the printer: LU drops the apostrophes, BS and
    // SZ put blanks in their place and GE keeps them.
    EXPECT_EQ(content.colVN.item(QStringLiteral("007")).Text, QLatin1String(shown)) << kanton;
  }
}

TEST_F(PagePrintingTest, TheOcrFaceAndTheBoldRightFieldOfTheValuationPage) {
  forms::Texte ocr = content.colTexte.front();
  ocr.FontName = QStringLiteral("OCR A Std");
  ocr.Text = QStringLiteral("1234");
  content.colTexte2.push_back(ocr);
  core::gTaxForm().Name = QStringLiteral("VS");
  addField(content.colVA, 8, QStringLiteral("Wert"));
  ASSERT_TRUE(print());
  // The face changes twice: the content's OCR A Std is rewritten to OCR-B-10 BT, and the printer
  // then reports the family OCR B.
  EXPECT_EQ(content.colTexte2.front().FontName, QStringLiteral("OCR-B-10 BT"));
  bool ocrDrawn = false;
  for (const platform::RecordedDraw& draw : recorder().texts()) ocrDrawn = ocrDrawn || draw.family == QStringLiteral("OCR B");
  EXPECT_TRUE(ocrDrawn);
  const forms::Eingaben& field = content.colVA.item(QStringLiteral("008"));
  // Field 008 was added with neither setting. Printing form VS makes it bold and sets its
  // alignment to 2, and both stay in the content.
  EXPECT_NE(field.FontBold, 0);
  EXPECT_EQ(field.HAlign, 2);
}

TEST_F(PagePrintingTest, PicturesTakeTheTurnedVariantAndABarcodeKeepsItsSize) {
  core::gProjekt().setMMFPfad(dir());
  QImage turned(40, 20, QImage::Format_RGB32);
  turned.fill(Qt::black);
  // Only the variant file exists on disk. The content names logo.bmp, so finding it depends on the
  // U from gPictureVariant being inserted before the extension.
  ASSERT_TRUE(turned.save(dir() + QStringLiteral("logoU.bmp")));
  forms::Bilder logo;
  logo.X = 10;
  logo.Y = 10;
  logo.Width = 50;
  logo.Height = 20;
  logo.Picture = QStringLiteral("logo.bmp");
  forms::Bilder barcode = logo;
  barcode.Y = 100;
  barcode.Picture = QStringLiteral("BARCODE1");
  content.colBilder = {logo, barcode};
  QImage plain(10, 10, QImage::Format_RGB32);
  plain.fill(Qt::white);
  plain.setDotsPerMeterX(23622);  // 600 dpi
  plain.setDotsPerMeterY(23622);
  // One image is loaded for each entry of colBilder, in the same order. The checks below count
  // from 1: 1 is the logo, 2 the barcode.
  content.imgBilder.load().image = plain;
  content.imgBilder.load().image = plain;
  core::gProjekt().PDF417 = true;
  forms::printRun().gPictureVariant = QStringLiteral("U");
  ASSERT_TRUE(print());
  EXPECT_TRUE(content.imgBilder(1).file.endsWith(QStringLiteral("logoU.bmp")));
  std::vector<QRectF> pictures;
  for (const platform::RecordedDraw& draw : recorder().documents[0].pages[0].draws)
    if (draw.kind == platform::RecordedDraw::Picture) pictures.push_back(draw.rect);
  ASSERT_EQ(pictures.size(), 2u);
  // The logo is stretched to its frame, 50 * 0.9429 or about 47.1 mm. The barcode has the same
  // frame but prints its ten pixels at 600 dpi, about 0.42 mm.
  EXPECT_NEAR(pictures[0].width(), 50 * 0.9429, 0.01);
  EXPECT_NEAR(pictures[1].width(), 10 * 25.4 / 600, 0.01);  // its own size
  EXPECT_FALSE(content.imgBilder(2).stretched);
}

TEST_F(PagePrintingTest, AFreeTextOutsideThePrintableAreaIsNamedOnce) {
  core::gProjekt().Sprachwahl = 1;
  core::ValueArray& fpf = core::valueArrays(false).FPF;
  fpf = core::ValueArray(59);
  // The columns are read in threes, x, y and text, so this row holds two free texts: one at 30 and
  // one at 199, too far to the right.
  fpf(0, 0) = QStringLiteral("30");
  fpf(0, 1) = QStringLiteral("100");
  fpf(0, 2) = QStringLiteral("Bemerkung");
  fpf(0, 3) = QStringLiteral("199");
  fpf(0, 4) = QStringLiteral("100");
  fpf(0, 5) = QStringLiteral("Zu weit");
  // The message box takes its answer from this list, so one is queued before printing.
  dialogs().msgBoxAnswers.push_back(1);
  ASSERT_TRUE(print());
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].title, QStringLiteral("Frei plazierbares Feld"));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.contains(QStringLiteral("( Zu weit )")));
  QString all;
  for (const QString& text : texts()) all += text;
  // The text that fits is printed although its neighbour was reported.
  EXPECT_TRUE(all.contains(QStringLiteral("Bemerkung")));
}

TEST_F(PagePrintingTest, TheCopyMarkSitsTopRightAtItsReducedSize) {
  core::gProjekt().WatermarkCOPY = true;
  surface.copyMark = QImage(256, 96, QImage::Format_RGB32);
  surface.copyMark.fill(Qt::white);
  ASSERT_TRUE(print());
  const auto& draws = recorder().documents[0].pages[0].draws;
  // The content has no pictures of its own here, so the first one on the page is the mark.
  const auto mark = std::find_if(draws.begin(), draws.end(), [](const platform::RecordedDraw& d) { return d.kind == platform::RecordedDraw::Picture; });
  ASSERT_NE(mark, draws.end());
  EXPECT_NEAR(mark->rect.x(), 170, 0.1);
  EXPECT_NEAR(mark->rect.y(), 1, 0.1);
  // 256 pixels at 96 dpi are about 67.7 mm, and divided by 2.56 they make 26.5 mm. Neither size
  // nor position is multiplied by the page's scale.
  EXPECT_NEAR(mark->rect.width(), 256 * 25.4 / 96 / 2.56, 0.1);
  EXPECT_NEAR(mark->rect.height(), 96 * 25.4 / 96 / 2.56, 0.1);
}

TEST_F(PagePrintingTest, AMissingPictureOrCopyMarkIsNamedOnceARunAndThePagePrintsWithoutIt) {
  core::gProjekt().setMMFPfad(dir());
  core::gProjekt().WatermarkCOPY = true;
  forms::Bilder logo;
  logo.X = 10;
  logo.Y = 10;
  logo.Width = 50;
  logo.Height = 20;
  logo.Picture = QStringLiteral("gone.bmp");
  content.colBilder = {logo};
  // Adds the slot that belongs to the picture but leaves its image empty.
  content.imgBilder.load();
  dialogs().msgBoxAnswers = {1, 1};
  ASSERT_TRUE(print());
  // Both the picture and the copy mark are reported by the first print. The second print stays
  // silent, so the count remains 2 and the two queued answers suffice.
  ASSERT_TRUE(print());
  ASSERT_EQ(dialogs().msgBoxes.size(), 2u);
  EXPECT_TRUE(dialogs().msgBoxes[0].text.startsWith(QStringLiteral("Invalid picture 481  Formular_Draw_Form  ")));
  EXPECT_TRUE(dialogs().msgBoxes[0].text.endsWith(QStringLiteral("gone.bmp")));
  EXPECT_TRUE(dialogs().msgBoxes[1].text.endsWith(QStringLiteral("copy.bmp")));
  EXPECT_FALSE(texts().empty());
  // A new run names them again; Zurich's own code picture is never named.
  forms::resetPrintRun();
  // With the copy mark switched off, a further message could only come from the picture.
  core::gProjekt().WatermarkCOPY = false;
  core::gProjekt().setKanton(QStringLiteral("ZH"));
  content.colBilder[0].Picture = QStringLiteral("CODE1283.wmf");
  ASSERT_TRUE(print());
  EXPECT_EQ(dialogs().msgBoxes.size(), 2u);
  content.colBilder[0].Picture = QStringLiteral("gone.bmp");
  // The third message shows that the reset has cleared the record of names already reported:
  // gone.bmp was named once before it.
  dialogs().msgBoxAnswers = {1};
  ASSERT_TRUE(print());
  EXPECT_EQ(dialogs().msgBoxes.size(), 3u);
}

TEST_F(PagePrintingTest, AMonochromeBitmapPrintsInTheGreyOfItsLuma) {
  forms::Bilder logo;
  logo.X = 10;
  logo.Y = 10;
  logo.Width = 20;
  logo.Height = 10;
  logo.Picture = QStringLiteral("logo.bmp");
  content.colBilder = {logo};
  QImage colours(2, 1, QImage::Format_RGB32);
  colours.setPixel(0, 0, qRgb(255, 0, 0));
  colours.setPixel(1, 0, qRgb(0, 0, 255));
  content.imgBilder.load().image = colours;
  // Colour mode 1 is the monochrome one, the mode setColored(false) leaves behind.
  forms::printRun().gColorMode = 1;
  ASSERT_TRUE(print());
  const auto& draws = recorder().documents[0].pages[0].draws;
  const auto picture = std::find_if(draws.begin(), draws.end(), [](const platform::RecordedDraw& d) { return d.kind == platform::RecordedDraw::Picture; });
  ASSERT_NE(picture, draws.end());
  const QImage painted = picture->image.convertToFormat(QImage::Format_RGB32);
  // The weights are 0.299 for red and 0.114 for blue: 255 * 0.299 is about 76 and 255 * 0.114
  // about 29.
  EXPECT_EQ(painted.pixel(0, 0), qRgb(76, 76, 76));
  EXPECT_EQ(painted.pixel(1, 0), qRgb(29, 29, 29));
}

TEST_F(PagePrintingTest, NeuchatelsCodePicturesFollowTheirOwnPlacement) {
  core::gProjekt().setKanton(QStringLiteral("NE"));
  core::gTaxForm().Name = QStringLiteral("VS");  // 0.99 instead of the fit of 0.9524
  forms::Bilder plain;
  plain.X = 20;
  plain.Y = 40;
  plain.Width = 50;
  plain.Height = 20;
  plain.Picture = QStringLiteral("logo.bmp");
  forms::Bilder code = plain;
  code.Picture = QStringLiteral("CODE1281.bmp");
  content.colBilder = {plain, code};
  QImage black(10, 10, QImage::Format_RGB32);
  black.fill(Qt::black);
  content.imgBilder.load().image = black;
  content.imgBilder.load().image = black;
  // Looks at the last page of the last document, so the same lambda serves both prints.
  auto pictures = [&] {
    std::vector<QRectF> result;
    for (const platform::RecordedDraw& draw : recorder().documents.back().pages.back().draws)
      if (draw.kind == platform::RecordedDraw::Picture) result.push_back(draw.rect);
    return result;
  };
  ASSERT_TRUE(print());
  std::vector<QRectF> upright = pictures();
  ASSERT_EQ(upright.size(), 2u);
  EXPECT_NEAR(upright[0].width(), 50 * 0.99, 0.01);
  // Upright, the code picture follows the fit and not the form's 0.99: 47.6 mm wide against 49.5
  // mm for the plain picture, with its top at about 38.1 mm.
  EXPECT_NEAR(upright[1].width(), 50 * 0.9524, 0.01);
  EXPECT_NEAR(upright[1].y(), 40 * 0.9524, 0.01);

  // Handed over by pointer, because PrintPage can write these flags as well as read them.
  bool rotate = true;
  bool clockWise = true;
  forms::PrintArguments args;
  args.bolRotate = &rotate;
  args.bolClockWise = &clockWise;
  ASSERT_TRUE(forms::PrintPage(content, state, surface, painter, args));
  std::vector<QRectF> turned = pictures();
  ASSERT_EQ(turned.size(), 2u);
  // Ten millimetres lower on the page, at the same scale: turned clockwise, ten to the left.
  EXPECT_NEAR(turned[1].width(), turned[0].width(), 0.01);
  EXPECT_NEAR(turned[0].x() - turned[1].x(), 10 * 0.99, 0.01);
  EXPECT_NEAR(turned[1].y(), turned[0].y(), 0.01);
}

TEST_F(PagePrintingTest, TheHourglassShowsWhileThePagePrints) {
  ASSERT_TRUE(print());
  EXPECT_EQ(dialogs().busyChanges, (std::vector<bool>{true, false}));
  core::gDrucker()->WhereToPrint = 0;
  ASSERT_TRUE(print());
  // The list runs on over both prints. The second one, which discards its document, also has to
  // switch the hourglass off again.
  EXPECT_EQ(dialogs().busyChanges, (std::vector<bool>{true, false, true, false}));
}

// The printing services as the page print calls them.
class RecordingServices final : public forms::PrintServices {
 public:
  // Takes its notes at the moment of the call, because PrintPage may put the paper back before a
  // test can look. The answer decides whether the page is drawn at all.
  bool DrInitShow(bool& headFlag, bool) override {
    heads.push_back(headFlag);
    extrasBefore = core::gDrucker()->OhneAdrVAs.isEmpty();
    paperAtInit = platform::currentPrinter().PaperSize();
    return answer;
  }
  void PrintOnForm(forms::PageContent&, forms::ScreenDrawState&, double x, double y) override { onForm.push_back({x, y}); }
  void BarcodePDF417() override { ++barcodes; }
  QString StandardPrinterName() override { return QStringLiteral("STD"); }
  void SelectPrinter(const QString&) override {}
  void frmDrucken() override {}
  bool answer = true;
  std::vector<bool> heads;
  // True when OhneAdrVAs was already empty at the call. SetUp fills it with "000 ", so true means
  // that PrintPage cleared it first.
  bool extrasBefore = false;
  std::int16_t paperAtInit = 0;
  std::vector<std::pair<double, double>> onForm;
  int barcodes = 0;
};

// Runs the same page with RecordingServices in place of the real ones, so that no calibration or
// printing onto forms really takes place.
class PageCases : public PagePrintingTest {
 protected:
  void SetUp() override {
    PagePrintingTest::SetUp();
    auto recording = std::make_unique<RecordingServices>();
    // Kept as a plain pointer before ownership passes to forms. It stays valid until TearDown of
    // the base class replaces the services.
    services = recording.get();
    forms::setPrintServices(std::move(recording));
    core::gDrucker()->OhneAdrVAs = QStringLiteral("000 ");
  }
  bool printTurned(bool& rotate, bool& clockWise) {
    forms::PrintArguments args;
    args.bolRotate = &rotate;
    args.bolClockWise = &clockWise;
    return forms::PrintPage(content, state, surface, painter, args);
  }
  RecordingServices* services = nullptr;
};

TEST_F(PageCases, ALandscapePageOnAPortraitPrinterInADuplexDrawingRunTurnsCounterClockwise) {
  forms::printRun().gA3SheetMode = true;
  forms::printRun().gOrientation = 2;
  // Both flags start as the opposite of what is expected, so the test passes only if PrintPage
  // writes the two of them.
  bool rotate = false;
  bool clockWise = true;
  ASSERT_TRUE(printTurned(rotate, clockWise));
  EXPECT_TRUE(rotate);
  EXPECT_FALSE(clockWise);
  EXPECT_EQ(services->heads, std::vector<bool>{true});
  EXPECT_TRUE(services->extrasBefore);
  EXPECT_EQ(forms::printRun().gPictureVariant, QStringLiteral("G"));
  // A duplex job stays open for the next page of the sheet.
  ASSERT_EQ(recorder().documents.size(), 1u);
  EXPECT_FALSE(recorder().documents[0].ended);
}

TEST_F(PageCases, MethodTwoPrintsDataOnLegalAndRestoresThePaper) {
  core::gProjekt().DR_Methode = 2;
  core::gDrucker()->WhereToPrint = 1;
  ASSERT_TRUE(print());
  // In method 2 the data-only print meets the calibration with legal paper, and the drawing meets
  // it with A4. Each print then restores the paper it found, A4 the first time and letter the
  // second.
  EXPECT_EQ(services->paperAtInit, platform::PaperLegal);
  EXPECT_EQ(services->onForm.size(), 1u);
  EXPECT_EQ(recorder().PaperSize(), platform::PaperA4);
  core::gDrucker()->WhereToPrint = 2;
  recorder().setPaperSize(platform::PaperLetter);
  ASSERT_TRUE(print());
  EXPECT_EQ(services->paperAtInit, platform::PaperA4);
  EXPECT_EQ(recorder().PaperSize(), platform::PaperLetter);
}

TEST_F(PageCases, LaterPagesOfADuplexSheetKeepThePaperAndStartANewPage) {
  forms::PrintRun& run = forms::printRun();
  run.gA3SheetMode = true;
  run.gDuplexPaper = 2;
  ASSERT_TRUE(print());
  // Letter is set between the pages so that any attempt to set the paper again for the second page
  // would show.
  recorder().setPaperSize(platform::PaperLetter);
  run.gA3SheetPos = 1;
  ASSERT_TRUE(print());
  EXPECT_EQ(recorder().PaperSize(), platform::PaperLetter);
  ASSERT_EQ(recorder().documents.size(), 1u);
  EXPECT_EQ(recorder().documents[0].pages.size(), 2u);
  // On A3 only the third position starts a new page.
  run.gDuplexPaper = 1;
  ASSERT_TRUE(print());
  EXPECT_EQ(recorder().documents[0].pages.size(), 2u);
  // Positions count from 0, so the third one is 2. With gDuplexPaper 1, position 1 still shares
  // the page before it, and position 2 raises the count from 2 to 3.
  run.gA3SheetPos = 2;
  ASSERT_TRUE(print());
  EXPECT_EQ(recorder().documents[0].pages.size(), 3u);
}

TEST_F(PageCases, TheSheetFollowsPaperAndOrientation) {
  core::gDrucker()->WhereToPrint = 1;  // data only: the sheet is not scaled
  const std::tuple<std::int16_t, std::int16_t, double, double> cases[] = {
      {platform::PaperA3, 2, 420, 297}, {platform::PaperA3, 1, 297, 420}, {platform::PaperA4, 1, 297, 210}, {platform::PaperA4, 2, 297, 210}};
  for (const auto& [paper, orientation, width, height] : cases) {
    recorder().setOrientation(orientation);
    forms::PrintArguments args;
    // The paper is chosen through this flag alone; the recorder's own paper is not set here. The
    // A3 prints also keep their document open.
    bool a3 = paper == platform::PaperA3;
    args.bolA3DruckEin = &a3;
    args.bolNoEndDoc = a3;
    ASSERT_TRUE(forms::PrintPage(content, state, surface, painter, args));
    // On A3 the sheet follows the orientation, 420 by 297 or 297 by 420. On A4 it stays 297 by 210
    // both ways.
    EXPECT_DOUBLE_EQ(forms::printRun().gSheetWidth, width) << paper << orientation;
    EXPECT_DOUBLE_EQ(forms::printRun().gSheetHeight, height) << paper << orientation;
  }
}

TEST_F(PageCases, ACancelledCalibrationDrawsNothingAndDiscardsTheJob) {
  services->answer = false;
  core::gDrucker()->WhereToPrint = 0;
  // Cancelling is not a failure: PrintPage still returns true, and only the missing texts and the
  // closed document show it.
  ASSERT_TRUE(print());
  EXPECT_TRUE(recorder().texts().empty());
  EXPECT_FALSE(recorder().documentOpen());
}

// Fails at the first field it is given, which stands for an element that cannot be printed.
class FailingPainter final : public forms::ElementPainter {
 public:
  bool printField(forms::Eingaben&, const forms::DrawDevice&, const char*, float, const QString&) override { return false; }
};

TEST_F(PageCases, AFailingElementStopsThePageWithoutItsEnd) {
  FailingPainter failing;
  forms::PrintArguments args;
  EXPECT_FALSE(forms::PrintPage(content, state, surface, failing, args));
  // The hourglass is switched off even when the page breaks off, while the document is left
  // without its end.
  EXPECT_EQ(dialogs().busyChanges, (std::vector<bool>{true, false}));
  ASSERT_EQ(recorder().documents.size(), 1u);
  EXPECT_FALSE(recorder().documents[0].ended);
}

}  // namespace
}  // namespace printing_tests
