// SPDX-License-Identifier: GPL-3.0-or-later
// The directives of the module script: each name with the number of lines
// it reads after it, what it does to the model and the picture's switches
// (a pure step on the value), and what it shows in the window's controls.
#include "app/direktiven.h"

#include <array>
#include <string_view>

#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "model/model.h"
#include "plot/kontext.h"
#include "toolkit/massstab.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

using Zeilen = QStringList;

// at() reads line i of the directive's lines, and Zahlwert turns it into the number.
std::int32_t Zahl(const Zeilen& a, qsizetype i) { return Zahlwert(a.at(i)); }

void Beschriften(QLabel* label, const QString& text) {
  // The label is resized to its new text, so longer captions are not cut off.
  label->setText(text);
  toolkit::GroesseAnpassen(label);
}

// A control's new left edge and width; it keeps its top and height.
void Waagrecht(QWidget* w, int links, int breite) {
  const QRect r = toolkit::Geometrie(w);
  toolkit::SetzeGeometrie(w, {links, r.y(), breite, r.height()});
}

// The five lines of a slider block (maximum, minimum, tick interval,
// position, caption) and where they go.
struct Reglerziel {
  // Member pointers bind one slider block to its slider, model field, value label and caption;
  // einheit is appended to the shown value, e.g. "°" for TB8.
  QSlider* TFInter::*regler;
  std::int32_t model::Modell::*modellwert;
  QLabel* TFInter::*wertlabel;
  QLabel* TFInter::*beschriftung;
  const char16_t* einheit;
};
constexpr int kReglerzeilen = 5;

constexpr Reglerziel kTB1{&TFInter::TB1, &m::Modell::Regler1, &TFInter::L7, &TFInter::L2, u""};
constexpr Reglerziel kTB2{&TFInter::TB2, &m::Modell::Regler2, &TFInter::L8, &TFInter::L3, u""};
constexpr Reglerziel kTB3{&TFInter::TB3, &m::Modell::Regler3, &TFInter::L10, &TFInter::L9, u""};
constexpr Reglerziel kTB4{&TFInter::TB4, &m::Modell::Regler4, &TFInter::L12, &TFInter::L11, u""};
constexpr Reglerziel kTB6{&TFInter::TB6, &m::Modell::Regler6, &TFInter::L15, &TFInter::L14, u""};
constexpr Reglerziel kTB7{&TFInter::TB7, &m::Modell::Regler7, &TFInter::L18, &TFInter::L17, u""};
constexpr Reglerziel kTB8{&TFInter::TB8, &m::Modell::Regler8, &TFInter::tb8y, &TFInter::tb8x, u"°"};

// The block starts at line `erste` of the directive's lines.
void Reglerwert(Skriptstand& s, const Reglerziel& z, const Zeilen& a, qsizetype erste) {
  // Only the position line, erste + 3, reaches the model; maximum, minimum and tick interval
  // affect the slider alone.
  s.modell.*z.modellwert = Zahl(a, erste + 3);
}

void Reglerblock(TFInter& f, const Reglerziel& z, const Zeilen& a, qsizetype erste) {
  const std::int32_t position = Zahl(a, erste + 3);
  QSlider* regler = f.*z.regler;
  // The range is set before the value, so the position is placed in the new range, e.g. maximum
  // 100, minimum 10, position 50.
  regler->setMinimum(0);
  regler->setMaximum(Zahl(a, erste));
  regler->setMinimum(Zahl(a, erste + 1));
  regler->setTickInterval(Zahl(a, erste + 2));
  regler->setValue(position);
  Beschriften(f.*z.wertlabel, QString::number(position) + QString::fromUtf16(z.einheit));
  SetzeText(f.*z.beschriftung, a.at(erste + 4));
}

// Radio panel height and the captions of r1, R2, R3, R4, R5 from line `erste`.
void Radiotexte(TFInter& f, int hoehe, const Zeilen& a, qsizetype erste) {
  // Panel height first, then five captions from lines erste to erste + 4 in the order r1, R2, R3,
  // R4, R5.
  toolkit::SetzeHoehe(f.P13, hoehe);
  const std::array<QRadioButton*, 5> knoepfe{f.r1, f.R2, f.R3, f.R4, f.R5};
  for (std::size_t i = 0; i < knoepfe.size(); ++i)
    SetzeText(knoepfe[i], a.at(erste + static_cast<qsizetype>(i)));
}

// Shared by every radio directive: each locks the model in the pure step as well.
void Sperren(Skriptstand& s, const Zeilen&) { s.modell.Sperre = true; }

