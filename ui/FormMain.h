// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window: runs examinations without end on the one open dictionary.
// It shows a question in pQ and one panel per answer variant, takes choices
// by mouse or keyboard and hints by a click on pQ, blinks after each of them,
// counts them in the four status panels and, after Settings.MaxQCount
// questions, shows the results and begins the next examination. In units
// mode it hides to the tray after a unit of right answers (TTrayController).
// What happens in an examination is its TExamSession's to decide; the window
// shows the session's card and counters and hands it the user's choices.
//
// The window owns the dictionary; closing it (FormDestroy) frees the
// dictionary, which saves it, and stores the window position in Settings.
// Between, save points write it in the background when it changed: at the
// end of an examination, when the window hides (unit pause, tray, minimised),
// after the dialogs that change it, and after some idle minutes.
// While a blink effect runs (Busy) choices and hints are dropped.

#include <QMainWindow>
#include <QPointer>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dictionary/ExamQuestion.h"
#include "exam/AnswerRules.h"
#include "exam/ExamCounters.h"
#include "exam/ExamSession.h"
#include "platform/FileDialog.h"
#include "platform/HotKey.h"
#include "platform/Tray.h"
#include "ui/FormMainDialogs.h"
#include "ui/TrayController.h"

class QAction;
class QFrame;
class QMenu;
class QScreen;
class QTimer;
class TAnnouncer;
class TPanel;
class TSmartDict;

// What the window uses of the desktop; every empty part takes the real one.
struct TFormMainParts {
  std::unique_ptr<TTray> Tray;              // the system tray icon
  std::unique_ptr<THotKey> HotKey;          // the X11 key grab
  std::unique_ptr<TPauseTimer> PauseTimer;  // TimerMain
  std::unique_ptr<TFileDialog> OpenDialog;  // a QFileDialog
  TFormMainDialogs Dialogs;                 // the program's own dialogs
  std::function<void()> Quit;               // the program's end (ProgramEnd)
};

class TFormMain : public QMainWindow {
  Q_OBJECT
 public:
  // Runs the start (FormCreate): on a first run the about box and the
  // dictionary choice, then the settings applied, the dictionary of
  // Settings.StartUpDict opened with a first examination, the tray icon and
  // the call-up key. The window is not shown yet: ShowAtStart does that.
  explicit TFormMain(TFormMainParts Parts = {});
  // Runs FormDestroy if it has not run yet.
  ~TFormMain() override;

  // The first show, out of the taskbar while a tray icon is shown.
  void ShowAtStart();
  // The end: help closed, call-up key and tray icon released, the dictionary
  // freed (and so saved), the position stored. Runs once.
  void FormDestroy();
  // The tray icon, the call-up key and the unit pause.
  TTrayController& Tray() { return *FTray; }

  // ---- what the window runs on, and the steps the tests take themselves
  // The open dictionary and its examination (absent before the start opened
  // one and after the end).
  TSmartDict* Dict() const { return FDict.get(); }
  const TExamSession* Session() const { return FSession.get(); }
  // Steps left of the running blink effect.
  int32_t EffectSteps() const { return FEffectSteps; }
  // One step of the blink effect, as its 250 ms timer takes it.
  void TimerMakingEffectsTimer();
  // The resize rule for a requested client size (what FormCanResize decides
  // before a size change); the keys and user resizes go through it.
  void RequestSize(int Width, int Height);
  // A size the user gave the window by dragging, once the drag has settled.
  void ApplyUserResize();

 protected:
  void resizeEvent(QResizeEvent* Event) override;
  void changeEvent(QEvent* Event) override;
  void closeEvent(QCloseEvent* Event) override;
  void contextMenuEvent(QContextMenuEvent* Event) override;
  // The digit, hint and focus keys of the examination (exam/ExamKeys).
  void keyPressEvent(QKeyEvent* Event) override;
  bool eventFilter(QObject* Watched, QEvent* Event) override;

 private:
  // ---- examination: the window shows what FSession holds and hands it what
  // the user does; clicks and keys alike go through AnswerChosen and TakeHint.
  void NewExamination();
  // True when a new question is on screen; false at the end of an
  // examination (the results were shown and a new one began) or without a
  // usable dictionary.
  bool NextQuestion();
  void ShowQuestion();
  void AnswerChosen(int Index);
  void TakeHint();  // pQClick
  void EffectFinished();

