// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/UrlLabel.h"

#include <QDesktopServices>
#include <QMouseEvent>

TUrlLabel::TUrlLabel(const QString& caption, const QUrl& url, QWidget* parent)
    : QLabel(caption, parent), url_(url) {
  QFont font(QStringLiteral("Verdana"));
  font.setPixelSize(11);
  font.setUnderline(true);
  setFont(font);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::NoFocus);
  SetTextColour(UnvisitedColor);
}

void TUrlLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  if (event->button() != Qt::LeftButton || !rect().contains(event->position().toPoint())) return;
  // The desktop opens web addresses in the browser and mailto: addresses in
  // the mail program. A link it could not hand on stays unvisited.
  if (QDesktopServices::openUrl(url_)) {
    visited_ = true;
    SetTextColour(VisitedColor);
  }
}

void TUrlLabel::SetTextColour(QRgb colour) {
  QPalette palette = this->palette();
  palette.setColor(QPalette::WindowText, QColor::fromRgb(colour));
  setPalette(palette);
}
