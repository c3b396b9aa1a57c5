/*
 * Reads rich-text bytes in one forward pass into paragraphs of formatted runs, and turns that
 * result into plain text or an editor document; the way back from plain text to a rich-text source
 * is here too. The parser looks at one byte at a time: braces save and restore a group state,
 * control words change that state, and characters go through one outlet that sends them to the
 * font table, the colour table or the text. A run takes its format when a character arrives, but a
 * paragraph takes its format when it ends. Fonts and colours are looked up as text is read, so
 * their tables have to come before the text that uses them.
 */
#include "core/RtfReader.h"

#include "platform/Win1252.h"

#include <QHash>
#include <QSet>
#include <QStringList>
#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <climits>
#include <optional>
#include <utility>

namespace core {
namespace {

// The largest font size a rich-text file can set, in half points.
constexpr int kMaxHalfPoints = 3276;

// Where characters and control words go. It is part of GroupState, so the closing brace of a font
// table or skipped group brings back the destination around it. A skipped group is still read
// token by token, which keeps its braces in balance.
enum class Destination { Text, FontTable, ColorTable, Skip };

// What a group sets and its closing brace restores.
struct GroupState {
  Destination destination = Destination::Text;
  int font = -1;  // -1: the default font of \deff
  // 24 half points are 12 points, the size in force until \fs sets another.
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int color = 0;
  RtfParagraph paragraph;  // the paragraph format in force, without runs
  RtfTabKind tabKind = RtfTabKind::Left;  // of the next \tx
  int unicodeSkip = 1;

  void plain() {
    font = -1;
    halfPoints = 24;
    bold = italic = underline = false;
    color = 0;
  }
};

// ASCII ranges, not the locale's idea of a letter: a byte from 0x80 up ends a control word.
bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Control words of formats and parts this text cannot hold; met in the text, they mark it as
// reduced when they switch something on.
bool unrepresentable(const QByteArray& word, std::optional<int> parameter) {
  // A parameter of 0 switches an effect off and loses nothing: \strike and \strike1 mark the text
  // as reduced, \strike0 does not.
  static const QSet<QByteArray> switches = {
      "strike", "striked", "strikedl", "super", "sub", "up", "dn", "caps", "scaps", "outl", "shad", "embo", "impr",
      "v", "highlight", "cb", "chcbpat", "chshdng", "uld", "uldb", "uldash", "uldashd", "uldashdd", "ulth", "ulw",
      "ulwave", "uldbwave", "ulhwave", "ulldash", "ulthd", "ulthdash", "brdrt", "brdrb", "brdrl", "brdrr", "box",
      "brdrbtw", "shading", "cbpat", "tldot", "tlhyph", "tlul", "tlth", "tleq", "tlmdot", "tqdec", "tb", "ls", "pn",
      "sect", "column", "field", "footnote", "annotation", "expnd", "expndtw"};
  // One column is the normal layout, so \cols and \cols1 pass and \cols2 marks the text as
  // reduced.
  if (word == "cols") return parameter.value_or(1) > 1;
  if (word == "charscalex") return parameter.value_or(100) != 100;
  return switches.contains(word) && parameter.value_or(1) != 0;
}

// Groups whose text is no part of the letter: footnotes, comments, index and table-of-contents
// entries, and tables of revisions, files and lists.
bool skippedGroup(const QByteArray& word) {
  // controlWord asks this for the first word of a group. "footnote" and "annotation" are also in
  // the list of unrepresentable, which is asked earlier, so such a group is reported as a loss
  // before it is skipped.
  static const QSet<QByteArray> groups = {"footnote", "annotation", "atnid", "atnauthor", "xe", "tc", "txe", "rxe",
                                          "revtbl", "filetbl", "listtable", "listoverridetable", "rsidtbl",
                                          "generator", "template", "xmlnstbl"};
  return groups.contains(word);
}

bool headerOrFooter(const QByteArray& word) {
  static const QSet<QByteArray> kinds = {"header", "headerl", "headerr", "headerf",
                                         "footer", "footerl", "footerr", "footerf"};
  return kinds.contains(word);
}

// Gives -1 for a character that is no hexadecimal digit, which ends the loop in hexCharacter.
int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Good for one read: read() moves the result out. It keeps a reference to the bytes, so they must
// outlive the parser; ReadRtf holds them in a local for that.
class Parser {
 public:
  explicit Parser(const QByteArray& source) : src_(source) {}

