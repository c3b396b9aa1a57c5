#include "core/RtfReader.h"
#include "core/RtfWriter.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <benchmark/benchmark.h>

namespace {

// A letter of about 30 KB as the editor saves it: 120 paragraphs in three alignments, each
// with plain, bold, italic and coloured runs, placeholders, umlauts and a tab.
const QByteArray& letter() {
  static const QByteArray bytes = [] {
    QTextDocument document;
    QTextCursor c(&document);
    QTextCharFormat plain;
    plain.setFontFamilies({QStringLiteral("Arial")});
    plain.setFontPointSize(10);
    QTextCharFormat bold = plain;
    bold.setFontWeight(QFont::Bold);
    QTextCharFormat italic = plain;
    italic.setFontItalic(true);
    QTextCharFormat red = plain;
    red.setForeground(QColor(255, 0, 0));
    for (int p = 0; p < 120; ++p) {
      QTextBlockFormat block;
      block.setAlignment(p % 3 == 0 ? Qt::AlignLeft : p % 3 == 1 ? Qt::AlignHCenter : Qt::AlignRight);
      if (p == 0)
        c.setBlockFormat(block);
      else
        c.insertBlock(block);
      c.insertText(QStringLiteral("Madame, Monsieur [NameSt] [VornameSt], "), plain);
      c.insertText(QStringLiteral("délai de dépôt prolongé "), bold);
      c.insertText(QStringLiteral("jusqu'au [AntragBis]\tpour la période fiscale [Steuerjahr], "), italic);
      c.insertText(QStringLiteral("Zürich, Genève, Münsterhof 4 – "), red);
      c.insertText(QStringLiteral("votre interlocuteur [SachbVorname] [SachbName] ([SachbTel])."), plain);
    }
    return core::WriteRtf(core::RtfTextFromDocument(document));
  }();
  return bytes;
}

// Ours: the template read into the editor's document through our reader, and written back.
void Pair_RtfTemplate_Ours(benchmark::State& state) {
  const QByteArray& source = letter();
  for (auto _ : state) {
    QTextDocument document;
    core::ReadRtf(source).writeTo(document);
    const QByteArray written = core::WriteRtf(core::RtfTextFromDocument(document));
    benchmark::DoNotOptimize(written.data());
  }
  state.SetBytesProcessed(state.iterations() * source.size());
}
BENCHMARK(Pair_RtfTemplate_Ours)->Unit(benchmark::kMillisecond);

// Baseline: the same document through Qt's own rich text, HTML in and out.
void Pair_RtfTemplate_Baseline(benchmark::State& state) {
  QTextDocument model;
  core::ReadRtf(letter()).writeTo(model);
  const QString html = model.toHtml();
  for (auto _ : state) {
    QTextDocument document;
    document.setHtml(html);
    const QString written = document.toHtml();
    benchmark::DoNotOptimize(written.data());
  }
  state.SetBytesProcessed(state.iterations() * letter().size());
}
BENCHMARK(Pair_RtfTemplate_Baseline)->Unit(benchmark::kMillisecond);

}  // namespace
