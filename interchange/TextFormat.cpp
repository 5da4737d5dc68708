// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The program's own text format: a record is the question and answer lines,
// then the comment and the three statistics lines when the options ask for
// them; the file itself does not say which lines a record has. A line that
// is too long, a statistics line that is no number or a missing line ends
// the reading at that record.

#include "interchange/Formats.h"
#include "interchange/TextLines.h"

namespace {

class TTextReader final : public TRecordReader {
 public:
  explicit TTextReader(const TReadOptions& Options) : FOptions(Options) {}
  bool Open(const std::string& FileName) override { return FIn.Open(FileName); }
  void OpenBytes(std::string Bytes) override { FIn.OpenBytes(std::move(Bytes)); }
  int64_t Size() const override { return FIn.Size(); }

  TReadResult Read(TExchangeRecord& R) override {
    R.Line = FIn.LinesRead() + 1;
    const bool ok =
        FIn.ReadLine(R.Question) && FIn.ReadLine(R.Answer) && (!FOptions.WithComments || FIn.ReadLine(R.Comment)) &&
        (!FOptions.WithStatistics ||
         (FIn.ReadIntegerLine(R.Status) && FIn.ReadIntegerLine(R.RightInRow) && FIn.ReadIntegerLine(R.ShowCount)));
    if (ok) return rrRecord;
    return FIn.Failed() ? rrReadError : rrEnd;
  }

 private:
  TReadOptions FOptions;
  TLineReader FIn;
};

class TTextWriter final : public TRecordWriter {
 public:
  explicit TTextWriter(const TWriteOptions& Options) : FOptions(Options) {}
  bool Open(const std::string& FileName, const TExportHeader&) override { return FOut.Open(FileName); }
  bool Write(const TExchangeRecord& R) override {
    bool ok = FOut.WriteLine(R.Question) && FOut.WriteLine(R.Answer);
    if (ok && FOptions.WithComments) ok = FOut.WriteLine(R.Comment);
    if (ok && FOptions.WithStatistics)
      ok = FOut.WriteLine(std::to_string(R.Status)) && FOut.WriteLine(std::to_string(R.RightInRow)) &&
           FOut.WriteLine(std::to_string(R.ShowCount));
    return ok;
  }
  bool Close() override { return FOut.Close(); }

 private:
  TWriteOptions FOptions;
  TLineWriter FOut;
};

}  // namespace

std::unique_ptr<TRecordReader> NewTextReader(const TReadOptions& Options) {
  return std::make_unique<TTextReader>(Options);
}
std::unique_ptr<TRecordWriter> NewTextWriter(const TWriteOptions& Options) {
  return std::make_unique<TTextWriter>(Options);
}
