#include "schedules/frmAufstellung.h"

#include "clients/Kunde.h"
#include "core/CantonLayer.h"
#include "core/DelimitedFields.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Projekt.h"
#include "core/SpRetry.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "schedules/CellLists.h"
#include "schedules/QuestionAnswers.h"
#include "schedules/ScheduleGridOps.h"
#include "schedules/ScheduleState.h"
#include "schedules/ScheduleStore.h"
#include "schedules/ScheduleWindows.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTimer>
#include <QToolButton>

#include <functional>

namespace schedules {
namespace {

bool lockedReturn() {
  try {
    return core::feldIsTrue(QStringLiteral("RollstuhlEG"));
  } catch (const core::Error&) {
    return false;
  }
}

QIcon picture(const QString& file) {
  const QString path = platform::resolvePath(core::gProjekt().BmpsPfad() + file);
  return QFile::exists(path) ? QIcon(path) : QIcon();
}

// The editor of a data cell: a line with the column's length and typing rule, or a list.
class CellDelegate final : public QStyledItemDelegate {
 public:
  CellDelegate(ScheduleGridModel& grid, ScheduleGridController& controller, QObject* parent)
      : QStyledItemDelegate(parent), grid_(grid), controller_(controller) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
    const int r = index.row();
    const int c = index.column();
    const QString list = grid_.cell(r, c).list.isEmpty() ? grid_.column(c).list : grid_.cell(r, c).list;
    if (!list.isEmpty() && list != QLatin1String("DOMICIL") && list != QLatin1String("AARGAU")) {
      auto* box = new QComboBox(parent);
      box->setEditable(list.startsWith(QLatin1Char('|')));
      for (const QString& entry : list.split(QLatin1Char('|'))) {
        if (entry.isEmpty() && box->count() > 0) continue;
        box->addItem(QString(entry).replace(QLatin1Char('\t'), QStringLiteral("  ")), entry.section(QLatin1Char('\t'), 0, 0));
      }
      return box;
    }
    auto* line = new QLineEdit(parent);
    if (const int length = controller_.EditorMaxLength(c); length > 0) line->setMaxLength(length);
    QObject::connect(line, &QLineEdit::textEdited, line, [this, line, c](const QString& text) {
      const QString kept = controller_.FilterTyping(c, text);
      if (kept != text) line->setText(kept);
    });
    return line;
  }
  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    const QString text = grid_.cell(index.row(), index.column()).text;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      const int found = box->findData(text);
      if (found >= 0) box->setCurrentIndex(found);
      else box->setEditText(text);
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      line->setText(text);
      line->selectAll();
    }
  }
  void setModelData(QWidget* editor, QAbstractItemModel*, const QModelIndex& index) const override {
    const int r = index.row();
    const int c = index.column();
    QString text;
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      const int current = box->currentIndex();
      text = current >= 0 && box->itemText(current) == box->currentText() ? box->itemData(current).toString() : box->currentText();
    } else if (auto* line = qobject_cast<QLineEdit*>(editor)) {
      text = line->text();
    }
    const std::optional<QString> taken = controller_.Validate(r, c, text);
    if (!taken) {
      refused = true;
      return;
    }
    grid_.setTextMatrix(r, c, *taken);
    controller_.AfterEdit(r, c);
  }

  mutable bool refused = false;

 private:
  ScheduleGridModel& grid_;
  ScheduleGridController& controller_;
};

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

