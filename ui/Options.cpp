// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/Options.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <QStyledItemDelegate>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <functional>
#include <type_traits>

#include "platform/FileDialog.h"
#include "settings/FileDialogs.h"
#include "settings/Folders.h"
#include "settings/SettingsLimits.h"
#include "settings/Sounds.h"
#include "ui/BevelPanel.h"
#include "ui/DialogParts.h"
#include "ui/LookDialogs.h"
#include "ui/SettingsLook.h"
#include "ui/WinColors.h"

// One field of the dialog: how the controls show it and give it back, whether
// two snapshots agree on it, and how Apply writes it into the settings.
struct TOptionField {
  // Show copies a snapshot into the controls, and Read copies the controls back into a snapshot.
  // Both receive the dialog as an argument, so one shared list of fields serves every dialog.
  std::function<void(TOptions&, const TOptionsSnapshot&)> Show;
  std::function<void(TOptions&, TOptionsSnapshot&)> Read;
  // Same compares two snapshots on this field only; SameOptions joins these results for all
  // fields.
  std::function<bool(const TOptionsSnapshot&, const TOptionsSnapshot&)> Same;
  // Store writes the field from a snapshot into the settings; it is used only by Apply.
  std::function<void(const TOptionsSnapshot&, TSettings&)> Store;
};

namespace {

// Object names of the six sample panels, indexed by colour group.
const char* const PanelNames[ColorGroupCount] = {"panQ", "panA", "panActA", "panCorrA", "panWrongA", "panHelp"};
// Column 0 of the sound grid holds these texts. The delegate and the sound field's Read compare
// only against OnText, so any other text counts as off.
const QString OnText = QStringLiteral("On");
const QString OffText = QStringLiteral("Off");

// Column 0 of the sound grid shows the picture of its state instead of text.
class TSoundStateDelegate final : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  void paint(QPainter* Painter, const QStyleOptionViewItem& Option, const QModelIndex& Index) const override {
    QStyleOptionViewItem o = Option;
    initStyleOption(&o, Index);
    // The state comes from the cell's text; the text itself is cleared below so that only the
    // picture shows.
    const bool on = Index.data(Qt::DisplayRole).toString() == OnText;
    o.text.clear();
    // Without the decoration flag the style draws no icon of its own, and the background and
    // selection are still painted.
    o.features &= ~QStyleOptionViewItem::HasDecoration;
    o.widget->style()->drawControl(QStyle::CE_ItemViewItem, &o, Painter, o.widget);
    const QIcon icon = o.widget->style()->standardIcon(on ? QStyle::SP_MediaPlay : QStyle::SP_MediaStop);
    // Example: a 24 by 20 cell gives min(24, 20) - 2 = 18, which is capped to 16, so a 16-pixel
    // icon is centred in the cell.
    const int side = qMin(16, qMin(o.rect.width(), o.rect.height()) - 2);
    const QRect r(o.rect.center().x() - side / 2, o.rect.center().y() - side / 2, side, side);
    // Off rows draw the stop icon in disabled mode.
    icon.paint(Painter, r, Qt::AlignCenter, on ? QIcon::Normal : QIcon::Disabled);
  }
};

// The blink counts of groups 3, 4 and 5.
constexpr std::array<int16_t TSettings::*, 3> BlinkSettings = {&TSettings::EftCorrACount, &TSettings::EftIncorrACount,
                                                               &TSettings::EftHelpACount};

// A check box or an up-down that shows one setting as it is.
template <class TValue, class TControl>
TOptionField ControlField(TValue TSettings::*Setting, TControl* TOptions::*Control) {
  TOptionField f;
  // The control type is chosen at compile time: check boxes map to bool settings, and anything
  // else is treated as a spin box.
  if constexpr (std::is_same_v<TControl, QCheckBox>) {
    f.Show = [=](TOptions& O, const TOptionsSnapshot& S) { (O.*Control)->setChecked(S.Values.*Setting); };
    f.Read = [=](TOptions& O, TOptionsSnapshot& S) { S.Values.*Setting = (O.*Control)->isChecked(); };
  } else {  // an up-down clamps a value to its own range
    f.Show = [=](TOptions& O, const TOptionsSnapshot& S) { (O.*Control)->setValue(S.Values.*Setting); };
    // The spin box's range keeps its value within the setting's type before the cast.
    f.Read = [=](TOptions& O, TOptionsSnapshot& S) { S.Values.*Setting = static_cast<TValue>((O.*Control)->value()); };
  }
  // The lambdas capture only the member pointers, so the shared field list holds no pointer to any
  // dialog.
  f.Same = [=](const TOptionsSnapshot& A, const TOptionsSnapshot& B) { return A.Values.*Setting == B.Values.*Setting; };
  f.Store = [=](const TOptionsSnapshot& S, TSettings& To) { To.*Setting = S.Values.*Setting; };
  return f;
}

}  // namespace

