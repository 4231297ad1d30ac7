// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The help that F1 opens: the keys, the command-line options and where the
// manual page is, in a plain dialog with a close button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class THelpDialog final : public QDialog {
  Q_OBJECT

 public:
  explicit THelpDialog(QWidget* parent = nullptr);

  QLabel* Text = nullptr;
  QPushButton* CloseButton = nullptr;  // "关闭"

  // What the dialog says, as plain text; a screen reader reads it when the
  // dialog opens.
  static QString HelpText();

  // Centred on the desktop, as the About box.
  void setVisible(bool visible) override;
};
