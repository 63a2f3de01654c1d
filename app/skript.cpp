// SPDX-License-Identifier: GPL-3.0-or-later
// The module script's reader: the title section, the numbers of its lines,
// and the module's section with the panel mask, the directives
// (direktiven.cpp) and the description.
#include "app/skript.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <utility>

#include "app/direktiven.h"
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

// The window shows each step of the section in its controls. Its handlers
// run while it does and read the window's model, which is therefore the
// value's before each step; what they derive (the picture's points) the
// value takes back.
class Fensteranzeige : public Abschnittsanzeige {
 public:
  explicit Fensteranzeige(TFInter& fenster) : f_(fenster) {}

  void Beginnen(const std::optional<QString>& maske, Skriptstand& stand) override {
    Schritt(stand, [&] {
      f_.P9->hide();
      if (maske) Panelmaske(f_, *maske);
      f_.SG1->SetzeZeilenzahl(6);
    });
  }
  void Direktive(const Direktivaufruf& aufruf, Skriptstand& stand) override {
    Schritt(stand, [&] {
      BildschalterZeigen(f_, stand.schalter);
      DirektiveZeigen(f_, aufruf);
    });
  }
  void Beschreibung(const QStringList& zeilen, Skriptstand& stand) override {
    Schritt(stand, [&] { f_.BeschreibungSetzen(zeilen); });
  }

 private:
  template <typename Zeigen>
  void Schritt(Skriptstand& stand, const Zeigen& zeigen) {
    f_.Modell() = stand.modell;
    zeigen();
    stand = {f_.Modell(), BildschalterLesen(f_)};
  }

  TFInter& f_;
};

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

QString Zeilentext(const QStringList& skript, std::int32_t& zeiger) {
  const std::int32_t i = zeiger;
  zeiger = m::Begrenzt(std::int64_t{zeiger} + 1);
  if (i < 0 || i >= skript.size()) return {};
  return skript.at(i);
}

void ModulabschnittAnwenden(const QStringList& skript, Skriptstand& stand, Abschnittsanzeige* anzeige) {
  m::Modell& modell = stand.modell;
  const std::optional<qsizetype> abschnitt = Abschnittsbeginn(skript, modell.Modulnummer);
  modell.Zeiger = static_cast<std::int32_t>(abschnitt ? *abschnitt + 1 : skript.size());
  const QString maske = Zeilentext(skript, modell.Zeiger);
  // Once per module: a later reset keeps what the script set up.
  const std::string modul = std::to_string(modell.Modulnummer);
  if (modell.LetztesModul == modul) return;
  if (anzeige != nullptr) anzeige->Beginnen(abschnitt ? std::optional(maske) : std::nullopt, stand);
  stand.modell.LetztesModul = modul;
  // Directive lines up to the lone "[" that ends them.
  while (stand.modell.Zeiger < skript.size()) {
    const QString zeile = Zeilentext(skript, stand.modell.Zeiger);
    if (zeile == u"[") break;
    const std::optional<Direktivaufruf> aufruf = DirektiveLesen(zeile, skript, stand.modell.Zeiger);
    if (!aufruf) continue;
    stand = DirektiveRechnen(*aufruf, std::move(stand));
    if (anzeige != nullptr) anzeige->Direktive(*aufruf, stand);
  }
  if (!abschnitt) return;
  // The description: every line up to the next section.
  QStringList zeilen;
  while (stand.modell.Zeiger < skript.size()) {
    const QString zeile = Zeile(Zeilentext(skript, stand.modell.Zeiger));
    if (zeile.startsWith(u'[')) break;
    zeilen << zeile;
  }
  if (anzeige != nullptr) anzeige->Beschreibung(zeilen, stand);
}

QString TFInter::Zeilentext() {
  if (skript_ == nullptr) {
    ++modell_.Zeiger;
    return {};
  }
  return app::Zeilentext(*skript_, modell_.Zeiger);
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
  P1->hide();
  Skriptstand stand{modell_, BildschalterLesen(*this)};
  Fensteranzeige anzeige(*this);
  ModulabschnittAnwenden(*skript_, stand, &anzeige);
  modell_ = std::move(stand.modell);
}

}  // namespace lumora::app
