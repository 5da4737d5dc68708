// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/FormMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFileInfo>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "dictionary/ProgressProcs.h"
#include "dictionary/SmartDict.h"
#include "exam/BlinkRules.h"
#include "exam/DictionaryNames.h"
#include "exam/ExamKeys.h"
#include "exam/SizeRule.h"
#include "exam/StatusText.h"
#include "exam/TrayTip.h"
#include "exam/UnitRules.h"
#include "exam/VariantMarks.h"
#include "platform/FileDialog.h"
#include "platform/Prompt.h"
#include "platform/qt/QtFileDialog.h"
#include "platform/qt/Taskbar.h"
#include "settings/CommandLine.h"
#include "settings/FileDialogs.h"
#include "settings/Settings.h"
#include "settings/SettingsLimits.h"
#include "settings/Sounds.h"
#include "settings/UserCopy.h"
#include "ui/Announcer.h"
#include "ui/ExamPanelsAccess.h"
#include "ui/ExamResults.h"
#include "ui/HelpWindow.h"
#include "ui/Panel.h"
#include "ui/ProgramEnd.h"
#include "ui/SettingsLook.h"
#include "ui/WinColors.h"

namespace {

// The one name used for the window title, the application name and the tray start.
const char* const ApplicationTitle = "Lexidrill";
constexpr int StatusBarHeight = 18;
constexpr int UserResizeSettleMs = 200;    // a drag has ended when no resize came for this long
constexpr int IdleSaveMs = 3 * 60 * 1000;  // a save point once no answer came for this long

// At least 3 answers and at most MaxVariants: a stored 1 gives 3.
int AnswersCount() { return std::clamp<int>(Settings.CurAnswersCount, 3, TExamQuestion::MaxVariants); }
// Size step from the settings kept within 0..MaxSizeStep; -2 gives 0.
int SizeStep() { return std::clamp<int>(Settings.CurSizeY, 0, MaxSizeStep); }

// Sets a value and restores the old one at the end of the scope, so nested
// layout changes keep the outer lock.
class TLayoutLock {
 public:
  // Saves the old value and sets true; nested locks each restore what they found, so an inner lock
  // ending restores true and only the outermost one clears it.
  explicit TLayoutLock(bool& Lock) : FLock(Lock), FOld(Lock) { FLock = true; }
  ~TLayoutLock() { FLock = FOld; }
  // Not copyable: a copy would restore the saved value a second time.
  TLayoutLock(const TLayoutLock&) = delete;
  TLayoutLock& operator=(const TLayoutLock&) = delete;

 private:
  bool& FLock;
  bool FOld;
};

// A key as the examination's key rule takes it; with Ctrl, Alt or Meta it is
// another command's. Keypad digits are digits.
int ExamKeyOf(const QKeyEvent& Event) {
  // With Ctrl, Alt or Meta held the key yields 0, the examination's no-key value.
  if (Event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
  const int key = Event.key();
  // Qt's digit keys are consecutive, so Key_7 gives '7'; the keypad modifier is not tested, so
  // keypad digits pass too.
  if (key >= Qt::Key_0 && key <= Qt::Key_9) return '0' + (key - Qt::Key_0);
  if (key == Qt::Key_H) return 'H';
  if (key == Qt::Key_Up) return xkUp;
  if (key == Qt::Key_Down) return xkDown;
  // Every other key yields 0.
  return 0;
}

}  // namespace

// Parts may leave out Quit, the open dialog and the pause timer; each gets a default here.
TFormMain::TFormMain(TFormMainParts Parts) : QMainWindow(nullptr), FDialogs(std::move(Parts.Dialogs)) {
  CompleteDialogs(FDialogs);
  // Without a Quit hook, closing asks ProgramEnd for a user end.
  FQuit = Parts.Quit ? std::move(Parts.Quit) : [] { ProgramEnd().Request(TProgramEnd::eaUser); };
  setObjectName("fmMain");
  setWindowTitle(ApplicationTitle);
  // Minimise and close but no maximise box in the flags.
  setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  setMinimumWidth(MinFormWidth);
  // Controls before menus and tray: TimerMain, made in CreateControls, feeds the default pause
  // timer below.
  CreateControls();
  CreateMenus();

  FOpenDialog = Parts.OpenDialog ? std::move(Parts.OpenDialog) : std::make_unique<TQtFileDialog>(this);
  // Filter as description|pattern pairs: dictionary files first, then any file.
  FOpenDialog->Filter = "Lexidrill dict files|*.lxd|Any file|*.*";
  // Opening needs an existing path and file.
  FOpenDialog->Options = foPathMustExist | foFileMustExist;

  TTrayControllerHooks hooks;
  // Hooks the tray calls back into: the next question, the popup sound and quitting through close.
  hooks.NextQuestion = [this] { NextQuestion(); };
  hooks.PlayPopup = [] { PlayEventSound(seProgramPopup, false); };
  hooks.Quit = [this] { mnQuitClick(); };
  std::unique_ptr<TPauseTimer> pause =
      Parts.PauseTimer ? std::move(Parts.PauseTimer) : std::make_unique<TQtPauseTimer>(TimerMain);
  // The tray must exist before FormCreate, which starts it and registers the hot key.
  FTray = std::make_unique<TTrayController>(this, std::move(hooks), std::move(Parts.Tray), std::move(Parts.HotKey),
                                            std::move(pause));
  FormCreate();
}

TFormMain::~TFormMain() {
  // FormDestroy returns early if the window was already torn down through it.
  FormDestroy();
  // The panels report focus changes to this window; none may arrive while it goes.
  for (TPanel* p : FAnswerPanels) delete p;
  FAnswerPanels.clear();
}

// ---------------------------------------------------------------- controls

void TFormMain::CreateControls() {
  auto* central = new QWidget(this);
  central->setObjectName("Client");
  auto* column = new QVBoxLayout(central);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);

  pnQuestion = new QFrame(central);
  pnQuestion->setObjectName("pnQuestion");
  pnQuestion->setFixedHeight(33);
  auto* questionBox = new QVBoxLayout(pnQuestion);
  questionBox->setContentsMargins(0, 0, 0, 0);
  // pQ shows the question; clicking it takes a hint.
  pQ = new TPanel(pnQuestion);
  pQ->setObjectName("pQ");
  QFont bold = pQ->font();
  bold.setBold(true);
  bold.setPixelSize(16);
  pQ->setFont(bold);
  questionBox->addWidget(pQ);
  connect(pQ, &TPanel::Clicked, this, [this] { TakeHint(); });
  // The accessible description is built afresh from the current card each time it is asked for.
  pQ->SetAccess(QAccessible::StaticText, [this] { return QuestionAccess(Card()); });
  column->addWidget(pnQuestion);

