/*
 * Shows one schedule as a modal editing window, in a generic, a securities and a real-estate
 * variant told apart by rules_. buildGrid fills the models in grids_; the views and the controller
 * work on the same models, so a rebuild is followed by controller_->Rebuilt(). An entry passes
 * from the cell editor through CellDelegate to the controller's Validate and AfterEdit, and
 * gridKey commits it before moving on. The controller's row and col hold the cursor; showCursor
 * copies them to the view while moving_ keeps the view's signal from answering. done() stores the
 * grid before the window closes.
 */
#include "schedules/frmAufstellung.h"

#include "clients/Kunde.h"
#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/Globals.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/SpRetry.h"
#include "schedules/SchedulePrinting.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "schedules/CellLists.h"
#include "schedules/PropertyGridBuilder.h"
#include "forms/ShellServices.h"
#include "schedules/QuestionAnswers.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/StoredSeparators.h"
#include "schedules/ScheduleWindows.h"
#include "schedules/ScheduleCsv.h"
#include "schedules/frmLiegenschaften.h"
#include "schedules/frmWertschriften.h"
#include "shell/Menu_Mdi.h"
#include "shell/HelpDocuments.h"
#include "shell/Rechner.h"
#include "shell/ShellHelpers.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QScopedValueRollback>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include <algorithm>
#include <functional>
#include <utility>

namespace schedules {
namespace {

// The property of a cell editor holding its text before the edit being checked.
constexpr const char* kAcceptedText = "acceptedText";

bool lockedReturn() {
  try {
    return core::feldIsTrue(QStringLiteral("RollstuhlEG"));
  } catch (const core::Error&) {
    // A value that cannot be read counts as not locked, so the window can still be built.
    return false;
  }
}

// A missing file gives a null icon, which callers test: a tool button then shows a letter, and a
// cell shows no picture.
QIcon picture(const QString& file) {
  const QString path = platform::resolvePath(core::gProjekt().BmpsPfad() + file);
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

QTableView* plainView(QWidget* parent) {
  auto* view = new QTableView(parent);
  view->horizontalHeader()->hide();
  view->verticalHeader()->hide();
  view->setSelectionMode(QAbstractItemView::NoSelection);
  view->setTabKeyNavigation(false);
  view->setWordWrap(true);
  return view;
}

}  // namespace

// Keeps the separators of the stored form out of a cell's editor: a typed one does nothing, a
// pasted or dropped one becomes a blank. Each time one is kept out the window is told.
class SeparatorGuard final : public QObject {
 public:
  // The line edit is the parent, so the guard is deleted together with the editor it watches.
  SeparatorGuard(QLineEdit* line, std::function<void()> refused) : QObject(line), refused_(std::move(refused)) {
    line->installEventFilter(this);
    QObject::connect(line, &QLineEdit::textEdited, this, [this, line](const QString& text) {
      if (!HasStoredSeparator(text)) return;
      const int cursor = line->cursorPosition();
      // setText does not emit textEdited, so this does not call itself. It does move the cursor to
      // the end, hence the saved position, which stays right because the replacement keeps the
      // length: "a¦b" with the cursor at 3 becomes "a b" with the cursor at 3.
      line->setText(WithoutStoredSeparators(text));
      line->setCursorPosition(cursor);
      if (refused_) refused_();
    });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
    const auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    // Tab moves the cursor; it never reaches the text.
    if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab || text.isEmpty()) return false;
    // all_of is true for an empty text, so without the isEmpty test above, keys such as Shift or
    // the arrows would be swallowed here. A key whose text is mixed passes and is cleaned by the
    // textEdited handler.
    if (!std::all_of(text.begin(), text.end(), IsStoredSeparator)) return false;
    if (refused_) refused_();
    return true;
  }

 private:
  std::function<void()> refused_;
};

// The editor of a data cell: a line with the column's length and typing rule, or a list.
// Enter, Tab and Down in the editor go to the window, which commits and moves the cursor.
class CellDelegate final : public QStyledItemDelegate {
 public:
  CellDelegate(ScheduleGridModel& grid, ScheduleGridController& controller, QObject* parent)
      : QStyledItemDelegate(parent),
        grid_(grid),
        controller_(controller),
        linkPicture_(picture(QStringLiteral("Aufstellung.ico"))),
        dialogPicture_(picture(QStringLiteral("Dialog.ico"))),
        mandatoryPicture_(picture(QStringLiteral("Pflichtfeld.ICO"))) {}

