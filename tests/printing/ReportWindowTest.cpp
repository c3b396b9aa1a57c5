#include "printing/BerichtForm.h"

#include "core/ReadFromRegistry.h"
#include "core/Texts.h"
#include "forms/PrintRun.h"
#include "platform/PdfPrinter.h"
#include "platform/RecordingPrinter.h"
#include "printing/PdfOutput.h"
#include "printing/Printers.h"
#include "printing/ReportDocument.h"
#include "shell/CommandTargets.h"
#include "tests/printing/PrintingFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGraphicsView>
#include <QPrintPreviewWidget>
#include <QProcess>
#include <QStandardItemModel>
#include <QTest>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <functional>
#include <map>

// Texts in failure messages as they read.
inline void PrintTo(const QString& text, std::ostream* os) { *os << '"' << text.toStdString() << '"'; }
inline void PrintTo(const QStringList& texts, std::ostream* os) { *os << '"' << texts.join(QStringLiteral("\", \"")).toStdString() << '"'; }

namespace printing_tests {

using printing::ReportDocument;

class ReportWindowTest : public PrintingFixture {
 protected:
  void SetUp() override {
    PrintingFixture::SetUp();
    QFile::copy(QStringLiteral(FISKARO_SOURCE_DIR "/data/SprachWahl.xml"), dir() + QStringLiteral("SprachWahl.xml"));
    printing::EnumeratePrinters();
  }
  void TearDown() override {
    printing::UnloadBerichtForm();
    printing::listPrintState() = printing::ListPrintState();
    shell::commandState().gTemplateKind = -1;
    platform::setPendingPdfFile(QString());
    PrintingFixture::TearDown();
  }
  printing::BerichtForm& report() {
    QString error;
    printing::BerichtForm* form = printing::LoadBerichtForm(&error);
    EXPECT_TRUE(form) << error.toStdString();
    return *form;
  }
  // The texts of page n of the document that end its footer (the last line of the page).
  static QString footerOf(const ReportDocument& doc, int page) { return doc.pageTexts(page).last(); }
  static QString seite(int n) { return core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral("  ") + QString::number(n); }
};

TEST_F(ReportWindowTest, ColumnFormatsGiveWidthsAndAlignments) {
  struct Case {
    const char* format;
    std::vector<std::pair<int, Qt::Alignment>> columns;
  };
  const Case cases[] = {
      {"+4000|>+1500", {{4000, Qt::AlignLeft}, {1500, Qt::AlignRight}}},
      {"*<2000|_>1000|^500|~=300", {{2000, Qt::AlignLeft}, {1000, Qt::AlignRight}, {500, Qt::AlignHCenter}, {300, Qt::AlignLeft}}},
      {"+8500|+>2000", {{8500, Qt::AlignLeft}, {2000, Qt::AlignRight}}},
      {"<", {{0, Qt::AlignLeft}}},
  };
  for (const Case& c : cases) {
    const auto columns = printing::ParseColumnFormat(QString::fromLatin1(c.format));
    ASSERT_EQ(columns.size(), c.columns.size()) << c.format;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      EXPECT_EQ(columns[i].width, c.columns[i].first) << c.format << " column " << i;
      EXPECT_EQ(columns[i].alignment, c.columns[i].second) << c.format << " column " << i;
    }
  }
}