// Either function may be null; rechnen runs without a window, as in the command line's export,
// zeigen only on a window, and both read the same lines.
struct Direktive {
  std::u16string_view name;
  int zeilen;                                    // lines read after the name
  void (*rechnen)(Skriptstand&, const Zeilen&);  // on the model and the switches
  void (*zeigen)(TFInter&, const Zeilen&);       // on the window's controls
};

// In the order in which a line is tested.
const Direktive kDirektiven[] = {
    {u"#H", 1, nullptr, [](TFInter& f, const Zeilen& a) { f.SetzeHilfekontext(Zahl(a, 0)); }},
    {u"#1", kReglerzeilen, [](Skriptstand& s, const Zeilen& a) { Reglerwert(s, kTB1, a, 0); },
     [](TFInter& f, const Zeilen& a) { Reglerblock(f, kTB1, a, 0); }},
    {u"#2", kReglerzeilen, [](Skriptstand& s, const Zeilen& a) { Reglerwert(s, kTB2, a, 0); },
     [](TFInter& f, const Zeilen& a) { Reglerblock(f, kTB2, a, 0); }},
    {u"#3", kReglerzeilen, [](Skriptstand& s, const Zeilen& a) { Reglerwert(s, kTB3, a, 0); },
     [](TFInter& f, const Zeilen& a) { Reglerblock(f, kTB3, a, 0); }},
    // The number of slider rows, then the block of TB4.
    {u"#4", 1 + kReglerzeilen, [](Skriptstand& s, const Zeilen& a) { Reglerwert(s, kTB4, a, 1); },
     [](TFInter& f, const Zeilen& a) {
       // E.g. 2 rows give a panel height of 96; the product is formed in 64 bits and passed
       // through Begrenzt, and TB6 shows only for more than one row.
       const std::int32_t zeilen = Zahl(a, 0);
       toolkit::SetzeHoehe(f.P20, m::Begrenzt(std::int64_t{zeilen} * 48));
       f.TB6->setVisible(zeilen > 1);
       Reglerblock(f, kTB4, a, 1);
     }},
    {u"#RX", 6, Sperren, [](TFInter& f, const Zeilen& a) { Radiotexte(f, Zahl(a, 0), a, 1); }},
    {u"#R6", 1, nullptr, [](TFInter& f, const Zeilen& a) { SetzeText(f.R6, a.at(0)); }},
    // P25's height, then caption and text of E1, E2 and E3. The model takes
    // E1's text as f, as it takes every text E1 is given.
    {u"#13", 7,
     [](Skriptstand& s, const Zeilen& a) { s.modell.Funktionstext = a.at(2).toUtf8().toStdString(); },
     [](TFInter& f, const Zeilen& a) {
       Waagrecht(f.E1, 48, 116);
       Waagrecht(f.E2, 64, 100);
       Waagrecht(f.E3, 64, 100);
       toolkit::SetzeHoehe(f.P25, Zahl(a, 0));
       SetzeText(f.L4, a.at(1));
       f.E1->setText(a.at(2));
       SetzeText(f.L5, a.at(3));
       f.E2->setText(a.at(4));
       SetzeText(f.L19, a.at(5));
       f.E3->setText(a.at(6));
     }},
    {u"#14", 2, nullptr,
     [](TFInter& f, const Zeilen& a) {
       // Caption of L13, then E4's text.
       SetzeText(f.L13, a.at(0));
       f.E4->setText(a.at(1));
     }},
    {u"#10", kReglerzeilen, [](Skriptstand& s, const Zeilen& a) { Reglerwert(s, kTB6, a, 0); },
     [](TFInter& f, const Zeilen& a) { Reglerblock(f, kTB6, a, 0); }},
    {u"#12", kReglerzeilen, [](Skriptstand& s, const Zeilen& a) { Reglerwert(s, kTB7, a, 0); },
     [](TFInter& f, const Zeilen& a) { Reglerblock(f, kTB7, a, 0); }},
    {u"#15", kReglerzeilen, [](Skriptstand& s, const Zeilen& a) { Reglerwert(s, kTB8, a, 0); },
     [](TFInter& f, const Zeilen& a) { Reglerblock(f, kTB8, a, 0); }},
    {u"#5", 2, nullptr,
     [](TFInter& f, const Zeilen& a) {
       // CB1's caption, then P19's height.
       SetzeText(f.CB1, a.at(0));
       toolkit::SetzeHoehe(f.P19, Zahl(a, 1));
     }},
    {u"#12S", 1, nullptr, [](TFInter& f, const Zeilen& a) { Beschriften(f.L18, a.at(0)); }},
    // Read so the lines after it stay in step; nothing here uses the value.
    {u"#1S", 1, nullptr, nullptr},
    {u"#6", 1, nullptr, [](TFInter& f, const Zeilen& a) { SetzeText(f.CB2, a.at(0)); }},
    {u"#7", 1, nullptr, [](TFInter& f, const Zeilen& a) { SetzeText(f.CB3, a.at(0)); }},
    {u"#8", 1, nullptr, [](TFInter& f, const Zeilen& a) { SetzeText(f.CB4, a.at(0)); }},
    {u"#8b", 1, nullptr, [](TFInter& f, const Zeilen& a) { SetzeText(f.CB5, a.at(0)); }},
    {u"#8c", 1, nullptr, [](TFInter& f, const Zeilen& a) { SetzeText(f.CB6, a.at(0)); }},
    {u"#9", 1, nullptr, [](TFInter& f, const Zeilen& a) { toolkit::SetzeHoehe(f.P29, Zahl(a, 0)); }},
    {u"#11", 2, nullptr,
     [](TFInter& f, const Zeilen& a) {
       // The right edge stays at 163: a width of 40 puts the left edge at 123, computed in 64 bits
       // and passed through Begrenzt.
       SetzeText(f.D1, a.at(0));
       const std::int32_t breite = Zahl(a, 1);
       Waagrecht(f.D1, m::Begrenzt(163 - std::int64_t{breite}), breite);
     }},
    {u"#G", 0,
     [](Skriptstand& s, const Zeilen&) {
       // #G turns the grid on and the millimetre paper off; #U turns both off; #M only turns
       // millimetres on and leaves the grid as it is.
       s.modell.Gitter = true;
       s.modell.Millimeter = false;
     },
     nullptr},
    {u"#U", 0,
     [](Skriptstand& s, const Zeilen&) {
       s.modell.Gitter = false;
       s.modell.Millimeter = false;
     },
     nullptr},
    {u"#M", 0, [](Skriptstand& s, const Zeilen&) { s.modell.Millimeter = true; }, nullptr},
    {u"#C1", 0, [](Skriptstand& s, const Zeilen&) { s.schalter.zahlen = true; }, nullptr},
    {u"#C1a", 0, [](Skriptstand& s, const Zeilen&) { s.schalter.zahlen = false; }, nullptr},
    {u"#C2", 0, [](Skriptstand& s, const Zeilen&) { s.schalter.ergebnisse = true; }, nullptr},
    {u"#C2a", 0, [](Skriptstand& s, const Zeilen&) { s.schalter.ergebnisse = false; }, nullptr},
    {u"#C3", 0, nullptr, [](TFInter& f, const Zeilen&) { f.CB3->setChecked(true); }},
    {u"#C4a", 0, nullptr, [](TFInter& f, const Zeilen&) { f.CB4->setChecked(true); }},
    {u"#C4b", 0, nullptr, [](TFInter& f, const Zeilen&) { f.CB4->setChecked(false); }},
    {u"#C4", 0, nullptr,
     [](TFInter& f, const Zeilen&) {
       // #C4 checks both CB4 and CB5, unlike #C4a, which checks CB4 alone.
       f.CB4->setChecked(true);
       f.CB5->setChecked(true);
     }},
    {u"#C5", 0, nullptr, [](TFInter& f, const Zeilen&) { f.CB5->setChecked(true); }},
    {u"#C6", 0, nullptr, [](TFInter& f, const Zeilen&) { f.CB6->setChecked(true); }},
    {u"#R1", 0, Sperren, [](TFInter& f, const Zeilen&) { f.r1->setChecked(true); }},
    {u"#R2", 0, Sperren, [](TFInter& f, const Zeilen&) { f.R2->setChecked(true); }},
    {u"#L5", 1, nullptr, [](TFInter& f, const Zeilen& a) { Beschriften(f.L15, a.at(0)); }},
    {u"#L6", 1, nullptr, [](TFInter& f, const Zeilen& a) { Beschriften(f.L18, a.at(0)); }},
    {u"#L4", 1, nullptr, [](TFInter& f, const Zeilen& a) { Beschriften(f.L12, a.at(0)); }},
    {u"#L3", 1, nullptr, [](TFInter& f, const Zeilen& a) { Beschriften(f.L10, a.at(0)); }},
    {u"#L2", 1, nullptr, [](TFInter& f, const Zeilen& a) { Beschriften(f.L8, a.at(0)); }},
    {u"#L1", 1, nullptr, [](TFInter& f, const Zeilen& a) { Beschriften(f.L7, a.at(0)); }},
    {u"#L21a", 0, [](Skriptstand& s, const Zeilen&) { s.schalter.tabelle = false; }, nullptr},
    {u"#L21b", 0, [](Skriptstand& s, const Zeilen&) { s.schalter.tabelle = true; }, nullptr},
    {u"#L22", plot::Tabellenspalten, nullptr, [](TFInter& f, const Zeilen& a) { f.TabellenkopfSetzen(a); }},
    {u"#R", 5, Sperren, [](TFInter& f, const Zeilen& a) { Radiotexte(f, 90, a, 0); }},
    {u"#Sa", 0, [](Skriptstand& s, const Zeilen&) { s.modell.Koordinatensystem = true; },
     [](TFInter& f, const Zeilen&) { f.S14->show(); }},
    {u"#Sb", 0, [](Skriptstand& s, const Zeilen&) { s.modell.Koordinatensystem = false; },
     [](TFInter& f, const Zeilen&) { f.S14->show(); }},
    {u"#D10", 0, [](Skriptstand& s, const Zeilen&) { s.modell.Gitter = false; },
     [](TFInter& f, const Zeilen&) { f.S10->hide(); }},
    {u"#D16", 0, [](Skriptstand& s, const Zeilen&) { s.modell.Millimeter = false; },
     [](TFInter& f, const Zeilen&) { f.S16->hide(); }},
};