TOptions::TOptions(QWidget* Owner, TFileDialog& FileDialog, TSmartDict*)
    : QDialog(Owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                         Qt::WindowCloseButtonHint),
      FFileDialog(FileDialog) {
  setObjectName("Options");
  setWindowTitle("Configure Lexidrill");

  auto* layout = new QVBoxLayout(this);
  // The dialog's size follows its layout and cannot be changed by the user.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  pcOptions = new QTabWidget(this);
  pcOptions->setObjectName("pcOptions");
  auto* tab1 = new QWidget;
  tab1->setObjectName("TabSheet1");
  auto* tab3 = new QWidget;
  tab3->setObjectName("TabSheet3");
  auto* tab5 = new QWidget;
  tab5->setObjectName("TabSheet5");
  pcOptions->addTab(tab1, "  &Test  ");
  pcOptions->addTab(tab3, "  &Sound  ");
  pcOptions->addTab(tab5, "  &Interface  ");
  // The pages create every control the field list reads, so they must be built before
  // LoadControls.
  BuildTestPage(tab1);
  BuildSoundPage(tab3);
  BuildInterfacePage(tab5);
  layout->addWidget(pcOptions);

  auto* buttons = new QHBoxLayout;
  btDefault = NewButton(this, "btDefault", "Load defaults");
  btSave = NewButton(this, "btSave", "Apply");
  btCancel = NewButton(this, "btCancel", "Close");
  btSave->setDefault(true);  // Enter applies, as Apply does; Esc closes
  // Apply stays disabled until TrackChanges finds a difference from FOpened.
  btSave->setEnabled(false);
  buttons->addWidget(btDefault);
  buttons->addStretch();
  buttons->addWidget(btSave);
  buttons->addWidget(btCancel);
  layout->addLayout(buttons);
  connect(btDefault, &QPushButton::clicked, this, &TOptions::btDefaultClick);
  connect(btSave, &QPushButton::clicked, this, &TOptions::btSaveClick);
  // Close goes through reject, which offers to apply pending changes.
  connect(btCancel, &QPushButton::clicked, this, &TOptions::reject);

  pmCancel = new QMenu(this);
  pmCancel->setObjectName("pmCancel");
  Cancel1 = pmCancel->addAction("Cancel");
  Cancel1->setObjectName("Cancel1");
  Cancel1->setShortcut(Qt::Key_Escape);
  // The action stays hidden but is added to the dialog, so its Escape shortcut still closes
  // through reject.
  Cancel1->setVisible(false);
  addAction(Cancel1);
  connect(Cancel1, &QAction::triggered, this, &TOptions::reject);

  // Creation: page, remembered values, group 0; then the stored values.
  pcOptions->setCurrentIndex(Settings.OptionsPage);
  // These values are remembered at opening so that NeedsNewExamination can tell whether an Apply
  // changed them.
  FOpenedAnswersCount = Settings.CurAnswersCount;
  FOpenedNextUnKnown = Settings.NextUnKnown;
  // The combo must be filled first, because ColorGroupChange reads its current index.
  for (int32_t g = 0; g < ColorGroupCount; ++g) cbColorGroup->addItem(ColorGroupName(g));
  cbColorGroup->setCurrentIndex(cgQuestion);
  // FBlinks are not loaded yet at this point; the blink field's Show calls ColorGroupChange again
  // during LoadControls.
  ColorGroupChange();
  // FOpened must be set before the controls are loaded: their change signals call TrackChanges,
  // which builds on FOpened and compares with it.
  FOpened = SnapshotFromSettings(Settings);
  LoadControls();
  CentreOnScreen(this);
}

// The open tab is remembered whenever the dialog closes, whether or not anything was applied.
TOptions::~TOptions() { Settings.OptionsPage = pcOptions->currentIndex(); }

