// The foot line of every page of a printed Lucerne schedule: the person number, the page
// within the run, the print time, a rule and the page's Code 128 form number, as the report
// window draws them onto the recording printer.
#include "tests/canton/LuzernFixture.h"

#include "core/Felder.h"
#include "exchange/PageCodeSymbols.h"
#include "forms/Barcodes.h"
#include "forms/PrintRun.h"
#include "platform/Clock.h"
#include "platform/RecordingPrinter.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "schedules/ScheduleState.h"
#include "tests/exchange/ExchangeFixture.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// The Code 128 routines of the test: the content they are told, rendered by the program's
// renderer, and what they were asked.
class CodeRecorder final : public forms::BarcodeRoutines {
 public:
  // What both routines below hand out. It starts empty, which stands for a page without a code.
  QString content;
  // One entry per question, in page order, so a test can compare the picture name, page number and
  // form text the foot line asked with.
  QStringList asked;  // "picture page text"
  int drawn = 0;

  // Answers with `content` whatever page is asked for; the fourth argument is ignored and not
  // recorded.
  QString Code128Content(const QString& pictureName, std::int16_t pageNumber, const QString& text, const QString&) override {
    asked << QStringLiteral("%1 %2 %3").arg(pictureName).arg(pageNumber).arg(text);
    return content;
  }
  void DrawCode128(const QString& name, bool, bool, const QString&) override {
    ++drawn;
    // The renderer is handed just the picture name, so the content has to stand in the page
    // globals before it is called.
    forms::pageGlobals().gCode128Content = content;
    exchange::DrawCode128(name);
  }
};

// A printer list with the single queue "STD", which is also the default; opening another name
// gives null.
class Queues final : public platform::PrinterCollection {
 public:
  std::vector<QString> names() const override { return {QStringLiteral("STD")}; }
  QString defaultName() const override { return QStringLiteral("STD"); }
  std::unique_ptr<platform::Printer> open(const QString& name) const override {
    return name == QLatin1String("STD") ? std::make_unique<platform::RecordingPrinter>(name) : nullptr;
  }
};

class LuScheduleFootLine : public canton_testing::LuzernFixture {
 protected:
  void SetUp() override {
    LuzernFixture::SetUp();
    forms::resetPrintRun();
    schedules::resetScheduleState();
    printing::resetPrinterState();
    // The list and the current printer are installed before EnumeratePrinters, so that it runs
    // over the test's queue.
    platform::setPrinters(std::make_unique<Queues>());
    platform::setCurrentPrinter(std::make_unique<platform::RecordingPrinter>(QStringLiteral("STD")));
    printing::EnumeratePrinters();
    auto codes = std::make_unique<CodeRecorder>();
    // The plain pointer is taken before the move, since `codes` is empty afterwards. It stays
    // usable until TearDown replaces the routines.
    codes_ = codes.get();
    forms::setBarcodeRoutines(std::move(codes));
    core::Felder& f = core::gFelder();
    // The entry may already exist, so it is added only when absent; the value is then set in
    // either case.
    if (!f.Contains(QStringLiteral("PID"))) f.Add(QStringLiteral("PID"), QString());
    f.Item(QStringLiteral("PID")).Wert = QStringLiteral("100.234.567");
    // The form text expected from the recorder is characters four to six of this key:
    // "GHSGHAVA017" gives "GHA".
    schedules::scheduleState().gAufstellung = QStringLiteral("GHSGHAVA017");
    // Stored with a space between date and time; the foot line shows a slash there instead.
    forms::printRun().gPrintTimestamp = QStringLiteral("28.12.2015 14:05:09");
  }
  void TearDown() override {
    // The report window goes first, while the barcode routines and the printer it was used with
    // are still installed. Replacing the routines leaves `codes_` dangling, so nothing may use it
    // from here on.
    printing::UnloadBerichtForm();
    forms::setBarcodeRoutines(nullptr);
    platform::setCurrentPrinter(nullptr);
    platform::setPrinters(nullptr);
    printing::resetPrinterState();
    forms::resetPrintRun();
    schedules::resetScheduleState();
    LuzernFixture::TearDown();
  }

  // A schedule of the given number of pages printed through the report window.
  printing::BerichtForm& print(int pages, const QString& aufForm = QStringLiteral("frmAufstellung")) {
    QString error;
    printing::BerichtForm* form = printing::LoadBerichtForm(&error);
    EXPECT_TRUE(form) << error.toStdString();
    // Set before StartDoc, because the pages are built from there on and the form name decides
    // whether they get a foot line.
    form->strAufForm = aufForm;
    printing::ReportDocument& doc = form->VSPrinter1();
    // A body font that differs from the foot line's setting, so that a test can see it come back
    // after the last page.
    doc.font.bold = true;
    doc.StartDoc();
    for (int page = 1; page <= pages; ++page) {
      // StartDoc already provides the first page; a NewPage for it as well would make the count
      // one too high.
      if (page > 1) doc.NewPage();
      doc.Paragraph(QStringLiteral("Zeile auf Seite %1").arg(page));
    }
    doc.EndDoc();
    return *form;
  }