// The table's row of a call with its lines; none for a call not read here.
const Direktive* Eintrag(const Direktivaufruf& aufruf) {
  // A call with an index outside the table, or with a line count other than its row's, has no row
  // and does nothing in DirektiveRechnen or DirektiveZeigen.
  if (aufruf.eintrag >= std::size(kDirektiven)) return nullptr;
  const Direktive& d = kDirektiven[aufruf.eintrag];
  return aufruf.zeilen.size() == d.zeilen ? &d : nullptr;
}

}  // namespace

std::optional<Direktivaufruf> DirektiveLesen(const QString& zeile, const QStringList& skript,
                                             std::int32_t& zeiger) {
  // A view of the QString's UTF-16 data without copying, valid only while zeile lives; it is
  // compared whole, so "#1" never matches "#1S".
  const std::u16string_view name(reinterpret_cast<const char16_t*>(zeile.utf16()),
                                 static_cast<std::size_t>(zeile.size()));
  // The index stored in the call is the row's position in kDirektiven, so reordering the table
  // changes what a stored index means.
  for (std::size_t i = 0; i < std::size(kDirektiven); ++i) {
    if (kDirektiven[i].name != name) continue;
    Direktivaufruf aufruf{i, {}};
    // Reads exactly the row's count of lines, each call to Zeilentext advancing zeiger; a
    // directive with zero lines reads none.
    for (int n = 0; n < kDirektiven[i].zeilen; ++n) aufruf.zeilen << Zeilentext(skript, zeiger);
    return aufruf;
  }
  // An unknown line gives nothing and leaves zeiger where it was.
  return std::nullopt;
}

