/*
 * Turns a field record of a page description into an entry of the page and the icons that belong
 * to it. readField stores the field, clears two page globals, runs the option, link and schedule
 * lookups, and then reads the globals back to settle the field's Defaults and choose its icons.
 * Link icons start in the right margin. placeLinkIconsBesideFields may move them once the page's
 * elements are all known, and linkIconBeside later tells from an icon's position whether it was
 * moved.
 */
#include "core/Blanks.h"
#include "core/LinkedFields.h"
#include "core/Numbers.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/CantonLayer.h"
#include "forms/PageGlobals.h"
#include "forms/PageReading.h"
#include "forms/PageSchedules.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace forms::reading {
namespace {

const QString kVA = QStringLiteral("VA");
const QString kVR = QStringLiteral("VR");
// Must stay four characters long and in upper case: addLinkIcon cuts it off with mid(4), and
// readField compares it with upper-cased text.
const QString kLinkMark = QStringLiteral("#AUF");

// The page's right edge (mm) for the icons placed there.
double rightEdge() { return core::gTaxForm().Width > 210 ? 297.0 : 210.0; }

// The page row of the current page: A 0 … D 3.
std::int32_t pageIndex() {
  const QString& letter = core::gTaxForm().page;
  // The letter's code less 65, so "A" gives 0 and "C" gives 2; an empty page letter gives -65.
  return (letter.isEmpty() ? 0 : letter[0].unicode()) - 65;
}

// The part every icon of a field shares; position and dialog are set by the caller.
Options newIcon(const Eingaben& field, const QString& columns, const QString& kind) {
  Options icon;
  icon.Coordinates(columns);
  icon.FeldType = kind;
  icon.FeldIndex = field.Index;
  // The kind's last letter, then the index key. placeLinkIconsBesideFields drops that letter to
  // find the field again and linkIconBeside rebuilds the whole key, so the three must agree.
  icon.key = kind.right(1) + core::FnKey(field.Index);
  icon.SeitIndex = pageIndex();
  // The icon is a square as high as its field.
  icon.Width = field.Y2 - field.Y;
  icon.Height = icon.Width;
  return icon;
}

void addDialogIcon(PageContent& page, Eingaben& field, const QString& columns, const QString& kind) {
  Options icon = newIcon(field, columns, kind);
  icon.DialogName = QStringLiteral("DLG") + core::gTaxForm().Name + kind + core::FnKey(field.Index) + QLatin1Char('_') +
                    QString::number(pageIndex());
  field.DialogName = icon.DialogName;
  const QString defaults = field.Defaults.toUpper();
  // The direction is the first three characters, or the three from position 6 when Defaults starts
  // with something else.
  const QString direction = defaults.startsWith(QLatin1String("#O")) ? defaults.left(3) : defaults.mid(6, 3);
  const double w = icon.Width;
  double x = 0;
  // These start values remain when no direction matches: x is 0, and y is 0 for VA but the field's
  // top for other kinds.
  double y = kind == kVA ? 0.0 : field.Y;
  if (direction == QLatin1String("#OL")) {
    x = field.X - w - 0.1 * w;
    y = field.Y;
  } else if (direction == QLatin1String("#OR")) {
    // A tenth of the icon's width separates it from the field: X2 100 and width 5 give 100.5. The
    // other directions keep the same gap.
    x = field.X2 + 0.1 * w;
    y = field.Y;
  } else if (direction == QLatin1String("#OO")) {
    x = field.X;
    y = field.Y - w - 0.1 * w;
  } else if (direction == QLatin1String("#OU")) {
    x = field.X;
    y = field.Y2 + 0.1 * w;
  }
  icon.X = static_cast<float>(x);
  icon.Y = static_cast<float>(y);
  // In "#OR FALSE" the word fills positions 4 to 8, counted from 0, and hides the icon; any other
  // text there leaves it visible.
  icon.Visible = defaults.mid(4, 5) != QLatin1String("FALSE");
  page.colOptions.push_back(icon);
  page.imgOptions.load();
}

void addTipIcon(PageContent& page, const Eingaben& field, const QString& columns, const QString& kind) {
  Options icon = newIcon(field, columns, kind);
  icon.DialogName = QStringLiteral("TIP") + field.Defaults.mid(4).toUpper();
  // Leaves a tenth of the width free at the edge: width 5 on a 210 mm page gives 204.5.
  icon.X = static_cast<float>(rightEdge() - 1.1 * icon.Width);
  icon.Y = field.Y;
  icon.Visible = true;
  page.colOptions.push_back(icon);
  page.imgOptions.load().toolTip = core::GetSprachText(QStringLiteral("Fiskaro Spartipps"));
}

// An icon that opens a schedule or linked page, in the page's right margin and wholly on the
// page; icons of one spot share one icon.
void addLinkIcon(PageContent& page, const Eingaben& field, const QString& columns, const QString& kind) {
  const QString target = pageGlobals().gScheduleLink.mid(4).toUpper();
  Options icon = newIcon(field, columns, kind);
  icon.DialogName = QStringLiteral("AUF") + target;
  icon.LinkedForm = target;
  icon.X = static_cast<float>(rightEdge() - 1.1 * icon.Width);
  icon.Y = field.Y;
  icon.Visible = true;
  for (Options& other : page.colOptions) {
    // Two link icons share a spot when their left edges agree to a tenth of a millimetre and their
    // vertical ranges overlap or touch.
    const bool sameSpot = icon.DialogName.startsWith(QLatin1String("AUF")) &&
                          other.DialogName.startsWith(QLatin1String("AUF")) &&
                          std::nearbyint(icon.X * 10.0) == std::nearbyint(other.X * 10.0) &&
                          icon.Y + icon.Height >= other.Y && other.Y + other.Height >= icon.Y;
    if (!sameSpot) continue;
    // The icon already there collects the further target after a "|", while its LinkedForm keeps
    // the first one. The return below skips load(), so no image is added without an icon.
    if (other.LinkedForm != icon.LinkedForm) other.DialogName += QLatin1Char('|') + target;
    return;
  }
  // Replaces the page index from newIcon. The count must be read before load() is called below for
  // this icon.
  icon.SeitIndex = page.imgOptions.count() + 1;
  page.colOptions.push_back(icon);
  QString tip;
  if (target.size() == 7) {
    if (const core::TaxForm* linked = core::gTaxForms().Item(target))
      tip = linked->Caption + QLatin1Char(' ') + linked->Caption2;
  } else {
    tip = core::GetSprachText(QStringLiteral("Verzweigen zu den Beiblätter"));
  }
  page.imgOptions.load().toolTip = tip;
}

// Strict comparisons, so boxes that merely touch do not overlap.
bool overlaps(double x, double y, double x2, double y2, double left, double top, double right, double bottom) {
  return x < right && left < x2 && y < bottom && top < y2;
}

}  // namespace

