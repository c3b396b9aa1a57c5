/*
 * Runs a modal rich text editor whose content depends on mode_: one template, a head and a foot
 * template with a caption row between them (mode 10), or the notes (mode 4). Form_Load() has to
 * follow the constructor and precede exec(), because it reads the mode and fills the boxes.
 * Toolbar and menu actions reach toolClick() under their object name, work on current_, the box
 * that last had the focus, and usually end in UpdateToolValues(), which reads the button states
 * back from the text. Saving goes through trySave() and saveBox(); SaveEditorDocument() reports a
 * failure, while done() asks what to do before it lets the window close. Each box has its own
 * path, its page headers and a keepFile_ flag that bars writing over its file.
 */
#include "office/frmRtfEditor.h"

#include "core/FileDialogs.h"
#include "core/Projekt.h"
#include "core/RtfWriter.h"
#include "core/Texts.h"
#include "forms/WinColor.h"
#include "office/EditorNotes.h"
#include "office/EditorPageSettings.h"
#include "office/EditorTemplates.h"
#include "office/frmAuswahlFelder.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "platform/Win1252.h"
#include "printing/BerichtForm.h"
#include "printing/Printers.h"
#include "printing/frmSeiteEinrichten.h"
#include "shell/CommandTargets.h"
#include "shell/MenuModel.h"
#include "shell/Menu_Mdi.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextDocumentFragment>
#include <QTextEdit>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

#include <functional>

namespace office {
namespace {

constexpr int kCritical = 16;
constexpr int kYesNoCancelQuestion = 3 + 32;
// The two answers done() tells apart; any other answer keeps the window open.
constexpr int kYes = 6;
constexpr int kNo = 7;
// The number of a failed file access, as the messages show it.
constexpr int kFileAccess = 75;
// The chooser is not editable, so setCurrentText() can only select a code from this list; a code
// missing here would leave the former one showing.
const QStringList kKantone = {"AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL", "GR", "JU", "LU", "NE", "NW",
                              "OW", "SG", "SH", "SO", "SZ", "TG", "TI", "UR", "VD", "VS", "ZG", "ZH", "FL"};

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void message(const QString& body, int style = 0) { platform::dialogs().msgBoxVLM(body, style, core::gProjekt().Caption); }

// One entry of the colour menu. The value holds red in its lowest byte: 255 is red, 65280 (0xFF00)
// green and 0xFF0000 blue. That is the reverse of the usual 0xRRGGBB, so it has to pass through
// forms::WinColor() before Qt gets it.
struct Colour {
  const char* id;
  std::int32_t value;
  const char* picture;
};
// The first entry is also the start state: buildToolbars() puts its icon on the button and
// Form_Load() sets colourValue_ to the same 0.
constexpr Colour kColours[] = {{"ID_Black", 0, "COL_BLK.BMP"},
                               {"ID_Red", 255, "COL_RED.BMP"},
                               {"ID_Blue", 0xFF0000, "COL_BLUE.BMP"},
                               {"ID_Green", 65280, "COL_GRN.BMP"}};

// The colour tool's picture from the program's pictures; a square of the colour where the
// pictures folder lacks it.
QIcon colourIcon(const Colour& c) {
  const QString file = platform::resolvePath(core::gProjekt().BmpsPfad() + QLatin1String(c.picture));
  if (QFileInfo::exists(file)) return QIcon(file);
  QPixmap square(16, 16);
  square.fill(forms::WinColor(c.value));
  return QIcon(square);
}

// The character formats of the fragments the selection covers; the format at the cursor
// when nothing is selected.
std::vector<QTextCharFormat> selectionFormats(const QTextDocument* document, const QTextCursor& cursor) {
  std::vector<QTextCharFormat> formats;
  if (!cursor.hasSelection()) {
    formats.push_back(cursor.charFormat());
    return formats;
  }
  // Start is the smaller position whichever way the user dragged; end is exclusive.
  const int start = cursor.selectionStart(), end = cursor.selectionEnd();
  for (QTextBlock block = document->findBlock(start); block.isValid() && block.position() < end; block = block.next())
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      // Keeps only fragments that share a character with the selection. With 10 to 15 selected, a
      // fragment at 5 of length 5 ends at 10 and is skipped, as is one that starts at 15.
      if (f.position() + f.length() <= start || f.position() >= end) continue;
      formats.push_back(f.charFormat());
    }
  // A selection over empty paragraphs covers no fragment. The fallback keeps the list from ever
  // being empty, which UpdateToolValues() relies on when it calls front().
  if (formats.empty()) formats.push_back(cursor.charFormat());
  return formats;
}

// The horizontal alignment of each paragraph from the start of the selection to its end, including
// the one the end position lies in. Without a selection both ends are the cursor, which gives its
// one paragraph.
std::vector<Qt::Alignment> selectionAlignments(const QTextDocument* document, const QTextCursor& cursor) {
  std::vector<Qt::Alignment> list;
  const QTextBlock last = document->findBlock(cursor.selectionEnd());
  for (QTextBlock block = document->findBlock(cursor.selectionStart()); block.isValid(); block = block.next()) {
    // The mask drops the vertical bits, so that the values can be compared with plain left, centre
    // and right.
    list.push_back(block.blockFormat().alignment() & Qt::AlignHorizontal_Mask);
    if (block == last) break;
  }
  return list;
}

// True for an empty list too, so a caller that needs a real answer must pass at least one element.
template <typename T, typename F>
bool allOf(const std::vector<T>& list, F test) {
  return std::all_of(list.begin(), list.end(), test);
}

// Text without a family of its own shows in the document's default font, so that name stands in;
// value(0) gives an empty string when the format has no family list.
QString familyOf(const QTextCharFormat& f, const QFont& standard) {
  const QString family = f.fontFamilies().toStringList().value(0);
  return family.isEmpty() ? standard.family() : family;
}

// A format without a point size reports 0, which means the default size applies.
double sizeOf(const QTextCharFormat& f, const QFont& standard) {
  return f.fontPointSize() > 0 ? f.fontPointSize() : standard.pointSizeF();
}

}  // namespace