// Paragraphs wrap at the margins and run on over pages; each page carries its header and
// footer parts with the page number, and the printed text lies inside the margins.
TEST_F(ReportWindowTest, ParagraphsWrapAtTheMarginsAndPagesCarryHeaderAndFooter) {
  ReportDocument doc;
  doc.setup.marginLeft = 1134;  // 20 mm
  doc.setup.marginRight = 1134;
  doc.Header = QStringLiteral("Links|Mitte|Rechts");
  doc.Footer = QStringLiteral("||Seite %d");
  QStringList events;
  doc.events.NewPage = [&] { events << QStringLiteral("new"); };
  doc.events.BeforeHeader = [&] { events << QStringLiteral("beforeHeader"); };
  doc.events.AfterHeader = [&] { events << QStringLiteral("afterHeader"); };
  doc.events.BeforeFooter = [&] { events << QStringLiteral("beforeFooter"); };
  doc.events.AfterFooter = [&] { events << QStringLiteral("afterFooter"); };
  doc.StartDoc();
  const QString words = QStringLiteral("Ein langer Satz mit vielen Wörtern, der umbrochen werden muss. ").repeated(300);
  doc.Paragraph(words);
  doc.Paragraph(QString());
  doc.EndDoc();
  ASSERT_GE(doc.PageCount(), 2);
  EXPECT_EQ(events.mid(0, 5), (QStringList{"new", "beforeHeader", "afterHeader", "beforeFooter", "afterFooter"}));
  EXPECT_EQ(events.size(), 5 * doc.PageCount());
  EXPECT_EQ(doc.pageTexts(0).first(), QStringLiteral("Links"));
  EXPECT_TRUE(doc.pageTexts(0).contains(QStringLiteral("Rechts")));
  EXPECT_EQ(footerOf(doc, 1), QStringLiteral("Seite 2"));

  ASSERT_TRUE(doc.print(recorder()) == std::nullopt);
  ASSERT_EQ(recorder().documents.size(), 1u);
  const platform::RecordedDocument& printed = recorder().documents[0];
  ASSERT_EQ(printed.pages.size(), static_cast<std::size_t>(doc.PageCount()));
  // The recorder measures from the corner of its printable area, 5 mm in from the paper's edge.
  for (const platform::RecordedDraw& draw : printed.pages[0].draws) {
    if (draw.kind != platform::RecordedDraw::Text) continue;
    EXPECT_GE(draw.rect.left() + 5, 20 - 0.5) << draw.text.toStdString();
    EXPECT_LE(draw.rect.right() + 5, 190 + 0.5) << draw.text.toStdString();
  }
}

// Texts, lines and pictures placed in millimetres print at their places, lines keep their pen
// width, and none of them moves the flow of the page's paragraphs.
TEST_F(ReportWindowTest, PlacedTextsLinesAndPicturesPrintAtTheirPlaces) {
  ReportDocument doc;
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("Erste Zeile"));
  doc.font.size = 9;
  doc.TextAt(68, 272.5, QStringLiteral("LU-100"));
  doc.PenWidth = 15;
  doc.DrawLine(68, 270, 192, 270);
  QImage code(74, 19, QImage::Format_RGB32);
  code.fill(Qt::black);
  doc.DrawPicture(code, 18, 270.5, 37, 9.5);
  doc.DrawPicture(QImage(), 18, 250, 37, 9.5);
  doc.font.size = 10;
  doc.Paragraph(QStringLiteral("Zweite Zeile"));
  doc.EndDoc();
  ASSERT_EQ(doc.PageCount(), 1);
  const printing::ReportPage& page = doc.pages()[0];
  ASSERT_EQ(page.rules.size(), 1u);
  EXPECT_EQ(page.rules[0].penWidth, 15);
  EXPECT_EQ(page.pictures.size(), 1u) << "an empty picture draws nothing";
  EXPECT_EQ(doc.pageTexts(0), (QStringList{"Erste Zeile", "LU-100", "Zweite Zeile"}));
  const double flow = page.texts[2].baseline.y() - page.texts[0].baseline.y();
  EXPECT_GT(flow, 0);
  EXPECT_LT(flow, 400) << "the second paragraph follows the first";

  ASSERT_TRUE(doc.print(recorder()) == std::nullopt);
  ASSERT_EQ(recorder().documents.size(), 1u);
  const auto& draws = recorder().documents[0].pages.at(0).draws;
  const double offset = 5;  // the recorder's printable area starts 5 mm in
  auto find = [&](platform::RecordedDraw::Kind kind, const QString& text = {}) {
    return std::find_if(draws.begin(), draws.end(), [&](const platform::RecordedDraw& d) { return d.kind == kind && d.text == text; });
  };
  const auto line = find(platform::RecordedDraw::Line);
  ASSERT_NE(line, draws.end());
  EXPECT_NEAR(line->rect.left() + offset, 68, 0.1);
  EXPECT_NEAR(line->rect.right() + offset, 192, 0.1);
  EXPECT_NEAR(line->rect.top() + offset, 270, 0.1);
  const auto picture = find(platform::RecordedDraw::Picture);
  ASSERT_NE(picture, draws.end());
  EXPECT_NEAR(picture->rect.left() + offset, 18, 0.1);
  EXPECT_NEAR(picture->rect.top() + offset, 270.5, 0.1);
  EXPECT_NEAR(picture->rect.width(), 37, 0.1);
  EXPECT_NEAR(picture->rect.height(), 9.5, 0.1);
  const auto text = find(platform::RecordedDraw::Text, QStringLiteral("LU-100"));
  ASSERT_NE(text, draws.end());
  EXPECT_NEAR(text->rect.left() + offset, 68, 0.6);
  EXPECT_GE(text->rect.top() + offset, 272.5 - 0.1) << "the text hangs below its place";
  EXPECT_LT(text->rect.bottom() + offset, 272.5 + 4);
}

