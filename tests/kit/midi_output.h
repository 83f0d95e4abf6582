// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Whether MIDI can sound here. The Windows build plays MIDI with the
// system's own synthesiser; a system without a MIDI output device (Wine on a
// machine without a sequencer) has none, and a case that plays MIDI skips
// there, saying why. Elsewhere FluidSynth always can.

#include <gtest/gtest.h>

#ifdef _WIN32
#include <windows.h>
#include <mmsystem.h>
#define KELVORN_NEEDS_MIDI_OUTPUT()                                                            \
  if (midiOutGetNumDevs() == 0)                                                                \
  GTEST_SKIP() << "no MIDI output device on this system, and Windows plays MIDI with the system's synthesiser"
#else
#define KELVORN_NEEDS_MIDI_OUTPUT() static_cast<void>(0)
#endif