void TOptions::BuildTestPage(QWidget* Page) {
  auto* page = new QVBoxLayout(Page);

  auto* global = new QGroupBox("Global", Page);
  auto* g = new QGridLayout(global);
  UpDownQCount =
      NewUpDown(global, "edQCount", "UpDownQCount", QuestionCountRange.Min, QuestionCountRange.Max, true, 10);
  UpDownACount = NewUpDown(global, "edACount", "UpDownACount", AnswerCountRange.Min, AnswerCountRange.Max, true);
  g->addWidget(UpDownQCount, 0, 0);
  g->addWidget(NewLabel(global, "Label5", "The total number of questions in the current examination"), 0, 1);
  g->addWidget(UpDownACount, 1, 0);
  g->addWidget(NewLabel(global, "Label4", "The number of answer variants to the question"), 1, 1);
  g->setColumnStretch(1, 1);
  page->addWidget(global);

  auto* unit = new QGroupBox("Unit", Page);
  auto* u = new QGridLayout(unit);
  cbInterval = NewCheckBox(unit, "cbInterval", "Use Units - hide program when all answers in Unit will be correct");
  // The check box spans all four columns of the unit grid.
  u->addWidget(cbInterval, 0, 0, 1, 4);
  UpDownSerQCount = NewUpDown(unit, "edSerQCount", "UpDownSerQCount", UnitCountRange.Min, UnitCountRange.Max, false);
  lbSerQCount = NewLabel(unit, "lbSerQCount", "Unit includes (the number of answers)");
  u->addWidget(UpDownSerQCount, 1, 0);
  u->addWidget(lbSerQCount, 1, 1, 1, 3);
  lbNextQuestion = NewLabel(unit, "lbNextQuestion", "After hiding... Show Lexidrill again throught");
  u->addWidget(lbNextQuestion, 2, 0, 1, 4);
  UpDownMin = NewUpDown(unit, "edMin", "UpDownMin", PauseMinutesRange.Min, PauseMinutesRange.Max, true);
  lbMin = NewLabel(unit, "lbMin", "Minutes");
  UpDownSec = NewUpDown(unit, "edSec", "UpDownSec", PauseSecondsRange.Min, PauseSecondsRange.Max, true);
  lbSec = NewLabel(unit, "lbSec", "Seconds");
  u->addWidget(UpDownMin, 3, 0);
  u->addWidget(lbMin, 3, 1);
  u->addWidget(UpDownSec, 3, 2);
  u->addWidget(lbSec, 3, 3);
  u->setColumnStretch(3, 1);
  page->addWidget(unit);
  page->addStretch();

  // Every spin box reports changes directly; the unit check box goes through cbIntervalClick,
  // which also tracks them.
  for (QSpinBox* s : {UpDownQCount, UpDownACount, UpDownSerQCount, UpDownMin, UpDownSec})
    connect(s, &QSpinBox::valueChanged, this, &TOptions::TrackChanges);
  connect(cbInterval, &QCheckBox::toggled, this, &TOptions::cbIntervalClick);
}

