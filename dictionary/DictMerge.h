// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Lays this run's work onto another writer's version of the dictionary file,
// so that neither side's changes are lost. Theirs keeps everything of the
// other writer, and takes from here (Ours, as the dictionary stands here,
// and the changes that led to it):
//
// - a question added or edited here: its answer and comment where they were
//   set here (both for a question added here); a question the other side
//   deleted comes back whole when it was edited or answered here;
// - a question deleted here: deleted, unless the other side changed it
//   meanwhile (its texts or statistics differ from what this run found),
//   then theirs is kept;
// - statistics: cleared here, theirs are cleared too; for a question
//   answered here ShowCount is theirs plus the shows made here, Status and
//   RightInRow are this run's result; statistics an import set here are
//   taken as they are here; any other question keeps theirs;
// - description, author, comment and the two thresholds: this run's where
//   changed here, theirs otherwise. The thresholds' sweep is the caller's,
//   on the result.
//
// Changes afterwards describes this run's work relative to Theirs: entries
// of deletions that the other side's change overrode are dropped.

class TDictChanges;
class TParametersBox;
class TRecordTable;

void MergeChanges(TRecordTable& Theirs, TParametersBox& TheirParams, const TRecordTable& Ours,
                  const TParametersBox& OurParams, TDictChanges& Changes);
