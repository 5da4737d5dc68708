// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StringGrid.h"

#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>

namespace {

// Whole rows are selected: a click or a key brings the row into sight but
// never scrolls sideways to the cell, which could push the first columns
// (the names) out of view.
class TStringGrid final : public QTableWidget {
 public:
  using QTableWidget::QTableWidget;
  void scrollTo(const QModelIndex& Index, ScrollHint Hint) override {
    const int across = horizontalScrollBar()->value();
    QTableWidget::scrollTo(Index, Hint);
    horizontalScrollBar()->setValue(across);
  }
};

}  // namespace

QTableWidget* NewStringGrid(QWidget* Parent, const char* Name, const QStringList& Headers,
                            const QList<int>& ColumnWidths, int RowHeight) {
  auto* g = new TStringGrid(Parent);
  g->setObjectName(Name);
  g->setColumnCount(static_cast<int>(Headers.size()));
  g->setHorizontalHeaderLabels(Headers);
  g->verticalHeader()->hide();
  g->verticalHeader()->setMinimumSectionSize(RowHeight);
  g->verticalHeader()->setDefaultSectionSize(RowHeight);
  g->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  g->horizontalHeader()->setHighlightSections(false);
  g->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  for (int c = 0; c < ColumnWidths.size() && c < g->columnCount(); ++c) g->setColumnWidth(c, ColumnWidths[c]);
  g->setSelectionBehavior(QAbstractItemView::SelectRows);
  g->setSelectionMode(QAbstractItemView::SingleSelection);
  g->setEditTriggers(QAbstractItemView::NoEditTriggers);
  g->setWordWrap(false);
  return g;
}
