#include "core/Scrambler.h"

#include "core/ActionLog.h"
#include "core/Error.h"

#include "core/Globals.h"
#include "core/ValueText.h"
#include "platform/Win1252.h"

#include <QHash>

#include <cstdint>

namespace core {

namespace scrambler {

void Encrypt2(QByteArray& buffer, const char* keyWord) {
  // Seed from the key word (FNV-1a), then one linear-congruential step per position.
  std::uint32_t state = 2166136261u;
  for (int i = 0; i < 4; ++i) state = (state ^ static_cast<unsigned char>(keyWord[i])) * 16777619u;
  char* bytes = buffer.data();
  for (qsizetype i = 0; i < buffer.size(); ++i) {
    state = state * 1664525u + 1013904223u;
    // Bit 6 of the key byte is that of the key word's character: set for a letter, clear for
    // a digit. The two passes together therefore always flip bit 6 of a byte from 128 up,
    // so the separators 254 and 255 never come out as themselves or as each other.
    const auto key = static_cast<unsigned char>(static_cast<unsigned char>(keyWord[i % 4]) ^ ((state >> 24) & 0xBFu));
    auto b = static_cast<unsigned char>(bytes[i]);
    if (b >= 128) b ^= key & 0x7F;
    else if (b >= 64) b ^= key & 0x3F;
    else if (b >= 32) b ^= key & 0x1F;
    bytes[i] = static_cast<char>(b);
  }
}

}  // namespace scrambler

namespace {

// The text as Windows-1252 bytes; a character the code page cannot carry becomes "?".
QByteArray ansi(const QString& text) {
  QByteArray bytes(text.size(), Qt::Uninitialized);
  char* out = bytes.data();
  qsizetype unmappable = 0;
  QChar first;
  for (qsizetype i = 0; i < text.size(); ++i) {
    const auto byte = platform::win1252::fromUnicode(text[i]);
    if (!byte && unmappable++ == 0) first = text[i];
    out[i] = byte ? static_cast<char>(*byte) : '?';
  }
  if (unmappable > 0) {
    const QString description =
        QStringLiteral("%1 character(s) outside Windows-1252 stored as \"?\", the first U+%2")
            .arg(unmappable)
            .arg(QString::number(first.unicode(), 16).toUpper().rightJustified(4, QLatin1Char('0')));
    // The log is a record, not a precondition: a missing log folder must not stop a save.
    try {
      LogAction(QStringLiteral("fnEnDeCr"), QStringLiteral("0"), description);
    } catch (const Error&) {
    }
  }
  return bytes;
}

QString fromAnsi(const QByteArray& bytes) {
  QString text(bytes.size(), Qt::Uninitialized);
  QChar* out = text.data();
  for (qsizetype i = 0; i < bytes.size(); ++i) out[i] = platform::win1252::toUnicode(static_cast<unsigned char>(bytes[i]));
  return text;
}

}  // namespace

void EnDecrypt::setText(const QString& text) {
  text_ = text;
  // Every byte decodes to one character and back, so the second pass may take the bytes of
  // the first directly.
  QByteArray bytes = ansi(text);
  scrambler::Encrypt2(bytes, scrambler::kKeyWord1);
  scrambler::Encrypt2(bytes, scrambler::kKeyWord2);
  output_ = fromAnsi(bytes);
}

namespace {

// The texts converted while a KeepScrambledTexts lives, both ways; nothing otherwise.
struct RecentTexts {
  int scopes = 0;
  QHash<QString, QString> texts;
};

RecentTexts& recentTexts() {
  static RecentTexts recent;
  return recent;
}

}  // namespace

KeepScrambledTexts::KeepScrambledTexts() { ++recentTexts().scopes; }

KeepScrambledTexts::~KeepScrambledTexts() {
  RecentTexts& recent = recentTexts();
  if (--recent.scopes == 0) recent.texts.clear();
}

QString fnEnDeCr(const QVariant& value) {
  enterProc(QStringLiteral("fnEnDeCr"));
  const auto text = valueText(value);
  if (!text || text->isEmpty()) return {};
  RecentTexts& recent = recentTexts();
  const bool keep = recent.scopes > 0;
  if (keep)
    if (const auto hit = recent.texts.constFind(*text); hit != recent.texts.cend()) return *hit;
  EnDecrypt scrambler;
  scrambler.setText(*text);
  const QString& output = scrambler.OutputText();
  // Only texts that come back whole are kept, so a text with characters outside the code page
  // is converted, and reported, every time.
  if (keep && platform::win1252::canEncode(*text)) {
    constexpr qsizetype kRecentTexts = 256;
    if (recent.texts.size() >= kRecentTexts) recent.texts.clear();
    recent.texts.insert(*text, output);
    recent.texts.insert(output, *text);
  }
  return output;
}

}  // namespace core
