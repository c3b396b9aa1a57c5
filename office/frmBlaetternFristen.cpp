/*
 * Shows the deadlines of tax returns in a filterable grid and runs the commands of one mode on
 * them, such as entering grants, printing requests or deleting deadlines. The mode comes from the
 * current menu entry and decides which frames, buttons, editors and actions apply. Rows are loaded
 * into grid_, while the view keeps its own hidden rows and columns, so sorting, filtering and
 * loading must be followed by syncHiddenRows. Widths, filters, search column and output choice
 * live in the registry and are read back when the window is activated or loaded, so a change must
 * be stored before another window opens. Closing goes through done(), which saves first and then
 * restores the representative that was set before.
 */
#include "office/frmBlaetternFristen.h"

#include "clients/BrowserList.h"
#include "clients/DbAccess.h"
#include "clients/Kunde.h"
#include "clients/StammLookups.h"
#include "clients/StammWindowServices.h"
#include "clients/Vertreter.h"
#include "core/BackgroundPanel.h"
#include "core/Dates.h"
#include "core/Error.h"
#include "core/FileDialogs.h"
#include "core/Fristen.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/RtfMessage.h"
#include "core/Scrambler.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "office/FristPlatzhalter.h"
#include "office/EmpfangsBriefe.h"
#include "office/FristGesuche.h"
#include "office/FaelligListe.h"
#include "office/FristDateiExport.h"
#include "office/FristExportKanton.h"
#include "office/FristGesuchWeg.h"
#include "office/FristVorlagen.h"
#include "office/ListDesigner.h"
#include "office/FristenDelegate.h"
#include "office/FristenEinstellungen.h"
#include "office/FristenGridLaden.h"
#include "office/FristenSpalten.h"
#include "office/FristenSpeichern.h"
#include "platform/Clock.h"
#include "platform/Dialogs.h"
#include "platform/Paths.h"
#include "shell/BrowserHeader.h"
#include "shell/CommandTargets.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "shell/Menu_Mdi.h"
#include "shell/MenuModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTableView>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace office {
namespace {

// The order is the one shown in the canton box: by code, with FL at the end.
const char* const kCantons[] = {"AG", "AI", "AR", "BE", "BL", "BS", "FR", "GE", "GL", "GR", "JU", "LU", "NE", "NW",
                                "OW", "SG", "SH", "SO", "SZ", "TG", "TI", "UR", "VD", "VS", "ZG", "ZH", "FL"};

// Keys are decoded as UTF-8 because several contain umlauts, such as "Liste pro Behörde".
QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// Reads one of the window's settings; the fallback applies when the value is not there. writeReg
// stores under the same key, so the names used in both must agree.
QString reg(const char* name, const QString& fallback) {
  return core::ReadRegValue(core::regKeys().gRegKeyKanton, QLatin1String(name), fallback);
}

void writeReg(const char* name, const QString& value) {
  core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyKanton, QLatin1String(name), value);
}

// Gives a null pixmap when the file does not exist, which callers can test with isNull.
QPixmap picture(const QString& name) {
  const QString path = core::gProjekt().BmpsPfad() + name;
  return shell::fileExists(path) ? QPixmap(platform::resolvePath(path)) : QPixmap();
}

// Also true for an empty text, since no character contradicts it. A caller that wants to tell an
// empty cell from leftover separators has to test for emptiness itself.
bool onlyDotsDashesBlanks(const QString& value) {
  return std::all_of(value.begin(), value.end(),
                     [](QChar c) { return c == u'.' || c == u'-' || c == u' '; });
}

// The items of a person list as (stored id, shown short name).
std::vector<std::pair<QString, QString>> personItems(const QString& list) {
  // Splits at "|" and keeps the parts of the form "#id;name". "#12;Abc|#13;Def|" gives (12, Abc)
  // and (13, Def); the empty part after the last bar is skipped, as is a part without a semicolon.
  std::vector<std::pair<QString, QString>> items;
  for (const QString& item : list.split(QLatin1Char('|'))) {
    if (!item.startsWith(QLatin1Char('#'))) continue;
    const qsizetype semicolon = item.indexOf(QLatin1Char(';'));
    if (semicolon < 0) continue;
    items.emplace_back(item.mid(1, semicolon - 1), item.mid(semicolon + 1));
  }
  return items;
}

// Compares the texts, not the addresses; the modes are passed as pointers so that no strings are
// copied into the list.
bool inAny(const QString& mode, std::initializer_list<const QString*> modes) {
  return std::any_of(modes.begin(), modes.end(), [&](const QString* m) { return *m == mode; });
}

}  // namespace

QStringList KantonListe() {
  QStringList list;
  for (const char* code : kCantons) list << QLatin1String(code);
  return list;
}

// Builds the person list as one text with entries "#id;short name|", sorted by short name. The
// plain form holds nothing but persons and serves for choosing a cell's value; the other form
// starts with the general filter choices.
QString PersonenAuswahlliste(const QString& table, bool plain) {
  QString list;
  if (!plain) list = clients::AllEntry() + QLatin1Char('|') + clients::NonEmptyEntry() + QStringLiteral(" |  ");
  const auto rows = clients::take(clients::kundeDb().select(
      QStringLiteral("SELECT \"SachbID\", \"SachbKurzBez\" FROM %1 ORDER BY \"SachbKurzBez\"")
          .arg(table == QLatin1String("A_Mandatsleiter") ? QStringLiteral("\"A_Mandatsleiter\"")
                                                         : QStringLiteral("\"A_Sachbearbeiter\""))));
  for (const QVariantList& row : rows.rows)
    list += QLatin1Char('#') + row.at(0).toString() + QLatin1Char(';') + row.at(1).toString() + QLatin1Char('|');
  return list;
}

