#include "core/RtfReader.h"

#include "platform/Win1252.h"

#include <QHash>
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

enum class Destination { Text, FontTable, ColorTable, Skip };

// What a group sets and its closing brace restores.
struct GroupState {
  Destination destination = Destination::Text;
  int font = -1;  // -1: the default font of \deff
  int halfPoints = 24;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  int color = 0;
  RtfAlignment alignment = RtfAlignment::Left;
  int unicodeSkip = 1;

  void plain() {
    font = -1;
    halfPoints = 24;
    bold = italic = underline = false;
    color = 0;
  }
};

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

int hexValue(char c) {
  if (isDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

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
        case '\r':
        case '\n':
          break;
        default:
          character(platform::win1252::toUnicode(static_cast<unsigned char>(c)));
      }
    }
    commitFontName();
    if (!paragraph_.runs.empty()) endParagraph();
    return std::move(out_);
  }

 private:
  void openGroup() {
    stack_.push_back(state_);
    groupStart_ = true;
    pendingSkip_ = 0;
  }

  void closeGroup() {
    if (state_.destination == Destination::FontTable) commitFontName();
    // The document's last paragraph ends with its outermost group, in the properties set there.
    if (stack_.size() == 1 && !paragraph_.runs.empty()) endParagraph();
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

  void escape() {
    if (pos_ >= src_.size()) return;
    const char c = src_[pos_];
    if (isLetter(c)) {
      controlWord();
      return;
    }
    ++pos_;
    const bool atStart = std::exchange(groupStart_, false);
    if (c == '\'') {
      hexCharacter();
      return;
    }
    if (skippedAsFallback()) return;
    if (c == '\\' || c == '{' || c == '}') {
      character(QChar(QLatin1Char(c)));
    } else if (c == '*' && atStart) {
      state_.destination = Destination::Skip;
    }
  }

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

  void controlWord() {
    const qsizetype start = pos_;
    while (pos_ < src_.size() && isLetter(src_[pos_])) ++pos_;
    const QByteArray word = src_.mid(start, pos_ - start);
    std::optional<int> parameter;
    const bool negative = pos_ + 1 < src_.size() && src_[pos_] == '-' && isDigit(src_[pos_ + 1]);
    if (negative) ++pos_;
    if (pos_ < src_.size() && isDigit(src_[pos_])) {
      long long value = 0;
      while (pos_ < src_.size() && isDigit(src_[pos_])) {
        value = std::min<long long>(value * 10 + (src_[pos_] - '0'), 1LL << 31);
        ++pos_;
      }
      value = negative ? -value : value;
      parameter = static_cast<int>(std::clamp<long long>(value, INT_MIN, INT_MAX));
    }
    if (pos_ < src_.size() && src_[pos_] == ' ') ++pos_;

    const bool atStart = std::exchange(groupStart_, false);
    if (word == "pict" || word == "object" || word == "shp" || word == "trowd" || word == "cell" || word == "intbl")
      out_.skippedParts = true;
    if (state_.destination == Destination::Skip) return;
    if (skippedAsFallback()) return;
    if (atStart && (word == "pict" || word == "stylesheet" || word == "info")) {
      state_.destination = Destination::Skip;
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

  void fontTableWord(const QByteArray& word, std::optional<int> parameter) {
    if (word == "f") {
      commitFontName();
      fontId_ = parameter.value_or(0);
    }
  }

  void colorTableWord(const QByteArray& word, std::optional<int> parameter) {
    const int component = std::clamp(parameter.value_or(0), 0, 255);
    if (word == "red")
      red_ = component;
    else if (word == "green")
      green_ = component;
    else if (word == "blue")
      blue_ = component;
  }

  void textWord(const QByteArray& word, std::optional<int> parameter) {
    const bool on = parameter.value_or(1) != 0;
    if (word == "par") {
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
      state_.alignment = RtfAlignment::Left;
    } else if (word == "fs") {
      const int size = parameter.value_or(24);
      if (size > 0) state_.halfPoints = std::min(size, kMaxHalfPoints);
    } else if (word == "f") {
      state_.font = std::max(parameter.value_or(0), 0);
    } else if (word == "deff") {
      defaultFont_ = std::max(parameter.value_or(0), 0);
    } else if (word == "cf") {
      state_.color = parameter.value_or(0);
    } else if (word == "qc") {
      state_.alignment = RtfAlignment::Center;
    } else if (word == "ql") {
      state_.alignment = RtfAlignment::Left;
    } else if (word == "qr") {
      state_.alignment = RtfAlignment::Right;
    } else if (word == "uc") {
      state_.unicodeSkip = std::clamp(parameter.value_or(1), 0, 255);
    } else if (word == "u" && parameter) {
      emitCharacter(QChar(static_cast<char16_t>(*parameter & 0xFFFF)));
      pendingSkip_ = state_.unicodeSkip;
    }
  }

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
        if (ch == QLatin1Char(';'))
          commitFontName();
        else
          fontName_ += ch;
        return;
      case Destination::ColorTable:
        if (ch == QLatin1Char(';')) commitColor();
        return;
      case Destination::Text:
        break;
    }
    if (ch.unicode() < 0x20 && ch != QLatin1Char('\t')) return;
    const RtfCharFormat format = currentFormat();
    if (paragraph_.runs.empty() || !(paragraph_.runs.back().format == format)) paragraph_.runs.push_back({{}, format});
    paragraph_.runs.back().text += ch;
  }

  RtfCharFormat currentFormat() const {
    RtfCharFormat format;
    format.fontName = fonts_.value(state_.font < 0 ? defaultFont_ : state_.font);
    format.halfPoints = state_.halfPoints;
    format.bold = state_.bold;
    format.italic = state_.italic;
    format.underline = state_.underline;
    if (state_.color >= 0 && state_.color < static_cast<int>(colors_.size())) format.color = colors_[state_.color];
    return format;
  }

  void endParagraph() {
    paragraph_.alignment = state_.alignment;
    out_.paragraphs.push_back(std::move(paragraph_));
    paragraph_ = {};
  }

  void commitFontName() {
    const QString name = fontName_.trimmed();
    fontName_.clear();
    if (!name.isEmpty() && !fonts_.contains(fontId_)) fonts_.insert(fontId_, name);
  }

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
  RtfParagraph paragraph_;
};

