// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/board_accessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <unordered_map>

#include "platform/board_view.h"
#include "platform/image_control.h"

namespace kelvorn {

namespace {

using board::Part;
using board::PartKind;

// Column 0 of a key row is no peg hole: ReadingOrder puts it between a row's guess holes and its
// key holes to stand for the row's score.
bool IsScore(const Part& p) { return p.Kind == PartKind::Key && p.Column == 0; }

// One part of a board view. It holds the part, not an index: a new game of
// another size leaves it pointing at a part that may no longer be there,
// and it then says it is not valid.
class PartAccessible : public QAccessibleInterface, public QAccessibleActionInterface {
 public:
  PartAccessible(BoardView* view, const Part& part) : view_(view), part_(part) {}

  // The view pointer clears itself when the view is destroyed, so a part that outlives its view
  // reports itself invalid. A score is checked by its row alone, since it is an entry of its own
  // and not one of the drawn holes.
  bool isValid() const override {
    if (!view_) return false;
    if (IsScore(part_)) return part_.Row >= 1 && part_.Row <= RowCount;
    return board::OnBoard(view_->Picture(), part_);
  }
  // Parts are not QObjects, so Qt reaches them through their parent and child index or their
  // registered id.
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return view_ ? view_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(view_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  // The window's handler is asked at each call, so the name follows the current game; without a
  // handler it is empty.
  QString text(QAccessible::Text t) const override {
    if (!view_ || t != QAccessible::Name) return {};
    const auto& name = view_->GetHandlers().Name;
    return name ? name(part_) : QString();
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!view_) return {};
    Part box = part_;
    // A row's score stands where its key holes are.
    if (IsScore(part_)) {
      QRect all;
      // Uniting with the initially null rectangle gives the first hole's box, and each further
      // hole widens it: with 4 pegs, columns 1 to 4.
      for (int c = 1; c <= view_->Picture().PegCount; ++c) all |= view_->BoxOf(board::KeyHole(part_.Row, c));
      return QRect(view_->mapToGlobal(all.topLeft()), all.size());
    }
    const QRect r = view_->BoxOf(box);
    return QRect(view_->mapToGlobal(r.topLeft()), r.size());
  }

  QAccessible::Role role() const override {
    return Pressable() ? QAccessible::Button : QAccessible::StaticText;
  }
  QAccessible::State state() const override {
    QAccessible::State s;
    // Returning here also keeps a view that is gone from being asked for its focus below.
    if (!isValid()) {
      s.invisible = true;
      return s;
    }
    if (Pressable()) s.focusable = true;
    if (view_->FocusedPart() == part_) s.focused = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    // The action base lies at its own address inside the object, so the cast must come before the
    // conversion to void*.
    if (type == QAccessible::ActionInterface && Pressable()) return static_cast<QAccessibleActionInterface*>(this);
    return nullptr;
  }

  QStringList actionNames() const override {
    return Pressable() ? QStringList{pressAction()} : QStringList();
  }
  void doAction(const QString& action) override {
    if (action != pressAction() || !view_ || !Pressable()) return;
    if (const auto& activate = view_->GetHandlers().Activate) activate(part_);
  }
  QStringList keyBindingsForAction(const QString&) const override { return {}; }

 private:
  // The role, the focusable state and the press action all depend on this, so they agree for each
  // part.
  bool Pressable() const { return part_.Kind == PartKind::Palette || part_.Kind == PartKind::Guess; }

  QPointer<BoardView> view_;
  Part part_;
};

struct PartHash {
  // Row 3, column 2 adds 302 to the kind's multiple of 10000. Parts that share a hash only cost
  // time, since the map still compares them for equality.
  std::size_t operator()(const Part& p) const {
    return std::hash<int>()(static_cast<int>(p.Kind) * 10000 + p.Row * 100 + p.Column);
  }
};

// The board view: a pane of parts.
class BoardViewAccessible : public QAccessibleWidget {
 public:
  explicit BoardViewAccessible(BoardView* view) : QAccessibleWidget(view, QAccessible::Pane) {}
  // The parts' interfaces have no QObject whose end would remove them from Qt's cache, so the pane
  // deletes them by id.
  ~BoardViewAccessible() override {
    for (const auto& [part, id] : ids_) QAccessible::deleteAccessibleInterface(id);
  }

