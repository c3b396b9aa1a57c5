/*
 * Shows and stores the account whose Id the caller puts into intUserId before calling Show. The
 * groups are loaded before the account, because reading the account ticks rows that must already
 * exist. The main group is held by the combo box and the memberships by the ticks of the grid.
 * Leaving the password box asks for a repetition, apply writes the account, password and
 * memberships together, and done clears the password texts on the way out.
 */
#include "shell/frmBenutzer.h"

#include "core/BackgroundPanel.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/ColumnCodec.h"
#include "platform/Dialogs.h"
#include "platform/Transaction.h"
#include "shell/BenutzerDb.h"
#include "shell/DialogSkin.h"
#include "shell/ErrorTrap.h"
#include "shell/KennwortHash.h"
#include "shell/Password2.h"
#include "shell/PasswordBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>

namespace shell {
namespace {

// Measures in twips: the fields at the left, the flags at the right, the memberships below.
constexpr int kWidth = 8772;
constexpr int kHeight = 5580;
constexpr int kMargin = 240;
constexpr int kLabelWidth = 1950;
constexpr int kBoxWidth = 2000;
constexpr int kRowHeight = 315;
constexpr int kRowPitch = 400;
// 240 + 1950 + 2000 + 240 = 4430, which leaves 8772 - 4430 - 240 = 4102 twips for the width of the
// flags.
constexpr int kCheckLeft = kMargin + kLabelWidth + kBoxWidth + 240;
constexpr int kCheckWidth = kWidth - kCheckLeft - kMargin;
// Below the six field rows: 240 + 6 * 400 = 2640. The grid follows one row height lower, at 2955.
constexpr int kGridCaptionTop = kMargin + 6 * kRowPitch;
constexpr int kGridTop = kGridCaptionTop + kRowHeight;
constexpr int kGridWidth = kWidth - 2 * kMargin;
constexpr int kButtonWidth = 1305;
constexpr int kButtonHeight = 375;
constexpr int kButtonTop = kHeight - kMargin - kButtonHeight - 60;
// Takes the space down to the buttons less a gap of 120. The buttons start at 5580 - 240 - 375 -
// 60 = 4905, so the height is 4905 - 2955 - 120 = 1830.
constexpr int kGridHeight = kButtonTop - kGridTop - 120;
constexpr int kMinPasswordLength = 6;
constexpr int kOkOnly = 0;

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, kOkOnly, QString()); }

}  // namespace