  std::function<void(QKeyEvent*)> gridKey;
  std::function<void(int, int)> checked;
  // Copied into the guard of each editor as it is created, so it has to be set before the first
  // cell is edited.
  std::function<void()> separatorRefused;
  // Set while the user confirms an entry (Enter, Tab, Down): only then is an entry that was
  // refused before taken.
  bool confirming = false;

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const int r = index.row();
    const int c = index.column();
    // A list set on the cell itself goes before the list of its column.
    const QString list = grid_.cell(r, c).list.isEmpty() ? grid_.column(c).list : grid_.cell(r, c).list;
    // These two names are not split into choices; such cells get the plain line editor below.
    if (!list.isEmpty() && list != QLatin1String("DOMICIL") && list != QLatin1String("AARGAU")) {
      auto* box = new QComboBox(parent);
      box->setEditable(list.startsWith(QLatin1Char('|')));
      for (const QString& entry : list.split(QLatin1Char('|'))) {
        // A list that starts with a bar is editable and keeps its leading empty entry as a blank
        // choice; later empty entries are dropped. "|a||b" gives a blank, a and b.
        if (entry.isEmpty() && box->count() > 0) continue;
        // The user sees the whole entry, but the part before the first TAB is what the cell
        // stores: "ZH", TAB, "Zürich" is shown as "ZH  Zürich" and stored as "ZH".
        box->addItem(QString(entry).replace(QLatin1Char('\t'), QStringLiteral("  ")), entry.section(QLatin1Char('\t'), 0, 0));
      }
      if (QLineEdit* typed = box->lineEdit()) new SeparatorGuard(typed, separatorRefused);
      return box;
    }
    auto* line = new QLineEdit(parent);
    new SeparatorGuard(line, separatorRefused);
    if (const int length = controller_.EditorMaxLength(c, r); length > 0) line->setMaxLength(length);
    // An edit that brings in a character the column does not take, typed or pasted, is
    // refused as a whole: the editor goes back to its text before it, so that no part of a
    // pasted text is taken as the entry.
    QObject::connect(line, &QLineEdit::textEdited, line, [this, line, c] {
      // Read from the editor and not from the signal: the guard was connected first and may
      // already have replaced separators by blanks.
      const QString text = line->text();
      const QString before = line->property(kAcceptedText).toString();
      // Counts the characters the column's rule would drop. Comparing the counts before and after,
      // rather than asking for zero, lets the user go on editing a text that already holds such a
      // character: in a column for digits "12x" may become "12x3" or "12", but not "12xy".
      auto unfit = [this, c](const QString& t) { return t.size() - controller_.FilterTyping(c, t).size(); };
      if (unfit(text) > unfit(before)) {
        // Takes the growth of the text off the cursor: "ab" pasted into "12" at position 1 gives
        // "1ab2" with the cursor at 3, and 3 - 2 puts it back at 1.
        const int cursor = line->cursorPosition() - static_cast<int>(text.size() - before.size());
        line->setText(before);
        line->setCursorPosition(std::max(0, cursor));
        return;
      }
      line->setProperty(kAcceptedText, text);
    });
    return line;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    QString text = grid_.cell(index.row(), index.column()).text;
    if (refusedAt == index) {
      text = refusedText;
      // The refused text is used for one opening; after that the editor starts from the cell's
      // text again.
      refusedAt = QPersistentModelIndex();
    }
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      const int found = box->findData(text);
      if (found >= 0) box->setCurrentIndex(found);
      else box->setEditText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setText(text);
      // setText emits no textEdited, so the text to compare with is set by hand. Otherwise the
      // first edit would be measured against an empty text.
      line->setProperty(kAcceptedText, text);
      line->selectAll();
    }
  }
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const int r = index.row();
    const int c = index.column();
    QString text;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      const int current = box->currentIndex();
      // In an editable list the current index can remain while the user types something else, so
      // the entry's stored value is taken only if its text is still the one shown. Otherwise the
      // typed text is the entry.
      text = current >= 0 && box->itemText(current) == box->currentText() ? box->itemData(current).toString() : box->currentText();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      text = line->text();
    }
    // A commit while the refusal's message is open (the editor losing the focus to it) is
    // none; an entry refused before is taken only when the user confirms it again, and is
    // dropped when the editor closes otherwise. A changed entry is checked anew.
    if (validating_) return;
    // For example, a refused entry is typed text in a reopened editor. Enter on it sets confirming
    // and has it validated again; a click elsewhere drops it here, and the cell keeps the text it
    // had before.
    if (pendingRefusal.isValid() && pendingRefusal == index && !confirming && text == refusedText) {
      pendingRefusal = QPersistentModelIndex();
      return;
    }
    validating_ = true;
    const std::optional<QString> taken = controller_.Validate(r, c, text);
    validating_ = false;
    if (!taken) {
      // refusedAt makes the closeEditor handler open the editor again, while pendingRefusal
      // outlasts that opening and tells the next commit that this text was refused once.
      refusedAt = index;
      refusedText = text;
      pendingRefusal = index;
      return;
    }
    pendingRefusal = QPersistentModelIndex();
    // The model changes only after Validate has returned a value, and what it returned is written,
    // which may differ from what was typed. AfterEdit follows the write because it works on the
    // cell's new text.
    grid_.setTextMatrix(r, c, *taken);
    controller_.AfterEdit(r, c);
  }
  // A link cell shows its picture centred; an empty mandatory cell its mark.
  void initStyleOption(QStyleOptionViewItem* option, const QModelIndex& index) const override {
    QStyledItemDelegate::initStyleOption(option, index);
    const CellPicture shown = grid_.cell(index.row(), index.column()).picture;
    if (shown != CellPicture::Link && shown != CellPicture::Mandatory) return;
    const QIcon& icon = shown == CellPicture::Link ? linkPicture_ : mandatoryPicture_;
    if (icon.isNull()) return;
    if (shown == CellPicture::Link) return;  // drawn centred by paint()
    option->icon = icon;
    option->features |= QStyleOptionViewItem::HasDecoration;
    option->decorationSize = QSize(16, 16);
  }
  // Link cells show their picture centred.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyledItemDelegate::paint(painter, option, index);
    const CellPicture shown = grid_.cell(index.row(), index.column()).picture;
    const QIcon* icon = shown == CellPicture::Link ? &linkPicture_ : shown == CellPicture::Dialog ? &dialogPicture_ : nullptr;
    if (!icon || icon->isNull()) return;
    // At most 16 pixels and no larger than the cell: a column 12 pixels wide gets a picture of 12
    // by 12.
    const int side = std::min({16, option.rect.width(), option.rect.height()});
    QRect place(0, 0, side, side);
    place.moveCenter(option.rect.center());
    icon->paint(painter, place);
  }
  bool editorEvent(QEvent* event, QAbstractItemModel* model, const QStyleOptionViewItem& option,
                   const QModelIndex& index) override {
    const bool before = grid_.cell(index.row(), index.column()).checked;
    const bool handled = QStyledItemDelegate::editorEvent(event, model, option, index);
    // A tick is toggled by the base class without passing through setModelData, so the change is
    // found by comparing before and after. Without this call the controller would not hear of it.
    if (handled && checked && grid_.cell(index.row(), index.column()).checked != before) checked(index.row(), index.column());
    return handled;
  }

  // The cell whose date was refused and what was typed there: the editor opens on it again.
  mutable QPersistentModelIndex refusedAt;
  mutable QString refusedText;
  // The cell whose entry was refused and not yet confirmed again.
  mutable QPersistentModelIndex pendingRefusal;

 protected:
  bool eventFilter(QObject* editor, QEvent* event) override {
    // The window losing the activation (a message, a dialog, another program) leaves the
    // editor open with what was typed; the focus comes back to it.
    if (event->type() == QEvent::FocusOut && static_cast<QFocusEvent*>(event)->reason() == Qt::ActiveWindowFocusReason)
      return false;
    if (event->type() == QEvent::KeyPress && gridKey) {
      auto* key = static_cast<QKeyEvent*>(event);
      const int k = key->key();
      // Alt+Down keeps its usual meaning in a list box and opens the list; Down alone moves to the
      // next row.
      const bool openList = k == Qt::Key_Down && qobject_cast<QComboBox*>(editor) && (key->modifiers() & Qt::AltModifier);
      if ((k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Down) &&
          !openList) {
        gridKey(key);
        // Swallowed, so that the base delegate does not commit and close the editor a second time
        // for the same key.
        return true;
      }
    }
    return QStyledItemDelegate::eventFilter(editor, event);
  }

 private:
  ScheduleGridModel& grid_;
  ScheduleGridController& controller_;
  QIcon linkPicture_;
  QIcon dialogPicture_;
  QIcon mandatoryPicture_;
  mutable bool validating_ = false;
};


// The data grid's view: an editor opens only where the grid's editing rule allows it.
class ScheduleDataView final : public QTableView {
 public:
  using QTableView::QTableView;

  std::function<bool(const QModelIndex&)> mayEdit;

  // Starts editing the cell without asking the rule again; false when the view cannot.
  bool openEditor(const QModelIndex& index) {
    // Lets edit() below pass without mayEdit. enterCell has asked the rule just before, and a
    // refused entry must open again without being asked at all.
    opening_ = true;
    const bool opened = edit(index, QAbstractItemView::AllEditTriggers, nullptr);
    opening_ = false;
    return opened;
  }

 protected:
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override {
    // The view also calls edit() for triggers that are not switched on, such as a mere change of
    // the current cell. Asking the rule for those would run BeforeEdit although no editor is going
    // to open.
    const bool opens = trigger == QAbstractItemView::AllEditTriggers || (trigger & editTriggers()) != 0;
    if (!opening_ && opens && state() != QAbstractItemView::EditingState && index.isValid() &&
        (model()->flags(index) & Qt::ItemIsEditable) && mayEdit && !mayEdit(index))
      return false;
    return QTableView::edit(index, trigger, event);
  }