// A print-out begins on a page of its own when the job holds a drawn page, and on the page
// the job has begun but not drawn yet otherwise; it never leaves an empty page behind.
TEST_F(ReportWindowTest, APrintOutBeginsANewPageOnlyWhereTheJobHoldsADrawnPage) {
  struct Case {
    const char* name;
    std::function<void(platform::Printer&)> before;
    std::vector<QStringList> pages;  // the texts of each page of the one document
  };
  const Case cases[] = {
      {"no job", [](platform::Printer&) {}, {{"Beiblatt"}}},
      {"a drawn page", [](platform::Printer& p) { p.Print(QStringLiteral("Formular")); }, {{"Formular"}, {"Beiblatt"}}},
      {"a page asked for, not drawn",
       [](platform::Printer& p) {
         p.Print(QStringLiteral("Formular"));
         p.NewPage();
       },
       {{"Formular"}, {"Beiblatt"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    recorder().documents.clear();
    c.before(recorder());
    ReportDocument doc;
    doc.StartDoc();
    doc.Paragraph(QStringLiteral("Beiblatt"));
    doc.EndDoc();
    ASSERT_TRUE(doc.print(recorder()) == std::nullopt);
    ASSERT_EQ(recorder().documents.size(), 1u);
    EXPECT_TRUE(recorder().documents[0].ended);
    std::vector<QStringList> pages;
    for (const platform::RecordedPage& page : recorder().documents[0].pages) {
      QStringList texts;
      for (const platform::RecordedDraw& draw : page.draws)
        if (draw.kind == platform::RecordedDraw::Text && !draw.text.trimmed().isEmpty()) texts << draw.text;
      pages.push_back(texts);
    }
    EXPECT_EQ(pages, c.pages);
    EXPECT_FALSE(recorder().pageDrawn());
  }
}

TEST_F(ReportWindowTest, ATableTakesItsWidthsRepeatsItsHeaderAndRunsToAnEdgeThatCutsIt) {
  ReportDocument doc;
  doc.setup.marginRight = -728;
  doc.StartDoc();
  QStringList rows;
  for (int i = 0; i < 120; ++i) rows << QStringLiteral("Zeile %1|%2").arg(i).arg(i * 10);
  doc.AddTable(QStringLiteral("+6000|>+5000"), QStringLiteral("Text|Betrag"), rows);
  doc.EndDoc();
  ASSERT_GE(doc.PageCount(), 2);
  EXPECT_EQ(doc.pageTexts(1).first(), QStringLiteral("Text")) << "the header row comes again on the next page";
  // The right column ends at 1440 + 11000 twips, beyond the paper's 11906: it is cut there.
  const printing::ReportText& amount = doc.pages()[0].texts[3];
  EXPECT_EQ(doc.pages()[0].texts[2].text, QStringLiteral("Zeile 0"));
  EXPECT_EQ(amount.text, QStringLiteral("0"));
  EXPECT_GT(amount.baseline.x(), 11906 - 200);
}

TEST_F(ReportWindowTest, AModelTableLeavesOutHiddenRowsAndColumnsAndKeepsAlignmentAndBackground) {
  QStandardItemModel model(3, 3);
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 3; ++c) model.setItem(r, c, new QStandardItem(QStringLiteral("r%1c%2").arg(r).arg(c)));
  model.item(2, 2)->setTextAlignment(Qt::AlignRight);
  model.item(2, 2)->setBackground(QColor(Qt::yellow));
  model.setHorizontalHeaderLabels({QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")});
  ReportDocument doc;
  doc.StartDoc();
  doc.AddTable(printing::ReportModelTable{&model, {2000, 0, 3000}, {false, true, false}, true});
  doc.EndDoc();
  EXPECT_EQ(doc.pageTexts(0), (QStringList{"A", "C", "r0c0", "r0c2", "r2c0", "r2c2"}));
  const auto& page = doc.pages()[0];
  ASSERT_EQ(page.fills.size(), 1u);
  EXPECT_EQ(page.fills[0].color, QColor(Qt::yellow));
  EXPECT_EQ(page.fills[0].rect.left(), 1440 + 2000);
  EXPECT_GT(page.texts.back().baseline.x(), 1440 + 2000 + 1500) << "right-aligned in its column";
}

TEST_F(ReportWindowTest, RichTextParagraphsAndHeadersKeepTheirFormats) {
  ReportDocument doc;
  doc.Header = QStringLiteral("{\\rtf1 {\\b Kopf} Seite %d}");
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("{\\rtf1\\fs28 Gross {\\i schief}}"));
  doc.Paragraph(QStringLiteral("{\\rtf1 abgebrochen {\\b fett"));
  doc.EndDoc();
  const auto& texts = doc.pages()[0].texts;
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0].text, QStringLiteral("Kopf"));
  EXPECT_TRUE(texts[0].font.bold);
  EXPECT_EQ(texts[1].text.trimmed(), QStringLiteral("Seite 1"));
  EXPECT_EQ(texts[2].font.size, 14);
  EXPECT_TRUE(texts[3].font.italic);
  EXPECT_EQ(doc.pageTexts(0).join(QString()).contains(QStringLiteral("fett")), true) << "the text read so far";
}

// A header or footer has a left, a centre and a right section split at "|"; in rich text only
// at a "|" outside its groups and not escaped, each section laid out in its alignment.
TEST_F(ReportWindowTest, HeaderAndFooterSectionsSplitAtTheSeparatorsOutsideRichGroups) {
  struct Case {
    const char* text;
    QStringList sections;
  };
  const Case cases[] = {
      {"Links|Mitte|Rechts", {"Links", "Mitte", "Rechts"}},
      {"||Seite %d", {"", "", "Seite %d"}},
      {"{\\b a|b}", {"{\\b a|b}"}},
      {"{\\b fett}|Mitte", {"{\\b fett}", "Mitte"}},
      {"{}a\\|b|c", {"{}a\\|b", "c"}},
      {"{}{\\par }Name{\\par }Version||{\\par }Page 2/5", {"{}{\\par }Name{\\par }Version", "", "{\\par }Page 2/5"}},
  };
  for (const Case& c : cases) {
    const QString text = QString::fromUtf8(c.text);
    SCOPED_TRACE(c.text);
    EXPECT_EQ(printing::headerFooterSections(text, text.startsWith(QLatin1Char('{'))), c.sections);
  }
  EXPECT_EQ(printing::headerFooterSections(QStringLiteral("a{b|c}"), false), (QStringList{"a{b", "c}"}));

  // The Geneva schedule footer: name and version on the left, page and date on the right,
  // each pair on one line.
  ReportDocument doc;
  doc.Footer = QStringLiteral("{}{\\par }Name{\\par }Version||{\\par }Page 2/5{\\par } Imprimé le 15.03.2015");
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("Text"));
  doc.EndDoc();
  std::map<QString, QPointF> at;
  for (const printing::ReportText& t : doc.pages()[0].texts) at[t.text.trimmed()] = t.baseline;
  for (const char* text : {"Name", "Version", "Page 2/5", "Imprimé le 15.03.2015"}) ASSERT_TRUE(at.count(QString::fromUtf8(text))) << text;
  EXPECT_FALSE(doc.pageTexts(0).join(QString()).contains(QLatin1Char('|')));
  const double left = doc.setup.marginLeft;
  const double middle = doc.setup.paperTwips().width() / 2;
  EXPECT_DOUBLE_EQ(at["Name"].x(), left);
  EXPECT_DOUBLE_EQ(at["Version"].x(), left);
  EXPECT_GT(at["Page 2/5"].x(), middle);
  EXPECT_GT(at[QStringLiteral("Imprimé le 15.03.2015")].x(), middle);
  EXPECT_DOUBLE_EQ(at["Page 2/5"].y(), at["Name"].y());
  EXPECT_DOUBLE_EQ(at[QStringLiteral("Imprimé le 15.03.2015")].y(), at["Version"].y());
  EXPECT_GT(at["Version"].y(), at["Name"].y());
}