  pnAnswers = new QFrame(central);
  pnAnswers->setObjectName("pnAnswers");
  pnAnswers->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  pnAnswers->setLineWidth(1);
  // Ignored vertical policy: the answer area takes the height the column gives it, not a size
  // hint, since its panels are placed by hand in PlaceAnswerPanels.
  pnAnswers->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Ignored);
  pnAnswers->setMinimumSize(0, 0);
  // The filter sees pnAnswers' resizes and places the panels again.
  pnAnswers->installEventFilter(this);
  column->addWidget(pnAnswers, 1);

  pnStatus = new QFrame(central);
  pnStatus->setObjectName("pnStatus");
  pnStatus->setFixedHeight(StatusBarHeight);
  auto* row = new QHBoxLayout(pnStatus);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  // Widths of the first three counters; the fourth stretches over the rest of the row.
  const int widths[3] = {81, 80, 80};
  for (int i = 0; i < 4; ++i) {
    spn[i] = new TPanel(pnStatus);
    spn[i]->setObjectName(QString("spn%1").arg(i));
    spn[i]->SetOuterBevel(TPanel::obLowered);
    spn[i]->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    spn[i]->setIndent(2);
    if (i < 3) {
      spn[i]->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Ignored);
      spn[i]->setFixedWidth(widths[i]);
    }
    // Each status panel's resize refits its text through the filter.
    spn[i]->installEventFilter(this);
    row->addWidget(spn[i], i < 3 ? 0 : 1);
  }
  column->addWidget(pnStatus);
  // The announcer speaks the result texts of StartEffect.
  FAnnouncer = new TAnnouncer(central);
  setCentralWidget(central);

  TimerMain = new QTimer(this);
  TimerMain->setObjectName("TimerMain");
  TimerMakingEffects = new QTimer(this);
  TimerMakingEffects->setObjectName("TimerMakingEffects");
  // Each step stops the timer first and starts it again at the end, so one step runs per 250 ms.
  TimerMakingEffects->setInterval(250);
  connect(TimerMakingEffects, &QTimer::timeout, this, [this] { TimerMakingEffectsTimer(); });
  TimerResize = new QTimer(this);
  TimerResize->setObjectName("TimerResize");
  TimerResize->setSingleShot(true);
  // Restarted by every resize event, so it fires only once a drag has stopped for 200 ms.
  TimerResize->setInterval(UserResizeSettleMs);
  connect(TimerResize, &QTimer::timeout, this, [this] { ApplyUserResize(); });
  TimerSave = new QTimer(this);
  TimerSave->setObjectName("TimerSave");
  TimerSave->setSingleShot(true);
  TimerSave->setInterval(IdleSaveMs);
  connect(TimerSave, &QTimer::timeout, this, [this] {
    // While a dialog holds the dictionary the save waits another full IdleSaveMs rather than
    // running.
    if (DictionaryFree())
      SavePoint();
    else
      TimerSave->start();
  });
}

QAction* TFormMain::NewAction(QObject* Owner, const char* Name, const QString& Caption, const QKeySequence& Key,
                              void (TFormMain::*Handler)()) {
  // Every action is parented to the window whatever Owner is, so it lives as long as the window.
  auto* a = new QAction(Caption, this);
  a->setObjectName(Name);
  // An empty key sequence sets no shortcut.
  if (!Key.isEmpty()) a->setShortcut(Key);
  connect(a, &QAction::triggered, this, [this, Handler] { (this->*Handler)(); });
  // An Owner that is a menu shows the action there; any other owner, the window here, only makes
  // its key live.
  if (auto* menu = qobject_cast<QMenu*>(Owner)) {
    menu->addAction(a);
    // Keys of the main menu work with the menu bar hidden too.
    if (menu->parent() != PopupMenu1 && menu != PopupMenu1) addAction(a);
  } else {
    addAction(a);  // an invisible key item: its key works, it is never shown
  }
  return a;
}