frmRtfEditor::frmRtfEditor(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                          Qt::WindowCloseButtonHint),
      box1_(new QTextEdit(this)),
      box2_(new QTextEdit(this)),
      grid_(new QTableWidget(this)),
      current_(box1_) {
  // The head box is current from the start, so the tools have a target before any box gets the
  // focus. The foot box and the grid stay hidden until loadTemplates() shows them for mode 10.
  setObjectName(QStringLiteral("frmRtfEditor"));
  box1_->setObjectName(QStringLiteral("RichTextBox1"));
  box2_->setObjectName(QStringLiteral("RichTextBox2"));
  grid_->setObjectName(QStringLiteral("Grid1"));
  QFont standard(QStringLiteral("Arial"), 10);
  for (QTextEdit* box : {box1_, box2_}) {
    box->setAcceptRichText(true);
    box->document()->setDefaultFont(standard);
    // eventFilter() learns from the focus events which box the tools work on.
    box->installEventFilter(this);
    // Both boxes are connected, but a change in the one that is not current must not alter the
    // button states.
    connect(box, &QTextEdit::cursorPositionChanged, this, [this, box] {
      if (box == current_) UpdateToolValues();
    });
    connect(box, &QTextEdit::selectionChanged, this, [this, box] {
      if (box == current_) UpdateToolValues();
    });
  }
  // Fills bars_, which the loop below reads by index, so it has to come first: row 0 takes bars 0
  // and 1, row 1 takes bars 2 and 3.
  buildToolbars();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  // File and editing tools above, formats and the canton box below.
  for (int row = 0; row < 2; ++row) {
    auto* bars = new QHBoxLayout;
    bars->setSpacing(0);
    bars->addWidget(bars_[static_cast<std::size_t>(2 * row)]);
    bars->addWidget(bars_[static_cast<std::size_t>(2 * row + 1)]);
    bars->addStretch(1);
    layout->addLayout(bars);
  }
  layout->addWidget(box1_, 1);
  layout->addWidget(grid_);
  layout->addWidget(box2_, 1);
  box2_->hide();
  grid_->hide();
  resize(900, 650);
}

frmRtfEditor::~frmRtfEditor() = default;

// Finds an action by object name, first on the bars and then in the colour menu, whose entries lie
// on no bar. An unknown id throws std::out_of_range. While the bars are being built, only ids
// already on a bar can be asked for, because colourButton_ is created later.
QAction& frmRtfEditor::tool(const QString& id) const {
  for (QToolBar* bar : bars_)
    for (QAction* action : bar->actions())
      if (action->objectName() == id) return *action;
  for (QAction* action : colourButton_->menu()->actions())
    if (action->objectName() == id) return *action;
  throw std::out_of_range(id.toStdString());
}

// Counts from 1: toolbar(4) is bars_[3], the canton bar. A number outside the range makes at()
// throw.
QToolBar& frmRtfEditor::toolbar(int number) const { return *bars_.at(static_cast<std::size_t>(number - 1)); }

// The id serves three ends: object name for tool(), argument for toolClick() and source of the
// text key. "ID_Open" loses its first three characters and gives "tipRtfOpen". One key supplies
// both caption and tooltip.
QAction* frmRtfEditor::addTool(QToolBar* bar, const char* id, bool checkable) {
  const QString name = QString::fromUtf8(id);
  const QString key = QStringLiteral("tipRtf") + name.mid(3);
  auto* action = bar->addAction(core::GetSprachText(key));
  action->setObjectName(name);
  action->setToolTip(core::GetSprachText(key));
  action->setCheckable(checkable);
  connect(action, &QAction::triggered, this, [this, name] { toolClick(name); });
  return action;
}

