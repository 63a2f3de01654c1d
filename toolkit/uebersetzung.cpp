// SPDX-License-Identifier: GPL-3.0-or-later
#include "toolkit/uebersetzung.h"

#include <QAbstractButton>
#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QVariant>
#include <QWidget>
#include <array>

#include "toolkit/massstab.h"
#include "toolkit/panel.h"

namespace lumora::toolkit {

namespace {

// The property that keeps a role's German text, in the order of Textrolle.
constexpr std::array<const char*, 5> kEigenschaft{"lumora_de_text", "lumora_de_tooltip",
                                                  "lumora_de_zugangsname", "lumora_de_zugangsbeschreibung",
                                                  "lumora_de_titel"};

// Chooses the setter by the object's type. For Text a QLabel is tried first, then a button, a
// Panel, then an action; any other object is left as it is. Tooltip reaches widgets and actions,
// the other roles only widgets.
void Anwenden(QObject* objekt, const QString& text, Textrolle rolle) {
  auto* widget = qobject_cast<QWidget*>(objekt);
  auto* aktion = qobject_cast<QAction*>(objekt);
  switch (rolle) {
    case Textrolle::Text:
      if (auto* label = qobject_cast<QLabel*>(objekt)) {
        label->setText(text);
        GroesseAnpassen(label);
      } else if (auto* knopf = qobject_cast<QAbstractButton*>(objekt)) {
        knopf->setText(text);
      } else if (auto* panel = qobject_cast<Panel*>(objekt)) {
        panel->SetzeBeschriftung(text);
      } else if (aktion != nullptr) {
        aktion->setText(text);
      }
      break;
    case Textrolle::Tooltip:
      if (widget != nullptr) widget->setToolTip(text);
      if (aktion != nullptr) aktion->setToolTip(text);
      break;
    case Textrolle::Zugangsname:
      if (widget != nullptr) widget->setAccessibleName(text);
      break;
    case Textrolle::Zugangsbeschreibung:
      if (widget != nullptr) widget->setAccessibleDescription(text);
      break;
    case Textrolle::Titel:
      if (widget != nullptr) widget->setWindowTitle(text);
      break;
  }
}

void Erneuern(QObject* objekt) {
  // Each property's index is its Textrolle, so the cast maps it back; a role with no kept German
  // text keeps whatever text it shows.
  for (std::size_t i = 0; i < kEigenschaft.size(); ++i) {
    const QVariant deutsch = objekt->property(kEigenschaft[i]);
    if (deutsch.isValid()) Anwenden(objekt, Uebersetzt(deutsch.toString()), static_cast<Textrolle>(i));
  }
}

}  // namespace

// Goes through UTF-8 to the char* overload, which looks the text up under kTextkontext.
QString Uebersetzt(const QString& deutsch) { return Uebersetzt(deutsch.toUtf8().constData()); }

QString Uebersetzt(const char* deutsch) { return QCoreApplication::translate(kTextkontext, deutsch); }

void SetzeText(QObject* objekt, const QString& deutsch, Textrolle rolle) {
  // No text is nothing to translate; a later plain text (a value) stays.
  objekt->setProperty(kEigenschaft[static_cast<std::size_t>(rolle)],
                      deutsch.isEmpty() ? QVariant() : deutsch);
  // The property is stored before the text is applied, so the object keeps its German source even
  // where the role has no setter for its type.
  Anwenden(objekt, Uebersetzt(deutsch), rolle);
}

void TexteErneuern(QObject* wurzel) {
  Erneuern(wurzel);
  // findChildren searches recursively by default, so every descendant is refreshed, after the root
  // itself.
  for (QObject* kind : wurzel->findChildren<QObject*>()) Erneuern(kind);
}

}  // namespace lumora::toolkit
