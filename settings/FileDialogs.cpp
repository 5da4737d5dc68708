// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/FileDialogs.h"

#include <exception>

#include "platform/FileDialog.h"
#include "settings/Folders.h"
#include "settings/Settings.h"

namespace {

// Empty until SetChooseDictionaryFile; while it is empty, existing dictionaries go through the
// plain dialog.
TChooseDictionaryFile& Chooser() {
  static TChooseDictionaryFile chooser;
  return chooser;
}

// One folder per TFileKind, indexed by its value 0 to 2.
std::string Remembered[3];

// Restores the filter and options however the dialog ends.
class TSavedDialogState {
 public:
  // Copies Filter and Options now and writes them back in the destructor, also when Execute throws
  // before the catch returns false; it cannot be copied, so only one restore happens.
  explicit TSavedDialogState(TFileDialog& Dialog) : Dialog(Dialog), Filter(Dialog.Filter), Options(Dialog.Options) {}
  ~TSavedDialogState() {
    Dialog.Filter = Filter;
    Dialog.Options = Options;
  }
  TSavedDialogState(const TSavedDialogState&) = delete;
  TSavedDialogState& operator=(const TSavedDialogState&) = delete;

 private:
  TFileDialog& Dialog;
  std::string Filter;
  unsigned Options;
};

}  // namespace

void SetChooseDictionaryFile(TChooseDictionaryFile C) { Chooser() = std::move(C); }

bool ExecuteFileDialog(TFileDialog& Dialog, TFileKind Kind, bool MustExist, const std::string& Title) {
  try {
    // The chooser gets the dialog untouched: no filter, title, folder or options are set here, and
    // no folder is remembered.
    if (Kind == fkDictionary && MustExist && Chooser()) return Chooser()(Dialog);
    TSavedDialogState saved(Dialog);
    std::string* folder = nullptr;
    switch (Kind) {
      case fkDictionary:
        Dialog.Filter = "Dictionary files|*.lxd|Any file|*.*";
        folder = &Remembered[fkDictionary];
        // Dictionary and sound folders start below InstallDir on first use; text files have no
        // start folder, so InitialDir stays empty until one is chosen.
        if (folder->empty()) *folder = InstallDir() + "Dicts/";
        break;
      case fkSound:
        Dialog.Filter = "Sound files|*.wav|Any file|*.*";
        folder = &Remembered[fkSound];
        if (folder->empty()) *folder = InstallDir() + "Sound/";
        break;
      case fkText:
        Dialog.Filter =
            "Text files|*.txt|CSV files|*.csv|Tab-separated files|*.tsv;*.tab|KVTML files|*.kvtml|Any file|*.*";
        folder = &Remembered[fkText];
        break;
    }
    Dialog.InitialDir = folder ? *folder : std::string();
    Dialog.Title = Title;
    // Only the two must-exist bits change; every other option bit keeps its value.
    if (MustExist)
      Dialog.Options |= foPathMustExist | foFileMustExist;
    else
      Dialog.Options &= ~unsigned(foPathMustExist | foFileMustExist);
    if (!Dialog.Execute()) return false;
    // Remembered only on success, as the folder with its '/': "/home/u/words/a.lxd" gives
    // "/home/u/words/".
    if (folder) *folder = ExtractFilePath(Dialog.FileName);
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

std::string RememberedFolder(TFileKind Kind) {
  // A kind outside 0 to 2 gives "" instead of reading past the array.
  return Kind >= fkDictionary && Kind <= fkText ? Remembered[Kind] : std::string();
}

void ForgetRememberedFolders() {
  for (auto& f : Remembered) f.clear();
}
