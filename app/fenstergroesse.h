// SPDX-License-Identifier: GPL-3.0-or-later
// The window's size. Its content is one layout of 1001 x 690 logical pixels
// (the window definition); a client area of w x h shows it at
// z = min(w / 1001, h / 690), centred, the margins in the window's grey. So
// the frame resizes the window freely, maximising and full screen enlarge
// it, and no size change is a new layout: the construction stays.
//
// The window opens at z = 1 where it fits the screen's free area with its
// frame, otherwise at the largest z that fits (not below 0,5). The commands
// "Originalgröße" (Ctrl+0), "Vergrößern" (Ctrl++) and "Verkleinern" (Ctrl+-)
// set the window's size for z = 1 and z times or divided by 1,25. The
// program remembers z and the maximised state for its next start, where they
// are used when they fit.
#pragma once

#include <QAction>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QSize>
#include <array>

namespace lumora::app {

class TFInter;

inline constexpr QSize kEntwurf{1001, 690};
inline constexpr qreal kKleinsterMassstab = 0.5;
inline constexpr qreal kMassstabschritt = 1.25;

// z for a client area, and where in it the content lies (centred).
qreal Inhaltsmassstab(QSize client);
QRect Inhaltsrechteck(QSize client);
// The content's logical size: the layout, and in a client wider than its
// shape the room right of it up to the client's edge (where the title bar
// reaches).
QSize Inhaltsgroesse(QSize client);
// The client area that shows the content at z.
QSize Clientgroesse(qreal z);
// The largest z, at most `gewuenscht`, whose window (client and frame) fits
// into `frei`; never below kKleinsterMassstab.
qreal PassenderMassstab(QRect frei, QMargins rahmen, qreal gewuenscht);

enum class Groessenbefehl { Original, Groesser, Kleiner };

class Fenstergroesse final : public QObject {
 public:
  explicit Fenstergroesse(TFInter& fenster);

  // Size and place for opening, on the window's screen.
  void Einpassen(qreal gewuenscht = 1);
  // Sets the window's size for z (the normal state; maximised or full
  // screen it is restored first), kept on the screen.
  void Zoomen(qreal z);
  void Ausfuehren(Groessenbefehl befehl);
  QAction* Aktion(Groessenbefehl befehl) const { return aktionen_.at(static_cast<std::size_t>(befehl)); }

  // The program's start: z and the maximised state of the last session
  // where they fit, then shown; from now on they are remembered on closing.
  // Once the window manager has framed the window, a window that then
  // reaches past the screen's free area is made to fit.
  void ZeigenWieZuletzt();

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  QRect Frei() const;
  QMargins Rahmen() const;
  void AufDemSchirmHalten();
  void Nachpruefen();
  void Merken() const;

  TFInter& f_;
  std::array<QAction*, 3> aktionen_{};
  bool merken_ = false;
  bool nachgeprueft_ = false;
};

}  // namespace lumora::app
