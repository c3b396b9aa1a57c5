// Following a field's link: the options images beside the fields, the double click on the
// current field, the field menu button and the chooser of several targets.
#include "forms/Formular.h"

#include "core/CalculationEvent.h"
#include "core/CantonLayer.h"
#include "core/CantonServices.h"
#include "core/Globals.h"
#include "core/LinkedFields.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "forms/LinkStates.h"
#include "forms/PageCurrentField.h"
#include "forms/PageSchedules.h"
#include "forms/ShellServices.h"
#include "forms/frmContext.h"
#include "forms/frmLinkedFields.h"
#include "platform/Dialogs.h"

#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>

namespace forms {
namespace {

// Several links can share one key; the first in list order wins, and null means the field has no
// link. The pointer refers into the list gLinkedFields returns, so it holds only while that list
// is unchanged.
const core::LinkedField* firstLinkOf(const QString& code) {
  for (const core::LinkedField& link : core::gLinkedFields())
    if (link.key == code) return &link;
  return nullptr;
}

bool blank(const QString& text) { return text.trimmed().isEmpty(); }

// A page key of a link that the catalogue lacks opens nothing; the internal mode names it.
bool knownPage(const QString& key) {
  if (core::gTaxForms().Item(key) != nullptr) return true;
  if (core::runState().gInternalMode) platform::dialogs().msgBoxVLM(key, 0, QString());
  return false;
}

}  // namespace

// Without the overwrite flag there is nothing to ask and the link is followed at once. With it, a
// hidden value of 1 at the row and column lets the link through; any other value brings up the
// confirmation first.
bool Formular::linkGate(bool overwrite, std::int16_t row, std::int16_t column) {
  if (!overwrite) return true;
  const core::ValueArray& hidden = core::valueArrays(core::gTaxForm().IsGH).VD;
  // Reads the cell afresh on each call, because the confirmation's answer is taken from the cell
  // and not from a return value. A cell outside the array counts as 0, so it leads to the question
  // and not to a bad access.
  auto cell = [&] { return hidden.contains(row, column) ? VDNumber(hidden(row, column)) : 0; };
  if (cell() == 1) return true;
  core::cantonServices().ShowFrmOverwrite();
  return cell() == 1;
}

void Formular::LinkedFieldsRemoteLoad(const QString& list) {
  frmLinkedFields chooser(core::gProjekt().hwnd.data());
  chooser.RemoteLoad(list);
}

// Works from the first link of the current field: RelatedForms names the pages to open, the word
// DIALOG sends it to Caption instead, and a blank entry on an overwrite field falls back to the
// field's own DialogName. KUNDEN does nothing here.
void Formular::LinkedFormsLoad() {
  const Eingaben* f = currentField();
  if (f == nullptr) return;
  const core::LinkedField* link = firstLinkOf(fieldCode(*f));
  if (link == nullptr) return;
  QString s = link->RelatedForms;
  if (s.trimmed() == QStringLiteral("KUNDEN")) return;
  // The prefix AUFSTELLUNG is 11 characters long; what follows it is the page key or the list of
  // keys.
  if (s.startsWith(QStringLiteral("AUFSTELLUNG"))) s = s.mid(11);
  const bool overwrite = f->Overwrite != 0;
  ShellServices& shell = shellServices();
  // A blank target gets past this branch only with the overwrite flag. Without the flag it enters
  // and returns at the blank test below.
  if (!blank(s) || !overwrite) {
    if (s.trimmed() != QStringLiteral("DIALOG")) {
      if (blank(s)) return;
      if (!linkGate(overwrite, f->PageOfVD, f->IndexOfVD)) return;
      // One page key is 7 characters, so up to 8 characters are read as a single key and cut to 7.
      // Two joined keys make 7 + 1 + 7 = 15 and go to the chooser.
      if (s.size() > 8) LinkedFieldsRemoteLoad(s);
      else if (knownPage(s.left(7))) shell.LoadToobarForms(s.left(7));
      return;
    }
    if (!linkGate(overwrite, f->PageOfVD, f->IndexOfVD)) return;
    const QString caption = link->Caption;
    // Here Caption holds menu keys: several joined by "|" need the chooser, a single one opens
    // directly.
    if (caption.contains(QLatin1Char('|'))) LinkedFieldsRemoteLoad(caption);
    else shell.OpenForm(caption);
    return;
  }
  if (blank(f->DialogName)) return;
  const QString dialog = f->DialogName;
  if (!linkGate(overwrite, f->PageOfVD, f->IndexOfVD)) return;
  core::cantonLayer().ShowFieldDialog(dialog);
}

// Turns the list position into the number the imgOptions handlers expect, counted from 1; 0 means
// the object is no option image.
int Formular::optionNumber(const QObject* watched) const {
  for (std::size_t i = 0; i < optionControls_.size(); ++i)
    if (optionControls_[i] == watched) return static_cast<int>(i) + 1;
  return 0;
}

bool Formular::optionEvent(int number, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonRelease:
      // The action runs on release of the left button. Releases of other buttons are reported as
      // handled too, but do nothing.
      if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) imgOptions_Click(number);
      return true;
    case QEvent::MouseButtonDblClick: imgOptions_DblClick(number); return true;
    case QEvent::MouseMove: imgOptions_MouseMove(number); return true;
    default: return false;
  }
}