// Header, footer, orientation and font given right after a page break belong to the new
// page; the page before keeps its own. A break at the end still leaves its empty page, and
// two breaks in a row an empty page between them.
TEST_F(ReportWindowTest, SettingsGivenRightAfterAPageBreakApplyToTheNewPage) {
  ReportDocument doc;
  doc.StartDoc();
  doc.Header = QStringLiteral("Brief");
  doc.Paragraph(QStringLiteral("Lettre"));
  doc.NewPage();
  doc.Header = QStringLiteral("|Liste|");
  doc.Footer = QStringLiteral("Fuss");
  doc.setup.orientation = printing::ReportOrientation::Landscape;
  doc.font.size = 8;
  doc.Paragraph(QStringLiteral("Zeile"));
  doc.EndDoc();
  ASSERT_EQ(doc.PageCount(), 2);
  EXPECT_EQ(doc.pageTexts(0), (QStringList{"Brief", "Lettre"}));
  EXPECT_EQ(doc.pages()[0].setup.orientation, printing::ReportOrientation::Portrait);
  EXPECT_EQ(doc.pageTexts(1), (QStringList{"Liste", "Zeile", "Fuss"}));
  EXPECT_EQ(doc.pages()[1].setup.orientation, printing::ReportOrientation::Landscape);
  EXPECT_EQ(doc.pages()[1].texts[1].font.size, 8);

  ReportDocument breaks;
  breaks.StartDoc();
  breaks.Paragraph(QStringLiteral("a"));
  breaks.NewPage();
  breaks.NewPage();
  breaks.Paragraph(QStringLiteral("b"));
  breaks.NewPage();
  breaks.EndDoc();
  ASSERT_EQ(breaks.PageCount(), 4);
  EXPECT_TRUE(breaks.pageTexts(1).isEmpty());
  EXPECT_EQ(breaks.pageTexts(2), QStringList{"b"});
  EXPECT_TRUE(breaks.pageTexts(3).isEmpty());
}

