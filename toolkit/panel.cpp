// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/panel.h"

#include <QAccessible>
#include <QChildEvent>
#include <QEvent>
#include <QFocusFrame>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>

#include "toolkit/massstab.h"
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
  // In logical pixels: the panel's scale turns the result into the real one.
  QRect rest = QRect(QPoint(0, 0), Groesse(this)).marginsRemoved(rand_);
  constexpr std::array<Ausrichtung, 5> kReihenfolge = {
      Ausrichtung::Oben, Ausrichtung::Unten, Ausrichtung::Links, Ausrichtung::Rechts, Ausrichtung::Fuellen};
  for (Ausrichtung gruppe : kReihenfolge) {
    for (const Eintrag& e : ausgerichtet_) {
      QWidget* kind = e.kind.data();
      if (kind == nullptr || e.ausrichtung != gruppe || kind->isHidden()) continue;
      const QSize eigen = Groesse(kind);
      QRect ziel;
      switch (gruppe) {
        case Ausrichtung::Oben: {
          const int h = std::min(eigen.height(), std::max(rest.height(), 0));
          ziel = QRect(rest.left(), rest.top(), rest.width(), eigen.height());
          rest.setTop(rest.top() + h);
          break;
        }
        case Ausrichtung::Unten: {
          const int h = std::min(eigen.height(), std::max(rest.height(), 0));
          ziel = QRect(rest.left(), rest.bottom() + 1 - eigen.height(), rest.width(), eigen.height());
          rest.setBottom(rest.bottom() - h);
          break;
        }
        case Ausrichtung::Links: {
          const int w = std::min(eigen.width(), std::max(rest.width(), 0));
          ziel = QRect(rest.left(), rest.top(), eigen.width(), rest.height());
          rest.setLeft(rest.left() + w);
          break;
        }
        case Ausrichtung::Rechts: {
          const int w = std::min(eigen.width(), std::max(rest.width(), 0));
          ziel = QRect(rest.right() + 1 - eigen.width(), rest.top(), eigen.width(), rest.height());
          rest.setRight(rest.right() - w);
          break;
        }
        case Ausrichtung::Fuellen:
          ziel = QRect(rest.topLeft(), QSize(std::max(rest.width(), 0), std::max(rest.height(), 0)));
          break;
      }
      const bool neu = Geometrie(kind) != ziel;
      SetzeGeometrie(kind, ziel);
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

void Panel::SetzeRand(QMargins rand) {
  rand_ = rand;
  Anordnen();
}

void Panel::MerkeGroesse() { gemeldet_ = Groesse(this); }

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

void Panel::SetzeBeschriftungsbreite(int breite) {
  beschriftungsbreite_ = breite;
  update();
}

void Panel::resizeEvent(QResizeEvent* ereignis) {
  QWidget::resizeEvent(ereignis);
  Anordnen();
  // The logical size: a new scale is no new size.
  if (BeiGroessenaenderung && Groesse(this) != gemeldet_) {
    gemeldet_ = Groesse(this);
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
  QRect feld = rect();
  if (beschriftungsbreite_ > 0)
    feld.setWidth(std::min(feld.width(), Real(beschriftungsbreite_, Massstab(this))));
  maler.drawText(feld, static_cast<int>(lage | Qt::TextSingleLine), beschriftung_);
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
// A rectangle keeps its far edge as start + length - 1 in an int: a length
// from the script stops where that edge would leave the range.
int Ausdehnung(int anfang, int laenge) {
  const std::int64_t grenze = std::int64_t{std::numeric_limits<int>::max()} - anfang;
  return static_cast<int>(
      std::clamp<std::int64_t>(laenge, 0, std::min<std::int64_t>(grenze, std::numeric_limits<int>::max())));
}
}  // namespace

void SetzeHoehe(QWidget* steuerelement, int hoehe) {
  QRect r = Geometrie(steuerelement);
  r.setHeight(Ausdehnung(r.y(), hoehe));
  SetzeGeometrie(steuerelement, r);
  NeuAnordnen(steuerelement);
}

void SetzeBreite(QWidget* steuerelement, int breite) {
  QRect r = Geometrie(steuerelement);
  r.setWidth(Ausdehnung(r.x(), breite));
  SetzeGeometrie(steuerelement, r);
  NeuAnordnen(steuerelement);
}

}  // namespace lumora::toolkit