  // Count, child and index all come from ReadingOrder and so agree. With 6 colours and 4 pegs, the
  // discs are 0 to 5, row 1's holes 6 to 9 and its score 10.
  int childCount() const override { return static_cast<int>(View()->ReadingOrder().size()); }
  QAccessibleInterface* child(int index) const override {
    const std::vector<Part> parts = View()->ReadingOrder();
    if (index < 0 || index >= static_cast<int>(parts.size())) return nullptr;
    return For(parts[static_cast<std::size_t>(index)]);
  }
  // Comparing pointers works because For returns the same interface for the same part.
  int indexOfChild(const QAccessibleInterface* child) const override {
    const std::vector<Part> parts = View()->ReadingOrder();
    for (std::size_t i = 0; i < parts.size(); ++i)
      if (For(parts[i]) == child) return static_cast<int>(i);
    return -1;
  }
  QAccessibleInterface* childAt(int x, int y) const override {
    const Part part = View()->PartAt(View()->mapFromGlobal(QPoint(x, y)));
    return part.Kind == PartKind::None ? nullptr : For(part);
  }
  QAccessibleInterface* focusChild() const override {
    return View()->FocusedPart() ? For(*View()->FocusedPart()) : nullptr;
  }

  // Makes a part's interface on first request and registers it with Qt, keeping only the id.
  // Entries from a board of another size stay until the pane goes.
  QAccessibleInterface* For(const Part& part) const {
    auto it = ids_.find(part);
    if (it == ids_.end()) {
      auto* made = new PartAccessible(View(), part);
      it = ids_.emplace(part, QAccessible::registerAccessibleInterface(made)).first;
    }
    return QAccessible::accessibleInterface(it->second);
  }

 private:
  BoardView* View() const { return static_cast<BoardView*>(widget()); }
  mutable std::unordered_map<Part, QAccessible::Id, PartHash> ids_;
};

// An image button: its accessible name is the widget's, its press a click.
class ImageButtonAccessible : public QAccessibleWidget {
 public:
  explicit ImageButtonAccessible(ImageControl* button) : QAccessibleWidget(button, QAccessible::Button) {
    addControllingSignal(QStringLiteral("destroyed(QObject*)"));
  }
  QStringList actionNames() const override { return {pressAction()}; }
  void doAction(const QString& action) override {
    if (action == pressAction()) static_cast<ImageControl*>(widget())->Click();
  }
  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.focusable = true;
    return s;
  }
};

// Qt passes the meta-object's class name, namespace included. A null result leaves the object to
// other factories.
QAccessibleInterface* Factory(const QString& className, QObject* object) {
  if (className == QLatin1String("kelvorn::BoardView"))
    if (auto* view = qobject_cast<BoardView*>(object)) return new BoardViewAccessible(view);
  if (className == QLatin1String("kelvorn::ImageControl"))
    if (auto* button = qobject_cast<ImageControl*>(object)) return new ImageButtonAccessible(button);
  return nullptr;
}

}  // namespace

void InstallBoardAccessibility() {
  // Each board view's constructor calls this; the static's initialiser runs only the first time.
  static const bool installed = [] {
    QAccessible::installFactory(&Factory);
    return true;
  }();
  (void)installed;
}

// SetFocusMark stores the new part before calling this, so a tool that reacts by asking for the
// focused child gets that part.
void NotifyFocus(BoardView* view, const board::Part& part) {
  // Asking wakes the accessibility bridge: not for a window not yet shown,
  // which no screen reader can see.
  if (!view->window()->isVisible() || !QAccessible::isActive()) return;
  // The cast relies on Factory making this type for board views.
  auto* pane = static_cast<BoardViewAccessible*>(QAccessible::queryAccessibleInterface(view));
  if (!pane) return;
  const int index = pane->indexOfChild(pane->For(part));
  if (index < 0) return;
  QAccessibleEvent event(view, QAccessible::Focus);
  // The event names the view and a child index, as a part has no object of its own.
  event.setChild(index);
  QAccessible::updateAccessibility(&event);
}

}  // namespace kelvorn
