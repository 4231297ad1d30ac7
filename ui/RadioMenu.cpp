// SPDX-License-Identifier: GPL-3.0-or-later
// SPDX-FileCopyrightText: 2026 The Tavrin developers
#include "ui/RadioMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// Takes a copy, since remove changes the string in place: "&Open" is read out as "Open".
QString WithoutMnemonic(QString text) { return text.remove(QLatin1Char('&')); }

// Marks the menus whose items are radio items.
constexpr char RadioMenuProperty[] = "tavrinRadioMenu";

// A menu without the property gives an invalid variant, which reads as false, so ordinary menus
// keep Qt's own interfaces.
bool IsRadioMenu(const QMenu* menu) { return menu->property(RadioMenuProperty).toBool(); }

}  // namespace

TRadioMenuItemAccessible::TRadioMenuItemAccessible(QMenu* menu, QAction* action) : menu_(menu), action_(action) {}

// The other methods that use the menu or the action repeat the test for what they need, as a
// caller may ask without checking isValid first.
bool TRadioMenuItemAccessible::isValid() const { return menu_ && action_; }

// The item is identified by its action; TRadioMenuAccessible::indexOfChild relies on this to find
// its place.
QObject* TRadioMenuItemAccessible::object() const { return action_; }

QWindow* TRadioMenuItemAccessible::window() const { return menu_ ? menu_->windowHandle() : nullptr; }

QAccessibleInterface* TRadioMenuItemAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(menu_.data());
}

QString TRadioMenuItemAccessible::text(QAccessible::Text kind) const {
  if (!action_) return {};
  switch (kind) {
    case QAccessible::Name: return WithoutMnemonic(action_->text());
    case QAccessible::Accelerator: return action_->shortcut().toString(QKeySequence::NativeText);
    default: return {};
  }
}

QRect TRadioMenuItemAccessible::rect() const {
  if (!menu_ || !action_) return {};
  const QRect box = menu_->actionGeometry(action_);
  // actionGeometry is relative to the menu, while accessibility clients expect screen coordinates;
  // only the corner needs mapping.
  return QRect(menu_->mapToGlobal(box.topLeft()), box.size());
}

QAccessible::State TRadioMenuItemAccessible::state() const {
  QAccessible::State state;
  if (!menu_ || !action_) {
    state.invalid = true;
    return state;
  }
  state.focusable = true;
  // Set for unchecked items too, so that a screen reader can tell an item that is not chosen from
  // one that cannot be.
  state.checkable = true;
  state.checked = action_->isChecked();
  if (!action_->isEnabled()) state.disabled = true;
  // An item counts as invisible while its menu is closed, even if the action itself is visible.
  if (!action_->isVisible() || !menu_->isVisible()) state.invisible = true;
  // The menu's highlighted item takes the part of keyboard focus, as items are not widgets with a
  // focus of their own.
  if (menu_->activeAction() == action_) {
    state.focused = true;
    state.selected = true;
  }
  return state;
}

void* TRadioMenuItemAccessible::interface_cast(QAccessible::InterfaceType type) {
  // The cast to the action interface must come before the conversion to void*, because that base
  // may lie at another address than the object itself.
  return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
}

QStringList TRadioMenuItemAccessible::actionNames() const {
  if (!action_ || !action_->isEnabled()) return {};
  return {pressAction()};
}

void TRadioMenuItemAccessible::doAction(const QString& actionName) {
  // Enabled is tested again here, as the action may have been disabled since actionNames was
  // asked.
  if (action_ && action_->isEnabled() && actionName == pressAction()) action_->trigger();
}

QStringList TRadioMenuItemAccessible::keyBindingsForAction(const QString& actionName) const {
  if (!action_ || actionName != pressAction() || action_->shortcut().isEmpty()) return {};
  return {action_->shortcut().toString(QKeySequence::NativeText)};
}

TRadioMenuAccessible::TRadioMenuAccessible(QMenu* menu) : QAccessibleWidget(menu, QAccessible::PopupMenu) {}

