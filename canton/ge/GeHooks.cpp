/*
 * Supplies the canton's answers to the general program: rows and widths for two drop-down lists,
 * address fields for printing, canton numbers and the key of the tax computation form. The list
 * methods clear the list, measure texts in the current field's font at the current zoom, and add
 * the rows in display order. Both catch core::Error themselves and show it in a message box, so
 * after a failure the list may hold just the rows added so far.
 */
#include "canton/ge/GeCantonLayer.h"

#include "canton/common/AddressFieldLists.h"

#include "core/Drucker.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/MsgBoxVLM.h"
#include "core/Projekt.h"
#include "core/TaxForms.h"
#include "forms/Eingaben.h"
#include "forms/PageCurrentField.h"
#include "platform/Dialogs.h"
#include "schedules/ScheduleLayout.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"

#include <QFont>
#include <QFontMetricsF>
#include <QImage>

namespace canton::ge {
namespace {

// The width of the text in millimetres in the font at the size in points.
double textWidthMm(const QString& text, const QString& fontName, double pointSize) {
  // Qt accepts only point sizes above zero, so other sizes are measured as no width.
  if (pointSize <= 0) return 0;
  // An image of 100 dots per millimetre measures independently of the screen.
  QImage device(1, 1, QImage::Format_Mono);
  // 100000 dots per metre are 100 per millimetre, hence the division by 100 at the end.
  device.setDotsPerMeterX(100000);
  device.setDotsPerMeterY(100000);
  QFont font(fontName);
  font.setPointSizeF(pointSize);
  return QFontMetricsF(font, &device).horizontalAdvance(text) / 100.0;
}

constexpr int kElementNotFound = 35601;

// The font of the current input field at the zoom, as the page's lists measure their texts.
struct FieldFont {
  QString name = QStringLiteral("Arial");
  double size = 11.0;

  static FieldFont current() {
    FieldFont font;
    if (const forms::Eingaben* field = forms::currentField()) {
      font.name = field->FontName;
      font.size = field->FontSize;
    }
    // The zoom is a percentage: 11 points at 150 become 16.5.
    font.size *= core::gProjekt().Magnification / 100.0;
    return font;
  }
  double width(const QString& text) const { return textWidthMm(text, name, size); }
};

// Adds the designations (column 2) of the securities list's rows, read afresh from storage.
void addDesignations(core::DropDownRows& list, const QString& key, const FieldFont& font) {
  schedules::Aufstellung* schedule = schedules::scheduleState().gAufstellungen.Item(key);
  if (!schedule) throw core::Error(kElementNotFound, QStringLiteral("Element not found: ") + key);
  // Inhalt is parsed right after this call, so the order must stay. An unknown key has already
  // ended in an exception by then.
  schedules::LoadScheduleContent(*schedule);
  const schedules::ScheduleContent content = schedules::ScheduleContent::parse(schedule->Inhalt);
  for (int row = 1; row <= content.count; ++row) {
    const QString designation = content.cell(row, 2).trimmed();
    if (designation.isEmpty()) continue;
    // The width only grows, so calls for several schedules on one list end with the widest text.
    list.minWidth0 = std::max(list.minWidth0, font.width(designation));
    list.addRow(designation);
  }
}

}  // namespace

void GeCantonLayer::FillTeilListe(core::DropDownRows& list, bool secondPart) {
  try {
    list.clear();
    const FieldFont font = FieldFont::current();
    QString place;
    // A failure here must not reach the outer handler, which would give up the whole list; place
    // simply stays empty.
    try {
      place = core::feldText(QStringLiteral("Ort"));
    } catch (const core::Error&) {
      // No master data: nothing to measure.
    }
    list.minWidth0 = std::max(0.0, font.width(place));
    list.addRow(QStringLiteral(" "));
    addDesignations(list, QStringLiteral("WJVWJAVN065"), font);
    if (secondPart) addDesignations(list, QStringLiteral("WJVWJAVN105"), font);
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0, QString());
  }
}

void GeCantonLayer::DrawFormExtras() { SetAddressFieldsOfPrintedPage(GenevaAddressFields()); }

void GeCantonLayer::FormatKantonListe(core::DropDownRows& list, double fieldWidth) {
  try {
    list.clear();
    const core::Projekt& p = core::gProjekt();
    const double zoom = p.Magnification / 100.0;
    const forms::Eingaben* field = forms::currentField();
    const QString fontName = field ? field->FontName : QStringLiteral("Arial");
    const double fontSize = (field ? field->FontSize : 11.0) * zoom;
    // One sample text stands for the width of the rates, and the list is at least as wide as the
    // field.
    double width = std::max(textWidthMm(QStringLiteral("6.05"), fontName, fontSize), fieldWidth);
    if (width <= 0) width = 0;
    list.addRow(QString());
    QString end;
    try {
      end = core::feldText(QStringLiteral("EndeGJahr")).trimmed();
    } catch (const core::Error&) {
      // No master data: not a calendar business year.
    }
    // For Year() 2015 the end must read exactly "31.12.2014" to get the five rates; other dates
    // and an empty text get the six.
    const bool calendarYear = end == QStringLiteral("31.12.") + QString::number(p.Year() - 1);
    const QStringList rates = calendarYear ? QStringList{"5.17", "6.50", "3.30", "4.10", "5.26"}
                                           : QStringList{"5.07", "5.47", "6.50", "3.19", "4.37", "5.19"};
    for (const QString& rate : rates) list.addRow(rate);
    list.minWidth0 = width;
  } catch (const core::Error& error) {
    core::MsgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 16, core::gProjekt().Caption);
  }
}

QString GeCantonLayer::KantonCodeNummer(const QString& canton) { return core::KantonNummerFederal(canton); }

std::optional<QString> GeCantonLayer::SteuerberechnungFormKey(std::int16_t kind) {
  // Associations and foundations get their computation pages; kinds 3 to 5 nothing.
  if (kind == 2) return QStringLiteral("IBS IVA");
  // An empty string, not an empty optional: the result holds a value for all kinds.
  if (kind >= 3 && kind <= 5) return QString();
  return QStringLiteral("IBS IBA");
}

}  // namespace canton::ge
