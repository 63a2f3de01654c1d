// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/panel.h"

#include <QAccessible>
#include <QChildEvent>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <algorithm>
#include <array>

#include "toolkit/zugang.h"

namespace lumora::toolkit {

namespace {

// Marks a child that the panel switched off because it lay outside.
constexpr const char* kAusgeschaltet = "lumora_ausserhalb";

// Widgets that belong to the panel's contents (not windows of their own, not
// the focus frames that styles lay over other widgets).
bool IstInhalt(const QObject* objekt) {
  const auto* w = qobject_cast<const QWidget*>(objekt);
  return w != nullptr && !w->isWindow() && qobject_cast<const QFocusFrame*>(w) == nullptr;
}

}  // namespace

Panel::Panel(QWidget* eltern) : QWidget(eltern) {
  ZugangAnmelden();
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void Panel::Ausrichten(QWidget* kind, Ausrichtung ausrichtung) {
  ausgerichtet_.push_back({kind, ausrichtung});
  // Show and hide reach us also while the window itself is not shown yet.
  kind->installEventFilter(this);
  Anordnen();
}

void Panel::Anordnen() {
  QRect rest = contentsRect();
  constexpr std::array<Ausrichtung, 5> kReihenfolge = {
      Ausrichtung::Oben, Ausrichtung::Unten, Ausrichtung::Links, Ausrichtung::Rechts, Ausrichtung::Fuellen};
  for (Ausrichtung gruppe : kReihenfolge) {
    for (const Eintrag& e : ausgerichtet_) {
      QWidget* kind = e.kind.data();
      if (kind == nullptr || e.ausrichtung != gruppe || kind->isHidden()) continue;
      QRect ziel;
      switch (gruppe) {
        case Ausrichtung::Oben: {
          const int h = std::min(kind->height(), std::max(rest.height(), 0));
          ziel = QRect(rest.left(), rest.top(), rest.width(), kind->height());
          rest.setTop(rest.top() + h);
          break;
        }
        case Ausrichtung::Unten: {
          const int h = std::min(kind->height(), std::max(rest.height(), 0));
          ziel = QRect(rest.left(), rest.bottom() + 1 - kind->height(), rest.width(), kind->height());
          rest.setBottom(rest.bottom() - h);
          break;
        }
        case Ausrichtung::Links: {
          const int w = std::min(kind->width(), std::max(rest.width(), 0));
          ziel = QRect(rest.left(), rest.top(), kind->width(), rest.height());
          rest.setLeft(rest.left() + w);
          break;
        }
        case Ausrichtung::Rechts: {
          const int w = std::min(kind->width(), std::max(rest.width(), 0));
          ziel = QRect(rest.right() + 1 - kind->width(), rest.top(), kind->width(), rest.height());
          rest.setRight(rest.right() - w);
          break;
        }
        case Ausrichtung::Fuellen:
          ziel = QRect(rest.topLeft(), QSize(std::max(rest.width(), 0), std::max(rest.height(), 0)));
          break;
      }
      const bool neu = kind->geometry() != ziel;
      kind->setGeometry(ziel);
      // A hidden window delivers no resize events yet; lay nested panels out now.
      if (auto* panel = qobject_cast<Panel*>(kind); panel != nullptr && (neu || !panel->isVisible()))
        panel->Anordnen();
    }
  }
  Abgleichen();
}

bool Panel::Zeigt(const QWidget* kind) const {
  return kind != nullptr && kind->parentWidget() == this && !kind->isHidden() &&
         rect().contains(kind->geometry().center());
}

QList<QWidget*> Panel::GezeigteKinder() const {
  QList<QWidget*> kinder;
  for (QObject* objekt : children()) {
    if (!IstInhalt(objekt)) continue;
    auto* kind = static_cast<QWidget*>(objekt);
    if (Zeigt(kind)) kinder.append(kind);
  }
  return kinder;
}

void Panel::Abgleichen() {
  for (QObject* objekt : children()) {
    if (!IstInhalt(objekt)) continue;
    auto* kind = static_cast<QWidget*>(objekt);
    if (kind->isHidden()) continue;
    const bool ausgeschaltet = kind->property(kAusgeschaltet).toBool();
    if (!Zeigt(kind) && !ausgeschaltet && kind->isEnabled()) {
      kind->setProperty(kAusgeschaltet, true);
      kind->setEnabled(false);
    } else if (Zeigt(kind) && ausgeschaltet) {
      kind->setProperty(kAusgeschaltet, false);
      kind->setEnabled(true);
    }
  }
  QList<QWidget*> jetzt = GezeigteKinder();
  if (jetzt == gezeigt_) return;
  gezeigt_ = std::move(jetzt);
  if (QAccessible::isActive()) {
    QAccessibleEvent ereignis(this, QAccessible::ObjectReorder);
    QAccessible::updateAccessibility(&ereignis);
  }
}

void Panel::SetzeFarbe(QColor farbe) {
  farbe_ = farbe;
  update();
}

void Panel::SetzeBeschriftung(const QString& text) {
  beschriftung_ = text;
  update();
}

void Panel::SetzeBeschriftungsfarbe(QColor farbe) {
  beschriftungsfarbe_ = farbe;
  update();
}

void Panel::SetzeBeschriftungLinks(bool links) {
  links_ = links;
  update();
}

void Panel::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  Anordnen();
  if (BeiGroessenaenderung && size() != gemeldet_) {
    gemeldet_ = size();
    BeiGroessenaenderung();
  }
}

void Panel::paintEvent(QPaintEvent* /*ereignis*/) {
  QPainter maler(this);
  maler.fillRect(rect(), farbe_);
  if (beschriftung_.isEmpty()) return;
  maler.setFont(font());
  maler.setPen(beschriftungsfarbe_);
  const Qt::Alignment lage = (links_ ? Qt::AlignLeft : Qt::AlignHCenter) | Qt::AlignVCenter;
  maler.drawText(rect(), static_cast<int>(lage | Qt::TextSingleLine), beschriftung_);
}

bool Panel::eventFilter(QObject* objekt, QEvent* ereignis) {
  switch (ereignis->type()) {
    case QEvent::ShowToParent:
    case QEvent::HideToParent:
      if (objekt->parent() == this) Anordnen();
      break;
    case QEvent::Move:
    case QEvent::Resize:
      if (objekt->parent() == this) Abgleichen();
      break;
    default:
      break;
  }
  return QWidget::eventFilter(objekt, ereignis);
}

void Panel::childEvent(QChildEvent* ereignis) {
  QWidget::childEvent(ereignis);
  // Every child is watched, not only the aligned ones: a control moved or
  // resized by the script may leave the visible part of the panel.
  if (ereignis->added() && ereignis->child()->isWidgetType()) ereignis->child()->installEventFilter(this);
}

namespace {
void NeuAnordnen(QWidget* steuerelement) {
  if (auto* panel = qobject_cast<Panel*>(steuerelement->parentWidget())) panel->Anordnen();
}
}  // namespace

void SetzeHoehe(QWidget* steuerelement, int hoehe) {
  steuerelement->resize(steuerelement->width(), std::max(hoehe, 0));
  NeuAnordnen(steuerelement);
}

void SetzeBreite(QWidget* steuerelement, int breite) {
  steuerelement->resize(std::max(breite, 0), steuerelement->height());
  NeuAnordnen(steuerelement);
}

}  // namespace lumora::toolkit