  RtfText read() {
    while (pos_ < src_.size()) {
      const char c = src_[pos_++];
      switch (c) {
        case '{':
          openGroup();
          break;
        case '}':
          closeGroup();
          break;
        case '\\':
          escape();
          break;
        // Line breaks in the source are layout, not text; paragraphs and lines end by \par and
        // \line. They also leave groupStart_ and the fall-back count alone, so a "\*" on the line
        // after its brace still counts as first.
        case '\r':
        case '\n':
          break;
        default:
          // The cast matters where char is signed: a byte such as 0xE4 would otherwise arrive as a
          // negative number.
          character(platform::win1252::toUnicode(static_cast<unsigned char>(c)));
      }
    }
    // Input that stops before its closing braces is finished here. The section goes first, because
    // endSection brings back the body's interrupted paragraph, which the next step then ends.
    commitFontName();
    if (section_) endSection();
    if (!paragraph_.runs.empty()) endParagraph();
    return std::move(out_);
  }

 private:
  void openGroup() {
    stack_.push_back(state_);
    groupStart_ = true;
    pendingSkip_ = 0;
  }

  // The steps before the restore need the state of the group being closed: the destination tells
  // whether a font name is pending, and the paragraph format goes to the paragraph ended here.
  void closeGroup() {
    if (state_.destination == Destination::FontTable) commitFontName();
    // Compares depths so that a group inside the header does not end it. In "{\rtf1{\header {\b
    // x}}}" the header has depth 2; the brace after x closes depth 3 and the next one ends the
    // section.
    if (section_ && stack_.size() == sectionDepth_) endSection();
    // The document's last paragraph ends with its outermost group, in the properties set there.
    if (stack_.size() == 1 && !paragraph_.runs.empty()) endParagraph();
    // A closing brace without an opening one leaves the state as it is.
    if (!stack_.empty()) {
      state_ = stack_.back();
      stack_.pop_back();
    }
    groupStart_ = false;
    pendingSkip_ = 0;
  }

  // One character-like unit after \u is dropped for each of \uc.
  bool skippedAsFallback() {
    if (pendingSkip_ <= 0) return false;
    --pendingSkip_;
    return true;
  }

  // Handles what follows a backslash: a letter starts a control word, anything else is a symbol of
  // one character. A backslash at the very end of the input is dropped.
  void escape() {
    if (pos_ >= src_.size()) return;
    const char c = src_[pos_];
    if (isLetter(c)) {
      controlWord();
      return;
    }
    ++pos_;
    // "\*" has its meaning directly after the opening brace, so the flag is read and cleared in
    // one step.
    const bool atStart = std::exchange(groupStart_, false);
    // Goes before the fall-back test because hexCharacter must first consume the digits; else a
    // skipped "\'94" would leave "94" in the text.
    if (c == '\'') {
      hexCharacter();
      return;
    }
    if (skippedAsFallback()) return;
    if (c == '\\' || c == '{' || c == '}') {
      character(QChar(QLatin1Char(c)));
    } else if (c == '~') {
      // "\~" is the no-break space and "\_" below it the no-break hyphen. Symbols not handled
      // here, such as the optional hyphen "\-", add nothing to the text.
      character(QChar(0x00A0));
    } else if (c == '_') {
      character(QChar(0x2011));
    } else if (c == '*' && atStart) {
      // The group is skipped whatever word follows, and groups inside it inherit this.
      state_.destination = Destination::Skip;
    }
  }

  // Reads up to two digits and takes the value as a Windows-1252 byte: "\'e4" gives 14 * 16 + 4 =
  // 228. With fewer than two digits nothing is emitted, though a digit read stays consumed.
  void hexCharacter() {
    int value = 0;
    int digits = 0;
    while (digits < 2 && pos_ < src_.size()) {
      const int h = hexValue(src_[pos_]);
      if (h < 0) break;
      value = value * 16 + h;
      ++digits;
      ++pos_;
    }
    if (skippedAsFallback() || digits < 2) return;
    emitCharacter(platform::win1252::toUnicode(static_cast<unsigned char>(value)));
  }

