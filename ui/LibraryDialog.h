// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// 棋谱库: the games of the library, newest first, with the date, the rule,
// the opponent, the result and the number of moves of each, and the
// player's score against each level and engine. A game chosen (a double
// click, Enter, or 打开) is handed on to be opened.
#pragma once

#include <QDialog>
#include <QString>

class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTreeWidget;

class TLibraryDialog final : public QDialog {
  Q_OBJECT

 public:
  // Reads the library in `folder` now, not before.
  explicit TLibraryDialog(const QString& folder, QWidget* parent = nullptr);

  QLabel* Summary = nullptr;   // how many games, and files left out
  QTreeWidget* Games = nullptr;
  QTreeWidget* Scores = nullptr;
  QPushButton* OpenButton = nullptr;

 signals:
  // The game chosen, by its file's path; the dialog closes.
  void OpenRequested(const QString& path);

 private:
  void OpenChosen();
  void FitOnScreen();

  QString folder_;
};
