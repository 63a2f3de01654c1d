// SPDX-License-Identifier: GPL-3.0-or-later
// The directives of the module script: each name with what it does to the
// window and the model. Arguments are the lines that follow the directive,
// read with Zeilentext (text) and Zeilenzahl (number).
#include <string_view>

#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "model/model.h"
#include "plot/kontext.h"
#include "toolkit/massstab.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

void Beschriften(QLabel* label, const QString& text) {
  label->setText(text);
  toolkit::GroesseAnpassen(label);
}

// A control's new left edge and width; it keeps its top and height.
void Waagrecht(QWidget* w, int links, int breite) {
  const QRect r = toolkit::Geometrie(w);
  toolkit::SetzeGeometrie(w, {links, r.y(), breite, r.height()});
}

// The five lines of a slider block and where they go.
struct Reglerziel {
  QSlider* TFInter::*regler;
  std::int32_t model::Modell::*modellwert;
  QLabel* TFInter::*wertlabel;
  QLabel* TFInter::*beschriftung;
  const char16_t* einheit;
};

constexpr Reglerziel kTB1{&TFInter::TB1, &m::Modell::Regler1, &TFInter::L7, &TFInter::L2, u""};
constexpr Reglerziel kTB2{&TFInter::TB2, &m::Modell::Regler2, &TFInter::L8, &TFInter::L3, u""};
constexpr Reglerziel kTB3{&TFInter::TB3, &m::Modell::Regler3, &TFInter::L10, &TFInter::L9, u""};
constexpr Reglerziel kTB4{&TFInter::TB4, &m::Modell::Regler4, &TFInter::L12, &TFInter::L11, u""};
constexpr Reglerziel kTB6{&TFInter::TB6, &m::Modell::Regler6, &TFInter::L15, &TFInter::L14, u""};
constexpr Reglerziel kTB7{&TFInter::TB7, &m::Modell::Regler7, &TFInter::L18, &TFInter::L17, u""};
constexpr Reglerziel kTB8{&TFInter::TB8, &m::Modell::Regler8, &TFInter::tb8y, &TFInter::tb8x, u"°"};

void Reglerblock(TFInter& f, const Reglerziel& z) {
  const std::int32_t maximum = f.Zeilenzahl();
  const std::int32_t minimum = f.Zeilenzahl();
  const std::int32_t teilung = f.Zeilenzahl();
  const std::int32_t position = f.Zeilenzahl();
  const QString beschriftung = f.Zeilentext();
  QSlider* regler = f.*z.regler;
  regler->setMinimum(0);
  regler->setMaximum(maximum);
  regler->setMinimum(minimum);
  regler->setTickInterval(teilung);
  regler->setValue(position);
  f.Modell().*z.modellwert = position;
  Beschriften(f.*z.wertlabel, QString::number(position) + QString::fromUtf16(z.einheit));
  SetzeText(f.*z.beschriftung, beschriftung);
}

// Radio panel height and the captions of r1, R2, R3, R4, R5.
void Radiotexte(TFInter& f, int hoehe) {
  f.Modell().Sperre = true;
  toolkit::SetzeHoehe(f.P13, hoehe);
  for (QRadioButton* knopf : {f.r1, f.R2, f.R3, f.R4, f.R5}) SetzeText(knopf, f.Zeilentext());
}

void Tabelle(TFInter& f, bool zeigen) {
  f.CB7->setChecked(zeigen);
  f.P18->setVisible(zeigen);
}

struct Direktive {
  std::u16string_view name;
  void (*wirkung)(TFInter&);
};

