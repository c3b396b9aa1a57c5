/*
 * Checks that WriteRtf and ReadRtf are inverse to each other for the paragraphs and runs the
 * editor can produce. A letter is built in a QTextDocument, taken out with RtfTextFromDocument,
 * written, read and compared; hand-made RtfText values cover edges a document would rarely give.
 * Some tests also pin the bytes themselves, because placeholders must stay in one piece there. The
 * rest cover SaveRtfFile and the skippedParts flag the reader sets when content is left out.
 */
#include "core/RtfWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using core::ReadRtf;
using core::RtfAlignment;
using core::RtfText;
using core::WriteRtf;

// A readable account of paragraphs and runs, so that a failed comparison shows where.
std::string describe(const RtfText& text) {
  // One line per paragraph, for example a run "{Titel |Times New Roman|28b|auto}" after the
  // alignment number. An empty paragraph still gives its line, so a lost one is noticed. "auto"
  // means no colour, which keeps it apart from explicit black, "#000000". Indents, spacing and tab
  // stops are not part of the account.
  std::string out;
  for (const auto& p : text.paragraphs) {
    out += "[" + std::to_string(static_cast<int>(p.alignment)) + "]";
    for (const auto& r : p.runs) {
      const auto& f = r.format;
      out += "{" + r.text.toStdString() + "|" + f.fontName.toStdString() + "|" + std::to_string(f.halfPoints) +
             (f.bold ? "b" : "") + (f.italic ? "i" : "") + (f.underline ? "u" : "") + "|" +
             (f.color.isValid() ? f.color.name().toStdString() : "auto") + "}";
    }
    out += "\n";
  }
  return out;
}

QTextCharFormat format(const QString& font, double points, bool bold = false, bool italic = false, bool underline = false,
                       QColor color = {}) {
  QTextCharFormat f;
  f.setFontFamilies({font});
  f.setFontPointSize(points);
  f.setFontWeight(bold ? QFont::Bold : QFont::Normal);
  f.setFontItalic(italic);
  f.setFontUnderline(underline);
  // Without a valid colour the foreground stays unset, and the run is to come back as "auto", not
  // as black.
  if (color.isValid()) f.setForeground(color);
  return f;
}

// A letter with every format the editor offers.
void fillLetter(QTextDocument& document) {
  QTextCursor c(&document);
  QTextBlockFormat left, centre, right;
  left.setAlignment(Qt::AlignLeft);
  centre.setAlignment(Qt::AlignHCenter);
  right.setAlignment(Qt::AlignRight);
  // A new document already holds one block, so the first paragraph is formatted in place;
  // insertBlock here would leave an empty one before it.
  c.setBlockFormat(right);
  c.insertText(QStringLiteral("Genève, [Versanddatum]"), format("Arial", 10));
  c.insertBlock(centre);
  c.insertText(QStringLiteral("Titel "), format("Times New Roman", 14, true));
  c.insertText(QStringLiteral("kursiv"), format("Times New Roman", 14, false, true));
  c.insertText(QStringLiteral(" unterstrichen"), format("Times New Roman", 14, false, false, true));
  c.insertBlock(left);
  c.insertText(QStringLiteral("schwarz "), format("Arial", 10, false, false, false, QColor(0, 0, 0)));
  c.insertText(QStringLiteral("rot "), format("Arial", 10, false, false, false, QColor(255, 0, 0)));
  c.insertText(QStringLiteral("blau "), format("Arial", 10, false, false, false, QColor(0, 0, 255)));
  c.insertText(QStringLiteral("grün"), format("Arial", 10, false, false, false, QColor(0, 255, 0)));
  c.insertBlock(left);
  // Puts together what the writer has to treat specially: tabs, a line break within the paragraph,
  // characters inside and outside Windows-1252, braces and backslashes.
  c.insertText(QStringLiteral("a\tb") + QChar(QChar::LineSeparator) + QStringLiteral("äöüéè€ Ω {x} \\y\\ 1\t2"),
               format("Arial", 10, true, true, true));
  // Gets no text, so that an empty paragraph in the middle is carried along too.
  c.insertBlock(left);
  c.insertBlock(right);
  c.insertText(QStringLiteral("[NameSt]"), format("Arial", 10));
}

void expectSame(const RtfText& a, const RtfText& b) { EXPECT_EQ(describe(a), describe(b)); }

TEST(RtfWriterTest, ALetterReadsBackToTheSameParagraphsAndRuns) {
  QTextDocument document;
  fillLetter(document);
  const RtfText text = core::RtfTextFromDocument(document);
  ASSERT_EQ(text.paragraphs.size(), 6u);
  EXPECT_EQ(text.paragraphs[0].alignment, RtfAlignment::Right);
  EXPECT_EQ(text.paragraphs[1].alignment, RtfAlignment::Center);
  EXPECT_EQ(text.paragraphs[1].runs.size(), 3u);
  EXPECT_TRUE(text.paragraphs[4].runs.empty());

  const QByteArray bytes = WriteRtf(text);
  EXPECT_TRUE(bytes.startsWith("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl"));
  for (const char b : bytes) ASSERT_LT(static_cast<unsigned char>(b), 0x80) << bytes.constData();
  EXPECT_TRUE(bytes.contains("Gen\\'e8ve")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("\\'80")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("\\u937?")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("\\{x\\} \\\\y\\\\")) << bytes.constData();
  // 14 pt is written as 28 half-points. The blank ends \b and is not part of the text.
  EXPECT_TRUE(bytes.contains("\\fs28\\b ")) << bytes.constData();
  EXPECT_TRUE(bytes.contains("\\red255\\green0\\blue0;")) << bytes.constData();

  const RtfText read = ReadRtf(bytes);
  expectSame(read, text);

  // And once more through a document, as the editor loads a template it saved.
  QTextDocument again;
  read.writeTo(again);
  expectSame(core::RtfTextFromDocument(again), text);
  EXPECT_EQ(again.toPlainText(), document.toPlainText());
}