// Creates the widgets, lays them out and connects them before Form_Load runs at the end, because
// loading fills and switches nearly all of them. grid_ is made first among the members used here,
// since the header's callbacks ask it for captions, filters and the search column.
frmBlaetternFristen::frmBlaetternFristen(QWidget* parent)
    : QDialog(parent),
      grid_(std::make_unique<FristenGrid>()),
      background_(new core::BackgroundPanel(this)),
      view_(new QTableView(this)),
      header_(new shell::BrowserHeader(
          shell::HeaderCells{[this](int c) { return grid_->caption(c); }, [this](int c) { return grid_->filtered(c); },
                             [this] { return grid_->searchColumn(); }, 3},
          view_)),
      combo1_(new QComboBox(this)),
      search_(new QLineEdit(this)),
      lblSpalte_(new QLabel(this)),
      lblSuche_(new QLabel(this)),
      ssFrame1_(new QGroupBox(this)),
      svBewBis_(new QLabel(ssFrame1_)),
      text0_(new QLineEdit(ssFrame1_)),
      ssFrame2_(new QGroupBox(this)),
      sivbLB1_(new QLabel(ssFrame2_)),
      fraFaellig_(new QGroupBox(this)),
      chkErl_(new QCheckBox(fraFaellig_)),
      chkBew_(new QCheckBox(fraFaellig_)),
      ssCheck1_(new QCheckBox(fraFaellig_)),
      fraOutputOptions_(new QGroupBox(this)),
      optShow_(new QRadioButton(fraOutputOptions_)),
      optPrint_(new QRadioButton(fraOutputOptions_)),
      lblNrOfCopies_(new QLabel(fraOutputOptions_)),
      txtNrOfCopies_(new QLineEdit(fraOutputOptions_)),
      fraDeadlines_(new QGroupBox(this)),
      lblTaxPeriod_(new QLabel(fraDeadlines_)),
      lblExtendUntil_(new QLabel(fraDeadlines_)),
      lblExpeditionDate_(new QLabel(fraDeadlines_)),
      txtTaxPeriod_(new QLineEdit(fraDeadlines_)),
      txtExtendUntil_(new QLineEdit(fraDeadlines_)),
      txtExpeditionDate_(new QLineEdit(fraDeadlines_)),
      chkSpeichern_(new QCheckBox(fraDeadlines_)),
      ssFrame3_(new QGroupBox(this)),
      ssOption2_(new QRadioButton(ssFrame3_)),
      ssOption1_(new QRadioButton(ssFrame3_)),
      ssOption3_(new QRadioButton(ssFrame3_)),
      optWeb_(new QRadioButton(ssFrame3_)),
      chkEmail_(new QCheckBox(ssFrame3_)),
      cboKanton_(new QComboBox(this)),
      lblVorlage_(new QLabel(this)),
      command1_(new QPushButton(this)) {
  // Without a current menu entry mode_ and caption_ keep their initial values. The key is put in
  // upper case because modes are compared exactly.
  if (const auto& current = shell::menuState().current) {
    mode_ = current->key.toUpper();
    caption_ = core::PullAmpersand(current->Caption);
  }
  // The index of a button is also the command number that cmdOKEnd_Click gets, so the two must be
  // changed together. Button 0 belongs to the grant frame and button 2 to the marking frame; they
  // are hidden along with their frames.
  for (int i = 0; i < 9; ++i) {
    QWidget* owner = i == 0 ? static_cast<QWidget*>(ssFrame1_) : i == 2 ? static_cast<QWidget*>(ssFrame2_) : this;
    buttons_[i] = new core::SkinnedButton(owner);
    buttons_[i]->setAutoDefault(false);
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { cmdOKEnd_Click(i); });
  }

  // Frames and their contents.
  {
    auto* l = new QHBoxLayout(ssFrame1_);
    l->addWidget(svBewBis_);
    l->addWidget(text0_);
    l->addWidget(buttons_[0]);
    auto* l2 = new QHBoxLayout(ssFrame2_);
    l2->addWidget(sivbLB1_);
    l2->addWidget(buttons_[2]);
    auto* l3 = new QVBoxLayout(fraFaellig_);
    l3->addWidget(chkErl_);
    l3->addWidget(chkBew_);
    l3->addWidget(ssCheck1_);
    auto* l4 = new QHBoxLayout(fraOutputOptions_);
    l4->addWidget(optShow_);
    l4->addWidget(optPrint_);
    l4->addWidget(lblNrOfCopies_);
    l4->addWidget(txtNrOfCopies_);
    auto* l5 = new QGridLayout(fraDeadlines_);
    l5->addWidget(lblTaxPeriod_, 0, 0);
    l5->addWidget(txtTaxPeriod_, 0, 1);
    l5->addWidget(lblExtendUntil_, 1, 0);
    l5->addWidget(txtExtendUntil_, 1, 1);
    l5->addWidget(lblExpeditionDate_, 2, 0);
    l5->addWidget(txtExpeditionDate_, 2, 1);
    l5->addWidget(chkSpeichern_, 3, 0, 1, 2);
    auto* l6 = new QVBoxLayout(ssFrame3_);
    for (QWidget* w : {static_cast<QWidget*>(ssOption2_), static_cast<QWidget*>(ssOption1_),
                       static_cast<QWidget*>(ssOption3_), static_cast<QWidget*>(optWeb_),
                       static_cast<QWidget*>(chkEmail_)})
      l6->addWidget(w);
  }
  auto* top = new QHBoxLayout;
  top->addWidget(lblSpalte_);
  top->addWidget(combo1_, 1);
  top->addWidget(lblSuche_);
  top->addWidget(search_, 1);
  top->addStretch(2);
  auto* frames = new QHBoxLayout;
  for (QWidget* w : {static_cast<QWidget*>(fraFaellig_), static_cast<QWidget*>(fraOutputOptions_),
                     static_cast<QWidget*>(fraDeadlines_), static_cast<QWidget*>(ssFrame3_),
                     static_cast<QWidget*>(ssFrame1_), static_cast<QWidget*>(ssFrame2_)})
    frames->addWidget(w, 0, Qt::AlignTop);
  frames->addStretch(1);
  auto* templ = new QHBoxLayout;
  templ->addWidget(cboKanton_);
  templ->addWidget(lblVorlage_, 1);
  templ->addWidget(buttons_[8]);
  templ->addWidget(buttons_[7]);
  auto* row = new QHBoxLayout;
  row->addWidget(command1_);
  row->addStretch(1);
  // The order of display differs from the command numbers: 6, 4, 5, 3, 1 from left to right.
  for (int i : {6, 4, 5, 3, 1}) row->addWidget(buttons_[i]);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_, 1);
  layout->addLayout(frames);
  layout->addLayout(templ);
  layout->addLayout(row);

  view_->setHorizontalHeader(header_);
  view_->setModel(grid_.get());
  view_->setItemDelegate(new FristenDelegate(*this, view_));
  view_->verticalHeader()->hide();
  view_->verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 6);
  view_->setSelectionBehavior(QAbstractItemView::SelectRows);
  view_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // The view opens no editor by itself. GridClick decides through OpensEditor and then calls
  // edit(), which works in spite of this setting.
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->setWordWrap(false);
  view_->setMouseTracking(true);
  // Mouse events of a table view arrive at its viewport, so the filter has to sit there to see
  // presses and releases.
  view_->viewport()->installEventFilter(this);
  search_->installEventFilter(this);

  connect(header_, &shell::BrowserHeader::captionClicked, this, [this](int column) {
    // A column missing from the box leaves the box unchanged. setCurrentIndex does not emit
    // activated, so Combo1_Click must be called by hand to sort and to move the search.
    const int index = combo1_->findData(column);
    if (index >= 0) combo1_->setCurrentIndex(index);
    Combo1_Click();
  });
  connect(header_, &shell::BrowserHeader::filterRequested, this, [this](int column) {
    QMenu menu(this);
    for (const QString& item : FilterListe(column)) {
      // A blank filter item gets a visible line in the menu, while the action's data keeps the
      // exact item. The data, not the menu text, goes to chooseFilter.
      QAction* action = menu.addAction(item.trimmed().isEmpty() ? QStringLiteral(" ") : item);
      action->setData(item);
    }
    const QPoint below = header_->mapToGlobal(QPoint(header_->sectionViewportPosition(column), header_->height()));
    if (QAction* chosen = menu.exec(below)) chooseFilter(column, chosen->data().toString());
  });
  connect(header_, &QHeaderView::sectionResized, this, [this] {
    // Widths are stored only after the first activation, so that resizing during the build-up does
    // not overwrite the user's stored widths. They are kept in twips, and a hidden column is
    // written as 0.
    if (firstActivationRun_) writeReg("SpaltenBreiteFrist", [this] {
        const core::Twips twips(*this);
        std::vector<int> widths;
        for (int c = 0; c < grid_->columns(); ++c)
          widths.push_back(view_->isColumnHidden(c) ? 0 : twips.fromPixelsX(header_->sectionSize(c)));
        return GespeicherteBreiten(widths);
      }());
  });
  connect(combo1_, &QComboBox::activated, this, [this] { Combo1_Click(); });
  connect(cboKanton_, &QComboBox::activated, this, [this] {
    if (mode_ == modus::BESTIMMTERKUNDE) VorlageAnzeigen();
  });
  // textEdited reports typing but not setText or clear, so restoring the stored search text or
  // changing the column does not start a search.
  connect(search_, &QLineEdit::textEdited, this, [this](const QString& t) { search(t); });
  connect(command1_, &QPushButton::clicked, this, [this] { showHelp(); });
  // clicked is emitted for the user's clicks and not for setChecked, so setting a box in code does
  // not filter the rows again.
  for (QCheckBox* box : {chkErl_, chkBew_, ssCheck1_})
    connect(box, &QCheckBox::clicked, this, [this] { FilterAnwenden(); });
  connect(ssOption2_, &QRadioButton::clicked, this, [this] {
    setAusgabe(Ausgabe::ListeProBehoerde);
    const core::Projekt& p = core::gProjekt();
    // For canton ZG the leaflet appears whenever this option is clicked, as long as the registry
    // value is not "1". The same value name is handed to the message window with its check box.
    if (p.Kanton() == QLatin1String("ZG") &&
        core::ReadRegValue(core::regKeys().gRegKeyKanton, QStringLiteral("MerkblattFristen"), QString()) !=
            QLatin1String("1")) {
      platform::RtfMessage message;
      message.fileName = QStringLiteral("MerkblattFristen_") + p.Kanton() + QStringLiteral(".RTF");
      message.caption = text("Hinweis");
      message.ownWindow = true;
      message.showCheckBox = true;
      message.registryValueName = QStringLiteral("MerkblattFristen");
      message.owner = this;
      core::ShowRtfMessage(message);
    }
  });
  connect(ssOption1_, &QRadioButton::clicked, this, [this] { setAusgabe(Ausgabe::BriefProKunde); });
  connect(ssOption3_, &QRadioButton::clicked, this, [this] { setAusgabe(Ausgabe::Datei); });
  connect(optWeb_, &QRadioButton::clicked, this, [this] {
    const core::Projekt& p = core::gProjekt();
    const QDate today = platform::clock::today();
    const QDate from(p.Year(), 2, 1);
    const QDate to(p.Year(), 3, 31);
    // Both end days count: for program year 2024 the option works from 01.02.2024 to 31.03.2024.
    // Internal mode ignores the period. Outside it, the message is shown and the choice goes back
    // to the list per authority, because the click has already checked the online button.
    if ((today >= from && today <= to) || core::runState().gInternalMode) {
      setAusgabe(Ausgabe::Online);
      return;
    }
    const QString year = p.YearFmt();
    platform::dialogs().msgBoxVLM(
        QStringLiteral("Aufgrund der vorgängig erforderlichen Mitteilungen der Steuerpflichten durch die Gemeinden "
                       "wird die gebündelte online-Fristerstreckung am 01.02.") +
            year + QStringLiteral(" aufgeschaltet. Die Fristerstreckungsgesuche können anschliessend bis 31.03.") + year +
            QStringLiteral(" elektronisch eingereicht werden."),
        0, p.Caption);
    setAusgabe(Ausgabe::ListeProBehoerde);
  });
  connect(text0_, &QLineEdit::editingFinished, this, [this] {
    QString entry = text0_->text();
    if (entry.trimmed().isEmpty()) return;
    // "C" is passed in as the answer for an invalid date, so comparing with it detects the
    // failure. The box is then emptied; a valid entry is replaced by its normalised form.
    const QString date = core::Is_Datum(entry, false, QStringLiteral("C"), QStringLiteral("DD.MM.YYYY"), 1);
    text0_->setText(date == QLatin1String("C") ? QString() : date);
  });
  Form_Load();
}

