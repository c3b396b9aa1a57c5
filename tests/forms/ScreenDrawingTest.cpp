/*
 * Runs PageDrawing on a small page with a recording surface and a recording painter, so that a
 * drawing becomes lists of strings to compare. The fixture fills the page and the drawing state; a
 * test then changes the project, the current field or the linked entries and calls Draw_Form or
 * optionPicture. Painted elements land in the painter's list, steps on the window in the surface's
 * log. Much of the input is program-wide state, which is why set-up and tear-down matter as much
 * as the page itself.
 */
#include "core/Drucker.h"
#include "core/Felder.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/PageContent.h"
#include "forms/PageCurrentField.h"
#include "forms/PagePrinting.h"
#include "forms/PageSchedules.h"
#include "forms/PrintRun.h"
#include "forms/ScreenDrawing.h"
#include "tests/forms/DrawingRecorders.h"
#include "tests/support/CoreFixture.h"

#include <gtest/gtest.h>

#include <memory>

using forms_testing::RecordingElementPainter;
using forms_testing::RecordingSurface;

namespace {

// The collection takes ownership, and the returned reference points to the field it keeps. The key
// is the index padded to three digits, so index 3 is found under "003".
forms::Eingaben& addField(core::KeyedCollection<forms::Eingaben>& collection, const QString& name, std::int16_t index,
                          float y, std::int32_t back) {
  auto field = std::make_unique<forms::Eingaben>();
  field->Name = name;
  field->Index = index;
  field->X = 20;
  field->X2 = 80;
  field->Y = y;
  field->Y2 = y + 5;
  field->Visible = -1;
  field->FontSize = 10;
  field->BackColor = back;
  field->setValue(QStringLiteral("12"));
  return collection.add(std::move(field), QStringLiteral("%1").arg(index, 3, 10, QLatin1Char('0')));
}

// Answers each question with the preset text and keeps the key it was asked for, so a test can
// check how the key is put together.
class ScheduleTyp final : public forms::PageSchedules {
 public:
  QString typ;
  QString askedKey;
  std::optional<QString> AufstellungTyp(const QString& key) override {
    askedKey = key;
    return typ;
  }
};

}  // namespace

class ScreenDrawing : public testing_support::CoreFixture {
 protected:
  void SetUp() override {
    CoreFixture::SetUp();
    core::gProjekt().Magnification = 100;
    forms::Texte text;
    text.X = 10;
    text.Y = 10;
    text.X2 = 100;
    text.Y2 = 15;
    text.FontName = QStringLiteral("Arial");
    text.FontSize = 10;
    text.Text = QStringLiteral("Einkommen");
    text.Letterspacing = 1;
    // Texts and lines go into both of their lists, because the second lists are painted at another
    // point of the order than the first.
    content.colTexte.push_back(text);
    content.colTexte2.push_back(text);
    content.colLinien.push_back(forms::Linie());
    content.colLinien2.push_back(forms::Linie());
    content.colOvale.push_back(forms::Oval());
    addField(content.colVA, QStringLiteral("VA"), 1, 30, forms::Eingaben::kInputBlue);
    addField(content.colVN, QStringLiteral("VN"), 2, 40, forms::Eingaben::kInputBlue);
    addField(content.colVN, QStringLiteral("VN"), 3, 50, forms::Eingaben::kInputBlue);
    addField(content.colVR, QStringLiteral("VR"), 4, 60, forms::Eingaben::kComputedGrey);
    state.sngClientX = 200;
    state.sngClientY = 280;
  }
  void TearDown() override {
    // The current field may point into this fixture's content, which is destroyed with the
    // fixture; clearing it here keeps a dangling pointer from reaching the next test. The
    // schedules object is program-wide too and would go on answering.
    forms::setCurrentField(nullptr);
    forms::setPageSchedules(nullptr);
    CoreFixture::TearDown();
  }

  forms::PageContent content;
  forms::ScreenDrawState state;
  RecordingSurface surface;
  RecordingElementPainter painter;
  // Declared last because members are constructed in order and the drawing is built from the four
  // above it.
  forms::PageDrawing drawing{content, state, surface, painter};
};

// The second line list comes after the fields, so its lines lie over their bands. The picture is
// missing from the painter's list: it is placed as a control on the window, after endPaint.
TEST_F(ScreenDrawing, PaintsTheCollectionsInOrderAndThenPlacesTheControls) {
  content.colBilder.push_back(forms::Bilder());
  forms::setCurrentField(&content.colVN.item(QStringLiteral("002")));
  drawing.Draw_Form();
  EXPECT_EQ(painter.drawn, (QStringList{"colTexte", "colLinien", "colOvale", "colTexte2", "colVA:1", "colVN:2", "colVN:3",
                                        "colVR:4", "colLinien2"}));
  EXPECT_EQ(surface.log, (QStringList{"scrolls off", "AdaptScrolls", "beginPaint clear", "endPaint", "RefreshAfterDraw",
                                      "M_Text_Platz_Form", "picture 1", "context button", "pointer", "scrolls on"}));
  EXPECT_EQ(state.iZoomDrawn, 100);
  // Band of the text field at 30 mm (113 px), text of the fields blue.
  EXPECT_EQ(surface.buffer.pixel(250, 115), qRgb(210, 233, 249));
  // The VR field begins at 60 mm, about 227 px at 96 dpi, so row 229 is just inside its grey band.
  // Column 250 is about 66 mm, between the field's edges at 20 and 80.
  EXPECT_EQ(surface.buffer.pixel(250, 229), qRgb(192, 192, 192));
  EXPECT_EQ(content.colVA.item(QStringLiteral("001")).FontName, QStringLiteral("Arial"));
}

