// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The help that F1 opens: the level, how each rule is won, the keys, the
// command-line options and where the manual page is, in a plain dialog with a close button.
#pragma once

#include <QDialog>

#include "game/rules.h"

class QLabel;
class QPushButton;

class THelpDialog final : public QDialog {
  Q_OBJECT

 public:
  // `playing`: the level's name, or the outside engine's when `enginePlays`;
  // `rule`: the rule of the games.
  THelpDialog(const QString& playing, bool enginePlays, tavrin::TRule rule, QWidget* parent = nullptr);

  QLabel* Text = nullptr;
  QPushButton* CloseButton = nullptr;  // "关闭"

  // What the dialog says, as plain text; a screen reader reads it when the
  // dialog opens.
  static QString HelpText(const QString& playing, bool enginePlays,
                          tavrin::TRule rule = tavrin::TRule::Freestyle);

  // Centred on the desktop, as the About box.
  void setVisible(bool visible) override;
};