void TOptions::BuildSoundPage(QWidget* Page) {
  auto* page = new QVBoxLayout(Page);
  // One row per sound event, with three columns: state, event name and file.
  sgSound = new QTableWidget(SoundCount, 3, Page);
  sgSound->setObjectName("sgSound");
  sgSound->setHorizontalHeaderLabels({"", "Sound event", "Wav - file"});
  sgSound->verticalHeader()->hide();
  sgSound->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
  sgSound->horizontalHeader()->setMinimumSectionSize(16);
  sgSound->setColumnWidth(0, 24);
  sgSound->setColumnWidth(1, 106);
  sgSound->setColumnWidth(2, 394);
  sgSound->setSelectionBehavior(QAbstractItemView::SelectRows);
  sgSound->setSelectionMode(QAbstractItemView::SingleSelection);
  // Cells are never edited in place; only the buttons and the context menu change them.
  sgSound->setEditTriggers(QAbstractItemView::NoEditTriggers);
  sgSound->setItemDelegateForColumn(0, new TSoundStateDelegate(sgSound));
  const int rowHeight = 20;
  sgSound->verticalHeader()->setDefaultSectionSize(rowHeight);
  for (int r = 0; r < SoundCount; ++r) {
    // Every cell gets an item up front, so the later item(r, c) calls always find one.
    for (int c = 0; c < 3; ++c) sgSound->setItem(r, c, new QTableWidgetItem);
    sgSound->item(r, 1)->setText(QString::fromStdString(SoundEventName(r)));
  }
  // The design widths suit a smaller font than ours: the event names must
  // fit, and all 15 rows show below the header without scrolling.
  sgSound->resizeColumnToContents(1);
  // Example: if the names need 120 pixels the column becomes 128; if they need 90 it stays at the
  // design width of 106.
  sgSound->setColumnWidth(1, qMax(106, sgSound->columnWidth(1) + 8));
  const int frame = 2 * sgSound->frameWidth();
  // The height is the header plus 20 pixels per row plus both frame edges, so every row shows and
  // the scroll bar can stay off.
  sgSound->setFixedHeight(sgSound->horizontalHeader()->sizeHint().height() + SoundCount * rowHeight + frame);
  // The file column gets at least its design width of 394, and stretching the last section gives
  // it any extra width.
  sgSound->setMinimumWidth(sgSound->columnWidth(0) + sgSound->columnWidth(1) + 394 + frame);
  sgSound->horizontalHeader()->setStretchLastSection(true);
  sgSound->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A current row exists from the start, so the buttons act on the first sound until another row
  // is picked.
  sgSound->setCurrentCell(0, 0);
  page->addWidget(sgSound);

  auto* row = new QHBoxLayout;
  cbSoundON = NewCheckBox(Page, "cbSoundON", "Enable");
  btSelect = NewButton(Page, "btSelect", "Browse...");
  btPlay = NewButton(Page, "btPlay", "Play");
  btOnOff = NewButton(Page, "btOnOff", "On/off");
  row->addWidget(cbSoundON);
  row->addStretch();
  row->addWidget(btSelect);
  row->addWidget(btPlay);
  row->addWidget(btOnOff);
  page->addLayout(row);

  PopupMenu1 = new QMenu(sgSound);
  PopupMenu1->setObjectName("PopupMenu1");
  connect(PopupMenu1->addAction("&Play"), &QAction::triggered, this, &TOptions::btPlayClick);
  connect(PopupMenu1->addAction("&On/Off"), &QAction::triggered, this, &TOptions::btOnOffClick);
  connect(PopupMenu1->addAction("&Browse"), &QAction::triggered, this, &TOptions::btSelectClick);
  sgSound->setContextMenuPolicy(Qt::CustomContextMenu);
  // A scroll area reports the click in viewport coordinates, so the viewport maps it to the
  // screen.
  connect(sgSound, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& At) { PopupMenu1->popup(sgSound->viewport()->mapToGlobal(At)); });

  // A double click plays the row's sound.
  connect(sgSound, &QTableWidget::cellDoubleClicked, this, &TOptions::btPlayClick);
  // The extra row and column arguments of the signal are dropped; the caption follows the new
  // current row.
  connect(sgSound, &QTableWidget::currentCellChanged, this, &TOptions::SetOnOffCaption);
  connect(btPlay, &QPushButton::clicked, this, &TOptions::btPlayClick);
  connect(btOnOff, &QPushButton::clicked, this, &TOptions::btOnOffClick);
  connect(btSelect, &QPushButton::clicked, this, &TOptions::btSelectClick);
  connect(cbSoundON, &QCheckBox::toggled, this, &TOptions::cbSoundONClick);
}

void TOptions::BuildInterfacePage(QWidget* Page) {
  auto* page = new QVBoxLayout(Page);

  auto* looks = new QGroupBox("Fonts and Colors", Page);
  auto* l = new QGridLayout(looks);
  for (int32_t g = 0; g < ColorGroupCount; ++g) {
    // The panels sit in two columns of three: row g % 3, column g / 3. For example, group 4 goes
    // to row 1, column 1.
    auto* p = new TBevelPanel(ColorGroupName(g), looks);
    p->setObjectName(PanelNames[g]);
    p->setMinimumWidth(150);
    FPanels[g] = p;
    l->addWidget(p, g % 3, g / 3);
    // A click selects the panel's group; moving the mouse over a panel redraws the bevels with
    // that panel as the hovered one.
    connect(p, &TBevelPanel::MouseDown, this, [this, g] { SelectColorGroup(g); });
    connect(p, &TBevelPanel::MouseMoved, this, [this, g] { RefreshPanelLook(g); });
  }
  auto* side = new QVBoxLayout;
  cbColorGroup = new QComboBox(looks);
  cbColorGroup->setObjectName("cbColorGroup");
  btSetFont = NewButton(looks, "btSetFont", "Font");
  btSetBackGround = NewButton(looks, "btSetBackGround", "Background");
  auto* blinks = new QHBoxLayout;
  lbBlinks = NewLabel(looks, "lbBlinks", "Blink effects ");
  UpDownBlinks = NewUpDown(looks, "edBlinks", "UpDownBlinks", BlinkCountRange.Min, BlinkCountRange.Max, true);
  blinks->addWidget(lbBlinks);
  blinks->addWidget(UpDownBlinks);
  side->addWidget(cbColorGroup);
  side->addWidget(btSetFont);
  side->addWidget(btSetBackGround);
  side->addLayout(blinks);
  side->addStretch();
  // The side controls span the three panel rows in column 2.
  l->addLayout(side, 0, 2, 3, 1);
  page->addWidget(looks);

  auto* controls = new QGroupBox("Controls", Page);
  auto* c = new QGridLayout(controls);
  cbMainMenuOff = NewCheckBox(controls, "cbMainMenuOff", "Hide Main Menu");
  cbStatusOff = NewCheckBox(controls, "cbStatusOff", "Hide Status Bar");
  cbHKEnabled = NewCheckBox(controls, "cbHKEnabled", "Quick Call Key ");
  edHK = new QLineEdit("edHK", controls);
  edHK->setObjectName("edHK");
  // The text is set only by edHKKeyDown; key presses reach it through the event filter.
  edHK->setReadOnly(true);
  edHK->setToolTip("Use letter charactest and modifiers Ctrl, Alt, Shift");
  edHK->installEventFilter(this);
  c->addWidget(cbMainMenuOff, 0, 0);
  c->addWidget(cbStatusOff, 1, 0);
  c->addWidget(cbHKEnabled, 0, 1);
  c->addWidget(edHK, 0, 2);
  page->addWidget(controls);
  page->addStretch();

  // activated fires only for the user's own choice; SelectColorGroup calls ColorGroupChange
  // itself.
  connect(cbColorGroup, &QComboBox::activated, this, &TOptions::ColorGroupChange);
  connect(btSetFont, &QPushButton::clicked, this, &TOptions::btSetFontClick);
  connect(btSetBackGround, &QPushButton::clicked, this, &TOptions::btSetBackGroundClick);
  connect(UpDownBlinks, &QSpinBox::valueChanged, this, &TOptions::TrackChanges);
  connect(cbMainMenuOff, &QCheckBox::toggled, this, &TOptions::TrackChanges);
  connect(cbStatusOff, &QCheckBox::toggled, this, &TOptions::TrackChanges);
  connect(cbHKEnabled, &QCheckBox::toggled, this, &TOptions::cbHKEnabledClick);
  // Each new key shown in edHK counts as a change.
  connect(edHK, &QLineEdit::textChanged, this, &TOptions::TrackChanges);
}