frmBlaetternFristen::~frmBlaetternFristen() = default;

QString frmBlaetternFristen::menuCaption() const { return caption_; }

QString frmBlaetternFristen::lblVorlage() const { return lblVorlage_->text(); }

// Online and Keine both lead to the online button through the default branch.
QRadioButton& frmBlaetternFristen::option(Ausgabe which) const {
  switch (which) {
    case Ausgabe::ListeProBehoerde:
      return *ssOption2_;
    case Ausgabe::BriefProKunde:
      return *ssOption1_;
    case Ausgabe::Datei:
      return *ssOption3_;
    default:
      return *optWeb_;
  }
}

// A name that matches none of the five tested gives ssFrame3_, so a misspelt name goes unnoticed.
QGroupBox& frmBlaetternFristen::frame(const char* name) const {
  const QString n = QLatin1String(name);
  if (n == QLatin1String("SSFrame1")) return *ssFrame1_;
  if (n == QLatin1String("ssFrame2")) return *ssFrame2_;
  if (n == QLatin1String("fraFaellig")) return *fraFaellig_;
  if (n == QLatin1String("fraOutputOptions")) return *fraOutputOptions_;
  if (n == QLatin1String("fraDeadlines")) return *fraDeadlines_;
  return *ssFrame3_;
}

// Sets the choice and the buttons together. In request mode it also disables the preview for file
// and online output, renames the main button and shows the matching template.
void frmBlaetternFristen::setAusgabe(Ausgabe choice) {
  ausgabe_ = choice;
  // An exclusive group does not let its checked button be unchecked. Switching exclusivity off for
  // the moment allows Keine to leave all four unchecked. setChecked does not emit clicked, so the
  // click handlers do not call back into this method.
  for (QRadioButton* b : {ssOption2_, ssOption1_, ssOption3_, optWeb_}) b->setAutoExclusive(false);
  ssOption2_->setChecked(choice == Ausgabe::ListeProBehoerde);
  ssOption1_->setChecked(choice == Ausgabe::BriefProKunde);
  ssOption3_->setChecked(choice == Ausgabe::Datei);
  optWeb_->setChecked(choice == Ausgabe::Online);
  for (QRadioButton* b : {ssOption2_, ssOption1_, ssOption3_, optWeb_}) b->setAutoExclusive(true);
  if (mode_ == modus::BESTIMMTERKUNDE) {
    buttons_[3]->setEnabled(choice != Ausgabe::Datei && choice != Ausgabe::Online);
    buttons_[1]->setText(text(choice == Ausgabe::Online  ? "btnUebermitteln"
                              : choice == Ausgabe::Datei ? "btnSpeichern"
                                                         : "btnFertigstellen"));
    VorlageAnzeigen();
  }
}

// Loads rows and settings in a fixed order: the grid first, because columns, filters and the
// search list depend on it, then the stored options, and Form_Activate at the end to apply them to
// the window. Commands that store settings must not run before the options have been read.
void frmBlaetternFristen::Form_Load() {
  const core::Projekt& p = core::gProjekt();
  platform::dialogs().setBusy(true);
  shell::ApplyDialogSkin(*this, *background_);
  setWindowFlag(Qt::MSWindowsFixedSizeDialogHint, false);
  cboKanton_->clear();
  cboKanton_->addItems(KantonListe());
  cboKanton_->setCurrentText(p.Kanton());
  try {
    // FilterListe uses lists 0 and 1, ChoosePerson the plain lists 2 and 3; the even ones belong
    // to Sachbearbeiter. The assignment happens after all four queries have succeeded. On a
    // database error the lists stay as they were and the window still opens.
    personLists_ = {PersonenAuswahlliste(QStringLiteral("A_Sachbearbeiter"), false),
                    PersonenAuswahlliste(QStringLiteral("A_Mandatsleiter"), false),
                    PersonenAuswahlliste(QStringLiteral("A_Sachbearbeiter"), true),
                    PersonenAuswahlliste(QStringLiteral("A_Mandatsleiter"), true)};
  } catch (const core::Error&) {
  }
  filterSet_ = false;
  // The tax period is the year before the program year, for example 2023 in program year 2024.
  txtTaxPeriod_->setText(QString::number(p.Year() - 1));
  // Remembered because a command may load another representative's fields; done() puts the id and
  // the fields back.
  savedVertreterId_ = clients::gVertreterID();
  const QPixmap icon = picture(p.Kanton() + QStringLiteral(".ICO"));
  if (!icon.isNull()) setWindowIcon(icon);
  command1_->setIcon(picture(QStringLiteral("hilfe.ico")));
  header_->setArrows(picture(QStringLiteral("Pfeilblau.ICO")), picture(QStringLiteral("Pfeilrot.ICO")));

  shownCount_ = 0;
  FristenGridLaden();

  ssFrame3_->setTitle(text("Ausdruckmodus"));
  ssOption2_->setText(text("Liste pro Behörde"));
  ssOption1_->setText(text("Brief pro Kunde"));
  const QString kt = p.Kanton();
  if (kt == QLatin1String("BS") || kt == QLatin1String("VD") || kt == QLatin1String("VS"))
    ssOption3_->setText(text("ExcelDatei"));
  else if (kt == QLatin1String("ZH"))
    ssOption3_->setText(QStringLiteral("Als .csv-Datei speichern"));
  else
    ssOption3_->setText(text("Datei Sepichern"));
  fraOutputOptions_->setTitle(text("Ausgabemodus"));
  optShow_->setText(text("Bildschirm"));
  optPrint_->setText(text("Drucker"));
  optShow_->setChecked(true);
  lblNrOfCopies_->setText(text("Anzahl Kopien"));
  text0_->setText(QStringLiteral("31.12.") + p.YearFmt());
  buttons_[2]->setText(text("btnMarkieren"));
  buttons_[4]->setText(text("btnAlleMark"));
  buttons_[5]->setText(text("btnMarkierung"));
  buttons_[7]->setText(text("mnuVorlBrief"));

  if (mode_ == modus::BEWILL || mode_ == modus::FAELLIG) FilterAnwenden();
  FristenGridFormat();
  fillSearchList();

  // The stored options: of the three exclusive ones the last read as "1" is chosen.
  const bool zgGe = kt == QLatin1String("ZG") || kt == QLatin1String("GE");
  // Later tests override earlier ones. With nothing stored in canton BE, the list is chosen first
  // and then the file, as OptionExcel defaults to "1" there. applyCantonOptions later drops the
  // file, which BE does not offer, and request mode ends with the letter per client. In ZG and GE
  // that default is "0", so the list remains.
  Ausgabe choice = Ausgabe::Keine;
  if (OptionGesetzt(reg("BriefvorlageFrist", QStringLiteral("1")))) choice = Ausgabe::ListeProBehoerde;
  if (OptionGesetzt(reg("OptionExcel", zgGe ? QStringLiteral("0") : QStringLiteral("1")))) choice = Ausgabe::Datei;
  chkEmail_->setChecked(OptionGesetzt(reg("CheckEmail", QStringLiteral("1"))));
  if (OptionGesetzt(reg("WebService", QStringLiteral("0")))) choice = Ausgabe::Online;
  // Set directly rather than through setAusgabe, since the choice has not yet been checked against
  // the canton. Form_Activate does that and then updates the buttons.
  ausgabe_ = choice;
  filterFrist_ = reg("FilterFrist", kt);
  const QString searchText = reg("Kd_SuchwortFrist", QString());
  const int column = SuchSpalte(reg("Kurz_NrFrist", QStringLiteral("13")));
  // A stored column that is hidden in this mode is not in the box; the first entry is used
  // instead.
  const int index = combo1_->findData(column);
  combo1_->setCurrentIndex(index >= 0 ? index : 0);
  // Has to run before the search text is restored, because a change of search column clears the
  // box.
  Combo1_Click();
  if (!searchText.trimmed().isEmpty()) search_->setText(searchText);

  // These modes start by running command 4, AlleMarkieren. The command path also writes all
  // settings to the registry, so it must come after they have been read; earlier it would
  // overwrite them with the window's initial values.
  if (!inAny(mode_, {&modus::BESTIMMTERKUNDE, &modus::FRISTENLOESCHEN, &modus::EMPFANGSEL, &modus::KORREKTUR_DATUM}))
    cmdOKEnd_Click(4);

  // Extend until: the "v1" date of the canton's normal rule, else 31.12. of the program year.
  if (txtExtendUntil_->text().trimmed().isEmpty()) {
    QString art = QStringLiteral("normal");
    QString name = QStringLiteral("v1");
    QString ende;
    QString until = core::GetFristRegel(false, false, kt, art, name, 0, ende);
    // A rule that gives no valid date in day, month, year form is replaced by the last day of the
    // program year.
    if (!QDate::fromString(until, QStringLiteral("dd.MM.yyyy")).isValid()) until = QStringLiteral("31.12.") + p.YearFmt();
    txtExtendUntil_->setText(until);
  }
  txtExpeditionDate_->setText(platform::clock::today().toString(QStringLiteral("dd.MM.yyyy")));
  txtNrOfCopies_->setText(QStringLiteral("1"));

  QSize size(1250, 720);
  // Takes 95 percent of the main window's width and 80 percent of its height: 1600 by 1000 gives
  // 1520 by 800. Without a visible main window the fixed size applies.
  if (QWidget* main = shell::loadedMenuMdi(); main && main->isVisible())
    size = QSize(main->width() * 95 / 100, main->height() * 80 / 100);
  resize(size);
  // Called directly, because changeEvent ignores activations until the window has been shown once.
  Form_Activate();
  platform::dialogs().setBusy(false);
}

