// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "dictionary/DictFile.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "dictionary/Records.h"
#include "engine/ByteStream.h"
#include "engine/TableFile.h"
#include "settings/Folders.h"

using namespace rec;

// Reads ahead and then seeks back, so the caller's next read starts where it did. The definition
// is a length byte followed by that many bytes. The buffer holds 5 header bytes, the length byte
// and the longest definition of 255 bytes: 5 + 1 + 255 = 261 = 5 + 256.
std::string PeekStructureDef(TByteStream& In) {
  const int64_t at = In.Position();
  char head[5 + 256];
  const size_t got = In.Read(head, sizeof head);
  In.Seek(at);
  // Versioned files start with the magic and a version byte; version 0 starts with the structure.
  const bool versioned = got >= 5 && (std::memcmp(head, TableFile::Magic, 4) == 0 || head[4] == 4);
  const size_t from = versioned ? 5 : 0;
  // A read too short for the length byte, or for the bytes it announces, gives "". For example, a
  // versioned head with a length byte of 10 needs got >= 16.
  if (got <= from || got < from + 1 + static_cast<uint8_t>(head[from])) return {};
  return std::string(head + from + 1, static_cast<uint8_t>(head[from]));
}

namespace {

// Null when the table cannot be loaded or does not have the question layout.
std::unique_ptr<TRecordTable> LoadQuestions(TByteStream& In, const TProgressStepProc& Step,
                                            const TProgressStartProc& Start) {
  std::unique_ptr<TRecordTable> t = TRecordTable::Load(In, Step, Start);
  // Records are read through field offsets: a table of any other shape is no question table.
  if (t && !HasQuestionStructure(*t)) t.reset();
  return t;
}

}  // namespace

TDictRead ReadDictionary(TByteStream& In, TParametersBox& Params, std::unique_ptr<TRecordTable>& Table,
                         const TProgressStepProc& Step, const TProgressStartProc& Start) {
  Table.reset();
  Params.Reset();
  // A file whose first table is not a parameters block holds the question
  // table alone: it goes straight to the reading from the start.
  if (PeekStructureDef(In) == ParamStructureDef) {
    if (!Params.ReadFrom(In, false)) return drBadParams;
    Table = LoadQuestions(In, Step, Start);
  }
  if (!Table) {
    Params.Reset();
    In.Seek(0);
    Table = LoadQuestions(In, Step, Start);
  }
  if (Table) return drRead;
  Params.Reset();
  return drNoTable;
}

// WORDSCOUNT is written before the block is serialised, so the stored count matches this table at
// this moment. Packing comes before Table.Image() so the image is of the packed table.
TDictImage TakeImage(TParametersBox& Params, TRecordTable& Table) {
  TDictImage image;
  Params.WriteInteger("WORDSCOUNT", Table.RecordCount());
  TMemoryStream block;
  Params.WriteTo(block);
  image.Params.assign(block.Bytes().begin(), block.Bytes().end());
  Table.SetPacked(true);
  image.Questions = Table.Image();
  return image;
}

TSaveOutcome SaveDictionary(const std::string& FileName, const TDictImage& Image, const TFileIdentity* Expected,
                            const TProgressStartProc& Start, const TProgressStepProc& Step, TFileEnv& Files) {
  TSaveOutcome out;
  // Marks the outcome crChanged and reads the file as it is now. When the file cannot be opened or
  // is no dictionary, the outcome keeps crChanged and the identity but holds no params or table.
  auto theirs = [&] {
    out.Result = crChanged;
    out.Identity = TFileIdentity::Of(FileName);
    std::unique_ptr<TFileStream> file = TFileStream::Open(FileName, fmRead);
    if (!file) return;
    auto params = std::make_unique<TParametersBox>();
    std::unique_ptr<TRecordTable> table;
    if (ReadDictionary(*file, *params, table) != drRead) return;
    out.TheirParams = std::move(params);
    out.TheirTable = std::move(table);
  };
  // Checked before anything is written, so a changed file costs no temporary write.
  if (Expected && !(TFileIdentity::Of(FileName) == *Expected)) {
    theirs();
    return out;
  }
  TSafeFileWriter file(FileName, Files);
  // Each step is skipped once one fails: the writer's opening, having a question image, a full
  // write of the parameters block, and the table's save.
  const bool written = file.Open() && Image.Questions &&
                       file.Stream().Write(Image.Params.data(), Image.Params.size()) == Image.Params.size() &&
                       Image.Questions->Save(file.Stream(), Start, Step);
  if (!written) {
    // When the writer gives no error number, ENOMEM is reported.
    out.Error = file.Error() ? file.Error() : ENOMEM;
    return out;
  }
  if (Expected) {
    // The writer compares identities again just before replacing the file, and fills Identity.
    out.Result = file.CommitIfUnchanged(*Expected, out.Identity);
  } else {
    out.Result = file.Commit() ? crDone : crFailed;
    if (out.Result == crDone) out.Identity = TFileIdentity::Of(FileName);
  }
  if (out.Result == crFailed) out.Error = file.Error() ? file.Error() : EIO;
  // A change found at commit time is read the same way as one found before writing.
  if (out.Result == crChanged) theirs();
  return out;
}

// A dot at position 0, as in ".lxd", counts as no extension, so the whole name is the stem. For
// example, "/d/words.lxd" gives "/d/words (Lexidrill copy).lxd", then "/d/words (Lexidrill copy
// 2).lxd". lstat makes even a dangling link count as taken. The loop has no upper bound.
std::string CopyBeside(const std::string& FileName) {
  const std::string folder = ExtractFilePath(FileName);
  const std::string name = FileName.substr(folder.size());
  const size_t dot = name.rfind('.');
  const std::string stem = dot == std::string::npos || dot == 0 ? name : name.substr(0, dot);
  const std::string ext = dot == std::string::npos || dot == 0 ? "" : name.substr(dot);
  for (int n = 1;; ++n) {
    const std::string copy =
        folder + stem + " (Lexidrill copy" + (n > 1 ? " " + std::to_string(n) : std::string()) + ")" + ext;
    struct stat st {};
    if (::lstat(copy.c_str(), &st) != 0) return copy;
  }
}
