/*
 * Draws the open page on the window's back buffer, or hands it to PrintPage, and then moves the
 * window's pictures, option icons and context button to match. Draw_Form is the entry: it takes
 * the zoom from the project, chooses screen or printer, and reports a failure in a message box. On
 * screen, drawScreen settles zoom and scroll shift in the shared ScreenDrawState first, because
 * the elements and placeControls both compute positions from them. Elements go through
 * ElementPainter, so another painter can replace the real drawing. Texts drawn for fields are
 * remembered in PageContent, which lets a later pass repaint only changed fields.
 */
#include "forms/ScreenDrawing.h"

#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Drucker.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/PageContent.h"
#include "core/Variant.h"
#include "forms/PageCurrentField.h"
#include "forms/PagePrinting.h"
#include "forms/PageReading.h"
#include "forms/PageSchedules.h"
#include "forms/PrintRun.h"
#include "platform/Dialogs.h"

#include <algorithm>
#include <cmath>

namespace forms {
namespace {

// Thrown inside drawScreen when the painter returns false for a text or field, and caught in the
// same function. It leaves the nested loops at once, yet endPaint still runs.
struct DrawStopped {};

core::ValueArrays& pageArrays(const ScreenDrawState& state) { return core::valueArrays(state.bolIsGH); }

// Turns a percentage into a factor with at most four decimals: 125 gives 12500 / 10000 = 1.25.
double zoomFactor(std::int16_t zoom) { return std::nearbyint(zoom / 100.0 * 10000.0) / 10000.0; }

}  // namespace

// The default painter ignores the collection name; an overriding painter can use it to tell which
// set an element came from.
bool ElementPainter::texte(Texte& text, const DrawDevice& device, const char*) { return DrawTexte(text, device); }
bool ElementPainter::eingaben(Eingaben& field, const DrawDevice& device, const char*) {
  return DrawEingaben(field, device, 0, QString());
}
void ElementPainter::linie(const Linie& line, const DrawDevice& device, const char*) { DrawLinie(line, device, 1); }
void ElementPainter::oval(const Oval& oval, const DrawDevice& device, const char*) { DrawOval(oval, device, 1); }
bool ElementPainter::printField(Eingaben& field, const DrawDevice& device, const char*, float size, const QString& target) {
  return DrawEingaben(field, device, size, target);
}
void ElementPainter::printLinie(const Linie& line, const DrawDevice& device, const char*) {
  DrawLinie(line, device, static_cast<int>(DrawTarget::Printer));
}
void ElementPainter::printOval(const Oval& oval, const DrawDevice& device, const char*) {
  DrawOval(oval, device, static_cast<int>(DrawTarget::Printer));
}

bool PageDrawing::Draw_Form(const QString& strScreenPrinter, bool bolOnlyEingaben, bool bolNoEndDoc, bool* bolRotate, bool* bolClockWise,
                            bool* bolA3DruckEin, bool bolNoDialog, bool blnFromForm) {
  // Leaves before the scroll bars are disabled, so this early return has nothing to restore.
  if (state_.mblnLoading) return false;
  surface_.setScrollsEnabled(false);
  PrintRun& run = printRun();
  // A rotation that was explicitly set survives into this run; otherwise one left by an earlier
  // run is cleared before anything is drawn.
  if (!run.gRotationSet) {
    run.gEscapement = 0;
    run.gRotationCase = 0;
  }
  state_.iZoom = core::gProjekt().Magnification;
  bool drawn = false;
  if (strScreenPrinter.toUpper() == QStringLiteral("PRINTER")) {
    // Without a printer object there is nothing to print to: nothing is drawn, nothing failed.
    if (printServices() && core::gDrucker()) {
      const PrintArguments args{bolNoEndDoc, bolRotate, bolClockWise, bolA3DruckEin, bolNoDialog, blnFromForm};
      drawn = PrintPage(content_, state_, surface_, painter_, args);
      if (!drawn) failed(strScreenPrinter);
    }
  } else {
    drawn = drawScreen(bolOnlyEingaben);
    if (!drawn) failed(strScreenPrinter);
  }
  // Reached after success and failure alike, so the pointer and scroll bars do not stay in their
  // busy state after a failed run.
  surface_.resetPointer();
  surface_.setScrollsEnabled(true);
  return drawn;
}

void PageDrawing::failed(const QString& strScreenPrinter) {
  platform::dialogs().msgBoxVLM(QStringLiteral("Fehler in Treiber, ") + strScreenPrinter + QStringLiteral(" nicht erfolgreich"), 0,
                                QString());
}

bool PageDrawing::drawScreen(bool bolOnlyEingaben) {
  // With FD set nothing is painted and no control is moved, but the result still counts as drawn,
  // so no message appears.
  if (core::gProjekt().FD) return true;
  const double s = zoomFactor(state_.iZoom);
  state_.iZoomDrawn = state_.iZoom;
  // The scroll bars are adapted to the zoom before their values are read; reading first would take
  // a shift belonging to the previous range. Negative values count as 0.
  surface_.AdaptScrolls();
  state_.sngShiftX = static_cast<float>(std::max(0, surface_.hScrollValue()));
  state_.sngShiftY = static_cast<float>(std::max(0, surface_.vScrollValue()));

  DrawDevice device;
  device.dpiY = surface_.logicalDpiY();
  // A full pass starts from a white buffer. A fields-only pass keeps the buffer, since texts,
  // ovals and the first set of lines are not drawn again.
  device.painter = surface_.beginPaint(!bolOnlyEingaben);
  // The painter receives just the element and the device, so zoom, client origin and scroll shift
  // must be stored in each element before it is painted.
  auto prepare = [&](Drawable& element) {
    element.setMagnification(core::Currency::fromDouble(s));
    element.ClientX = static_cast<std::int32_t>(std::lround(state_.sngClientX));
    element.ClientY = static_cast<std::int32_t>(std::lround(state_.sngClientY));
    element.ShiftX = state_.sngShiftX;
    element.ShiftY = state_.sngShiftY;
  };
  bool ok = true;
  auto texts = [&](std::vector<Texte>& collection, const char* name) {
    for (Texte& text : collection) {
      prepare(text);
      text.PrintOnScreen = true;
      if (!painter_.texte(text, device, name)) throw DrawStopped();
    }
  };
  auto lines = [&](std::vector<Linie>& collection, const char* name) {
    for (Linie& line : collection) {
      prepare(line);
      painter_.linie(line, device, name);
    }
  };
  auto fields = [&](core::KeyedCollection<Eingaben>& collection, std::vector<QString>& drawn, const char* name, bool textFields) {
    for (Eingaben& field : collection) {
      // The remembered text is found by the field's Index, not by its position in the collection.
      // The list grows on demand, and a negative Index uses slot 0.
      const auto index = static_cast<std::size_t>(std::max<int>(0, field.Index));
      if (drawn.size() <= index) drawn.resize(index + 1);
      // Only the text is compared, not zoom or scroll position, so a change of those needs a full
      // pass. A new slot is empty, so an empty field not drawn before is skipped here too.
      if (bolOnlyEingaben && field.Text == drawn[index]) continue;
      prepare(field);
      field.PrintOnScreen = true;
      if (textFields)
        field.FontName = field.Defaults.startsWith(QStringLiteral("#C")) ? QStringLiteral("Wingdings") : QStringLiteral("Arial");
      if (!painter_.eingaben(field, device, name)) throw DrawStopped();
      // Stored only after the field was painted: a field that stopped the drawing keeps its old
      // entry and still counts as changed.
      drawn[index] = field.Text;
    }
  };
  try {
    if (!bolOnlyEingaben) {
      texts(content_.colTexte, "colTexte");
      lines(content_.colLinien, "colLinien");
      for (Oval& oval : content_.colOvale) {
        prepare(oval);
        painter_.oval(oval, device, "colOvale");
      }
      texts(content_.colTexte2, "colTexte2");
    }
    fields(content_.colVA, content_.arrDrawnVA, "colVA", true);
    fields(content_.colVN, content_.arrDrawnVN, "colVN", false);
    fields(content_.colVR, content_.arrDrawnVR, "colVR", false);
    // These lines are drawn in both modes and after the fields, so they lie on top of a field that
    // was just repainted.
    lines(content_.colLinien2, "colLinien2");
  } catch (const DrawStopped&) {
    ok = false;
  }
  // Every painter on the buffer is closed before events may run.
  surface_.endPaint();
  if (!ok) return false;
  surface_.RefreshAfterDraw();
  surface_.M_Text_Platz_Form();
  placeControls();
  return true;
}

// Walks the links until one with the option's key (any case) has a matching value; that makes the
// option active. An option without a link is active, one whose links all fail is not. Along the
// way it changes state: iLinkPage stays at the last link examined, and VD may be rewritten.
PageDrawing::OptionPicture PageDrawing::optionPicture(const Options& option) {
  bool active = false;
  bool found = false;
  QString related;
  core::ValueArray& vd = pageArrays(state_).VD;
  core::LinkedFields& links = core::gLinkedFields();
  for (int position = 1; position <= links.Count(); ++position) {
    const core::LinkedField& lf = links.Item(position);
    // A negative page index in the link stands for the page now open.
    state_.iLinkPage = lf.IndexOfPage < 0 ? state_.iPage : lf.IndexOfPage;
    QString v;
    const bool keyDiffers = lf.key.compare(option.key, Qt::CaseInsensitive) != 0;
    if (lf.fieldcolS < 1 || keyDiffers) {
      if (vd.contains(state_.iLinkPage, option.IndexOfVD)) v = vd(state_.iLinkPage, option.IndexOfVD);
    } else {
      std::int64_t whole = 0;
      const core::Variant wert = lf.fieldcolS <= core::gFelder().Count() ? core::gFelder().Item(lf.fieldcolS).Wert : core::Variant();
      if (const auto* number = wert.as<core::Currency>()) whole = number->trunc().raw() / core::Currency::kScale;
      else if (const auto* flag = wert.as<bool>()) whole = *flag ? -1 : 0;
      else if (const auto* text = wert.as<QString>()) whole = text->trimmed().toLongLong();
      // The source field's whole part is inverted: 0 gives 1, while 1 or true (-1) gives 0. Text
      // that is not a whole number reads as 0 and so gives 1. The result is also stored in VD when
      // that cell exists.
      v = QString::number(1 - std::llabs(whole));
      if (vd.contains(state_.iLinkPage, option.IndexOfVD)) vd(state_.iLinkPage, option.IndexOfVD) = v;
    }
    if (keyDiffers) continue;
    found = true;
    related = lf.RelatedForms;
    const int bit = lf.BitInVD();
    const int value = v.trimmed().toInt();
    // Without a bit the value itself must be 0; otherwise all bits of the mask must be set. With
    // mask 4, value 6 matches and value 3 does not.
    if (bit == 0) {
      if (value != 0) continue;
    } else if ((value & bit) != bit) {
      continue;
    }
    active = true;
    break;
  }
  if (!found) active = true;

  OptionPicture picture;
  const QString kind = option.DialogName.left(3).toUpper();
  const core::Projekt& p = core::gProjekt();
  const core::TaxForm& form = core::gTaxForm();
  auto sheetTyp = [&]() {
    return pageSchedules().AufstellungTyp(form.DBField + form.Name + form.page + option.FeldType.left(1) + option.key);
  };
  if (kind == QStringLiteral("AUF")) {
    picture.file = QStringLiteral("aufstellung.bmp");
  } else if (kind == QStringLiteral("DLG")) {
    // For these related forms the sheet's type decides the icon, and the active state found above
    // plays no part.
    if (related.toUpper().startsWith(QStringLiteral("AUFSTELLUNG"))) {
      const std::optional<QString> typ = sheetTyp();
      if (typ && core::POD166(*typ, 3) == QStringLiteral("1")) {
        // The number in the file name is the language number less one, so language 2 asks for
        // number 1.
        picture.file = QStringLiteral("Beiblatt") + core::Trm(core::Currency::fromInt(p.Sprachwahl - 1)) + QStringLiteral(".bmp");
        picture.wide = true;
      } else {
        picture.file = QStringLiteral("option0.bmp");
      }
    } else {
      picture.file = active ? QStringLiteral("option0.bmp") : QStringLiteral("option1.bmp");
    }
  } else if (kind == QStringLiteral("TIP") && !p.PDFSteuertipp.trimmed().isEmpty()) {
    picture.file = QStringLiteral("spartipp.bmp");
  }
  return picture;
}

// Runs after the drawing and uses the same zoom and shift, so the controls line up with the
// painted page. The surface numbers controls from 1, the vectors from 0.
void PageDrawing::placeControls() {
  const double s = zoomFactor(state_.iZoom);
  const double sx = state_.sngShiftX;
  const double sy = state_.sngShiftY;
  for (int n = 1; n <= static_cast<int>(content_.colBilder.size()); ++n) {
    const Bilder& b = content_.colBilder[static_cast<std::size_t>(n - 1)];
    surface_.placePicture(n, QRectF(b.X * s - sx, b.Y * s - sy, b.Width * s, b.Height * s));
  }
  for (int n = 1; n <= static_cast<int>(content_.colOptions.size()); ++n) {
    const Options& o = content_.colOptions[static_cast<std::size_t>(n - 1)];
    OptionPicture picture;
    // A hidden option is still placed, but with an empty file name.
    if (o.Visible) picture = optionPicture(o);
    QRectF rect(o.X * s - sx, o.Y * s - sy, o.Width * s, o.Height * s);
    // The wide icon grows to the left and keeps its right edge: at zoom 1 without shift, X 100 and
    // width 5 become left 85 and width 20, both ending at 105.
    if (picture.wide) rect = QRectF(o.X * s - sx - 3 * o.Width * s, o.Y * s - sy, 4 * o.Width * s, o.Height * s);
    const QString toolTip = n <= content_.imgOptions.count() ? content_.imgOptions(n).toolTip : QString();
    surface_.placeOption(n, picture.file, rect, o.DialogName, toolTip);
  }
  const Eingaben* f = currentField();
  if (f == nullptr) return;
  // Fields with this default get an empty rectangle and no icon, which also removes what the
  // previous field left on the button.
  if (f->Defaults.startsWith(QStringLiteral("#OR"))) {
    surface_.placeContextButton(QRectF(), QString());
    return;
  }
  const double side = f->Y2 - f->Y;
  // The button is a square as high as the field, set off to its right by a share of that height.
  // For X2 = 120 and height 4 it starts at 124.8 beside a link icon, at 122 for a #C field and at
  // 120.4 otherwise.
  const double factor = reading::linkIconBeside(content_, *f) ? 1.2 : f->Defaults.startsWith(QStringLiteral("#C")) ? 0.5 : 0.1;
  const double left = f->X2 + factor * side;
  surface_.placeContextButton(QRectF(left * s - sx, f->Y * s - sy, side * s, side * s), QStringLiteral("bttncontext.ico"));
}

}  // namespace forms