// Replaces the rows of the grid and brings captions and hidden rows into line with them. The
// caller formats and filters afterwards.
void frmBlaetternFristen::FristenGridLaden() {
  try {
    // The office:: prefix selects the free function; without it the name would mean this member.
    // rulesTold_ stays true once a load has found the rules unreadable and is passed on inverted,
    // so later loads know that this has been dealt with.
    FristenLadung ladung = office::FristenGridLaden(14, mode_, !rulesTold_);
    rulesTold_ = rulesTold_ || ladung.rulesUnreadable;
    grid_->setRows(FristenSpaltenZahl(mode_), std::move(ladung.rows));
    // Due dates worked out during loading are written back at once, before the user can edit.
    if (ladung.dueDateComputed) FristenSpeichern(*grid_, mode_, true);
  } catch (const core::Error& error) {
    // After a failure the grid is empty but still has the columns of the mode, so captions, widths
    // and filters can be applied as usual.
    grid_->setRows(FristenSpaltenZahl(mode_), {});
    platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()), 0,
                                  core::gProjekt().Caption);
  }
  QStringList captions;
  for (int c = 0; c < grid_->columns(); ++c) captions << SpaltenTitel(c);
  grid_->setCaptions(captions);
  syncHiddenRows();
}

// Applies the stored widths and filters, the group headings and the hidden columns. It runs at
// loading and at each later activation of the window, and it takes widths and filters from the
// registry, so a change that has not been stored is lost here.
void frmBlaetternFristen::FristenGridFormat() {
  const int columns = grid_->columns();
  const std::vector<int> widths = FristenSpaltenBreiten(reg("SpaltenBreiteFrist", QString()), columns);
  const core::Twips twips(*this);
  {
    // Without the blocker each resized section would signal, and the handler would store a mixture
    // of old and new widths.
    const QSignalBlocker blocker(header_);
    // The width is at least one pixel even where 0 was stored; hiding columns is done separately
    // further down.
    for (int c = 0; c < columns; ++c) header_->resizeSection(c, std::max(1, twips.toPixelsX(widths[c])));
  }
  if (const auto stored = GespeicherteFilter(reg("FilterGridFristen", QString()), columns)) {
    // Filters exist from column 3 on; the positions before it are not read back.
    for (int c = 3; c < columns; ++c) grid_->setFilter(c, stored->at(c));
  } else {
    grid_->resetFilters();
  }
  if (grid_->rowCount() > 0) {
    FilterAnwenden();
    // When no row is left, the column filters are reset and the rows filtered once more, so that
    // an old stored filter does not open the window on an empty grid. The three check boxes still
    // apply.
    if (shownCount_ == 0) {
      grid_->resetFilters();
      FilterAnwenden();
    }
  } else {
    refreshCaption();
  }
  // Group headings over their columns.
  std::vector<shell::HeaderGroup> groups;
  const bool empfang = mode_ == modus::EMPFANGSEL;
  for (int c = 4; c < columns; ++c) {
    QString title = SpaltenGruppe(c);
    if (empfang && c >= 13 && c <= 18) title.clear();
    if (title.trimmed().isEmpty()) continue;
    // Neighbouring columns with the same title grow into one group. If 16, 17 and 18 share a
    // title, the result is one group from 16 to 18. A column without a title or with another one
    // in between starts a new group.
    if (!groups.empty() && groups.back().title == title && groups.back().last == c - 1) groups.back().last = c;
    else groups.push_back({c, c, title});
  }
  header_->setGroups(groups);
  for (int c = 0; c < columns; ++c) {
    // Columns 1 to 3 and the last one hold values the code needs but the user does not see. The
    // receipt mode also hides 14 to 18.
    bool hidden = (c >= 1 && c <= 3) || c == columns - 1;
    if (empfang && c >= 14 && c <= 18) hidden = true;
    view_->setColumnHidden(c, hidden);
  }
  if (empfang)
    for (int r = 0; r < grid_->rowCount(); ++r)
      for (int c = 14; c <= 18; ++c) grid_->setCell(r, c, QString());
  header_->viewport()->update();
}

// Remembers the column number rather than the position in the box, because positions shift when
// other columns are hidden. Each entry carries its column number as data.
void frmBlaetternFristen::fillSearchList() {
  const int current = combo1_->currentData().isValid() ? combo1_->currentData().toInt() : grid_->searchColumn();
  combo1_->clear();
  for (int c = 3; c < grid_->columns(); ++c)
    if (!view_->isColumnHidden(c)) combo1_->addItem(grid_->caption(c), c);
  const int index = combo1_->findData(current);
  if (index >= 0) combo1_->setCurrentIndex(index);
}

// Makes the chosen column the one for searching and sorting.
void frmBlaetternFristen::Combo1_Click() {
  const QVariant data = combo1_->currentData();
  if (!data.isValid()) return;
  const int column = data.toInt();
  // The search text belonged to the previous column, so it is cleared on a change but kept when
  // the same column is sorted again.
  if (column != grid_->searchColumn()) search_->clear();
  grid_->setSearchColumn(column);
  grid_->sortByColumn(column);
  // Sorting moves the rows, while the view remembers hidden rows by position. Without this step
  // the wrong rows would be hidden.
  syncHiddenRows();
  // The focus is left alone until the window has been shown.
  if (firstActivationRun_) search_->setFocus();
  header_->viewport()->update();
}

// Jumps to the row findPrefix gives for the search column and scrolls it to the top. Without a
// match the current row stays where it is.
void frmBlaetternFristen::search(const QString& value) {
  const std::optional<int> row = grid_->findPrefix(value);
  if (!row) return;
  view_->setCurrentIndex(grid_->index(*row, grid_->searchColumn()));
  view_->scrollTo(grid_->index(*row, grid_->searchColumn()), QAbstractItemView::PositionAtTop);
}

// The grid decides which rows are hidden and returns how many are shown; view, title and header
// arrows are then updated from that. Call it after a change to a filter or one of the three boxes.
void frmBlaetternFristen::FilterAnwenden() {
  shownCount_ = grid_->FilterAnwenden({ssCheck1_->isChecked(), chkErl_->isChecked(), chkBew_->isChecked()});
  filterSet_ = grid_->filterSet();
  syncHiddenRows();
  refreshCaption();
  header_->viewport()->update();
}