 private:
  bool opening_ = false;
};


frmAufstellung::frmAufstellung(Aufstellung& schedule, const BuildOptions& options, QWidget* parent)
    : frmAufstellung(schedule, options, GridRules::Generic, parent) {}

frmAufstellung::frmAufstellung(Aufstellung& schedule, const BuildOptions& options, GridRules rules, QWidget* parent)
    : QDialog(parent), schedule_(schedule), options_(options), rules_(rules) {
  // Emptied so that done() can tell how the window was left: a navigation button writes its letter
  // here, and a value still empty at the end becomes "C".
  clients::returnContext().gDialogAktion.clear();
  if (securities())
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint);
  else
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const core::Projekt& p = core::gProjekt();
  setWindowIcon(picture(p.Kanton() + QStringLiteral(".ICO")));
  // The order matters from here on: the controller takes references into grids_, its locked flag
  // decides on the buttons and grids below, and the delegate needs the controller.
  buildGrid(options_);
  controller_ = std::make_unique<ScheduleGridController>(grids_.data, grids_.totals, schedule_, rules_);
  controller_->locked = lockedReturn();
  setWindowTitle(grids_.caption);
  const core::Twips tw(*this);
  // All measures here are twips, with tw turning them into pixels. A grid 9000 wide gives 9300 and
  // is raised to 9804, while one of 11000 gives a window of 11300.
  const int width = std::max(9804, grids_.gridWidth + 300);
  if (securities()) {
    resize(tw.toPixelsX(SecuritiesWindowWidth(grids_.gridWidth, 0, p.Kanton())), tw.toPixelsY(7068));
  } else if (realEstate() && geneva()) {
    QWidget* main = shell::loadedMenuMdi();
    setFixedSize(tw.toPixelsX(PropertyWindowWidth(propertyGridWidth(), main ? tw.fromPixelsX(main->width()) : 0)),
                 tw.toPixelsY(5580));
  } else {
    setFixedSize(tw.toPixelsX(width), tw.toPixelsY(5724));
  }
  if (!p.Bgrdpic().isEmpty()) {
    const QString background = platform::resolvePath(p.BmpsPfad() + p.Bgrdpic());
    if (QFile::exists(background))
      setStyleSheet(QStringLiteral("frmAufstellung { background-image: url(%1); }").arg(background));
  }
  // Toolbar: preview, print, guidance, required-field help, calculator; the line commands.
  struct Tool {
    const char* tip;
    const char* icon;
    int left;
    std::function<void()> action;
  };
  // The position in this table carries meaning: 0 to 4 go to command1_, 5 to 8 are the line
  // commands 0 to 3 in command2_, and 9 is the export, which exists for securities only and lands
  // in command1_[5]. A new entry in between would shift the index tests in the loop.
  const Tool tools[] = {
      {"Voransicht", "vorschau.ico", 0, [this] { print(true); }},
      {"Aufstellung drucken", "drucken.ico", 420, [this] { print(false); }},
      {"Wegleitung", "Tool15.ico", securities() ? 9768 : 3180,
       [this] {
         // The key is cut at fixed places: GHSGHAVA048 gives "GHA", "VA" and 48.
         shell::ResetHelpContext(schedule_.key.mid(3, 3), schedule_.key.mid(6, 2),
                                 static_cast<std::int16_t>(schedule_.key.mid(8, 3).toInt()));
         shell::JumpToPDFbookmark(false);
       }},
      {"", "hilfe.ico", securities() ? 10188 : 3600,
       [] { platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Erkärung der Pflichtfelder")), 112, QString()); }},
      {"", "Tool03.ico", 840, [this] { calculator(); }},
      {"Zeile kopieren", "Tool08.ico", 1380, [this] { lineCommand(0); }},
      {"Zeile hinschreiben", "Tool09.ico", 1800, [this] { lineCommand(1); }},
      {"Zeile löschen", "Tool10.ico", 2220, [this] { lineCommand(2); }},
      {"Zeile einfügen", "Tool11.ico", 2640, [this] { lineCommand(3); }},
      {"btnWSVExcel", "excel.ico", 10620, [this] { exportCsv(); }},
  };
  int index = 0;
  for (const Tool& tool : tools) {
    if (index == 9 && !securities()) break;
    const bool line = index >= 5 && index < 9;
    auto* button = new QToolButton(this);
    const int size = line ? 405 : 400;
    button->setGeometry(tw.toPixels(QRect(tool.left, 15, size, size)));
    button->setIcon(picture(QString::fromUtf8(tool.icon)));
    button->setIconSize(button->size() - QSize(6, 6));
    const QString tip = core::GetSprachText(QString::fromUtf8(tool.tip));
    if (*tool.tip) button->setToolTip(tip);
    // Without its picture file a button would be blank, so it shows the first letter of its tip,
    // or a question mark where it has no tip.
    if (button->icon().isNull()) button->setText(*tool.tip ? tip.left(1) : QStringLiteral("?"));
    if (!line) button->setStyleSheet(QStringLiteral("QToolButton { background: #FEF3DE; }"));
    // A locked return, and the gross-up schedules of the debts sheet, take no line commands.
    const bool grossUpRows = p.GrossUp && (schedule_.key == QLatin1String("ADLADAVA002") || schedule_.key == QLatin1String("ADLADBVA002"));
    // The entries of a "USA" page take no row commands by button.
    const bool fixedEntries = securities() && schedule_.key.mid(3, 3) == QLatin1String("USA");
    // A real-estate window is held back by the lock alone; the two key rules above apply to the
    // other variants.
    if (line) button->setEnabled(!controller_->locked && (realEstate() || (!grossUpRows && !fixedEntries)));
    connect(button, &QToolButton::clicked, this, tool.action);
    if (line) command2_[index - 5] = button;
    else command1_[index == 9 ? 5 : index] = button;
    ++index;
  }
  const QString canton = p.Kanton();
  if (securities() && schedule_.key.startsWith(QLatin1String("WHV")) &&
      (canton == QLatin1String("GR") || canton == QLatin1String("SO"))) {
    command1_[0]->setEnabled(false);
    command1_[1]->setEnabled(false);
  }
  lblText_ = new QLabel(grids_.text, this);
  lblText_->setWordWrap(true);
  QFont font(QStringLiteral("Arial"), 8);
  font.setBold(grids_.textBold);
  lblText_->setFont(font);
  lblText_->setGeometry(tw.toPixels(QRect(120, 480, grids_.gridWidth - 120, 900)));
  lblBuchstabe_ = new QLabel(grids_.letter, this);
  QFont letterFont(QStringLiteral("Arial"), 16);
  letterFont.setBold(true);
  lblBuchstabe_->setFont(letterFont);
  lblBuchstabe_->setVisible(!grids_.letter.isEmpty());
  if (!grids_.letter.isEmpty()) {
    lblBuchstabe_->setGeometry(tw.toPixels(QRect(120, 380, 400, 500)));
    // The letter takes the twips from 120 to 520, so the text moves from 120 to 620 to clear it.
    lblText_->move(tw.toPixelsX(120 + 400 + 500 - 400), lblText_->y());
  }
  questions_ = plainView(this);
  header_ = plainView(this);
  data_ = new ScheduleDataView(this);
  data_->horizontalHeader()->hide();
  data_->verticalHeader()->hide();
  data_->setTabKeyNavigation(false);
  data_->setWordWrap(true);
  // Without tracking, Qt reports mouse moves only while a button is held, and mouseOverData could
  // not set tips and pointer.
  data_->setMouseTracking(true);
  // In a scroll area the mouse events go to the viewport, whereas keys and focus go to the view
  // itself. That is why eventFilter is installed on both and tells them apart by the watched
  // object.
  data_->viewport()->installEventFilter(this);
  totals_ = plainView(this);
  questionsModel_ = std::make_unique<QStandardItemModel>();
  questions_->setModel(questionsModel_.get());
  header_->setModel(&grids_.header);
  data_->setModel(&grids_.data);
  totals_->setModel(&grids_.totals);
  delegate_ = new CellDelegate(grids_.data, *controller_, data_);
  delegate_->gridKey = [this](QKeyEvent* key) { gridKey(key); };
  delegate_->separatorRefused = [this] { separatorRefused(); };
  // A tick closes no editor, so both steps that follow an ordinary edit are called here: the
  // controller's for the values, then the window's for the display.
  delegate_->checked = [this](int r, int c) {
    controller_->AfterEdit(r, c);
    afterEdit();
  };
  data_->setItemDelegate(delegate_);
  data_->mayEdit = [this](const QModelIndex& index) { return controller_->BeforeEdit(index.row(), index.column()); };
  data_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                         QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);
  data_->setSelectionMode(QAbstractItemView::SingleSelection);
  data_->installEventFilter(this);
  connect(delegate_, &QAbstractItemDelegate::closeEditor, this, [this](QWidget*, QAbstractItemDelegate::EndEditHint) {
    afterEdit();
    // A refused date: the editor opens again on the cell with what was typed.
    if (delegate_->refusedAt.isValid()) {
      const QPersistentModelIndex at = delegate_->refusedAt;
      // The view is still closing the old editor while this signal runs, so the new one waits for
      // the next turn of the event loop. The index is persistent because rows may be moved or
      // removed in the meantime.
      QTimer::singleShot(0, this, [this, at] {
        if (!at.isValid()) return;
        moving_ = true;
        controller_->row = at.row();
        controller_->col = at.column();
        showCursor();
        moving_ = false;
        data_->openEditor(at);
      });
    }
  });
  totals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  questions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (QTableView* view : {questions_, header_, static_cast<QTableView*>(data_), totals_}) {
    view->setFont(QFont(QStringLiteral("Arial"), 8));
    view->verticalHeader()->setMinimumSectionSize(1);
    // Narrow columns keep their width in every grid, so that the totals stay under their columns.
    view->horizontalHeader()->setMinimumSectionSize(1);
  }
  header_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->horizontalHeader()->setSectionsClickable(true);
  connect(data_->horizontalScrollBar(), &QScrollBar::valueChanged, this, &frmAufstellung::dataScrolled);
  connect(data_, &QTableView::clicked, this, [this](const QModelIndex& index) { dataClicked(index.row(), index.column()); });
  connect(data_, &QTableView::doubleClicked, this, [this](const QModelIndex& index) { dataDoubleClicked(index.row(), index.column()); });
  // Connected after setModel, which gives the view a new selection model. LeaveCell runs for each
  // cell left, but the rule for entering is skipped while moving_ tells that the window itself is
  // placing the cursor.
  connect(data_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current, const QModelIndex& previous) {
            if (previous.isValid()) controller_->LeaveCell(previous.row(), previous.column());
            if (!moving_ && current.isValid()) enterCell(current.row(), current.column());
          });
  connect(header_, &QTableView::clicked, this, [this](const QModelIndex& index) { sortByHeader(index.column()); });
  fillQuestions();
  layoutGrids();
  // Created after the first layoutGrids because it takes its place from the totals grid. That is
  // also why layoutGrids tests the label and the buttons for null.
  totalLabel_ = new QLabel(realEstate() ? QString() : core::GetSprachText(QStringLiteral("Total")), this);
  totalLabel_->setFont(QFont(QStringLiteral("Arial"), 8));
  totalLabel_->setGeometry(QRect(totals_->x(), totals_->y() - tw.toPixelsY(240), tw.toPixelsX(1035), tw.toPixelsY(225)));
  static const char* const kCaptions[] = {"btnZurück", "btnWeiter", "btnFormular", "btnSchliessen"};
  static const int kLefts[] = {180, 2745, 5175, 7860};
  for (int i = 0; i < 4; ++i) {
    cmdOKEnd_[i] = new core::SkinnedButton(this);
    cmdOKEnd_[i]->setText(core::GetSprachText(QString::fromUtf8(kCaptions[i])));
    cmdOKEnd_[i]->setToolTip(cmdOKEnd_[i]->text());
    // An auto-default button would be pressed by Enter, which in this window confirms a cell.
    cmdOKEnd_[i]->setAutoDefault(false);
    cmdOKEnd_[i]->setGeometry(tw.toPixels(QRect(kLefts[i], 5280, 1740, 330)));
    cmdOKEnd_[i]->setVisible(i == 3 || grids_.navigation);
    connect(cmdOKEnd_[i], &QPushButton::clicked, this, [this, i] {
      static const char* const kExit[] = {"Z", "W", "F"};
      // The fourth button writes nothing, so done() reports it as "C".
      if (i < 3) clients::returnContext().gDialogAktion = QString::fromUtf8(kExit[i]);
      done(QDialog::Accepted);
    });
  }
  if (!grids_.navigation) cmdOKEnd_[3]->setText(QStringLiteral("&OK"));
  if (controller_->locked) {
    data_->setEnabled(false);
    questions_->setEnabled(false);
    header_->setEnabled(false);
  }
  descending_.assign(static_cast<size_t>(grids_.data.Cols()), false);
  // Back from another program to another window of this one, and from there here.
  connect(qApp, &QGuiApplication::focusWindowChanged, this, [this](QWindow* window) {
    if (away_ == Away::Outside && window && window != windowHandle()) away_ = awayTo(QApplication::activeWindow());
  });
  if (securities()) {
    activateSecurities();
    return;
  }
  if (realEstate()) {
    activateRealEstate();
    return;
  }
  controller_->Refresh();
  cursorToFirstEditable();
}