void frmRtfEditor::buildToolbars() {
  auto* file = new QToolBar(this);
  auto* edit = new QToolBar(this);
  auto* format = new QToolBar(this);
  auto* canton = new QToolBar(this);
  // Has to be set before the first call of tool(), which searches these bars.
  bars_ = {file, edit, format, canton};
  for (const char* id : {"ID_Open", "ID_Save", "ID_SaveAs", "ID_Seite", "ID_Vorschau", "ID_Print", "ID_Exit"}) addTool(file, id);
  for (const char* id : {"ID_Undo", "ID_Cut", "ID_Copy", "ID_Paste"}) addTool(edit, id);
  find_ = new QLineEdit(edit);
  find_->setObjectName(QStringLiteral("ID_FindWhat"));
  find_->setFixedWidth(120);
  find_->setToolTip(text("tipRtfFindWhat"));
  find_->installEventFilter(this);
  // addWidget() returns an action of its own; naming it lets tool() find the field like a button.
  edit->addWidget(find_)->setObjectName(QStringLiteral("ID_FindWhat"));
  addTool(edit, "ID_Find");
  connect(find_, &QLineEdit::returnPressed, this, [this] { toolClick(QStringLiteral("ID_Find")); });
  addTool(edit, "ID_Felder");
  addTool(edit, "ID_Einfügen");

  font_ = new QComboBox(format);
  font_->setObjectName(QStringLiteral("ID_Font"));
  font_->setEditable(true);
  font_->setFixedWidth(170);
  font_->setToolTip(text("tipRtfFont"));
  size_ = new QComboBox(format);
  size_->setObjectName(QStringLiteral("ID_Size"));
  size_->setEditable(true);
  size_->setFixedWidth(56);
  size_->setToolTip(text("tipRtfSize"));
  for (int s : {8, 9, 10, 11, 12, 14, 16, 18, 20, 22, 24, 26, 28, 36, 48, 72}) size_->addItem(QString::number(s));
  for (QComboBox* box : {font_, size_}) {
    box->installEventFilter(this);
    // The focus of an editable combo box can lie in its inner line edit, so both are watched;
    // paste() depends on knowing it.
    box->lineEdit()->installEventFilter(this);
  }
  format->addWidget(font_)->setObjectName(QStringLiteral("ID_Font"));
  format->addWidget(size_)->setObjectName(QStringLiteral("ID_Size"));
  connect(font_, &QComboBox::textActivated, this, [this](const QString& family) {
    // Blank input is ignored, as is anything that arrives while UpdateToolValues() is writing to
    // the controls.
    if (mbUpdating_ || family.trimmed().isEmpty()) return;
    mergeFormat([&](QTextCharFormat& f) { f.setFontFamilies({family.trimmed()}); });
  });
  connect(size_, &QComboBox::textActivated, this, [this](const QString& value) {
    bool ok = false;
    const double points = value.trimmed().toDouble(&ok);
    if (mbUpdating_ || !ok || points <= 0 || points > 1638) return;
    mergeFormat([&](QTextCharFormat& f) { f.setFontPointSize(points); });
  });
  for (const char* id : {"ID_Bold", "ID_Italic", "ID_Underline", "ID_Left", "ID_Center", "ID_Right"}) addTool(format, id, true);
  QFont bold = tool(QStringLiteral("ID_Bold")).font();
  bold.setBold(true);
  tool(QStringLiteral("ID_Bold")).setFont(bold);

  colourButton_ = new QToolButton(format);
  colourButton_->setObjectName(QStringLiteral("ID_Color"));
  colourButton_->setToolTip(text("tipRtfColor"));
  colourButton_->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(colourButton_);
  menu->setObjectName(QStringLiteral("ID_mnuColors"));
  for (const Colour& c : kColours) {
    // The menu text follows the same key rule as addTool(): "ID_Red" becomes "tipRtfRed".
    QAction* action = menu->addAction(colourIcon(c), text((QStringLiteral("tipRtf") + QString::fromUtf8(c.id).mid(3)).toUtf8()));
    action->setObjectName(QString::fromUtf8(c.id));
    action->setCheckable(true);
    const QString id = QString::fromUtf8(c.id);
    connect(action, &QAction::triggered, this, [this, id] { toolClick(id); });
  }
  colourButton_->setMenu(menu);
  colourButton_->setIcon(colourIcon(kColours[0]));
  format->addWidget(colourButton_)->setObjectName(QStringLiteral("ID_Color"));

  kantone_ = new QComboBox(canton);
  kantone_->setObjectName(QStringLiteral("ID_Kantone"));
  kantone_->setToolTip(text("tipRtfKantone"));
  kantone_->addItems(kKantone);
  canton->addWidget(kantone_)->setObjectName(QStringLiteral("ID_Kantone"));
  connect(kantone_, &QComboBox::textActivated, this, [this](const QString& code) { cantonChosen(code); });
}

// Prepares the window for the mode the shell has set. The order matters: tools are enabled before
// UpdateToolValues() switches Copy and Cut off again for lack of a selection, and the canton bar
// is hidden before loadTemplates() may show it.
void frmRtfEditor::Form_Load() {
  mode_ = shell::commandState().gTemplateKind;
  const core::Projekt& p = core::gProjekt();
  setWindowIcon(QIcon(platform::resolvePath(p.BmpsPfad() + p.Kanton() + QStringLiteral(".ICO"))));
  // Opening and saving under another name are offered only in the modes whose caption is the
  // file's path.
  if (mode_ != 0 && mode_ != 1 && mode_ != 3) {
    tool(QStringLiteral("ID_Open")).setVisible(false);
    tool(QStringLiteral("ID_SaveAs")).setVisible(false);
  }
  toolbar(4).hide();
  // Only the button goes; Return in the search field still calls toolClick() with this id.
  tool(QStringLiteral("ID_Find")).setVisible(false);
  history_.clear();
  colourValue_ = 0;
  QStringList families;
  for (const QString& family : QFontDatabase::families())
    if (!families.contains(family)) families << family;
  font_->addItems(families);
  font_->setEditText(box1_->document()->defaultFont().family());
  size_->setEditText(QString::number(qRound(box1_->document()->defaultFont().pointSizeF())));
  EnableTools(true);
  loadTemplates();
  showCaption();
  // Filling the boxes can mark them as changed. Without the reset, closing an untouched window
  // would start a save.
  box1_->document()->setModified(false);
  box2_->document()->setModified(false);
  current_ = box1_;
  UpdateToolValues();
}

