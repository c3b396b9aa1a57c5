// The page window's linked fields: their colours and link states, the stored link state in the
// page's hidden values, and the link check when the input leaves a field.
#include "forms/Formular.h"

#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/Felder.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Numbers.h"
#include "core/NumericValue.h"
#include "core/Projekt.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/ValueStore.h"
#include "forms/LinkStates.h"
#include "forms/PageCurrentField.h"
#include "platform/Dialogs.h"

#include <QApplication>
#include <QLineEdit>

namespace forms {
namespace {

// Keeps a field's link state, the number in its hidden VD value and its colours in step.
// LinkedFieldsColorChange works out state and colours of the links from the VD values and redraws
// the page; LinkedFieldsAdaptVD changes the VD value for the current field's links. LinkCheckStays
// compares the input with the linked value and either switches the link off through switchLinkOff
// or holds the input in the field.
const QString kCrLf = QStringLiteral("\r\n");

// A master-data value that is True (the flag, or the number -1 that stands for it).
bool isTrue(const core::Variant& value) {
  if (const auto* flag = value.as<bool>()) return *flag;
  // As a number only -1 is True, 1 is not.
  if (const auto* number = value.as<core::Currency>()) return *number == core::Currency::fromInt(-1);
  if (const auto* text = value.as<QString>()) return text->trimmed().compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0 || text->trimmed() == QStringLiteral("-1");
  return false;
}

QString pageCode() { return core::gTaxForm().Name + core::gTaxForm().page; }

}  // namespace

// A negative IndexOfPage means the current page, any other value is a fixed row of the VD array.
std::int16_t Formular::linkRow(const core::LinkedField& link) const {
  return link.IndexOfPage < 0 ? state_.iPage : link.IndexOfPage;
}

void Formular::LinkedFieldsColorChange() {
  core::LinkedFields& links = core::gLinkedFields();
  const bool mainForm = state_.bolIsGH;
  core::ValueArray& hidden = core::valueArrays(mainForm).VD;
  QString where;
  try {
    for (int i = 1; i <= links.Count(); ++i) {
      core::LinkedField& link = links.Item(i);
      const std::int16_t row = linkRow(link);
      where = pageCode() + QStringLiteral(" V") + link.key;
      Eingaben* field = fieldOf(link.key);
      // A link without a field is reported in internal mode only. Its state is still worked out
      // below, just its colours are skipped.
      if (field == nullptr && core::runState().gInternalMode) {
        const QString kind = link.key.left(1);
        platform::dialogs().msgBoxVLM(QStringLiteral("Feld V") + kind + link.key.mid(1) + QStringLiteral(" im FORMULAR ") + pageCode() +
                                          QStringLiteral(" nicht gefunden ! (ModMain, LinksFieldsInit, Case ") + pageCode() + QLatin1Char(')'),
                                      0, QString());
      }
      if (field != nullptr) {
        field->PageOfVD = row;
        field->IndexOfVD = link.IndexOfVD;
        field->fieldcolS = static_cast<std::int16_t>(link.fieldcolS);
        if (link.Overwrite) field->Overwrite = -1;
      }
      // A cell outside the array counts as 0.
      const int cell = hidden.contains(row, link.IndexOfVD) ? VDNumber(hidden(row, link.IndexOfVD)) : 0;
      // The master-data flag matters only off the main form, and for links with a bit and a
      // master-data column.
      const bool masterFlag = !mainForm && link.BitInVD() != 0 && link.fieldcolS > 0 && isTrue(core::gFelder().Item(link.fieldcolS).Wert);
      link.Linked = LinkIsOn(link, cell, mainForm, masterFlag);
      if (field != nullptr) {
        const LinkColours colours = LinkColoursOf(link, link.Linked, field->BackColor);
        field->BackColor = colours.back;
        field->Fontcolor = colours.font;
      }
    }
  } catch (const core::Error& error) {
    // The last link reached is named in the message, and the page is not redrawn after a failure.
    platform::dialogs().msgBoxVLM(QStringLiteral("ErrLFCC: ") + QString::number(error.number()) + QLatin1Char(' ') + error.description() + kCrLf + where, 0,
                                  QString());
    return;
  }
  Draw_Form();
}

void Formular::LinkedFieldsAdaptVD(bool isMainForm, std::int16_t column, std::int16_t bit, std::int16_t page, bool clearing) {
  const Eingaben* current = currentField();
  core::LinkedFields& links = core::gLinkedFields();
  core::ValueArray& hidden = core::valueArrays(isMainForm).VD;
  if (current != nullptr) {
    const QString code = fieldCode(*current);
    for (int i = 1; i <= links.Count(); ++i) {
      core::LinkedField& link = links.Item(i);
      // A field may have several links, and each one with its code is adapted.
      if (link.key != code) continue;
      // The same rule as linkRow, but with the page handed in instead of the current one.
      const std::int16_t row = link.IndexOfPage < 0 ? page : link.IndexOfPage;
      if (!hidden.contains(row, column)) continue;
      const int value = AdaptedVD(VDNumber(hidden(row, column)), bit, link.BitInVD(), clearing);
      hidden(row, column) = VDText(value);
      // The link is on only if the whole value equals its bit: with bit 2, a value of 2 is on, 3
      // and 0 are off.
      link.Linked = value == link.BitInVD();
      if (link.IndexOfVD == core::gTaxForm().SelVD && current->fieldcolS > 0) {
        // The master-data flag is the reverse of the link: it becomes False when the link is on.
        // This is done for the link that Eingabe_GotFocus selected.
        core::gFelder().Item(current->fieldcolS).Wert = core::Variant(!link.Linked);
        core::cantonLayer().ParentFormLinked(current->fieldcolS);
      }
    }
  }
  LinkedFieldsAdapt(isMainForm, page);
}

void Formular::LinkedFieldsAdapt(bool isMainForm, std::int16_t page) {
  const core::ValueArray& numbers = core::valueArrays(isMainForm).VN;
  for (core::LinkedField& link : core::gLinkedFields()) {
    // Only amounts of links that are on are taken over; the key "N12" reads cell 12.
    // LinkCheckStays compares the input with this value.
    if (!link.Linked || !link.key.startsWith(QLatin1Char('N'))) continue;
    const int index = link.key.mid(1).toInt();
    if (numbers.contains(page, index)) link.Value = core::amountOf(numbers(page, index));
  }
}

bool Formular::LinkedFieldsMsg(const core::LinkedField& link) {
  const LinkQuestion question = LinkedFieldsMsgText(core::gProjekt().Sprachwahl, !link.RelatedForms.trimmed().isEmpty());
  // Any answer other than 6 keeps the link.
  return platform::dialogs().msgBoxVLM(question.text, 292, question.title) == 6;
}

// Takes the bit out of the hidden value before recolouring: LinkedFieldsColorChange sets
// link.Linked anew from that value and would otherwise work from the old one.
void Formular::switchLinkOff(core::LinkedField& link, std::int16_t row, bool textField) {
  link.Linked = false;
  LinkedFieldsAdaptVD(core::gTaxForm().IsGH, link.IndexOfVD, link.BitInVD(), row, true);
  LinkedFieldsColorChange();
  if (textField) QApplication::processEvents();
  eingabe_->setFocus();
  mblnFieldChanged_ = true;
}

// Returns true when the input must stay in the field because the user kept the link. Text links
// and links with a bit are switched off without a question, the remaining ones ask first.
bool Formular::LinkCheckStays(const Eingaben& field) {
  const QString code = fieldCode(field);
  core::LinkedFields& links = core::gLinkedFields();
  const bool text = field.Name == QStringLiteral("VA");
  const core::Currency amount = text ? core::Currency() : core::amountOf(field.Value());
  for (int i = 1; i <= links.Count(); ++i) {
    core::LinkedField& link = links.Item(i);
    if (link.key != code) continue;
    const std::int16_t row = linkRow(link);
    if (text) {
      // The link goes off only if something was typed and the text differs, so merely passing
      // through the field changes nothing.
      if (link.Overwrite && blnKeypressed_ && link.Text != field.Value() && link.Linked) switchLinkOff(link, row, true);
      continue;
    }
    if (link.BitInVD() != 0) {
      if (link.Overwrite && blnKeypressed_ && amount != link.Value && link.Linked) switchLinkOff(link, row, false);
      continue;
    }
    // These fields are filled by their dialog or schedule, so the amount is not compared.
    if (link.RelatedForms == QStringLiteral("DIALOG") || link.RelatedForms.startsWith(QStringLiteral("AUFSTELLUNG"))) continue;
    if (!link.Linked || amount == link.Value) continue;
    if (!LinkedFieldsMsg(link)) {
      // The linked amount replaces the typed one.
      eingabe_->setText(core::Trm(link.Value));
      eingabe_->setFocus();
      return true;
    }
    core::ValueArray& hidden = core::valueArrays(core::gTaxForm().IsGH).VD;
    // Links with a bit were dealt with above, so BitInVD is 0 here.
    if (hidden.contains(row, link.IndexOfVD)) hidden(row, link.IndexOfVD) = VDText(link.BitInVD());
    switchLinkOff(link, row, false);
  }
  return false;
}

}  // namespace forms