// The state comes in by value and is returned, so the caller's state stays untouched; directives
// without rechnen return it unchanged.
Skriptstand DirektiveRechnen(const Direktivaufruf& aufruf, Skriptstand stand) {
  const Direktive* d = Eintrag(aufruf);
  if (d != nullptr && d->rechnen != nullptr) d->rechnen(stand, aufruf.zeilen);
  return stand;
}

void DirektiveZeigen(TFInter& f, const Direktivaufruf& aufruf) {
  const Direktive* d = Eintrag(aufruf);
  if (d != nullptr && d->zeigen != nullptr) d->zeigen(f, aufruf.zeilen);
}

Bildschalter BildschalterLesen(const TFInter& f) {
  // The three picture switches are taken from CB1, CB2 and CB7, in the order zahlen, ergebnisse,
  // tabelle.
  return {f.CB1->isChecked(), f.CB2->isChecked(), f.CB7->isChecked()};
}

void BildschalterZeigen(TFInter& f, const Bildschalter& s) {
  f.CB1->setChecked(s.zahlen);
  f.CB2->setChecked(s.ergebnisse);
  f.CB7->setChecked(s.tabelle);
  // The table panel P18 is shown exactly when the table switch is on.
  f.P18->setVisible(s.tabelle);
}

}  // namespace lumora::app
