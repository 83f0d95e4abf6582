// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the match says, worded in the player's language; and the network
// session's own lines, worded alike.

#include <QCoreApplication>
#include <QString>

#include "core/match/said.h"

namespace kelvorn {

class SaidText {
  Q_DECLARE_TR_FUNCTIONS(SaidText)
 public:
  static QString Of(const match::Said& said);
  // The log's line and the box's text when a host cannot listen; reason is
  // the socket layer's.
  static QString ListenFailureLine(int port, const QString& reason);
  static QString ListenFailureBox(int port, const QString& reason);
  // The maker's promotion, now and then in the log.
  static QString PromoLine();
};

}  // namespace kelvorn