  // Reads the letters, an optional signed number and one closing blank, then hands the word to the
  // handler of the current destination.
  void controlWord() {
    const qsizetype start = pos_;
    while (pos_ < src_.size() && isLetter(src_[pos_])) ++pos_;
    const QByteArray word = src_.mid(start, pos_ - start);
    std::optional<int> parameter;
    // A minus belongs to the word when a digit follows: "\li-720" gives -720, while in "\b-x" the
    // "-x" is text.
    const bool negative = pos_ + 1 < src_.size() && src_[pos_] == '-' && isDigit(src_[pos_ + 1]);
    if (negative) ++pos_;
    if (pos_ < src_.size() && isDigit(src_[pos_])) {
      long long value = 0;
      while (pos_ < src_.size() && isDigit(src_[pos_])) {
        // The cap at 2147483648 keeps a long row of digits from overflowing. It is one above
        // INT_MAX so that the negative side can still reach INT_MIN; the clamp below brings the
        // positive side down.
        value = std::min<long long>(value * 10 + (src_[pos_] - '0'), 1LL << 31);
        ++pos_;
      }
      value = negative ? -value : value;
      parameter = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }
    // One blank ends the word and is swallowed; a second one is text.
    if (pos_ < src_.size() && src_[pos_] == ' ') ++pos_;

    const bool atStart = std::exchange(groupStart_, false);
    // Stands before the return for skipped groups, so that a picture inside a "\*" group is still
    // reported as left out.
    if (word == "pict" || word == "object" || word == "shp" || word == "trowd" || word == "cell" || word == "intbl")
      out_.skippedParts = true;
    if (state_.destination == Destination::Skip) return;
    if (skippedAsFallback()) return;
    if (state_.destination == Destination::Text && unrepresentable(word, parameter)) out_.skippedParts = true;
    // The word has to come first in its group; further in, it would hide the rest of a group that
    // holds text.
    if (atStart && (word == "pict" || word == "stylesheet" || word == "info" || skippedGroup(word))) {
      state_.destination = Destination::Skip;
    } else if (atStart && state_.destination == Destination::Text && !section_ && headerOrFooter(word)) {
      // Sections do not nest: a header word met inside a header falls through to textWord, which
      // does not know it, and its text stays in the outer section.
      beginSection(word);
    } else if (word == "fonttbl") {
      state_.destination = Destination::FontTable;
    } else if (word == "colortbl") {
      state_.destination = Destination::ColorTable;
    } else if (state_.destination == Destination::FontTable) {
      fontTableWord(word, parameter);
    } else if (state_.destination == Destination::ColorTable) {
      colorTableWord(word, parameter);
    } else {
      textWord(word, parameter);
    }
  }

  // \f starts the next entry, so the name collected so far is stored first, under the old number.
  // Other words, such as \fnil and \fcharset, have no effect.
  void fontTableWord(const QByteArray& word, std::optional<int> parameter) {
    if (word == "f") {
      commitFontName();
      fontId_ = parameter.value_or(0);
    }
  }

  // Holds the components until the ";" of the entry arrives in commitColor. A word without a
  // number counts as 0.
  void colorTableWord(const QByteArray& word, std::optional<int> parameter) {
    const int component = std::clamp(parameter.value_or(0), 0, 255);
    if (word == "red")
      red_ = component;
    else if (word == "green")
      green_ = component;
    else if (word == "blue")
      blue_ = component;
  }