// Leaves the link of the first fitting entry in gScheduleLink. Without a match the global stays as
// it was, which is why readField clears it beforehand.
void findLink(const QString& kind, std::int16_t index, const QString& pageCode) {
  const QString code = kind.right(1) + core::FnKey(index);
  const QString pageKey = core::gTaxForm().DBField + QLatin1Char(' ') + pageCode;
  for (const core::LinkedField& entry : core::gLinkedFields()) {
    if (entry.key.compare(code, Qt::CaseInsensitive) != 0) continue;
    const QString& related = entry.RelatedForms;
    // An entry whose target after the eleven-character prefix is the current page would link the
    // page to itself.
    if (related.mid(11, 7) == pageKey) continue;
    // Two layouts are accepted: a target with a blank at position 3, or the same target behind
    // "AUFSTELLUNG", whose eleven characters are cut off so that both yield the same form.
    if (related.mid(3, 1) == QLatin1String(" ")) {
      pageGlobals().gScheduleLink = kLinkMark + related;
      return;
    }
    if (related.startsWith(QLatin1String("AUFSTELLUNG")) && related.mid(14, 1) == QLatin1String(" ")) {
      pageGlobals().gScheduleLink = kLinkMark + related.mid(11);
      return;
    }
  }
}

// Each link icon moves from the right margin to its field's right, a tenth of its width off, in
// the room of the current field's context button, which then stands past the icon; so where
// that place and the button's next to it are on the page and no text, field, picture or other
// icon of the page lies there. Otherwise the icon stays in the margin.
void placeLinkIconsBesideFields(PageContent& page) {
  // The boxes are gathered once, so the page's texts, fields and pictures must be complete by now.
  // Blank texts take no room.
  std::vector<std::array<double, 4>> taken;
  for (const auto* texts : {&page.colTexte, &page.colTexte2})
    for (const Texte& text : *texts)
      if (!text.Text.trimmed().isEmpty()) taken.push_back({text.X, text.Y, text.X2, text.Y2});
  for (const auto* fields : {&page.colVA, &page.colVN, &page.colVR})
    for (const Eingaben& field : *fields) taken.push_back({field.X, field.Y, field.X2, field.Y2});
  for (const Bilder& picture : page.colBilder)
    taken.push_back({picture.X, picture.Y, picture.X + picture.Width, picture.Y + picture.Height});
  for (Options& icon : page.colOptions) {
    if (!icon.DialogName.startsWith(QLatin1String("AUF"))) continue;
    // Two collections are enough, because readField makes no link icons for VR.
    const auto& fields = icon.FeldType == kVA ? page.colVA : page.colVN;
    const Eingaben* field = fields.find(icon.key.mid(1));
    // With "#OR" the field's own dialog icon already stands at this place.
    if (field == nullptr || field->Defaults.toUpper().startsWith(QLatin1String("#OR"))) continue;
    const double w = icon.Width;
    const double x = field->X2 + 0.1 * w;
    // For X2 100 and width 5 the icon takes 100.5 to 105.5 and the button 106 to 111, so end is
    // 111; on a 210 mm page it may reach 209.5.
    const double end = x + 2.1 * w;  // the icon, a tenth, the context button
    if (end > rightEdge() - 0.1 * w) continue;
    bool free = true;
    for (const auto& box : taken) free = free && !overlaps(x, icon.Y, end, icon.Y + icon.Height, box[0], box[1], box[2], box[3]);
    // Icons are compared live, not from a copy, so one moved earlier in this loop blocks the room
    // at its new place.
    for (const Options& other : page.colOptions)
      free = free && (&other == &icon || !overlaps(x, icon.Y, end, icon.Y + icon.Height, other.X, other.Y, other.X + other.Width,
                                                    other.Y + other.Height));
    if (free) icon.X = static_cast<float>(x);
  }
}