void frmAufstellung::buildGrid(const BuildOptions& options) {
  // rowsBeyond_ is handed to the property build here and to StorePropertyGrid in storeGrid, so the
  // grid has to be built and stored by the same variant.
  if (realEstate()) BuildPropertyGrid(schedule_, grids_, rowsBeyond_, options);
  else BuildScheduleGrid(schedule_, grids_, options);
}

// print() reads false as contents unchanged and then saves the Status by itself.
bool frmAufstellung::storeGrid() {
  if (realEstate()) return StorePropertyGrid(grids_.data, rowsBeyond_, schedule_, controller_->locked);
  return StoreScheduleGrid(grids_.data, schedule_, controller_->locked);
}

QString frmAufstellung::windowName() const {
  if (securities()) return QStringLiteral("frmWertschriften");
  return realEstate() ? QStringLiteral("frmLiegenschaften") : QStringLiteral("frmAufstellung");
}

void frmAufstellung::activateRealEstate() {
  controller_->Activate();
  layoutGrids();
  data_->scrollToTop();
  cursorToFirstEditable();
}

// In the GE build a double-click on a link column opens the row's own page; any double-click
// closes the window.
void frmAufstellung::dataDoubleClicked(int row, int col) {
  if (!realEstate() || !geneva()) return;
  const QString page = controller_->LinkPage(row, col);
  if (!page.isEmpty()) forms::shellServices().LoadToobarForms(page);
  done(QDialog::Accepted);
}