// The rich switch of header and footer: split at every "|" first, each part a fragment of
// rich text with its groups (a bold label, paragraph breaks), also a part not starting with
// "{"; without the switch a plain header keeps its braces as text.
TEST_F(ReportWindowTest, RichHeaderAndFooterPartsAreFragmentsOfTheirOwn) {
  ReportDocument doc;
  doc.RichHeaderFooter = true;
  doc.Header = QStringLiteral("|Demande|");
  doc.Footer = QStringLiteral("{\\b Vertreter} Fidu SA{\\par }{\\b Tel }022 555|{\\par }{\\par }1211 Genève|"
                              "{\\par }{\\par }  Seite  %d");
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("Text"));
  doc.EndDoc();
  std::map<QString, printing::ReportText> at;
  for (const printing::ReportText& t : doc.pages()[0].texts) at[t.text.trimmed()] = t;
  for (const char* text : {"Demande", "Vertreter", "Fidu SA", "Tel", "022 555", "1211 Genève", "Seite  1"})
    EXPECT_TRUE(at.count(QString::fromUtf8(text))) << text << " in " << doc.pageTexts(0).join('|').toStdString();
  EXPECT_TRUE(at["Vertreter"].font.bold);
  EXPECT_FALSE(at["Fidu SA"].font.bold);
  EXPECT_GT(at["Demande"].baseline.x(), doc.setup.marginLeft);
  EXPECT_GT(at["022 555"].baseline.y(), at["Fidu SA"].baseline.y());
  EXPECT_FALSE(doc.pageTexts(0).join(QString()).contains(QLatin1Char('{')));

  ReportDocument plain;
  plain.Header = QStringLiteral("a {b}");
  plain.StartDoc();
  plain.EndDoc();
  EXPECT_TRUE(plain.pageTexts(0).join(QString()).contains(QStringLiteral("{b}")));
}

