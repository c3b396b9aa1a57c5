#include "admin/Form1.h"

#include "platform/Dialogs.h"
#include "platform/Launcher.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QGridLayout>
#include <QHeaderView>
#include <QListWidget>
#include <QPushButton>
#include <QStandardPaths>
#include <QTreeView>
#include <QVBoxLayout>

namespace admin {

QString registrarFor(const QString& fileName) {
  const qsizetype dot = fileName.indexOf(QLatin1Char('.'));
  const QString kind = dot < 0 ? QString() : fileName.mid(dot + 1, 3).toUpper();
  return kind == QLatin1String("OCX") ? QStringLiteral("REGOCX32.EXE") : QStringLiteral("REGSVR32.EXE");
}

// A fixed dialog frame with its caption only (no close, minimise or maximise button), kept out of
// the taskbar.
Form1::Form1(QWidget* parent) : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint) {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Registrierer"));

  list_ = new QListWidget(this);
  list_->setObjectName(QStringLiteral("List1"));
  list_->setSelectionMode(QAbstractItemView::NoSelection);
  drives_ = new QComboBox(this);
  drives_->setObjectName(QStringLiteral("Drive1"));
  folderModel_ = new QFileSystemModel(this);
  folderModel_->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot);
  folders_ = new QTreeView(this);
  folders_->setObjectName(QStringLiteral("Dir1"));
  folders_->setModel(folderModel_);
  for (int column = 1; column < folderModel_->columnCount(); ++column) folders_->hideColumn(column);
  folders_->header()->hide();

  all_ = new QPushButton(QStringLiteral("&Alle"), this);
  none_ = new QPushButton(QStringLiteral("&Nichts"), this);
  register_ = new QPushButton(QStringLiteral("&Registrieren"), this);
  cancel_ = new QPushButton(QStringLiteral("A&bbrechen"), this);
  register_->setAutoDefault(false);
  cancel_->setAutoDefault(false);

  auto* layout = new QGridLayout(this);
  layout->addWidget(list_, 0, 0, 3, 1);
  layout->addWidget(drives_, 0, 1);
  layout->addWidget(folders_, 1, 1);
  auto* ticks = new QHBoxLayout;
  ticks->addWidget(all_);
  ticks->addWidget(none_);
  layout->addLayout(ticks, 3, 0);
  auto* actions = new QHBoxLayout;
  actions->addWidget(register_);
  actions->addWidget(cancel_);
  layout->addLayout(actions, 3, 1);
  setFixedSize(560, 360);

  for (const QFileInfo& drive : QDir::drives()) drives_->addItem(drive.absoluteFilePath());
  connect(drives_, &QComboBox::currentIndexChanged, this, &Form1::driveChanged);
  connect(folders_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this](const QModelIndex& current) {
            if (folderModel_->filePath(current) != folder_) chooseFolder(folderModel_->filePath(current));
          });
  connect(all_, &QPushButton::clicked, this, [this] { setTicks(true); });
  connect(none_, &QPushButton::clicked, this, [this] { setTicks(false); });
  connect(register_, &QPushButton::clicked, this, &Form1::registerTicked);
  connect(cancel_, &QPushButton::clicked, this, &QDialog::reject);
  driveChanged(drives_->currentIndex());
}

void Form1::driveChanged(int index) {
  if (index < 0) return;
  const QString drive = drives_->itemText(index);
  folders_->setRootIndex(folderModel_->setRootPath(drive));
}

void Form1::chooseFolder(const QString& folder) {
  folder_ = folder;
  // The folder list shows the chosen folder.
  const QModelIndex index = folderModel_->index(folder);
  if (index.isValid() && folders_->currentIndex() != index) {
    folders_->setCurrentIndex(index);
    folders_->scrollTo(index);
  }
  list_->clear();
  const QStringList names = QDir(folder).entryList(
      {QStringLiteral("*.ocx"), QStringLiteral("*.dll"), QStringLiteral("*.tlb")}, QDir::Files, QDir::Name | QDir::IgnoreCase);
  for (const QString& name : names) {
    auto* item = new QListWidgetItem(name, list_);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
    item->setCheckState(Qt::Unchecked);
  }
}

void Form1::setTicks(bool ticked) {
  for (int i = 0; i < list_->count(); ++i) list_->item(i)->setCheckState(ticked ? Qt::Checked : Qt::Unchecked);
}

void Form1::registerTicked() {
  QString folder = folder_.trimmed();
  if (folder.isEmpty()) return;
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  QStringList missing;
  for (int i = 0; i < list_->count(); ++i) {
    const QListWidgetItem* item = list_->item(i);
    if (item->checkState() != Qt::Checked) continue;
    const QString registrar = registrarFor(item->text());
    const QString program = QStandardPaths::findExecutable(registrar);
    if (program.isEmpty()) {
      if (!missing.contains(registrar)) missing << registrar;
      continue;
    }
    platform::launcher().startProgram(program, {folder + item->text()}, QString());
  }
  if (!missing.isEmpty())
    platform::dialogs().systemBox(
        QStringLiteral("%1 wurde im Suchpfad nicht gefunden.").arg(missing.join(QStringLiteral(", "))),
        QStringLiteral("Registrierer"));
}

}  // namespace admin