void TFormMain::CreateMenus() {
  QMenuBar* bar = menuBar();
  bar->setObjectName("MainMenu");
  QMenu* commands = bar->addMenu("&Commands");
  commands->setObjectName("Options1");
  NewAction(commands, "mnNewPlay", "&New Examination", QKeySequence("Ctrl+N"), &TFormMain::mnNewPlayClick);
  NewAction(commands, "mnOptions", "&Configure...", QKeySequence("Ctrl+O"), &TFormMain::mnOptionsClick);
  NewAction(commands, "mnQuit", "&Exit", QKeySequence("Ctrl+Q"), &TFormMain::mnQuitClick);
  // Escape runs Test1Click: the tray controller hides the window and a save point is taken.
  NewAction(this, "Test1", "Test", QKeySequence(Qt::Key_Escape), &TFormMain::Test1Click);
  NewAction(this, "Space", "Space", QKeySequence(Qt::Key_Space), &TFormMain::SpaceClick);
  QAction* enter = NewAction(this, "Enter", "Enter", QKeySequence(Qt::Key_Return), &TFormMain::SpaceClick);
  // Return and the keypad's Enter both answer like Space.
  enter->setShortcuts({QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)});
  // Ctrl with an arrow steps the window size through SizeKey.
  NewAction(this, "CtrlUp1", "CtrlUp", QKeySequence("Ctrl+Up"), &TFormMain::CtrlUp1Click);
  NewAction(this, "CtrlDn1", "CtrlDn", QKeySequence("Ctrl+Down"), &TFormMain::CtrlDn1Click);
  NewAction(this, "CtrlLeft1", "CtrlLeft", QKeySequence("Ctrl+Left"), &TFormMain::CtrlLeft1Click);
  NewAction(this, "CtrlRight1", "CtrlRight", QKeySequence("Ctrl+Right"), &TFormMain::CtrlRight1Click);

  QMenu* dictionary = bar->addMenu("&Dictionary");
  dictionary->setObjectName("Dictionary1");
  NewAction(dictionary, "mnCreateDict", "C&reate new Dictonary", QKeySequence("Ctrl+R"), &TFormMain::mnCreateDictClick);
  NewAction(dictionary, "mnNewDict", "&Change Dictonary", QKeySequence("Ctrl+D"), &TFormMain::mnNewDictClick);
  NewAction(dictionary, "mnNewItem", "&Edit Questions", QKeySequence("Ctrl+W"), &TFormMain::mnNewItemClick);
  NewAction(dictionary, "mnDictionaryOptions", "Options...", QKeySequence("Ctrl+U"),
            &TFormMain::mnDictionaryOptionsClick);

  QMenu* help = bar->addMenu("&?");
  help->setObjectName("N1");
  NewAction(help, "Help1", "&Help Topics", QKeySequence(Qt::Key_F1), &TFormMain::Help1Click);
  NewAction(help, "mnAbout", "&About", QKeySequence("Ctrl+F1"), &TFormMain::mnAboutClick);

  // The context menu's keys are live only while it is open, so its twins of
  // the main menu's keys never compete with them.
  PopupMenu1 = new QMenu(this);
  PopupMenu1->setObjectName("PopupMenu1");
  QMenu* p = PopupMenu1;
  // Same keys as the main menu's items; NewAction adds these to the popup only, not to the window.
  NewAction(p, "pmnOptions", "&Configure", QKeySequence("Ctrl+O"), &TFormMain::mnOptionsClick);
  NewAction(p, "pmnNewPlay", "&New examination", QKeySequence("Ctrl+N"), &TFormMain::mnNewPlayClick);
  p->addSeparator();
  NewAction(p, "pmnNewDict", "&Change Dictionary", QKeySequence("Ctrl+D"), &TFormMain::mnNewDictClick);
  NewAction(p, "pmnNewItem", "&Edit Questions", QKeySequence("Ctrl+W"), &TFormMain::mnNewItemClick);
  p->addSeparator();
  NewAction(p, "Createnewdictionary1", "C&reate new Dictionary", QKeySequence("Ctrl+R"), &TFormMain::mnCreateDictClick);
  p->addSeparator();
  NewAction(p, "HelpTopics1", "Help Topics", QKeySequence(Qt::Key_F1), &TFormMain::Help1Click);
  NewAction(p, "pmnAbout", "&About ", QKeySequence("Ctrl+F1"), &TFormMain::mnAboutClick);
  p->addSeparator();
  struct TKeyItem {
    const char* Name;
    const char* Caption;
    QKeySequence Key;
    void (TFormMain::*Handler)();
  };
  // Key items of the popup, hidden from its list; "Enter1" carries Return only.
  const TKeyItem keys[] = {{"Space1", "Space", QKeySequence(Qt::Key_Space), &TFormMain::SpaceClick},
                           {"Enter1", "Enter", QKeySequence(Qt::Key_Return), &TFormMain::SpaceClick},
                           {"CtrlUp2", "CtrlUp", QKeySequence("Ctrl+Up"), &TFormMain::CtrlUp1Click},
                           {"CtrlDn2", "CtrlDn", QKeySequence("Ctrl+Down"), &TFormMain::CtrlDn1Click},
                           {"CtlrLeft1", "CtrlLeft", QKeySequence("Ctrl+Left"), &TFormMain::CtrlLeft1Click},
                           {"CtrlRight2", "CtrlRight", QKeySequence("Ctrl+Right"), &TFormMain::CtrlRight1Click}};
  for (const TKeyItem& k : keys) NewAction(p, k.Name, k.Caption, k.Key, k.Handler)->setVisible(false);
}

// ---------------------------------------------------------------- start and end

void TFormMain::FormCreate() {
  // An end asked meanwhile (a signal at logout) stops the start between its
  // steps; the program then ends without showing the window.
  if (Settings.ExecCount == 0) {
    // First run only (ExecCount 0): the About box comes before the choice of dictionary.
    mnAboutClick();
    if (ProgramEnd().Requested()) return;
    FOpenDialog->FileName = Settings.StartUpDict;
    // A cancelled choice keeps the stored start-up dictionary.
    if (ExecuteFileDialog(*FOpenDialog, fkDictionary, true, "")) Settings.StartUpDict = FOpenDialog->FileName;
    if (ProgramEnd().Requested()) return;
  }
  // Settings are kept usable against the width of the screen the window will start on.
  KeepSettingsUsable(Settings, StartScreen()->availableGeometry().width());
  BeginWindowProgress("Opening dictionary", 1);
  {
    // Under the lock each resize below is taken as accepted by resizeEvent and RequestSize does
    // nothing, so the size rule stays out of the build.
    TLayoutLock lock(FLayoutLock);
    // 450×277 is the start size before the settings; ApplySettings then rebuilds the panels and
    // sets the height for them.
    resize(450, 277);
    FAcceptedSize = size();
    for (int i = 0; i < 4; ++i) ShowCounter(i);
    ApplySettings();
    OpenDictionary(Settings.StartUpDict, 0);
    PlayEventSound(seHello, false);
    // Only the width comes from the settings; the height stays what the panels gave.
    resize(Settings.CurSizeX, height());
    FAcceptedSize = size();
    // Placed after the final width is known, so a centred start uses it.
    PlaceAtStart();
  }
  EndWindowProgress();
  FTray->Start(ApplicationTitle);
  // The hot key is registered from the settings after the tray has started.
  FTray->RegisterHotKey(Settings.HotKeyEnabled, static_cast<uint32_t>(Settings.HotKeyModifiers),
                        static_cast<uint32_t>(Settings.HotKeyVirtualKey));
  UpdateTrayTip();
  const int w = FAcceptedSize.width(), h = FAcceptedSize.height();
  // Outside the lock now: a request one pixel wider and one back pass the start size through the
  // size rule, ending at the start width.
  RequestSize(w + 1, h);
  RequestSize(w, h);
}

QScreen* TFormMain::StoredPlaceScreen() const {
  // The top of the window must be on a screen: a place on none (a screen
  // that was unplugged, say) would leave it where nobody can see it.
  if (Settings.MainFormX == 65535 || Settings.MainFormY == 65535) return nullptr;
  // The probe point is the middle of the title area: stored (100, 50) with width 450 probes (325,
  // 58).
  return QGuiApplication::screenAt(QPoint(Settings.MainFormX, Settings.MainFormY) + QPoint(width() / 2, 8));
}