// The cursor on the first editable cell; where there is none it stays.
void frmAufstellung::cursorToFirstEditable() {
  // Row 0 is hidden and a click on the last row adds a line, so the search covers the rows between
  // them. With Rows() at 5 it looks at rows 1 to 3, and it passes over C and G cells, tick boxes
  // and columns without width.
  for (int r = 1; r < grids_.data.Rows() - 1; ++r) {
    if (grids_.data.rowHidden(r)) continue;
    for (int c = 1; c < grids_.data.Cols(); ++c) {
      const GridCell& cell = grids_.data.cell(r, c);
      if (cell.data == QLatin1String("C") || cell.data == QLatin1String("G") || grids_.data.column(c).dataType == kTypeCheckBox ||
          grids_.data.column(c).width == 0)
        continue;
      controller_->row = r;
      controller_->col = c;
      // Ends the outer loop as well; the break leaves only the columns.
      r = grids_.data.Rows();
      break;
    }
  }
  showCursor();
}

frmAufstellung::~frmAufstellung() = default;

void frmAufstellung::activateSecurities() {
  if (controller_->locked)
    for (QToolButton* button : command2_) button->setEnabled(false);
  controller_->Activate();
  sizeSecurities();
  // Made anew after Activate so that it has one entry for each column, as sortByHeader indexes it
  // by column. The sort direction starts over as well.
  descending_.assign(static_cast<size_t>(grids_.data.Cols()), false);
  layoutGrids();
  cursorToFirstEditable();
  if (firstActivation_) {
    firstActivation_ = false;
    // Rows() - 2 is the last line before the closing row. A long list so opens at its end, but on
    // the first activation only; a later one leaves the scrolling to the cursor.
    data_->scrollTo(grids_.data.index(std::max(0, grids_.data.Rows() - 2), 0), QAbstractItemView::PositionAtTop);
  }
}

// The width by the build's rule, the height the main window's less 2000 twips.
void frmAufstellung::sizeSecurities() {
  // Resizing would take the window out of the state the user chose.
  if (isMinimized() || isMaximized()) return;
  const core::Twips tw(*this);
  QWidget* main = shell::loadedMenuMdi();
  const int mainWidth = main ? tw.fromPixelsX(main->width()) : 0;
  // A main window 9000 twips high gives 7000. One of 5000 would give 3000 and is raised to 4000
  // below; without a main window it is 7068.
  const int height = main ? tw.fromPixelsY(main->height()) - 2000 : 7068;
  resize(tw.toPixelsX(SecuritiesWindowWidth(grids_.gridWidth, mainWidth, core::gProjekt().Kanton())),
         tw.toPixelsY(std::max(4000, height)));
  if (main) move(main->geometry().center() - rect().center());
}

// Printing happens in place: the grid and its Status are stored as closing stores them,
// printed, and built again from the definition and the stored contents, so that no print
// layout stays in the window. The cursor and the copy buffer stay. When storing fails nothing
// is printed and the grid stays as it is.
void frmAufstellung::print(bool preview) {
  commitEditor();
  auto tell = [this](const core::Error& error) {
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 16,
                                  schedule_.key);
  };
  const QString status = closingStatus();
  const QString before = schedule_.Status;
  try {
    // Set before storing, since the schedule is saved together with its Status.
    schedule_.Status = status;
    // Unchanged contents store the Status alone.
    if (!storeGrid() && !controller_->locked) {
      bool unchanged = false;
      AufstellungSpeichern(schedule_, 0, unchanged, false);
    }
  } catch (const core::Error& error) {
    // Nothing was stored, so the definition gets back the Status it had and does not claim a state
    // that was not saved.
    schedule_.Status = before;
    tell(error);
    controller_->Rebuilt();
    return;
  }
  try {
    schedulePrinting().PrintSchedule(schedule_, grids_, windowName(), preview, !realEstate());
  } catch (const core::Error& error) {
    tell(error);
  }
  // A copy: options_ keeps the values the window was opened with.
  BuildOptions rebuild = options_;
  rebuild.inhaltGeladen = true;
  buildGrid(rebuild);
  // The models were refilled behind the controller's back, so it has to be told before the layout
  // and the cursor use it.
  controller_->Rebuilt();
  layoutGrids();
  showCursor();
}

void frmAufstellung::exportCsv() {
  commitEditor();
  std::int16_t page = 0;
  ExportGridCsv(grids_.data, grids_.header, page);
}

bool frmAufstellung::event(QEvent* event) {
  // Noted on the first deactivation only. While away_ holds another value the window has not come
  // back yet, and the place it was left for must not be overwritten.
  if (event->type() == QEvent::WindowDeactivate && away_ == Away::Here) away_ = awayTo(QApplication::activeWindow());
  if (event->type() == QEvent::WindowActivate) cameBack();
  return QDialog::event(event);
}

// Qt tells a window's activation whatever the cause: also when a message box or a dialog that
// the window opened closes, and when the user comes back from another program. The set-up of
// the securities and real-estate windows is meant for the user's coming back from another
// window of the program, and only then resets the size, the cursor and the copy buffer.
frmAufstellung::Away frmAufstellung::awayTo(const QWidget* active) const {
  if (!active) return Away::Outside;
  // Tested before the parents, because OpenSchedule gives a nested schedule window the active
  // window as its parent. The loop below would take it for a dialog of this window, and the set-up
  // on return would not run.
  if (dynamic_cast<const frmAufstellung*>(active)) return Away::ProgramWindow;
  for (const QWidget* w = active; w; w = w->parentWidget())
    if (w == this) return Away::OwnDialog;
  // A modal window that takes over while this one is active was opened from here.
  return active->isModal() ? Away::OwnDialog : Away::ProgramWindow;
}

void frmAufstellung::cameBack() {
  // Reset before the early returns, so that the next deactivation is noted again whatever the
  // case. data_ is null if an activation arrives before the constructor has made the grids.
  const Away from = std::exchange(away_, Away::Here);
  if (from != Away::ProgramWindow || !data_) return;
  if (securities()) activateSecurities();
  else if (realEstate()) activateRealEstate();
}

void frmAufstellung::separatorRefused() {
  // Set before the message opens: the user is told once per window, and later separators are kept
  // out silently.
  if (std::exchange(separatorsTold_, true)) return;
  platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("msgTrennzeichenImFeld")), 64, QString());
}

void frmAufstellung::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // Sizing the window in the constructor can lead here before the grids exist, hence the test of
  // data_.
  if ((securities() || (realEstate() && geneva())) && data_) layoutGrids();
}

// A hidden grid takes its size only when shown; the header and the totals then follow the data
// grid again.
void frmAufstellung::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (data_) dataScrolled(data_->horizontalScrollBar()->value());
}

