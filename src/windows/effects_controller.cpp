// SPDX-License-Identifier: GPL-3.0-or-later
#include "windows/effects_controller.h"

#include <QFile>

namespace kelvorn {

namespace {

// Reads the four embedded sounds into the channels at construction, after which Play() picks one
// by its enum value; a resource that does not open gives an empty buffer.
std::vector<std::uint8_t> Resource(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  const QByteArray bytes = file.readAll();
  return {bytes.begin(), bytes.end()};
}

}  // namespace

EffectsController::EffectsController() {
  // In the order of Sound, whose value later indexes ids_.
  const QString names[] = {QStringLiteral(":/sounds/peg.wav"), QStringLiteral(":/sounds/score.wav"),
                           QStringLiteral(":/sounds/win.wav"), QStringLiteral(":/sounds/lose.wav")};
  for (std::size_t i = 0; i < ids_.size(); ++i) ids_[i] = channels_.Add(Resource(names[i]));
}

void EffectsController::Play(Sound sound) {
  if (!on_) return;
  const auto i = static_cast<std::size_t>(sound);
  // Counted before the channels are asked, so a missing device changes nothing here.
  ++played_[i];
  channels_.Play(ids_[i]);
}

}  // namespace kelvorn
