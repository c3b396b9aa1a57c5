/*
 * Keeps the program-wide settings in one object and derives names, file paths, skin bitmaps, menus
 * and window positions from them. Canton and year come first: the product names, the form version
 * and the settings section are all built from them. The menu is built through a cursor: each new
 * top menu or submenu becomes the target of the entries added after it, so the order of calls
 * shapes the menu. MenuInitialize has to supply the menu bar before the first top menu is added.
 * Command ids tie the entries to later calls that look them up or enable them.
 */
#include "core/Projekt.h"

#include "core/Globals.h"
#include "core/Ini.h"
#include "core/ReturnTypes.h"
#include "platform/Dialogs.h"
#include "platform/Monitors.h"
#include "platform/Paths.h"
#include "platform/SettingsStore.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSysInfo>
#include <QTextStream>
#include <QWidget>

namespace core {
namespace {

std::unique_ptr<Projekt>& instance() {
  static std::unique_ptr<Projekt> projekt;
  return projekt;
}

// Holds an empty function until setSubAnnualLookup installs one, so callers test it before
// calling.
std::function<bool(std::int16_t)>& subAnnualLookup() {
  static std::function<bool(std::int16_t)> lookup;
  return lookup;
}

QString twoDigits(int value) { return QStringLiteral("%1").arg(value, 2, 10, QLatin1Char('0')); }

bool fileExists(const QString& path) { return QFileInfo(platform::resolvePath(path)).isFile(); }

// The first line of a text file, or nothing when it cannot be read.
std::optional<QString> firstLine(const QString& path) {
  QFile file(platform::resolvePath(path));
  if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) return std::nullopt;
  QTextStream in(&file);
  return in.readLine();
}

// Removes a single backslash, so that callers can append "\name" themselves.
QString withoutTrailingBackslash(QString text) {
  if (text.endsWith(QLatin1Char('\\'))) text.chop(1);
  return text;
}

// Twips per pixel of the widget's screen, at 1440 twips per logical inch.
double twipsPerPixel(const QWidget& widget) {
  // At 96 dpi a pixel is 1440 / 96 = 15 twips; 96 also stands in when the widget reports no
  // resolution.
  const double dpi = widget.logicalDpiX() > 0 ? widget.logicalDpiX() : 96.0;
  return 1440.0 / dpi;
}

}  // namespace

Projekt::Projekt() = default;

Projekt::~Projekt() {
  if (menus_) menus_->Clear();
  startPoints_.clear();
  // The bar belongs to the main window, so only its entries are removed here and the bar itself is
  // left alone.
  if (menuBar_) menuBar_->clear();
}

// With NatJur "J", canton "VD" and year 2023 the names are "FISKJVD23" and "VD23". NatJur is read
// at the moment of the call, so a later change to it does not show until the canton or year is set
// again.
void Projekt::recomputeNames() {
  applicationName_ = QStringLiteral("FISK") + NatJur + kanton_ + twoDigits(yearShort_);
  projekt_ = kanton_ + twoDigits(yearShort_);
}

void Projekt::setKanton(const QString& kanton) {
  kanton_ = kanton;
  recomputeNames();
}

void Projekt::setYear(std::int16_t year) {
  year_ = year;
  yearFmt_ = QStringLiteral("%1").arg(year, 4, 10, QLatin1Char('0'));
  yearShort_ = static_cast<std::int16_t>(year % 100);
  // True for even years: 2024 gives 24 and true, 2023 gives 23 and false.
  Zwischen_Jahr = yearShort_ % 2 == 0;
  recomputeNames();
}

// Pfad, canton and year must be set before this call, as the path of the version file is built
// from them. Changing them later does not read the version again; an empty folder clears it.
void Projekt::setMMFPfad(const QString& folder) {
  mmfPfad_ = folder;
  if (folder.isEmpty()) {
    versionForms_.clear();
    return;
  }
  // Read from the canton's own folder even where the form prefix differs.
  const QString formset = Pfad + kanton_ + QStringLiteral("\\BMP") + twoDigits(yearShort_) +
                          QStringLiteral("_jur\\formset.ini");
  versionForms_ = IniRead(QStringLiteral("version"), QStringLiteral("formset"), QStringLiteral("A"), formset);
}

// Gives "<Version>.<forms version>", followed by " / CH-" and the first line of the update file
// when that line is not blank. The file is read on each call, so an update shows without a
// restart.
QString Projekt::VersionComplete() const {
  QString complete = Version + QLatin1Char('.') + versionForms_;
  const auto line = firstLine(Pfad + QStringLiteral("UPDATE") + twoDigits(yearShort_) + NatJur + QStringLiteral(".TXT"));
  if (line && !line->trimmed().isEmpty()) complete += QStringLiteral(" / CH-") + *line;
  return complete;
}

QString Projekt::BmpsPfad() const { return Pfad + QStringLiteral("Fisk_Bmps") + twoDigits(yearShort_) + QLatin1Char('\\'); }

