/*
 * Turns a text into paragraphs and wraps them into lines of positioned pieces, all in twips.
 * reportParagraphs reads plain or rich text into runs; layoutParagraph cuts each run into words,
 * blanks and forced breaks and feeds them in order to a LineBuilder, which keeps the pen position
 * and the line being filled. Its finish closes the last line, applies the alignment and moves the
 * lines out, so a builder serves one paragraph. Widths and heights come from twipMetrics, whose
 * fonts have one pixel per twip.
 */
#include "printing/ReportLayout.h"

#include "core/RtfReader.h"
#include "platform/PrinterFonts.h"
#include "platform/Win1252.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

namespace printing {
namespace {

constexpr double kTwipsPerInch = 1440;

using FontKey = std::tuple<QString, double, bool, bool>;

Qt::Alignment alignmentOf(core::RtfAlignment alignment) {
  switch (alignment) {
    case core::RtfAlignment::Center:
      return Qt::AlignHCenter;
    case core::RtfAlignment::Right:
      return Qt::AlignRight;
    case core::RtfAlignment::Left:
    case core::RtfAlignment::Justify:  // printed flush left
      break;
  }
  return Qt::AlignLeft;
}

// One byte per UTF-16 unit, since the rich text reader is given bytes. A character without a
// Windows-1252 code becomes "?", so a surrogate pair gives two.
QByteArray richBytes(const QString& text) {
  QByteArray bytes;
  bytes.reserve(text.size());
  for (const QChar ch : text) bytes += static_cast<char>(platform::win1252::fromUnicode(ch).value_or('?'));
  return bytes;
}

bool isBreak(QChar ch) { return ch == QLatin1Char('\n') || ch == QChar::LineSeparator; }

// Builds lines from tokens: words, runs of blanks and forced breaks.
class LineBuilder {
 public:
  // Starts with one empty line, so lines_.back() is valid from the first token on. The first
  // indent moves the pen on this line only; later lines start at 0.
  LineBuilder(double width, const ReportFont& base, double tabStop, double firstIndent = 0,
              std::vector<core::RtfTabStop> tabs = {})
      : width_(width), base_(base), tabStop_(tabStop), tabs_(std::move(tabs)) {
    lines_.emplace_back();
    x_ = firstIndent;
  }

  // Wraps on where the text would end, not on the pen alone: with width 1000, pen at 900 and a
  // word of 300, the end at 1200 forces a new line. At the start of a line there is nothing to
  // gain by wrapping.
  void word(QString text, const ReportFont& font) {
    const QFontMetricsF& m = twipMetrics(font);
    double w = m.horizontalAdvance(text);
    if (x_ > 0 && reach(w) > width_) newLine();
    if (w > width_ && x_ == 0) {
      // A word wider than the line is broken where it no longer fits.
      QString chunk;
      double chunkWidth = 0;
      for (const QChar ch : text) {
        const double c = m.horizontalAdvance(ch);
        // A chunk takes at least one character even if that is too wide, so the loop always
        // advances. With width 1000 and characters of 300, three go on a line and the fourth
        // starts the next.
        if (!chunk.isEmpty() && chunkWidth + c > width_) {
          put(chunk, font, chunkWidth);
          newLine();
          chunk.clear();
          chunkWidth = 0;
        }
        chunk += ch;
        chunkWidth += c;
      }
      text = chunk;
      w = chunkWidth;
    }
    put(text, font, w);
  }

  // Blanks are dropped at the start of a line made by wrapping, but kept at the start of the
  // paragraph or after a forced break, where they indent. They never wrap by themselves; the next
  // word does.
  void blanks(const QString& text, const ReportFont& font) {
    if (x_ == 0 && wrapped_) return;
    const QFontMetricsF& m = twipMetrics(font);
    QString spaces;
    for (const QChar ch : text) {
      if (ch != QLatin1Char('\t')) {
        spaces += ch;
        continue;
      }
      if (!spaces.isEmpty()) put(spaces, font, m.horizontalAdvance(spaces));
      spaces.clear();
      // Settles text waiting at an earlier stop first, because that can move x_ back and the next
      // stop is searched from x_.
      alignTabbed();
      // A TAB advances to the paragraph's next stop of its own, else to the next regular one
      // (in plain text one every eight average character widths); the text after it is a
      // piece of its own at that place.
      const auto own = std::find_if(tabs_.begin(), tabs_.end(), [this](const core::RtfTabStop& t) { return t.twips > x_ + 0.5; });
      if (own != tabs_.end()) {
        x_ = own->twips;
        // A left stop needs no later shift. For the others the index noted is that of the next
        // piece, which holds because apart_ makes the next put open a new one.
        if (own->kind != core::RtfTabKind::Left)
          tabbed_ = Tabbed{own->kind, x_, lines_.size() - 1, lines_.back().pieces.size()};
      } else {
        const double stop = tabStop_ > 0 ? tabStop_ : 8 * m.averageCharWidth();
        // Always moves forward: with stops every 720, a pen at 800 goes to 1440, and so does one
        // exactly at 720.
        x_ = (std::floor(std::max(0.0, x_) / stop) + 1) * stop;
      }
      apart_ = true;
      measure(font);
    }
    if (!spaces.isEmpty()) put(spaces, font, m.horizontalAdvance(spaces));
  }