// In the order in which a line is tested.
const Direktive kDirektiven[] = {
    {u"#H", [](TFInter& f) { f.SetzeHilfekontext(f.Zeilenzahl()); }},
    {u"#1", [](TFInter& f) { Reglerblock(f, kTB1); }},
    {u"#2", [](TFInter& f) { Reglerblock(f, kTB2); }},
    {u"#3", [](TFInter& f) { Reglerblock(f, kTB3); }},
    {u"#4",
     [](TFInter& f) {
       const std::int32_t zeilen = f.Zeilenzahl();
       toolkit::SetzeHoehe(f.P20, m::Begrenzt(std::int64_t{zeilen} * 48));
       f.TB6->setVisible(zeilen > 1);
       Reglerblock(f, kTB4);
     }},
    {u"#RX", [](TFInter& f) { Radiotexte(f, f.Zeilenzahl()); }},
    {u"#R6", [](TFInter& f) { SetzeText(f.R6, f.Zeilentext()); }},
    {u"#13",
     [](TFInter& f) {
       Waagrecht(f.E1, 48, 116);
       Waagrecht(f.E2, 64, 100);
       Waagrecht(f.E3, 64, 100);
       toolkit::SetzeHoehe(f.P25, f.Zeilenzahl());
       SetzeText(f.L4, f.Zeilentext());
       f.E1->setText(f.Zeilentext());
       SetzeText(f.L5, f.Zeilentext());
       f.E2->setText(f.Zeilentext());
       SetzeText(f.L19, f.Zeilentext());
       f.E3->setText(f.Zeilentext());
     }},
    {u"#14",
     [](TFInter& f) {
       SetzeText(f.L13, f.Zeilentext());
       f.E4->setText(f.Zeilentext());
     }},
    {u"#10", [](TFInter& f) { Reglerblock(f, kTB6); }},
    {u"#12", [](TFInter& f) { Reglerblock(f, kTB7); }},
    {u"#15", [](TFInter& f) { Reglerblock(f, kTB8); }},
    {u"#5",
     [](TFInter& f) {
       SetzeText(f.CB1, f.Zeilentext());
       toolkit::SetzeHoehe(f.P19, f.Zeilenzahl());
     }},
    {u"#12S", [](TFInter& f) { Beschriften(f.L18, f.Zeilentext()); }},
    // Read so the lines after it stay in step; nothing here uses the value.
    {u"#1S", [](TFInter& f) { static_cast<void>(f.Zeilenzahl()); }},
    {u"#6", [](TFInter& f) { SetzeText(f.CB2, f.Zeilentext()); }},
    {u"#7", [](TFInter& f) { SetzeText(f.CB3, f.Zeilentext()); }},
    {u"#8", [](TFInter& f) { SetzeText(f.CB4, f.Zeilentext()); }},
    {u"#8b", [](TFInter& f) { SetzeText(f.CB5, f.Zeilentext()); }},
    {u"#8c", [](TFInter& f) { SetzeText(f.CB6, f.Zeilentext()); }},
    {u"#9", [](TFInter& f) { toolkit::SetzeHoehe(f.P29, f.Zeilenzahl()); }},
    {u"#11",
     [](TFInter& f) {
       SetzeText(f.D1, f.Zeilentext());
       const std::int32_t breite = f.Zeilenzahl();
       Waagrecht(f.D1, m::Begrenzt(163 - std::int64_t{breite}), breite);
     }},
    {u"#G",
     [](TFInter& f) {
       f.Modell().Gitter = true;
       f.Modell().Millimeter = false;
     }},
    {u"#U",
     [](TFInter& f) {
       f.Modell().Gitter = false;
       f.Modell().Millimeter = false;
     }},
    {u"#M", [](TFInter& f) { f.Modell().Millimeter = true; }},
    {u"#C1", [](TFInter& f) { f.CB1->setChecked(true); }},
    {u"#C1a", [](TFInter& f) { f.CB1->setChecked(false); }},
    {u"#C2", [](TFInter& f) { f.CB2->setChecked(true); }},
    {u"#C2a", [](TFInter& f) { f.CB2->setChecked(false); }},
    {u"#C3", [](TFInter& f) { f.CB3->setChecked(true); }},
    {u"#C4a", [](TFInter& f) { f.CB4->setChecked(true); }},
    {u"#C4b", [](TFInter& f) { f.CB4->setChecked(false); }},
    {u"#C4",
     [](TFInter& f) {
       f.CB4->setChecked(true);
       f.CB5->setChecked(true);
     }},
    {u"#C5", [](TFInter& f) { f.CB5->setChecked(true); }},
    {u"#C6", [](TFInter& f) { f.CB6->setChecked(true); }},
    {u"#R1",
     [](TFInter& f) {
       f.Modell().Sperre = true;
       f.r1->setChecked(true);
     }},
    {u"#R2",
     [](TFInter& f) {
       f.Modell().Sperre = true;
       f.R2->setChecked(true);
     }},
    {u"#L5", [](TFInter& f) { Beschriften(f.L15, f.Zeilentext()); }},
    {u"#L6", [](TFInter& f) { Beschriften(f.L18, f.Zeilentext()); }},
    {u"#L4", [](TFInter& f) { Beschriften(f.L12, f.Zeilentext()); }},
    {u"#L3", [](TFInter& f) { Beschriften(f.L10, f.Zeilentext()); }},
    {u"#L2", [](TFInter& f) { Beschriften(f.L8, f.Zeilentext()); }},
    {u"#L1", [](TFInter& f) { Beschriften(f.L7, f.Zeilentext()); }},
    {u"#L21a", [](TFInter& f) { Tabelle(f, false); }},
    {u"#L21b", [](TFInter& f) { Tabelle(f, true); }},
    {u"#L22",
     [](TFInter& f) {
       QStringList kopf;
       for (int spalte = 0; spalte < plot::Tabellenspalten; ++spalte) kopf << f.Zeilentext();
       f.TabellenkopfSetzen(kopf);
     }},
    {u"#R", [](TFInter& f) { Radiotexte(f, 90); }},
    {u"#Sa",
     [](TFInter& f) {
       f.S14->show();
       f.Modell().Koordinatensystem = true;
     }},
    {u"#Sb",
     [](TFInter& f) {
       f.S14->show();
       f.Modell().Koordinatensystem = false;
     }},
    {u"#D10",
     [](TFInter& f) {
       f.S10->hide();
       f.Modell().Gitter = false;
     }},
    {u"#D16",
     [](TFInter& f) {
       f.S16->hide();
       f.Modell().Millimeter = false;
     }},
};

}  // namespace

bool TFInter::DirektiveAnwenden(const QString& zeile) {
  const std::u16string_view name(reinterpret_cast<const char16_t*>(zeile.utf16()),
                                 static_cast<std::size_t>(zeile.size()));
  for (const Direktive& d : kDirektiven) {
    if (d.name == name) {
      d.wirkung(*this);
      return true;
    }
  }
  return false;
}

}  // namespace lumora::app
