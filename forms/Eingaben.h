#pragma once

#include "forms/Drawable.h"

#include <QString>

#include <cstdint>

namespace forms {

// An input field of a page (record types 80 to 82): a text field "VA", a numeric field "VN"
// or a computed field "VR", at an index of the page's value array of its kind.
class Eingaben : public Drawable {
 public:
  static constexpr std::int32_t kWhite = 0xFFFFFF;
  static constexpr std::int32_t kInputBlue = 16378322;  // F9E9D2
  static constexpr std::int32_t kComputedGrey = 12632256;  // C0C0C0

  QString Name;
  std::int16_t Index = 0;
  float X = 0;
  float Y = 0;
  float X2 = 0;
  float Y2 = 0;
  // 0 left, 1 centred, 2 right.
  std::int32_t HAlign = 0;
  std::int32_t VAlign = 2;
  // Codes of the previous and the next field ("A064", "N012"; "one " ends the chain), kept
  // exactly as the page gives them.
  QString From;
  QString ToField;
  // 0 hides the field.
  std::int32_t Visible = 0;
  // Only set when the record is damaged after its visibility column; nothing decides on it.
  QString RelatedForm;
  // Field attributes ("#OL", "#A", "#C1,C1", "#TIP…", "##", "#NOPRINT"), possibly replaced by
  // the page reader; Ziffern keeps them as the page gives them.
  QString Defaults;
  QString Ziffern;
  // 3 = never printed.
  std::int16_t Printable = 0;
  std::int32_t BackColor = kWhite;
  std::int32_t Fontcolor = 0xFF0000;
  QString FontName = QStringLiteral("Arial");
  float FontSize = 11;
  std::int16_t FontBold = 0;
  bool FontItalic = false;
  bool FontUnderline = false;
  bool FontStrikethru = false;
  std::int32_t AdjustToFit = 2;
  std::int16_t Escapement = 0;
  // The display text derived from Value.
  QString Text = QStringLiteral(" ");
  // The canton dialog behind the field's option icon.
  QString DialogName;
  // Link data copied from the field's link entry.
  std::int16_t IndexOfVD = 0;
  std::int16_t PageOfVD = 0;
  std::int16_t fieldcolS = 0;
  std::int16_t Overwrite = 0;
  // Print filters read when the page is printed.
  bool NotPrintOnForm = false;
  bool PrintWithForm = false;
  bool PrintOnScreen = false;

  // Parses a column list. An error before the visibility column keeps what was read and
  // leaves the field white and without formats; an error after it keeps the trimmed text
  // after the 12th "|" in RelatedForm and completes the field.
  void Coordinates(const QString& columns);

  // The value as the page value arrays hold it; setting it derives Text.
  const QString& Value() const { return value_; }
  void setValue(const QString& value);

  // Integer places, decimal places and whether zero is shown; setting one rebuilds the formats.
  std::int16_t NoOfIntegers() const { return noOfIntegers_; }
  void setNoOfIntegers(std::int16_t places);
  std::int16_t NoOfDigits() const { return noOfDigits_; }
  void setNoOfDigits(std::int16_t places);
  bool ShowNull() const { return showNull_; }
  void setShowNull(bool show);

  const QString& DisplayFormat() const { return displayFormat_; }
  const QString& EditFormat() const { return editFormat_; }

 private:
  void BuildFormats();
  bool isNumeric() const;

  QString value_;
  std::int16_t noOfIntegers_ = 0;
  std::int16_t noOfDigits_ = 0;
  bool showNull_ = false;
  QString displayFormat_;
  QString editFormat_;
};

}  // namespace forms
