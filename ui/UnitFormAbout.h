// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// The About dialog: the icon, the title, the version and two links.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class QShowEvent;
class TUrlLabel;

class TFormAbout final : public QDialog {
  Q_OBJECT

 public:
  explicit TFormAbout(QWidget* parent = nullptr);

  QLabel* Label5 = nullptr;        // "主页:"
  TUrlLabel* RzURLLabel4 = nullptr;  // the home page
  QLabel* Label6 = nullptr;        // "邮件:"
  TUrlLabel* RzURLLabel1 = nullptr;  // the mail address
  QLabel* Image1 = nullptr;        // the program's icon
  QLabel* Label1 = nullptr;        // the title
  QLabel* Label2 = nullptr;        // the version line, "(Ver $V$)" until filled in
  QPushButton* Button1 = nullptr;  // "关闭"

  void Button1Click();
  // Places the dialog on the desktop before it shows.
  void setVisible(bool visible) override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FitLabelsToText();
};
