/*
 * Builds one dialog class from a table of members, so the two profit fields differ only in data.
 * The constructor lays out a row per source and restores the stored choice into quelle_. A choice
 * in the list changes quelle_, and Ueb_Kalk then copies the matching candidate into the total.
 * Only storeInputs writes the choice back to the main return, and only while the transfer is on.
 */
#include "canton/so/frmProfitSource.h"

#include "core/BackgroundPanel.h"
#include "core/HandOver.h"
#include "core/SkinnedButton.h"
#include "core/ValueStore.h"
#include "shell/PageLifecycle.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

namespace canton::so {
namespace {

constexpr int kPageB = 1;

// Reads at call time, so a dialog opened after a recalculation shows the new figure.
QString mainValue(int index) { return core::valueStore().mainForm.VR(kPageB, index); }

// The number a stored option field holds; 0 for none.
int numberOf(const QString& text) {
  // Text that is no number gives 0, a code no entry of the names lists uses; a fraction is cut
  // off, so "2.7" gives 2.
  bool ok = false;
  const double value = text.trimmed().toDouble(&ok);
  return ok ? static_cast<int>(value) : 0;
}

// The target field's link flag stands on the open page: the switch is read and written there,
// once.
constexpr HelperDialogState kState{false, false};

// Returns a reference into the value store: storeInputs assigns through it.
QString& optionField(int index) { return core::valueStore().mainForm.VD(kPageB, index); }

// The three numberings must agree: a name's source is a zero-based position in sources, its code
// is what gets stored, and jump 3 or 4 belongs to jumpPages entry 0 or 1. "EB 14", for example, is
// stored as 3 and takes sources entry 2.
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

// The result points into the static table, so it stays valid for the dialog, which keeps only a
// reference to its member.
const ProfitSourceMember* profitSourceMember(const QString& key) {
  for (const ProfitSourceMember& member : members())
    if (key.compare(QLatin1String(member.key), Qt::CaseInsensitive) == 0) return &member;
  return nullptr;
}

frmProfitSource::frmProfitSource(const ProfitSourceMember& member, QWidget* parent)
    : HelperDialog(QString::fromUtf8(member.title), kState, parent), member_(member) {
  auto* lower = new QGroupBox(QString::fromUtf8(member.title), &SSPanBackGr());
  auto* grid = new QGridLayout(lower);
  int row = 0;
  for (const ProfitSource& source : member.sources) {
    grid->addWidget(new QLabel(QString::fromUtf8(source.label), lower), row, 0);
    auto* value = new QLineEdit(lower);
    value->setReadOnly(true);
    value->setAlignment(Qt::AlignRight);
    // Kept in the order of the sources, because Ueb_Kalk finds the field by the name's source
    // position.
    values_.push_back(value);
    grid->addWidget(value, row, 1);
    if (source.jump != 0) {
      auto* jump = new core::SkinnedButton(lower);
      jump->setText(QStringLiteral("»"));
      jump->setFixedWidth(32);
      // Jump 3 lands in slot 0 and jump 4 in slot 1; a larger number in the table would make at()
      // throw.
      jumps_.at(static_cast<std::size_t>(source.jump - 3)) = jump;
      connect(jump, &QPushButton::clicked, this, [this, index = source.jump] { cmdOKEnd_Click(index); });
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
  body().addWidget(lower);
  addCombo(*source_, [this](const QString& text) { chooseSource(text); });

  // The members start from what is stored.
  quelle_ = numberOf(optionField(member.optionIndex));
  // Adding the first item to an empty combo box selects it, so the text is cleared first;
  // otherwise a stored 0 or unknown code would look like a choice of "Ziffer 12" or "Ziffer 25".
  source_->setEditText(QString());
  for (const ProfitSourceName& name : member.names)
    if (name.code == quelle_) source_->setEditText(QString::fromUtf8(name.name));
  for (std::size_t i = 0; i < member.sources.size(); ++i) values_.at(i)->setText(member.sources.at(i).value());
  // Comes last, once quelle_ and the candidate values that Ueb_Kalk reads are in place.
  finishLoad();
}

core::SkinnedButton* frmProfitSource::button(int index) const {
  if (index == 1 || index == 2) return &cmdOKEnd(index);
  if (index == 3 || index == 4) return jumps_.at(static_cast<std::size_t>(index - 3));
  return nullptr;
}

void frmProfitSource::Ueb_Kalk() {
  // Cleared first, so the total stays empty when the transfer is off or quelle_ matches no name.
  total_->clear();
  if (mintUebergabe() != 1) return;
  for (const ProfitSourceName& name : member_.names)
    if (name.code == quelle_) total_->setText(values_.at(static_cast<std::size_t>(name.source))->text());
}

// The comparison is exact, so half-typed text keeps the previous code, yet the total is still
// recalculated.
void frmProfitSource::chooseSource(const QString& text) {
  for (const ProfitSourceName& name : member_.names)
    if (text == QString::fromUtf8(name.name)) quelle_ = name.code;
  Ueb_Kalk();
}

void frmProfitSource::storeInputs() {
  // With the transfer off the option field keeps its earlier code.
  if (mintUebergabe() == 1) optionField(member_.optionIndex) = QString::number(quelle_);
}

void frmProfitSource::otherButton(int index) {
  // The lower bound is tested before the cast, as a negative difference would become a huge
  // unsigned number. For DLGGJVN024_1, which has one jump page, index 4 merely closes the dialog.
  if (index >= 3 && static_cast<std::size_t>(index - 3) < member_.jumpPages.size()) {
    // The sheet opens, and the dialog closes without anything stored.
    shell::LoadToobarForms(QLatin1String(member_.jumpPages.at(static_cast<std::size_t>(index - 3))));
    reject();
    return;
  }
  reject();
}

}  // namespace canton::so