// Sets up what the mode needs and then loads its files. Mode 4 returns early because the notes do
// not come from a template file.
void frmRtfEditor::loadTemplates() {
  switch (mode_) {
    case 0:
      toolbar(4).show();
      kanton_ = LetterCanton(0);
      // Selecting by code does not emit textActivated, so cantonChosen() is not called here.
      kantone_->setCurrentText(kanton_);
      break;
    case 1:
      kanton_ = LetterCanton(1);
      break;
    case 4:
      tool(QStringLiteral("ID_Felder")).setVisible(false);
      tool(QStringLiteral("ID_Einfügen")).setVisible(false);
      NotizenLaden();
      return;
    case 10:
      box1_->setToolTip(text("FakturaVor"));
      box2_->setToolTip(text("FakturaNach"));
      grid_->setToolTip(text("FakturaPos"));
      box2_->show();
      grid_->show();
      GridInit();
      break;
    default:
      break;
  }
  const std::vector<LoadedTemplate> loaded = LoadEditorTemplates(mode_);
  // Entry 0 belongs to the head box with path_, entry 1 to the foot box with path2_; further
  // entries are ignored. The path is stored even when loading fails, because saveBox() then offers
  // it in the file chooser.
  for (std::size_t i = 0; i < loaded.size() && i < 2; ++i) {
    const LoadedTemplate& t = loaded[i];
    (i == 0 ? path_ : path2_) = t.path;
    QTextEdit& box = i == 0 ? *box1_ : *box2_;
    if (loadFile(box, t.path)) continue;
    // A file not read is never overwritten by the empty box; the foot is loaded even when the
    // head could not be.
    keepFile_[i] = true;
    if (mode_ != 10) return;
  }
}

// Puts a template into the box and returns false only when the file is unreadable; box, headers
// and flag then keep their former state. A missing file counts as loaded: the box becomes empty
// and the user is told.
bool frmRtfEditor::loadFile(QTextEdit& box, const QString& path) {
  const LoadedTemplate t = LoadTemplateFile(path);
  switch (t.state) {
    case LoadedTemplate::State::Unreadable:
      message(t.error + QLatin1Char(' ') + QString::number(kFileAccess) + QLatin1Char('\n') + path, kCritical);
      return false;
    case LoadedTemplate::State::Missing:
      box.clear();
      message(text("msgVorlageNeu") + QLatin1Char('\n') + path);
      break;
    case LoadedTemplate::State::PlainText:
      t.text.writeTo(*box.document());
      message(text("msgVorlageKeinRtf") + QLatin1Char('\n') + path);
      break;
    case LoadedTemplate::State::Rtf:
      t.text.writeTo(*box.document());
      if (t.text.skippedParts) message(text("msgVorlageTeile") + QLatin1Char('\n') + path);
      break;
  }
  // The box shows only the body text. The page headers and footers are kept aside here, and
  // saveBox() and documentRtf() add them again; otherwise the next save would lose them.
  headers_[index(box)] = t.text.headersFooters;
  // When the reader had to leave parts of the file out, writing the box back would destroy them,
  // so saveBox() will ask for another file.
  keepFile_[index(box)] = t.text.skippedParts;
  box.document()->setModified(false);
  return true;
}

// The file modes show the path, so this has to be called again after path_ changes. The others
// show the menu entry's text without its mnemonic sign, "&Text" as "Text", or the program's
// caption when there is none.
void frmRtfEditor::showCaption() {
  if (mode_ == 0 || mode_ == 1 || mode_ == 3) {
    setWindowTitle(path_);
    return;
  }
  const auto& entry = shell::menuState().current;
  QString caption = entry ? entry->Caption : QString();
  caption.remove(QLatin1Char('&'));
  setWindowTitle(caption.isEmpty() ? core::gProjekt().Caption : caption);
}

void frmRtfEditor::NotizenLaden() {
  // The qualifier is needed: inside the class the bare name means this method, not the function
  // that reads the notes.
  const Notizen notes = office::NotizenLaden();
  if (notes.error) message(notes.error->description() + QLatin1Char(' ') + QString::number(notes.error->number()), kCritical);
  // Notes can be stored as RTF or as plain Windows-1252 text; the content decides which way they
  // are read.
  if (core::IsRtf(notes.rtf))
    core::ReadRtf(notes.rtf).writeTo(*box1_->document());
  else
    box1_->setPlainText(platform::win1252::decode(notes.rtf));
  // Locked notes can be read but not typed into, and trySave() skips them because of the same
  // flag.
  readOnly_ = NotizenGesperrt();
  box1_->setReadOnly(readOnly_);
  box1_->document()->setModified(false);
}

// Builds the single row of column captions shown between head and foot. It runs again at each
// resize, so it begins by discarding the old cells.
void frmRtfEditor::GridInit() {
  grid_->clear();
  grid_->setColumnCount(5);
  grid_->setRowCount(1);
  grid_->horizontalHeader()->hide();
  grid_->verticalHeader()->hide();
  const char* keys[] = {"Bezeichnung", "Anzahl", "Einheit", "Tarif", "Betrag"};
  for (int c = 0; c < 5; ++c) {
    auto* item = new QTableWidgetItem(text(keys[c]));
    QFont bold = item->font();
    bold.setBold(true);
    item->setFont(bold);
    // Enabled only: the caption cells can be neither selected nor edited.
    item->setFlags(Qt::ItemIsEnabled);
    grid_->setItem(0, c, item);
    // Four columns share the width by 5.5 and the last one stretches over the rest: at 1100 pixels
    // the four take 200 each and leave about 300.
    if (c < 4) grid_->setColumnWidth(c, static_cast<int>(width() / 5.5));
  }
  grid_->horizontalHeader()->setStretchLastSection(true);
  // The height is fixed to the one row, so that the two boxes get the remaining space.
  grid_->setFixedHeight(grid_->rowHeight(0) + 4);
}

