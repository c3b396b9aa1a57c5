/*
 * Times how long one form page takes from Load to a drawn back buffer, beside a plain read, decode
 * and QPainter drawing of as many items. Both sides open the page under PageScope, which fills the
 * global project and form state that the window works from and resets it afterwards. The baseline
 * first opens the page once, untimed, to learn the buffer size and the number of texts, lines and
 * fields. It then leaves the scope, and its loop needs only those figures and the page file.
 */
#include "core/Currency.h"
#include "core/Felder.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/Formular.h"
#include "forms/MmfFile.h"
#include "forms/PageContent.h"
#include "forms/PageWindowState.h"
#include "platform/Dialogs.h"
#include "platform/Win1252.h"
#include "tests/support/QuietDialogs.h"

#include <QFile>
#include <QImage>
#include <QPainter>

#include <benchmark/benchmark.h>

namespace {

// Must stay above kPageFile, which is built from it: namespace-scope objects of one source file
// are initialised in the order they are written. The macro is joined to the literal by the
// preprocessor, so it has to be a string literal that ends in its own slash.
const QString kPageFolder = QStringLiteral(FISKARO_PROGRAM_DIR "GE/BMP15_jur/");
// A page the build generates from the Geneva catalogue: the main form's page C.
const QString kPageFile = kPageFolder + QStringLiteral("GE15GHC.MMF");

// The Geneva build with the program folder of the build and page GHS GHC (210 x 297 mm) at
// 100 % current, its dialogs without a user.
struct PageScope {
  // Owns the dialogs that were in place before, so that the destructor can hand them back.
  std::unique_ptr<platform::Dialogs> previous;

  PageScope() : previous(platform::setDialogs(std::make_unique<testing_support::QuietDialogs>())) {
    core::Projekt& p = core::gProjekt();
    p.NatJur = QStringLiteral("J");
    p.setKanton(QStringLiteral("GE"));
    p.setYear(2015);
    p.Pfad = QStringLiteral(FISKARO_PROGRAM_DIR);
    p.setMMFPfad(kPageFolder);
    p.VXSPfad = kPageFolder;
    // Load takes no argument, so the page to open has to be described in the global state before a
    // window is made.
    core::TaxForm& form = core::gTaxForm();
    form.DBField = QStringLiteral("GHS");
    form.Name = QStringLiteral("GH");
    form.page = QStringLiteral("C");
    form.Width = 210;
    form.Height = 297;
    form.Pages = QStringLiteral("ABCD");
    form.IsGH = true;
    form.Magnification = core::Currency::fromInt(100);
    for (const char* column : {"NameSt", "VornameSt", "NameEG", "VornameEG", "ZivilstandID", "FrauAnrede", "MitarbeitVoll", "PLZ", "Ort"})
      core::gFelder().Add(QString::fromLatin1(column), QString());
  }
  // Windows are declared after the scope and so are destroyed before these resets run. The dialogs
  // are put back last, which keeps the quiet ones in place during the resets.
  ~PageScope() {
    forms::resetPageWindowState();
    core::resetValueStore();
    core::resetFelder();
    core::resetTaxForms();
    core::resetSprachTexts();
    core::resetProjekt();
    platform::setDialogs(std::move(previous));
  }
};

// How much one opening draws, for the baseline to draw as much.
struct PageFigures {
  QSize buffer;
  std::size_t texts = 0;
  std::size_t lines = 0;
  std::size_t fields = 0;
};

// Texts and lines are each spread over two collections of the page, so both sizes are added; the
// field count joins the three kinds of value field.
PageFigures figuresOf(forms::Formular& window) {
  forms::PageContent& page = window.content();
  return {window.buffer().size(), page.colTexte.size() + page.colTexte2.size(),
          page.colLinien.size() + page.colLinien2.size(),
          static_cast<std::size_t>(page.colVA.count() + page.colVN.count() + page.colVR.count())};
}

// Opening the page: the window reads the description and draws it into its back buffer.
void Pair_OpenPage_Ours(benchmark::State& state) {
  const PageScope scope;
  for (auto _ : state) {
    // A new window in each pass makes the description be read and drawn again; its destruction at
    // the end of the body is part of the measured time.
    forms::Formular window;
    window.resize(900, 700);
    if (!window.Load()) return state.SkipWithError("the page did not open");
    window.show();
    window.CheckForDraw();
    // 100 is the magnification that PageScope sets. Another value ends the benchmark with an
    // error, so a page left undrawn can't pass for a fast one.
    if (window.drawState().iZoomDrawn != 100) return state.SkipWithError("the page was not drawn");
  }
}
BENCHMARK(Pair_OpenPage_Ours)->Unit(benchmark::kMillisecond);

// The same bytes read and unscrambled record by record, and as many texts, lines and field
// boxes drawn with a plain QPainter into an image of the back buffer's size.
void Pair_OpenPage_Baseline(benchmark::State& state) {
  // Declared outside the block because the window and the scope are gone when the block ends.
  PageFigures figures;
  {
    const PageScope scope;
    forms::Formular window;
    window.resize(900, 700);
    if (!window.Load()) return state.SkipWithError("the page did not open");
    window.show();
    window.CheckForDraw();
    figures = figuresOf(window);
  }
  QFont font(QStringLiteral("Liberation Sans"), 8);
  for (auto _ : state) {
    QFile file(kPageFile);
    if (!file.open(QIODevice::ReadOnly)) return state.SkipWithError("the page is missing");
    const QByteArray bytes = file.readAll();
    std::vector<QString> records;
    // A record is a six-byte header and its content, with the content's length in header bytes 4
    // and 5, low byte first. Bytes 0x2C 0x01 give 44 + 256 = 300, so the next record starts 306
    // bytes further on.
    for (qsizetype at = 0; at + 6 <= bytes.size();) {
      const auto length = static_cast<qsizetype>(static_cast<unsigned char>(bytes[at + 4]) |
                                                 static_cast<unsigned char>(bytes[at + 5]) << 8);
      // A length that runs past the end of the file stops the reading and keeps the records found
      // so far.
      if (at + 6 + length > bytes.size()) break;
      records.push_back(platform::win1252::decode(forms::mmf::scrambled(bytes.mid(at + 6, length))));
      at += 6 + length;
    }
    QImage image(figures.buffer, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setFont(font);
    // At least 1, because the positions below are taken modulo this width and a buffer of 200
    // pixels or less would otherwise give zero or a negative number.
    const int width = std::max(1, figures.buffer.width() - 200);
    for (std::size_t i = 0; i < figures.texts; ++i)
      painter.drawText(QPointF(20 + static_cast<double>(i * 37 % width), 20 + static_cast<double>(i * 14 % 900)),
                       records[i % records.size()].left(40));
    for (std::size_t i = 0; i < figures.lines; ++i)
      painter.drawLine(QLineF(10, 10 + static_cast<double>(i * 9 % 1000), width, 10 + static_cast<double>(i * 9 % 1000)));
    for (std::size_t i = 0; i < figures.fields; ++i) {
      const QRectF box(100 + static_cast<double>(i * 53 % width), 30 + static_cast<double>(i * 19 % 1000), 120, 16);
      painter.drawRect(box);
      painter.drawText(box, Qt::AlignRight | Qt::AlignVCenter, QStringLiteral("1'234.50"));
    }
    painter.end();
    benchmark::DoNotOptimize(image);
  }
  state.counters["texts"] = static_cast<double>(figures.texts);
  state.counters["lines"] = static_cast<double>(figures.lines);
  state.counters["fields"] = static_cast<double>(figures.fields);
}
BENCHMARK(Pair_OpenPage_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