// The first full drawing is needed to mark the fields as drawn. After it, a call with true paints
// a field again once its value has been set anew, while colLinien2 is repeated even when no field
// changed.
TEST_F(ScreenDrawing, OnlyChangedFieldsArePaintedAgain) {
  drawing.Draw_Form();
  painter.drawn.clear();
  surface.log.clear();
  drawing.Draw_Form(QString(), true);
  EXPECT_EQ(painter.drawn, (QStringList{"colLinien2"}));
  // The list is searched for the whole entry, so "beginPaint clear" would not match: the partial
  // drawing must keep the earlier picture in the buffer.
  EXPECT_TRUE(surface.log.contains(QStringLiteral("beginPaint")));
  EXPECT_TRUE(surface.log.contains(QStringLiteral("RefreshAfterDraw")));

  painter.drawn.clear();
  content.colVN.item(QStringLiteral("003")).setValue(QStringLiteral("99"));
  drawing.Draw_Form(QString(), true);
  EXPECT_EQ(painter.drawn, (QStringList{"colVN:3", "colLinien2"}));
}

TEST_F(ScreenDrawing, APrintRunPaintsNothingAndNegativeScrollsCountAsZero) {
  // With FD set the scroll bars are still switched off and on again and the pointer is set, but no
  // paint step runs in between.
  core::gProjekt().FD = true;
  drawing.Draw_Form();
  EXPECT_TRUE(painter.drawn.isEmpty());
  EXPECT_EQ(surface.log, (QStringList{"scrolls off", "pointer", "scrolls on"}));

  core::gProjekt().FD = false;
  surface.hValue = -5;
  surface.vValue = 12;
  drawing.Draw_Form();
  // The scroll position -5 is raised to 0, while 12 passes unchanged into the state and on to the
  // elements' own shift.
  EXPECT_EQ(state.sngShiftX, 0);
  EXPECT_EQ(state.sngShiftY, 12);
  EXPECT_EQ(content.colTexte[0].ShiftY, 12);

  // While the window loads nothing happens at all.
  surface.log.clear();
  state.mblnLoading = true;
  drawing.Draw_Form();
  EXPECT_TRUE(surface.log.isEmpty());
}

// The escapement of 900 and the zoom of 100 are leftovers from before the call. That they end as 0
// and 150 shows that the common start runs even though the page then fails for want of a printer.
TEST_F(ScreenDrawing, ThePrinterTargetRunsTheCommonStartAndDrawsNothingOnTheWindow) {
  forms::printRun().gEscapement = 900;
  forms::printRun().gRotationCase = 3;
  core::gProjekt().Magnification = 150;
  // Without a printer object nothing is printed, and the page says so to its caller.
  EXPECT_FALSE(drawing.Draw_Form(QStringLiteral("printer")));
  EXPECT_TRUE(painter.drawn.isEmpty());
  EXPECT_TRUE(dialogs().msgBoxes.empty());
  EXPECT_EQ(surface.log, (QStringList{"scrolls off", "pointer", "scrolls on"}));
  EXPECT_EQ(forms::printRun().gEscapement, 0);
  EXPECT_EQ(state.iZoom, 150);
}

// The text is recorded before it fails, so the list ends with colTexte and nothing after it is
// tried. The scroll bars must come back on even on this path, or the window would stay without
// them.
TEST_F(ScreenDrawing, AFailingElementStopsTheDrawingWithTheDriverMessage) {
  painter.failOn = QStringLiteral("Einkommen");
  dialogs().msgBoxAnswers.push_back(1);
  drawing.Draw_Form();
  ASSERT_EQ(dialogs().msgBoxes.size(), 1u);
  EXPECT_EQ(dialogs().msgBoxes[0].text, QStringLiteral("Fehler in Treiber,  nicht erfolgreich"));
  EXPECT_EQ(painter.drawn, (QStringList{"colTexte"}));
  EXPECT_EQ(surface.log.back(), QStringLiteral("scrolls on"));
  EXPECT_FALSE(surface.log.contains(QStringLiteral("RefreshAfterDraw")));
}