TEST(RtfWriterTest, APlaceholderTypedInPiecesIsOnePieceOfTheBytes) {
  QTextDocument document;
  QTextCursor c(&document);
  c.insertText(QStringLiteral("Sehr geehrte [Na"), format("Arial", 10));
  c.insertText(QStringLiteral("meS"), format("Arial", 10));
  c.insertText(QStringLiteral("t]"), format("Arial", 10, true));
  // Bold switched off again over the end: the format is equal once more.
  c.setPosition(document.characterCount() - 3);
  // The cursor stands at 19, right before "t]": the text has 21 characters, characterCount() adds
  // one for the end of the block, and 22 - 3 = 19.
  c.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
  c.setCharFormat(format("Arial", 10));
  // Text typed in pieces of equal format must come out as one run. Control words between the
  // pieces would split "[NameSt]" in the bytes, although the letter would look the same.
  const QByteArray bytes = WriteRtf(core::RtfTextFromDocument(document));
  EXPECT_TRUE(bytes.contains("Sehr geehrte [NameSt]")) << bytes.constData();
  // 10 pt is \fs20; a second one would mean the format was stated again within the line.
  EXPECT_EQ(bytes.count("\\fs20"), 1) << bytes.constData();
}

TEST(RtfWriterTest, EdgesOfParagraphsFontsAndSizesSurvive) {
  auto run = [](QString t, QString font = {}, int halfPoints = 24) {
    core::RtfRun r;
    r.text = std::move(t);
    r.format.fontName = std::move(font);
    r.format.halfPoints = halfPoints;
    return r;
  };
  struct Case {
    const char* name;
    RtfText text;
  };
  const Case cases[] = {
      {"nothing", RtfText{}},
      {"one empty paragraph", RtfText{{core::RtfParagraph{}}, false}},
      {"empty paragraphs around text",
       RtfText{{core::RtfParagraph{}, core::RtfParagraph{RtfAlignment::Center, {run("mitte", "Arial")}}, core::RtfParagraph{}},
               false}},
      {"a run without font beside named ones",
       RtfText{{core::RtfParagraph{RtfAlignment::Left, {run("ohne "), run("Arial", "Arial", 3276), run("1", "Courier New", 1)}}},
               false}},
      {"a tab or line break before digits and letters",
       RtfText{{core::RtfParagraph{RtfAlignment::Right, {run(QStringLiteral("\t1\tb") + QChar(QChar::LineSeparator) + "2", "Arial")}}},
               false}},
      {"characters beyond the basic plane", RtfText{{core::RtfParagraph{RtfAlignment::Left, {run(QString::fromUtf8("😀 ü"), "Arial")}}}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QByteArray bytes = WriteRtf(c.text);
    expectSame(ReadRtf(bytes), c.text);
  }
}

TEST(RtfWriterTest, SavingReplacesTheFileWholeOrLeavesItAsItWas) {
  QTemporaryDir dir;
  const QString path = dir.path() + QStringLiteral("/GE/FristenBriefEinzel1.rtf");
  // The GE folder does not exist yet, so saving has to create it. std::nullopt means success; a
  // value is the error.
  ASSERT_EQ(core::SaveRtfFile(path, "{\\rtf1 alt}"), std::nullopt);
  ASSERT_EQ(core::SaveRtfFile(path, "{\\rtf1 neu}"), std::nullopt);
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), "{\\rtf1 neu}");
  file.close();
  // Hidden files are counted too, so a temporary file left beside the template would fail the
  // test.
  EXPECT_EQ(QDir(dir.path() + QStringLiteral("/GE")).entryList(QDir::Files | QDir::Hidden).size(), 1);

  // A folder where the file should be: an error, and nothing else changes.
  ASSERT_TRUE(QDir().mkpath(dir.path() + QStringLiteral("/Ordner.rtf")));
  EXPECT_NE(core::SaveRtfFile(dir.path() + QStringLiteral("/Ordner.rtf"), "{\\rtf1 x}"), std::nullopt);
  EXPECT_TRUE(QFileInfo(dir.path() + QStringLiteral("/Ordner.rtf")).isDir());
}

TEST(RtfWriterTest, TheReaderSaysWhenItLeftPicturesObjectsOrTablesOut) {
  struct Case {
    const char* rtf;
    bool skipped;
  };
  // The first case shows that ordinary formatting leaves the flag off. The table row has no group
  // of its own, so there the flag must come from the control words and not from a group passed
  // over.
  const Case cases[] = {
      {R"({\rtf1 Text {\b fett}\par})", false},
      {R"({\rtf1 A {\pict\pngblip 89504e47} B})", true},
      {R"({\rtf1 A {\*\shppict{\pict\wmetafile8 00}}{\nonshppict{\pict 00}} B})", true},
      {R"({\rtf1 {\object\objemb{\*\objdata 0102}} B})", true},
      {R"({\rtf1 \trowd\cellx1000 \intbl eins\cell\row})", true},
  };
  for (const Case& c : cases) EXPECT_EQ(ReadRtf(c.rtf).skippedParts, c.skipped) << c.rtf;
}

}  // namespace