void frmRtfEditor::EnableTools(bool enabled) {
  // Repainting is held back while many buttons change and released at the end; each false needs
  // its true.
  for (QToolBar* bar : bars_) bar->setUpdatesEnabled(false);
  for (const char* id : {"ID_Print", "ID_Save", "ID_Undo", "ID_Cut", "ID_Copy", "ID_Paste", "ID_Find", "ID_Bold",
                         "ID_Italic", "ID_Underline", "ID_Left", "ID_Right", "ID_Center"})
    tool(QString::fromUtf8(id)).setEnabled(enabled);
  font_->setEnabled(enabled);
  size_->setEnabled(enabled);
  colourButton_->setEnabled(enabled);
  for (QToolBar* bar : bars_) bar->setUpdatesEnabled(true);
}

// Keeps the ids of the last ten commands; the oldest goes first.
void frmRtfEditor::BefehlMerken(const QString& id) {
  history_.append(id);
  while (history_.size() > 10) history_.removeFirst();
}

// The foot box counts only in mode 10, the one mode that shows and saves it.
bool frmRtfEditor::modified() const {
  return box1_->document()->isModified() || (mode_ == 10 && box2_->document()->isModified());
}

// Carries out one command by its id. A branch that is cancelled returns at once; the others fall
// through to UpdateToolValues() at the end.
void frmRtfEditor::toolClick(const QString& id) {
  if (mbUpdating_) return;
  // A preview is remembered as a print; opening the field picker is not remembered.
  if (id != QLatin1String("ID_Felder")) BefehlMerken(id == QLatin1String("ID_Vorschau") ? QStringLiteral("ID_Print") : id);
  QTextEdit& box = *current_;
  if (id == QLatin1String("ID_Felder")) {
    QTextCursor cursor = box.textCursor();
    const QString selected = cursor.selectedText();
    // The shared text carries the selection into the picker and its choice back out. If it comes
    // back unchanged nothing is inserted, which keeps the selected text and its formats as they
    // were.
    gAuswahlText() = selected;
    frmAuswahlFelder picker(mode_, this, TemplateLanguage(mode_, kanton_));
    picker.exec();
    if (gAuswahlText() != selected) cursor.insertText(gAuswahlText());
    box.setTextCursor(cursor);
  } else if (id == QLatin1String("ID_Einfügen")) {
    // Inserts the shared text again without opening the picker.
    if (!gAuswahlText().isEmpty()) box.textCursor().insertText(gAuswahlText());
  } else if (id == QLatin1String("ID_Open")) {
    // Changes are saved before another file replaces them; if that fails, the open is given up and
    // the text stays.
    if (modified() && !SaveEditorDocument()) return;
    const QString chosen = core::ChooseRtfTemplateFile(false, path_, kanton_);
    if (chosen.isEmpty() || !loadFile(*box1_, chosen)) return;
    path_ = chosen;
    showCaption();
  } else if (id == QLatin1String("ID_Save")) {
    SaveEditorDocument();
  } else if (id == QLatin1String("ID_SaveAs")) {
    const QString chosen = core::ChooseRtfTemplateFile(true, path_, kanton_);
    if (chosen.isEmpty()) return;
    path_ = chosen;
    // The user has just named the file, so saveBox() may write to it without asking again.
    keepFile_[0] = false;
    SaveEditorDocument();
    showCaption();
  } else if (id == QLatin1String("ID_Seite")) {
    EditorPageSetup();
  } else if (id == QLatin1String("ID_Print") || id == QLatin1String("ID_Vorschau")) {
    PrintEditorDocument(id == QLatin1String("ID_Vorschau"));
  } else if (id == QLatin1String("ID_Exit")) {
    // Ends in done(), which saves changed text and can still refuse to close.
    accept();
  } else if (id == QLatin1String("ID_Undo")) {
    box.undo();
  } else if (id == QLatin1String("ID_Cut") || id == QLatin1String("ID_Copy")) {
    copySelection(id == QLatin1String("ID_Cut"));
  } else if (id == QLatin1String("ID_Paste")) {
    paste();
  } else if (id == QLatin1String("ID_Find")) {
    const QString what = find_->text();
    if (what.isEmpty()) return;
    box.setFocus();
    // Searches from the cursor onwards and, if nothing is found, once more from the start of the
    // text.
    if (!box.find(what)) {
      box.moveCursor(QTextCursor::Start);
      box.find(what);
    }
  } else if (id == QLatin1String("ID_Bold")) {
    // A partly bold selection becomes wholly bold; only one that is bold throughout turns normal.
    // Italic and underline follow the same rule.
    const bool all = allOf(selectionFormats(box.document(), box.textCursor()), [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; });
    mergeFormat([all](QTextCharFormat& f) { f.setFontWeight(all ? QFont::Normal : QFont::Bold); });
  } else if (id == QLatin1String("ID_Italic")) {
    const bool all = allOf(selectionFormats(box.document(), box.textCursor()), [](const QTextCharFormat& f) { return f.fontItalic(); });
    mergeFormat([all](QTextCharFormat& f) { f.setFontItalic(!all); });
  } else if (id == QLatin1String("ID_Underline")) {
    const bool all = allOf(selectionFormats(box.document(), box.textCursor()), [](const QTextCharFormat& f) { return f.fontUnderline(); });
    mergeFormat([all](QTextCharFormat& f) { f.setFontUnderline(!all); });
  } else if (id == QLatin1String("ID_Left")) {
    applyAlignment(Qt::AlignLeft);
  } else if (id == QLatin1String("ID_Center")) {
    applyAlignment(Qt::AlignHCenter);
  } else if (id == QLatin1String("ID_Right")) {
    applyAlignment(Qt::AlignRight);
  } else {
    for (const Colour& c : kColours)
      if (id == QLatin1String(c.id)) colour(c.id);
  }
  // Qt has already flipped the clicked checkable button by itself. Reading the state back from the
  // text makes the button show what really applies.
  UpdateToolValues();
}