  // ---- dictionary commands
  // UnitCount: right answers of the current unit, carried over.
  void OpenDictionary(const std::string& FileName, int32_t UnitCount);
  void ChangeDictionary(const std::string& FileName);
  // Frees the examination and the dictionary (which saves it); returns the
  // right answers of the current unit, which run on with the next dictionary.
  int32_t CloseDictionary();
  void CreateDictionary();
  void EditQuestions();
  void ShowResults();
  // Starts a background save of the dictionary when it changed.
  void SavePoint();
  void UpdateTrayTip();

  // ---- looks and layout
  void ApplySettings();
  void PaintVariant(int Index);
  void Highlight(int Index, bool EvenWhenBusy = false);
  void Unhighlight(int Index);
  void StartEffect(TEffectKind Kind, int Panel, bool Bonus);
  void BuildAnswerPanels();
  void FitStatusText(int Panel);

  // ---- menu handlers
  void mnNewPlayClick();
  void mnOptionsClick();
  void mnQuitClick();
  void Test1Click();
  void SpaceClick();
  void CtrlUp1Click();
  void CtrlDn1Click();
  void CtrlLeft1Click();
  void CtrlRight1Click();
  void mnCreateDictClick();
  void mnNewDictClick();
  void mnNewItemClick();
  void mnDictionaryOptionsClick();
  void Help1Click();
  void mnAboutClick();

  void CreateControls();
  void CreateMenus();
  QAction* NewAction(QObject* Owner, const char* Name, const QString& Caption, const QKeySequence& Key,
                     void (TFormMain::*Handler)());
  void FormCreate();
  void PlaceAtStart();
  QScreen* StoredPlaceScreen() const;  // the screen of the stored place, if any
  QScreen* StartScreen() const;        // where the window opens
  // Shows the session's counters where they differ from what is shown.
  void ShowCounters();
  void ShowCounter(int Panel);
  TPanel* AnswerPanel(int Index) const;
  TPanel* StatusPanel(int Index) const;
  int AnswerPanelCount() const { return static_cast<int>(FAnswerPanels.size()); }
  void PlaceAnswerPanels();
  void SetStatusPanelWidths(int Width);
  void SizeKey(int Key);  // a TSizeKey
  int ClientHeightFor(int AnswersHeight) const;
  void StopEffect();
  bool Maximised() const;  // or full screen
  void ReturnToSizeStep();
  bool Usable() const;
  bool QuestionShown() const;
  bool Busy() const;
  const TExamQuestion& Card() const;
  // A save point's writing has ended: take it in when no dialog holds the dictionary.
  void SaveEnded();
  bool DictionaryFree() const;
  void BeginWindowProgress(const std::string& Caption, int32_t Steps);
  void EndWindowProgress();

  // ---- controls (object names as the window's designer knows them)
  QFrame* pnQuestion = nullptr;
  TPanel* pQ = nullptr;
  QFrame* pnAnswers = nullptr;
  QFrame* pnStatus = nullptr;
  TPanel* spn[4] = {};
  TAnnouncer* FAnnouncer = nullptr;  // tells screen readers what a choice did
  QMenu* PopupMenu1 = nullptr;
  QTimer* TimerMain = nullptr;
  QTimer* TimerMakingEffects = nullptr;
  QTimer* TimerResize = nullptr;
  QTimer* TimerSave = nullptr;  // the idle save point
  std::vector<TPanel*> FAnswerPanels;

  // ---- state
  TFormMainDialogs FDialogs;
  std::function<void()> FQuit;
  std::unique_ptr<TFileDialog> FOpenDialog;
  std::unique_ptr<TTrayController> FTray;
  std::unique_ptr<TSmartDict> FDict;
  std::unique_ptr<TExamSession> FSession;  // on FDict
  TExamCounters FShownCounters;            // what the status panels and the tray tip show
  int32_t FEffectSteps = 0;
  TEffectKind FEffectKind = ekRight;
  int FEffectTarget = -1;
  QColor FSavedFontColor, FSavedBackground;
  bool FLayoutLock = false;
  QSize FAcceptedSize;   // the size the resize rule last gave the window
  QSize FRefusedSize;    // a size the user gave that the rule already answered
  bool FPlaced = false;  // at its place of the start
  bool FDestroyed = false;
};