  // Applies a word to the group state or emits its character; a word not listed does nothing.
  void textWord(const QByteArray& word, std::optional<int> parameter) {
    // For the switches: \b and \b1 turn bold on, \b0 turns it off.
    const bool on = parameter.value_or(1) != 0;
    if (word == "par") {
      // Ends the paragraph even when it has no runs; this is how empty lines come into the text.
      endParagraph();
    } else if (word == "line") {
      emitCharacter(QChar::LineSeparator);
    } else if (word == "tab") {
      emitCharacter(QLatin1Char('\t'));
    } else if (word == "b") {
      state_.bold = on;
    } else if (word == "i") {
      state_.italic = on;
    } else if (word == "ul") {
      state_.underline = on;
    } else if (word == "ulnone") {
      state_.underline = false;
    } else if (word == "plain") {
      state_.plain();
    } else if (word == "pard") {
      // \pard resets the paragraph format alone; font, size and the other character settings go
      // on.
      state_.paragraph = {};
      state_.tabKind = RtfTabKind::Left;
    } else if (word == "page") {
      // A page break inside a paragraph ends it; the next one starts the new page.
      if (!paragraph_.runs.empty()) endParagraph();
      pageBreak_ = true;
    } else if (word == "pagebb") {
      state_.paragraph.pageBreakBefore = on;
    } else if (word == "li") {
      state_.paragraph.leftIndent = parameter.value_or(0);
    } else if (word == "ri") {
      state_.paragraph.rightIndent = parameter.value_or(0);
    } else if (word == "fi") {
      state_.paragraph.firstIndent = parameter.value_or(0);
    } else if (word == "sb") {
      state_.paragraph.spaceBefore = parameter.value_or(0);
    } else if (word == "sa") {
      state_.paragraph.spaceAfter = parameter.value_or(0);
    } else if (word == "sl") {
      state_.paragraph.lineSpacing = parameter.value_or(0);
    } else if (word == "slmult") {
      state_.paragraph.lineMultiple = on;
    } else if (word == "tqr") {
      state_.tabKind = RtfTabKind::Right;
    } else if (word == "tqc") {
      state_.tabKind = RtfTabKind::Center;
    } else if (word == "tx") {
      // The kind holds for one tab stop and then falls back to left: "\tqr\tx9000\tx9500" gives a
      // right tab at 9000 twips and a left one at 9500.
      state_.paragraph.tabs.push_back({parameter.value_or(0), std::exchange(state_.tabKind, RtfTabKind::Left)});
    } else if (word == "emdash") {
      emitCharacter(QChar(0x2014));
    } else if (word == "endash") {
      emitCharacter(QChar(0x2013));
    } else if (word == "bullet") {
      emitCharacter(QChar(0x2022));
    } else if (word == "lquote") {
      emitCharacter(QChar(0x2018));
    } else if (word == "rquote") {
      emitCharacter(QChar(0x2019));
    } else if (word == "ldblquote") {
      emitCharacter(QChar(0x201C));
    } else if (word == "rdblquote") {
      emitCharacter(QChar(0x201D));
    } else if (word == "fs") {
      const int size = parameter.value_or(24);
      // A size of zero or below is ignored and the old size stays; one too large is cut to the
      // limit.
      if (size > 0) state_.halfPoints = std::min(size, kMaxHalfPoints);
    } else if (word == "f") {
      state_.font = std::max(parameter.value_or(0), 0);
    } else if (word == "deff") {
      defaultFont_ = std::max(parameter.value_or(0), 0);
    } else if (word == "cf") {
      // Kept unchecked; currentFormat tests the number against the colour table.
      state_.color = parameter.value_or(0);
    } else if (word == "qc") {
      state_.paragraph.alignment = RtfAlignment::Center;
    } else if (word == "ql") {
      state_.paragraph.alignment = RtfAlignment::Left;
    } else if (word == "qr") {
      state_.paragraph.alignment = RtfAlignment::Right;
    } else if (word == "qj") {
      state_.paragraph.alignment = RtfAlignment::Justify;
    } else if (word == "uc") {
      state_.unicodeSkip = std::clamp(parameter.value_or(1), 0, 255);
    } else if (word == "u" && parameter) {
      emitCharacter(QChar(static_cast<char16_t>(*parameter & 0xFFFF)));
      pendingSkip_ = state_.unicodeSkip;
    }
  }

  // The way in for literal characters and escaped symbols, which a pending fall-back may swallow.
  // Control words that stand for a character call emitCharacter directly, as controlWord has made
  // that test already.
  void character(QChar ch) {
    groupStart_ = false;
    if (skippedAsFallback()) return;
    emitCharacter(ch);
  }