QScreen* TFormMain::StartScreen() const {
  QScreen* stored = StoredPlaceScreen();
  // No screen for the stored place means the primary screen.
  return stored ? stored : QGuiApplication::primaryScreen();
}

void TFormMain::PlaceAtStart() {
  // Either coordinate at 65535 or a place on no screen sends the window to the centre of the start
  // screen.
  if (StoredPlaceScreen())
    move(Settings.MainFormX, Settings.MainFormY);
  else  // centred, for the width it has now
    move(StartScreen()->availableGeometry().center() - QPoint(width() / 2, height() / 2));
  // From here on FormDestroy stores the position.
  FPlaced = true;
}

void TFormMain::ShowAtStart() {
  // With a tray icon shown the window stays out of the taskbar.
  SetSkipTaskbar(this, FTray->TrayShown());
  show();
  raise();
  activateWindow();
}

void TFormMain::FormDestroy() {
  if (FDestroyed) return;
  // Set first so a second call and resizes during teardown see it.
  FDestroyed = true;
  // The blink and both timers stop before the dictionary closes.
  StopEffect();
  TimerResize->stop();
  TimerSave->stop();
  CloseHelp();
  // Out of sight first: the progress window would show it again at its end.
  hide();
  BeginWindowProgress("Closing dictionary", 2);
  FTray->Stop();
  // Session and dictionary both go; the returned unit count is unused here.
  CloseDictionary();
  if (FPlaced) {  // a start that ended early never placed the window
    Settings.MainFormX = x();
    Settings.MainFormY = y();
  }
  EndWindowProgress();
}

void TFormMain::BeginWindowProgress(const std::string& Caption, int32_t Steps) {
  // Silent mode runs a quiet progress with no caption instead of a window.
  if (IsSilentMode())
    ProgressProcs().QuietBegin(0, "", "");
  else
    ProgressProcs().BeginProgress(Caption, Steps);
}

void TFormMain::EndWindowProgress() {
  if (IsSilentMode())
    ProgressProcs().QuietEnd();
  else
    ProgressProcs().EndProgress();
  // The progress window shows the windows it hid again; the window manager
  // forgot on hiding that this one stays out of the taskbar.
  if (isVisible()) SetSkipTaskbar(this, FTray && FTray->TrayShown());
}

// ---------------------------------------------------------------- examination

bool TFormMain::Usable() const { return FDict && FDict->IsUsable(); }

// A usable dictionary can still have given no question (too few different answers).
bool TFormMain::QuestionShown() const { return FSession && FSession->QuestionShown(); }

bool TFormMain::Busy() const { return FSession && FSession->Busy(); }

const TExamQuestion& TFormMain::Card() const {
  // A static cleared card, so callers get a valid reference even with no session.
  static const TExamQuestion none;  // the cleared card, without a dictionary
  return FSession ? FSession->Card() : none;
}

void TFormMain::ShowCounters() {
  // Old and new counters are compared so only changed panels are refitted; the tray tip follows
  // only a change of the question count.
  const TExamCounters old = FShownCounters;
  FShownCounters = FSession ? FSession->Counters() : TExamCounters{};
  for (int k = ckAttempts; k <= ckHints; ++k)
    if (old.Value(TCounterKind(k)) != FShownCounters.Value(TCounterKind(k))) ShowCounter(k);
  if (old.Questions != FShownCounters.Questions) UpdateTrayTip();
}

void TFormMain::ShowCounter(int Panel) { FitStatusText(Panel); }

void TFormMain::NewExamination() {
  StopEffect();
  // Begin gets the examination length, answers per question and NextUnKnown; on success the first
  // question follows at once.
  if (FSession && FSession->Begin(Settings.MaxQCount, AnswersCount(), Settings.NextUnKnown)) {
    ShowCounters();
    NextQuestion();
  } else {
    // No session or a failed Begin: the counters and tip are refreshed and ApplySettings rebuilds
    // the panels around the current card.
    ShowCounters();
    UpdateTrayTip();
    ApplySettings();
  }
}

bool TFormMain::NextQuestion() {
  if (!FSession) return false;
  const TExamStep step = FSession->Next();
  // esNothing: nothing changes and the idle save is not restarted.
  if (step == esNothing) return false;
  TimerSave->start();  // an answer is recorded now; idle from here on
  // Counted first: the focused panel is highlighted only while a question is shown.
  ShowCounters();
  // A new question is shown and true returned; every other step returns false.
  if (step == esQuestion) {
    ShowQuestion();
    return true;
  }
  if (FSession->RanDry()) Prompt().Message("There is no more words in dictonary", dkInformation);
  if (step == esNoQuestion) {
    // The panels stay empty until a dictionary command.
    ShowQuestion();
    return false;
  }
  SavePoint();  // written while the results are shown
  ShowResults();
  // Any other step ends the examination: after the results window closes, a new one begins right
  // away.
  NewExamination();
  return false;
}

void TFormMain::ShowQuestion() {
  const TExamQuestion& card = Card();
  pQ->setText(QString::fromStdString(card.Question));
  for (int i = 0; i < AnswerPanelCount(); ++i) {
    // Panel i shows variant i; the card has room for MaxVariants and AnswersCount never exceeds
    // that.
    FAnswerPanels[static_cast<size_t>(i)]->setText(QString::fromStdString(card.Variants[static_cast<size_t>(i)].Text));
    PaintVariant(i);
    // PaintVariant just reset the focused panel's look, so its highlight is put back, even during
    // a blink.
    if (FAnswerPanels[static_cast<size_t>(i)]->hasFocus()) Highlight(i, true);
  }
}

void TFormMain::AnswerChosen(int Index) {
  // An index past the panels is ignored, as is a choice Choose does not accept.
  if (!FSession || Index >= AnswerPanelCount()) return;
  const std::optional<TChoice> choice = FSession->Choose(Index);
  if (!choice) return;
  ShowCounters();
  if (choice->Kind == ekRight) {
    PlayEventSound(seRightAnswer, false);
    // A right answer blinks with the bonus count when it makes the question learned; the variant's
    // look is not repainted here.
    StartEffect(ekRight, Index, choice->MakesLearned);
    return;
  }
  PlayEventSound(seWrongAnswer, false);
  // Only a first wrong try repaints the variant, which disables it; a repeat only blinks.
  if (choice->NewlyTried) PaintVariant(Index);
  StartEffect(ekWrong, Index, false);
}

