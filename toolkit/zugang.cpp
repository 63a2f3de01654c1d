// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/zugang.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QComboBox>
#include <QLineEdit>

#include "toolkit/paintbox.h"
#include "toolkit/panel.h"
#include "toolkit/spin.h"

namespace lumora::toolkit {

namespace {

// A panel: a grouping without a role of its own (as Qt gives a plain widget),
// named by its caption, whose children are the ones it shows.
class PanelZugang : public QAccessibleWidget {
 public:
  explicit PanelZugang(Panel* panel) : QAccessibleWidget(panel, QAccessible::Client) {}

  QString text(QAccessible::Text art) const override {
    QString text = QAccessibleWidget::text(art);
    if (art == QAccessible::Name && text.isEmpty()) text = Feld()->Beschriftung().trimmed();
    return text;
  }
  int childCount() const override { return static_cast<int>(Feld()->GezeigteKinder().size()); }
  QAccessibleInterface* child(int index) const override {
    const QList<QWidget*> kinder = Feld()->GezeigteKinder();
    if (index < 0 || index >= kinder.size()) return nullptr;
    return QAccessible::queryAccessibleInterface(kinder[index]);
  }
  int indexOfChild(const QAccessibleInterface* kind) const override {
    if (kind == nullptr) return -1;
    return static_cast<int>(Feld()->GezeigteKinder().indexOf(qobject_cast<QWidget*>(kind->object())));
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    for (QWidget* kind : Feld()->GezeigteKinder()) {
      QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(kind);
      if (zugang != nullptr && zugang->rect().contains(x, y)) return zugang;
    }
    return nullptr;
  }

 private:
  Panel* Feld() const { return static_cast<Panel*>(widget()); }
};

// The paint box: a picture, described in words by its owner.
class PaintBoxZugang : public QAccessibleWidget {
 public:
  explicit PaintBoxZugang(PaintBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Description) return static_cast<PaintBox*>(widget())->Beschreibung();
    return QAccessibleWidget::text(art);
  }
};

// The spin edit as one spin box: its field and arrow buttons are parts of it,
// not controls of their own.
class SpinEditZugang : public QAccessibleWidget, public QAccessibleValueInterface {
 public:
  explicit SpinEditZugang(SpinEdit* feld) : QAccessibleWidget(feld, QAccessible::SpinBox) {}

  void* interface_cast(QAccessible::InterfaceType art) override {
    if (art == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
    return QAccessibleWidget::interface_cast(art);
  }
  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) return Feld()->Feld()->text();
    return QAccessibleWidget::text(art);
  }

  QVariant currentValue() const override { return Feld()->Wert(); }
  void setCurrentValue(const QVariant& wert) override { Feld()->SetzeWert(wert.toDouble()); }
  QVariant maximumValue() const override { return Feld()->Maximum(); }
  QVariant minimumValue() const override { return Feld()->Minimum(); }
  QVariant minimumStepSize() const override { return Feld()->Schrittweite(); }

 private:
  SpinEdit* Feld() const { return static_cast<SpinEdit*>(widget()); }
};

// A combo box as one choice with its current text as the value. Qt's own
// interface lists the items of the closed popup as showing (their state comes
// from geometry only), so screen readers would read hidden items. Opened, the
// popup's list is an accessible window of its own.
class AuswahlZugang : public QAccessibleWidget {
 public:
  explicit AuswahlZugang(QComboBox* auswahl) : QAccessibleWidget(auswahl, QAccessible::ComboBox) {}

  int childCount() const override { return 0; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text art) const override {
    if (art == QAccessible::Value) return Auswahl()->currentText();
    return QAccessibleWidget::text(art);
  }

  QStringList actionNames() const override { return QAccessibleWidget::actionNames() << showMenuAction(); }
  void doAction(const QString& name) override {
    if (name == showMenuAction()) {
      Auswahl()->showPopup();
      return;
    }
    QAccessibleWidget::doAction(name);
  }

 private:
  QComboBox* Auswahl() const { return static_cast<QComboBox*>(widget()); }
};

// A top-level window of our own that derives from QWidget directly: Qt gives
// it no role of its own (only QMainWindow and QDialog are windows to it), so
// screen readers would not find it as a window with its caption.
bool EigenesFenster(const QString& klasse, const QWidget* w) {
  if (!w->isWindow() || klasse != QLatin1String(w->metaObject()->className())) return false;
  const QMetaObject* art = w->metaObject();
  while (art != nullptr && art->className()[0] != 'Q') art = art->superClass();
  return art == &QWidget::staticMetaObject;
}

QAccessibleInterface* Fabrik(const QString& klasse, QObject* objekt) {
  if (objekt == nullptr || !objekt->isWidgetType()) return nullptr;
  if (klasse == QLatin1String(Panel::staticMetaObject.className()))
    return new PanelZugang(static_cast<Panel*>(objekt));
  if (klasse == QLatin1String(PaintBox::staticMetaObject.className()))
    return new PaintBoxZugang(static_cast<PaintBox*>(objekt));
  if (klasse == QLatin1String(SpinEdit::staticMetaObject.className()))
    return new SpinEditZugang(static_cast<SpinEdit*>(objekt));
  if (klasse == QLatin1String(QComboBox::staticMetaObject.className()))
    return new AuswahlZugang(static_cast<QComboBox*>(objekt));
  if (EigenesFenster(klasse, static_cast<QWidget*>(objekt)))
    return new QAccessibleWidget(static_cast<QWidget*>(objekt), QAccessible::Window);
  return nullptr;
}

}  // namespace

void ZugangAnmelden() {
  static const bool angemeldet = [] {
    QAccessible::installFactory(&Fabrik);
    return true;
  }();
  (void)angemeldet;
}

}  // namespace lumora::toolkit