void frmBlaetternFristen::syncHiddenRows() {
  // Painting is paused so that the view does not redraw for each row.
  view_->setUpdatesEnabled(false);
  for (int r = 0; r < grid_->rowCount(); ++r) view_->setRowHidden(r, grid_->isHidden(r));
  view_->setUpdatesEnabled(true);
}

// With twelve rows shown and a filter set, the German title ends in "(12 Steuererklärungen)
// **Filter gesetzt**".
void frmBlaetternFristen::refreshCaption() {
  QString title = caption_ + QStringLiteral(" (") + QString::number(shownCount_) + QLatin1Char(' ') +
                  text("Steuererklärungen") + QLatin1Char(')');
  if (filterSet_) title += QStringLiteral(" **") + text("Filter gesetzt") + QStringLiteral("**");
  setWindowTitle(title);
}

// The two person columns are served from the lists read at loading, preceded by the general
// choices. For other columns the grid supplies the items.
QStringList frmBlaetternFristen::FilterListe(int column) const {
  if (column == spalte::Sachbearbeiter || column == spalte::Mandatsleiter) {
    QStringList items = {clients::AllEntry(), clients::NonEmptyEntry() + QLatin1Char(' '), QStringLiteral(" ")};
    for (const auto& [id, name] : personItems(personLists_[column == spalte::Sachbearbeiter ? 0 : 1])) items << name;
    return items;
  }
  return grid_->filterItems(column);
}

void frmBlaetternFristen::chooseFilter(int column, const QString& value) {
  if (column < 3 || column >= grid_->columns()) return;
  grid_->setFilter(column, value);
  FilterAnwenden();
  // Stored at once, because FristenGridFormat reads the filters back when the window becomes
  // active again and would otherwise undo the choice.
  storeFilters();
}

void frmBlaetternFristen::storeFilters() {
  QStringList filters;
  // Position 0 is kept as an empty entry, so that the position in the stored list equals the
  // column number when it is read back.
  for (int c = 0; c < grid_->columns(); ++c) filters << (c == 0 ? QString() : grid_->filter(c));
  writeReg("FilterGridFristen", FilterText(filters));
}

// Says whether a click on the cell opens an editor, which happens in three modes. Columns 9 to 12
// open only on the first of neighbouring rows with the same return id: for ids 40, 40, 41 in rows
// 5 to 7 they open in rows 5 and 7, not in 6. The answer therefore depends on the current sorting.
bool frmBlaetternFristen::OpensEditor(int row, int column) const {
  if (!inAny(mode_, {&modus::BEWILL, &modus::EMPFANGSEL, &modus::FAELLIG})) return false;
  if (row < 0 || row >= grid_->rowCount()) return false;
  if (column >= 9 && column <= 12)
    return row == 0 || grid_->cell(row, spalte::ReturnId) != grid_->cell(row - 1, spalte::ReturnId);
  return column == 4 || (column >= 16 && column <= 21) || (column >= 24 && column <= 30) || column == 33;
}

// Handles a finished click or drag, where anchorRow is the row it started from. On a single row
// the editor columns open their editor; elsewhere the mark is changed. Marks are stored as "-1"
// and "0".
void frmBlaetternFristen::GridClick(int anchorRow, int row, int column) {
  // The call is deferred by the event filter, so the row is checked against the rows the grid has
  // now.
  if (row < 0 || row >= grid_->rowCount()) return;
  if (inAny(mode_, {&modus::BEWILL, &modus::EMPFANGSEL, &modus::FAELLIG}) && anchorRow == row) {
    if (OpensEditor(row, column)) view_->edit(grid_->index(row, column));
    // In an editor column the click ends here even when OpensEditor refused, as on the second row
    // of a return. Otherwise trying to edit would change the row's mark.
    if ((column >= 9 && column <= 12) || column == 4 || (column >= 16 && column <= 21) ||
        (column >= 24 && column <= 30) || column == 33)
      return;
  }
  if (anchorRow >= 0 && anchorRow != row && anchorRow < grid_->rowCount()) {
    // The anchor's state decides for the whole range; rows are not toggled one by one. Pressing on
    // unmarked row 3 and releasing on row 6 marks rows 3 to 6, whatever their marks were. Hidden
    // rows in between are left out, and the direction of the drag does not matter.
    const QString mark = grid_->isMarked(anchorRow) ? QStringLiteral("0") : QStringLiteral("-1");
    for (int r = std::min(anchorRow, row); r <= std::max(anchorRow, row); ++r)
      if (!grid_->isHidden(r)) grid_->setCell(r, spalte::Mark, mark);
    return;
  }
  grid_->setCell(row, spalte::Mark, grid_->isMarked(row) ? QStringLiteral("0") : QStringLiteral("-1"));
  view_->setCurrentIndex(grid_->index(row, spalte::Mark));
}

// Returns false to reject the entry, and on success replaces a date by its normalised form.
// Columns that are not date input pass unchecked, as do empty entries and leftover separators,
// which AfterEdit turns into an empty cell.
bool frmBlaetternFristen::ValidateEdit(int row, int column, QString& value) {
  if (row < 0 || !IsDatumEingabe(column)) return true;
  QString entry = value;
  if (entry.trimmed().isEmpty() || onlyDotsDashesBlanks(entry)) return true;
  // Form_Activate reads the filters back from the registry, so the current ones are written before
  // the date check.
  storeFilters();
  const QString date = core::Is_Datum(entry, false, QStringLiteral("C"), QStringLiteral("DD.MM.YYYY"), 1);
  if (date == QLatin1String("C") || date.isEmpty()) return false;
  value = date;
  return true;
}

void frmBlaetternFristen::AfterEdit(int row, int column) {
  if (row < 0 || row >= grid_->rowCount()) return;
  // An entry such as ". ." has no date in it and is stored as an empty text. The second test
  // avoids rewriting a cell that is already empty.
  if (onlyDotsDashesBlanks(grid_->cell(row, column)) && !grid_->cell(row, column).isEmpty())
    grid_->setCell(row, column, QString());
}

// Runs a typed value through the whole path: check, store in the grid, tidy up. A rejected value
// leaves the cell untouched. The database is not written here.
bool frmBlaetternFristen::EditCell(int row, int column, const QString& typed) {
  QString value = typed;
  if (!ValidateEdit(row, column, value)) return false;
  grid_->setCell(row, column, value);
  AfterEdit(row, column);
  return true;
}

// Person columns are saved to the database at once, unlike typed dates, which wait for
// FristenSpeichern. The cell gets the short name after SpalteSpeichern has succeeded, so grid and
// database agree. An id that is not in the list changes nothing.
void frmBlaetternFristen::ChoosePerson(int row, int column, const QString& id) {
  if (row < 0 || row >= grid_->rowCount()) return;
  const QString& list = personLists_[column == spalte::Sachbearbeiter ? 2 : 3];
  for (const auto& [itemId, name] : personItems(list))
    if (itemId == id.trimmed()) {
      if (SpalteSpeichern(grid_->cell(row, spalte::ReturnId).trimmed().toInt(), column, id))
        grid_->setCell(row, column, name);
      return;
    }
}

