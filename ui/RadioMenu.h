// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
// A menu whose items are the checkable actions of a group (one choice among
// several), told to assistive technology as radio items: a screen reader
// says for each one whether it is the one chosen, not only for the one that
// is. Qt's own menu knows only plain items as its children, so the menu
// gets an interface of its own too.
#pragma once

#include <QAccessibleActionInterface>
#include <QAccessibleInterface>
#include <QAccessibleWidget>
#include <QPointer>

class QAction;
class QMenu;

class TRadioMenuItemAccessible final : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  TRadioMenuItemAccessible(QMenu* menu, QAction* action);

  bool isValid() const override;
  QObject* object() const override;
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QAccessibleInterface* focusChild() const override { return nullptr; }
  QString text(QAccessible::Text kind) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override;
  QAccessible::Role role() const override { return QAccessible::RadioButton; }
  QAccessible::State state() const override;
  void* interface_cast(QAccessible::InterfaceType type) override;

  QStringList actionNames() const override;
  void doAction(const QString& actionName) override;
  QStringList keyBindingsForAction(const QString& actionName) const override;

 private:
  QPointer<QMenu> menu_;
  QPointer<QAction> action_;
};

class TRadioMenuAccessible final : public QAccessibleWidget {
 public:
  explicit TRadioMenuAccessible(QMenu* menu);

  int childCount() const override;
  QAccessibleInterface* child(int index) const override;
  int indexOfChild(const QAccessibleInterface* child) const override;
  QAccessibleInterface* childAt(int x, int y) const override;
  QAccessibleInterface* focusChild() const override;
  // The menu bar's item that opens the menu, as for Qt's own menus.
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text kind) const override;

 private:
  QMenu* Menu() const;
};

// Makes `menu`, whose items are the checkable actions of a group, read as
// a menu of radio items. Call it as soon as the menu exists, before any
// screen reader asks for it.
void MakeRadioMenu(QMenu* menu);
