// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/StringGrid.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QScrollBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolTip>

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

 protected:
  bool viewportEvent(QEvent* Event) override {
    if (Event->type() != QEvent::ToolTip) return QTableWidget::viewportEvent(Event);
    const auto* help = static_cast<QHelpEvent*>(Event);
    const QModelIndex at = indexAt(help->pos());
    const QString text = at.data().toString();
    // The room the item delegate draws the text in.
    const QRect cell = visualRect(at);
    const int margins = 2 * (style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1);
    if (at.isValid() && fontMetrics().horizontalAdvance(text) > cell.width() - margins)
      QToolTip::showText(help->globalPos(), text, viewport(), cell);
    else
      QToolTip::hideText();
    return true;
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
  g->setTextElideMode(Qt::ElideRight);
  return g;
}