void TFormMain::TakeHint() {
  // Hint returning false leaves everything unchanged.
  if (!FSession || !FSession->Hint()) return;
  ShowCounters();
  // The hint paints and blinks the correct variant.
  const int correct = Card().CorrectIndex;
  PaintVariant(correct);
  PlayEventSound(seHint, false);
  StartEffect(ekHint, correct, false);
}

void TFormMain::StartEffect(TEffectKind Kind, int Panel, bool Bonus) {
  // The result is announced for screen readers when the blink starts.
  FAnnouncer->Announce(QString::fromStdString(ResultText(Kind, Card(), Panel)));
  const TBlinkCounts counts{Settings.EftCorrACount, Settings.EftIncorrACount, Settings.EftHelpACount,
                            Settings.EftCorrACountPlus};
  // BlinkSteps turns the kind's count from the settings, and the bonus, into the number of timer
  // steps.
  FEffectSteps = BlinkSteps(Kind, counts, Bonus);
  FEffectKind = Kind;
  FEffectTarget = Panel;
  // The first step runs at once rather than after 250 ms.
  TimerMakingEffectsTimer();
}

void TFormMain::TimerMakingEffectsTimer() {
  // Stopped first; it restarts at the end only if the effect goes on.
  TimerMakingEffects->stop();
  // Not busy: the blink ends without EffectFinished.
  if (!Busy()) return;
  if (FEffectSteps <= 0) {
    EffectFinished();
    return;
  }
  // Without a usable dictionary the steps still count down but no colour changes.
  if (Usable()) {
    TPanel* target = AnswerPanel(FEffectTarget);
    // On-steps save the target's current colours and apply the effect colours; off-steps restore
    // the question's colours and the saved ones on the target.
    if (BlinkStepIsOn(FEffectSteps)) {
      if (target) {
        FSavedFontColor = target->FontColor();
        FSavedBackground = target->Background();
      }
      // Indexed by FEffectKind in the order right, wrong, hint.
      const TColor font[] = {Settings.CurECAFColor, Settings.CurEWAFColor, Settings.CurEHAFColor};
      const TColor back[] = {Settings.CurECABColor, Settings.CurEWABColor, Settings.CurEHABColor};
      pQ->SetColorValues(font[FEffectKind], back[FEffectKind]);
      if (target) target->SetColorValues(font[FEffectKind], back[FEffectKind]);
    } else {
      pQ->SetColorValues(Settings.CurQFont.Color, Settings.CurQBGColor);
      if (target) target->SetColors(FSavedFontColor, FSavedBackground);
    }
  }
  --FEffectSteps;
  TimerMakingEffects->start();
}

void TFormMain::EffectFinished() {
  // The session decides, from the pause settings, whether the next question comes, a pause starts
  // or nothing happens.
  switch (FSession->OutcomeShown({Settings.IntervalPresent, Settings.IntervalQCount})) {
    case usNothing: break;
    case usNextQuestion: NextQuestion(); break;
    case usStartPause:
      // The pause starts in the tray with its minutes and seconds, and a save point follows.
      FTray->BeginPause(Settings.IntervalMin, Settings.IntervalSec);
      SavePoint();
      break;
  }
}

// Only the blink stops: the session is begun anew or goes with its dictionary.
void TFormMain::StopEffect() {
  // Nothing blinking and not busy: nothing to undo.
  if (!Busy() && !TimerMakingEffects->isActive()) return;
  TimerMakingEffects->stop();
  FEffectSteps = 0;
  // The question panel gets its normal colours back.
  pQ->SetColorValues(Settings.CurQFont.Color, Settings.CurQBGColor);
  if (TPanel* target = AnswerPanel(FEffectTarget)) {
    // FSavedBackground is invalid until an on-step saved it; then the target is left as it is.
    if (FSavedBackground.isValid()) target->SetColors(FSavedFontColor, FSavedBackground);
  }
}

// ---------------------------------------------------------------- looks

TPanel* TFormMain::AnswerPanel(int Index) const {
  // Out of range, -1 included, gives null.
  return Index >= 0 && Index < AnswerPanelCount() ? FAnswerPanels[static_cast<size_t>(Index)] : nullptr;
}

TPanel* TFormMain::StatusPanel(int Index) const { return Index >= 0 && Index < 4 ? spn[Index] : nullptr; }

void TFormMain::PaintVariant(int Index) {
  TPanel* p = AnswerPanel(Index);
  if (!p) return;
  const TExamVariant& v = Card().Variants[static_cast<size_t>(Index)];
  // Tried: lowered and disabled; hinted: raised with the hint look; otherwise the normal look.
  if (v.Tried) {
    SetPanelLook(p, Settings.CurAIFont, Settings.CurAIBGColor);
    p->SetOuterBevel(TPanel::obLowered);
    // Already disabled panels skip the focus move.
    if (p->isEnabled()) {
      // Focus first, so that disabling does not pass it on to a neighbour.
      if (TPanel* next = AnswerPanel(NextFocusVariant(Card(), Index, AnswerPanelCount()))) next->setFocus();
      p->setEnabled(false);
    }
  } else if (v.Hinted) {
    SetPanelLook(p, Settings.CurAHFont, Settings.CurAHBGColor);
    p->SetOuterBevel(TPanel::obRaised);
    p->setEnabled(true);
  } else {
    SetPanelLook(p, Settings.CurAFont, Settings.CurABGColor);
    p->SetOuterBevel(TPanel::obRaised);
    p->setEnabled(true);
  }
}

void TFormMain::Highlight(int Index, bool EvenWhenBusy) {
  // No look change while busy unless asked, nor without a question.
  if ((Busy() && !EvenWhenBusy) || !QuestionShown()) return;
  TPanel* p = AnswerPanel(Index);
  if (!p) return;
  // A tried variant keeps its look, yet the selection sound below still plays.
  if (!Card().Variants[static_cast<size_t>(Index)].Tried) SetPanelLook(p, Settings.CurAHLFont, Settings.CurAHLBGColor);
  PlayEventSound(seAnswerSelection, true);
}

void TFormMain::Unhighlight(int Index) {
  // Without the busy override, leaving a panel during a blink keeps its highlight.
  if (Busy() || !QuestionShown()) return;
  TPanel* p = AnswerPanel(Index);
  if (!p) return;
  if (!Card().Variants[static_cast<size_t>(Index)].Tried) SetPanelLook(p, Settings.CurAFont, Settings.CurABGColor);
}