// A list of three pages (kind 5) whose footer holds "Seite", two blanks and 1, with the
// counter reset: its footers end in 1, 2 and 3, in Arial 8 regular while the body's bold state
// comes back after each footer.
TEST_F(ReportWindowTest, ListFootersAreNumberedInArial8AndTheBodyKeepsItsBoldState) {
  shell::commandState().gTemplateKind = 5;
  printing::listPrintState().gListPageCounter = 0;
  ReportDocument& doc = report().VSPrinter1();
  doc.font.bold = true;
  doc.Footer = seite(1);
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("erste"));
  doc.NewPage();
  doc.Paragraph(QStringLiteral("zweite"));
  doc.NewPage();
  doc.Paragraph(QStringLiteral("dritte"));
  doc.EndDoc();
  ASSERT_EQ(doc.PageCount(), 3);
  for (int page = 0; page < 3; ++page) {
    EXPECT_EQ(footerOf(doc, page), seite(page + 1));
    const printing::ReportText& footer = doc.pages()[static_cast<std::size_t>(page)].texts.back();
    EXPECT_EQ(footer.font, (printing::ReportFont{QStringLiteral("Arial"), 8, false, false}));
    const printing::ReportText& body = doc.pages()[static_cast<std::size_t>(page)].texts.front();
    EXPECT_TRUE(body.font.bold) << "page " << page;
  }
  EXPECT_TRUE(doc.font.bold);
  EXPECT_FALSE(doc.FooterUsesHeaderFont);
}

TEST_F(ReportWindowTest, ScheduleHeadersCountSheetsAndLetterHeadersAre14PointBold) {
  printing::BerichtForm& form = report();
  ReportDocument& doc = form.VSPrinter1();
  doc.Header = QStringLiteral("Kopf");
  form.strAufForm = QStringLiteral("frmAufstellung");
  shell::commandState().gTemplateKind = 4;
  forms::printRun().gSheetNo = 7;
  doc.StartDoc();
  doc.NewPage();
  doc.EndDoc();
  EXPECT_EQ(forms::printRun().gSheetNo, 9);
  EXPECT_EQ(doc.pages()[0].texts[0].font.size, 10) << "a schedule keeps its header font";

  // A footer taken per page names the sheet number the page took when it started.
  doc.PageFooter = [] { return QStringLiteral("Page ") + QString::number(forms::printRun().gSheetNo); };
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("erste"));
  doc.NewPage();
  doc.EndDoc();
  EXPECT_EQ(footerOf(doc, 0), QStringLiteral("Page 10"));
  EXPECT_EQ(footerOf(doc, 1), QStringLiteral("Page 11"));
  doc.PageFooter = nullptr;
  forms::printRun().gSheetNo = 9;

  form.strAufForm.clear();
  doc.StartDoc();
  doc.EndDoc();
  EXPECT_EQ(forms::printRun().gSheetNo, 9);
  EXPECT_EQ(doc.pages()[0].texts[0].font, (printing::ReportFont{QStringLiteral("Arial"), 14, true, false}));
}

