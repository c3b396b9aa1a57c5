#include "forms/frmContext.h"

#include <QMenu>

namespace forms {

frmContext::frmContext(QWidget* parent) : QWidget(parent) {
  hide();
  kontext_ = new QMenu(this);
  kontext_->setObjectName(QStringLiteral("mnuKontext"));
  auto entry = [this](const char* name, const QString& caption, bool visible) {
    QAction* action = kontext_->addAction(caption);
    action->setObjectName(QString::fromLatin1(name));
    action->setVisible(visible);
    return action;
  };
  fieldoverwrite_ = entry("mnuFieldoverwrite", QStringLiteral("&Feld überschreiben"), false);
  optionen_ = entry("mnuOptionen", QStringLiteral("&Optionen"), false);
  hauptformular_ = entry("mnuHauptformular", QStringLiteral("&Steuererklärung"), false);
  seiten_ = kontext_->addMenu(QStringLiteral("&Gehe zu Seite"));
  seiten_->menuAction()->setObjectName(QStringLiteral("mnuSeiten"));
  seiten_->menuAction()->setVisible(false);
  QAction* first = seiten_->addAction(QStringLiteral("Seite &1"));
  first->setObjectName(QStringLiteral("mnuSeite1"));
  first->setProperty("index", 30);
  pageItems_.push_back(first);
  linkForm_ = kontext_->addMenu(QStringLiteral("&Verzweigen zu"));
  linkForm_->menuAction()->setObjectName(QStringLiteral("mnuLinkForm"));
  linkForm_->menuAction()->setVisible(false);
  for (int k = 1; k <= kLinkForms; ++k) {
    QMenu* form = linkForm_->addMenu(QString());
    form->menuAction()->setObjectName(QStringLiteral("mnuLinkForm%1").arg(k));
    form->menuAction()->setVisible(false);
    QAction* page = form->addAction(QString());
    page->setObjectName(QStringLiteral("mnuLinkSeiten%1").arg(k));
    page->setProperty("index", 40);
    linkForms_[static_cast<std::size_t>(k - 1)] = form;
  }
  entry("mnuFormularsatz", QStringLiteral("&Gehe zu Form. ..."), true);
  entry("mnuAssistent", QStringLiteral("&Assistent"), true);
  entry("mnuFehlendeUnterlagen", QStringLiteral("&Fehlende Unterlagen"), true);
  entry("mnuFaktura", QStringLiteral("&Faktura"), true);
  entry("mnuNotizen", QStringLiteral("&Interne Notizen"), true);
}

QAction& frmContext::mnuSeiten() const { return *seiten_->menuAction(); }
QAction& frmContext::mnuLinkForm() const { return *linkForm_->menuAction(); }

QAction& frmContext::addPageItem(const QString& caption) {
  if (!firstPageUsed_) {
    firstPageUsed_ = true;
    return *pageItems_.front();
  }
  QAction* item = seiten_->addAction(caption);
  item->setObjectName(QStringLiteral("mnuSeite%1").arg(pageItems_.size() + 1));
  item->setProperty("index", 30 + static_cast<int>(pageItems_.size()));
  pageItems_.push_back(item);
  return *item;
}

QAction& frmContext::addLinkPage(int k, int index, const QString& caption, const QString& key) {
  QMenu& form = mnuLinkFormItem(k);
  QAction* item = nullptr;
  if (!linkFormUsed_.at(static_cast<std::size_t>(k - 1))) {
    linkFormUsed_[static_cast<std::size_t>(k - 1)] = true;
    item = form.actions().front();
  } else {
    item = form.addAction(QString());
    item->setObjectName(QStringLiteral("mnuLinkSeiten%1").arg(k));
    item->setProperty("index", index);
  }
  item->setText(caption);
  item->setData(key);
  return *item;
}

}  // namespace forms