void frmAufstellung::fillQuestions() {
  questionsModel_->clear();
  questionsModel_->setColumnCount(3);
  for (const ScheduleQuestionRow& q : grids_.questions) {
    QList<QStandardItem*> items;
    for (int c = 0; c < 2; ++c) {
      auto* box = new QStandardItem;
      box->setCheckable(true);
      box->setCheckState((c == 0 ? q.value : q.valueEF) ? Qt::Checked : Qt::Unchecked);
      // Both boxes carry the question's key, which is how questionChanged finds the question from
      // a row.
      box->setData(q.key, Qt::UserRole);
      items << box;
    }
    auto* text = new QStandardItem(q.text);
    text->setEditable(false);
    items << text;
    questionsModel_->appendRow(items);
    questions_->setRowHidden(questionsModel_->rowCount() - 1, q.hidden);
  }
  // Connected after the rows are in place, so that filling them is not taken for an answer by the
  // user.
  connect(questionsModel_.get(), &QStandardItemModel::itemChanged, this, [this](QStandardItem* item) {
    if (!filling_ && item->column() < 2) questionChanged(item->row(), item->column());
  });
}

void frmAufstellung::questionChanged(int row, int col) {
  const QString key = questionsModel_->item(row, 0)->data(Qt::UserRole).toString();
  core::Fragen& questions = scheduleState().gAufFragen;
  const bool ticked = questionsModel_->item(row, col)->checkState() == Qt::Checked;
  std::int32_t returnId = 0;
  try {
    core::Frage& q = questions.Item(key);
    (col == 0 ? q.Value : q.ValueEF) = ticked ? -1 : 0;
    q.Changed = true;
    SaveScheduleQuestionAnswer(key, returnId);
    // Unticking boxes below emits itemChanged again. Without the flag each of them would come back
    // into this method as if the user had clicked it.
    filling_ = true;
    // The collection counts from 1.
    for (int i = 1; i <= questions.Count(); ++i) {
      core::Frage& other = questions.Item(i);
      // Ticking one question clears those that name it as their RelatedKey, in the same column and
      // for good, since each is saved at once. Unticking leaves them alone.
      if (ticked && other.RelatedKey == key) {
        (col == 0 ? other.Value : other.ValueEF) = 0;
        other.Changed = true;
        SaveScheduleQuestionAnswer(other.key, returnId);
        for (int r = 0; r < questionsModel_->rowCount(); ++r)
          if (questionsModel_->item(r, 0)->data(Qt::UserRole).toString() == other.key)
            questionsModel_->item(r, col)->setCheckState(Qt::Unchecked);
      }
      // A question that names this one as its Beilage follows its first answer in both directions,
      // ticked or not.
      if (other.Beilage == key) {
        other.Value = q.Value;
        other.Changed = true;
        SaveScheduleQuestionAnswer(other.key, returnId);
      }
    }
    filling_ = false;
    // Comes after all the answers are saved, so that the transfer works with the new state of the
    // dependent questions too.
    core::cantonLayer().AufstellungUebertrag(schedule_.key, &grids_.data);
  } catch (const core::Error& error) {
    // Without this a failed save would leave the flag on, and later ticks would be ignored.
    filling_ = false;
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0, QString());
  }
}

// Stacks questions, header, data and totals from the top, each placed by the measured height of
// those above it. It is called again after whatever can change rows, columns or texts. The three
// variants part at the end: Geneva's real estate and securities follow the window's height, the
// rest has a fixed place for the totals.
void frmAufstellung::layoutGrids() {
  const core::Twips tw(*this);
  const int left = tw.toPixelsX(60);
  int top = tw.toPixelsY(1320);
  const int width = tw.toPixelsX(grids_.gridWidth);
  if (!grids_.questions.empty()) {
    questions_->setGeometry(left, top, width, 10);
    for (int c = 0; c < 3; ++c) questions_->setColumnWidth(c, tw.toPixelsX(grids_.questionWidths[c]));
    questions_->setColumnHidden(1, grids_.questionWidths[1] == 0);
    questions_->resizeRowsToContents();
    int height = 4;
    for (int r = 0; r < questionsModel_->rowCount(); ++r)
      if (!questions_->isRowHidden(r)) height += questions_->rowHeight(r);
    questions_->setFixedHeight(height);
    questions_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    top += height + tw.toPixelsY(100);
  } else {
    questions_->hide();
  }
  for (int c = 0; c < grids_.data.Cols(); ++c) {
    // One width for the three grids, and a width of 0 hides the column in all of them, so that
    // header and totals stay in line with the data.
    const int w = tw.toPixelsX(grids_.data.column(c).width);
    for (QTableView* view : {header_, static_cast<QTableView*>(data_), totals_}) {
      view->setColumnWidth(c, w);
      view->setColumnHidden(c, w == 0);
    }
  }
  // Equal neighbouring header texts merge.
  header_->clearSpans();
  for (int r = 0; r < grids_.header.Rows(); ++r) {
    int start = 1;
    // c runs one past the last column so that the final run is closed too; the first half of the
    // test keeps that step from reading a cell. With A, A, B in columns 1 to 3, c = 3 joins
    // columns 1 and 2, and c = 4 finds B alone.
    for (int c = 2; c <= grids_.header.Cols(); ++c) {
      if (c < grids_.header.Cols() && grids_.header.TextMatrix(r, c) == grids_.header.TextMatrix(r, start)) continue;
      if (c - start > 1) header_->setSpan(r, start, 1, c - start);
      start = c;
    }
  }
  QFont small(QStringLiteral("Arial"), 8);
  header_->setFont(small);
  header_->resizeRowsToContents();
  int headerHeight = 2;
  for (int r = 0; r < grids_.header.Rows(); ++r) headerHeight += header_->rowHeight(r);
  header_->setGeometry(left, top, width, headerHeight);
  header_->setStyleSheet(QStringLiteral("QTableView { background: #C0C0C0; }"));
  top += headerHeight;
  data_->setRowHidden(0, true);
  for (int r = 1; r < grids_.data.Rows(); ++r) data_->setRowHidden(r, grids_.data.rowHidden(r));
  if (!securities()) data_->resizeRowsToContents();
  if (realEstate() && geneva()) {
    // The data grid takes the height the totals and the buttons leave, at most its own width.
    const int w = propertyGridWidth();
    const int shownWidth = w > 0 ? std::min(tw.toPixelsX(w), this->width() - tw.toPixelsX(300)) : width;
    // What is left under the header after the totals (285), the buttons (330) and 800 twips of
    // spacing. With a window of 5580 and top at 2000 that is 2165; a window too low gives 0
    // instead of a negative height.
    const int dataHeight = std::max(0, height() - top - tw.toPixelsY(285) - tw.toPixelsY(330) - tw.toPixelsY(800));
    data_->setGeometry(left, top, shownWidth, dataHeight);
    for (QTableView* view : {questions_, header_}) view->resize(shownWidth, view->height());
    const int totalsTop = top + dataHeight;
    totals_->setGeometry(left, totalsTop, shownWidth, tw.toPixelsY(285));
    totals_->verticalHeader()->setDefaultSectionSize(tw.toPixelsY(285) - 2);
    for (core::SkinnedButton* button : cmdOKEnd_)
      if (button) button->move(button->x(), totalsTop + tw.toPixelsY(285) + tw.toPixelsY(100));
    dataScrolled(data_->horizontalScrollBar()->value());
    return;
  }
  if (securities()) {
    // The grids fill the window: the data grid takes the height the buttons leave.
    const int shownWidth = std::min(width, this->width() - tw.toPixelsX(300));
    for (QTableView* view : {questions_, header_}) view->resize(shownWidth, view->height());
    header_->move(left, header_->y());
    const int dataHeight = std::max(0, height() - top - tw.toPixelsY(285) - tw.toPixelsY(330) - tw.toPixelsY(800));
    data_->setGeometry(left, top, shownWidth, dataHeight);
    // The 240 twips make room for the label that stands between the data and the totals.
    const int totalsTop = top + dataHeight + tw.toPixelsY(240);
    totals_->setGeometry(left, totalsTop, shownWidth, tw.toPixelsY(285));
    totals_->verticalHeader()->setDefaultSectionSize(tw.toPixelsY(285) - 2);
    if (totalLabel_) totalLabel_->move(left, totalsTop - tw.toPixelsY(240));
    for (core::SkinnedButton* button : cmdOKEnd_)
      if (button) button->move(button->x(), totalsTop + tw.toPixelsY(285) + tw.toPixelsY(100));
    return;
  }
  const int totalsTop = tw.toPixelsY(4920);
  // The totals stay at 4920, so questions and header take their height from the data grid: with
  // top at 1800 it gets 4920 - 1800 - 260 = 2860 twips.
  data_->setGeometry(left, top, width, std::max(0, totalsTop - top - tw.toPixelsY(260)));
  totals_->setGeometry(left, totalsTop, width, tw.toPixelsY(285));
  totals_->verticalHeader()->setDefaultSectionSize(tw.toPixelsY(285) - 2);
  dataScrolled(data_->horizontalScrollBar()->value());
}