// Recomputes the place that placeLinkIconsBesideFields assigns; the tolerance absorbs the rounding
// of X to float. A field whose link was merged into another field's icon gets false, since the
// icon carries the first field's key.
bool linkIconBeside(const PageContent& page, const Eingaben& field) {
  const QString key = field.Name.right(1) + core::FnKey(field.Index);
  for (const Options& icon : page.colOptions)
    if (icon.DialogName.startsWith(QLatin1String("AUF")) && icon.key == key && icon.FeldType == field.Name &&
        std::abs(icon.X - (field.X2 + 0.1 * icon.Width)) < 0.01)
      return true;
  return false;
}

// Type 80 is VA, 81 is VN and any other value counts as VR. The icon code looks fields up by
// core::FnKey of their index, so a field stored under a different key is not found there.
void readField(PageContent& page, std::int16_t type, const QString& columns, const QString& key, ReadingState& state) {
  const QString kind = type == 80 ? kVA : type == 81 ? QStringLiteral("VN") : kVR;
  auto& fields = kind == kVA ? page.colVA : type == 81 ? page.colVN : page.colVR;
  std::int16_t& highest = kind == kVA ? page.HighestVA : type == 81 ? page.HighestVN : page.HighestVR;

  auto created = std::make_unique<Eingaben>();
  created->Coordinates(columns);
  Eingaben& field = fields.add(std::move(created), key);
  highest = static_cast<std::int16_t>(core::FnMax(highest, field.Index));

  // Both globals would otherwise still hold the previous field's values, so they are cleared
  // before the lookups below.
  pageGlobals().gFieldAttribute.clear();
  pageGlobals().gScheduleLink.clear();
  core::cantonLayer().OptionCheck(state.pageCode, kind, field.Index);
  if (kind != kVR) findLink(kind, field.Index, state.pageCode);
  pageSchedules().ScheduleFieldAttribute(core::gTaxForm().DBField + state.pageCode + kind + core::FnKey(field.Index));
  if (kind == kVA) {
    field.NotPrintOnForm = false;
    field.PrintWithForm = false;
  }

  // A found attribute replaces Defaults, except for a VA field holding just "#A", where it goes in
  // front: "#OR TRUE" and "#A" become "#OR TRUE#A".
  const QString& attribute = pageGlobals().gFieldAttribute;
  if (!core::isBlank(attribute)) {
    if (kind == kVA && core::trimBlanks(field.Defaults).compare(QLatin1String("#A"), Qt::CaseInsensitive) == 0)
      field.Defaults = attribute + field.Defaults;
    else
      field.Defaults = attribute;
  }

  // The icon tests must follow the merge above, as they read the final Defaults.
  if (core::trimBlanks(field.Defaults).toUpper().contains(QLatin1String("#O"))) addDialogIcon(page, field, columns, kind);
  if (!core::gProjekt().PDFSteuertipp.isEmpty() && field.Defaults.left(4).toUpper() == QLatin1String("#TIP"))
    addTipIcon(page, field, columns, kind);
  // Only the link search fills gScheduleLink, so computed fields never get a link icon.
  if (kind != kVR && pageGlobals().gScheduleLink.toUpper().startsWith(kLinkMark))
    addLinkIcon(page, field, columns, kind);
}

}  // namespace forms::reading