void TFormMain::ApplySettings() {
  TLayoutLock lock(FLayoutLock);
  menuBar()->setVisible(!Settings.MainMenuOff);
  // Height 0 as well as hidden, matching the 0 ClientHeightFor counts for it.
  pnStatus->setFixedHeight(Settings.StatusOff ? 0 : StatusBarHeight);
  pnStatus->setVisible(!Settings.StatusOff);
  SetPanelLook(pQ, Settings.CurQFont, Settings.CurQBGColor);
  // Status panels take the question's colours.
  for (TPanel* s : spn) s->SetColorValues(Settings.CurQFont.Color, Settings.CurQBGColor);
  // Panels are rebuilt to the current count and size step, then refilled from the card.
  BuildAnswerPanels();
  ShowQuestion();
}

int TFormMain::ClientHeightFor(int AnswersHeight) const {
  int menu = 0;
  if (!Settings.MainMenuOff) {
    menu = menuBar()->heightForWidth(width());
    // heightForWidth gives -1 for a bar without height-for-width; the size hint is used then.
    if (menu < 0) menu = menuBar()->sizeHint().height();
  }
  // Menu, question, answers and status add up: say 21 + 33 + 164 + 18 = 236.
  return menu + QuestionPanelHeight(SizeStep()) + AnswersHeight + (Settings.StatusOff ? 0 : StatusBarHeight);
}

void TFormMain::BuildAnswerPanels() {
  TLayoutLock lock(FLayoutLock);
  const int step = SizeStep(), n = AnswersCount();
  pnQuestion->setFixedHeight(QuestionPanelHeight(step));
  // Old panels are deleted before new ones are made; the count can change with the settings.
  for (TPanel* p : FAnswerPanels) delete p;
  FAnswerPanels.clear();
  // The +4 covers the 2 px margin above and below the panels, as PlaceAnswerPanels places them; 4
  // panels of 40 give 164.
  resize(width(), ClientHeightFor(AnswerPanelHeight(step) * n + 4));
  FAcceptedSize = size();
  QWidget* previous = nullptr;
  for (int i = 0; i < n; ++i) {
    auto* p = new TPanel(pnAnswers);
    p->setObjectName(QString("pnAnswer%1").arg(i));
    SetPanelLook(p, Settings.CurAFont, Settings.CurABGColor);
    p->setFocusPolicy(Qt::StrongFocus);
    p->setCursor(Qt::PointingHandCursor);
    p->setMouseTracking(true);
    // i is captured by value, so each panel reports its own index.
    connect(p, &TPanel::Clicked, this, [this, i] { AnswerChosen(i); });
    p->SetAccess(QAccessible::Button, [this, i] { return VariantAccess(Card(), i); });
    connect(p, &TPanel::Entered, this, [this, i] { Highlight(i); });
    connect(p, &TPanel::Exited, this, [this, i] { Unhighlight(i); });
    // A mouse move over a panel gives it focus, so keyboard and mouse act on the same panel.
    connect(p, &TPanel::MouseMoved, p, [p] {
      if (!p->hasFocus()) p->setFocus(Qt::MouseFocusReason);
    });
    // Tab order follows the index order.
    if (previous) QWidget::setTabOrder(previous, p);
    previous = p;
    FAnswerPanels.push_back(p);
    p->show();
  }
  PlaceAnswerPanels();
}

void TFormMain::PlaceAnswerPanels() {
  const int h = AnswerPanelHeight(SizeStep());
  // 2 px on each side: a 450 px area gives panels 446 wide at x 2, panel i at y h·i + 2; the width
  // never drops below 0.
  const int w = std::max(0, pnAnswers->width() - 4);
  for (int i = 0; i < AnswerPanelCount(); ++i) FAnswerPanels[static_cast<size_t>(i)]->setGeometry(2, h * i + 2, w, h);
}

void TFormMain::SetStatusPanelWidths(int Width) {
  // Each of the first three takes a quarter of the width less 8: 450 gives 110 each; the fourth
  // stretches.
  for (int i = 0; i < 3; ++i) spn[i]->setFixedWidth(std::max(0, (Width - 8) / 4));
}

void TFormMain::RequestSize(int Width, int Height) {
  // Requests during a layout change are dropped, so the rule never runs against a half-built
  // window.
  if (FLayoutLock) return;
  TResizeRequest r;
  r.Width = FAcceptedSize.width();
  r.Height = FAcceptedSize.height();
  r.NewWidth = Width;
  r.NewHeight = Height;
  r.Step = SizeStep();
  r.AnswersCount = AnswersCount();
  // The rule gets the accepted size, the wished one, the size step and answer count, and answers
  // with the size to take.
  const TResizeAnswer a = FormCanResize(r);
  TLayoutLock lock(FLayoutLock);
  // Capped at 32767 for the 16-bit setting.
  Settings.CurSizeX = static_cast<int16_t>(std::min(a.Width, 32767));
  // A negative StatusPanelWidth leaves the counters' widths alone.
  if (a.StatusPanelWidth >= 0) SetStatusPanelWidths(a.Width);
  // A new size step changes the question panel height and re-places the answer panels.
  if (a.StepChanged) {
    Settings.CurSizeY = static_cast<int16_t>(a.Step);
    pnQuestion->setFixedHeight(QuestionPanelHeight(a.Step));
    PlaceAnswerPanels();
  }
  // Resized under the lock, so resizeEvent takes this size as accepted without starting
  // TimerResize.
  resize(a.Width, a.Height);
  FAcceptedSize = QSize(a.Width, a.Height);
}

void TFormMain::ApplyUserResize() {
  // Nothing to do after teardown, while maximised or when the size is already accepted.
  if (FDestroyed || Maximised() || size() == FAcceptedSize) return;
  if (size() == FRefusedSize) {
    // The window manager gave the same size again instead of the step's
    // size: take it rather than ask for ever.
    FAcceptedSize = size();
    return;
  }
  // The size asked about is remembered; if the window manager gives it again instead of the rule's
  // size, the branch above accepts it.
  FRefusedSize = size();
  RequestSize(width(), height());
}

