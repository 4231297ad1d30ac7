// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/UnitFormAbout.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

#include "ui/AppIcon.h"
#include "ui/Links.h"
#include "ui/UrlLabel.h"
#include "ui/WindowPlacement.h"

namespace {

QFont ArialFont(int pixelSize, bool bold = false) {
  QFont font(QStringLiteral("Arial"));
  font.setPixelSize(pixelSize);
  font.setBold(bold);
  return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& caption, const QRect& box) {
  auto* label = new QLabel(caption, parent);
  label->setObjectName(QString::fromLatin1(name));
  label->setGeometry(box);
  return label;
}

// Width of a label's text; the height stays as laid out.
void FitWidth(QLabel* label) { label->resize(label->sizeHint().width(), label->height()); }

}  // namespace

TFormAbout::TFormAbout(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FormAbout"));
  setWindowTitle(tr("关于"));
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                 Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
  setFixedSize(340, 178);
  setFont(ArialFont(12));

  Image1 = MakeLabel(this, "Image1", QString(), QRect(136, 8, 32, 32));
  Image1->setPixmap(AppPictureForScale(devicePixelRatioF()));

  Label1 = MakeLabel(this, "Label1", QStringLiteral("Tavrin"), QRect(72, 50, 178, 16));
  Label1->setFont(ArialFont(13, true));
  Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);

  Label2 = MakeLabel(this, "Label2", QStringLiteral("(Ver $V$)"), QRect(127, 70, 50, 15));

  Label5 = MakeLabel(this, "Label5", tr("主页:"), QRect(69, 90, 27, 15));
  Label5->setAlignment(Qt::AlignRight | Qt::AlignTop);

  const QString home = QString::fromLatin1(tavrin::HomePageUrl);
  RzURLLabel4 = new TUrlLabel(home, QUrl(home), this);
  RzURLLabel4->setObjectName(QStringLiteral("RzURLLabel4"));
  RzURLLabel4->setGeometry(101, 89, 147, 13);

  Label6 = MakeLabel(this, "Label6", tr("邮件:"), QRect(8, 114, 88, 13));
  Label6->setAlignment(Qt::AlignRight | Qt::AlignTop);

  const QString mail = QString::fromLatin1(tavrin::MailAddress);
  RzURLLabel1 = new TUrlLabel(mail, QUrl(QStringLiteral("mailto:") + mail), this);
  RzURLLabel1->setObjectName(QStringLiteral("RzURLLabel1"));
  RzURLLabel1->setGeometry(100, 113, 119, 13);

  Button1 = new QPushButton(tr("关闭"), this);
  Button1->setObjectName(QStringLiteral("Button1"));
  Button1->setGeometry(232, 144, 75, 25);
  Button1->setDefault(true);
  Button1->setAutoDefault(true);
  Button1->setFocusPolicy(Qt::StrongFocus);
  Button1->setFocus();
  connect(Button1, &QPushButton::clicked, this, &TFormAbout::Button1Click);
}

void TFormAbout::Button1Click() { reject(); }

void TFormAbout::showEvent(QShowEvent* event) {
  FitLabelsToText();
  // The screen the dialog opens on decides which picture is sharp there.
  Image1->setPixmap(AppPictureForScale(devicePixelRatioF()));
  QDialog::showEvent(event);
}

void TFormAbout::setVisible(bool visible) {
  // Centred on the desktop rather than over the main window.
  if (visible && !isVisible()) tavrin::CentreOnDesktop(*this);
  QDialog::setVisible(visible);
}

void TFormAbout::FitLabelsToText() {
  // The version line and the links grow to the right with their text; the
  // home-page caption keeps its right edge where its address begins.
  FitWidth(Label2);
  FitWidth(RzURLLabel4);
  FitWidth(RzURLLabel1);
  const int right = Label5->geometry().right();
  FitWidth(Label5);
  Label5->move(right + 1 - Label5->width(), Label5->y());
}
