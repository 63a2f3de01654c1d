// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/spin.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QLocale>
#include <QWheelEvent>
#include <algorithm>

#include "toolkit/fokusrahmen.h"
#include "toolkit/massstab.h"
#include "toolkit/uebersetzung.h"
#include "toolkit/zugang.h"

namespace lumora::toolkit {

namespace {
// After a button is held for 400 ms it repeats a click every 60 ms, and each click moves the value
// one step.
constexpr int kWiederholungMs = 60;
constexpr int kVerzoegerungMs = 400;

QToolButton* Pfeilknopf(QWidget* eltern, Qt::ArrowType pfeil) {
  auto* knopf = new QToolButton(eltern);
  SetzeText(knopf,
            pfeil == Qt::UpArrow ? QT_TRANSLATE_NOOP("Lumora", "Erhöhen")
                                 : QT_TRANSLATE_NOOP("Lumora", "Verringern"),
            Textrolle::Zugangsname);
  knopf->setArrowType(pfeil);
  knopf->setAutoRepeat(true);
  knopf->setAutoRepeatDelay(kVerzoegerungMs);
  knopf->setAutoRepeatInterval(kWiederholungMs);
  // The arrow buttons never take the focus, so clicking one leaves it on the box or its field.
  knopf->setFocusPolicy(Qt::NoFocus);
  knopf->setIconSize(QSize(6, 6));
  return knopf;
}
}  // namespace

SpinButton::SpinButton(QWidget* eltern)
    : QWidget(eltern), auf_(Pfeilknopf(this, Qt::UpArrow)), ab_(Pfeilknopf(this, Qt::DownArrow)) {
  connect(auf_, &QToolButton::clicked, this, [this] {
    if (BeiAuf) BeiAuf();
  });
  connect(ab_, &QToolButton::clicked, this, [this] {
    if (BeiAb) BeiAb();
  });
}

// The upper button gets the lower half of the height, rounded down, and the lower one the rest: at
// height 21 they are 10 and 11 pixels.
void SpinButton::resizeEvent(QResizeEvent* /*ereignis*/) {
  const int oben = height() / 2;
  auf_->setGeometry(0, 0, width(), oben);
  ab_->setGeometry(0, oben, width(), height() - oben);
}

SpinEdit::SpinEdit(QWidget* eltern)
    : QWidget(eltern), feld_(new QLineEdit(this)), knopf_(new SpinButton(this)) {
  ZugangAnmelden();
  setFocusPolicy(Qt::StrongFocus);
  feld_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  feld_->setTextMargins(1, 0, 0, 0);
  // The buttons step through SetzeWert, so the same clamping and notification apply as for typed
  // values.
  knopf_->BeiAuf = [this] { SetzeWert(wert_ + schritt_); };
  knopf_->BeiAb = [this] { SetzeWert(wert_ - schritt_); };
  connect(feld_, &QLineEdit::editingFinished, this, [this] { Uebernehmen(); });
  Anzeigen();
  new Fokusrahmen(this);
}

// The text is redrawn even when the clamped value is unchanged, which puts rejected or
// out-of-range input back to the stored value. Example: range 0 to 10, value 9, step 5 gives 10.
void SpinEdit::SetzeWert(double wert) {
  wert = std::clamp(wert, minimum_, maximum_);
  const bool geaendert = wert != wert_;
  wert_ = wert;
  Anzeigen();
  if (!geaendert) return;
  if (QAccessible::isActive()) {
    QAccessibleValueChangeEvent ereignis(this, wert_);
    QAccessible::updateAccessibility(&ereignis);
  }
  if (BeiAenderung) BeiAenderung();
}

void SpinEdit::SetzeGrenzen(double minimum, double maximum) {
  minimum_ = minimum;
  // A maximum below the minimum collapses onto it; the current value is clamped again and reports
  // a change if it moves.
  maximum_ = std::max(minimum, maximum);
  SetzeWert(wert_);
}

void SpinEdit::SetzeEingabeErlaubt(bool erlaubt) {
  feld_->setReadOnly(!erlaubt);
  // Without typing the box takes the focus itself, for the arrow keys.
  feld_->setFocusPolicy(erlaubt ? Qt::StrongFocus : Qt::NoFocus);
  setFocusProxy(erlaubt ? feld_ : nullptr);
}

void SpinEdit::SetzeRahmen(bool rahmen) { feld_->setFrame(rahmen); }

void SpinEdit::SetzeFarbe(QColor farbe) {
  QPalette palette = feld_->palette();
  palette.setColor(QPalette::Base, farbe);
  feld_->setPalette(palette);
}

// Shown rounded to a whole number in the locale's format; wert_ itself may keep a fraction.
void SpinEdit::Anzeigen() { feld_->setText(QLocale().toString(wert_, 'f', 0)); }

// Text the locale cannot read as a number is replaced by the current value.
void SpinEdit::Uebernehmen() {
  bool ok = false;
  const double gelesen = QLocale().toDouble(feld_->text(), &ok);
  if (ok) {
    SetzeWert(gelesen);
  } else {
    Anzeigen();
  }
}

void SpinEdit::resizeEvent(QResizeEvent* /*ereignis*/) {
  // The button column is 15 logical pixels at this widget's scale, but never more than half the
  // box's width.
  const int knopfbreite = std::min(Real(15, Massstab(this)), width() / 2);
  feld_->setGeometry(0, 0, width() - knopfbreite, height());
  knopf_->setGeometry(width() - knopfbreite, 0, knopfbreite, height());
}

void SpinEdit::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() == Qt::Key_Up) {
    SetzeWert(wert_ + schritt_);
  } else if (ereignis->key() == Qt::Key_Down) {
    SetzeWert(wert_ - schritt_);
  } else {
    QWidget::keyPressEvent(ereignis);
  }
}

void SpinEdit::wheelEvent(QWheelEvent* ereignis) {
  // 120 units make one notch: 240 gives two steps up, -120 one step down. Smaller deltas give 0
  // steps but are still accepted, so the parent does not scroll.
  const int stufen = ereignis->angleDelta().y() / 120;
  if (stufen != 0) SetzeWert(wert_ + schritt_ * stufen);
  ereignis->accept();
}

}  // namespace lumora::toolkit
