// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the messages window needs of the game around it: a chat line typed
// (the match decides who gets it and whether it is shown here), and the
// docking timer that runs while the window is open. The main window
// provides it.

#include <QString>

namespace kelvorn {

class MessagesHost {
 public:
  virtual ~MessagesHost() = default;
  virtual void ChatTyped(const QString& typed) = 0;
  // The window was created (docking starts) or closed (docking stops).
  virtual void MessagesOpened() = 0;
  virtual void MessagesClosed() = 0;
};

}  // namespace kelvorn