// Stores the window's settings and returns whether at least one shown row is marked. Marks on rows
// hidden by a filter do not count.
bool frmBlaetternFristen::EinstellungenSpeichern() {
  writeReg("Kurz_NrFrist", QString::number(grid_->searchColumn()));
  if (!filterFrist_.isEmpty()) writeReg("FilterFrist", filterFrist_);
  writeReg("Kd_SuchwortFrist", search_->text().trimmed());
  const core::Twips twips(*this);
  std::vector<int> widths;
  for (int c = 0; c < grid_->columns(); ++c)
    widths.push_back(view_->isColumnHidden(c) ? 0 : twips.fromPixelsX(header_->sectionSize(c)));
  writeReg("SpaltenBreiteFrist", GespeicherteBreiten(widths));
  storeFilters();
  // At most one of the three output values is written as "1", which lets Form_Load find the choice
  // again. The letter per client has no value of its own: it writes "0" three times and is read
  // back as Keine.
  writeReg("BriefvorlageFrist", ausgabe_ == Ausgabe::ListeProBehoerde ? QStringLiteral("1") : QStringLiteral("0"));
  writeReg("OptionExcel", ausgabe_ == Ausgabe::Datei ? QStringLiteral("1") : QStringLiteral("0"));
  writeReg("CheckEmail", chkEmail_->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  writeReg("WebService", ausgabe_ == Ausgabe::Online ? QStringLiteral("1") : QStringLiteral("0"));
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (!grid_->isHidden(r) && grid_->isMarked(r)) return true;
  return false;
}

// Fills the shared representative fields from the database. They are initialised before the query,
// so an id without a record does not leave them to the previous representative. Columns the field
// collection does not contain are skipped, and a database error is not reported.
void frmBlaetternFristen::FirmaLesen1(std::int32_t vertreterId) {
  try {
    clients::InitVertreterFelder();
    const auto row = LeseFeldZeile(QStringLiteral("A_Vertreter"),
                                   QStringLiteral("SELECT * FROM \"A_Vertreter\" WHERE \"VertreterID\" = ?"), {vertreterId});
    if (!row) return;
    core::Felder& felder = clients::gVertreterFelder();
    for (const auto& [name, value] : *row)
      if (felder.Contains(name)) felder.Item(name).Wert = value;
  } catch (const core::Error&) {
  }
}

// Loads the fields of the representative named in the column filter, so that output started
// afterwards uses them. Without a filter, or with the entry for all, the fields stay as they are;
// a name that is not found leads back to the representative remembered at loading.
void frmBlaetternFristen::VertreterFestlegen() {
  // The number of columns depends on the mode, so the column may be missing.
  if (grid_->columns() <= spalte::Vertreter) return;
  const QString value = grid_->filter(spalte::Vertreter).trimmed();
  if (value.isEmpty() || clients::IsAllEntry(value)) return;
  try {
    const auto rows = clients::take(clients::kundeDb().select(
        QStringLiteral("SELECT \"VertreterID\" FROM \"A_Vertreter\" WHERE \"VName\" = ?"), {core::fnEnDeCr(value)}));
    FirmaLesen1(rows.rows.empty() ? savedVertreterId_ : rows.rows.front().at(0).toInt());
  } catch (const core::Error&) {
  }
}

// Needed after a command has changed the database. Loading replaces the rows, so the layout and
// filters must be applied again after it, in this order.
void frmBlaetternFristen::reload() {
  view_->setUpdatesEnabled(false);
  FristenGridLaden();
  FristenGridFormat();
  FilterAnwenden();
  view_->setUpdatesEnabled(true);
}

// Carries out the command with the button's number; what it does depends on the mode. Before the
// command runs, the settings are stored and the representative's fields are set, because the
// commands may open other windows or print. Most commands that output or leave the window save the
// rows first and stop when that fails.
void frmBlaetternFristen::cmdOKEnd_Click(int index) {
  clients::returnContext().gStammdatenModus.clear();
  const bool anyMarked = EinstellungenSpeichern();
  VertreterFestlegen();
  switch (index) {
    case 0:
      if (mode_ == modus::BEWILL) {
        // The grant date is entered into the grid first and then saved with the rest of the rows.
        BewilligungEintragen(*grid_, text0_->text().trimmed());
        FristenSpeichern(*grid_, mode_, false);
      }
      return;
    case 1:
      if (mode_ == modus::BEWILL) {
        if (FristenSpeichern(*grid_, mode_, false).saved) {
          // Tells done() that the rows are already saved; otherwise it would save them a second
          // time.
          closing_ = true;
          accept();
        }
      } else if (mode_ == modus::FRISTENLOESCHEN) {
        LeereFristenBereinigen(*grid_, mode_);
        if (MarkierteFristenLoeschen(*grid_)) reload();
      } else if (mode_ == modus::KORREKTUR_DATUM) {
        LeereFristenBereinigen(*grid_, mode_);
        if (FristdatumNeuBerechnen(*grid_)) reload();
      } else if (mode_ == modus::BESTIMMTERKUNDE) {
        // Saving comes before the test for marked rows, so typed dates are kept even when the user
        // has marked nothing and just gets the message.
        if (!FristenSpeichern(*grid_, mode_, false).saved) return;
        if (!anyMarked)
          platform::dialogs().msgBoxVLM(text("Sie müssen zuerst eine Steuererklärung auswählen."), 0,
                                        core::gProjekt().Caption);
        else
          GesucheAusgeben(false);
      } else if (mode_ == modus::EMPFANGSEL) {
        if (LeereFristenBereinigen(*grid_, mode_)) PrintEmpfangsBriefe(*this);
      } else if (mode_ == modus::FAELLIG) {
        if (!FristenSpeichern(*grid_, mode_, false).saved) return;
        bool ok = false;
        // A text that is not a whole number, such as "2x" or an empty box, ends in the message
        // instead of being taken as 0.
        int copies = txtNrOfCopies_->text().trimmed().toInt(&ok);
        if (!ok) {
          platform::dialogs().msgBoxVLM(text("Anzahl Kopien") + QStringLiteral(": ") + text("msgGanzeZahl"), 0,
                                        core::gProjekt().Caption);
          return;
        }
        PrintFaelligListe(optShow_->isChecked(), *this, chkErl_->isChecked(), chkBew_->isChecked(),
                          ssCheck1_->isChecked(), copies);
      } else if (mode_ == modus::KUNDENLISTEDRUCK || mode_ == modus::KUNDENLISTESPEICHERN) {
        if (!FristenSpeichern(*grid_, mode_, false).saved) return;
        shell::commandState().gTemplateKind = 6;
        // An empty template path ends the command without output.
        if (ListenVorlageDesModus().isEmpty()) return;
        // The underscore is there because export is a reserved word in C++. The same call prints
        // or exports; afterwards only the export closes the window.
        const bool export_ = mode_ == modus::KUNDENLISTESPEICHERN;
        KundenlisteDrucken(export_ ? 1 : 0, *grid_);
        if (export_) {
          closing_ = true;
          accept();
        }
      }
      return;
    case 2:
      OffeneAntraegeMarkieren(*grid_);
      return;
    case 3:
      if (mode_ == modus::BESTIMMTERKUNDE) {
        GesucheAusgeben(true);
      } else if (mode_ == modus::BEWILL) {
        if (!FristenSpeichern(*grid_, mode_, false).saved) return;
        int copies = 0;
        // The first argument is the one the screen option supplies in the due-list mode, so the
        // list is always shown on screen here.
        PrintFaelligListe(true, *this, chkErl_->isChecked(), chkBew_->isChecked(), ssCheck1_->isChecked(), copies);
      } else {
        // In the remaining modes the button closes the window. reject() also passes through
        // done(), so the closing save takes place here too.
        reject();
      }
      return;
    case 4:
      AlleMarkieren(*grid_);
      return;
    case 5:
      MarkierungAufheben(*grid_);
      return;
    case 6:
      if (mode_ == modus::KUNDENLISTEDRUCK || mode_ == modus::KUNDENLISTESPEICHERN)
        shell::commandState().gTemplateKind = 6;
      else if (mode_ == modus::FAELLIG || mode_ == modus::BEWILL)
        shell::commandState().gTemplateKind = 7;
      else
        return;
      if (!ListenVorlageDesModus().isEmpty()) shell::officeTargets().frmVorlageListe();
      return;
    case 7:
      if (mode_ == modus::BESTIMMTERKUNDE) {
        if (ausgabe_ == Ausgabe::ListeProBehoerde) {
          shell::commandState().gTemplateKind = 1;
        } else {
          // The canton is handed over for the time the editor is open and cleared afterwards, so
          // that a later opening from elsewhere does not take it over.
          shell::commandState().gVorlageKanton = cboKanton_->currentText();
          shell::commandState().gTemplateKind = 0;
        }
        shell::officeTargets().frmRtfEditor();
        shell::commandState().gVorlageKanton.clear();
        // Refreshes the displayed path after the editor closes.
        VorlageAnzeigen();
      } else {
        shell::commandState().gTemplateKind = 3;
        shell::officeTargets().frmRtfEditor();
      }
      return;
    case 8:
      VorlageWaehlen();
      return;
    default:
      return;
  }
}

// Sends the marked requests, or their preview, down the route FristGesuchWeg picks from the canton
// and the chosen output. Both the main button and the preview button end here, so a new route
// needs handling for both values of preview.
void frmBlaetternFristen::GesucheAusgeben(bool preview) {
  const QString kanton = core::gProjekt().Kanton();
  const bool datei = ausgabe_ == Ausgabe::Datei;
  switch (FristGesuchWeg(kanton, preview, datei, chkEmail_->isChecked(), ausgabe_ == Ausgabe::Online)) {
    case GesuchWeg::ExportBS:
      ExportFristenBS(preview, *this, true);
      return;
    case GesuchWeg::ExportVS:
      ExportFristenVS(preview, *this, true);
      return;
    case GesuchWeg::Kanton:
      // The number of copies is not checked in this mode: a text that is not a number is passed on
      // as 0.
      FristExportKanton(preview, this, ausgabe_ == Ausgabe::ListeProBehoerde, txtNrOfCopies_->text().trimmed().toInt(),
                        false, kanton, datei);
      return;
    case GesuchWeg::Briefe:
      PrintFristGesuche(preview, *this, ausgabe_ == Ausgabe::ListeProBehoerde, true);
      return;
  }
}

// Gives the list template for the mode: one registry value for the two client-list modes, another
// for the rest. The default file carries the language digit, so digit 1 leads to
// VorlageKunden1.grd.
QString frmBlaetternFristen::ListenVorlageDesModus() const {
  const bool kunden = mode_ == modus::KUNDENLISTEDRUCK || mode_ == modus::KUNDENLISTESPEICHERN;
  return ListenVorlagePfad(kunden ? QStringLiteral("FileNameKundenListe") : QStringLiteral("FileNameFaelligListe"),
                           clients::GetVorlagePfad() +
                               (kunden ? QStringLiteral("VorlageKunden") : QStringLiteral("VorlageFaellig")) +
                               SprachZiffer() + QStringLiteral(".grd"));
}

// Lets the user choose another template of the kind that suits the mode and shows its path.
// gTemplateKind has to be set before each chooser opens.
void frmBlaetternFristen::VorlageWaehlen() {
  const bool brief = mode_ == modus::BESTIMMTERKUNDE || mode_ == modus::EMPFANGSEL;
  const QString prefix = text(brief ? "Aktuelle Briefvorlage" : "Aktuelle Vorlage");
  QString current = lblVorlage_->text();
  // The label is the only place the window keeps the current path, so it is cut out from behind
  // the prefix. "Aktuelle Vorlage" has 16 characters, so the path starts at position 17. A label
  // with another beginning gives no current path.
  current = current.startsWith(prefix + QLatin1Char(' ')) ? current.mid(prefix.size() + 1) : QString();
  auto& state = shell::commandState();
  QString chosen;
  if (mode_ == modus::BESTIMMTERKUNDE) {
    const bool liste = ausgabe_ == Ausgabe::ListeProBehoerde;
    state.gTemplateKind = liste ? 1 : 0;
    // The canton matters for the letter per client only; the list template is the same for all.
    chosen = core::ChooseRtfTemplateFile(false, current, liste ? QString() : cboKanton_->currentText());
  } else if (mode_ == modus::EMPFANGSEL) {
    state.gTemplateKind = 3;
    chosen = core::ChooseRtfTemplateFile(false, current, QString());
    // Also an empty answer is kept: the default template applies again.
    core::WriteRegValue(platform::Hive::CurrentUser, core::regKeys().gRegKeyRoot,
                        QStringLiteral("FileNameEMPFANGSELJ"), chosen);
  } else {
    state.gTemplateKind =
        mode_ == modus::KUNDENLISTEDRUCK || mode_ == modus::KUNDENLISTESPEICHERN ? 6 : 7;
    chosen = core::ChooseGridListFile(false, current);
  }
  // An empty answer leaves the path on display unchanged.
  if (!chosen.trimmed().isEmpty()) lblVorlage_->setText(prefix + QLatin1Char(' ') + chosen);
}

// Stores the settings and then the rows. In the three modes with editors the rows are saved in
// full; in the others LeereFristenBereinigen is enough, as no cell can be edited there. False
// tells done() to keep the window open.
bool frmBlaetternFristen::closingSave() {
  EinstellungenSpeichern();
  bool saved = true;
  if (inAny(mode_, {&modus::BEWILL, &modus::EMPFANGSEL, &modus::FAELLIG}))
    saved = FristenSpeichern(*grid_, mode_, false).saved;
  else
    saved = LeereFristenBereinigen(*grid_, mode_);
  return saved;
}

void frmBlaetternFristen::done(int result) {
  // A failed save keeps the window open, so that nothing typed is lost.
  if (!closing_ && !closingSave()) return;
  // VertreterFestlegen may have loaded another representative for the filter; the id and the
  // fields of the earlier one are put back before the window closes.
  clients::gVertreterID() = savedVertreterId_;
  FirmaLesen1(savedVertreterId_);
  QDialog::done(result);
}

// Help exists for three modes; in the others the button does nothing.
void frmBlaetternFristen::showHelp() {
  const char* file = mode_ == modus::BESTIMMTERKUNDE ? "FristenAuswahl.RTF"
                     : mode_ == modus::EMPFANGSEL    ? "Bestätigung.RTF"
                     : mode_ == modus::BEWILL        ? "FristEintrag.RTF"
                                                     : nullptr;
  if (!file) return;
  // When the help closes and this window becomes active again, the filters are read back from the
  // registry.
  storeFilters();
  platform::RtfMessage message;
  message.fileName = QString::fromUtf8(file);
  message.caption = windowTitle();
  message.ownWindow = true;
  message.owner = this;
  core::ShowRtfMessage(message);
}

// Shows the outputs the canton offers and corrects a stored choice that is not among them. It must
// run before applyModeLayout, which applies ausgabe_ again in request mode.
void frmBlaetternFristen::applyCantonOptions() {
  const core::Projekt& p = core::gProjekt();
  const QString kt = p.Kanton();
  chkEmail_->setText(text("btnperEmail"));
  optWeb_->setText(text("mnuEvoi"));
  const bool zh = kt == QLatin1String("ZH");
  const bool geZg = kt == QLatin1String("GE") || kt == QLatin1String("ZG");
  const bool bsVs = kt == QLatin1String("BS") || kt == QLatin1String("VS");
  const bool vd = kt == QLatin1String("VD");
  chkEmail_->setVisible(geZg);
  // For VD, BS and VS the box is hidden but keeps its value, which still goes into the choice of
  // route. For cantons outside this group a stored check is removed.
  if (!geZg && !vd && !bsVs) chkEmail_->setChecked(false);
  ssOption3_->setVisible(zh || geZg || bsVs);
  optWeb_->setVisible(zh);
  optWeb_->setEnabled(zh && p.eFiling);
  Ausgabe choice = ausgabe_;
  // isVisibleTo asks whether the button would be visible if its frame were. isVisible would be
  // false for everything while the window is still being built, and each stored file or online
  // choice would be lost.
  if (!ssOption3_->isVisibleTo(ssFrame3_) && choice == Ausgabe::Datei) choice = Ausgabe::Keine;
  if (!optWeb_->isVisibleTo(ssFrame3_) && choice == Ausgabe::Online) choice = Ausgabe::Keine;
  // Where neither file nor online output exists, request mode must still end with a choice, so
  // Keine becomes the letter per client.
  if (mode_ == modus::BESTIMMTERKUNDE && !ssOption3_->isVisibleTo(ssFrame3_) && !optWeb_->isVisibleTo(ssFrame3_) &&
      choice != Ausgabe::ListeProBehoerde && choice != Ausgabe::BriefProKunde)
    choice = Ausgabe::BriefProKunde;
  setAusgabe(choice);
}

void frmBlaetternFristen::applyModeLayout() {
  // One row per mode: the frames to show, the texts of buttons 1, 0 and 3 in that order, and
  // whether buttons 6, 7 and 8 are visible. A new mode needs a row here as well as its branches in
  // cmdOKEnd_Click.
  const struct {
    const QString* mode;
    bool bewill, marking, faellig, output, deadlines, request;
    const char* b1;
    const char* b0;
    const char* b3;
    bool b6, b7, b8;
  } layouts[] = {
      {&modus::BEWILL, true, true, true, false, false, false, "btnSchliessen", "btnEintragen", "btnDruckFällig", true,
       false, false},
      {&modus::EMPFANGSEL, false, false, false, true, false, false, "btnDrucken", "btnAbbrechen", "btnSchliessen",
       false, true, true},
      {&modus::FAELLIG, false, false, true, true, false, false, "btnDrucken", "btnAbbrechen", "btnAbbrechen", true,
       false, true},
      {&modus::BESTIMMTERKUNDE, false, false, false, true, true, true, "btnFertigstellen", "btnAbbrechen",
       "btnVoransicht", false, true, true},
      {&modus::FRISTENLOESCHEN, false, false, false, false, false, false, "btnLoeschen", "btnAbbrechen",
       "btnSchliessen", false, false, false},
      {&modus::KORREKTUR_DATUM, false, false, false, false, false, false, "btnAktualisieren", "btnAbbrechen",
       "btnSchliessen", false, false, false},
      {&modus::KUNDENLISTEDRUCK, false, false, false, false, false, false, "btnDrucken", "btnAbbrechen",
       "btnAbbrechen", true, false, true},
      {&modus::KUNDENLISTESPEICHERN, false, false, false, false, false, false, "btnExportieren", "btnAbbrechen",
       "btnAbbrechen", true, false, true},
  };
  const auto* layout = std::find_if(std::begin(layouts), std::end(layouts), [&](const auto& l) { return *l.mode == mode_; });
  // An unknown mode gets the layout of FRISTENLOESCHEN by its position, so inserting a row before
  // it changes this fallback. The delete command itself still compares the mode and does nothing
  // for an unknown one.
  if (layout == std::end(layouts)) layout = &layouts[4];
  ssFrame1_->setVisible(layout->bewill);
  ssFrame2_->setVisible(layout->marking);
  fraFaellig_->setVisible(layout->faellig);
  fraOutputOptions_->setVisible(layout->output);
  // Request mode uses the frame for the number of copies alone.
  optShow_->setVisible(mode_ != modus::BESTIMMTERKUNDE);
  optPrint_->setVisible(mode_ != modus::BESTIMMTERKUNDE);
  fraDeadlines_->setVisible(layout->deadlines);
  ssFrame3_->setVisible(layout->request);
  // Hidden for all modes first; in request mode the setAusgabe call at the end shows it again when
  // a letter template is in use.
  cboKanton_->setVisible(false);
  buttons_[1]->setText(text(layout->b1));
  buttons_[0]->setText(text(layout->b0));
  buttons_[3]->setText(text(layout->b3));
  buttons_[6]->setText(text("mnuKundenListeVorlage"));
  buttons_[6]->setVisible(layout->b6);
  buttons_[7]->setVisible(layout->b7);
  buttons_[8]->setVisible(layout->b8);
  if (mode_ == modus::BEWILL || mode_ == modus::FAELLIG) {
    fraFaellig_->setTitle(text("Fälligkeitsliste"));
    chkErl_->setText(text("nur nicht erledigte"));
    chkBew_->setText(text("nur nicht bewilligte"));
  }
  if (mode_ == modus::EMPFANGSEL || mode_ == modus::FAELLIG) txtNrOfCopies_->setText(QStringLiteral("1"));
  const QString folder = clients::GetVorlagePfad();
  const QString digit = SprachZiffer();
  QString label;
  if (mode_ == modus::EMPFANGSEL)
    label = text("Aktuelle Briefvorlage") + QLatin1Char(' ') +
            core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("FileNameEMPFANGSELJ"),
                               folder + QStringLiteral("Empfang") + digit + QStringLiteral(".rtf"));
  else if (mode_ == modus::FAELLIG)
    label = text("Aktuelle Vorlage") + QLatin1Char(' ') +
            core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("FileNameFaelligListe"),
                               folder + QStringLiteral("VorlageFaellig") + digit + QStringLiteral(".grd"));
  else if (mode_ == modus::KUNDENLISTEDRUCK || mode_ == modus::KUNDENLISTESPEICHERN)
    label = text("Aktuelle Vorlage") + QLatin1Char(' ') +
            core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("FileNameKundenListe"),
                               folder + QStringLiteral("VorlageKunden") + digit + QStringLiteral(".grd"));
  lblVorlage_->setText(label);
  // Modes without a template, such as deleting, have an empty label and hide it.
  lblVorlage_->setVisible(!label.isEmpty());
  // The request mode's main button and template follow the chosen output.
  if (mode_ == modus::BESTIMMTERKUNDE) setAusgabe(ausgabe_);
}

