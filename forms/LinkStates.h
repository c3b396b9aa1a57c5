#pragma once

#include <QString>

#include <cstdint>

namespace core {
class LinkedField;
struct TaxForm;
}  // namespace core

// The rules behind the link states of a page's fields: the number a hidden-value cell holds,
// how a link state is kept there, the field colours a link gives and the question asked before
// a transferred value is typed over.
namespace forms {

inline constexpr std::int32_t kLinkGrey = 12632256;     // C0C0C0: cannot be typed over
inline constexpr std::int32_t kLinkYellow = 8454143;    // 80FFFF: may be typed over
inline constexpr std::int32_t kLinkInputBlue = 16378322;  // F9E9D2: a plain input field
inline constexpr std::int32_t kLinkOnFont = 16711680;   // FF0000 (blue): the link is on
inline constexpr std::int32_t kLinkOffFont = 255;       // FF (red): the user switched it off

// The number of a hidden-value cell by the numeric-value rule, as a whole number; a cell
// holding no number is 0.
int VDNumber(const QString& cell);
// The cell as it is stored: a whole number without blanks.
QString VDText(int number);

// The new cell value when the link state is adapted (cell a, bit b, the link's own bit value,
// clearing flag k).
int AdaptedVD(int a, int b, int bitInVD, bool clearing);

// Whether a link is on by its cell (and, on a page other than the main form with a
// master-data column, by that column's flag).
bool LinkIsOn(const core::LinkedField& link, int cell, bool mainForm, bool masterDataFlagTrue);

struct LinkColours {
  // The back colour, when the link changes it.
  bool setsBack = false;
  std::int32_t back = 0;
  std::int32_t font = 0;
};
// The colours of a linked field: `currentBack` is the back colour it has before.
LinkColours LinkColoursOf(const core::LinkedField& link, bool on, std::int32_t currentBack);

struct LinkQuestion {
  QString title;
  QString text;
};
// The question before a link is switched off by typing, in the user's language (1 German,
// 2 French, 3 Italian); `transfer` for a value carried over from another form, else a value
// computed in the field's dialog.
LinkQuestion LinkedFieldsMsgText(std::int16_t language, bool transfer);

// The page keys of a list of 7-character keys, each followed by one separator; cut by position.
QStringList PageKeysOf(const QString& list);

// The caption of a page in the field menu's "Verzweigen zu" entries.
QString FieldMenuPageCaption(const QString& key, const core::TaxForm& page, const QString& kanton);
// The caption of a page in the chooser: the form's caption and the page's; with `exceptUJA`
// the page "UJA UJA" shows its form caption alone.
QString ChooserPageCaption(const QString& key, const core::TaxForm& page, bool exceptUJA);

}  // namespace forms