frmAufstellung::frmAufstellung(Aufstellung& schedule, const BuildOptions& options, QWidget* parent)
    : QDialog(parent), schedule_(schedule), options_(options) {
  clients::returnContext().gDialogAktion.clear();
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  const core::Projekt& p = core::gProjekt();
  setWindowIcon(picture(p.Kanton() + QStringLiteral(".ICO")));
  BuildScheduleGrid(schedule_, grids_, options_);
  controller_ = std::make_unique<ScheduleGridController>(grids_.data, grids_.totals, schedule_);
  controller_->locked = lockedReturn();
  setWindowTitle(grids_.caption);
  const core::Twips tw(*this);
  const int width = std::max(9804, grids_.gridWidth + 300);
  setFixedSize(tw.toPixelsX(width), tw.toPixelsY(5724));
  if (!p.Bgrdpic().isEmpty()) {
    const QString background = platform::resolvePath(p.BmpsPfad() + p.Bgrdpic());
    if (QFile::exists(background))
      setStyleSheet(QStringLiteral("frmAufstellung { background-image: url(%1); }").arg(background));
  }
  // Toolbar: preview, print, guidance, required-field help, calculator; the line commands.
  struct Tool {
    const char* key;
    const char* icon;
    int left;
    std::function<void()> action;
  };
  const std::vector<Tool> tools = {
      {"Voransicht", "vorschau.ico", 0, [this] { PrintSchedule(schedule_.key, true); }},
      {"Aufstellung drucken", "drucken.ico", 420, [this] { PrintSchedule(schedule_.key, false); }},
      {"Wegleitung", "Tool15.ico", 3180, [] {}},
      {"Erkärung der Pflichtfelder", "hilfe.ico", 3600,
       [] { platform::dialogs().msgBoxVLM(core::GetSprachText(QStringLiteral("Erkärung der Pflichtfelder")), 112, QString()); }},
      {"Zeile kopieren", "Tool08.ico", 1380, [this] { lineCommand(0); }},
      {"Zeile hinschreiben", "Tool09.ico", 1800, [this] { lineCommand(1); }},
      {"Zeile löschen", "Tool10.ico", 2220, [this] { lineCommand(2); }},
      {"Zeile einfügen", "Tool11.ico", 2640, [this] { lineCommand(3); }},
  };
  for (const Tool& tool : tools) {
    auto* button = new QToolButton(this);
    button->setGeometry(tw.toPixels(QRect(tool.left, 15, 400, 400)));
    button->setIcon(picture(QString::fromUtf8(tool.icon)));
    if (button->icon().isNull()) button->setText(core::GetSprachText(QString::fromUtf8(tool.key)).left(1));
    button->setToolTip(core::GetSprachText(QString::fromUtf8(tool.key)));
    button->setEnabled(!controller_->locked || tool.left < 1380 || tool.left > 2640);
    connect(button, &QToolButton::clicked, this, tool.action);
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
    lblText_->move(tw.toPixelsX(120 + 400 + 500 - 400), lblText_->y());
  }
  questions_ = plainView(this);
  header_ = plainView(this);
  data_ = plainView(this);
  totals_ = plainView(this);
  questionsModel_ = std::make_unique<QStandardItemModel>();
  questions_->setModel(questionsModel_.get());
  header_->setModel(&grids_.header);
  data_->setModel(&grids_.data);
  totals_->setModel(&grids_.totals);
  auto* delegate = new CellDelegate(grids_.data, *controller_, data_);
  data_->setItemDelegate(delegate);
  data_->setEditTriggers(QAbstractItemView::AllEditTriggers);
  data_->setSelectionMode(QAbstractItemView::SingleSelection);
  data_->installEventFilter(this);
  totals_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  totals_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  questions_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  for (QTableView* view : {questions_, header_, data_, totals_}) {
    view->setFont(QFont(QStringLiteral("Arial"), 8));
    view->verticalHeader()->setMinimumSectionSize(1);
  }
  header_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  header_->horizontalHeader()->setSectionsClickable(true);
  connect(data_->horizontalScrollBar(), &QScrollBar::valueChanged, header_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(data_->horizontalScrollBar(), &QScrollBar::valueChanged, totals_->horizontalScrollBar(), &QScrollBar::setValue);
  connect(data_, &QTableView::clicked, this, [this](const QModelIndex& index) { dataClicked(index.row(), index.column()); });
  connect(header_, &QTableView::clicked, this, [this](const QModelIndex& index) { sortByHeader(index.column()); });
  fillQuestions();
  layoutGrids();
  auto* total = new QLabel(core::GetSprachText(QStringLiteral("Total")), this);
  total->setFont(QFont(QStringLiteral("Arial"), 8));
  total->setGeometry(QRect(totals_->x(), totals_->y() - tw.toPixelsY(240), tw.toPixelsX(1035), tw.toPixelsY(225)));
  static const char* const kCaptions[] = {"btnZurück", "btnWeiter", "btnFormular", "btnSchliessen"};
  static const int kLefts[] = {180, 2745, 5175, 7860};
  for (int i = 0; i < 4; ++i) {
    cmdOKEnd_[i] = new QPushButton(core::GetSprachText(QString::fromUtf8(kCaptions[i])), this);
    cmdOKEnd_[i]->setGeometry(tw.toPixels(QRect(kLefts[i], 5280, 1740, 330)));
    cmdOKEnd_[i]->setStyleSheet(QStringLiteral("color: #000080;"));
    cmdOKEnd_[i]->setVisible(i == 3 || grids_.navigation);
    connect(cmdOKEnd_[i], &QPushButton::clicked, this, [this, i] {
      static const char* const kExit[] = {"Z", "W", "F"};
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
  controller_->Refresh();
  // The cursor on the first editable cell.
  for (int r = 1; r < grids_.data.Rows() - 1; ++r) {
    if (grids_.data.rowHidden(r)) continue;
    for (int c = 1; c < grids_.data.Cols(); ++c) {
      const GridCell& cell = grids_.data.cell(r, c);
      if (cell.data == QLatin1String("C") || cell.data == QLatin1String("G") || grids_.data.column(c).dataType == kTypeCheckBox ||
          grids_.data.column(c).width == 0)
        continue;
      controller_->row = r;
      controller_->col = c;
      r = grids_.data.Rows();
      break;
    }
  }
  showCursor();
}

frmAufstellung::~frmAufstellung() = default;

void frmAufstellung::fillQuestions() {
  questionsModel_->clear();
  questionsModel_->setColumnCount(3);
  for (const ScheduleQuestionRow& q : grids_.questions) {
    QList<QStandardItem*> items;
    for (int c = 0; c < 2; ++c) {
      auto* box = new QStandardItem;
      box->setCheckable(true);
      box->setCheckState((c == 0 ? q.value : q.valueEF) ? Qt::Checked : Qt::Unchecked);
      box->setData(q.key, Qt::UserRole);
      items << box;
    }
    auto* text = new QStandardItem(q.text);
    text->setEditable(false);
    items << text;
    questionsModel_->appendRow(items);
    questions_->setRowHidden(questionsModel_->rowCount() - 1, q.hidden);
  }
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
    filling_ = true;
    for (int i = 1; i <= questions.Count(); ++i) {
      core::Frage& other = questions.Item(i);
      if (ticked && other.RelatedKey == key) {
        (col == 0 ? other.Value : other.ValueEF) = 0;
        other.Changed = true;
        SaveScheduleQuestionAnswer(other.key, returnId);
        for (int r = 0; r < questionsModel_->rowCount(); ++r)
          if (questionsModel_->item(r, 0)->data(Qt::UserRole).toString() == other.key)
            questionsModel_->item(r, col)->setCheckState(Qt::Unchecked);
      }
      if (other.Beilage == key) {
        other.Value = q.Value;
        other.Changed = true;
        SaveScheduleQuestionAnswer(other.key, returnId);
      }
    }
    filling_ = false;
    core::cantonLayer().AufstellungUebertrag(schedule_.key, &grids_.data);
  } catch (const core::Error& error) {
    filling_ = false;
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0, QString());
  }
}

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
    const int w = tw.toPixelsX(grids_.data.column(c).width);
    for (QTableView* view : {header_, data_, totals_}) {
      view->setColumnWidth(c, w);
      view->setColumnHidden(c, w == 0);
    }
  }
  // Equal neighbouring header texts merge.
  header_->clearSpans();
  for (int r = 0; r < grids_.header.Rows(); ++r) {
    int start = 1;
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
  data_->resizeRowsToContents();
  const int totalsTop = tw.toPixelsY(4920);
  data_->setGeometry(left, top, width, std::max(0, totalsTop - top - tw.toPixelsY(260)));
  totals_->setGeometry(left, totalsTop, width, tw.toPixelsY(285));
  totals_->verticalHeader()->setDefaultSectionSize(tw.toPixelsY(285) - 2);
}

void frmAufstellung::showCursor() {
  const QModelIndex index = grids_.data.index(controller_->row, controller_->col);
  data_->setCurrentIndex(index);
  data_->scrollTo(index);
}

void frmAufstellung::enterCell(int row, int col) {
  controller_->row = row;
  controller_->col = col;
  showCursor();
  if (controller_->BeforeEdit(row, col)) data_->edit(grids_.data.index(row, col));
}

void frmAufstellung::lineCommand(int index) {
  controller_->LineCommand(index);
  layoutGrids();
  showCursor();
}

void frmAufstellung::dataClicked(int row, int col) {
  controller_->row = row;
  controller_->col = col;
  const QString data = grids_.data.cell(row, col).data.trimmed();
  if (data.startsWith(QLatin1Char('A'))) {
    const QString current = scheduleState().gAufstellung;
    bool ohneNavigation = true;
    bool seiteBehalten = true;
    bool beiblatt = false;
    OpenSchedule(data.mid(1), ohneNavigation, seiteBehalten, beiblatt);
    scheduleState().gAufstellung = current;
    controller_->Refresh();
  }
  if (row == grids_.data.Rows() - 1) lineCommand(3);
}

void frmAufstellung::sortByHeader(int col) {
  if (col < 1 || !core::POD166(schedule_.Data, 3).isEmpty()) return;
  grids_.data.sortRows(1, grids_.data.Rows() - 2, col, descending_[static_cast<size_t>(col)]);
  descending_[static_cast<size_t>(col)] = !descending_[static_cast<size_t>(col)];
  controller_->Refresh();
}

bool frmAufstellung::eventFilter(QObject* watched, QEvent* event) {
  if (watched == data_ && event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    const int k = key->key();
    if (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Tab || k == Qt::Key_Backtab || k == Qt::Key_Down) {
      if (k == Qt::Key_Down) controller_->Down();
      else controller_->Tab(k == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
      layoutGrids();
      enterCell(controller_->row, controller_->col);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmAufstellung::done(int result) {
  clients::ReturnContext& context = clients::returnContext();
  // An open editor commits when the focus leaves it.
  if (QWidget* focus = QApplication::focusWidget(); focus && focus != data_ && data_->isAncestorOf(focus)) data_->setFocus();
  schedule_.Status = ScheduleStatus(grids_.data, schedule_, options_.spouse);
  for (;;) {
    try {
      StoreScheduleGrid(grids_.data, schedule_, controller_->locked);
      break;
    } catch (const core::Error& error) {
      if (!core::SP_Retry(error.number(), error.description())) return;
    }
  }
  if (context.gDialogAktion.isEmpty()) context.gDialogAktion = QStringLiteral("C");
  QDialog::done(result);
}

}  // namespace schedules