frmBenutzer::frmBenutzer(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      login_(new QLineEdit(this)),
      gruppe_(new QComboBox(this)),
      vollName_(new QLineEdit(this)),
      beschreibung_(new QLineEdit(this)),
      passwort_(new PasswordBox(this)),
      loginDatum_(new QLineEdit(this)),
      grid_(new QTableWidget(this)),
      apply_(new core::SkinnedButton(this)),
      cancel_(new core::SkinnedButton(this)) {
  const core::Twips twips(*this);
  setFixedSize(twips.toPixelsX(kWidth), twips.toPixelsY(kHeight));
  ApplyDialogSkin(*this, *background_);
  const QString labels[] = {
      core::GetSprachText(QStringLiteral("Login")) + QLatin1Char(':'),
      core::GetSprachText(QStringLiteral("Benutzergruppe")) + QLatin1Char(':'),
      core::GetSprachText(QStringLiteral("Vollständiger Name")) + QLatin1Char(':'),
      core::GetSprachText(QStringLiteral("Beschreibung")) + QLatin1Char(':'),
      core::GetSprachText(QStringLiteral("Passwort")) + QLatin1Char(':'),
      core::GetSprachText(QStringLiteral("Angemeldet seit:")),
  };
  // Runs parallel to labels: entry n of both arrays shares row n, so a new field needs a place in
  // both and a higher row count in the loop and in kGridCaptionTop.
  QWidget* const boxes[] = {login_, gruppe_, vollName_, beschreibung_, passwort_, loginDatum_};
  for (int row = 0; row < 6; ++row) {
    auto* label = new QLabel(labels[row], this);
    const int top = kMargin + row * kRowPitch;
    label->setGeometry(twips.toPixels(QRect(kMargin, top, kLabelWidth, kRowHeight)));
    boxes[row]->setGeometry(twips.toPixels(QRect(kMargin + kLabelWidth, top, kBoxWidth, kRowHeight)));
  }
  const QString checkTexts[] = {
      core::GetSprachText(QStringLiteral("Textcheck1")),
      core::GetSprachText(QStringLiteral("Textcheck2")),
      core::GetSprachText(QStringLiteral("Textcheck3")),
      core::GetSprachText(QStringLiteral("Textcheck4")),
  };
  for (int i = 0; i < 4; ++i) {
    checks_[static_cast<std::size_t>(i)] = new QCheckBox(checkTexts[i], this);
    checks_[static_cast<std::size_t>(i)]->setGeometry(
        twips.toPixels(QRect(kCheckLeft, kMargin + i * kRowPitch, kCheckWidth, kRowHeight)));
  }

  auto* caption = new QLabel(core::GetSprachText(QStringLiteral("Mitglied von folgenden Gruppen")), this);
  caption->setGeometry(twips.toPixels(QRect(kMargin, kGridCaptionTop, kGridWidth, kRowHeight)));
  grid_->setGeometry(twips.toPixels(QRect(kMargin, kGridTop, kGridWidth, kGridHeight)));
  grid_->setColumnCount(4);
  grid_->setHorizontalHeaderLabels({QString(), QString(), core::GetSprachText(QStringLiteral("Name")),
                                    core::GetSprachText(QStringLiteral("Beschreibung"))});
  // The hidden column holds the group Id as text; setMitglied, isMitglied and apply read it back
  // to tell which group a row stands for.
  grid_->setColumnHidden(0, true);
  grid_->setColumnWidth(1, twips.toPixelsX(300));
  grid_->setColumnWidth(2, twips.toPixelsX(3000));
  grid_->horizontalHeader()->setStretchLastSection(true);
  grid_->verticalHeader()->hide();
  grid_->verticalHeader()->setDefaultSectionSize(twips.toPixelsY(kRowHeight));
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setSelectionMode(QAbstractItemView::NoSelection);

  apply_->setText(core::GetSprachText(QStringLiteral("btnUebernehmen")));
  cancel_->setText(core::GetSprachText(QStringLiteral("btnAbbrechen")));
  apply_->setGeometry(
      twips.toPixels(QRect(kWidth - 2 * kMargin - 2 * kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight)));
  cancel_->setGeometry(twips.toPixels(QRect(kWidth - kMargin - kButtonWidth, kButtonTop, kButtonWidth, kButtonHeight)));
  // Keeps Enter in a text field from pressing one of the buttons.
  apply_->setAutoDefault(false);
  cancel_->setAutoDefault(false);

  // activated fires on a choice by the user, not on setCurrentIndex, so readAccount does not come
  // through here. The tick of the group chosen before stays set.
  connect(gruppe_, &QComboBox::activated, this, [this](int index) {
    if (index >= 0) setMitglied(gruppe_->itemData(index).toInt(), true);
  });
  passwort_->onLeave = [this] { txtPasswort_LostFocus(); };
  connect(apply_, &QPushButton::clicked, this, [this] {
    // A failed check or write keeps the dialog open with the input still in place.
    if (apply()) accept();
  });
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
}

void frmBenutzer::Show() {
  core::enterProc(QStringLiteral("frmBenutzer"));
  fillGroups();
  readAccount();
  core::gProjekt().CentreForm(*this);
  exec();
}

void frmBenutzer::fillGroups() {
  grid_->setRowCount(0);
  gruppe_->clear();
  auto db = openBenutzerDb();
  if (!db.ok()) return;
  // The Id as second key gives groups of the same name a fixed order; grid and combo box are
  // filled in that same order.
  auto rows = db->select(QStringLiteral("SELECT Id, Name, Beschreibung FROM U_GRUPPE ORDER BY Name, Id"));
  if (!rows.ok()) return ReportInternalError(rows.error(), QStringLiteral("frmBenutzer"));
  for (const QVariantList& row : rows->rows) {
    const int r = grid_->rowCount();
    grid_->insertRow(r);
    grid_->setItem(r, 0, new QTableWidgetItem(row[0].toString()));
    auto* tick = new QTableWidgetItem;
    // The tick can be changed by the user although the edit triggers of the grid are switched off,
    // because checking is governed by these item flags.
    tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
    tick->setCheckState(Qt::Unchecked);
    grid_->setItem(r, 1, tick);
    grid_->setItem(r, 2, new QTableWidgetItem(row[1].toString()));
    grid_->setItem(r, 3, new QTableWidgetItem(row[2].toString()));
    // The Id travels as item data, since the shown names need not be unique; findData and
    // currentData work on it.
    gruppe_->addItem(row[1].toString(), row[0].toInt());
  }
}

void frmBenutzer::readAccount() {
  auto db = openBenutzerDb();
  if (!db.ok()) return;
  auto found = findKontoById(db.value(), intUserId);
  if (!found.ok()) return ReportInternalError(found.error(), QStringLiteral("frmBenutzer"));
  if (!found.value()) return;
  const Konto& k = *found.value();
  setWindowTitle(core::GetSprachText(QStringLiteral("Eigenschaften von")) + QLatin1Char(' ') + k.Name);
  login_->setText(k.Name);
  vollName_->setText(k.VollName);
  beschreibung_->setText(k.Beschreibung);
  loginDatum_->setText(k.LoginDatum);
  passwort_->clear();
  // The stored password is not shown. Box and strPass both start empty, which lets apply read an
  // empty box as no change.
  strPass.clear();
  const bool flags[] = {k.Check1, k.Check2, k.Check3, k.Check4};
  for (int i = 0; i < 4; ++i) checks_[static_cast<std::size_t>(i)]->setChecked(flags[i]);
  // Without a main group, or with one that is no longer in the list, the index is -1 and the box
  // shows no selection.
  gruppe_->setCurrentIndex(k.Gruppe ? gruppe_->findData(*k.Gruppe) : -1);

  // Locks the first three flags, the group choice and the memberships of the administrator
  // account. The fourth flag and the text fields stay open.
  const bool admin = k.Id == kAdminKonto;
  for (int i = 0; i < 3; ++i) checks_[static_cast<std::size_t>(i)]->setEnabled(!admin);
  grid_->setEnabled(!admin);
  gruppe_->setEnabled(!admin);

  // Ticks the main group even when U_ZUGRIFF has no row for it; apply then adds that row.
  if (k.Gruppe) setMitglied(*k.Gruppe, true);
  auto rows = db->select(QStringLiteral("SELECT Gruppe FROM U_ZUGRIFF WHERE Benutzer = ? ORDER BY rowid"), {k.Id});
  if (!rows.ok()) return ReportInternalError(rows.error(), QStringLiteral("frmBenutzer"));
  for (const QVariantList& row : rows->rows) setMitglied(row[0].toInt(), true);
  // One stored membership is enough to show the administrator as a member of every listed group,
  // so groups created later are ticked too and are written by the next apply.
  if (admin && !rows->rows.empty()) {
    for (int r = 0; r < grid_->rowCount(); ++r) grid_->item(r, 1)->setCheckState(Qt::Checked);
  }
}

// Changes the tick in the grid and nothing in the database; an Id without a row has no effect.
void frmBenutzer::setMitglied(int gruppe, bool member) {
  for (int r = 0; r < grid_->rowCount(); ++r) {
    if (grid_->item(r, 0)->text().toInt() == gruppe)
      grid_->item(r, 1)->setCheckState(member ? Qt::Checked : Qt::Unchecked);
  }
}

bool frmBenutzer::isMitglied(int gruppe) const {
  for (int r = 0; r < grid_->rowCount(); ++r) {
    if (grid_->item(r, 0)->text().toInt() == gruppe) return grid_->item(r, 1)->checkState() == Qt::Checked;
  }
  return false;
}

// An unchanged text needs no repetition. asking_ guards against a second prompt, because opening
// or closing the first one can move the focus and lead back into this method.
void frmBenutzer::txtPasswort_LostFocus() {
  if (asking_ || passwort_->text().trimmed() == strPass) return;
  asking_ = true;
  Password2 repeat(this);
  repeat.intBenutzer = 2;
  repeat.callerBox = passwort_;
  repeat.restoreText = strPass;
  repeat.Show();
  asking_ = false;
}

// The name and password checks come before the transaction begins, so a refused input has written
// nothing. False tells the button handler to leave the dialog open.
bool frmBenutzer::apply() {
  const QString procedure = QStringLiteral("frmBenutzer");
  auto db = openBenutzerDb();
  if (!db.ok()) return false;
  const QString name = login_->text().trimmed();
  auto konten = readKonten(db.value());
  if (!konten.ok()) {
    ReportInternalError(konten.error(), procedure);
    return false;
  }
  for (const Konto& other : konten.value()) {
    // Skips the account's own row, or saving it under its unchanged name would count as a
    // duplicate.
    if (other.Id != intUserId && sameLoginName(other.Name, name)) {
      message(core::GetSprachText(QStringLiteral("Loginbestehtschon")));
      return false;
    }
  }
  QString password = passwort_->text().trimmed();
  // Empty means keep the old password. The length is taken after trimming: five letters with
  // blanks around them are refused, six are accepted.
  if (!password.isEmpty() && password.size() < kMinPasswordLength) {
    // Clears the local copy before the message, which stays up until the user answers it.
    WipeKennwort(password);
    message(core::GetSprachText(QStringLiteral("Es sind nur Kennwörter mit mindestens 6 Zeichen zugelassen")));
    return false;
  }
  const bool admin = intUserId == kAdminKonto;
  // The administrator keeps a fixed group. Others without a selection get 0, not null, and so no
  // longer match the delete in done.
  const int gruppe = admin ? kAdminGruppe : (gruppe_->currentIndex() >= 0 ? gruppe_->currentData().toInt() : 0);
  // A text that does not convert to a date is stored as null and does not stop the save.
  auto loginDatum = platform::codec::toStored(platform::ColumnType::Date, loginDatum_->text().trimmed());
  const QVariant datum = loginDatum.ok() ? loginDatum.value() : QVariant();

  auto transaction = platform::Transaction::begin(db.value());
  if (!transaction.ok()) {
    ReportInternalError(transaction.error(), procedure);
    return false;
  }
  // Reports its own error, so the steps below need to carry along just the success flag.
  const auto run = [&](const QString& sql, const QVariantList& params) {
    auto done = db->execute(sql, params);
    if (!done.ok()) ReportInternalError(done.error(), procedure);
    return done.ok();
  };
  bool ok = run(QStringLiteral("UPDATE U_BENUTZER SET Name = ?, VollName = ?, Beschreibung = ?, LoginDatum = ?, "
                               "Check1 = ?, Check2 = ?, Check3 = ?, Check4 = ?, Gruppe = ? WHERE Id = ?"),
                {name, vollName_->text(), beschreibung_->text(), datum, storedBool(checks_[0]->isChecked()),
                 storedBool(checks_[1]->isChecked()), storedBool(checks_[2]->isChecked()),
                 storedBool(checks_[3]->isChecked()), gruppe, intUserId});
  // Written by a statement of its own, so that an empty box leaves Kennwort untouched.
  if (ok && !password.isEmpty())
    ok =
        run(QStringLiteral("UPDATE U_BENUTZER SET Kennwort = ? WHERE Id = ?"), {MakeKennwortHash(password), intUserId});
  WipeKennwort(password);
  // Having ok in the condition ends the loop at the first step that fails.
  for (int r = 0; ok && r < grid_->rowCount(); ++r) {
    const int g = grid_->item(r, 0)->text().toInt();
    if (grid_->item(r, 1)->checkState() == Qt::Checked) {
      // Looks first, because a second insert would give the user the same membership twice.
      auto present =
          db->select(QStringLiteral("SELECT 1 FROM U_ZUGRIFF WHERE Benutzer = ? AND Gruppe = ?"), {intUserId, g});
      ok = present.ok();
      if (ok && present->rows.empty())
        ok = run(QStringLiteral("INSERT INTO U_ZUGRIFF (Benutzer, Gruppe) VALUES (?, ?)"), {intUserId, g});
    } else {
      // Deletes at most one row, the one with the lowest rowid. A group that was not a member
      // before matches none, which is no error.
      ok = run(QStringLiteral("DELETE FROM U_ZUGRIFF WHERE rowid = (SELECT rowid FROM U_ZUGRIFF WHERE Benutzer = ? "
                              "AND Gruppe = ? ORDER BY rowid LIMIT 1)"),
               {intUserId, g});
    }
  }
  if (!ok) return false;
  auto committed = transaction->commit();
  if (!committed.ok()) {
    ReportInternalError(committed.error(), procedure);
    return false;
  }
  return true;
}

// Accepting, cancelling and the close box come through here. On the last two, a new account whose
// Gruppe is still null is removed, since apply has not written it.
void frmBenutzer::done(int result) {
  if (result != Accepted) {
    auto db = openBenutzerDb();
    if (db.ok()) {
      auto removed = db->execute(QStringLiteral("DELETE FROM U_BENUTZER WHERE Id = ? AND Gruppe IS NULL"), {intUserId});
      if (!removed.ok()) ReportInternalError(removed.error(), QStringLiteral("frmBenutzer"));
    }
  }
  passwort_->clear();
  WipeKennwort(strPass);
  QDialog::done(result);
}

}  // namespace shell
