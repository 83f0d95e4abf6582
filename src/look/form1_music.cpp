// The background music: start, the Sound and Sound Selection commands, the
// restart tick and the music steps of start-up, skins and shut-down.

#include <QAction>

#include "app/file_lookup.h"
#include "app/form1.h"

namespace kelvorn {

void TForm1::StartMusic() {}
void TForm1::SoundClick(QObject*) {}
void TForm1::Timer1Timer() {}
void TForm1::SoundSelClick(QObject*) {}
void TForm1::MusicAtStartup() {
  if (!FileExists(Look.MusicPath)) Sound->setEnabled(false);
}
void TForm1::SkinMusicStep(const std::filesystem::path&) {}
void TForm1::MusicAtShutdown() {}

}  // namespace kelvorn
