// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Opens arbitrary bytes as a whole dictionary file every way the program
// does: as a TSmartDict (parameters block and question table, or the table
// alone), by the census of lexidrill-cli info, and by the chooser's folder
// scan (the parameters block alone). The census must agree with what opening
// shows, and a dictionary that opens must save and open again the same.

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/DictFile.h"
#include "dictionary/DictionaryFolder.h"
#include "dictionary/ProgressProcs.h"
#include "dictionary/SmartDict.h"
#include "engine/ByteStream.h"
#include "platform/Prompt.h"

namespace {

// Answers every question the cautious way and counts the boxes shown.
class TCountingPrompt final : public TPrompt {
 public:
  int Shown = 0;
  TDialogButton Ask(const std::string&, TDialogKind, unsigned Buttons) override {
    ++Shown;
    return SafeAnswer(Buttons);
  }
};

// Whether two entries of the parameters block a dictionary opens File with
// share a name: reads then take whichever one a search meets, which a save
// and a load may change.
bool HasRepeatedNames(const std::string& File) {
  std::unique_ptr<TFileStream> In = TFileStream::Open(File, fmRead);
  TParametersBox Params;
  std::unique_ptr<TRecordTable> Table;
  if (In) ReadDictionary(*In, Params, Table);
  const std::vector<std::string> Names = Params.Names();
  for (size_t i = 1; i < Names.size(); ++i)
    if (Names[i - 1] == Names[i]) return true;
  return false;
}

// What a user sees of a dictionary opened from File: its description (unless
// names repeat), thresholds and every question with its statistics.
std::string Picture(const TSmartDict& D, const std::string& File) {
  std::string P = D.IsUsable() ? "usable\n" : "unusable\n";
  if (!HasRepeatedNames(File)) {
    TDictInfo Info;
    D.GetInfo(Info);
    P += Info.Description + "\n" + Info.Author + "\n" + Info.Comment + "\n" + std::to_string(Info.NTK) + " " +
         std::to_string(Info.UTK) + "\n";
  }
  P += std::to_string(D.NTK()) + " " + std::to_string(D.UTK()) + "\n";
  TQuestionInfo Q;
  for (int32_t i = 0; D.GetQuestionInfo(i, Q); ++i)
    P += Q.Question + "\t" + Q.Answer + "\t" + Q.Comment + "\t" + std::to_string(Q.Status) + " " +
         std::to_string(Q.RightInRow) + " " + std::to_string(Q.ShowCount) + "\n";
  return P;
}

bool SameSummary(const TDictSummary& A, const TDictSummary& B) {
  return A.AllQuestions == B.AllQuestions && A.ShowedAlready == B.ShowedAlready && A.NewQuestions == B.NewQuestions &&
         A.LearnedAlready == B.LearnedAlready && A.UnlearnedYet == B.UnlearnedYet;
}

void Check(bool Holds, const char* What) {
  if (Holds) return;
  std::fprintf(stderr, "dict-file-fuzz: %s\n", What);
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* Data, size_t Size) {
  // The file is scanned in a folder of its own, as the chooser sees it.
  static const std::string Root = [] {
    const auto R = std::filesystem::temp_directory_path() / ("lexidrill-dict-fuzz-" + std::to_string(::getpid()));
    std::filesystem::create_directories(R / "scan");
    return R.string() + "/";
  }();
  static TCountingPrompt Prompt;
  SetPrompt(&Prompt);
  ProgressProcs().ProgressText = [](const std::string&) { return true; };
  ProgressProcs().ProgressTick = [] { return true; };

  const std::string File = Root + "scan/d.lxd", Saved = Root + "saved.lxd";
  if (std::FILE* F = std::fopen(File.c_str(), "wb")) {
    std::fwrite(Data, 1, Size, F);
    std::fclose(F);
  }
  TDictCensus Census;
  const bool Counted = TakeCensus(File, Census);
  Prompt.Shown = 0;
  {
    TSmartDict D(File, false);
    Check(!Counted || (D.HasTable() && Prompt.Shown == 0),
          "the census took a file that opening does not take silently");
    if (D.HasTable()) {
      const std::string Before = Picture(D, File);
      if (Counted) {
        TDictSummary Summary;
        D.GetSummary(Summary);
        TDictInfo Info;
        D.GetInfo(Info);
        Check(D.IsUsable() && Census.Records == D.RecordCount() && Census.NTK == D.NTK() && Census.UTK == D.UTK() &&
                  SameSummary(Census.Summary, Summary),
              "the census counts otherwise than the open dictionary");
        Check(HasRepeatedNames(File) || (Census.Info.Description == Info.Description &&
                                         Census.Info.Author == Info.Author && Census.Info.Comment == Info.Comment),
              "the census describes otherwise than the open dictionary");
      }
      Check(D.SaveToFile(Saved, false), "a dictionary that opened cannot be saved");
      {
        TSmartDict Again(Saved, false);
        Check(Again.HasTable() && Picture(Again, Saved) == Before, "a saved dictionary opens otherwise");
        Again.ReleaseWithoutSaving();
      }
      TExamQuestion Card;
      if (D.BeginExamination(5, 3))
        while (D.NextQuestion(Card, 5, false)) Card.Variants[0].Tried = true;
    }
    D.ReleaseWithoutSaving();
  }
  ScanDictionaryFolder(Root + "scan/");
  std::remove(Saved.c_str());
  SetPrompt(nullptr);
  return 0;
}
