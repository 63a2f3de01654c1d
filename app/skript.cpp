// SPDX-License-Identifier: GPL-3.0-or-later
// The module script's reader: the title section, the numbers of its lines,
// and the module's section with the panel mask, the directives
// (direktiven.cpp) and the description.
#include "app/skript.h"

#include <algorithm>
#include <array>
#include <optional>

#include "app/tfinter.h"
#include "app/uebersetzung.h"
#include "model/model.h"

namespace lumora::app {

namespace m = lumora::model;

namespace {

int Ziffernwert(QChar c, int basis) {
  const char16_t u = c.unicode();
  int wert = -1;
  if (u >= u'0' && u <= u'9') wert = u - u'0';
  else if (u >= u'a' && u <= u'f') wert = u - u'a' + 10;
  else if (u >= u'A' && u <= u'F') wert = u - u'A' + 10;
  return wert < basis ? wert : -1;
}

// The column panels a position of the panel mask switches (counted from 1).
struct Maskenstelle {
  int stelle;
  Panel* TFInter::*panel;
};
constexpr std::array<Maskenstelle, 11> kPanelmaske = {{
    {2, &TFInter::P23},
    {3, &TFInter::P24},
    {4, &TFInter::P25},
    {5, &TFInter::P27},
    {6, &TFInter::P28},
    {7, &TFInter::P29},
    {9, &TFInter::P21},
    {10, &TFInter::P20},
    {11, &TFInter::P19},
    {12, &TFInter::P13},
    {13, &TFInter::P15},
}};

bool Sichtbar(const QString& maske, int stelle) {
  return stelle <= maske.size() && maske[stelle - 1] == u'1';
}

// An empty script line counts as a single blank.
QString Zeile(const QString& text) { return text.isEmpty() ? QStringLiteral(" ") : text; }

// Index of the line "[nummer" that opens the module's section.
std::optional<qsizetype> Abschnittsbeginn(const QStringList& skript, int nummer) {
  const QString kopf = u'[' + QString::number(nummer);
  for (qsizetype i = 0; i < skript.size(); ++i) {
    if (skript.at(i).compare(kopf, Qt::CaseInsensitive) == 0) return i;
  }
  return std::nullopt;
}

void Panelmaske(TFInter& f, const QString& maske) {
  for (const Maskenstelle& s : kPanelmaske) (f.*s.panel)->setVisible(Sichtbar(maske, s.stelle));
}

// Directive lines up to the lone "[" that ends them.
void Direktiven(TFInter& f) {
  while (f.Modell().Zeiger < f.Skript().size()) {
    const QString zeile = f.Zeilentext();
    if (zeile == u"[") break;
    f.DirektiveAnwenden(zeile);
  }
}

// The description: every line up to the next section.
void Beschreibung(TFInter& f) {
  QStringList zeilen;
  while (f.Modell().Zeiger < f.Skript().size()) {
    const QString zeile = Zeile(f.Zeilentext());
    if (zeile.startsWith(u'[')) break;
    zeilen << zeile;
  }
  f.BeschreibungSetzen(zeilen);
}

}  // namespace

std::int32_t Zahlwert(const QString& text) {
  qsizetype i = 0;
  const qsizetype n = text.size();
  while (i < n && text[i] == u' ') ++i;
  bool negativ = false;
  if (i < n && (text[i] == u'+' || text[i] == u'-')) {
    negativ = text[i] == u'-';
    ++i;
  }
  int basis = 10;
  if (i + 1 < n && text[i] == u'0' && (text[i + 1] == u'x' || text[i + 1] == u'X')) {
    basis = 16;
    i += 2;
  } else if (i < n && (text[i] == u'$' || text[i] == u'x' || text[i] == u'X')) {
    basis = 16;
    i += 1;
  }
  if (i >= n) return 0;
  // Up to 2^31, the magnitude of the smallest int32; beyond it nothing fits.
  constexpr std::int64_t kGrenze = std::int64_t{1} << 31;
  std::int64_t betrag = 0;
  for (; i < n; ++i) {
    const int ziffer = Ziffernwert(text[i], basis);
    if (ziffer < 0) return 0;
    betrag = betrag * basis + ziffer;
    if (betrag > kGrenze) return 0;
  }
  if (negativ) return static_cast<std::int32_t>(-betrag);
  return betrag < kGrenze ? static_cast<std::int32_t>(betrag) : 0;
}

QString TFInter::Zeilentext() {
  const int i = modell_.Zeiger;
  ++modell_.Zeiger;
  if (skript_ == nullptr || i < 0 || i >= skript_->size()) return {};
  return skript_->at(i);
}

std::int32_t TFInter::Zeilenzahl() { return Zahlwert(Zeilentext()); }

void TFInter::listeerstellen() {
  titelliste_->clear();
  modell_.Zeiger = 1;
  while (modell_.Zeiger < skript_->size()) {
    const QString zeile = Zeile(Zeilentext());
    if (zeile.startsWith(u'[')) break;
    // Kept sorted, without duplicates, letter case ignored.
    auto stelle = std::lower_bound(
        titelliste_->begin(), titelliste_->end(), zeile,
        [](const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) < 0; });
    if (stelle == titelliste_->end() || stelle->compare(zeile, Qt::CaseInsensitive) != 0)
      titelliste_->insert(stelle, zeile);
  }
  titelindex_ = 0;
}

void TFInter::Modulabschnitt() {
  const std::optional<qsizetype> abschnitt = Abschnittsbeginn(*skript_, modell_.Modulnummer);
  // Without a section the reader stands at the end and applies nothing.
  modell_.Zeiger = static_cast<std::int32_t>(abschnitt ? *abschnitt + 1 : skript_->size());
  const QString maske = Zeilentext();
  P1->hide();
  // Once per module: a later reset keeps what the script set up.
  const QString modul = QString::number(modell_.Modulnummer);
  if (QString::fromStdString(modell_.LetztesModul) == modul) return;
  P9->hide();
  if (abschnitt) Panelmaske(*this, maske);
  modell_.LetztesModul = modul.toStdString();
  SG1->SetzeZeilenzahl(6);
  Direktiven(*this);
  if (abschnitt) Beschreibung(*this);
}

}  // namespace lumora::app