// Without a linked entry the icon is option0. With one, the stored value decides: "1" and "3" give
// option0, empty and "2" give option1.
TEST_F(ScreenDrawing, OptionIconsFollowTheLinkEntries) {
  forms::Options option;
  option.DialogName = QStringLiteral("DLGTest");
  option.key = QStringLiteral("A001");
  option.FeldType = QStringLiteral("VA");
  option.IndexOfVD = 5;
  option.Visible = true;
  EXPECT_EQ(drawing.optionPicture(option).file, QStringLiteral("option0.bmp"));

  core::gLinkedFields().Add(QStringLiteral("A001"), QString(), QString(), 5, 1, false, 1, 0, false, 0);
  struct Case {
    const char* vd;
    const char* file;
  };
  for (const Case& c : {Case{"1", "option0.bmp"}, Case{"3", "option0.bmp"}, Case{"", "option1.bmp"}, Case{"2", "option1.bmp"}}) {
    core::VD()(0, 5) = QString::fromLatin1(c.vd);
    EXPECT_EQ(drawing.optionPicture(option).file, QString::fromLatin1(c.file)) << c.vd;
  }

  // The next entry uses the same key A001, so the earlier one has to go first.
  core::resetLinkedFields();
  core::gFelder().Add(QStringLiteral("Verheiratet"), core::Variant(true));
  core::gLinkedFields().Add(QStringLiteral("A001"), QString(), QString(), 5, 1, false, 1, 0, false, 1);
  core::VD()(0, 5) = QStringLiteral("1");
  EXPECT_EQ(drawing.optionPicture(option).file, QStringLiteral("option1.bmp"));
  // Asking for the picture is not a pure read here: with this entry and Verheiratet true, the
  // stored "1" is rewritten to "0" and the icon follows the new value.
  EXPECT_EQ(core::VD()(0, 5), QStringLiteral("0"));

  option.DialogName = QStringLiteral("AUFSTELLUNG");
  EXPECT_EQ(drawing.optionPicture(option).file, QStringLiteral("aufstellung.bmp"));
}

TEST_F(ScreenDrawing, ASupplementarySheetScheduleGetsTheWideSheetIcon) {
  auto schedules = std::make_unique<ScheduleTyp>();
  // The reference is taken before ownership moves to the program-wide holder; it stays valid until
  // the schedules are replaced.
  ScheduleTyp& typ = *schedules;
  typ.typ = QStringLiteral("x¦y¦1¦");
  forms::setPageSchedules(std::move(schedules));
  core::gProjekt().Sprachwahl = 2;
  core::TaxForm& form = core::gTaxForm();
  form.DBField = QStringLiteral("GHS");
  form.Name = QStringLiteral("GH");
  form.page = QStringLiteral("A");
  core::gLinkedFields().Add(QStringLiteral("A001"), QStringLiteral("AUFSTELLUNG GH"), QString(), 5, 0, false, 1, 0, false, 0);
  forms::Options option;
  option.DialogName = QStringLiteral("DLGTest");
  option.key = QStringLiteral("A001");
  option.FeldType = QStringLiteral("VA");
  option.X = 100;
  option.Y = 20;
  option.Width = 4;
  option.Height = 4;
  option.Visible = true;
  content.colOptions.push_back(option);
  content.imgOptions.load().toolTip = QStringLiteral("Beiblätter");
  drawing.Draw_Form();
  ASSERT_EQ(surface.options.size(), 1u);
  EXPECT_EQ(surface.options[0].file, QStringLiteral("Beiblatt1.bmp"));
  // The wide icon keeps the option's right edge: 100 + 4 = 104 and 88 + 16 = 104. It grows to the
  // left to four times the width.
  EXPECT_EQ(surface.options[0].rect, QRectF(88, 20, 16, 4));
  EXPECT_EQ(surface.options[0].tag, QStringLiteral("DLGTest"));
  EXPECT_EQ(surface.options[0].toolTip, QStringLiteral("Beiblätter"));
  // The key joins the form's DBField, name and page with the field type and the digits of the
  // option's key: GHS, GH, A, VA, 001.
  EXPECT_EQ(typ.askedKey, QStringLiteral("GHSGHAVA001"));
}

TEST_F(ScreenDrawing, TheContextButtonSitsBesideTheCurrentField) {
  core::gProjekt().Magnification = 200;
  forms::Eingaben& field = content.colVA.item(QStringLiteral("001"));
  forms::setCurrentField(&field);
  drawing.Draw_Form();
  ASSERT_TRUE(surface.contextRect);
  // Side 5 mm, left 80 + 0.5, at 200 %.
  EXPECT_EQ(*surface.contextRect, QRectF(161, 60, 10, 10));
  EXPECT_EQ(surface.contextIcon, QStringLiteral("bttncontext.ico"));

  field.Defaults = QStringLiteral("#C1,C1");
  drawing.Draw_Form();
  // With these defaults the gap to the field grows from 0.5 to 2.5 mm: (80 + 2.5) * 2 = 165.
  // Drawing also switches the field itself to Wingdings.
  EXPECT_EQ(*surface.contextRect, QRectF(165, 60, 10, 10));
  EXPECT_EQ(field.FontName, QStringLiteral("Wingdings"));

  field.Defaults = QStringLiteral("#OR");
  drawing.Draw_Form();
  // For "#OR" the icon name must be emptied, or the one from the drawing before would remain.
  EXPECT_TRUE(surface.contextIcon.isEmpty());
}