  void emitCharacter(QChar ch) {
    switch (state_.destination) {
      case Destination::Skip:
        return;
      case Destination::FontTable:
        // The table names its fonts in the code page: a character it lacks names no font.
        if (ch == QLatin1Char(';'))
          commitFontName();
        else if (platform::win1252::encode(QString(ch)))
          fontName_ += ch;
        return;
      case Destination::ColorTable:
        if (ch == QLatin1Char(';')) commitColor();
        return;
      case Destination::Text:
        break;
    }
    // Control characters other than the tab are dropped. The line separator that \line emits is
    // U+2028 and passes.
    if (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) return;
    const RtfCharFormat format = currentFormat();
    // A new run starts when the format differs from the last one's, so neighbouring groups of
    // equal format end up in one run.
    if (paragraph_.runs.empty() || !(paragraph_.runs.back().format == format)) paragraph_.runs.push_back({{}, format});
    paragraph_.runs.back().text += ch;
  }

  RtfCharFormat currentFormat() const {
    RtfCharFormat format;
    // A font number missing from the table gives an empty name, which means the document's default
    // font.
    format.fontName = fonts_.value(state_.font < 0 ? defaultFont_ : state_.font);
    format.halfPoints = state_.halfPoints;
    format.bold = state_.bold;
    format.italic = state_.italic;
    format.underline = state_.underline;
    // A colour number outside the table leaves the colour invalid, that is automatic.
    if (state_.color >= 0 && state_.color < static_cast<int>(colors_.size())) format.color = colors_[state_.color];
    return format;
  }

  // Joins the runs collected in paragraph_ with the format now in state_: a \qc anywhere before
  // the \par centres the whole paragraph.
  void endParagraph() {
    RtfParagraph done = state_.paragraph;
    done.runs = std::move(paragraph_.runs);
    done.pageBreakBefore = done.pageBreakBefore || std::exchange(pageBreak_, false);
    // Without a line spacing the multiple flag says nothing; clearing it lets sameFormat treat
    // such paragraphs as equal.
    if (done.lineSpacing == 0) done.lineMultiple = false;
    (section_ ? out_.headersFooters.back().paragraphs : out_.paragraphs).push_back(std::move(done));
    // The format in state_ stays, so the next paragraph goes on with it until \pard.
    paragraph_ = {};
  }

  // A header or footer: its paragraphs go to a list of their own until its group closes; the
  // body's paragraph begun before it goes on after it.
  void beginSection(const QByteArray& kind) {
    out_.headersFooters.push_back({kind, {}});
    section_ = true;
    sectionDepth_ = stack_.size();
    // Setting the runs aside is enough, as the format is in state_. A pending page break is put by
    // as well, so that it does not land on the header's first paragraph.
    bodyParagraph_ = std::exchange(paragraph_, {});
    bodyPageBreak_ = std::exchange(pageBreak_, false);
  }

  // The paragraph is ended while section_ is still set, because endParagraph chooses its list by
  // that flag. One that \par has already ended adds nothing more.
  void endSection() {
    if (!paragraph_.runs.empty()) endParagraph();
    section_ = false;
    paragraph_ = std::exchange(bodyParagraph_, {});
    pageBreak_ = bodyPageBreak_;
  }

  // May be called when nothing is pending: an empty name is ignored. The first name given for a
  // number stays.
  void commitFontName() {
    const QString name = fontName_.trimmed();
    fontName_.clear();
    if (!name.isEmpty() && !fonts_.contains(fontId_)) fonts_.insert(fontId_, name);
  }

  // Entries are numbered by position: after "\colortbl;\red255\green0\blue0;" entry 0 is automatic
  // and \cf1 is red. Clearing the components keeps a colour from leaking into the next entry.
  void commitColor() {
    // An entry without components is the automatic colour.
    if (red_ || green_ || blue_)
      colors_.emplace_back(red_.value_or(0), green_.value_or(0), blue_.value_or(0));
    else
      colors_.emplace_back();
    red_.reset();
    green_.reset();
    blue_.reset();
  }

  const QByteArray& src_;
  qsizetype pos_ = 0;
  // The states of the groups around the current one, outermost first; state_ is the one in force.
  std::vector<GroupState> stack_;
  GroupState state_;
  bool groupStart_ = false;
  int pendingSkip_ = 0;