// The change is made on an empty format, so merging touches only the properties it sets: making
// text bold leaves its font and colour alone. Without a selection the format applies to what is
// typed next.
void frmRtfEditor::mergeFormat(const std::function<void(QTextCharFormat&)>& change) {
  QTextCharFormat format;
  change(format);
  QTextCursor cursor = current_->textCursor();
  if (cursor.hasSelection())
    cursor.mergeCharFormat(format);
  else
    current_->mergeCurrentCharFormat(format);
}

void frmRtfEditor::applyAlignment(Qt::Alignment alignment) {
  QTextCursor cursor = current_->textCursor();
  QTextBlockFormat format;
  format.setAlignment(alignment);
  // Reaches each paragraph the selection touches, or the cursor's own when nothing is selected.
  cursor.mergeBlockFormat(format);
}

void frmRtfEditor::colour(const char* id) {
  for (const Colour& c : kColours) {
    // Compares the characters, since equal ids may lie at different addresses.
    if (qstrcmp(c.id, id) != 0) continue;
    colourValue_ = c.value;
    colourButton_->setIcon(colourIcon(c));
    // Checks exactly one entry; the menu's actions are independent check boxes to Qt and would not
    // clear each other.
    for (const Colour& other : kColours) tool(QString::fromUtf8(other.id)).setChecked(qstrcmp(other.id, id) == 0);
    const QColor qt = forms::WinColor(c.value);
    mergeFormat([&](QTextCharFormat& f) { f.setForeground(qt); });
  }
}

void frmRtfEditor::copySelection(bool cut) {
  QTextCursor cursor = current_->textCursor();
  if (!cursor.hasSelection()) return;
  QTextDocument fragment;
  // Text without a font of its own takes the document's default. The temporary document needs the
  // same one, or such text would be written in another font.
  fragment.setDefaultFont(current_->document()->defaultFont());
  QTextCursor(&fragment).insertFragment(cursor.selection());
  auto* mime = new QMimeData;
  // Offers the selection twice, as RTF for programs that keep formats and as plain text for the
  // rest. The clipboard takes ownership of the data object.
  mime->setData(QStringLiteral("text/rtf"), core::WriteRtf(core::RtfTextFromDocument(fragment)));
  mime->setText(fragment.toPlainText());
  QApplication::clipboard()->setMimeData(mime);
  // Removed only after the clipboard has its copy.
  if (cut) cursor.removeSelectedText();
}

void frmRtfEditor::paste() {
  const QMimeData* mime = QApplication::clipboard()->mimeData();
  if (!mime) return;
  // When the search, font or size field has the focus, the text goes there, without formats, and
  // not into the document.
  if (findFocused_ || fontFocused_ || sizeFocused_) {
    QLineEdit* target = findFocused_ ? find_ : (fontFocused_ ? font_ : size_)->lineEdit();
    target->insert(mime->text());
    return;
  }
  if (current_->isReadOnly()) return;
  QTextCursor cursor = current_->textCursor();
  // The first RTF type the clipboard offers wins and ends the paste; plain text is used only when
  // there is none. Either way a selection is replaced.
  for (const QString& type : {QStringLiteral("text/rtf"), QStringLiteral("application/rtf")}) {
    if (!mime->hasFormat(type)) continue;
    QTextDocument pasted;
    pasted.setDefaultFont(current_->document()->defaultFont());
    core::ReadRtf(mime->data(type)).writeTo(pasted);
    cursor.insertFragment(QTextDocumentFragment(&pasted));
    return;
  }
  cursor.insertText(mime->text());
}

