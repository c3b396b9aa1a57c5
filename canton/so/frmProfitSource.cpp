#include "canton/so/frmProfitSource.h"

#include "clients/ReturnHooks.h"
#include "core/BackgroundPanel.h"
#include "core/CantonLayer.h"
#include "core/HandOver.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/ValueStore.h"
#include "shell/PageLifecycle.h"

#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QVBoxLayout>

namespace canton::so {
namespace {

constexpr int kPageB = 1;

QString mainValue(int index) { return core::valueStore().mainForm.VR(kPageB, index); }

// The number a stored text starts with, as the flag and option fields are read; 0 for none.
int numberOf(const QString& text) {
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? static_cast<int>(value) : 0;
}

QString transferOn() { return core::GetSprachText(QStringLiteral("Einschalten")); }
QString transferOff() { return core::GetSprachText(QStringLiteral("Ausschalten")); }

// The open page's index and its hidden values, where the target field's link flag stands.
std::int16_t openPageIndex() {
  const core::TaxForm& current = core::gTaxForm();
  return static_cast<std::int16_t>(current.page.isEmpty() ? 0 : current.page.at(0).unicode() - u'A');
}

QString* linkFlag() {
  const core::TaxForm& current = core::gTaxForm();
  core::ValueArray& hidden = core::valueArrays(current.IsGH).VD;
  const std::int16_t page = openPageIndex();
  return hidden.contains(page, current.SelVD) ? &hidden(page, current.SelVD) : nullptr;
}

QString& optionField(int index) { return core::valueStore().mainForm.VD(kPageB, index); }

const std::vector<ProfitSourceMember>& members() {
  static const std::vector<ProfitSourceMember> all = {
      {"DLGGJVN013_1",
       "Steuerbarer Reingewinn/-verlust im Kt. Solothurn",
       "Zu übertragen in Ziffer 13.1",
       {{"Hauptformular Ziffer 12", [] { return mainValue(1); }, 0},
        {"Wert aus EB 16", [] { return core::POD(QStringLiteral("S00"), 0, 2); }, 3},
        {"Wert aus EB 14", [] { return core::POD(QStringLiteral("E4A"), 0, 2); }, 4}},
       {{"Ziffer 12", 1, 0}, {"EB 16", 2, 1}, {"EB 14", 3, 2}},
       150,
       // The first sheet's page B, where the share of Solothurn is computed.
       {"S00 SAB", "E4A E4A"}},
      {"DLGGJVN024_1",
       "Steuerbarer Reingewinn/-verlust in der Schweiz",
       "Zu übertragen in Ziffer 26",
       {{"Hauptformular Ziffer 25", [] { return mainValue(3); }, 0},
        {"Wert aus EB 16", [] { return core::POD(QStringLiteral("S00"), 0, 2); }, 3}},
       {{"Ziffer 25", 1, 0}, {"EB 16", 2, 1}},
       154,
       {"S00 SAB"}},
  };
  return all;
}

}  // namespace

const ProfitSourceMember* profitSourceMember(const QString& key) {
  for (const ProfitSourceMember& member : members())
    if (key.compare(QLatin1String(member.key), Qt::CaseInsensitive) == 0) return &member;
  return nullptr;
}

frmProfitSource::frmProfitSource(const ProfitSourceMember& member, QWidget* parent)
    : QDialog(parent), member_(member) {
  core::Projekt& p = core::gProjekt();
  setWindowTitle(QString::fromUtf8(member.title));
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  background_ = new core::BackgroundPanel(this);
  background_->setPicture(core::LoadSkinBitmap(p.Bgrdpic()));
  layout->addWidget(background_);
  auto* inner = new QVBoxLayout(background_);

  auto* upper = new QGroupBox(QStringLiteral("Übergabe:"), background_);
  auto* upperLayout = new QHBoxLayout(upper);
  upperLayout->addWidget(new QLabel(QStringLiteral("Automatische Übergabe des Ergebnisses in die Steuererklärung:"), upper));
  transfer_ = new QComboBox(upper);
  transfer_->setEditable(true);
  transfer_->addItems({transferOn(), transferOff()});
  upperLayout->addWidget(transfer_);
  inner->addWidget(upper);

  auto* lower = new QGroupBox(QString::fromUtf8(member.title), background_);
  auto* grid = new QGridLayout(lower);
  int row = 0;
  for (const ProfitSource& source : member.sources) {
    grid->addWidget(new QLabel(QString::fromUtf8(source.label), lower), row, 0);
    auto* value = new QLineEdit(lower);
    value->setReadOnly(true);
    value->setAlignment(Qt::AlignRight);
    values_.push_back(value);
    grid->addWidget(value, row, 1);
    if (source.jump != 0) {
      auto* jump = new core::SkinnedButton(lower);
      jump->setText(QStringLiteral("»"));
      jump->setFixedWidth(32);
      buttons_.at(static_cast<std::size_t>(source.jump)) = jump;
      grid->addWidget(jump, row, 2);
    }
    ++row;
  }
  grid->addWidget(new QLabel(QStringLiteral("Wert zu übertragen"), lower), row, 0);
  source_ = new QComboBox(lower);
  source_->setEditable(true);
  for (const ProfitSourceName& name : member.names) source_->addItem(QString::fromUtf8(name.name));
  grid->addWidget(source_, row++, 1);
  grid->addWidget(new QLabel(QString::fromUtf8(member.targetLabel), lower), row, 0);
  total_ = new QLineEdit(lower);
  total_->setReadOnly(true);
  total_->setAlignment(Qt::AlignRight);
  grid->addWidget(total_, row, 1);
  inner->addWidget(lower);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  for (int i : {1, 2}) {
    auto* button = new core::SkinnedButton(background_);
    button->setText(core::PullAmpersand(i == 1 ? QStringLiteral("&OK") : core::GetSprachText(QStringLiteral("btnAbbrechen"))));
    button->setMinimumSize(110, 28);
    buttons_.at(static_cast<std::size_t>(i)) = button;
    buttons->addWidget(button);
  }
  inner->addLayout(buttons);
  for (int i = 1; i <= 4; ++i)
    if (core::SkinnedButton* button = buttons_.at(static_cast<std::size_t>(i)))
      connect(button, &QPushButton::clicked, this, [this, i] { cmdOKEnd_Click(i); });

  for (QComboBox* list : {transfer_, source_}) {
    list->installEventFilter(this);
    list->lineEdit()->installEventFilter(this);
  }
  connect(transfer_, &QComboBox::textActivated, this, &frmProfitSource::chooseTransfer);
  connect(source_, &QComboBox::textActivated, this, &frmProfitSource::chooseSource);

  // The members start from what is stored.
  const QString* flag = linkFlag();
  uebergabe_ = flag ? numberOf(*flag) : 0;
  transfer_->setEditText(uebergabe_ == 1 ? transferOn() : transferOff());
  quelle_ = numberOf(optionField(member.optionIndex));
  source_->setEditText(QString());
  for (const ProfitSourceName& name : member.names)
    if (name.code == quelle_) source_->setEditText(QString::fromUtf8(name.name));
  for (std::size_t i = 0; i < member.sources.size(); ++i) values_.at(i)->setText(member.sources.at(i).value());
  Ueb_Kalk();
  if (p.hwnd) p.CentreForm(*this);
}

void frmProfitSource::Ueb_Kalk() {
  total_->clear();
  if (uebergabe_ != 1) return;
  for (const ProfitSourceName& name : member_.names)
    if (name.code == quelle_) total_->setText(values_.at(static_cast<std::size_t>(name.source))->text());
}

void frmProfitSource::chooseTransfer(const QString& text) {
  if (text == transferOn()) uebergabe_ = 1;
  else if (text == transferOff()) uebergabe_ = 0;
  Ueb_Kalk();
}

void frmProfitSource::chooseSource(const QString& text) {
  for (const ProfitSourceName& name : member_.names)
    if (text == QString::fromUtf8(name.name)) quelle_ = name.code;
  Ueb_Kalk();
}

void frmProfitSource::cmdOKEnd_Click(int index) {
  if (index == 1) {
    if (core::gProjekt().FB) {
      if (QString* flag = linkFlag()) *flag = QString::number(uebergabe_);
      if (uebergabe_ == 1) optionField(member_.optionIndex) = QString::number(quelle_);
      bool noRedraw = false;
      core::cantonLayer().KantonKalk(false, true, noRedraw, QString());
      const core::TaxForm& current = core::gTaxForm();
      clients::pageWindow().LinkedFieldsAdaptVD(current.IsGH, current.SelVD, 1, openPageIndex(), false);
      clients::pageWindow().LinkedFieldsColorChange();
      core::valueStore().gMainFormChanged = true;
    }
    accept();
    return;
  }
  if (index >= 3 && static_cast<std::size_t>(index - 3) < member_.jumpPages.size()) {
    // The sheet opens, and the dialog closes without anything stored.
    shell::LoadToobarForms(QLatin1String(member_.jumpPages.at(static_cast<std::size_t>(index - 3))));
    reject();
    return;
  }
  reject();
}

bool frmProfitSource::eventFilter(QObject* watched, QEvent* event) {
  QComboBox* list = watched == transfer_ || watched == transfer_->lineEdit() ? transfer_
                    : watched == source_ || watched == source_->lineEdit() ? source_
                                                                            : nullptr;
  if (list && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      focusNextChild();
      return true;
    }
  }
  if (list && event->type() == QEvent::FocusOut && watched == list->lineEdit()) {
    if (list == transfer_) chooseTransfer(list->currentText());
    else chooseSource(list->currentText());
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace canton::so
