// Paragraph formats, page breaks, headers and footers of letter templates: read, carried
// through the editor's document and written back the same; parts the text cannot hold are
// told; a template with blanks or a byte-order mark before its "{\rtf" is rich text.
#include "core/RtfReader.h"
#include "core/RtfWriter.h"

#include <QTextDocument>

#include <gtest/gtest.h>

namespace {

using core::RtfAlignment;
using core::RtfParagraph;
using core::RtfTabKind;
using core::RtfText;

QString textOf(const RtfParagraph& p) {
  QString line;
  for (const core::RtfRun& r : p.runs) line += r.text;
  return line;
}

// A template as a word processor saves it: a header, an indented first paragraph with space
// before and after, a line of tab stops, a justified paragraph on a new page, and a footer.
const QByteArray kTemplate =
    "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}"
    "{\\header\\pard\\plain\\qc\\tqr\\tx9638 Kopf [MandNr]\\tab Seite\\par}"
    "\\pard\\plain\\li1440\\ri567\\fi-720\\sb240\\sa120\\sl360\\slmult1 Einger\\'fcckt [NameSt]\\par"
    "\\pard\\tx1000\\tqc\\tx4819\\tqr\\tx9638 A\\tab B\\tab C\\par"
    "\\pard\\qj\\pagebb Blocksatz\\par"
    "{\\footer\\pard\\plain Fuss\\par}"
    "\\pard Ende\\page Neue Seite\\par}";

TEST(RtfParagraphFormat, IndentsSpacingTabsAlignmentAndBreaksAreRead) {
  const RtfText text = core::ReadRtf(kTemplate);
  ASSERT_EQ(text.paragraphs.size(), 5u) << text.plainText().toStdString();
  const RtfParagraph& indented = text.paragraphs[0];
  EXPECT_EQ(textOf(indented), QString::fromUtf8("Eingerückt [NameSt]"));
  EXPECT_EQ(indented.leftIndent, 1440);
  EXPECT_EQ(indented.rightIndent, 567);
  EXPECT_EQ(indented.firstIndent, -720);
  EXPECT_EQ(indented.spaceBefore, 240);
  EXPECT_EQ(indented.spaceAfter, 120);
  EXPECT_EQ(indented.lineSpacing, 360);
  EXPECT_TRUE(indented.lineMultiple);

  // \pard ends the indents of the paragraph before.
  const RtfParagraph& tabs = text.paragraphs[1];
  EXPECT_EQ(tabs.leftIndent, 0);
  EXPECT_EQ(tabs.tabs, (std::vector<core::RtfTabStop>{{1000, RtfTabKind::Left}, {4819, RtfTabKind::Center}, {9638, RtfTabKind::Right}}));

  EXPECT_EQ(text.paragraphs[2].alignment, RtfAlignment::Justify);
  EXPECT_TRUE(text.paragraphs[2].pageBreakBefore);
  // A page break inside a paragraph ends it; what follows starts the next page.
  EXPECT_EQ(textOf(text.paragraphs[3]), "Ende");
  EXPECT_FALSE(text.paragraphs[3].pageBreakBefore);
  EXPECT_EQ(textOf(text.paragraphs[4]), "Neue Seite");
  EXPECT_TRUE(text.paragraphs[4].pageBreakBefore);

  // Header and footer are kept apart from the letter's text.
  EXPECT_FALSE(text.plainText().contains(QStringLiteral("Kopf")));
  EXPECT_FALSE(text.plainText().contains(QStringLiteral("Fuss")));
  ASSERT_EQ(text.headersFooters.size(), 2u);
  EXPECT_EQ(text.headersFooters[0].kind, "header");
  ASSERT_EQ(text.headersFooters[0].paragraphs.size(), 1u);
  EXPECT_EQ(textOf(text.headersFooters[0].paragraphs[0]), "Kopf [MandNr]\tSeite");
  EXPECT_EQ(text.headersFooters[0].paragraphs[0].alignment, RtfAlignment::Center);
  EXPECT_EQ(text.headersFooters[1].kind, "footer");
  EXPECT_FALSE(text.skippedParts);
}

// What the editor shows and saves: read, put into its document, taken out of it and written,
// then read again; every format and the header and footer are as they were.
TEST(RtfParagraphFormat, TheEditorsDocumentCarriesTheFormatsBackToTheFile) {
  const RtfText first = core::ReadRtf(kTemplate);
  QTextDocument document;
  first.writeTo(document);
  RtfText edited = core::RtfTextFromDocument(document);
  edited.headersFooters = first.headersFooters;
  const RtfText again = core::ReadRtf(core::WriteRtf(edited));

  ASSERT_EQ(again.paragraphs.size(), first.paragraphs.size());
  for (std::size_t i = 0; i < first.paragraphs.size(); ++i) {
    EXPECT_TRUE(again.paragraphs[i].sameFormat(first.paragraphs[i])) << i;
    EXPECT_EQ(textOf(again.paragraphs[i]), textOf(first.paragraphs[i])) << i;
  }
  ASSERT_EQ(again.headersFooters.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(again.headersFooters[i].kind, first.headersFooters[i].kind);
    ASSERT_EQ(again.headersFooters[i].paragraphs.size(), first.headersFooters[i].paragraphs.size());
    EXPECT_TRUE(again.headersFooters[i].paragraphs[0].sameFormat(first.headersFooters[i].paragraphs[0]));
    EXPECT_EQ(textOf(again.headersFooters[i].paragraphs[0]), textOf(first.headersFooters[i].paragraphs[0]));
  }
}

TEST(RtfParagraphFormat, PartsTheTextCannotHoldAreToldAndFootnotesStayOutOfTheLetter) {
  struct Case {
    const char* rtf;
    bool skipped;
  };
  const Case cases[] = {
      {"{\\rtf1 \\strike durch\\strike0 }", true},
      {"{\\rtf1 x{\\super 2}}", true},
      {"{\\rtf1 {\\field{\\*\\fldinst PAGE}{\\fldrslt 1}}}", true},
      {"{\\rtf1 Text{\\footnote Anmerkung}}", true},
      {"{\\rtf1 \\pard\\ls1 Punkt\\par}", true},
      {"{\\rtf1 \\pard\\brdrb\\brdrs Linie\\par}", true},
      {"{\\rtf1 \\pard\\tldot\\tx5000 Punkte\\par}", true},
      // Switched off, or what word processors write about every paragraph, is no loss.
      {"{\\rtf1 \\strike0\\super0 x}", false},
      {"{\\rtf1 \\pard\\plain\\s0\\ltrpar\\nowidctlpar\\hyphpar0\\kerning1\\lang1033\\loch\\hich\\dbch\\af5 x\\par}", false},
      {"{\\rtf1 \\sectd\\sbknone\\pgwsxn11906\\marglsxn1134 x}", false},
  };
  for (const Case& c : cases) EXPECT_EQ(core::ReadRtf(c.rtf).skippedParts, c.skipped) << c.rtf;
  EXPECT_EQ(core::ReadRtf("{\\rtf1 Text{\\footnote Anmerkung} weiter}").plainText(), "Text weiter");
}

TEST(RtfParagraphFormat, BlanksOrAByteOrderMarkBeforeTheSourceStillMakeRichText) {
  const QByteArray body = "{\\rtf1 {\\b Fett} normal}";
  for (const QByteArray& prefix : {QByteArray(), QByteArray("\r\n\r\n"), QByteArray("  \t"), QByteArray("\xEF\xBB\xBF"),
                                   QByteArray("\xEF\xBB\xBF\n ")}) {
    const QByteArray source = prefix + body;
    EXPECT_TRUE(core::IsRtf(source)) << source.toStdString();
    EXPECT_EQ(core::RtfSource(source), body);
    EXPECT_EQ(core::ReadRtf(source).plainText(), "Fett normal");
  }
  EXPECT_FALSE(core::IsRtf("Brief {\\rtf1 x}"));
  EXPECT_EQ(core::RtfSource("Brief {\\rtf1 x}"), "Brief {\\rtf1 x}");
}

TEST(RtfParagraphFormat, TypographicCharactersOfWordProcessorsAreKept) {
  EXPECT_EQ(core::ReadRtf("{\\rtf1 \\lquote a\\rquote  \\ldblquote b\\rdblquote  c\\endash d\\emdash e\\bullet f\\~g}").plainText(),
            QString::fromUtf8("‘a’ “b” c–d—e•f\u00A0g"));
}

}  // namespace
