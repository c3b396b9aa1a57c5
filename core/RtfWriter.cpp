/*
 * Turns an editor document into the reader's paragraphs and runs, writes such a text as rich-text
 * source, and saves the bytes to a file. The source is made in two passes: the first gathers fonts
 * and colours, because their tables stand before the text, and the second writes the paragraphs
 * with numbers into those tables. What is written follows the reader's rules closely, such as how
 * the last paragraph ends and where a tab's kind stands, so a change on one side has to be matched
 * on the other.
 */
#include "core/RtfWriter.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>

#include <algorithm>
#include <cmath>

namespace core {
namespace {

// The same limit as the reader's: a larger size would come back cut.
constexpr int kMaxHalfPoints = 3276;

// A block without a horizontal alignment comes out as left.
RtfAlignment alignmentOf(Qt::Alignment alignment) {
  if ((alignment & Qt::AlignHorizontal_Mask) == Qt::AlignJustify) return RtfAlignment::Justify;
  if (alignment & Qt::AlignHCenter) return RtfAlignment::Center;
  if (alignment & (Qt::AlignRight | Qt::AlignTrailing)) return RtfAlignment::Right;
  return RtfAlignment::Left;
}

// What the fragment sets itself wins; the document's default font fills in the rest.
RtfCharFormat formatOf(const QTextCharFormat& qt, const QFont& standard) {
  RtfCharFormat format;
  format.fontName = qt.fontFamilies().toStringList().value(0);
  if (format.fontName.isEmpty()) format.fontName = standard.family();
  format.fontName = format.fontName.trimmed();
  double points = qt.fontPointSize();
  // Neither size need be there: a fragment without one gives 0, and a font sized in pixels gives
  // -1. 12 points are the last resort.
  if (points <= 0) points = standard.pointSizeF();
  if (points <= 0) points = 12;
  // Rounds to the nearest half point: 10.3 points give 20.6, plus 0.5 cut to 21.
  format.halfPoints = std::clamp(static_cast<int>(points * 2 + 0.5), 1, kMaxHalfPoints);
  // hasProperty tells "switched off" from "not set": a run made normal in a document with a bold
  // default font stays normal.
  format.bold = qt.hasProperty(QTextFormat::FontWeight) ? qt.fontWeight() >= QFont::DemiBold : standard.bold();
  format.italic = qt.hasProperty(QTextFormat::FontItalic) ? qt.fontItalic() : standard.italic();
  format.underline = qt.hasProperty(QTextFormat::TextUnderlineStyle) || qt.hasProperty(QTextFormat::FontUnderline)
                         ? qt.fontUnderline()
                         : standard.underline();
  if (qt.foreground().style() != Qt::NoBrush) {
    const QColor c = qt.foreground().color();
    // Rebuilt from the three components the colour table can hold, so that colours differing in
    // transparency alone become one entry.
    format.color = QColor(c.red(), c.green(), c.blue());
  }
  return format;
}

// The characters the reader keeps: tabs, line breaks and everything from the blank up, but
// not the object mark that stands for a picture.
bool kept(QChar ch) {
  return ch == QLatin1Char('\t') || (ch.unicode() >= 0x20 && ch != QChar::ObjectReplacementCharacter);
}

// A run's text with its tabs and line breaks as control words, each closed by a blank so
// that a digit or letter after it stays text.
void appendText(QByteArray& out, const QString& text) {
  // Collects ordinary characters; they are escaped and written before each control word, which
  // keeps the order. A tab between a and b gives "a\tab b".
  QString pending;
  auto flush = [&] {
    out += RtfEscape(pending);
    pending.clear();
  };
  for (const QChar ch : text) {
    if (ch == QLatin1Char('\t')) {
      flush();
      out += "\\tab ";
    } else if (ch == QChar::LineSeparator) {
      flush();
      out += "\\line ";
    } else if (ch.unicode() >= 0x20) {
      pending += ch;
    }
  }
  flush();
}

// A font table entry: the ";" that ends it left out, control characters as hexadecimal escapes.
QByteArray fontName(const QString& name) {
  QByteArray out;
  for (const QChar ch : name) {
    if (ch == QLatin1Char(';')) continue;
    if (ch.unicode() < 0x20)
      out += "\\'" + QByteArray::number(ch.unicode(), 16).rightJustified(2, '0');
    else
      out += RtfEscape(QString(ch));
  }
  return out;
}

// Gives the position of the value and appends it when it is new. Positions given out earlier stay
// valid, as nothing is removed or sorted.
template <typename T>
int indexOf(std::vector<T>& list, const T& value) {
  const auto it = std::find(list.begin(), list.end(), value);
  if (it != list.end()) return static_cast<int>(it - list.begin());
  list.push_back(value);
  return static_cast<int>(list.size()) - 1;
}

// Rounds to the nearest twip: 6.66 units are 99.9 twips and give 100, where cutting would give 99.
int twips(double units) { return static_cast<int>(std::lround(units * kTwipsPerDocumentUnit)); }

// The paragraph format of a block, as RtfBlockFormat made it or the editor changed it.
RtfParagraph paragraphOf(const QTextBlockFormat& block) {
  RtfParagraph paragraph;
  paragraph.alignment = alignmentOf(block.alignment());
  paragraph.leftIndent = twips(block.leftMargin());
  paragraph.rightIndent = twips(block.rightMargin());
  paragraph.firstIndent = twips(block.textIndent());
  paragraph.spaceBefore = twips(block.topMargin());
  paragraph.spaceAfter = twips(block.bottomMargin());
  switch (block.lineHeightType()) {
    case QTextBlockFormat::ProportionalHeight:
      // 100 percent is single spacing, which the paragraph holds as 0.
      if (block.lineHeight() != 100) {
        // In 240ths of a line: 150 percent gives 360.
        paragraph.lineSpacing = static_cast<int>(std::lround(block.lineHeight() * 240.0 / 100.0));
        paragraph.lineMultiple = true;
      }
      break;
    case QTextBlockFormat::MinimumHeight:
      paragraph.lineSpacing = twips(block.lineHeight());
      break;
    case QTextBlockFormat::FixedHeight:
      // The minus sign marks an exact height; the same number without it would mean "at least".
      paragraph.lineSpacing = -twips(block.lineHeight());
      break;
    default:
      break;
  }
  for (const QTextOption::Tab& tab : block.tabPositions()) {
    const RtfTabKind kind = tab.type == QTextOption::RightTab    ? RtfTabKind::Right
                            : tab.type == QTextOption::CenterTab ? RtfTabKind::Center
                                                                 : RtfTabKind::Left;
    paragraph.tabs.push_back({twips(tab.position), kind});
  }
  paragraph.pageBreakBefore = block.pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore;
  return paragraph;
}

// The control words of a paragraph's format, after "\pard".
QByteArray paragraphWords(const RtfParagraph& p) {
  QByteArray out;
  switch (p.alignment) {
    case RtfAlignment::Center:
      out += "\\qc";
      break;
    case RtfAlignment::Right:
      out += "\\qr";
      break;
    case RtfAlignment::Justify:
      out += "\\qj";
      break;
    case RtfAlignment::Left:
      out += "\\ql";
      break;
  }
  const auto word = [&out](const char* name, int value) {
    if (value != 0) out += QByteArray("\\") + name + QByteArray::number(value);
  };
  word("li", p.leftIndent);
  word("ri", p.rightIndent);
  word("fi", p.firstIndent);
  word("sb", p.spaceBefore);
  word("sa", p.spaceAfter);
  // \slmult is written in both cases, since the same \sl number means 240ths of a line or twips
  // depending on it.
  if (p.lineSpacing != 0) out += "\\sl" + QByteArray::number(p.lineSpacing) + (p.lineMultiple ? "\\slmult1" : "\\slmult0");
  for (const RtfTabStop& tab : p.tabs) {
    // The kind goes before its \tx, because the reader applies it to the next stop: "\tqr\tx9000".
    // A left stop needs no word.
    if (tab.kind == RtfTabKind::Right) out += "\\tqr";
    if (tab.kind == RtfTabKind::Center) out += "\\tqc";
    out += "\\tx" + QByteArray::number(tab.twips);
  }
  if (p.pageBreakBefore) out += "\\pagebb";
  return out;
}

}  // namespace

// Makes one paragraph of each block, empty ones included. Headers and footers are not part of the
// document, so that list stays empty.
RtfText RtfTextFromDocument(const QTextDocument& document) {
  RtfText text;
  const QFont standard = document.defaultFont();
  for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
    RtfParagraph paragraph = paragraphOf(block.blockFormat());
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      if (!fragment.isValid()) continue;
      QString part = fragment.text();
      // Filtered before the test for empty text, so that a fragment holding nothing but a picture
      // leaves no run behind.
      part.removeIf([](QChar ch) { return !kept(ch); });
      if (part.isEmpty()) continue;
      const RtfCharFormat format = formatOf(fragment.charFormat(), standard);
      // The editor splits fragments by properties that RtfCharFormat does not hold; those that
      // look equal here are joined again.
      if (!paragraph.runs.empty() && paragraph.runs.back().format == format)
        paragraph.runs.back().text += part;
      else
        paragraph.runs.push_back({part, format});
    }
    text.paragraphs.push_back(std::move(paragraph));
  }
  return text;
}