void Formular::imgOptions_Click(int number) {
  if (number < 1 || number > static_cast<int>(content_->colOptions.size())) return;
  // A copy, since the calls below can open pages and dialogs; the option stays readable even if
  // colOptions is rebuilt meanwhile.
  const Options option = content_->colOptions[static_cast<std::size_t>(number - 1)];
  if (!option.Visible) return;
  core::TaxForm& form = core::gTaxForm();
  // The selection is stored before anything opens, and SelVD is read again below as the column for
  // linkGate.
  form.SelVD = option.IndexOfVD;
  form.SelFieldCols = static_cast<std::int16_t>(option.fieldcolS);
  // The last character of FeldType and the formatted index form the code that is compared with the
  // links' keys.
  const QString code = option.FeldType.right(1) + core::FnKey(static_cast<std::int16_t>(option.FeldIndex));
  // The first three letters of DialogName choose the action, in any case: TIP, AUF or DLG. Other
  // prefixes do nothing.
  const QString kind = option.DialogName.left(3).toUpper();
  ShellServices& shell = shellServices();
  core::CantonLayer& canton = core::cantonLayer();
  if (kind == QStringLiteral("TIP")) {
    bool taxTips = true;
    shell.JumpToPDFbookmark(taxTips);
  } else if (kind == QStringLiteral("AUF")) {
    const QString targets = option.DialogName.mid(3).toUpper().trimmed();
    if (targets.size() > 8) LinkedFieldsRemoteLoad(targets);
    else if (knownPage(targets.left(7))) shell.LoadToobarForms(targets.left(7));
  } else if (kind == QStringLiteral("DLG")) {
    const core::LinkedField* link = firstLinkOf(code);
    if (link == nullptr) {
      canton.ShowFieldDialog(option.DialogName);
      return;
    }
    const QString related = link->RelatedForms;
    if (related.startsWith(QStringLiteral("AUFSTELLUNG"))) {
      OpenScheduleLink(link->Caption);
    } else if (related == QStringLiteral("ZIFFER")) {
      // The schedule options of a figure sheet: no build has any.
    } else if (related.trimmed() != QStringLiteral("DIALOG") && link->Caption.trimmed() != QStringLiteral("KUNDENSTAMM")) {
      if (option.Overwrite != 0) {
        // An overwrite option opens its dialog only when RelatedForms is blank or its fourth
        // character is a space, so "ABC X" passes and "ABCD" does not.
        if (related.mid(3, 1) == QStringLiteral(" ") || blank(related)) canton.ShowFieldDialog(option.DialogName);
      } else if (related == QStringLiteral("KUNDEN") && !blank(link->Caption)) {
        shell.OpenForm(link->Caption);
      } else {
        canton.ShowFieldDialog(option.DialogName);
      }
    } else {
      form.SelTab = link->IndexOfTab;
      const QString caption = link->Caption;
      if (!linkGate(option.Overwrite != 0, static_cast<std::int16_t>(option.SeitIndex), form.SelVD)) return;
      if (caption.contains(QLatin1Char('|'))) LinkedFieldsRemoteLoad(caption);
      else shell.OpenForm(caption);
    }
  }
}

// Switches the link of an option on or off by flipping its hidden value. It applies only to
// visible options that have a link and the overwrite flag.
void Formular::imgOptions_DblClick(int number) {
  if (number < 1 || number > static_cast<int>(content_->colOptions.size())) return;
  const Options& option = content_->colOptions[static_cast<std::size_t>(number - 1)];
  if (!option.Visible) return;
  core::TaxForm& form = core::gTaxForm();
  form.SelVD = option.IndexOfVD;
  const QString code = option.FeldType.right(1) + core::FnKey(static_cast<std::int16_t>(option.FeldIndex));
  if (firstLinkOf(code) == nullptr || option.Overwrite == 0) return;
  core::ValueArray& hidden = core::valueArrays(form.IsGH).VD;
  if (!hidden.contains(option.SeitIndex, option.IndexOfVD)) return;
  QString& cell = hidden(option.SeitIndex, option.IndexOfVD);
  // Flips the state: 0 becomes 1 and 1 becomes 0. The cell must be written before the calculation
  // and the link update that follow, so that both work with the new state.
  cell = VDText(1 - VDNumber(cell));
  core::KantonKalkShown(false, true, QStringLiteral("imgOptions_DblClick"));
  LinkedFieldsAdaptVD(form.IsGH, form.SelVD, 1, state_.iPage, false);
  LinkedFieldsColorChange();
  core::valueStore().gPageChanged = true;
}

