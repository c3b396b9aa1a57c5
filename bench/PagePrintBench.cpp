#include "core/Drucker.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/Eingaben.h"
#include "forms/Linie.h"
#include "forms/PageContent.h"
#include "forms/PagePrinting.h"
#include "forms/PrintRun.h"
#include "forms/ScreenDrawing.h"
#include "forms/Texte.h"
#include "platform/PdfPrinter.h"
#include "printing/Drucker.h"
#include "printing/PagePrintServices.h"
#include "tests/support/NullSurface.h"

#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

constexpr int kPages = 40;
constexpr int kRows = 28;

// A page laid out like the main form's first page: a title, two columns of 28 captions with
// their fields, the column rules and the frame.
struct GenevaPage {
  forms::PageContent content;

  GenevaPage() {
    auto text = [&](double x, double y, const QString& caption) {
      forms::Texte t;
      t.X = static_cast<float>(x);
      t.Y = static_cast<float>(y);
      t.X2 = static_cast<float>(x + 60);
      t.Y2 = static_cast<float>(y + 5);
      t.FontName = QStringLiteral("Arial");
      t.FontSize = 8;
      t.Letterspacing = 1;
      t.Text = caption;
      content.colTexte.push_back(t);
    };
    auto line = [&](double x1, double y1, double x2, double y2) {
      forms::Linie l;
      l.X = static_cast<float>(x1);
      l.Y = static_cast<float>(y1);
      l.X2 = static_cast<float>(x2);
      l.Y2 = static_cast<float>(y2);
      content.colLinien.push_back(l);
    };
    text(40, 12, QStringLiteral("Déclaration d'impôt 2015 des personnes morales"));
    text(60, 20, QStringLiteral("Formulaire principal – page A – Identification"));
    for (int column = 0; column < 2; ++column)
      for (int row = 0; row < kRows; ++row) {
        const int index = column * kRows + row;
        const double x = 10 + column * 100;
        const double y = 40 + row * 8.5;
        text(x, y, QStringLiteral("Champ A%1").arg(index, 3, 10, QLatin1Char('0')));
        forms::Eingaben field;
        field.Name = QStringLiteral("VA");
        field.Index = static_cast<std::int16_t>(index);
        field.X = static_cast<float>(x + 30);
        field.Y = static_cast<float>(y);
        field.X2 = static_cast<float>(x + 95);
        field.Y2 = static_cast<float>(y + 5);
        field.Visible = -1;
        field.setValue(QStringLiteral("Lumen SA %1").arg(index));
        content.colVA.add(std::make_unique<forms::Eingaben>(field), QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')));
      }
    line(5, 5, 205, 5);
    line(5, 5, 5, 290);
    line(205, 5, 205, 290);
    line(5, 290, 205, 290);
    line(5, 30, 205, 30);
    line(105, 35, 105, 280);
    line(5, 282, 205, 282);
  }
};


// Forty pages through the page print into one PDF document, as a duplex run keeps it open.
void Pair_PagePrint_Ours(benchmark::State& state) {
  QTemporaryDir dir;
  GenevaPage page;
  forms::ScreenDrawState drawState;
  testing_support::NullSurface surface;
  forms::ElementPainter painter;
  core::gProjekt().setKanton(QStringLiteral("GE"));
  core::TaxForm& form = core::gTaxForm();
  form.Name = QStringLiteral("GH");
  form.page = QStringLiteral("A");
  form.DBField = QStringLiteral("GHS");
  form.Width = 210;
  form.Height = 297;
  forms::setPrintServices(std::make_unique<printing::PagePrintServices>());
  platform::setCurrentPrinter(platform::openPdfPrinter());
  for (auto _ : state) {
    platform::setPendingPdfFile(dir.path() + QStringLiteral("/ours.pdf"));
    forms::PrintRun& run = forms::printRun();
    run.gA3SheetMode = true;
    run.gDuplexPaper = 2;
    for (int i = 0; i < kPages; ++i) {
      run.gA3SheetPos = static_cast<std::int16_t>(i == 0 ? 0 : 1);
      auto drucker = std::make_unique<printing::Drucker>();
      drucker->WhereToPrint = 2;
      drucker->setScaleMode(6);
      drucker->setOrientation(1);
      core::setDrucker(std::move(drucker));
      if (!forms::PrintPage(page.content, drawState, surface, painter, {})) return state.SkipWithError("a page failed");
    }
    if (!platform::currentPrinter().EndDoc()) return state.SkipWithError("the document failed");
  }
  core::resetDrucker();
  forms::resetPrintRun();
  forms::setPrintServices(nullptr);
  platform::setCurrentPrinter(nullptr);
}
BENCHMARK(Pair_PagePrint_Ours)->Unit(benchmark::kMillisecond);

// The same texts, field values and lines drawn with plain QPainter calls into a QPdfWriter.
void Pair_PagePrint_Baseline(benchmark::State& state) {
  QTemporaryDir dir;
  GenevaPage page;
  constexpr double s = 0.9429;
  for (auto _ : state) {
    QPdfWriter writer(dir.path() + QStringLiteral("/baseline.pdf"));
    writer.setResolution(600);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(QMarginsF(5, 5, 5, 5), QPageLayout::Millimeter);
    QPainter painter(&writer);
    const double px = 600 / 25.4;
    QFont font(QStringLiteral("Liberation Sans"));
    for (int i = 0; i < kPages; ++i) {
      if (i > 0) writer.newPage();
      font.setPixelSize(static_cast<int>(8 * s * 600 / 72));
      painter.setFont(font);
      for (const forms::Texte& text : page.content.colTexte) painter.drawText(QPointF(text.X * s * px, (text.Y * s + 3) * px), text.Text);
      font.setPixelSize(static_cast<int>(10 * s * 600 / 72));
      painter.setFont(font);
      for (const forms::Eingaben& field : page.content.colVA) painter.drawText(QPointF(field.X * s * px, (field.Y * s + 3) * px), field.Text);
      for (const forms::Linie& line : page.content.colLinien)
        painter.drawLine(QPointF(line.X * s * px, line.Y * s * px), QPointF(line.X2 * s * px, line.Y2 * s * px));
    }
    painter.end();
  }
}
BENCHMARK(Pair_PagePrint_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