bool TOptions::NeedsNewExamination() const {
  // True once defaults have been loaded, or when an Apply has left the answer count or NextUnKnown
  // different from their values at opening.
  return FDefaults ||
         (FApplied && (Settings.CurAnswersCount != FOpenedAnswersCount || Settings.NextUnKnown != FOpenedNextUnKnown));
}

// ---------------------------------------------------------------- the fields

// In the order the controls are loaded: the blink counts after the looks (the
// group change shows them), the call-up key after its check box.
const std::vector<TOptionField>& TOptions::Fields() {
  // The list is built once and shared by every dialog; each call receives the dialog it works on.
  static const std::vector<TOptionField> fields = {
      ControlField(&TSettings::IntervalPresent, &TOptions::cbInterval),
      ControlField(&TSettings::IntervalMin, &TOptions::UpDownMin),
      ControlField(&TSettings::IntervalSec, &TOptions::UpDownSec),
      ControlField(&TSettings::IntervalQCount, &TOptions::UpDownSerQCount),
      ControlField(&TSettings::CurAnswersCount, &TOptions::UpDownACount),
      ControlField(&TSettings::MaxQCount, &TOptions::UpDownQCount),
      ControlField(&TSettings::MainMenuOff, &TOptions::cbMainMenuOff),
      ControlField(&TSettings::StatusOff, &TOptions::cbStatusOff),
      // The six colour groups: held by the dialog, shown by the sample panels.
      {[](TOptions& O, const TOptionsSnapshot& S) {
         O.FLooks = S.Looks;
         // The sample panels are repainted from the copied looks.
         O.ShowLooks();
       },
       [](TOptions& O, TOptionsSnapshot& S) { S.Looks = O.FLooks; },
       [](const TOptionsSnapshot& A, const TOptionsSnapshot& B) { return A.Looks == B.Looks; },
       [](const TOptionsSnapshot& S, TSettings& To) { WriteLooks(S.Looks, To); }},
      ControlField(&TSettings::SoundON, &TOptions::cbSoundON),
      // The sounds: a grid row each, "On" or "Off" and the file with its folder tag.
      {[](TOptions& O, const TOptionsSnapshot& S) {
         for (int i = 0; i < SoundCount; ++i)
           O.SetSoundRow(i, S.Values.Sounds[i].Enabled ? "On" : "Off", PathToFolderTag(S.Values.Sounds[i].FileName));
       },
       [](TOptions& O, TOptionsSnapshot& S) {
         for (int i = 0; i < SoundCount; ++i) {
           // Any state text other than OnText reads back as disabled, and the shown file is turned
           // back into a full path.
           S.Values.Sounds[i].Enabled = O.sgSound->item(i, 0)->text() == OnText;
           S.Values.Sounds[i].FileName = FolderTagToPath(O.sgSound->item(i, 2)->text().toStdString());
         }
       },
       [](const TOptionsSnapshot& A, const TOptionsSnapshot& B) { return A.Values.Sounds == B.Values.Sounds; },
       [](const TOptionsSnapshot& S, TSettings& To) { To.Sounds = S.Values.Sounds; }},
      // The blink counts of groups 3 to 5: held by the dialog, the up-down
      // shows the selected group's.
      {[](TOptions& O, const TOptionsSnapshot& S) {
         // All three counts are copied first; ColorGroupChange then puts the selected group's
         // count into the up-down.
         for (size_t i = 0; i < BlinkSettings.size(); ++i) O.FBlinks[i] = S.Values.*BlinkSettings[i];
         O.ColorGroupChange();
       },
       [](TOptions& O, TOptionsSnapshot& S) {
         // FBlinks only learns the up-down's value here, so every TrackChanges also updates the
         // dialog's own state. Example: with group 3 selected and the up-down at 5, FBlinks[0]
         // becomes 5.
         if (HasBlinks(O.FColorGroup)) O.FBlinks[O.FColorGroup - FirstBlinkGroup] = O.UpDownBlinks->value();
         for (size_t i = 0; i < BlinkSettings.size(); ++i)
           S.Values.*BlinkSettings[i] = static_cast<int16_t>(O.FBlinks[i]);
       },
       [](const TOptionsSnapshot& A, const TOptionsSnapshot& B) {
         return std::all_of(BlinkSettings.begin(), BlinkSettings.end(),
                            [&](auto Setting) { return A.Values.*Setting == B.Values.*Setting; });
       },
       [](const TOptionsSnapshot& S, TSettings& To) {
         for (auto setting : BlinkSettings) To.*setting = S.Values.*setting;
       }},
      ControlField(&TSettings::HotKeyEnabled, &TOptions::cbHKEnabled),
      // The call-up key, as edHK took it; a stored key that is no letter is
      // not taken, and Apply then keeps the key but drops the modifiers.
      {[](TOptions& O, const TOptionsSnapshot& S) {
         const int32_t m = S.Values.HotKeyModifiers;
         // When the key is not a letter, edHKKeyDown returns false and FHotKeyKey and
         // FHotKeyModifiers keep their previous values.
         O.edHKKeyDown(S.Values.HotKeyVirtualKey, m & HotKeyCtrl, m & HotKeyShift, m & HotKeyAlt);
       },
       [](TOptions& O, TOptionsSnapshot& S) {
         S.Values.HotKeyModifiers = O.FHotKeyModifiers;
         S.Values.HotKeyVirtualKey = O.FHotKeyKey;
       },
       [](const TOptionsSnapshot& A, const TOptionsSnapshot& B) {
         return A.Values.HotKeyModifiers == B.Values.HotKeyModifiers &&
                A.Values.HotKeyVirtualKey == B.Values.HotKeyVirtualKey;
       },
       [](const TOptionsSnapshot& S, TSettings& To) {
         To.HotKeyModifiers = 0;
         // When the key is 0 or less, To.HotKeyVirtualKey keeps its present value and only the
         // modifiers are cleared.
         if (S.Values.HotKeyVirtualKey > 0) {
           To.HotKeyVirtualKey = S.Values.HotKeyVirtualKey;
           To.HotKeyModifiers = S.Values.HotKeyModifiers;
         }
       }},
  };
  return fields;
}

