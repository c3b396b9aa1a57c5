#include "shell/Stamm.h"

#include "clients/Kunde.h"
#include "clients/KundeInit.h"
#include "clients/StammdatenSpeichern.h"
#include "clients/Vertreter.h"
#include "core/CalculationEvent.h"
#include "core/BackgroundPanel.h"
#include "core/CantonLayer.h"
#include "core/Error.h"
#include "core/FeldValues.h"
#include "core/Globals.h"
#include "core/Projekt.h"
#include "core/SkinnedButton.h"
#include "core/Speichern.h"
#include "core/Strings.h"
#include "core/TaxForms.h"
#include "core/Texts.h"
#include "core/Twips.h"
#include "platform/Dialogs.h"
#include "shell/DialogSkin.h"
#include "shell/Menu_Mdi.h"

#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace shell {
namespace {

ReturnChooser* gChooser = nullptr;

QString text(const char* key) { return core::GetSprachText(QString::fromUtf8(key)); }

void message(const QString& shown) { platform::dialogs().msgBoxVLM(shown, 0, core::gProjekt().Caption); }

std::int32_t firmInUse() {
  const core::Felder& felder = clients::gVertreterFelder();
  for (int i = 1; i <= felder.Count(); ++i)
    if (felder.Item(i).key.compare(QLatin1String("VertreterID"), Qt::CaseInsensitive) == 0)
      if (const QString* id = felder.Item(i).Wert.as<QString>()) return id->toInt();
  return 0;
}

}  // namespace

ReturnChooser* returnChooser() { return gChooser; }
void setReturnChooser(ReturnChooser* chooser) { gChooser = chooser; }

Stamm::Stamm(QWidget* parent)
    : QDialog(parent),
      background_(new core::BackgroundPanel(this)),
      caption_(new QLabel(this)),
      grid_(new QTableWidget(0, 13, this)) {
  core::enterProc(QStringLiteral("Stamm_Load"));
  const core::Projekt& p = core::gProjekt();
  clients::returnContext().gDialogAktion.clear();
  const core::Twips t(*this);
  int width = t.toPixelsX(16000);
  if (QWidget* main = loadedMenuMdi(); main && main->isVisible()) width = std::max(width, main->width() * 80 / 100);
  resize(width, t.toPixelsY(5200));
  ApplyDialogSkin(*this, *background_);
  setWindowTitle(core::PullAmpersand(text("mnuVertreter")));
  caption_->setText(text("AusWahlFirma"));
  const int margin = t.toPixelsX(150);
  caption_->setGeometry(margin, margin, width - 2 * margin, t.toPixelsY(300));
  grid_->setGeometry(margin, margin + t.toPixelsY(350), width - 2 * margin, t.toPixelsY(3800));
  grid_->verticalHeader()->hide();
  grid_->setSelectionBehavior(QAbstractItemView::SelectItems);
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  const char* const headers[13] = {"",        "*",   "Name",  p.NatJur == QLatin1String("N") ? "Vorname" : "Zuständig",
                                   "NurStrasse", "Nr", "PLZ", "Ort", "Tel", "Email", "Telefax", "MWSTNr", "MandNr"};
  QStringList labels;
  for (int c = 0; c < 13; ++c) labels << (c == 0 ? QString() : text(headers[c]));
  labels[1] = QStringLiteral("*");
  grid_->setHorizontalHeaderLabels(labels);
  QFont bold = grid_->horizontalHeader()->font();
  bold.setBold(true);
  bold.setPointSize(8);
  grid_->horizontalHeader()->setFont(bold);
  const int widths[13] = {0, 500, 2000, 2000, 1500, 700, 700, 1500, 1500, 1500, 1500, 1500, 1500};
  for (int c = 0; c < 13; ++c) grid_->setColumnWidth(c, t.toPixelsX(widths[c]));
  grid_->setColumnHidden(0, true);
  const char* const keys[5] = {"btnNeu", "btnLoeschen", "btnUebernehmen", "btnAbbrechen", "btnAktualisieren"};
  const int buttonWidth = t.toPixelsX(1500);
  for (int i = 0; i < 5; ++i) {
    buttons_[i] = new core::SkinnedButton(this);
    buttons_[i]->setText(text(keys[i]));
    buttons_[i]->setAutoDefault(false);
    buttons_[i]->setGeometry(margin + i * (buttonWidth + t.toPixelsX(100)), t.toPixelsY(4500), buttonWidth,
                             t.toPixelsY(400));
    connect(buttons_[i], &QPushButton::clicked, this, [this, i] { cmdOKEnd_Click(i); });
  }
  buttons_[btnAktualisieren]->setEnabled(!(p.User && !p.Admin));
  connect(grid_, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* item) {
    if (!filling_ && item->column() == 1 && item->checkState() == Qt::Checked) ticked(item->row());
  });
  fillGrid();
  if (QWidget* main = loadedMenuMdi(); main && main->isVisible()) p.CentreForm(*this);
}