void Projekt::setSkin(const QString& number) {
  const QString folder = BmpsPfad();
  auto skinned = [&](const QString& stem) {
    const QString own = folder + stem + number + QStringLiteral(".bmp");
    // Each button state falls back on its own: if skin 3 lacks only its "bttndn" bitmap, that
    // state uses "bttndn1.bmp" and the others keep skin 3.
    return fileExists(own) ? own : folder + stem + QStringLiteral("1.bmp");
  };
  bttnup_ = skinned(QStringLiteral("bttnup"));
  bttndn_ = skinned(QStringLiteral("bttndn"));
  bttnov_ = skinned(QStringLiteral("bttnov"));
  // The background follows the skin only where the skin has its button bitmap.
  const bool skinComplete = fileExists(folder + QStringLiteral("bttnup") + number + QStringLiteral(".bmp"));
  bgrdpic_ = folder + QStringLiteral("bgrd") + (skinComplete ? number : QStringLiteral("1")) + QStringLiteral(".bmp");
}

QMenuBar* Projekt::hMenu() const { return menuBar_.data(); }

Menus& Projekt::menus() {
  // Created on first use, which is why the destructor tests the pointer before clearing.
  if (!menus_) menus_ = std::make_unique<Menus>();
  return *menus_;
}

void Projekt::SetStartPoints(std::int16_t group, std::int16_t index) { startPoints_.insert(group, index); }

// A group without a stored start point gives 0.
std::int16_t Projekt::StartPoints(std::int16_t group) const { return startPoints_.value(group, 0); }

void Projekt::MenuInitialize() {
  if (!hwnd) {
    platform::dialogs().msgBoxVLM(QStringLiteral("hWnd is not Set"), 0, Caption);
    platform::dialogs().exitProgram(0);
  }
  // QMainWindow creates an empty bar on the first request, so this works for a window that has
  // none yet.
  menuBar_ = hwnd->menuBar();
}

std::int32_t Projekt::nextCommandId() { return ++lastCommandId_; }

std::int32_t Projekt::appendItem(QMenu* menu, const QString& caption, bool separatorOnDash) {
  // The id is taken before the menu is tested, so the numbering of later entries is the same
  // whether or not this one could be added.
  const std::int32_t id = nextCommandId();
  if (!menu) return id;
  // With separatorOnDash the caption is trimmed, so " - " is a separator as well. The lower menu
  // levels pass true only for an exact "-", which leaves " - " there an ordinary entry.
  QAction* action = separatorOnDash && caption.trimmed() == QLatin1String("-") ? menu->addSeparator()
                                                                               : menu->addAction(caption);
  action->setData(id);
  actions_.insert(id, action);
  return id;
}

// Sets `current` only when a submenu was really created. Callers pass in a null pointer and move
// their cursor only if it was filled, so a failed call leaves the earlier submenu as the target.
std::int32_t Projekt::appendSubmenu(QMenu* parent, const QString& caption, QMenu*& current) {
  const std::int32_t id = nextCommandId();
  if (!parent) return id;
  QMenu* submenu = parent->addMenu(caption);
  submenu->menuAction()->setData(id);
  actions_.insert(id, submenu->menuAction());
  current = submenu;
  return id;
}

std::int32_t Projekt::MenuAddTop(const QString& caption) {
  const std::int32_t id = nextCommandId();
  if (!menuBar_) return id;
  // Becomes the target of the next second-level entries. The cursors for the deeper levels stay on
  // their earlier submenus until a new one is opened.
  topMenu_ = menuBar_->addMenu(caption);
  topMenu_->menuAction()->setData(id);
  actions_.insert(id, topMenu_->menuAction());
  return id;
}

std::int32_t Projekt::MenuAddSMenuWithoutS(const QString& caption) { return appendItem(topMenu_, caption, true); }

std::int32_t Projekt::MenuAddSMenuWithS(const QString& caption) {
  QMenu* current = nullptr;
  const std::int32_t id = appendSubmenu(topMenu_, caption, current);
  if (current) secondMenu_ = current;
  return id;
}

// A sub-menu entry becomes a separator only for the caption "-" itself.
std::int32_t Projekt::MenuAddBottom(const QString& caption) {
  return appendItem(secondMenu_, caption, caption == QLatin1String("-"));
}

std::int32_t Projekt::MenuBottomWSM(const QString& caption) {
  QMenu* current = nullptr;
  const std::int32_t id = appendSubmenu(secondMenu_, caption, current);
  if (current) thirdMenu_ = current;
  return id;
}

std::int32_t Projekt::MenuAddThird(const QString& caption) {
  return appendItem(thirdMenu_, caption, caption == QLatin1String("-"));
}

// An id that was never stored gives null, so callers test the result.
QAction* Projekt::menuAction(std::int32_t commandId) const { return actions_.value(commandId).data(); }

void Projekt::MenuEnable(std::int32_t commandId, bool enabled) {
  if (FD || commandId <= 0) return;
  if (QAction* action = menuAction(commandId)) action->setEnabled(enabled);
}