  // Finds a text by its horizontal place alone and returns the first match, or null. Positions are
  // in twips, 1440 to the inch: 68 mm is 68 * 1440 / 25.4, about 3855, and a text less than one
  // twip away counts. The pointer leads into the page's own list, so it lives no longer than the
  // page.
  static const printing::ReportText* textAt(const printing::ReportPage& page, double xMm) {
    const double twips = xMm * 1440 / 25.4;
    for (const printing::ReportText& t : page.texts)
      if (std::abs(t.baseline.x() - twips) < 1) return &t;
    return nullptr;
  }
  static QString textAt(const printing::ReportDocument& doc, int page, double xMm) {
    const printing::ReportText* t = textAt(doc.pages().at(static_cast<std::size_t>(page)), xMm);
    return t ? t->text : QStringLiteral("<none>");
  }

  CodeRecorder* codes_ = nullptr;
};

TEST_F(LuScheduleFootLine, EachPageCarriesPersonNumberPageTimeRuleAndCodeAtTheirPlaces) {
  forms::PrintRun& run = forms::printRun();
  // Deliberately more than the two pages printed: "Seite 1 von 3" shows that the total comes from
  // the run and not from the document.
  run.gSheetCount = 3;
  codes_->content = QStringLiteral("4916141201711");
  printing::BerichtForm& form = print(2);
  const printing::ReportDocument& doc = form.VSPrinter1();
  // Fatal, because the loop indexes both pages.
  ASSERT_EQ(doc.PageCount(), 2);
  for (int page = 0; page < 2; ++page) {
    EXPECT_EQ(textAt(doc, page, 68), QStringLiteral("100.234.567"));
    EXPECT_EQ(textAt(doc, page, 110), QStringLiteral("Seite %1 von 3").arg(page + 1));
    EXPECT_EQ(textAt(doc, page, 160), QStringLiteral("28.12.2015/14:05:09"));
    const printing::ReportPage& p = doc.pages()[static_cast<std::size_t>(page)];
    ASSERT_EQ(p.rules.size(), 1u);
    EXPECT_EQ(p.rules[0].penWidth, 15);
    ASSERT_EQ(p.pictures.size(), 1u);
    EXPECT_EQ(textAt(p, 68)->font.size, 9);
  }
  // Reading the drawn symbol back shows that the picture really encodes the content, not merely
  // that some picture was placed.
  const ZXing::Result decoded = exchange_testing::readSymbol(doc.pages()[0].pictures[0].image);
  EXPECT_EQ(QString::fromStdString(decoded.text()), codes_->content);
  if (const QString folder = qEnvironmentVariable("FISKARO_SCREENSHOTS"); !folder.isEmpty()) {
    QImage shot(827, 1170, QImage::Format_RGB32);  // A4 at 100 dpi
    shot.fill(Qt::white);
    QPainter painter(&shot);
    doc.paintPage(painter, 0, 100, QPointF());
    painter.end();
    EXPECT_TRUE(shot.save(folder + QStringLiteral("/lu-schedule-footline.png")));
  }
  // The schedule pages are counted from the first one on, the form's code taken from the key.
  EXPECT_EQ(codes_->asked, (QStringList{"CODE1281.WMF 1 GHA", "CODE1281.WMF 2 GHA"}));
  EXPECT_EQ(run.gSchedulePageNo, 2);
  EXPECT_EQ(doc.font.size, 10) << "the body font is restored";
  EXPECT_TRUE(doc.font.bold);
  // The rule was drawn with pen width 15, so 0 means the pen was put back too.
  EXPECT_EQ(doc.PenWidth, 0);

  ASSERT_EQ(form.PrintDoc(), std::nullopt);
  auto& printer = dynamic_cast<platform::RecordingPrinter&>(platform::currentPrinter());
  ASSERT_EQ(printer.documents.size(), 1u);
  const auto& draws = printer.documents[0].pages.at(0).draws;
  const double offset = 5;  // the recorder measures from its printable area, 5 mm in
  // Gives the first draw of a kind, shifted from the printable area to the sheet's edge: a left of
  // 63 becomes 68. An empty text matches any draw of that kind, and a null rectangle means that
  // nothing was found.
  auto drawn = [&](platform::RecordedDraw::Kind kind, const QString& text = {}) {
    const auto found = std::find_if(draws.begin(), draws.end(),
                                    [&](const platform::RecordedDraw& d) { return d.kind == kind && (text.isEmpty() || d.text == text); });
    return found == draws.end() ? QRectF() : found->rect.translated(offset, offset);
  };
  const struct {
    const char* text;
    double x;
  } texts[] = {{"100.234.567", 68}, {"Seite 1 von 3", 110}, {"28.12.2015/14:05:09", 160}};
  for (const auto& t : texts) {
    const QRectF ink = drawn(platform::RecordedDraw::Text, QString::fromUtf8(t.text));
    // Without this check a missing text would be measured as a null rectangle and fail with
    // misleading positions.
    ASSERT_TRUE(ink.isValid()) << t.text;
    EXPECT_NEAR(ink.left(), t.x, 0.6) << t.text;
    EXPECT_GE(ink.top(), 272.5 - 0.1) << t.text;
    EXPECT_LT(ink.bottom(), 272.5 + 4) << t.text;
  }
  const QRectF rule = drawn(platform::RecordedDraw::Line);
  EXPECT_NEAR(rule.left(), 68, 0.1);
  EXPECT_NEAR(rule.right(), 192, 0.1);
  EXPECT_NEAR(rule.top(), 270, 0.1);
  // The code spans 18 to 55 mm, so it ends left of the rule and the texts, which start at 68 mm.
  const QRectF code = drawn(platform::RecordedDraw::Picture);
  EXPECT_NEAR(code.left(), 18, 0.1);
  EXPECT_NEAR(code.top(), 270.5, 0.1);
  EXPECT_NEAR(code.width(), 37, 0.1);
  EXPECT_NEAR(code.height(), 9.5, 0.1);
}

