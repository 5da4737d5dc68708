// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The string grids of the dictionary windows: a table with its header texts
// as the one fixed row, rows of one height, whole-row selection, no editing
// and user-sized columns. Selecting a row never scrolls the grid sideways.
// A cell too narrow for its text ends it in "…" and shows the whole text as
// its tooltip.

#include <QStringList>

class QTableWidget;
class QWidget;

QTableWidget* NewStringGrid(QWidget* Parent, const char* Name, const QStringList& Headers,
                            const QList<int>& ColumnWidths, int RowHeight);