// Takes the position in the menu bar, counted from 0, not a command id. Removing an entry moves
// those behind it down by one, so several deletions should run from the highest position to the
// lowest.
void Projekt::MenuDelete(std::int32_t position) {
  if (FD || !menuBar_) return;
  const auto entries = menuBar_->actions();
  if (position < 0 || position >= entries.size()) return;
  QAction* entry = entries.at(position);
  menuBar_->removeAction(entry);
  // removeAction only detaches the entry. The menu is deleted later from the event loop, so this
  // can be called from a handler of one of its own actions.
  if (QMenu* menu = entry->menu()) menu->deleteLater();
}

void Projekt::MenuRedraw() {
  if (menuBar_) menuBar_->update();
}

void Projekt::CentreForm(QWidget& window) const {
  if (!hwnd) return;
  // Computed in twips, as the window coordinates of the forms are.
  const double t = twipsPerPixel(*hwnd);
  const QRect main = hwnd->frameGeometry();
  const QRect own = window.frameGeometry();
  const auto tw = [t](int pixels) { return static_cast<long>(pixels * t + 0.5); };
  // At 15 twips per pixel, a 400 pixel window over a main window 1000 wide at left 100 gives
  // (15000 - 6000) / 2 + 1500 = 6000 twips, which is pixel 400.
  const long left = (tw(main.width()) - tw(own.width())) / 2 + tw(main.left());
  const long top = (tw(main.height()) - tw(own.height())) / 2 + tw(main.top());
  window.move(static_cast<int>(left / t + 0.5), static_cast<int>(top / t + 0.5));
}

void Projekt::CentreScreen(QWidget& window, QWidget* reference) const {
  QWidget* ref = reference;
  // A given reference wins; otherwise the main window once it has been shown, and before that the
  // window itself, which keeps it on its own monitor.
  if (!ref) ref = runState().gMainShown && hwnd ? hwnd.data() : &window;
  platform::CenterFormOnMonitor(window, ref);
}

namespace {

// The section ends in canton and four-digit year, such as "VD2023", so each combination has its
// own settings. Both must be set before anything is read or written.
QString vbSettingsSection(const Projekt& p) {
  return QStringLiteral("VB and VBA Program Settings\\Fiskaro\\") + p.Kanton() + p.YearFmt();
}

}  // namespace

QString Projekt::RegRead(const QString& key, const QString& defaultValue) const {
  return platform::settings().value(platform::Hive::CurrentUser, vbSettingsSection(*this), key).value_or(defaultValue);
}

void Projekt::RegWrite(const QString& key, const QString& value) const {
  platform::settings().setValue(platform::Hive::CurrentUser, vbSettingsSection(*this), key, value);
}

QString Projekt::FN_EnvVar(const QString& name) {
  // What fits a buffer of 255 characters with its terminator.
  return qEnvironmentVariable(name.toLocal8Bit().constData()).left(254);
}

QString Projekt::FN_Windir() { return withoutTrailingBackslash(FN_EnvVar(QStringLiteral("Windir"))); }

QString Projekt::FN_ProgramFiles() { return withoutTrailingBackslash(FN_EnvVar(QStringLiteral("ProgramFiles")).trimmed()); }

QString Projekt::FN_CommonProgramFiles() {
  return withoutTrailingBackslash(FN_EnvVar(QStringLiteral("CommonProgramFiles")).trimmed());
}

QString Projekt::FN_Computername() {
  const QString name = FN_EnvVar(QStringLiteral("COMPUTERNAME")).trimmed();
  // The variable is normally set only on Windows; elsewhere the host name known to Qt is used.
  return withoutTrailingBackslash(name.isEmpty() ? QSysInfo::machineHostName() : name);
}

// Trims the text and then drops its last character, whatever it is: " abc " becomes "ab", and a
// blank text becomes empty. The argument is changed as well as returned.
QString Projekt::Null_rem(QString& text) {
  QString trimmed = text.trimmed();
  if (!trimmed.isEmpty()) trimmed.chop(1);
  text = trimmed;
  return trimmed;
}

Projekt& gProjekt() {
  if (!instance()) instance() = std::make_unique<Projekt>();
  return *instance();
}

// Destroys the former object, so a reference obtained earlier from gProjekt must not be used after
// this call.
void resetProjekt() { instance() = std::make_unique<Projekt>(); }

QString programVersion() { return QStringLiteral(FISKARO_VERSION); }

// For NatJur "J" the answer is false whatever the id. Otherwise a nonzero id is decided by the
// installed lookup, or by IsUJSteTyp when there is none, and id 0 stands for the current return
// and its Unterj flag.
bool IsUJReturn(std::int16_t steTypId) {
  const Projekt& p = gProjekt();
  if (p.NatJur == QLatin1String("J")) return false;
  if (steTypId != 0) return subAnnualLookup() ? subAnnualLookup()(steTypId) : IsUJSteTyp(steTypId);
  return p.Unterj;
}

// Passing an empty function brings back the built-in decision through IsUJSteTyp.
void setSubAnnualLookup(std::function<bool(std::int16_t)> lookup) { subAnnualLookup() = std::move(lookup); }

}  // namespace core