// ---------------------------------------------------------------- loading

void TOptions::SetSoundRow(int Row, const std::string& State, const std::string& ShownFile) {
  sgSound->item(Row, 0)->setText(QString::fromStdString(State));
  sgSound->item(Row, 2)->setText(QString::fromStdString(ShownFile));
}

void TOptions::LoadControls() {
  // The snapshot is read from Settings and not from FOpened, so this also shows the defaults
  // written by btDefaultClick.
  const TOptionsSnapshot stored = SnapshotFromSettings(Settings);
  for (const TOptionField& f : Fields()) f.Show(*this, stored);
  // toggled fires only when a check box actually changes, so these calls make the enabled states
  // match even when the loaded value equals the old one.
  cbHKEnabledClick();
  cbIntervalClick();
  cbSoundONClick();
  SetOnOffCaption();
}

void TOptions::ShowLooks() {
  // Repaints every panel, because a font change can also change the twin group.
  for (int32_t g = 0; g < ColorGroupCount; ++g) SetPanelLook(FPanels[g], FLooks[g].Font, FLooks[g].Background);
}

// ---------------------------------------------------------------- tracking

TOptionsSnapshot TOptions::SnapshotFromControls() {
  // Starting from FOpened means any part no field reads keeps its opened value and never shows up
  // as a change.
  TOptionsSnapshot s = FOpened;
  for (const TOptionField& f : Fields()) f.Read(*this, s);
  return s;
}

