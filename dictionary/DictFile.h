// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionary file: the parameters block followed by the question table,
// both table files (a file of the question table alone is read too), read
// and written without a word to the user and without reading any setting,
// on any thread: callers tell the user and pass the progress they want.
//
// A save writes an image of the dictionary (TDictImage), taken at one moment
// on the dictionary's own thread, so that the writing may run elsewhere while
// the dictionary goes on changing.

#include <memory>
#include <string>

#include "dictionary/FileIdentity.h"
#include "dictionary/ParametersBox.h"
#include "dictionary/SafeFile.h"
#include "engine/RecordTable.h"

// The structure definition of the table file at the stream's position, read
// without consuming it; "" when the stream holds none.
std::string PeekStructureDef(TByteStream& In);

enum TDictRead { drRead, drBadParams, drNoTable };
// Reads a dictionary from In into Params and Table (empty unless drRead; then
// Params is empty as well). drBadParams: the file starts with a parameters
// block that cannot be read.
TDictRead ReadDictionary(TByteStream& In, TParametersBox& Params, std::unique_ptr<TRecordTable>& Table,
                         const TProgressStepProc& Step = nullptr, const TProgressStartProc& Start = nullptr);

struct TDictImage {
  std::string Params;  // the parameters block as written
  std::unique_ptr<TTableImage> Questions;
};
// The image a save writes now. It records the question count in Params
// (WORDSCOUNT) and packs both tables, as every save does. The image refers to
// Table's texts: nothing may free them before it is written or dropped.
TDictImage TakeImage(TParametersBox& Params, TRecordTable& Table);

// How a save ended.
struct TSaveOutcome {
  TCommitResult Result = crFailed;
  int Error = 0;           // crFailed: the system's error number
  TFileIdentity Identity;  // crDone: the file written; crChanged: the file found
  // crChanged: what the file found holds; no table when it is gone or no dictionary.
  std::unique_ptr<TParametersBox> TheirParams;
  std::unique_ptr<TRecordTable> TheirTable;
};

// Writes Image to FileName in full or not at all. With Expected, only while
// the file is still that one (looked at before writing and again just before
// the file is replaced); when it is not, nothing is written and the outcome
// carries the file's version as it is now (crChanged). Start and Step report
// the question table's writing; the bytes go through Files.
TSaveOutcome SaveDictionary(const std::string& FileName, const TDictImage& Image, const TFileIdentity* Expected,
                            const TProgressStartProc& Start = nullptr, const TProgressStepProc& Step = nullptr,
                            TFileEnv& Files = SystemFiles());

// A name beside FileName for a copy of the dictionary that must not replace
// it: "NAME (Lexidrill copy).lxd", numbered when that is taken.
std::string CopyBeside(const std::string& FileName);
