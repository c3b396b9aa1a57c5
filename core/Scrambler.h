#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

// The scrambler of stored texts (values of a return, schedule contents, master data, page
// descriptions). It is obfuscation, not encryption: it keeps the texts from being read or
// edited with an ordinary database or text tool, and anybody with this code reverses it.
// Applied twice it gives the text back; the output is as long as the input and the same
// input always gives the same output, so a stored value may be copied unscrambled.
namespace core {

namespace scrambler {

// The two key words of the format. They are format constants, not secrets: every stored
// file depends on them, so they never change and never become settings.
inline constexpr char kKeyWord1[] = "QVKR";
inline constexpr char kKeyWord2[] = "7351";

// Transforms the bytes in place with a keystream from the key word and the position: each
// byte stays inside its block (0-31 unchanged, 32-63, 64-127, 128-255), so NUL never
// appears and any two such transforms commute. Two passes with the same key word undo each
// other.
void Encrypt2(QByteArray& buffer, const char* keyWord);

}  // namespace scrambler

class EnDecrypt {
 public:
  // Stores the text and computes OutputText: the text in Windows-1252, through Encrypt2
  // with the first key word, then with the second.
  void setText(const QString& text);
  const QString& Text() const { return text_; }
  const QString& OutputText() const { return output_; }

 private:
  QString text_;
  QString output_;
};

// The scrambled (or, for scrambled input, the plain) text of a value; "" for a null value.
// A character outside Windows-1252 becomes "?" and is reported as a warning.
QString fnEnDeCr(const QVariant& value);

// While one lives, fnEnDeCr keeps the texts it converted lately, both ways, and gives them
// again without converting: a run that reads the same pages many times and reads each page
// back after saving it (the barcode document) converts each text once. Scopes nest; the
// texts are let go when the outermost ends.
class KeepScrambledTexts {
 public:
  KeepScrambledTexts();
  ~KeepScrambledTexts();
  KeepScrambledTexts(const KeepScrambledTexts&) = delete;
  KeepScrambledTexts& operator=(const KeepScrambledTexts&) = delete;
};

}  // namespace core
