/*
 * Checks the rules behind a form page's window: the start field, the zoom for a page width, the
 * scroll bars and the caption. Each call gets its whole state as arguments, so no fixture is
 * needed. The later scroll layouts take bar states from an earlier one.
 */
#include "forms/PageWindowRules.h"

#include <gtest/gtest.h>

TEST(PageWindowRules, StartFieldAndZooms) {
  // The key is the kind's second letter and the index in three digits; a blank kind gives the key
  // passed last.
  EXPECT_EQ(forms::StartField(QStringLiteral("VN"), 12, QStringLiteral("A001")), QStringLiteral("N012"));
  EXPECT_EQ(forms::StartField(QStringLiteral(" "), 12, QStringLiteral("A001")), QStringLiteral("A001"));

  // The width picks the orientation: 230 counts as landscape, 220 as portrait. That orientation's
  // zoom applies only when the flag before it is true; otherwise the general 90 is used, while the
  // tool tip key still follows the orientation.
  const forms::StandardZoom landscape = forms::StandardZoomFor(297, 90, true, 70, true, 120);
  EXPECT_EQ(landscape.zoom, 70);
  EXPECT_EQ(landscape.toolTipKey, QStringLiteral("querZoom"));
  EXPECT_EQ(forms::StandardZoomFor(210, 90, true, 70, true, 120).zoom, 120);
  EXPECT_EQ(forms::StandardZoomFor(230, 90, false, 70, true, 120).zoom, 90);
  EXPECT_EQ(forms::StandardZoomFor(230, 90, false, 70, true, 120).toolTipKey, QStringLiteral("querZoom"));
  EXPECT_EQ(forms::StandardZoomFor(220, 90, true, 70, false, 120).zoom, 90);
  EXPECT_EQ(forms::StandardZoomFor(220, 90, true, 70, false, 120).toolTipKey, QStringLiteral("hochZoom"));
  EXPECT_EQ(forms::OpeningZoom(15), 79);
  EXPECT_EQ(forms::OpeningZoom(21), 21);
  EXPECT_EQ(forms::PreviewZoom(100), 80);
  EXPECT_EQ(forms::PreviewZoom(150), 120);
}

TEST(PageWindowRules, ScrollBarsBeforeAndAfterTheFirstDrawing) {
  const forms::ScrollBarState none;
  // Page 210 x 297 (area 220 x 307), window 200 x 150 mm, zoom 100: 80 until the first drawing.
  const forms::ScrollLayout before = forms::AdaptScrollsLayout(220, 307, 200, 150, forms::PreviewZoom(100), none, none);
  // At 80 percent the area is 176 wide and fits into 200. Its height is 245.6, and 245.6 - 150 +
  // 5, cut to a whole number, is 100.
  EXPECT_FALSE(before.h.visible);
  EXPECT_TRUE(before.v.visible);
  EXPECT_EQ(before.v.maximum, 100);
  EXPECT_FALSE(before.gapVisible);
  EXPECT_EQ(before.h.maximum, 0);

  const forms::ScrollLayout after = forms::AdaptScrollsLayout(220, 307, 200, 150, 100, before.h, before.v);
  EXPECT_TRUE(after.h.visible);
  EXPECT_TRUE(after.v.visible);
  EXPECT_TRUE(after.gapVisible);
  // The maximum is the hidden part plus 5: 220 - 200 + 5 = 25 and 307 - 150 + 5 = 162.
  EXPECT_EQ(after.h.maximum, 25);
  EXPECT_EQ(after.v.maximum, 162);
  EXPECT_EQ(after.v.smallChange, 20);
  EXPECT_EQ(after.v.largeChange, 81);

  forms::ScrollBarState middle = after.v;
  middle.value = 81;
  // The position keeps its share of the range when the zoom changes: 81 of 162 is one half.
  const forms::ScrollLayout zoomed = forms::AdaptScrollsLayout(220, 307, 200, 150, 200, after.h, middle);
  EXPECT_EQ(zoomed.v.maximum, 614 - 150 + 5);
  EXPECT_EQ(zoomed.v.value, 234);  // half of 469, rounded to even
}

TEST(PageWindowRules, Caption) {
  forms::CaptionParts parts;
  parts.caption = QStringLiteral("Hauptformular");
  parts.caption2 = QStringLiteral("(S. 1)");
  parts.dbField = QStringLiteral("GHS");
  parts.formCode = QStringLiteral("GHA");
  parts.vornameMann = QStringLiteral("Hans");
  parts.nameMann = QStringLiteral("Muster");
  parts.vornameFrau = QStringLiteral("Anna");
  parts.nameFrau = QStringLiteral("Muster");
  parts.plz = QStringLiteral("1200");
  parts.ort = QStringLiteral("Genève");
  EXPECT_EQ(forms::PageCaption(parts), QStringLiteral("Hauptformular S. 1 Hans Muster 1200 Genève"));
  parts.couple = true;
  EXPECT_EQ(forms::PageCaption(parts), QStringLiteral("Hauptformular S. 1 Hans Muster & Anna Muster 1200 Genève"));
  // A blank first name drops the second person, surname included, although couple is still true.
  parts.vornameFrau = QStringLiteral(" ");
  EXPECT_EQ(forms::PageCaption(parts), QStringLiteral("Hauptformular S. 1 Hans Muster 1200 Genève"));
  // A company: its name alone, with no blanks left by the missing first names.
  forms::CaptionParts company = parts;
  company.vornameMann.clear();
  company.couple = false;
  company.nameMann = QStringLiteral("Rheinbord Apparatebau AG");
  company.plz = QStringLiteral("8200");
  company.ort = QStringLiteral("Schaffhausen");
  EXPECT_EQ(forms::PageCaption(company), QStringLiteral("Hauptformular S. 1 Rheinbord Apparatebau AG 8200 Schaffhausen"));
  parts.internalMode = true;
  EXPECT_EQ(forms::PageCaption(parts), QStringLiteral("GHS GHA Hauptformular S. 1"));
  // A parenthesis right after a word leaves the words apart.
  parts.caption = QString::fromUtf8("Déclaration d'impôt(assoc. fond.)");
  EXPECT_EQ(forms::PageCaption(parts), QString::fromUtf8("GHS GHA Déclaration d'impôt assoc. fond. S. 1"));
}