QByteArray WriteRtf(const RtfText& text) {
  std::vector<QString> fonts;
  std::vector<QColor> colors;
  bool unnamed = false;
  // Has to see the paragraphs of headers and footers too: a font or colour first met while writing
  // would get a number that the tables, already written, lack.
  const auto collect = [&](const std::vector<RtfParagraph>& paragraphs) {
    for (const RtfParagraph& paragraph : paragraphs)
      for (const RtfRun& run : paragraph.runs) {
        // Trimmed here and at the lookup below alike, so that both find the same entry.
        if (run.format.fontName.trimmed().isEmpty())
          unnamed = true;
        else
          indexOf(fonts, run.format.fontName.trimmed());
        if (run.format.color.isValid()) indexOf(colors, run.format.color);
      }
  };
  collect(text.paragraphs);
  for (const RtfHeaderFooter& part : text.headersFooters) collect(part.paragraphs);
  // A run without a font name keeps the reader's default font; the named fonts then start
  // at 1, so that \deff0 names none of them.
  const int firstFont = unnamed ? 1 : 0;

  QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl";
  for (std::size_t i = 0; i < fonts.size(); ++i) {
    out += "{\\f" + QByteArray::number(firstFont + static_cast<int>(i)) + "\\fnil\\fcharset0 " + fontName(fonts[i]) + ";}";
  }
  // The lone ";" is entry 0, the automatic colour. The listed colours thus start at 1, which is
  // why \cf below adds 1 to the index.
  out += "}{\\colortbl;";
  for (const QColor& c : colors)
    out += "\\red" + QByteArray::number(c.red()) + "\\green" + QByteArray::number(c.green()) + "\\blue" +
           QByteArray::number(c.blue()) + ';';
  out += "}\n";

  const auto writeParagraphs = [&](const std::vector<RtfParagraph>& paragraphs) {
    for (std::size_t p = 0; p < paragraphs.size(); ++p) {
      const RtfParagraph& paragraph = paragraphs[p];
      // Each paragraph starts from \pard, else the format of the one before would carry on. The
      // blank ends the last control word.
      out += "\\pard" + paragraphWords(paragraph) + ' ';
      for (const RtfRun& run : paragraph.runs) {
        if (run.text.isEmpty()) continue;
        const RtfCharFormat& f = run.format;
        // A group per run: its closing brace ends font, size and effects, so no words are needed
        // to switch them off.
        out += '{';
        if (!f.fontName.trimmed().isEmpty()) out += "\\f" + QByteArray::number(firstFont + indexOf(fonts, f.fontName.trimmed()));
        out += "\\fs" + QByteArray::number(std::clamp(f.halfPoints, 1, kMaxHalfPoints));
        if (f.bold) out += "\\b";
        if (f.italic) out += "\\i";
        if (f.underline) out += "\\ul";
        if (f.color.isValid()) out += "\\cf" + QByteArray::number(indexOf(colors, f.color) + 1);
        out += ' ';
        appendText(out, run.text);
        out += '}';
      }
      // The reader ends the last paragraph at the closing brace, unless it is empty.
      const bool last = p + 1 == paragraphs.size();
      // Runs without text were passed over above, so a paragraph made up of them is as empty for
      // the reader as one without runs.
      const bool empty = std::all_of(paragraph.runs.begin(), paragraph.runs.end(), [](const RtfRun& r) { return r.text.isEmpty(); });
      if (!last || empty) out += "\\par\n";
    }
  };

  // A first-page header or footer applies only where the section says so, and a left or right
  // one only with facing pages.
  const auto any = [&](std::initializer_list<const char*> kinds) {
    return std::any_of(text.headersFooters.begin(), text.headersFooters.end(), [&](const RtfHeaderFooter& part) {
      return std::any_of(kinds.begin(), kinds.end(), [&](const char* kind) { return part.kind == kind; });
    });
  };
  if (any({"headerl", "headerr", "footerl", "footerr"})) out += "\\facingp\n";
  if (any({"headerf", "footerf"})) out += "\\titlepg\n";
  // Headers and footers go before the body. The kind is written as the first control word of its
  // group, the one place where the reader recognises it.
  for (const RtfHeaderFooter& part : text.headersFooters) {
    out += "{\\" + part.kind + ' ';
    writeParagraphs(part.paragraphs);
    out += "}\n";
  }
  writeParagraphs(text.paragraphs);
  out += "}\n";
  return out;
}

