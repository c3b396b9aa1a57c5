#pragma once

#include "core/CantonLayer.h"
#include "core/LinkedFields.h"
#include "forms/Formular.h"
#include "forms/VRProp.h"
#include "forms/PageSchedules.h"
#include "forms/PageWindowState.h"
#include "forms/ShellServices.h"

#include <QApplication>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>


namespace forms_testing {

// One log of the calls of every stand-in of the input tests.
inline QStringList& inputCalls() {
  static QStringList log;
  return log;
}

// The canton layer: records its calls; KantonKalk refreshes and redraws the open page while
// its form style is below 2, unless told not to redraw; ErsteLetzteFelder sets the first and
// last field it is told.
class InputCanton final : public core::CantonLayer {
 public:
  QString firstField = QStringLiteral("A001");
  QString lastField = QStringLiteral("N008");
  void KantonKalk(bool drawOnlyFields, bool refresh, bool& noRedraw, const QString& formCode) override {
    inputCalls() << QStringLiteral("KantonKalk(%1,%2,%3,%4)").arg(drawOnlyFields).arg(refresh).arg(noRedraw).arg(formCode);
    forms::Formular* window = forms::pageWindowState().gPageWindow;
    if (noRedraw || window == nullptr || core::gTaxForm().FormStyle >= 2) return;
    window->Ctrl_Refresh(refresh);
    window->Draw_Form(QString(), drawOnlyFields);
  }
  void ShowFieldDialog(const QString& name) override { inputCalls() << QStringLiteral("ShowFieldDialog(%1)").arg(name); }
  // Adds the page's links when it opens.
  std::function<void()> links;
  void MakeLinkedFields(const QString&, bool) override {
    core::resetLinkedFields();
    if (links) links();
  }
  // Runs inside each move, once the target field is current.
  std::function<void()> duringMove;
  void OptionCheck(const QString&, const QString&, std::int16_t) override {
    if (duringMove) duringMove();
  }
  std::int16_t ErsteLetzteFelder(const QString& pageCode) override {
    inputCalls() << QStringLiteral("ErsteLetzteFelder(%1)").arg(pageCode);
    forms::pageWindowState().gFirstField = firstField;
    forms::pageWindowState().gLastField = lastField;
    return -1;
  }
  // Set: the list of the parts fails as a database read can.
  std::function<void()> onFillTeilListe;
  void FillTeilListe(core::DropDownRows& list, bool secondPart) override {
    if (onFillTeilListe) onFillTeilListe();
    core::CantonLayer::FillTeilListe(list, secondPart);
  }
};

class InputShell final : public forms::ShellServices {
 public:
  QString zoomText;
  std::int16_t fit = 87;
  void setZoomComboText(const QString& text) override { zoomText = text; }
  QString zoomComboText() override { return zoomText; }
  std::int16_t FNCalcPassend(std::int32_t width, bool) override {
    inputCalls() << QStringLiteral("FNCalcPassend(%1)").arg(width);
    return fit;
  }
  void JumpToPDFbookmark(bool& tips) override { inputCalls() << QStringLiteral("JumpToPDFbookmark(%1)").arg(tips); }
  // Set: runs when a page or dialog is opened (which may close the page).
  std::function<void()> onOpenForm;
  void OpenForm(const QString& text) override {
    inputCalls() << QStringLiteral("OpenForm(%1)").arg(text);
    if (onOpenForm) onOpenForm();
  }
  void RunOtherMenus(const QString& key) override { inputCalls() << QStringLiteral("RunOtherMenus(%1)").arg(key); }
  void Tool_Click(std::int16_t index) override { inputCalls() << QStringLiteral("Tool_Click(%1)").arg(index); }
  void LoadToobarForms(const QString& key) override { inputCalls() << QStringLiteral("LoadToobarForms(%1)").arg(key); }
  void RunFormMenus(const QString& key) override { inputCalls() << QStringLiteral("RunFormMenus(%1)").arg(key); }
  void FormsQueryUnload() override {}
  // Menu entries by key: the chooser and the field menu look them up.
  std::map<QString, forms::MenuEntry> menus;
  std::optional<forms::MenuEntry> FindMenu(const QString& key, bool all) override {
    inputCalls() << QStringLiteral("FindMenu(%1,%2)").arg(key).arg(all);
    const auto found = menus.find(key);
    if (found == menus.end()) return std::nullopt;
    return found->second;
  }
  void setCurrentMenu(std::int32_t id) override { inputCalls() << QStringLiteral("setCurrentMenu(%1)").arg(id); }
};

// Closes the field-properties dialog the next right click opens, recording its kind and index.
inline void recordFieldProperties() {
  QTimer::singleShot(0, [] {
    auto* dialog = qobject_cast<forms::VRProp*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    inputCalls() << QStringLiteral("VRProp(%1,%2)").arg(dialog->kind()).arg(forms::selectedFieldIndex(dialog->kind()));
    dialog->reject();
  });
}

class InputSchedules final : public forms::PageSchedules {
 public:
  void OpenSchedule(const QString& key, bool& a, bool& b, bool& c) override {
    inputCalls() << QStringLiteral("OpenSchedule(%1,%2,%3,%4)").arg(key).arg(a).arg(b).arg(c);
  }
  void GotoAssistantStep(const QString& key, bool a, bool b) override {
    inputCalls() << QStringLiteral("GotoAssistantStep(%1,%2,%3)").arg(key).arg(a).arg(b);
  }
};

}  // namespace forms_testing