void Formular::imgOptions_MouseMove(int number) {
  if (number < 1 || number > static_cast<int>(content_->colOptions.size())) return;
  if (!content_->colOptions[static_cast<std::size_t>(number - 1)].Visible) return;
  // The cursor is set on the whole window, not on the image alone; if the file cannot be loaded,
  // the present cursor stays.
  if (const std::optional<QCursor> hand = core::LoadCursorFile(core::gProjekt().BmpsPfad() + QStringLiteral("H_point.Cur"))) setCursor(*hand);
}

// Builds the menu afresh for the current field, hiding or filling its parts, then shows it and
// runs the chosen entry.
void Formular::SSCommand1_Click() {
  const Eingaben* f = currentField();
  if (f == nullptr) return;
  const core::TaxForm& form = core::gTaxForm();
  frmContext context;
  context.Form_Load();
  context.mnuOptionen().setVisible(f->DialogName.left(3).toUpper() == QStringLiteral("DLG"));
  context.mnuHauptformular().setVisible(!form.IsGH);

  if (form.Pages != QStringLiteral("A---")) {
    context.mnuSeiten().setVisible(true);
    int position = 0;
    for (QChar letter : form.Pages.left(4)) {
      if (letter < QLatin1Char('A') || letter > QLatin1Char('D')) continue;
      ++position;
      // The position counts the pages present, while the caption shows the letter's own number:
      // with "A-C-", page C is item 2 but is labelled 3.
      QAction& item = context.addPageItem(core::GetSprachText(QStringLiteral("Seite")) + QStringLiteral(" &") +
                                          QString::number(letter.unicode() - 'A' + 1));
      if (QString(letter) == form.page) item.setEnabled(false);
    }
  }

  if (f->Name == QStringLiteral("VN")) {
    const QString code = fieldCode(*f);
    const QString kanton = core::gProjekt().Kanton();
    QStringList formCaptions;
    for (const core::LinkedField& link : core::gLinkedFields()) {
      if (link.key != code || link.RelatedForms.trimmed() == QStringLiteral("KUNDEN") || link.RelatedForms.trimmed() == QStringLiteral("DIALOG"))
        continue;
      QString related = link.RelatedForms;
      if (related.startsWith(QStringLiteral("AUFSTELLUNG"))) related = related.mid(11);
      // A blank target ends the search through all links, whereas the KUNDEN and DIALOG links
      // above are merely passed over.
      if (blank(related)) break;
      context.mnuLinkForm().setVisible(true);
      const QStringList keys = PageKeysOf(related);
      for (qsizetype position = 0; position < keys.size(); ++position) {
        const QString& key = keys[position];
        const core::TaxForm* page = core::gTaxForms().Item(key);
        if (page == nullptr) {
          if (core::runState().gInternalMode) platform::dialogs().msgBoxVLM(key, 0, QString());
          continue;
        }
        const QString pageCaption = FieldMenuPageCaption(key, *page, kanton);
        // Pages with the same form caption share one submenu. If two keys of a list have the same
        // caption, the first creates the submenu with entry 40 and the second joins it as 41.
        const qsizetype existing = formCaptions.indexOf(page->Caption);
        if (existing >= 0) {
          context.addLinkPage(static_cast<int>(existing) + 1, 40 + static_cast<int>(position), pageCaption, key);
          continue;
        }
        // When all submenus are taken, new forms are left out, but further pages of forms already
        // listed are still added.
        if (formCaptions.size() >= frmContext::kLinkForms) continue;
        formCaptions << page->Caption;
        const int k = static_cast<int>(formCaptions.size());
        QMenu& item = context.mnuLinkFormItem(k);
        item.setTitle(page->Caption);
        item.menuAction()->setVisible(true);
        context.addLinkPage(k, 40, pageCaption, key);
      }
    }
  }
  const QPoint at = contextButton_->mapToGlobal(QPoint(0, contextButton_->height()));
  // exec waits for the choice and gives null when the menu is dismissed. The actions belong to the
  // local context, so the choice is handled before it goes out of scope.
  if (QAction* chosen = context.mnuKontext().exec(at)) context.mnuKontext_Click(*chosen, at);
}

}  // namespace forms