// Shows the path of the letter template for the current output in request mode: one template for
// the list per authority, otherwise one per canton. For ZH and digit 1 the default ends in
// ZH/FristenBriefEinzel1.rtf.
void frmBlaetternFristen::VorlageAnzeigen() {
  const QString folder = clients::GetVorlagePfad();
  const QString digit = SprachZiffer();
  const QString kanton = cboKanton_->currentText();
  QString path;
  if (ausgabe_ == Ausgabe::ListeProBehoerde) {
    path = core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("BriefListe"),
                              folder + QStringLiteral("FristenBriefListe") + digit + QStringLiteral(".rtf"));
  } else {
    // Comes before the read, which uses the key name made of canton and NatJur.
    clients::MigrateBriefEinzelKeys(kanton);
    path = core::ReadRegValue(core::regKeys().gRegKeyRoot, QStringLiteral("BriefEinzel") + kanton + core::gProjekt().NatJur,
                              folder + kanton + QLatin1Char('/') + QStringLiteral("FristenBriefEinzel") + digit +
                                  QStringLiteral(".rtf"));
  }
  cboKanton_->setVisible(ausgabe_ != Ausgabe::ListeProBehoerde);
  lblVorlage_->setText(text("Aktuelle Briefvorlage") + QLatin1Char(' ') + path);
  lblVorlage_->setVisible(true);
}

