// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Fonts for windows designed with Windows faces. Where a face is missing the
// first present family of a list of close ones is used, and at worst the
// platform's general font: never a fallback that cannot be read.

#include <QFont>
#include <QString>
#include <QStringList>

namespace kelvorn {

// Stand-ins in order of preference; Liberation Sans and Serif share the
// metrics of Arial and Times New Roman.
QStringList SansSerifFamilies();
QStringList SerifFamilies();

// The first of the families that the font database holds, else the family
// of the platform's general font.
QString FirstPresentFamily(const QStringList& wanted);

// A font of the families in order, the first present one being taken when
// the font is first drawn or measured rather than now: listing the families
// reads every installed font, which a window showing no text at its start
// need not wait for. Its family() is the list's first, present or not.
QFont DeferredFamilyFont(const QStringList& families);

// Has a worker read the installed fonts and load the font's face, off the
// window's thread, while the window waits for its first frame: its first
// text then finds them read (the font database is the process's; each thread
// still loads its own face, which is quick once the files are read). Once
// per process; the application waits for the worker when it ends.
void PrepareFontInBackground(const QFont& font);

// A font of the first present family, its height in pixels.
QFont PixelFont(const QStringList& families, int pixelSize, bool bold = false, bool italic = false);

// Whether every line fits within width (trailing blanks aside) and all of
// them one under another within height.
bool LinesFit(const QFont& font, const QStringList& lines, int width, int height);

// The largest pixel size, from the font's own down to minPixelSize, at which
// the lines fit; minPixelSize when none does.
int FittingPixelSize(const QFont& font, const QStringList& lines, int width, int height, int minPixelSize);

}  // namespace kelvorn
