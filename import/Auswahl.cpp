/*
 * Lets the user pick a commune when the import cannot settle it. fillAuswahl reads the candidates,
 * fill puts them into the list, and mayClose decides whether the window may go and records the
 * choice. Both done and closeEvent pass through mayClose, so the dialog ends with a selected line
 * or with the explicit empty answer. AuswahlChooser runs the window modally and returns that
 * choice.
 */
#include "import/Auswahl.h"

#include "core/WindowPlacement.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include <algorithm>

namespace clientimport {
namespace {

std::vector<AuswahlItem> rows(platform::Database& db, const QString& where, const QVariantList& params) {
  std::vector<AuswahlItem> items;
  const auto found = db.select(QStringLiteral("SELECT \"WGmdName\", \"PLZ\" FROM \"WGemeinde\"") + where, params);
  if (!found.ok()) return items;
  for (const QVariantList& row : found->rows) {
    // Rows without a name are dropped, as the name is handed back as the chosen place.
    if (row[0].isNull()) continue;
    const QString name = row[0].toString();
    const QString postcode = row[1].toString();
    items.push_back({name + QStringLiteral(" (") + postcode + QLatin1Char(')'), name, postcode});
  }
  // Sorted by the shown text without regard to case; the comparison goes by character code, not by
  // locale, so a name starting with "Ä" comes after "Z".
  std::sort(items.begin(), items.end(), [](const AuswahlItem& a, const AuswahlItem& b) {
    return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0;
  });
  return items;
}

}  // namespace

// Narrows by postcode first, then by exact place name, and falls back to the whole table when
// neither finds a row. The returned flag tells the caller that the full list was used, even if a
// filtered one was wanted.
AuswahlList fillAuswahl(platform::Database& db, const CommuneQuestion& question, bool allShown) {
  if (!allShown) {
    bool numeric = false;
    const qint64 postcode = question.postcode.trimmed().toLongLong(&numeric);
    if (numeric) {
      if (auto items = rows(db, QStringLiteral(" WHERE \"PLZ\" = ?"), {postcode}); !items.empty())
        return {std::move(items), false};
    }
    if (auto items = rows(db, QStringLiteral(" WHERE \"WGmdName\" = ?"), {question.place}); !items.empty())
      return {std::move(items), false};
  }
  return {rows(db, QString(), {}), true};
}

Auswahl::Auswahl(const QString& databasePath, const CommuneQuestion& question, Language language, QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      Label1(new QLabel(this)),
      Check1(new QCheckBox(this)),
      cmdother(new QPushButton(this)),
      cmdempty(new QPushButton(this)),
      cmdok(new QPushButton(this)),
      Label2(new QLabel(this)),
      listDaten(new QListWidget(this)),
      databasePath_(databasePath),
      question_(question),
      texts_(chooserTexts(language)) {
  setModal(true);
  core::placeTwips(*this, 0, 0, 6735, 3630);
  setFixedSize(size());
  // The message ends above the check box, in a font small enough for its seven lines.
  core::placeTwips(*Label1, 120, 120, 3255, 2270);
  QFont small = Label1->font();
  small.setPointSizeF(small.pointSizeF() * 0.85);
  Label1->setFont(small);
  core::placeTwips(*Check1, 120, 2400, 3255, 255);
  core::placeTwips(*cmdother, 120, 2640, 3255, 375);
  core::placeTwips(*cmdempty, 120, 3120, 1575, 375);
  core::placeTwips(*cmdok, 1800, 3120, 1575, 375);
  core::placeTwips(*Label2, 3600, 120, 3015, 255);
  core::placeTwips(*listDaten, 3480, 360, 3255, 3180);
  Label1->setTextFormat(Qt::PlainText);
  Label1->setWordWrap(true);
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setText(chooserMessage(language, question.displayName, question.place, question.postcode));
  Check1->setText(texts_.check1);
  cmdempty->setText(texts_.cmdempty);
  cmdok->setText(texts_.cmdok);
  setWindowTitle(texts_.caption);
  connect(cmdother, &QPushButton::clicked, this, [this] {
    allShown_ = !allShown_;
    fill();
  });
  // Accepting ends in the overridden done, so without a selected line the click leaves the window
  // open.
  connect(cmdok, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmdempty, &QPushButton::clicked, this, [this] {
    // Must be set before accept, because mayClose reads it on the way out.
    emptyChosen_ = true;
    accept();
  });
  fill();
  core::centreOnScreen(*this);
}

// Reads the list anew each time the view is switched. Items and list lines are added in the same
// order, as the selected row is the index into items_. If the database does not open, the list
// stays empty and the empty answer remains as the way out.
void Auswahl::fill() {
  listDaten->clear();
  items_.clear();
  cmdother->setEnabled(true);
  auto db = platform::Database::open(databasePath_, {.exclusive = false, .readOnly = true});
  if (db.ok()) {
    AuswahlList list = fillAuswahl(db.value(), question_, allShown_);
    // The filter found nothing and the full list came back: the state follows it, and the switch
    // is disabled because filtering again would show the same list.
    if (list.allShown && !allShown_) {
      allShown_ = true;
      cmdother->setEnabled(false);
    }
    items_ = std::move(list.items);
  }
  for (const AuswahlItem& item : items_) listDaten->addItem(item.text);
  cmdother->setText(allShown_ ? texts_.cmdotherAll : texts_.cmdotherFiltered);
  Label2->setText(allShown_ ? texts_.label2All : texts_.label2Filtered);
}

bool Auswahl::mayClose() {
  if (emptyChosen_) {
    choice_ = {};
    return true;
  }
  const int row = listDaten->currentRow();
  // A line can be current without being selected, so both are tested. The row test comes first,
  // since without a current row there is no item to ask.
  if (row < 0 || !listDaten->currentItem()->isSelected() || row >= static_cast<int>(items_.size())) return false;
  choice_ = {items_[row].place, items_[row].postcode, Check1->isChecked()};
  return true;
}

// Escape comes through here as well: with a line selected it closes the window and that line
// counts as the choice; without one the window stays open.
void Auswahl::done(int result) {
  if (mayClose()) QDialog::done(result);
}

void Auswahl::closeEvent(QCloseEvent* event) {
  // The title bar's close button follows the same rule as the other ways out.
  if (mayClose()) {
    event->accept();
  } else {
    event->ignore();
  }
}

CommuneChoice AuswahlChooser::choose(const CommuneQuestion& question) {
  Auswahl window(databasePath_, question, language_, parent_);
  window.exec();
  return window.choice();
}

}  // namespace clientimport