// Brings texts, layout and options up to date, both at loading and whenever the window becomes
// active again. The grid is formatted before the search list is filled, because that list holds
// the visible columns only.
void frmBlaetternFristen::Form_Activate() {
  FristenGridFormat();
  fillSearchList();
  sivbLB1_->setText(text("Alle eingereichten Anträge ohne Bewilligungsvermerk markieren"));
  refreshCaption();
  lblExpeditionDate_->setText(text("Eingereicht am"));
  lblExtendUntil_->setText(text("Verlängern bis"));
  lblTaxPeriod_->setText(text("Steuerperiode"));
  ssCheck1_->setText(text("Nur falls Formular erhalten"));
  fraDeadlines_->setTitle(text("Fristen"));
  chkSpeichern_->setText(text("Bestehenden Eintrag überschreiben"));
  chkSpeichern_->setChecked(true);
  applyCantonOptions();
  applyModeLayout();
  lblSuche_->setText(text("SuchNach"));
  lblSpalte_->setText(text("Spalte"));
  ssFrame2_->setTitle(text("Steuererklärungen markieren"));
  ssFrame1_->setTitle(text("Bewilligungseintrag"));
  svBewBis_->setText(text("Verlängerung bewilligt bis"));
  buttons_[8]->setText(text("btnAuswahl"));
}

void frmBlaetternFristen::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // The first showing alone starts the deferred part below.
  if (activated_) return;
  activated_ = true;
  QTimer::singleShot(0, this, [this] {
    // Set from the event loop, after the window has been built and shown. From here on column
    // widths are stored, sorting moves the focus to the search box, and activation applies the
    // layout again.
    firstActivationRun_ = true;
    if (QWidget* main = shell::loadedMenuMdi(); main && main->isVisible()) core::gProjekt().CentreForm(*this);
    search_->setFocus();
  });
}

void frmBlaetternFristen::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Back from a window opened from here, the layout and the stored filters apply again.
  if (event->type() == QEvent::ActivationChange && isActiveWindow() && firstActivationRun_)
    QTimer::singleShot(0, this, [this] {
      // Tested again because the window may have been closed or left in the meantime.
      if (isVisible() && isActiveWindow()) Form_Activate();
    });
}

// Turns mouse presses and releases on the grid into GridClick calls and selects the search text on
// focus. It never consumes an event; the view still handles them all.
bool frmBlaetternFristen::eventFilter(QObject* watched, QEvent* event) {
  // Queued, so that the text is selected after the focus event has been handled and not undone by
  // it.
  if (watched == search_ && event->type() == QEvent::FocusIn)
    QMetaObject::invokeMethod(search_, &QLineEdit::selectAll, Qt::QueuedConnection);
  if (watched == view_->viewport()) {
    if (event->type() == QEvent::MouseButtonPress) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const int row = view_->rowAt(mouse->position().toPoint().y());
      // With Shift held, the earlier anchor is kept so that the click covers a range; the first
      // press sets the anchor in either case.
      if (!(mouse->modifiers() & Qt::ShiftModifier) || pressRow_ < 0) pressRow_ = row;
    } else if (event->type() == QEvent::MouseButtonRelease) {
      const auto* mouse = static_cast<QMouseEvent*>(event);
      const QPoint at = mouse->position().toPoint();
      const int row = view_->rowAt(at.y());
      const int column = view_->columnAt(at.x());
      // Deferred so that the view finishes its own handling of the release before an editor opens.
      // The anchor is copied into the call, because pressRow_ may change right after.
      if (row >= 0 && column >= 0) QTimer::singleShot(0, this, [this, anchor = pressRow_, row, column] {
          GridClick(anchor, row, column);
        });
      // After a drag without Shift, the row where it ended is the anchor for the next Shift click.
      if (!(mouse->modifiers() & Qt::ShiftModifier)) pressRow_ = row;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmBlaetternFristen::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  background_->setGeometry(rect());
  // Kept at the bottom of the stack so that it does not cover the controls.
  background_->lower();
}

// Runs the window modally above the main window. The mode is not a parameter: the menu entry must
// be current before the call, since the constructor reads it there.
void ShowBlaetternFristen() {
  frmBlaetternFristen browser(shell::loadedMenuMdi());
  browser.exec();
}

}  // namespace office
