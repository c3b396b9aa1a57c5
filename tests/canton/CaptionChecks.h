#pragma once

#include "forms/FieldCaptions.h"
#include "forms/PageContent.h"

#include <QFile>
#include <QRegularExpression>

#include <cmath>

#include <gtest/gtest.h>

// What the caption tests of every build read and look for: the shipped caption table of a
// canton's return pages, a page's field by its code and the caption shown beside it.
namespace canton_testing {

inline const QChar kCaptionEllipsis(0x2026);

inline forms::FieldCaptions shippedCaptions(const QString& kanton) {
  QFile file(QStringLiteral(FISKARO_SOURCE_DIR "/data/") + kanton + QStringLiteral("/BMP15_jur/") + kanton +
             QStringLiteral("15Captions.txt"));
  EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
  const forms::FieldCaptions::Parsed parsed = forms::FieldCaptions::parse(file.readAll());
  EXPECT_EQ(parsed.error, QString());
  return parsed.captions;
}

inline const forms::Eingaben* fieldOf(const forms::PageContent& page, const QString& code) {
  const auto* fields = code.startsWith(QLatin1Char('A')) ? &page.colVA : code.startsWith(QLatin1Char('N')) ? &page.colVN : &page.colVR;
  return fields->find(code.mid(1));
}

// Where a caption may stand: in its field's row (the generated pages), or, whole, anywhere on
// a page drawn by hand.
enum class CaptionPlace { InItsRow, WholeAnywhere };

inline bool inRowOf(const forms::Texte& text, const forms::Eingaben& field) {
  return text.Y < field.Y2 && field.Y < text.Y2 && text.X2 <= field.X + 0.01f;
}

// The caption in its field's row: whole, in two lines one above the other, or its start cut
// with "…"; with WholeAnywhere the whole caption may also stand elsewhere on the page.
inline bool captionShown(const forms::PageContent& page, const forms::Eingaben& field, const QString& caption,
                         CaptionPlace place = CaptionPlace::InItsRow) {
  for (const forms::Texte& text : page.colTexte) {
    const bool inRow = inRowOf(text, field);
    const bool cut = text.Text.endsWith(kCaptionEllipsis) && caption.startsWith(text.Text.chopped(1));
    if (text.Text == caption && (inRow || place == CaptionPlace::WholeAnywhere)) return true;
    if (inRow && cut) return true;
    if (!inRow || !caption.startsWith(text.Text + QLatin1Char(' '))) continue;
    for (const forms::Texte& second : page.colTexte)
      if (inRowOf(second, field) && std::abs(second.X - text.X) < 0.01f && second.Y >= text.Y2 - 0.01f &&
          text.Text + QLatin1Char(' ') + second.Text == caption)
        return true;
  }
  return false;
}

// Whether the field has a caption of its own in its row: a text that ends close left of it
// (beside its small code and its options icon) and is more than a field code.
inline bool hasCaption(const forms::PageContent& page, const forms::Eingaben& field) {
  static const QRegularExpression bareCode(QStringLiteral("^[ANR][0-9]{3}$"));
  constexpr float kLabelReach = 12;
  for (const forms::Texte& text : page.colTexte)
    if (inRowOf(text, field) && text.X2 >= field.X - kLabelReach && !text.Text.trimmed().isEmpty() &&
        !bareCode.match(text.Text.trimmed()).hasMatch())
      return true;
  return false;
}

}  // namespace canton_testing