// After a horizontal scroll the header and the totals show the data grid's left column. One
// wider than the data grid's visible part stops short of it; it then takes that width.
void frmAufstellung::dataScrolled(int value) {
  for (QTableView* view : {header_, totals_}) {
    QScrollBar* bar = view->horizontalScrollBar();
    bar->setValue(value);
    // Before the window is shown, the data grid's visible part has not its size yet.
    if (bar->value() == value || !data_->isVisible()) continue;
    view->resize(data_->viewport()->width() + 2 * view->frameWidth(), view->height());
    bar->setValue(value);
  }
}

int frmAufstellung::propertyGridWidth() const {
  bool ok = false;
  const int w = core::POD166(schedule_.Typ, 2).trimmed().toInt(&ok);
  // 0 stands for a type without a usable number; layoutGrids then takes the width of the built
  // grid.
  return ok ? w : 0;
}

bool frmAufstellung::geneva() const { return core::gProjekt().Kanton() == QLatin1String("GE"); }

QTableView* frmAufstellung::dataView() const { return data_; }
QPushButton* frmAufstellung::closeButton(int index) const { return cmdOKEnd_[index]; }

void frmAufstellung::showCursor() {
  // Keeps currentChanged from calling enterCell while the cursor is only being shown. The rollback
  // restores the former value and not false, so a caller that had set moving_ itself stays
  // covered.
  const QScopedValueRollback placing(moving_, true);
  const QModelIndex index = grids_.data.index(controller_->row, controller_->col);
  data_->setCurrentIndex(index);
  data_->scrollTo(index);
}

void frmAufstellung::enterCell(int row, int col) {
  // A cell passed over moves the cursor on; the rule then runs on the cell reached.
  for (int guard = grids_.data.Rows() * grids_.data.Cols(); guard > 0; --guard) {
    const ScheduleGridController::Entry entry = controller_->EnterCell(row, col);
    // Goes on only if the controller really moved. A cell passed over with no other to go to
    // becomes the cursor's place, without an editor.
    if (entry == ScheduleGridController::Entry::PassedOver && (controller_->row != row || controller_->col != col)) {
      row = controller_->row;
      col = controller_->col;
      continue;
    }
    showCursor();
    if (entry == ScheduleGridController::Entry::Edit && controller_->BeforeEdit(controller_->row, controller_->col))
      data_->openEditor(grids_.data.index(controller_->row, controller_->col));
    return;
  }
}

void frmAufstellung::lineCommand(int index) {
  // The open entry belongs to the row as it stands now, so it is written before the command
  // copies, removes or inserts rows.
  commitEditor();
  controller_->LineCommand(index);
  layoutGrids();
  // After an insertion the entry rule runs, so that typing can start in the new line; the other
  // commands merely show the cursor.
  if (index == 3) enterCell(controller_->row, controller_->col);
  else showCursor();
}

void frmAufstellung::dataClicked(int row, int col) {
  if (realEstate()) return;
  const QString data = grids_.data.cell(row, col).data.trimmed();
  // The rest of the cell's data is the key of the schedule to open: "AGHSGHAVA048" opens
  // GHSGHAVA048.
  if (data.startsWith(QLatin1Char('A'))) {
    if (securities()) StoreScheduleGrid(grids_.data, schedule_, controller_->locked);
    const QString current = scheduleState().gAufstellung;
    bool ohneNavigation = true;
    // The page beneath belongs to the opening that is still running; with true the nested one
    // neither stores nor reloads it.
    bool seiteBehalten = true;
    bool beiblatt = false;
    OpenSchedule(data.mid(1), ohneNavigation, seiteBehalten, beiblatt);
    // OpenSchedule leaves the nested schedule as the current one, and this window goes on with its
    // own.
    scheduleState().gAufstellung = current;
    controller_->Refresh();
    layoutGrids();
  }
  // A click on the closing row puts the cursor there and inserts a line.
  if (row == grids_.data.Rows() - 1) {
    controller_->row = row;
    controller_->col = col;
    lineCommand(3);
  }
}

void frmAufstellung::sortByHeader(int col) {
  if (col < 1 || !controller_->RowsMovable()) return;
  commitEditor();
  // Row 0 and the closing row stay where they are. The direction is kept per column and flips with
  // each click, so a second click on the same header reverses the order.
  grids_.data.sortRows(1, grids_.data.Rows() - 2, col, descending_[static_cast<size_t>(col)]);
  descending_[static_cast<size_t>(col)] = !descending_[static_cast<size_t>(col)];
  controller_->Refresh();
  layoutGrids();
}

// Returns false only when the entry was refused. commitData reaches setModelData directly, so the
// outcome is known on the next line. After a refusal the editor is still open, and refusedAt is
// cleared because there is nothing to reopen.
bool frmAufstellung::commitEditor() {
  const QModelIndex current = data_->currentIndex();
  QWidget* editor = current.isValid() ? data_->indexWidget(current) : nullptr;
  if (!editor) return true;
  emit delegate_->commitData(editor);
  if (delegate_->refusedAt.isValid()) {
    delegate_->refusedAt = QPersistentModelIndex();
    return false;
  }
  emit delegate_->closeEditor(editor, QAbstractItemDelegate::NoHint);
  return true;
}