void TFormMain::FitStatusText(int Panel) {
  TPanel* s = StatusPanel(Panel);
  if (!s) return;
  const TCounterKind kind = TCounterKind(Panel);
  // Text is fitted in pixels of the panel's own font.
  const QFontMetrics metrics(s->font());
  // The rule keeps StatusTextBorder for a border; the panel's frame and indent take their own room.
  const std::string text =
      ::FitStatusText(CounterText(kind, FShownCounters.Value(kind)), s->TextRoom() + StatusTextBorder,
                      [&](const std::string& t) { return metrics.horizontalAdvance(QString::fromStdString(t)); });
  const QString caption = QString::fromStdString(text);
  // Only a changed caption is set.
  if (s->text() != caption) s->setText(caption);
}

void TFormMain::UpdateTrayTip() {
  // The application name is set only when it differs.
  if (QCoreApplication::applicationName() != ApplicationTitle) QCoreApplication::setApplicationName(ApplicationTitle);
  const QString title = QCoreApplication::applicationName();
  if (windowTitle() != title) setWindowTitle(title);
  // The tip carries the question count against the examination length.
  if (FTray) FTray->SetTip(TrayTipText(title.toStdString(), FShownCounters.Questions, Settings.MaxQCount));
}

// ---------------------------------------------------------------- events

void TFormMain::resizeEvent(QResizeEvent* Event) {
  QMainWindow::resizeEvent(Event);
  // Under the lock or after teardown any size is accepted; maximised sizes are left to
  // ReturnToSizeStep; other sizes start TimerResize; back at the accepted size, the refused size
  // is forgotten.
  if (FLayoutLock || FDestroyed)
    FAcceptedSize = size();
  else if (Maximised())
    return;  // not a size of the rule: the window is on its way back to its step
  else if (size() != FAcceptedSize)
    TimerResize->start();
  else
    FRefusedSize = QSize();
}

// Full screen counts as maximised too.
bool TFormMain::Maximised() const { return windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen); }

void TFormMain::changeEvent(QEvent* Event) {
  QMainWindow::changeEvent(Event);
  // The window has no maximise box, but a window manager may offer one all
  // the same: the window returns to its size step at once.
  if (Event->type() != QEvent::WindowStateChange) return;
  // Queued with a zero delay, so the state change completes before the window is restored.
  if (Maximised() && !FDestroyed) QTimer::singleShot(0, this, [this] { ReturnToSizeStep(); });
  // Minimising takes a save point.
  if (isMinimized()) SavePoint();
}

void TFormMain::ReturnToSizeStep() {
  if (!Maximised()) return;
  // normalGeometry keeps the place from before maximising.
  const QPoint place = normalGeometry().topLeft();  // where it was before
  setWindowState(windowState() & ~(Qt::WindowMaximized | Qt::WindowFullScreen));
  TLayoutLock lock(FLayoutLock);
  // Under the lock the accepted size is set without passing the rule again.
  setGeometry(QRect(place, FAcceptedSize));
}

void TFormMain::closeEvent(QCloseEvent* Event) {
  // The close is accepted; FQuit decides how the program ends, by default through ProgramEnd.
  Event->accept();
  if (!FDestroyed) FQuit();
}

// The popup opens at the event's screen position.
void TFormMain::contextMenuEvent(QContextMenuEvent* Event) { PopupMenu1->popup(Event->globalPos()); }

void TFormMain::keyPressEvent(QKeyEvent* Event) {
  int focused = -1;
  // The focused answer panel's index, or -1 when none has focus.
  for (int i = 0; i < AnswerPanelCount(); ++i)
    if (FAnswerPanels[static_cast<size_t>(i)]->hasFocus()) focused = i;
  // ExamKeyAction maps the key, the card, panel count and focus to choose, hint, focus or nothing.
  const TExamKeyAction a = ExamKeyAction(ExamKeyOf(*Event), Card(), AnswerPanelCount(), focused);
  switch (a.Kind) {
    case xaChoose: AnswerChosen(a.Variant); break;
    case xaHint: TakeHint(); break;
    // xaFocus moves focus as Tab would.
    case xaFocus: FAnswerPanels[static_cast<size_t>(a.Variant)]->setFocus(Qt::TabFocusReason); break;
    // Keys the examination does not take go on to QMainWindow.
    case xaNone: QMainWindow::keyPressEvent(Event); break;
  }
}

bool TFormMain::eventFilter(QObject* Watched, QEvent* Event) {
  if (Event->type() == QEvent::Resize) {
    // Resizes of the answer area re-place the panels; resizes of a status panel refit its text.
    if (Watched == pnAnswers) PlaceAnswerPanels();
    for (int i = 0; i < 4; ++i)
      if (Watched == spn[i]) FitStatusText(i);
  }
  return QMainWindow::eventFilter(Watched, Event);
}

// ---------------------------------------------------------------- commands

void TFormMain::OpenDictionary(const std::string& FileName, int32_t UnitCount) {
  // The old dictionary is closed first.
  CloseDictionary();
  // One the user cannot save into is opened as the user's own copy.
  const std::string Name = DictionaryToOpen(FileName);
  TDictOptions options;
  // Silent mode opens the dictionary quietly.
  options.Quiet = IsSilentMode();
  FDict = std::make_unique<TSmartDict>(Name, false, options);
  // The session works on *FDict and takes the unit count: 0 at start, the old session's count when
  // changing.
  FSession = std::make_unique<TExamSession>(*FDict, UnitCount);
  // When the user's copy was opened, its name becomes the start-up dictionary.
  if (Name != FileName) Settings.StartUpDict = Name;
  NewExamination();
}

void TFormMain::ChangeDictionary(const std::string& FileName) {
  StopEffect();
  BeginWindowProgress("Changing dictionary", 3);
  // The unit count of the old session carries over to the new one.
  const int32_t units = CloseDictionary();
  // Stored before opening; OpenDictionary may still replace it with the user's copy.
  Settings.StartUpDict = FileName;
  OpenDictionary(FileName, units);
  EndWindowProgress();
}

int32_t TFormMain::CloseDictionary() {
  const int32_t units = FSession ? FSession->UnitCount() : 0;
  // The session goes before the dictionary it refers to.
  FSession.reset();
  FDict.reset();
  return units;
}