void frmRtfEditor::UpdateToolValues() {
  // While this is set, toolClick() and the font and size handlers return at once, so that showing
  // a format can never apply it to the text.
  mbUpdating_ = true;
  const QTextCursor cursor = current_->textCursor();
  const QFont standard = current_->document()->defaultFont();
  tool(QStringLiteral("ID_Copy")).setEnabled(cursor.hasSelection());
  tool(QStringLiteral("ID_Cut")).setEnabled(cursor.hasSelection() && !current_->isReadOnly());
  const std::vector<QTextCharFormat> formats = selectionFormats(current_->document(), cursor);
  tool(QStringLiteral("ID_Bold")).setChecked(allOf(formats, [](const QTextCharFormat& f) { return f.fontWeight() >= QFont::DemiBold; }));
  tool(QStringLiteral("ID_Italic")).setChecked(allOf(formats, [](const QTextCharFormat& f) { return f.fontItalic(); }));
  tool(QStringLiteral("ID_Underline")).setChecked(allOf(formats, [](const QTextCharFormat& f) { return f.fontUnderline(); }));
  const std::vector<Qt::Alignment> alignments = selectionAlignments(current_->document(), cursor);
  const auto same = [&](Qt::Alignment a) { return allOf(alignments, [a](Qt::Alignment b) { return b == a; }); };
  const bool right = same(Qt::AlignRight) || same(Qt::AlignTrailing);
  const bool centre = same(Qt::AlignHCenter);
  // A paragraph without any horizontal flag counts as left.
  const bool left = same(Qt::AlignLeft) || same(Qt::AlignLeading) || same(Qt::Alignment());
  // Paragraphs of differing alignment match none of the three, and the buttons keep their state.
  if (left || centre || right) {
    tool(QStringLiteral("ID_Left")).setChecked(left);
    tool(QStringLiteral("ID_Center")).setChecked(centre);
    tool(QStringLiteral("ID_Right")).setChecked(right);
  }
  const QString family = familyOf(formats.front(), standard);
  // Shown only when the whole selection agrees; with mixed families the field keeps its text. The
  // size below works the same way.
  if (allOf(formats, [&](const QTextCharFormat& f) { return familyOf(f, standard) == family; })) font_->setEditText(family);
  const double points = sizeOf(formats.front(), standard);
  if (allOf(formats, [&](const QTextCharFormat& f) { return sizeOf(f, standard) == points; }))
    size_->setEditText(QString::number(qRound(points)));
  const auto colourOf = [](const QTextCharFormat& f) {
    // Text without a colour of its own counts as black.
    const QColor c = f.foreground().style() == Qt::NoBrush ? QColor(Qt::black) : f.foreground().color();
    return forms::WinRGB(c.red(), c.green(), c.blue());
  };
  const std::int32_t value = colourOf(formats.front());
  // Icons and check marks are renewed only when a uniform colour differs from the one shown. A
  // colour outside the menu's four matches no entry and changes nothing.
  if (value != colourValue_ && allOf(formats, [&](const QTextCharFormat& f) { return colourOf(f) == value; })) {
    for (const Colour& c : kColours) {
      if (c.value != value) continue;
      colourValue_ = c.value;
      colourButton_->setIcon(colourIcon(c));
      for (const Colour& other : kColours) tool(QString::fromUtf8(other.id)).setChecked(other.value == value);
    }
  }
  mbUpdating_ = false;
}

// The box's present text, saved or not, as RTF for printing, with the page headers kept from
// loading. Each byte becomes one character.
QString frmRtfEditor::documentRtf(const QTextEdit& box) const {
  core::RtfText text = core::RtfTextFromDocument(*box.document());
  text.headersFooters = headers_[index(box)];
  return QString::fromLatin1(core::WriteRtf(text));
}

// Writes one box to its file and returns nothing on success. A failure with an empty reason means
// that the user cancelled the file chooser, which SaveEditorDocument() passes over in silence.
std::optional<frmRtfEditor::SaveFailure> frmRtfEditor::saveBox(QTextEdit& box) {
  QString& path = pathOf(box);
  const std::size_t i = index(box);
  // A copy, so that the box's path changes only after the file has been written.
  QString target = path;
  if (keepFile_[i]) {
    // The file as it is stays; the changed text goes to a file the user names.
    target = core::ChooseRtfTemplateFile(true, path, kanton_);
    if (target.isEmpty()) return SaveFailure{i, path, {}};
  }
  core::RtfText text = core::RtfTextFromDocument(*box.document());
  text.headersFooters = headers_[i];
  if (auto failed = SaveTemplateFile(mode_, kanton_, target, text)) return SaveFailure{i, target, *failed};
  // From here on the box belongs to the file just written, which holds all the box has, so later
  // saves go there without asking.
  path = target;
  keepFile_[i] = false;
  box.document()->setModified(false);
  showCaption();
  return std::nullopt;
}

// Saves what the mode has to save without reporting anything, so that each caller can choose
// between a message and a question. Modes not listed save nothing and count as success.
std::optional<frmRtfEditor::SaveFailure> frmRtfEditor::trySave() {
  switch (mode_) {
    case 0:
    case 1:
    case 2:
    case 3:
    case 11:
      return saveBox(*box1_);
    case 10:
      // Each box is saved only when changed, so that an unchanged one keeps its file.
      for (QTextEdit* box : {box1_, box2_})
        if (box->document()->isModified())
          if (auto failed = saveBox(*box)) return failed;
      return std::nullopt;
    case 4: {
      // Locked notes are passed over as a success, so they do not hinder closing.
      if (readOnly_) return std::nullopt;
      if (auto failed = NotizenSpeichern(core::RtfTextFromDocument(*box1_->document())))
        return SaveFailure{0, {}, failed->description() + QLatin1Char(' ') + QString::number(failed->number())};
      box1_->document()->setModified(false);
      return std::nullopt;
    }
    default:
      return std::nullopt;
  }
}

// Saves and tells the user of a failure; the callers stop what they were about to do on false. A
// notes error already carries its number, while a file error gets number and path added here.
bool frmRtfEditor::SaveEditorDocument() {
  const auto failed = trySave();
  if (!failed) return true;
  if (failed->reason.isEmpty()) return false;
  if (mode_ == 4)
    message(failed->reason);
  else
    message(failed->reason + QLatin1Char(' ') + QString::number(kFileAccess) + QLatin1Char('\n') + failed->path);
  return false;
}