TEST_F(LuScheduleFootLine, OutsideACountedRunTheMiddleSaysItIsASingleSheetAndABlankCodeDrawsNoPicture) {
  // With no print time in the run, the foot line takes the clock's and also stores it in the run:
  // with a space there, with a slash on the page.
  forms::printRun().gPrintTimestamp.clear();
  platform::clock::fix(QDateTime(QDate(2016, 3, 1), QTime(9, 30, 0)));
  const printing::ReportDocument& doc = print(1).VSPrinter1();
  EXPECT_EQ(textAt(doc, 0, 110), QStringLiteral("unverbindlicher Einzelblattdruck"));
  EXPECT_EQ(textAt(doc, 0, 68), QStringLiteral("100.234.567"));
  EXPECT_EQ(textAt(doc, 0, 160), QStringLiteral("01.03.2016/09:30:00"));
  EXPECT_EQ(forms::printRun().gPrintTimestamp, QStringLiteral("01.03.2016 09:30:00"));
  EXPECT_EQ(doc.pages()[0].rules.size(), 1u);
  EXPECT_TRUE(doc.pages()[0].pictures.empty());
  // The content is asked for once, but an empty answer keeps the drawing routine from being
  // called.
  EXPECT_EQ(codes_->asked.size(), 1);
  EXPECT_EQ(codes_->drawn, 0);
  // The fixed time would otherwise carry over into later tests. The checks above are non-fatal, so
  // a failing one still reaches this line.
  platform::clock::release();
}

// No foot line on A3 paper, in a report that is not a schedule, nor when the return asks for
// no heading; the run's schedule pages are not counted then.
TEST_F(LuScheduleFootLine, NoFootLineOnA3OutsideSchedulesOrWithoutHeading) {
  // A usable code is set so that a missing picture can only come from the case's own condition.
  codes_->content = QStringLiteral("4916141201711");
  const struct {
    const char* name;
    bool a3;
    const char* aufForm;
    bool noHeader;
  } cases[] = {{"A3 paper", true, "frmAufstellung", false},
               {"no schedule", false, "", false},
               {"no heading", false, "frmAufstellung", true}};
  for (const auto& c : cases) {
    // Both switches are written in each round, so no case inherits the one before it.
    forms::printRun().gA3Paper = c.a3;
    core::gProjekt().NoHeader = c.noHeader;
    const printing::ReportDocument& doc = print(1, QString::fromLatin1(c.aufForm)).VSPrinter1();
    EXPECT_EQ(textAt(doc, 0, 68), QStringLiteral("<none>")) << c.name;
    EXPECT_EQ(textAt(doc, 0, 110), QStringLiteral("<none>")) << c.name;
    EXPECT_TRUE(doc.pages()[0].rules.empty()) << c.name;
    EXPECT_TRUE(doc.pages()[0].pictures.empty()) << c.name;
    EXPECT_EQ(forms::printRun().gSchedulePageNo, 0) << c.name;
    // `doc` refers into the window and must not be used after this; the next round loads a new
    // one.
    printing::UnloadBerichtForm();
  }
  core::gProjekt().NoHeader = false;
  // The foot line is skipped before the barcode routines are even asked.
  EXPECT_TRUE(codes_->asked.isEmpty());
}

}  // namespace