void frmAufstellung::afterEdit() {
  // The new text may wrap to more lines or fewer, and the totals may have changed with it.
  data_->resizeRowsToContents();
  data_->viewport()->update();
  totals_->viewport()->update();
}

void frmAufstellung::gridKey(QKeyEvent* key) {
  // Marks the commit as the user's own confirmation, which makes setModelData validate a once
  // refused entry again instead of dropping it.
  const QScopedValueRollback confirming(delegate_->confirming, true);
  if (!commitEditor()) return;
  const int k = key->key();
  if (k == Qt::Key_Down) controller_->Down();
  else controller_->Tab(k == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
  layoutGrids();
  data_->setFocus();
  enterCell(controller_->row, controller_->col);
}

void frmAufstellung::calculator() {
  // Emptied first, so that a text found afterwards comes from the time the calculator was open. If
  // nothing was copied there, the cell stays as it is.
  QGuiApplication::clipboard()->clear();
  try {
    shell::Rechner window(this);
    window.setTag(QStringLiteral("Assistent"));
    window.Form_Load();
    window.exec();
  } catch (const core::Error& error) {
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0,
                                  QStringLiteral("Rechner"));
    return;
  }
  // This text goes into the grid without an editor and so without SeparatorGuard; a separator in
  // it would split the stored line.
  const QString text = WithoutStoredSeparators(QGuiApplication::clipboard()->text());
  const int r = controller_->row;
  const int c = controller_->col;
  // Only the lines between row 0 and the closing row take the result, and column 0 does not.
  if (controller_->locked || text.trimmed().isEmpty() || r < 1 || c < 1 || r >= grids_.data.Rows() - 1) return;
  const GridCell& cell = grids_.data.cell(r, c);
  if (cell.data == QLatin1String("C") || cell.data == QLatin1String("G")) return;
  grids_.data.setTextMatrix(r, c, text);
  controller_->AfterEdit(r, c);
  afterEdit();
}

void frmAufstellung::mouseOverData(const QPoint& pos) {
  const QModelIndex index = data_->indexAt(pos);
  if (!index.isValid()) return;
  const bool internal = core::runState().gInternalMode;
  const std::optional<QString> tip = controller_->ToolTip(index.row(), index.column(), internal);
  // Without a value the tip set before stays.
  if (tip) data_->setToolTip(*tip);
  if (internal || controller_->lines() != 1) return;
  // Column 0 is where eventFilter starts dragging a row, so the pointer shows it there and is
  // reset over the other columns.
  if (index.column() == 0) {
    const QString file = platform::resolvePath(core::gProjekt().BmpsPfad() + QStringLiteral("MoveNS.Cur"));
    data_->viewport()->setCursor(core::LoadCursorFile(file).value_or(QCursor(Qt::SizeVerCursor)));
  } else {
    data_->viewport()->unsetCursor();
  }
}

bool frmAufstellung::eventFilter(QObject* watched, QEvent* event) {
  // Reached when no editor is open; with an open one the delegate's filter passes the same keys to
  // gridKey.
  if (watched == data_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Down) {
      gridKey(key);
      return true;
    }
  }
  // The grid getting the focus from outside starts editing its current cell.
  if (watched == data_ && event->type() == QEvent::FocusIn) {
    const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
    const QModelIndex current = data_->currentIndex();
    if ((reason == Qt::ActiveWindowFocusReason || reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason) &&
        current.isValid() && !data_->indexWidget(current) && controller_->BeforeEdit(current.row(), current.column()))
      QTimer::singleShot(0, this, [this, at = QPersistentModelIndex(current)] {
        // Asked again because an editor may have opened, or the row gone, between the focus event
        // and this call.
        if (at.isValid() && !data_->indexWidget(at)) data_->openEditor(at);
      });
  }
  if (watched == data_->viewport()) {
    // The cast is made before the type is known, so mouse may be used only inside the mouse cases
    // below.
    const auto* mouse = static_cast<QMouseEvent*>(event);
    switch (event->type()) {
      case QEvent::MouseMove:
        mouseOverData(mouse->position().toPoint());
        break;
      case QEvent::MouseButtonPress: {
        // Rows are dragged at column 0.
        const QModelIndex at = data_->indexAt(mouse->position().toPoint());
        // -1 means that no row is being dragged; the release below tests for 1 or more, which also
        // leaves row 0 in place.
        dragRow_ = at.isValid() && at.column() == 0 && controller_->RowsMovable() ? at.row() : -1;
        break;
      }
      case QEvent::MouseButtonRelease: {
        const QModelIndex at = data_->indexAt(mouse->position().toPoint());
        if (dragRow_ >= 1 && at.isValid() && at.row() != dragRow_ && controller_->MoveRow(dragRow_, at.row())) {
          // The cursor goes along with the moved row, and MoveRow may still refuse the move, in
          // which case nothing changes here.
          controller_->row = at.row();
          layoutGrids();
          showCursor();
        }
        dragRow_ = -1;
        break;
      }
      default:
        break;
    }
  }
  return QDialog::eventFilter(watched, event);
}

// Each way of closing ends here, because QDialog's reject(), used by Escape and the close box,
// calls done() too. The contents are thus stored whatever the result value is.
void frmAufstellung::done(int result) {
  clients::ReturnContext& context = clients::returnContext();
  // An open editor commits when the focus leaves it.
  if (QWidget* focus = QApplication::focusWidget(); focus && focus != data_ && data_->isAncestorOf(focus)) data_->setFocus();
  schedule_.Status = closingStatus();
  for (;;) {
    try {
      // A retry repeats the whole block from here, so the steps have to bear being run twice.
      storeGrid();
      copyToTarget();
      if (realEstate()) core::cantonLayer().LiegenschaftLoeschen(schedule_.key);
      break;
    } catch (const core::Error& error) {
      // When the user does not retry, the window stays open with its contents, as QDialog::done
      // has not been called.
      if (!core::SP_Retry(error.number(), error.description())) return;
    }
  }
  if (context.gDialogAktion.isEmpty()) context.gDialogAktion = QStringLiteral("C");
  QDialog::done(result);
}

QString frmAufstellung::closingStatus() {
  // A securities list with rows is always complete.
  if (securities()) return grids_.data.Rows() <= 2 ? QStringLiteral("-1") : QStringLiteral("1");
  if (realEstate()) return PropertyStatus(grids_.data, schedule_, options_.spouse);
  return ScheduleStatus(grids_.data, schedule_, options_.spouse);
}

// In the ZG build a closed securities list also fills the definition that collects it.
void frmAufstellung::copyToTarget() {
  // A locked window changes nothing, so there is nothing to pass on.
  if (!securities() || controller_->locked) return;
  const QString target = SecuritiesCopyTarget(core::gProjekt().Kanton(), schedule_.key);
  Aufstellung* collecting = target.isEmpty() ? nullptr : scheduleState().gAufstellungen.Item(target);
  if (!collecting) return;
  // Relies on done() having called storeGrid first, so that Inhalt is what the window showed at
  // closing.
  collecting->Inhalt = schedule_.Inhalt;
  bool unchanged = false;
  MarkScheduleEdited(*collecting, 0, unchanged);
}

}  // namespace schedules