// The static cast holds because the constructor accepts nothing but a QMenu.
QMenu* TRadioMenuAccessible::Menu() const { return static_cast<QMenu*>(widget()); }

// childCount, child and indexOfChild all count along actions(), separators and hidden actions
// included, so a change to one must be made to the others.
int TRadioMenuAccessible::childCount() const { return static_cast<int>(Menu()->actions().size()); }

QAccessibleInterface* TRadioMenuAccessible::child(int index) const {
  const QList<QAction*> actions = Menu()->actions();
  if (index < 0 || index >= actions.size()) return nullptr;
  return QAccessible::queryAccessibleInterface(actions.at(index));
}

int TRadioMenuAccessible::indexOfChild(const QAccessibleInterface* child) const {
  if (child == nullptr) return -1;
  // A child that stands for no action casts to null, which is not in the list and gives -1.
  return static_cast<int>(Menu()->actions().indexOf(qobject_cast<QAction*>(child->object())));
}

QAccessibleInterface* TRadioMenuAccessible::childAt(int x, int y) const {
  QAction* action = Menu()->actionAt(Menu()->mapFromGlobal(QPoint(x, y)));
  return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

QAccessibleInterface* TRadioMenuAccessible::focusChild() const {
  QAction* action = Menu()->activeAction();
  return action ? QAccessible::queryAccessibleInterface(action) : nullptr;
}

// The accessible parent is the item that opens this menu, not the bar or menu around it. The
// owners of the opening action are searched for a menu bar or another menu that lists it, and its
// index there picks the child: third in the bar means child(2).
QAccessibleInterface* TRadioMenuAccessible::parent() const {
  if (QAction* opener = Menu()->menuAction()) {
    QList<QObject*> owners{Menu()->parentWidget()};
    owners += opener->associatedObjects();
    for (QObject* owner : owners) {
      auto* bar = qobject_cast<QMenuBar*>(owner);
      auto* menu = qobject_cast<QMenu*>(owner);
      QWidget* widget = bar ? static_cast<QWidget*>(bar) : menu;
      // Skips owners that are neither a bar nor a menu, and this menu itself, which would become
      // its own ancestor.
      if (widget == nullptr || widget == Menu()) continue;
      const int index = static_cast<int>(widget->actions().indexOf(opener));
      if (index < 0) continue;
      if (QAccessibleInterface* holder = QAccessible::queryAccessibleInterface(widget)) return holder->child(index);
    }
  }
  return QAccessibleWidget::parent();
}

QString TRadioMenuAccessible::text(QAccessible::Text kind) const {
  if (kind == QAccessible::Name) return WithoutMnemonic(Menu()->title());
  return QAccessibleWidget::text(kind);
}

namespace {

// Qt asks for the interface of a menu, and of each of its items by the
// item's action.
QAccessibleInterface* RadioMenuFactory(const QString& className, QObject* object) {
  // Qt tries the names of an object's base classes as well, so a class derived from QMenu also
  // arrives here under this name. Returning null leaves the object to Qt's other factories.
  if (className == QLatin1String("QMenu")) {
    auto* menu = qobject_cast<QMenu*>(object);
    return menu && IsRadioMenu(menu) ? new TRadioMenuAccessible(menu) : nullptr;
  }
  if (className == QLatin1String("QAction")) {
    auto* action = qobject_cast<QAction*>(object);
    if (action == nullptr) return nullptr;
    for (QObject* owner : action->associatedObjects())
      if (auto* menu = qobject_cast<QMenu*>(owner); menu && IsRadioMenu(menu))
        return new TRadioMenuItemAccessible(menu, action);
  }
  return nullptr;
}

}  // namespace

void MakeRadioMenu(QMenu* menu) {
  // The initialiser of a static local runs once, so the factory is installed by the first call and
  // later calls only mark their menu.
  static const bool installed = [] {
    QAccessible::installFactory(RadioMenuFactory);
    return true;
  }();
  (void)installed;
  // Mark the menu before anything asks for its interface: Qt caches the one it creates and would
  // go on using it.
  menu->setProperty(RadioMenuProperty, true);
}