// A list with its grid printed and no footer takes the stored set-up "Seite1" from the next
// page on: paper, bin and margins, not the orientation.
TEST_F(ReportWindowTest, AListGridTakesTheStoredPageSetUpFromTheNextPage) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, QStringLiteral("Seite1"),
                      QStringLiteral("8¦7¦1¦1000¦1000¦1000¦1000¦"));
  shell::commandState().gTemplateKind = 5;
  printing::listPrintState().gListGridPrinted = true;
  ReportDocument& doc = report().VSPrinter1();
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("erste"));
  doc.NewPage();
  doc.EndDoc();
  const printing::ReportPageSetup& first = doc.pages()[0].setup;
  const printing::ReportPageSetup& second = doc.pages()[1].setup;
  EXPECT_EQ(first.paperSize, 9);
  EXPECT_EQ(first.marginLeft, 1440);
  EXPECT_EQ(second.paperSize, 8);
  EXPECT_EQ(second.orientation, printing::ReportOrientation::Portrait);
  EXPECT_EQ((std::vector<int>{second.marginLeft, second.marginRight, second.marginTop, second.marginBottom}),
            (std::vector<int>{1000, 1000, 1000, 1000}));
  EXPECT_EQ(doc.PaperBin, 7);

  // A field that is no number, or an unknown paper, leaves that setting as it was.
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKind, QStringLiteral("Seite1"), QStringLiteral("999¦x¦0¦500¦"));
  doc.StartDoc();
  doc.NewPage();
  doc.EndDoc();
  EXPECT_EQ(doc.pages()[1].setup.paperSize, 8);
  EXPECT_EQ(doc.pages()[1].setup.marginLeft, 500);
  EXPECT_EQ(doc.pages()[1].setup.marginRight, 1000);
}

TEST_F(ReportWindowTest, AmountColumnsFourAndSixShowAmounts) {
  const std::pair<const char*, const char*> cases[] = {
      {"1234.5", "1'234.50"}, {" -1234567.891 ", "-1'234'567.89"}, {"+0.005", "0.01"}, {"12", "12.00"},
      {"abc", "abc"},         {"12abc", "12abc"},                   {"", ""},          {"1.2.3", "1.2.3"},
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(printing::ReportAmountCell(QString::fromUtf8(in)), QString::fromUtf8(out)) << in;

  ReportDocument& doc = report().VSPrinter1();
  doc.StartDoc();
  doc.AddTable(QStringLiteral("1400|1400|1400|1400|1400|1400|1400"), QString(), {QStringLiteral("a|b|c|1234.5|1234.5|abc|1234.5")});
  doc.EndDoc();
  EXPECT_EQ(doc.pageTexts(0), (QStringList{"a", "b", "c", "1234.5", "1'234.50", "abc", "1'234.50"}));
}

// Binding makes the standard printer current and never touches the print system's default;
// a printer the print system does not know goes back to the caller, named.
TEST_F(ReportWindowTest, BindingMakesTheStandardPrinterCurrentAndNamesAnUnknownOne) {
  core::gProjekt().sysdefPrinter = QStringLiteral("STD");
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("DefaultPrinter"), QStringLiteral("ORIG"));
  printing::BerichtForm& form = report();
  EXPECT_EQ(platform::currentPrinter().DeviceName(), QStringLiteral("ORIG"));
  EXPECT_EQ(form.VSPrinter1().Device, QStringLiteral("ORIG"));
  EXPECT_EQ(platform::printers().defaultName(), QStringLiteral("STD"));
  form.strAufForm = QStringLiteral("frmWertschriften");
  printing::UnloadBerichtForm();
  EXPECT_EQ(platform::printers().defaultName(), QStringLiteral("STD"));
  EXPECT_EQ(core::gProjekt().sysdefPrinter, QStringLiteral("STD"));
  EXPECT_TRUE(report().strAufForm.isEmpty());
  printing::UnloadBerichtForm();

  // The stored printer was removed from the print system while the program ran.
  collection->queues = {QStringLiteral("ORIG")};
  printing::printerState().gPrinterNames = {QStringLiteral("LOST")};
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot, QStringLiteral("DefaultPrinter"), QStringLiteral("LOST"));
  platform::setCurrentPrinter(std::make_unique<platform::RecordingPrinter>(QStringLiteral("OTHER")));
  QString error;
  EXPECT_EQ(printing::LoadBerichtForm(&error), nullptr);
  EXPECT_TRUE(error.contains(QStringLiteral("LOST"))) << error.toStdString();
  EXPECT_EQ(printing::berichtForm(), nullptr);
}