// Builds the report from the boxes and prints or previews it. The mode's settings, the copies and
// the paper bin are set before StartDoc().
void frmRtfEditor::PrintEditorDocument(bool preview) {
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    message(error, kCritical);
    return;
  }
  printing::ReportDocument& doc = report->VSPrinter1();
  EinstellungLesen(mode_, *report);
  doc.Copies = printing::GetCopies();
  report->SetPaperbin1(printing::GetPaperBin0());
  doc.StartDoc();
  // The template's own header and footer are the page's.
  core::RtfText head;
  // The head template's page headers and footers serve the whole report, in mode 10 for the foot
  // text as well.
  head.headersFooters = headers_[0];
  doc.Header = core::RtfPageHeaderFooter(head, false);
  doc.Footer = core::RtfPageHeaderFooter(head, true);
  doc.RichHeaderFooter = false;
  doc.Paragraph(documentRtf(*box1_));
  if (mode_ == 10) {
    // The caption row changes the report's font, so the body font is put back before the foot text
    // follows.
    const printing::ReportFont body = doc.font;
    doc.font = printing::ReportFont{QStringLiteral("Arial"), 10, true, false};
    // Five column definitions match the five captions, both separated by the same bar. The empty
    // list adds no rows below them.
    doc.AddTable(QStringLiteral("<4400|>1200|<1200|>1200|>1200;"),
                 QStringList{text("Bezeichnung"), text("Anzahl"), text("Einheit"), text("Tarif"), text("Betrag")}.join(QLatin1Char('|')),
                 QStringList{});
    doc.font = body;
    doc.Paragraph(documentRtf(*box2_));
  }
  doc.EndDoc();
  if (preview) {
    report->ShowPreview();
    return;
  }
  // The printer object tells most failures itself; the others are told here once.
  if (const auto failed = report->PrintDoc(); failed && !failed->isEmpty()) message(*failed, kCritical);
}

void frmRtfEditor::EditorPageSetup() {
  QString error;
  printing::BerichtForm* report = printing::LoadBerichtForm(&error);
  if (!report) {
    message(error, kCritical);
    return;
  }
  // Loads the mode's own settings first, so that the dialog starts from what printing uses; the
  // result is stored for the same mode.
  EinstellungLesen(mode_, *report);
  printing::ReportPageSetupDialog(report->VSPrinter1());
  EinstellungSpeichern(mode_, *report);
}

// Changes the letter template to another canton. The old text has to be saved while kanton_ still
// names the old canton, because saveBox() passes it on.
void frmRtfEditor::cantonChosen(const QString& kanton) {
  if (kanton == kanton_ || mode_ != 0) return;
  if (modified() && !SaveEditorDocument()) {
    // The chooser already shows the new code and has to be set back, since the old text stays in
    // the box.
    kantone_->setCurrentText(kanton_);
    return;
  }
  const QString previous = kanton_;
  const QString previousPath = path_;
  kanton_ = kanton;
  shell::commandState().gVorlageKanton = kanton;
  const QString path = TemplatePath(0, kanton);
  // On an unreadable file the canton goes back in all three places: the member, the shell's state
  // and the chooser.
  if (!loadFile(*box1_, path)) {
    kanton_ = previous;
    shell::commandState().gVorlageKanton = previous;
    path_ = previousPath;
    kantone_->setCurrentText(previous);
    return;
  }
  // Taken over only after loading, so that a failed change cannot direct a later save to the wrong
  // file.
  path_ = path;
  showCaption();
}

void frmRtfEditor::done(int result) {
  // Repeats until nothing is left unsaved, or the user discards or cancels. In mode 10, if the
  // head is saved and the foot fails, the next round tries only the foot, because the head no
  // longer counts as changed.
  while (modified()) {
    const auto failed = trySave();
    if (!failed) break;
    // Notes cannot be saved under another name, so the window stays open after the message.
    if (mode_ == 4) {
      message(failed->reason);
      return;
    }
    // Named file and reason; Yes saves under another name, No discards, Cancel goes on editing.
    QString question = text("msgVorlageNichtGespeichert") + QLatin1Char('\n') + failed->path;
    if (!failed->reason.isEmpty()) question += QLatin1Char('\n') + failed->reason;
    const int answer = platform::dialogs().msgBoxVLM(question, kYesNoCancelQuestion, core::gProjekt().Caption);
    if (answer == kNo) break;
    if (answer != kYes) return;
    QTextEdit& box = failed->box == 1 ? *box2_ : *box1_;
    const QString chosen = core::ChooseRtfTemplateFile(true, failed->path, kanton_);
    // Without a name nothing has changed, and the save is tried again in the next round.
    if (chosen.isEmpty()) continue;
    pathOf(box) = chosen;
    // The chosen name may be written to directly; the next round does so.
    keepFile_[index(box)] = false;
  }
  QDialog::done(result);
}

// Records which field has the focus for paste() and which box the tools work on. current_ changes
// only when a box gains the focus, so it still names the last box while the user is in a toolbar
// field. The event itself goes on to its receiver.
bool frmRtfEditor::eventFilter(QObject* watched, QEvent* event) {
  const bool in = event->type() == QEvent::FocusIn;
  if (in || event->type() == QEvent::FocusOut) {
    if (watched == find_) findFocused_ = in;
    else if (watched == font_ || watched == font_->lineEdit()) fontFocused_ = in;
    else if (watched == size_ || watched == size_->lineEdit()) sizeFocused_ = in;
    else if (in && (watched == box1_ || watched == box2_)) {
      current_ = static_cast<QTextEdit*>(watched);
      UpdateToolValues();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmRtfEditor::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The column widths are worked out from the window's width and have to be set anew.
  if (mode_ == 10) GridInit();
}

void ShowRtfEditor() {
  frmRtfEditor window(shell::loadedMenuMdi());
  window.Form_Load();
  // The notes open at the window's normal size, the other modes fill the screen.
  if (window.mode() != 4) window.setWindowState(Qt::WindowMaximized);
  window.exec();
}

}  // namespace office
