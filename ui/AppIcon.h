// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The application icon of the windows and the tray: two word cards with a
// tick on a blue tile. The build writes it as lexidrill.png beside the
// program; the same picture is drawn in memory when that file is missing,
// so a window or tray icon is never blank.

#include <QIcon>
#include <QImage>

class QPainter;

// Paints the icon into the square (0, 0, Size, Size), leaving the corners
// outside the tile untouched. Small sizes leave out the detail that would
// only blur. The build also paints it into the scalable (SVG) icon.
void PaintLexidrillIcon(QPainter& P, int Size);

// The icon at Size x Size pixels, transparent outside the tile.
QImage DrawLexidrillIcon(int Size);

// InstallDir() + "lexidrill.png" when it loads as an image, otherwise the
// drawn icon at the usual sizes.
QIcon LexidrillIcon();