TEST_F(ReportWindowTest, AReportOfAPdfRunIsAPageOfTheRunsDocument) {
  forms::printRun().gPdfRun = true;
  core::gProjekt().DbPfad = dir();
  printing::BerichtForm& form = report();
  EXPECT_EQ(platform::currentPrinter().DeviceName(), platform::kPdfPrinterName);
  ASSERT_TRUE(printing::PdfPrinterInit());
  ReportDocument& doc = form.VSPrinter1();
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("Teil der Steuererklärung"));
  doc.EndDoc();
  EXPECT_EQ(form.PrintDoc(), std::nullopt);
  ASSERT_TRUE(printing::MergePdfParts());
  const QString joined = printing::PdfJoinedFile();
  EXPECT_EQ(printing::PdfPageCount(joined), 1);
  QFile::remove(joined);
}

TEST_F(ReportWindowTest, ThePreviewIsMaximisedAndCtrlWheelZooms) {
  printing::BerichtForm& form = report();
  ReportDocument& doc = form.VSPrinter1();
  doc.StartDoc();
  doc.Paragraph(QStringLiteral("Vorschau"));
  doc.EndDoc();
  EXPECT_EQ(form.property("Tag").toString(), QStringLiteral("Ausnahme"));
  form.show();
  form.preview().updatePreview();
  EXPECT_TRUE(form.windowState() & Qt::WindowMaximized);
  EXPECT_EQ(form.windowTitle(), QString());
  EXPECT_EQ(form.preview().pageCount(), 1);
  form.preview().setZoomFactor(1.0);
  auto* view = form.preview().findChild<QGraphicsView*>();
  ASSERT_NE(view, nullptr);
  QWheelEvent in(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->viewport(), &in);
  const double zoomed = form.preview().zoomFactor();
  EXPECT_GT(zoomed, 1.0);
  QWheelEvent out(QPointF(10, 10), QPointF(10, 10), QPoint(), QPoint(0, -240), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(view->viewport(), &out);
  EXPECT_LT(form.preview().zoomFactor(), zoomed);
  form.hide();
}

// A picture of a three-page list in the report window, all pages side by side: footers
// "Seite  1" to "Seite  3" and amounts in columns 4 and 6. FISKARO_SCREENSHOTS names the folder.
TEST_F(ReportWindowTest, Screenshot) {
  const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS");
  if (folder.isEmpty()) GTEST_SKIP() << "FISKARO_SCREENSHOTS names the folder for the pictures";
  shell::commandState().gTemplateKind = 5;
  printing::BerichtForm& form = report();
  ReportDocument& doc = form.VSPrinter1();
  doc.Header = QStringLiteral("Mandantenliste||31.12.2015");
  doc.Footer = seite(1);
  doc.StartDoc();
  QStringList rows;
  for (int i = 0; i < 110; ++i) rows << QStringLiteral("%1|Lumen SA|Genève|GE|1234.5|abc|%2").arg(i + 1).arg(i * 1000.25, 0, 'f', 2);
  doc.AddTable(QStringLiteral("<600|<2600|<1800|^600|>1500|<1200|>1500"), QStringLiteral("Nr.|Name|Ort|Kt.|Betrag|Notiz|Saldo"), rows);
  doc.EndDoc();
  ASSERT_EQ(doc.PageCount(), 3);
  form.preview().setViewMode(QPrintPreviewWidget::AllPagesView);
  form.show();
  form.preview().updatePreview();
  QApplication::processEvents();
  form.preview().fitInView();
  QApplication::processEvents();
  QDir().mkpath(folder);
  form.grab().save(folder + QStringLiteral("/report-window-list.png"));
  form.hide();
}

}  // namespace printing_tests
