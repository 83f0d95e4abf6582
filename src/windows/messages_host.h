#pragma once
// What the messages window needs of the game around it: the player's nick
// and role for a chat line, sending it, and the docking timer that runs
// while the window is open. The network session provides it.

#include <QString>

namespace kelvorn {

class MessagesHost {
 public:
  virtual ~MessagesHost() = default;
  virtual QString PlayerNick() const = 0;
  virtual bool IsHost() const = 0;
  virtual void SendToPeers(const QString& text) = 0;
  // The window was created (docking starts) or closed (docking stops).
  virtual void MessagesOpened() = 0;
  virtual void MessagesClosed() = 0;
};

}  // namespace kelvorn