void TFormMain::CreateDictionary() {
  // The dialog starts without a name.
  FOpenDialog->FileName.clear();
  if (!ExecuteFileDialog(*FOpenDialog, fkDictionary, false, "Create New Dictonary")) return;
  // The name gets the dictionary extension before the same-file check.
  const std::string name = WithDictionaryExtension(FOpenDialog->FileName);
  // An open dictionary holding questions is written back when it is freed,
  // which would overwrite the new file, usable or not.
  if (FDict && (FDict->IsUsable() || FDict->RecordCount() > 0) &&
      SameDictionaryName(QFileInfo(QString::fromStdString(FDict->FileName())).absoluteFilePath().toStdString(),
                         QFileInfo(QString::fromStdString(name)).absoluteFilePath().toStdString())) {
    Prompt().Message("Can't overwrite active dictionary", dkError);
    return;
  }
  TDictOptions options;
  options.Quiet = IsSilentMode();
  // A failed creation returns without asking.
  if (!CreateDictionaryFile(name, options)) return;
  if (Prompt().Ask("Dictionary successfully created in file \"" + name + "\". Do you want to open it?", dkConfirmation,
                   dbOk | dbCancel) == dbOk)
    ChangeDictionary(name);
}

void TFormMain::EditQuestions() {
  if (!FDict) return;
  // After the editing dialog a save point is taken and a new examination begins.
  FDialogs.NewQuestion(this, *FDict);
  SavePoint();
  NewExamination();
}

void TFormMain::ShowResults() {
  if (FSession) FDialogs.ExamResults(this, FSession->Totals());
}

void TFormMain::SavePoint() {
  // The idle save is stopped; the next question restarts it.
  TimerSave->stop();
  // No dictionary or after teardown: nothing is saved.
  if (!FDict || FDestroyed) return;
  const std::string was = FDict->FileName();
  // Called on the save's own thread: the end is taken in here, on this one.
  FDict->SavePoint([this] {
    QMetaObject::invokeMethod(
        this, [this] { SaveEnded(); }, Qt::QueuedConnection);
  });
  // FDict is tested again; a save can move the dictionary to another file, which then becomes the
  // start-up dictionary.
  if (FDict && FDict->FileName() != was) Settings.StartUpDict = FDict->FileName();
}

void TFormMain::SaveEnded() {
  if (!FDict || FDestroyed) return;
  const std::string was = FDict->FileName();
  const bool free = DictionaryFree();
  // FinishSave is told whether a dialog holds the dictionary.
  FDict->FinishSave(free);
  // A merge waits until no dialog holds the dictionary.
  if (!free && FDict->SaveUnderWay()) QTimer::singleShot(1000, this, [this] { SaveEnded(); });
  // A dictionary saved beside a file that is no dictionary any more goes on there.
  if (FDict->FileName() != was) Settings.StartUpDict = FDict->FileName();
}

bool TFormMain::DictionaryFree() const {
  // The results window is the one dialog that does not work on the dictionary.
  QWidget* modal = QApplication::activeModalWidget();
  // True with no modal dialog or with the results window.
  return !modal || qobject_cast<TExamResults*>(modal);
}

void TFormMain::mnNewPlayClick() {
  // Without a dictionary, a new examination asks for one first.
  if (FDict)
    NewExamination();
  else
    mnNewDictClick();
}

void TFormMain::mnOptionsClick() {
  // The length before the options dialog, to see whether it changed.
  const int16_t questions = Settings.MaxQCount;
  const bool restart = FDialogs.Options(this, *FOpenDialog, FDict.get());
  SavePoint();
  // The unit restarts, whatever changed.
  if (FSession) FSession->ResetUnit();
  ApplySettings();
  // A running examination cannot take another length: its end check would
  // never meet the new count and the dictionary would run dry first.
  if (restart || Settings.MaxQCount != questions) mnNewPlayClick();
  FTray->RegisterHotKey(Settings.HotKeyEnabled, static_cast<uint32_t>(Settings.HotKeyModifiers),
                        static_cast<uint32_t>(Settings.HotKeyVirtualKey));
  // The settings' width goes through the size rule at the accepted height.
  RequestSize(Settings.CurSizeX, FAcceptedSize.height());
}

// close() reaches closeEvent, which calls FQuit.
void TFormMain::mnQuitClick() { close(); }

void TFormMain::Test1Click() {
  FTray->HideWindow();
  SavePoint();
}

void TFormMain::SpaceClick() {
  // Space and Enter choose the focused answer; with none focused they do nothing.
  for (int i = 0; i < AnswerPanelCount(); ++i)
    if (FAnswerPanels[static_cast<size_t>(i)]->hasFocus()) {
      AnswerChosen(i);
      return;
    }
}

void TFormMain::SizeKey(int Key) {
  int w = FAcceptedSize.width(), h = FAcceptedSize.height();
  // SizeKeyRequest changes w and h for the key, and RequestSize then fits them to the rule.
  SizeKeyRequest(TSizeKey(Key), w, h);
  RequestSize(w, h);
}

void TFormMain::CtrlUp1Click() { SizeKey(skUp); }
void TFormMain::CtrlDn1Click() { SizeKey(skDown); }
void TFormMain::CtrlLeft1Click() { SizeKey(skLeft); }
void TFormMain::CtrlRight1Click() { SizeKey(skRight); }

void TFormMain::mnCreateDictClick() { CreateDictionary(); }

void TFormMain::mnNewDictClick() {
  FOpenDialog->FileName = Settings.StartUpDict;
  // The file dialog opens on the start-up dictionary; a cancel changes nothing.
  if (ExecuteFileDialog(*FOpenDialog, fkDictionary, true, "")) ChangeDictionary(FOpenDialog->FileName);
}

void TFormMain::mnNewItemClick() {
  if (!FDict) {
    mnNewDictClick();
    return;
  }
  EditQuestions();
}

void TFormMain::mnDictionaryOptionsClick() {
  if (!FDict) {
    mnNewDictClick();
    return;
  }
  // DictOpt tells whether the dictionary changed; a save point is taken either way.
  const bool restart = FDialogs.DictOpt(this, *FDict, *FOpenDialog);
  SavePoint();
  if (restart) mnNewPlayClick();
}

// Help comes from lexidrill.hlp in the install folder.
void TFormMain::Help1Click() { ShowHelp(QString::fromStdString(InstallDir() + "lexidrill.hlp")); }

void TFormMain::mnAboutClick() {
  // On a first run the window is not placed yet; a box centred on it would
  // open in a corner of the screen.
  FDialogs.About(isVisible() ? this : nullptr);
}
