/*
 * Collects a support report in a folding form and hands it as one ErrorReportFields to a mail or a
 * print function. The constructor creates the controls, fills them from the firm's fields, the
 * running product and the registry while loading_ holds back layout and storing, and only then
 * lays out the frames and sets the buttons. After that signals drive it: type, canton and version
 * lead to setFrames, category and attachment to updateButtons. The description is stored at each
 * change, and everything remembered is stored once more when the dialog ends through done.
 */
#include "office/frmFehlerBericht.h"

#include "clients/Vertreter.h"
#include "core/BackgroundPanel.h"
#include "core/MsgBoxStyle.h"
#include "core/Projekt.h"
#include "core/ReadFromRegistry.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "office/ErrorReportSend.h"
#include "platform/Dialogs.h"
#include "printing/Printers.h"
#include "shell/DialogSkin.h"
#include "shell/FolderText.h"
#include "shell/HelpDocuments.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMainWindow>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

namespace office {
namespace {

// Twips of the layout.
constexpr int kTop = 120;
constexpr int kLeft = 120;
// Two half frames and the gap of 120 between them make up the full width: 4740 + 120 + 4740 =
// 9600.
constexpr int kHalfWidth = 4740;
constexpr int kFullWidth = 9600;
// A folded frame keeps just its title row, high enough for the fold picture, which ends at 195.
constexpr int kCollapsed = 300;
constexpr int kCustomerHeight = 2620;
constexpr int kProductHeight = 1095;
constexpr int kSystemHeight = 735;
// The lower edge of the problem frame stays fixed, above the buttons at 6120; whatever the other
// frames give up by folding goes to the description.
constexpr int kProblemBottom = 5980;
constexpr int kDescriptionBelowFrame = 630;
constexpr int kRowHeight = 285;
constexpr int kLabelWidth = 1140;
constexpr int kYesNoQuestion = 36;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

// A column the firm's fields don't contain, or a value that yields no string, gives an empty text,
// so callers need no check of their own.
QString firmValue(const char* column) {
  core::Felder& felder = clients::gVertreterFelder();
  const QString key = QLatin1String(column);
  if (!felder.Contains(key)) return {};
  const QString* value = felder.Item(key).Wert.as<QString>();
  return value ? value->trimmed() : QString();
}

QString remembered(const QString& name, const QString& defaultValue) {
  return core::ReadRegValue(ErrReportKey(), name, defaultValue);
}

// Member functions must call this as office::remember, because the form's own remember() hides the
// name inside the class.
void remember(const QString& name, const QString& value) {
  core::WriteRegValue(core::Hive::CurrentUser, ErrReportKey(), name, value);
}

// Line breaks as the box holds them (CR LF) and as the editor shows them (LF).
QString withCrLf(QString text) {
  // Existing CR LF pairs are reduced to LF first; replacing LF directly would turn "a\r\nb" into
  // "a\r\r\nb".
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  return text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
}
QString withLf(QString text) { return text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }

// Gives the same two texts the type combo is filled with, so the result can be compared with its
// current text. Whatever is not "N" counts as the second type, as in load.
QString typeText(const QString& natJur) {
  return natJur == QLatin1String("N") ? text("natürlich") : text("juristisch");
}

// The first entry is a prompt and has to stay at index 0, because updateButtons takes only a
// higher index as a choice.
QStringList categories() {
  const auto plain = [](const char* key) { return core::PullAmpersand(text(key)); };
  return {text("bitte Kategorie auswählen"),
          text("Erstinstallation"),
          text("Update / Downloads"),
          QStringList{text("Backup / Restore"), text("Import"), text("Export"), plain("mnuDatenübernahme")}.join(
              QStringLiteral(" / ")),
          text("Drucken"),
          text("Laufzeitfehler"),
          text("Website"),
          QStringList{plain("mnuFristen"), text("Fehlende Unterlagen"), text("Faktura")}.join(QStringLiteral(" / ")),
          text("Formulare"),
          text("Berechnungen"),
          text("Sonstiges")};
}

}  // namespace

QString ErrReportKey() { return core::regKeys().gRegKeyRoot + QStringLiteral("\\ErrReport"); }

bool FrameExpanded(const QString& flag) {
  // Blanks around the flag don't matter, and an empty value counts as expanded.
  const QString f = flag.trimmed();
  return f != QLatin1String("0") && f.compare(QLatin1String("False"), Qt::CaseInsensitive) != 0;
}

frmFehlerBericht::frmFehlerBericht(QWidget* parent) : QDialog(parent), background_(new core::BackgroundPanel(this)) {
  const core::Twips twips(*this);
  resize(twips.toPixelsX(9840), twips.toPixelsY(6720));
  shell::ApplyDialogSkin(*this, *background_);
  buildFrames();
  load();
  // Lowered only after load: filling the combos emits index changes, and a setFrames run in
  // between would compare a half-filled product with the running one. The two calls below make up
  // for what was held back.
  loading_ = false;
  setFrames();
  updateButtons();
  core::gProjekt().CentreForm(*this);
}

// Creates the controls and connects them, once and before load, which uses the pointers unchecked.
// The frames and the description box get no position here, since theirs depends on the folding and
// is set in setFrames.
void frmFehlerBericht::buildFrames() {
  const core::Twips t(*this);
  const auto place = [&t](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(t.toPixelsX(x), t.toPixelsY(y), t.toPixelsX(width), t.toPixelsY(height));
  };
  const char* captions[5] = {"Kundeninformationen", "Kontaktperson", "Produktinformation",
                             "Peripherie / Sonstige Angaben", "Problembeschrieb"};
  // The leading blanks keep the title clear of the fold picture in the left corner. The contact
  // frame has no picture, as it folds together with the customer frame.
  for (int i = 0; i < 5; ++i) {
    auto* box = new QGroupBox((i == 1 ? QString() : QStringLiteral("    ")) + text(captions[i]), this);
    frames_[i] = box;
  }
  // Pictures 0, 1 and 2 sit on frames 0, 2 and 3. Their order is that of the Frame enumeration and
  // of expanded_, which eventFilter relies on when it casts the index.
  const int pictureFrame[3] = {0, 2, 3};
  for (int i = 0; i < 3; ++i) {
    pictures_[i] = new QLabel(frames_[pictureFrame[i]]);
    pictures_[i]->setCursor(Qt::PointingHandCursor);
    pictures_[i]->setScaledContents(true);
    place(pictures_[i], 0, 15, 180, 180);
    pictures_[i]->installEventFilter(this);
  }
  // Puts the box directly to the right of its label and makes the frame its parent, which from
  // then on owns it. The label is returned for callers that want to react to clicks on it.
  const auto labelled = [&](QWidget* frame, const QString& caption, QWidget* box, int x, int y, int labelWidth,
                            int boxWidth, int height = kRowHeight) {
    auto* label = new QLabel(caption, frame);
    place(label, x, y, labelWidth, kRowHeight);
    box->setParent(frame);
    place(box, x + labelWidth, y, boxWidth, height);
    return label;
  };
  // A name given here is the registry value of the box and also its key in field() and fields();
  // an empty name leaves the box out of what is remembered. The width of 4740 - 1140 - 240 = 3360
  // ends the box 120 before the right edge of its frame.
  const auto line = [&](QWidget* frame, const QString& remembered, const QString& caption, int x, int y) {
    auto* box = new QLineEdit;
    labelled(frame, caption, box, x, y, kLabelWidth, kHalfWidth - kLabelWidth - 240);
    if (!remembered.isEmpty()) remembered_.emplace_back(remembered, box);
    return box;
  };

  QWidget* customer = frames_[0];
  // Has no registry name: the number comes from the project at each opening and can't be edited.
  kundenNr_ = line(customer, {}, text("Kundennummer"), kLeft, 270);
  kundenNr_->setReadOnly(true);
  line(customer, QStringLiteral("Firma"), text("Firma"), kLeft, 555);
  adresse_ = new QPlainTextEdit;
  // Two rows high (570 = 2 * 285), so it ends at 1410, just above the next row at 1440.
  labelled(customer, text("Adresse"), adresse_, kLeft, 840, kLabelWidth, kHalfWidth - kLabelWidth - 240, 570);
  line(customer, QStringLiteral("PLZ"), text("PLZ"), kLeft, 1440);
  line(customer, QStringLiteral("Ort"), text("Ort"), kLeft, 1725);
  line(customer, QStringLiteral("Telefon"), text("Tel"), kLeft, 2010);
  line(customer, QStringLiteral("Fax"), text("Telefax"), kLeft, 2295);

  QWidget* contact = frames_[1];
  line(contact, QStringLiteral("Anrede"), text("Anrede"), kLeft, 270);
  line(contact, QStringLiteral("Name"), text("Name"), kLeft, 555);
  line(contact, QStringLiteral("Vorname"), text("Vorname"), kLeft, 840);
  line(contact, QStringLiteral("TelefonKP"), text("Tel"), kLeft, 1125);
  line(contact, QStringLiteral("FaxKP"), text("Telefax"), kLeft, 1410);
  line(contact, QStringLiteral("EMailKP"), text("Email"), kLeft, 1695);

  QWidget* product = frames_[2];
  typ_ = new QComboBox;
  labelled(product, text("Typ"), typ_, kLeft, 300, 600, 1800);
  kanton_ = new QComboBox;
  labelled(product, text("Kanton"), kanton_, 2700, 300, 840, 900);
  version_ = new QLineEdit;
  labelled(product, text("Version"), version_, 4680, 300, 960, 3600);
  pfad_ = new QLineEdit;
  pfadLabel_ = labelled(product, text("Pfad"), pfad_, kLeft, 660, 840, 3720);
  dbPfad_ = new QLineEdit;
  dbPfadLabel_ = labelled(product, text("DB-Pfad"), dbPfad_, 4800, 660, 1200, 3480);
  // Neither labels nor line edits have a signal for these clicks, so eventFilter watches them: a
  // press on the label or a double click in the box opens the folder.
  for (QWidget* w : std::initializer_list<QWidget*>{pfad_, dbPfad_, pfadLabel_, dbPfadLabel_}) w->installEventFilter(this);

  QWidget* system = frames_[3];
  drucker_ = new QLineEdit;
  labelled(system, text("Drucker") + QStringLiteral(" (") + text("Standard") + QLatin1Char(')'), drucker_, kLeft, 300, 2100,
           2400);
  betriebssystem_ = new QComboBox;
  betriebssystem_->setEditable(true);
  labelled(system, text("Betriebssystem"), betriebssystem_, 4800, 300, 2100, 2580);

  QWidget* problem = frames_[4];
  kategorie_ = new QComboBox;
  labelled(problem, text("Kategorie"), kategorie_, kLeft, 240, 960, 4200);
  anhang_ = new QCheckBox(text("Daten als Anhang versenden"), problem);
  place(anhang_, 5520, 240, 3960, kRowHeight);
  beschreibung_ = new QPlainTextEdit(problem);

  const char* buttonKeys[3] = {"btnSenden", "btnDrucken", "btnAbbrechen"};
  for (int i = 0; i < 3; ++i) {
    buttons_[i] = new core::SkinnedButton(this);
    buttons_[i]->setText(text(buttonKeys[i]));
    // Push buttons in a QDialog are auto-default; without this, Enter in a line edit would click
    // one of them.
    buttons_[i]->setAutoDefault(false);
    place(buttons_[i], 120 + i * 3300, 6120, 3000, 375);
  }
  connect(buttons_[0], &QPushButton::clicked, this, [this] { BerichtSenden(true); });
  connect(buttons_[1], &QPushButton::clicked, this, [this] { BerichtSenden(false); });
  // Cancelling ends in done as well, so the entries are remembered here too.
  connect(buttons_[2], &QPushButton::clicked, this, &QDialog::reject);
  connect(kategorie_, &QComboBox::currentIndexChanged, this, [this] { updateButtons(); });
  connect(anhang_, &QCheckBox::toggled, this, [this] { updateButtons(); });
  connect(typ_, &QComboBox::currentIndexChanged, this, [this] { setFrames(); });
  connect(kanton_, &QComboBox::currentIndexChanged, this, [this] { setFrames(); });
  // textEdited is emitted for typing only, not for the setText in load.
  connect(version_, &QLineEdit::textEdited, this, [this] { setFrames(); });
  connect(beschreibung_, &QPlainTextEdit::textChanged, this, [this] {
    // Stored at each change, so the description is kept even if the window never reaches done.
    if (!loading_) office::remember(QStringLiteral("Beschreibung"), withCrLf(beschreibung_->toPlainText()));
  });
}

void frmFehlerBericht::load() {
  const core::Projekt& p = core::gProjekt();
  setWindowTitle(text("Fehlerbericht schreiben"));
  kundenNr_->setText(p.KundenNr);
  const QString plz = firmValue("VPLZ");
  const QString ort = firmValue("VOrt");
  const QString tel = firmValue("VTel");
  // Start values for names with nothing remembered yet. The firm's phone number serves both the
  // firm and the contact person; names not listed here, such as "Fax" or "Anrede", start empty.
  const std::pair<const char*, QString> defaults[] = {
      {"Firma", firmValue("VName")}, {"PLZ", plz}, {"Ort", ort}, {"Telefon", tel}, {"TelefonKP", tel},
      {"EMailKP", firmValue("VEmail")}};
  for (auto& [name, box] : remembered_) {
    QString fallback;
    for (const auto& [key, value] : defaults)
      if (name == QLatin1String(key)) fallback = value;
    box->setText(remembered(name, fallback));
  }
  // The name is entered separately, so this holds the address and, on a second line, postcode and
  // place, for example "Weg 1" and "8000 Ort".
  const QString firmAddress = firmValue("VAdresse") + QStringLiteral("\r\n") + plz + QLatin1Char(' ') + ort;
  adresse_->setPlainText(withLf(remembered(QStringLiteral("Adresse"), firmAddress)));

  typ_->addItems({text("natürlich"), text("juristisch")});
  typ_->setCurrentIndex(p.NatJur == QLatin1String("N") ? 0 : 1);
  kanton_->addItems(SupportCantons());
  // A canton that is not in the list gives -1 and leaves the combo without a choice, which
  // fields() and productIsRunning read as an empty text.
  kanton_->setCurrentIndex(static_cast<int>(SupportCantons().indexOf(p.Kanton())));
  version_->setText(p.VersionComplete());
  pfad_->setText(p.Pfad);
  dbPfad_->setText(p.DbPfad);
  drucker_->setText(PrinterShownName(printing::StandardPrinterName()));

  betriebssystem_->addItems(OperatingSystemList());
  // A recognised system replaces the text of its list entry and is selected. Otherwise the box
  // starts empty, and the user picks an entry or types one, as the combo is editable.
  if (const std::optional<OperatingSystemEntry> entry = RunningSystemEntry(DetectOperatingSystem())) {
    betriebssystem_->setItemText(entry->index, entry->text);
    betriebssystem_->setCurrentIndex(entry->index);
  } else {
    betriebssystem_->setCurrentIndex(-1);
    betriebssystem_->clearEditText();
  }

  kategorie_->addItems(categories());
  kategorie_->setCurrentIndex(0);
  beschreibung_->setPlainText(withLf(remembered(QStringLiteral("Beschreibung"), QString())));
  // The registry names 1, 3 and 4 belong to the flags 0, 1 and 2; remember() has to write the same
  // pairs. With nothing stored, "-1" opens the frame.
  expanded_[0] = FrameExpanded(remembered(QStringLiteral("Frame1"), QStringLiteral("-1")));
  expanded_[1] = FrameExpanded(remembered(QStringLiteral("Frame3"), QStringLiteral("-1")));
  expanded_[2] = FrameExpanded(remembered(QStringLiteral("Frame4"), QStringLiteral("-1")));
}

// Compares the shown texts with the project, so a single changed character in the version is
// enough to make it another product.
bool frmFehlerBericht::productIsRunning() const {
  const core::Projekt& p = core::gProjekt();
  const QString canton = kanton_->currentIndex() >= 0 ? kanton_->currentText() : QString();
  return typ_->currentText() == typeText(p.NatJur) && canton == p.Kanton() && version_->text() == p.VersionComplete();
}

// Computes the whole layout anew from expanded_, so it can be called at any time after loading and
// as often as needed.
void frmFehlerBericht::setFrames() {
  if (loading_) return;
  const core::Projekt& p = core::gProjekt();
  const core::Twips t(*this);
  const auto place = [&t](QWidget* w, int x, int y, int width, int height) {
    w->setGeometry(t.toPixelsX(x), t.toPixelsY(y), t.toPixelsX(width), t.toPixelsY(height));
  };
  const int customer = expanded_[0] ? kCustomerHeight : kCollapsed;
  const int product = expanded_[1] ? kProductHeight : kCollapsed;
  const int system = expanded_[2] ? kSystemHeight : kCollapsed;
  place(frames_[0], kLeft, kTop, kHalfWidth, customer);
  place(frames_[1], kLeft + kHalfWidth + 120, kTop, kHalfWidth, customer);
  const int productTop = kTop + customer;
  place(frames_[2], kLeft, productTop, kFullWidth, product);
  const int systemTop = productTop + product;
  place(frames_[3], kLeft, systemTop, kFullWidth, system);
  const int problemTop = systemTop + system;
  // With all frames open the tops are 2740, 3835 and 4570, which leaves 1410 for the problem frame
  // and 780 for the description. With all folded they are 420, 720 and 1020, which leaves 4960 and
  // 4330.
  const int problem = kProblemBottom - problemTop;
  place(frames_[4], kLeft, problemTop, kFullWidth, problem);
  place(beschreibung_, kLeft, 540, kFullWidth - 2 * kLeft, problem - kDescriptionBelowFrame);

  const int frameOf[3] = {0, 2, 3};
  for (int i = 0; i < 3; ++i) {
    const QString picture = expanded_[i] ? QStringLiteral("minus.bmp") : QStringLiteral("plus.bmp");
    pictures_[i]->setPixmap(core::LoadSkinBitmap(p.BmpsPfad() + picture));
    QList<QWidget*> shown{frames_[frameOf[i]]};
    if (i == 0) shown << frames_[1];
    // Only direct children are switched, since composite widgets manage the visibility of their
    // inner parts themselves. The picture stays visible, as it is what unfolds the frame again.
    for (QWidget* frame : shown)
      for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (child != pictures_[i]) child->setVisible(expanded_[i]);
  }

  const bool running = productIsRunning();
  // folderState_ is empty at first and so differs from either value, which makes the first run
  // fill the boxes. Later they are rewritten only when the answer flips: paths typed for another
  // product survive folding and further edits.
  if (folderState_ != running) {
    pfad_->setText(running ? p.Pfad : QString());
    dbPfad_->setText(running ? p.DbPfad : QString());
    folderState_ = running;
  }
  pfad_->setReadOnly(running);
  dbPfad_->setReadOnly(running);
}

void frmFehlerBericht::updateButtons() {
  const bool chosen = kategorie_->currentIndex() > 0;
  buttons_[0]->setEnabled(chosen);
  // PrintErrorReport takes no attachment, so printing is offered only while the box is unchecked.
  buttons_[1]->setEnabled(chosen && !anhang_->isChecked());
}

void frmFehlerBericht::toggle(Frame frame) {
  bool& flag = expanded_[static_cast<int>(frame)];
  flag = !flag;
  setFrames();
}

bool frmFehlerBericht::expanded(Frame frame) const { return expanded_[static_cast<int>(frame)]; }

QLineEdit& frmFehlerBericht::field(const QString& name) {
  for (auto& [key, box] : remembered_)
    if (key == name) return *box;
  // A reference has to name some box, so an unknown name yields the customer number.
  return *kundenNr_;
}

ErrorReportFields frmFehlerBericht::fields() const {
  ErrorReportFields f;
  // The names must match those passed to line in buildFrames; one that isn't found gives an empty
  // text.
  const auto value = [this](const char* name) {
    for (const auto& [key, box] : remembered_)
      if (key == QLatin1String(name)) return box->text();
    return QString();
  };
  f.kundenNr = kundenNr_->text();
  f.firma = value("Firma");
  f.adresse = withCrLf(adresse_->toPlainText());
  f.plz = value("PLZ");
  f.ort = value("Ort");
  f.telefon = value("Telefon");
  f.fax = value("Fax");
  f.anrede = value("Anrede");
  f.name = value("Name");
  f.vorname = value("Vorname");
  f.telefonKP = value("TelefonKP");
  f.faxKP = value("FaxKP");
  f.emailKP = value("EMailKP");
  f.typ = typ_->currentText();
  f.kanton = kanton_->currentIndex() >= 0 ? kanton_->currentText() : QString();
  f.version = version_->text();
  f.pfad = pfad_->text();
  f.dbPfad = dbPfad_->text();
  f.drucker = drucker_->text();
  f.betriebssystem = betriebssystem_->currentText();
  f.kategorie = kategorie_->currentText();
  f.beschreibung = withCrLf(beschreibung_->toPlainText());
  return f;
}

void frmFehlerBericht::BerichtSenden(bool mail) {
  const ErrorReportFields f = fields();
  const bool done = mail ? SendErrorReport(f, anhang_->isChecked()) : PrintErrorReport(f);
  // When sending or printing did not succeed, the window stays open with its entries and no
  // question is asked.
  if (!done) return;
  const int answer = platform::dialogs().msgBoxVLM(text("Wollen Sie den Fehlerbericht abschliessen?"), kYesNoQuestion,
                                                   core::gProjekt().Caption);
  if (answer != core::kBtnJa) return;
  // Must come before accept: clearing stores the empty description, and done then stores it again
  // from the empty box, so the next report starts blank. Any answer but yes keeps the text.
  beschreibung_->clear();
  accept();
}

void frmFehlerBericht::remember() const {
  const auto flag = [](bool expanded) { return expanded ? QStringLiteral("-1") : QStringLiteral("0"); };
  office::remember(QStringLiteral("Frame1"), flag(expanded_[0]));
  office::remember(QStringLiteral("Frame3"), flag(expanded_[1]));
  office::remember(QStringLiteral("Frame4"), flag(expanded_[2]));
  for (const auto& [name, box] : remembered_) office::remember(name, box->text());
  office::remember(QStringLiteral("Adresse"), withCrLf(adresse_->toPlainText()));
  office::remember(QStringLiteral("Beschreibung"), withCrLf(beschreibung_->toPlainText()));
}

// accept, reject and closing the window all lead here, so this one place covers every way out.
void frmFehlerBericht::done(int result) {
  remember();
  QDialog::done(result);
}

void frmFehlerBericht::openFolder(const QLineEdit& box) const {
  const QString folder = box.text().trimmed();
  // An empty or missing folder is passed over without a message.
  if (folder.isEmpty() || !shell::folderExists(folder)) return;
  shell::ShellOpen(folder, {});
}

bool frmFehlerBericht::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) {
    for (int i = 0; i < 3; ++i)
      if (watched == pictures_[i]) {
        toggle(static_cast<Frame>(i));
        // The press is used up by the folding; the folder clicks below go on to the base class.
        return true;
      }
    if (watched == pfadLabel_) openFolder(*pfad_);
    if (watched == dbPfadLabel_) openFolder(*dbPfad_);
  }
  if (event->type() == QEvent::MouseButtonDblClick) {
    if (watched == pfad_) openFolder(*pfad_);
    if (watched == dbPfad_) openFolder(*dbPfad_);
  }
  return QDialog::eventFilter(watched, event);
}

void ShowFehlerBericht() {
  frmFehlerBericht window(core::gProjekt().hwnd.data());
  window.exec();
}

}  // namespace office