// Takes the first part of the plain or the right-page kind ("header" or "headerr") and makes a
// complete source of it, with font and colour tables of its own. Left-page and first-page parts
// are passed over; without a match the string is empty.
QString RtfPageHeaderFooter(const RtfText& text, bool footer) {
  const QByteArray kind = footer ? "footer" : "header";
  for (const RtfHeaderFooter& part : text.headersFooters) {
    if (part.kind != kind && part.kind != kind + 'r') continue;
    RtfText page;
    page.paragraphs = part.paragraphs;
    // Latin-1 loses nothing here: RtfEscape has turned characters beyond ASCII into escapes.
    return QString::fromLatin1(WriteRtf(page));
  }
  return {};
}

// Returns no value on success, else the error text. QSaveFile writes to a temporary file and puts
// it in place at commit, so a failed save leaves an existing file as it was.
std::optional<QString> SaveRtfFile(const QString& path, const QByteArray& rtf) {
  const QFileInfo info(path);
  if (!QDir().mkpath(info.absolutePath())) return QStringLiteral("cannot make the folder ") + info.absolutePath();
  QSaveFile file(info.absoluteFilePath());
  if (!file.open(QIODevice::WriteOnly)) return file.errorString();
  // A short write counts as a failure too; cancelling keeps the partial content from replacing the
  // file.
  if (file.write(rtf) != rtf.size()) {
    file.cancelWriting();
    return file.errorString();
  }
  if (!file.commit()) return file.errorString();
  return std::nullopt;
}

}  // namespace core