  QHash<int, QString> fonts_;
  int fontId_ = 0;
  QString fontName_;
  int defaultFont_ = 0;
  std::vector<QColor> colors_;
  std::optional<int> red_, green_, blue_;

  RtfText out_;
  // Collects the runs of the paragraph being read; its format fields are not used, see
  // endParagraph.
  RtfParagraph paragraph_;
  bool pageBreak_ = false;  // the next paragraph starts a page
  bool section_ = false;    // in a header or footer
  std::size_t sectionDepth_ = 0;
  RtfParagraph bodyParagraph_;
  bool bodyPageBreak_ = false;
};

Qt::Alignment qtAlignment(RtfAlignment alignment) {
  switch (alignment) {
    case RtfAlignment::Center:
      return Qt::AlignHCenter;
    case RtfAlignment::Right:
      return Qt::AlignRight;
    case RtfAlignment::Justify:
      return Qt::AlignJustify;
    case RtfAlignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

// Bold, italic and underline are set even when off, so that a document whose default font has them
// does not show them through. An empty font name or invalid colour is left unset and follows the
// document.
QTextCharFormat qtFormat(const RtfCharFormat& format) {
  QTextCharFormat qt;
  if (!format.fontName.isEmpty()) qt.setFontFamilies({format.fontName});
  qt.setFontPointSize(format.halfPoints / 2.0);
  qt.setFontWeight(format.bold ? QFont::Bold : QFont::Normal);
  qt.setFontItalic(format.italic);
  qt.setFontUnderline(format.underline);
  if (format.color.isValid()) qt.setForeground(format.color);
  return qt;
}

}  // namespace

// Paragraphs are joined, not ended, by "\n": the last one has no line end after it, and an empty
// one gives an empty line.
QString RtfText::plainText() const {
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(paragraphs.size()));
  for (const RtfParagraph& paragraph : paragraphs) {
    QString line;
    for (const RtfRun& run : paragraph.runs) line += run.text;
    lines << line.replace(QChar::LineSeparator, QLatin1Char('\n'));
  }
  return lines.join(QLatin1Char('\n'));
}

// A cleared document still has one empty block. The first paragraph takes that block over;
// inserting one for it would leave an empty line at the top.
void RtfText::writeTo(QTextDocument& document) const {
  document.clear();
  QTextCursor cursor(&document);
  bool first = true;
  for (const RtfParagraph& paragraph : paragraphs) {
    QTextBlockFormat block = RtfBlockFormat(paragraph);
    if (first)
      cursor.setBlockFormat(block);
    else
      cursor.insertBlock(block);
    first = false;
    for (const RtfRun& run : paragraph.runs) cursor.insertText(run.text, qtFormat(run.format));
  }
}

namespace {

// Where "{\rtf" starts after blanks, line breaks and a UTF-8 byte-order mark; -1 when not so.
qsizetype rtfStart(const QByteArray& source) {
  qsizetype i = source.startsWith("\xEF\xBB\xBF") ? 3 : 0;
  while (i < source.size() && (source[i] == ' ' || source[i] == '\t' || source[i] == '\r' || source[i] == '\n')) ++i;
  // Near the end mid() returns fewer than five bytes, which simply do not match.
  return source.mid(i, 5) == "{\\rtf" ? i : -1;
}

}  // namespace

// A format field added to RtfParagraph belongs here as well, or paragraphs that differ in it alone
// would count as equal.
bool RtfParagraph::sameFormat(const RtfParagraph& o) const {
  return alignment == o.alignment && leftIndent == o.leftIndent && rightIndent == o.rightIndent &&
         firstIndent == o.firstIndent && spaceBefore == o.spaceBefore && spaceAfter == o.spaceAfter &&
         lineSpacing == o.lineSpacing && lineMultiple == o.lineMultiple && tabs == o.tabs &&
         pageBreakBefore == o.pageBreakBefore;
}

// Its counterpart is paragraphOf in the writer; a change to one needs the same in the other, or
// formats shift between loading and saving. An indent of 720 twips becomes 48 units.
QTextBlockFormat RtfBlockFormat(const RtfParagraph& paragraph) {
  QTextBlockFormat block;
  block.setAlignment(qtAlignment(paragraph.alignment));
  block.setLeftMargin(paragraph.leftIndent / kTwipsPerDocumentUnit);
  block.setRightMargin(paragraph.rightIndent / kTwipsPerDocumentUnit);
  block.setTextIndent(paragraph.firstIndent / kTwipsPerDocumentUnit);
  block.setTopMargin(paragraph.spaceBefore / kTwipsPerDocumentUnit);
  block.setBottomMargin(paragraph.spaceAfter / kTwipsPerDocumentUnit);
  // The unit depends on the flag and the sign: 360 as a multiple is 150 percent, 360 without it at
  // least 24 units, -360 exactly 24 units. For 0 the line height stays unset.
  if (paragraph.lineSpacing != 0 && paragraph.lineMultiple)
    block.setLineHeight(paragraph.lineSpacing * 100.0 / 240.0, QTextBlockFormat::ProportionalHeight);
  else if (paragraph.lineSpacing > 0)
    block.setLineHeight(paragraph.lineSpacing / kTwipsPerDocumentUnit, QTextBlockFormat::MinimumHeight);
  else if (paragraph.lineSpacing < 0)
    block.setLineHeight(-paragraph.lineSpacing / kTwipsPerDocumentUnit, QTextBlockFormat::FixedHeight);
  QList<QTextOption::Tab> tabs;
  for (const RtfTabStop& tab : paragraph.tabs) {
    const auto type = tab.kind == RtfTabKind::Right    ? QTextOption::RightTab
                      : tab.kind == RtfTabKind::Center ? QTextOption::CenterTab
                                                       : QTextOption::LeftTab;
    tabs.append(QTextOption::Tab(tab.twips / kTwipsPerDocumentUnit, type));
  }
  // Without stops of its own the paragraph keeps the document's default tab distance.
  if (!tabs.isEmpty()) block.setTabPositions(tabs);
  if (paragraph.pageBreakBefore) block.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
  return block;
}

bool IsRtf(const QByteArray& source) { return rtfStart(source) >= 0; }

// Both 0 (nothing to cut) and -1 (no rich text) give the bytes back unchanged.
QByteArray RtfSource(const QByteArray& source) {
  const qsizetype start = rtfStart(source);
  return start > 0 ? source.mid(start) : source;
}

// Does not ask for the "{\rtf" start: other bytes are parsed as well, so callers that must tell
// the two apart use IsRtf first.
RtfText ReadRtf(const QByteArray& source) {
  const QByteArray rtf = RtfSource(source);
  return Parser(rtf).read();
}

QByteArray RtfEscape(const QString& value) {
  QByteArray out;
  out.reserve(value.size());
  for (const QChar ch : value) {
    const char16_t u = ch.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u < 0x80) {
      // Tabs and line breaks pass here unchanged, so callers turn them into control words
      // themselves.
      out += static_cast<char>(u);
    } else if (const auto byte = platform::win1252::fromUnicode(ch)) {
      out += "\\'" + QByteArray::number(*byte, 16).rightJustified(2, '0');
    } else {
      // In a group of its own, so that the fall-back "?" is skipped whatever \uc says around it.
      out += "{\\uc1\\u" + QByteArray::number(static_cast<qint16>(u)) + "?}";
    }
  }
  return out;
}

QByteArray RtfFromPlainText(const QString& text) {
  QString normalized = text;
  // The pairs go first; replacing the single "\r" before them would make two line ends out of each
  // "\r\n".
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = normalized.split(QLatin1Char('\n'));
  QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0 ";
  for (qsizetype i = 0; i < lines.size(); ++i) {
    // \par stands between the lines; the closing brace ends the last one. "a\nb" is read back as
    // two paragraphs.
    if (i > 0) out += "\\par\n";
    // Tabs are replaced after escaping, as RtfEscape would double the backslash of "\tab". The
    // blank ends the word and is no text.
    out += RtfEscape(lines[i]).replace('\t', "\\tab ");
  }
  out += '}';
  return out;
}

}  // namespace core
