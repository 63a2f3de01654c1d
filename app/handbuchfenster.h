// SPDX-License-Identifier: GPL-3.0-or-later
// The handbook window: the program's HTML handbook in one language, with its
// contents, a search over every chapter and working links. It is a window of
// its own beside the main window, not modal; Esc closes it. F1 and
// "Handbuch" in the plot's context menu open it at the chapter of the view
// shown.
//
// The handbook is a folder of HTML pages per language, built with the
// program (its picture is exported by the program itself, so it cannot be
// compiled into it). The program looks for it in this order:
//   - the folder named by LUMORA_HANDBUCH (holding de/ and en/),
//   - beside bin/ in the build tree,
//   - where it is installed, relative to the program's folder.
#pragma once

#include <QHash>
#include <QString>
#include <QWidget>

#include <cstdint>

#include "app/sprache.h"

class QKeyEvent;
class QLineEdit;
class QListWidget;
class QTextBrowser;
class QToolButton;
class QUrl;

namespace lumora::app {

// The folder with the pages of the handbook in this language, empty when
// none is found.
QString Handbuchordner(Sprache sprache);
// The same for a program in programmordner.
QString Handbuchordner(Sprache sprache, const QString& programmordner);

// The chapter (page) that explains the view with this module number; the
// contents for any other.
QString Handbuchkapitel(std::int32_t modul);

class Handbuchfenster : public QWidget {
  Q_OBJECT

 public:
  Handbuchfenster(Sprache sprache, QWidget* eltern);

  // Shows the page ("funktionsansicht.html", with an optional "#anchor").
  void KapitelZeigen(const QString& seite);
  // The page shown, without its folder; empty when there is no handbook.
  QString Kapitel() const;
  Sprache Handbuchsprache() const { return sprache_; }

 protected:
  void keyPressEvent(QKeyEvent* taste) override;

 private:
  void InhaltLesen();
  void SucheFiltern(const QString& text);
  void Weitersuchen();
  // The contents follow the page shown.
  void QuelleGeaendert(const QUrl& ziel);

  Sprache sprache_;
  QString ordner_;
  QLineEdit* suche_;
  QListWidget* inhalt_;
  QTextBrowser* browser_;
  QToolButton* zurueck_;
  QToolButton* vor_;
  // Per chapter (page name) its title and its text without markup, for the
  // search.
  QHash<QString, QString> titel_;
  QHash<QString, QString> texte_;
};

}  // namespace lumora::app