bool SameOptions(const TOptionsSnapshot& A, const TOptionsSnapshot& B) {
  const auto& fields = TOptions::Fields();
  // The snapshots are the same only when every field agrees.
  return std::all_of(fields.begin(), fields.end(), [&](const TOptionField& f) { return f.Same(A, B); });
}

// Apply is enabled exactly while the controls differ from the last stored state.
void TOptions::TrackChanges() { btSave->setEnabled(!SameOptions(SnapshotFromControls(), FOpened)); }

// ---------------------------------------------------------------- enabling

void TOptions::cbHKEnabledClick() {
  // The key field is usable only while the call-up key is enabled.
  edHK->setEnabled(cbHKEnabled->isChecked());
  TrackChanges();
}

void TOptions::cbIntervalClick() {
  const bool on = cbInterval->isChecked();
  // All the unit controls follow the check box.
  for (QWidget* w : std::initializer_list<QWidget*>{UpDownSerQCount, lbSerQCount, lbNextQuestion, lbMin, lbSec,
                                                    UpDownMin, UpDownSec})
    w->setEnabled(on);
  TrackChanges();
}

void TOptions::cbSoundONClick() {
  const bool on = cbSoundON->isChecked();
  // Without sound, the grid and its buttons are disabled; the Enable box itself stays usable.
  for (QWidget* w : std::initializer_list<QWidget*>{sgSound, btPlay, btOnOff, btSelect}) w->setEnabled(on);
  TrackChanges();
}

// ---------------------------------------------------------------- call-up key

bool TOptions::eventFilter(QObject* Watched, QEvent* Event) {
  // A letter typed into edHK is the call-up key: it must reach the field
  // even when a page mnemonic (Alt+T, Alt+S, Alt+I) or another shortcut
  // would take it.
  if (Watched == edHK && Event->type() == QEvent::ShortcutOverride &&
      IsHotKeyLetter(static_cast<QKeyEvent*>(Event)->key())) {
    // Accepting the override makes Qt deliver the letter as a key press to edHK instead of
    // triggering the shortcut.
    Event->accept();
    return true;
  }
  if (Watched == edHK && Event->type() == QEvent::KeyPress) {
    auto* k = static_cast<QKeyEvent*>(Event);
    const Qt::KeyboardModifiers m = k->modifiers();
    // Letters are consumed here; any other key returns false and reaches the read-only field as
    // usual.
    return edHKKeyDown(k->key(), m.testFlag(Qt::ControlModifier), m.testFlag(Qt::ShiftModifier),
                       m.testFlag(Qt::AltModifier));
  }
  return QDialog::eventFilter(Watched, Event);
}

bool TOptions::edHKKeyDown(int Key, bool Ctrl, bool Shift, bool Alt) {
  // A key that is not a letter changes nothing and is not consumed.
  if (!IsHotKeyLetter(Key)) return false;
  // Example: Ctrl+Shift+K gives HotKeyCtrl | HotKeyShift with key K.
  FHotKeyModifiers = (Ctrl ? HotKeyCtrl : 0) | (Shift ? HotKeyShift : 0) | (Alt ? HotKeyAlt : 0);
  FHotKeyKey = Key;
  edHK->setText(QString::fromStdString(HotKeyText(FHotKeyModifiers, Key)));
  TrackChanges();
  return true;
}

// ---------------------------------------------------------------- colour groups

void TOptions::SelectColorGroup(int32_t Group) {
  cbColorGroup->setCurrentIndex(Group);
  ColorGroupChange();
}

void TOptions::ColorGroupChange() {
  // The group changes before the up-down moves: its change would otherwise
  // store the new group's count as the count of the group being left.
  FColorGroup = qMax(0, cbColorGroup->currentIndex());
  const bool blinks = HasBlinks(FColorGroup);
  UpDownBlinks->setEnabled(blinks);
  lbBlinks->setEnabled(blinks);
  // Groups without blinks show 0 in a disabled up-down. The value change runs TrackChanges, whose
  // Read stores the count only for groups that have blinks.
  UpDownBlinks->setValue(blinks ? FBlinks[FColorGroup - FirstBlinkGroup] : 0);
  RefreshPanelLook();
}