Qt::Alignment qtAlignment(RtfAlignment alignment) {
  switch (alignment) {
    case RtfAlignment::Center:
      return Qt::AlignHCenter;
    case RtfAlignment::Right:
      return Qt::AlignRight;
    case RtfAlignment::Left:
      break;
  }
  return Qt::AlignLeft;
}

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

void RtfText::writeTo(QTextDocument& document) const {
  document.clear();
  QTextCursor cursor(&document);
  bool first = true;
  for (const RtfParagraph& paragraph : paragraphs) {
    QTextBlockFormat block;
    block.setAlignment(qtAlignment(paragraph.alignment));
    if (first)
      cursor.setBlockFormat(block);
    else
      cursor.insertBlock(block);
    first = false;
    for (const RtfRun& run : paragraph.runs) cursor.insertText(run.text, qtFormat(run.format));
  }
}

bool IsRtf(const QByteArray& source) { return source.startsWith("{\\rtf"); }

RtfText ReadRtf(const QByteArray& source) { return Parser(source).read(); }

QByteArray RtfEscape(const QString& value) {
  QByteArray out;
  out.reserve(value.size());
  for (const QChar ch : value) {
    const char16_t u = ch.unicode();
    if (u == u'\\' || u == u'{' || u == u'}') {
      out += '\\';
      out += static_cast<char>(u);
    } else if (u < 0x80) {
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
  normalized.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
  const QStringList lines = normalized.split(QLatin1Char('\n'));
  QByteArray out = "{\\rtf1\\ansi\\ansicpg1252\\deff0 ";
  for (qsizetype i = 0; i < lines.size(); ++i) {
    if (i > 0) out += "\\par\n";
    out += RtfEscape(lines[i]).replace('\t', "\\tab ");
  }
  out += '}';
  return out;
}

}  // namespace core