  // Measuring before closing gives an empty line between two breaks the height of the break's
  // font.
  void forcedBreak(const ReportFont& font) {
    alignTabbed();
    measure(font);
    closeLine();
    lines_.emplace_back();
    x_ = 0;
    wrapped_ = false;
  }

  std::vector<LaidLine> finish(Qt::Alignment alignment) {
    alignTabbed();
    closeLine();
    for (LaidLine& line : lines_) {
      if (line.height == 0) {
        const QFontMetricsF& m = twipMetrics(base_);
        line.ascent = m.ascent();
        line.height = m.lineSpacing();
      }
      double shift = 0;
      // The spare width goes in front: a line of 600 in a width of 1000 moves by 400 to the right,
      // or by 200 when centred.
      if (alignment & Qt::AlignRight) shift = width_ - line.width;
      else if (alignment & Qt::AlignHCenter) shift = (width_ - line.width) / 2;
      if (shift != 0)
        for (LaidPiece& piece : line.pieces) piece.x += shift;
    }
    return std::move(lines_);
  }

 private:
  void put(const QString& text, const ReportFont& font, double w) {
    LaidLine& line = lines_.back();
    if (!apart_ && !line.pieces.empty() && line.pieces.back().font == font)
      line.pieces.back().text += text;
    else
      line.pieces.push_back(LaidPiece{x_, text, font});
    apart_ = false;
    x_ += w;
    // Only visible text moves the ink end, so trailing blanks do not count in the alignment, while
    // blanks between words are covered once the next word arrives.
    if (!text.trimmed().isEmpty()) inkWidth_ = x_;
    measure(font);
  }

  void measure(const ReportFont& font) {
    const QFontMetricsF& m = twipMetrics(font);
    LaidLine& line = lines_.back();
    // The largest ascent and spacing win, so pieces of different sizes share one baseline.
    line.ascent = std::max(line.ascent, m.ascent());
    line.height = std::max(line.height, m.lineSpacing());
  }

  // alignTabbed has to run first: it finds pieces by index, and this step can remove some.
  void closeLine() {
    LaidLine& line = lines_.back();
    // Blanks at the end of a line take no room.
    while (!line.pieces.empty()) {
      QString& last = line.pieces.back().text;
      while (!last.isEmpty() && last.back().isSpace()) last.chop(1);
      if (!last.isEmpty()) break;
      line.pieces.pop_back();
    }
    line.width = inkWidth_;
  }

  void newLine() {
    alignTabbed();
    closeLine();
    lines_.emplace_back();
    x_ = 0;
    inkWidth_ = 0;
    wrapped_ = true;
  }

  // The text after a right or centre stop ends at the stop or is centred on it, once it is
  // complete: at the next TAB or at the end of its line.
  struct Tabbed {
    core::RtfTabKind kind;
    double stop;
    std::size_t line;
    std::size_t firstPiece;
  };
  void alignTabbed() {
    if (!tabbed_) return;
    const Tabbed t = *std::exchange(tabbed_, std::nullopt);
    if (t.line != lines_.size() - 1) return;
    const double textWidth = inkWidth_ > t.stop ? inkWidth_ - t.stop : 0;
    // With a right stop at 5000 and text 1200 wide, the shift is -1200 and the text starts at
    // 3800. If the text before ends at 4000, the shift is held at -1000 and the text starts there.
    double shift = t.kind == core::RtfTabKind::Right ? -textWidth : -textWidth / 2;
    LaidLine& line = lines_.back();
    // Never back over the text before the stop.
    const double before = t.firstPiece == 0 ? 0 : pieceEnd(line, t.firstPiece - 1);
    shift = std::max(shift, before - t.stop);
    if (shift >= 0) return;
    for (std::size_t i = t.firstPiece; i < line.pieces.size(); ++i) line.pieces[i].x += shift;
    x_ += shift;
    inkWidth_ += shift;
  }
  // Where the line's text ends with a word of that width added: after a right stop at the
  // stop, after a centre stop half of the text beyond it.
  double reach(double w) const {
    // After a centre stop at 3000 with the pen at 3400, a word of 200 ends at 3300, not 3600, as
    // half of the growth goes to the left.
    if (!tabbed_ || tabbed_->line != lines_.size() - 1) return x_ + w;
    if (tabbed_->kind == core::RtfTabKind::Right) return tabbed_->stop;
    return tabbed_->stop + (x_ + w - tabbed_->stop) / 2;
  }
  static double pieceEnd(const LaidLine& line, std::size_t i) {
    const LaidPiece& p = line.pieces[i];
    return p.x + twipMetrics(p.font).horizontalAdvance(p.text);
  }

