// SPDX-License-Identifier: GPL-3.0-or-later
// The spin button (an up and a down half, each with its click event, repeating
// while held) and the spin edit built on it (a number between a minimum and a
// maximum with a change event; here typing can be switched off). A spin edit
// shows the style's focus frame while it has the keyboard focus, and screen
// readers see it as one spin box with its value (its name is the
// accessibleName the window gives it).
#pragma once

#include <QLineEdit>
#include <QToolButton>
#include <QWidget>
#include <functional>

namespace lumora::toolkit {

class SpinButton : public QWidget {
  Q_OBJECT

 public:
  explicit SpinButton(QWidget* eltern = nullptr);

  std::function<void()> BeiAuf;
  std::function<void()> BeiAb;

  QToolButton* Auf() const { return auf_; }
  QToolButton* Ab() const { return ab_; }

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  QToolButton* auf_;
  QToolButton* ab_;
};

class SpinEdit : public QWidget {
  Q_OBJECT

 public:
  explicit SpinEdit(QWidget* eltern = nullptr);

  double Wert() const { return wert_; }
  // Clamped to [Minimum, Maximum]; raises BeiAenderung when it changes.
  void SetzeWert(double wert);
  double Minimum() const { return minimum_; }
  double Maximum() const { return maximum_; }
  void SetzeGrenzen(double minimum, double maximum);
  void SetzeSchrittweite(double schritt) { schritt_ = schritt; }
  double Schrittweite() const { return schritt_; }
  void SetzeEingabeErlaubt(bool erlaubt);
  void SetzeRahmen(bool rahmen);
  void SetzeFarbe(QColor farbe);

  std::function<void()> BeiAenderung;

  QLineEdit* Feld() const { return feld_; }
  SpinButton* Knopf() const { return knopf_; }

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void wheelEvent(QWheelEvent* ereignis) override;

 private:
  void Anzeigen();
  void Uebernehmen();

  QLineEdit* feld_;
  SpinButton* knopf_;
  double wert_ = 0;
  double minimum_ = 0;
  double maximum_ = 100;
  double schritt_ = 1;
};

}  // namespace lumora::toolkit
