// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A label that opens its address when clicked, like a link in a web page.
#pragma once

#include <QLabel>
#include <QUrl>

class QMouseEvent;

class TUrlLabel final : public QLabel {
  Q_OBJECT

 public:
  // Shown in the unvisited colour until a click has opened the address.
  static constexpr QRgb UnvisitedColor = 0x3c3c78;  // RGB(60, 60, 120)
  static constexpr QRgb VisitedColor = 0x825f46;    // RGB(130, 95, 70)

  TUrlLabel(const QString& caption, const QUrl& url, QWidget* parent = nullptr);

  QUrl Url() const { return url_; }
  bool Visited() const { return visited_; }

 protected:
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  void SetTextColour(QRgb colour);

  QUrl url_;
  bool visited_ = false;
};