  double width_;
  ReportFont base_;
  double tabStop_ = 0;
  std::vector<core::RtfTabStop> tabs_;
  std::optional<Tabbed> tabbed_;
  std::vector<LaidLine> lines_;
  double x_ = 0;
  double inkWidth_ = 0;
  bool wrapped_ = false;
  bool apart_ = false;
};

}  // namespace

QFont reportFont(const ReportFont& font, double dpi) {
  QFont f(platform::printerFontFamily(font.name));
  // 10 points give 200 pixels at 1440 dpi but 13 (from 13.33) at 96 dpi. At least 1, since Qt
  // refuses a pixel size of 0.
  f.setPixelSize(std::max(1, static_cast<int>(std::lround(font.size * dpi / 72.0))));
  f.setBold(font.bold);
  f.setItalic(font.italic);
  f.setUnderline(font.underline);
  f.setHintingPreference(QFont::PreferNoHinting);
  return f;
}

// Underline and colour are left out of the key because they do not change the measures. References
// stay valid as the cache grows, since map nodes do not move.
const QFontMetricsF& twipMetrics(const ReportFont& font) {
  static std::map<FontKey, QFontMetricsF> cache;
  const FontKey key{font.name, font.size, font.bold, font.italic};
  auto found = cache.find(key);
  if (found == cache.end()) found = cache.emplace(key, QFontMetricsF(reportFont(font, kTwipsPerInch))).first;
  return found->second;
}

std::vector<ReportParagraph> reportParagraphs(const QString& text, const ReportFont& base, Qt::Alignment alignment) {
  std::vector<ReportParagraph> paragraphs;
  if (text.startsWith(QLatin1Char('{'))) {
    const core::RtfText rich = core::ReadRtf(richBytes(text));
    for (const core::RtfParagraph& p : rich.paragraphs) {
      // Rich text has a tab stop every half inch, as word processors set them.
      ReportParagraph paragraph{alignmentOf(p.alignment), {}, 720};
      paragraph.leftIndent = p.leftIndent;
      paragraph.rightIndent = p.rightIndent;
      paragraph.firstIndent = p.firstIndent;
      paragraph.spaceBefore = p.spaceBefore;
      paragraph.spaceAfter = p.spaceAfter;
      // The stops of a paragraph are measured from the left margin, its text from its indent.
      for (core::RtfTabStop tab : p.tabs) {
        // The builder counts from the left indent: a stop at 2000 with an indent of 500 lies at
        // 1500 for it.
        tab.twips -= p.leftIndent;
        paragraph.tabs.push_back(tab);
      }
      // The builder takes the first stop beyond the pen, which is the nearest only in ascending
      // order.
      std::stable_sort(paragraph.tabs.begin(), paragraph.tabs.end(),
                       [](const core::RtfTabStop& a, const core::RtfTabStop& b) { return a.twips < b.twips; });
      paragraph.pageBreakBefore = p.pageBreakBefore;
      for (const core::RtfRun& run : p.runs) {
        ReportFont font = base;
        if (!run.format.fontName.isEmpty()) font.name = run.format.fontName;
        // Sizes come in half points, so 21 is 10.5 points. Only the face falls back to the base
        // font.
        font.size = run.format.halfPoints / 2.0;
        font.bold = run.format.bold;
        font.italic = run.format.italic;
        font.underline = run.format.underline;
        font.color = run.format.color;
        paragraph.runs.push_back(ReportRun{run.text, font});
      }
      paragraphs.push_back(std::move(paragraph));
    }
    return paragraphs;
  }
  QString plain = text;
  // The pair is replaced before the single "\r", or "a\r\nb" would give an empty paragraph in
  // between.
  plain.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  for (const QString& line : plain.split(QLatin1Char('\n')))
    paragraphs.push_back(ReportParagraph{alignment, line.isEmpty() ? std::vector<ReportRun>{} : std::vector<ReportRun>{{line, base}}});
  return paragraphs;
}

std::vector<LaidLine> layoutParagraph(const ReportParagraph& paragraph, double width, const ReportFont& base) {
  // Indents that use up the whole width still leave 1 twip, so the builder works with a positive
  // width.
  LineBuilder builder(std::max(1.0, width - paragraph.leftIndent - paragraph.rightIndent),
                      paragraph.runs.empty() ? base : paragraph.runs.front().font, paragraph.tabStop,
                      paragraph.firstIndent, paragraph.tabs);
  for (const ReportRun& run : paragraph.runs) {
    const QString& t = run.text;
    qsizetype i = 0;
    while (i < t.size()) {
      // Tested before isSpace, which is also true for both break characters and would swallow them
      // into a run of blanks.
      if (isBreak(t[i])) {
        builder.forcedBreak(run.font);
        ++i;
        continue;
      }
      const bool blank = t[i].isSpace();
      qsizetype j = i;
      while (j < t.size() && !isBreak(t[j]) && t[j].isSpace() == blank) ++j;
      const QString token = t.mid(i, j - i);
      if (blank) builder.blanks(token, run.font);
      else builder.word(token, run.font);
      i = j;
    }
  }
  std::vector<LaidLine> lines = builder.finish(paragraph.alignment);
  // Added after the alignment, which worked within the width between the indents. Space before and
  // after and the page break are left to the caller.
  if (paragraph.leftIndent != 0)
    for (LaidLine& line : lines)
      for (LaidPiece& piece : line.pieces) piece.x += paragraph.leftIndent;
  return lines;
}

}  // namespace printing