// The selected panel looks sunk on both bevels, the hovered one loses its outer bevel, and the
// rest look raised. Only panels other than the selected one show the hand cursor.
void TOptions::RefreshPanelLook(int32_t Hovered) {
  for (int32_t g = 0; g < ColorGroupCount; ++g) {
    TBevelPanel* p = FPanels[g];
    if (g == FColorGroup)
      p->SetBevels(bvLowered, bvLowered);
    else if (g == Hovered)
      p->SetBevels(bvNone, bvRaised);
    else
      p->SetBevels(bvLowered, bvRaised);
    p->setCursor(g == FColorGroup ? Qt::ArrowCursor : Qt::PointingHandCursor);
  }
}

void TOptions::btSetFontClick() {
  TPanelLook& look = FLooks[FColorGroup];
  QFont font = QFontOf(look.Font);
  QColor color = FontColorOf(look.Font);
  // Cancelling the font dialog leaves the look unchanged and records no change.
  if (!FontDialog().Execute(this, font, color)) return;
  TakeQFont(font, look.Font);
  look.Font.Color = ColorValueOf(color, look.Font.Color);
  // Active and Correct Answer share one font; each keeps its own colour.
  const int32_t twin = FColorGroup == cgActiveAnswer    ? cgCorrectAnswer
                       : FColorGroup == cgCorrectAnswer ? cgActiveAnswer
                                                        : -1;
  if (twin >= 0) {
    const TColor keep = FLooks[twin].Font.Color;
    FLooks[twin].Font = look.Font;
    FLooks[twin].Font.Color = keep;
  }
  ShowLooks();
  TrackChanges();
}

void TOptions::btSetBackGroundClick() {
  TPanelLook& look = FLooks[FColorGroup];
  QColor color = WinColor(look.Background);
  // Cancelling the colour dialog leaves the background unchanged.
  if (!ColorDialog().Execute(this, color)) return;
  look.Background = ColorValueOf(color, look.Background);
  ShowLooks();
  TrackChanges();
}

// ---------------------------------------------------------------- sounds

void TOptions::btPlayClick() {
  const int r = sgSound->currentRow();
  // Without a current row there is nothing to play.
  if (r < 0) return;
  PlaySoundFile(FolderTagToPath(sgSound->item(r, 2)->text().toStdString()), false);
}

void TOptions::btOnOffClick() {
  const int r = sgSound->currentRow();
  if (r < 0) return;
  QTableWidgetItem* state = sgSound->item(r, 0);
  // The text flips between On and Off; any other text becomes On.
  state->setText(state->text() == OnText ? OffText : OnText);
  TrackChanges();
  SetOnOffCaption();
}

void TOptions::btSelectClick() {
  const int r = sgSound->currentRow();
  if (r < 0) return;
  // If the file dialog is cancelled, the row stays unchanged.
  if (!ExecuteFileDialog(FFileDialog, fkSound, true, "Open Sound File")) return;
  // A chosen file always turns its row on and is played once straight away.
  SetSoundRow(r, "On", FFileDialog.FileName);
  btPlayClick();
  TrackChanges();
  SetOnOffCaption();
}

void TOptions::SetOnOffCaption() {
  const int r = sgSound->currentRow();
  // With no current row the caption names both actions.
  if (r < 0)
    btOnOff->setText("Turn on/off");
  else
    btOnOff->setText(sgSound->item(r, 0)->text() == OnText ? "Turn off" : "Turn on");
}

// ---------------------------------------------------------------- apply, defaults, closing

void TOptions::btSaveClick() {
  const TOptionsSnapshot edited = SnapshotFromControls();
  // Every field writes its part into the live settings, in list order.
  for (const TOptionField& f : Fields()) f.Store(edited, Settings);
  // The new baseline is read back from Settings, so adjustments made by Store, such as dropped
  // hot-key modifiers, count as the applied state; TrackChanges then disables Apply.
  FOpened = SnapshotFromSettings(Settings);
  TrackChanges();
  FApplied = true;
}

void TOptions::btDefaultClick() {
  // The defaults are shown, then applied at once, and FDefaults makes NeedsNewExamination return
  // true.
  SetDefaultSettings();
  LoadControls();
  btSaveClick();
  FDefaults = true;
}

void TOptions::reject() {
  // The question is asked only when there are unapplied changes; the dialog closes whatever the
  // answer.
  if (btSave->isEnabled() && AskApplyChanges()) btSaveClick();
  QDialog::reject();
}

bool ExecuteOptions(QWidget* Owner, TFileDialog& FileDialog, TSmartDict* Dict) {
  TOptions dialog(Owner, FileDialog, Dict);
  dialog.exec();
  // The caller uses the result to decide whether to start a new examination.
  return dialog.NeedsNewExamination();
}