void Stamm::fillGrid() {
  filling_ = true;
  grid_->setRowCount(0);
  const std::int32_t inUse = firmInUse();
  int current = -1;
  try {
    for (const clients::VertreterRow& firm : clients::ReadVertreter()) {
      const int row = grid_->rowCount();
      grid_->insertRow(row);
      grid_->setItem(row, 0, new QTableWidgetItem(QString::number(firm.VertreterID)));
      auto* tick = new QTableWidgetItem();
      tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
      tick->setCheckState(firm.VertreterID == inUse ? Qt::Checked : Qt::Unchecked);
      grid_->setItem(row, 1, tick);
      for (int c = 0; c < firm.values.size(); ++c) grid_->setItem(row, 2 + c, new QTableWidgetItem(firm.values.at(c)));
      if (firm.VertreterID == inUse) current = row;
    }
  } catch (const core::Error& error) {
    message(error.description());
  }
  if (current >= 0) grid_->setCurrentCell(current, 2);
  filling_ = false;
}

void Stamm::ticked(int row) {
  filling_ = true;
  for (int r = 0; r < grid_->rowCount(); ++r)
    if (r != row) grid_->item(r, 1)->setCheckState(Qt::Unchecked);
  filling_ = false;
}

int Stamm::currentId() const {
  const int row = grid_->currentRow();
  return row >= 0 ? grid_->item(row, 0)->text().toInt() : -1;
}

void Stamm::SaveVertreterGrid() {
  const auto rowValues = [this](int r) {
    clients::VertreterRow firm;
    firm.VertreterID = grid_->item(r, 0)->text().toInt();
    for (int c = 2; c < 13; ++c) firm.values << (grid_->item(r, c) ? grid_->item(r, c)->text() : QString());
    return firm;
  };
  try {
    bool anyTicked = false;
    for (const clients::VertreterRow& stored : clients::ReadVertreter()) {
      for (int r = 0; r < grid_->rowCount(); ++r) {
        if (grid_->item(r, 0)->text().toInt() != stored.VertreterID) continue;
        const clients::VertreterRow firm = rowValues(r);
        clients::SaveVertreter(firm);
        if (grid_->item(r, 1)->checkState() == Qt::Checked) {
          clients::UseVertreter(firm);
          anyTicked = true;
        }
        break;
      }
    }
    if (!anyTicked && grid_->rowCount() > 0) clients::UseVertreter(rowValues(0));
  } catch (const core::Error& error) {
    message(error.description());
  }
}

void Stamm::cmdOKEnd_Click(int index) {
  switch (index) {
    case btnNeu: {
      try {
        const std::int32_t id = clients::AddVertreter();
        filling_ = true;
        const int row = grid_->rowCount();
        grid_->insertRow(row);
        grid_->setItem(row, 0, new QTableWidgetItem(QString::number(id)));
        auto* tick = new QTableWidgetItem();
        tick->setFlags(Qt::ItemIsUserCheckable | Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        tick->setCheckState(Qt::Unchecked);
        grid_->setItem(row, 1, tick);
        filling_ = false;
        grid_->setCurrentCell(row, 2);
        SaveVertreterGrid();
        fillGrid();
      } catch (const core::Error& error) {
        message(error.description());
      }
      return;
    }
    case btnLoeschen: {
      const int row = grid_->currentRow();
      if (row < 0) return;
      try {
        clients::DeleteVertreter(grid_->item(row, 0)->text().toInt());
        grid_->removeRow(row);
      } catch (const core::Error& error) {
        message(error.description());
      }
      return;
    }
    case btnUebernehmen:
      SaveVertreterGrid();
      clients::gVertreterID() = currentId();
      accept();
      return;
    case btnAbbrechen:
      reject();
      return;
    case btnAktualisieren: {
      SaveVertreterGrid();
      const std::int32_t firm = currentId();
      if (ReturnChooser* chooser = returnChooser())
        chooser->chooseReturns([firm](clients::MarkedRows& rows) {
          clients::OpenReturnRefresh open;
          open.saveOpenPage = [] {
            clients::StammdatenSpeichern(QString());
            const core::TaxForm& form = core::gTaxForm();
            core::Speichern(form.IsGH, form.Name, form.DBField, form.Pages, false, true, false, false);
          };
          open.reloadOpenPage = [] {
            const QString id = clients::returnContext().gOpenReturnId.trimmed();
            if (!id.isEmpty()) clients::LoadStammdaten(id.toInt());
            const core::TaxForm& form = core::gTaxForm();
            core::cantonLayer().KantonLesen(form.DBField + QLatin1Char(' ') + form.Name, form.Pages);
            core::KantonKalkShown(false, true, QStringLiteral("cmdStamm_Click"));
          };
          clients::ApplyVertreterToMarked(firm, rows, open);
        });
      accept();
      return;
    }
    default:
      return;
  }
}

void ShowStamm() {
  Stamm window(loadedMenuMdi());
  window.exec();
}

void LoadVertreterAtStartup() {
  try {
    clients::LoadVertreter([] { ShowStamm(); });
  } catch (const core::Error& error) {
    if (core::runState().gInternalMode)
      platform::dialogs().msgBoxVLM(error.description() + QLatin1Char(' ') + QString::number(error.number()) +
                                        QStringLiteral(" LoadVertreter - nur im Entwicklungsmodus"),
                                    0, QString());
  }
}

}  // namespace shell
