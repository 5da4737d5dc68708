// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/About.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>
#include <functional>
#include <memory>

#include "LexidrillBuild.h"
#include "settings/CommandLine.h"
#include "settings/Sounds.h"
#include "ui/SettingsLook.h"

namespace {

// A line of text that acts when it is clicked, shown like a link.
class TClickLine final : public QLabel {
 public:
  TClickLine(const QString& Text, QWidget* Parent, std::function<void()> OnClick)
      : QLabel(Text, Parent), FOnClick(std::move(OnClick)) {
    setCursor(Qt::PointingHandCursor);
    QFont f = font();
    f.setUnderline(true);
    setFont(f);
    SetColorPair(this, QPalette::WindowText, 0xC00000u, QPalette::Window, 0x80000004u);  // blue on the window
  }

 protected:
  void mouseReleaseEvent(QMouseEvent* Event) override {
    QLabel::mouseReleaseEvent(Event);
    // The base handler runs first. The action fires only for a left-button release inside the
    // label, so pressing and then dragging off the line does nothing.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint())) FOnClick();
  }

 private:
  std::function<void()> FOnClick;
};

}  // namespace

QString ProgramVersion() { return QString::fromLatin1(LexidrillVersion); }

TAboutBox::TAboutBox(QWidget* Owner, const char* Name, const QString& Title) : QDialog(Owner) {
  setObjectName(Name);
  setWindowTitle(Title);
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
  auto* layout = new QVBoxLayout(this);
  // SetFixedSize keeps the dialog exactly as large as its contents, so the lines that derived
  // constructors add after this constructor still enlarge it.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  layout->setContentsMargins(24, 16, 24, 12);
  layout->setSpacing(6);

  auto* name = new QLabel("Lexidrill", this);
  name->setObjectName("lbProgram");
  QFont f = name->font();
  f.setBold(true);
  f.setPixelSize(28);
  name->setFont(f);
  name->setAlignment(Qt::AlignCenter);
  layout->addWidget(name);
  // Lines go into this nested layout, which sits between the program name and the OK button. Lines
  // that AddLine and AddClickableLine add later, from derived constructors, therefore still land
  // above the button, which is added first.
  FLines = new QVBoxLayout;
  FLines->setSpacing(6);
  layout->addLayout(FLines);
  // Version and licence come first in both boxes, before each derived constructor's own lines.
  AddLine("lbVersion", "Version " + ProgramVersion());
  AddLine("lbLicence", "Free software under the GNU General Public License, version 3 or later");

  layout->addSpacing(8);
  auto* ok = new QPushButton("OK", this);
  ok->setObjectName("OKButton");
  ok->setDefault(true);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
  layout->addWidget(ok, 0, Qt::AlignCenter);
}

void TAboutBox::AddLine(const char* Name, const QString& Text) {
  auto* l = new QLabel(Text, this);
  l->setObjectName(Name);
  l->setAlignment(Qt::AlignCenter);
  FLines->addWidget(l);
}

void TAboutBox::AddClickableLine(const char* Name, const QString& Text, int Sound) {
  // Sound is captured by value, so each line keeps the event it was given and plays it on every
  // click.
  auto* l = new TClickLine(Text, this, [Sound] { PlayEventSound(Sound, false); });
  l->setObjectName(Name);
  l->setAlignment(Qt::AlignCenter);
  FLines->addWidget(l);
}

void TAboutBox::showEvent(QShowEvent* Event) {
  QDialog::showEvent(Event);
  // FGreeted makes the About sound play only on the first show of this box, not on later shows of
  // the same object.
  if (FGreeted) return;
  FGreeted = true;
  PlayEventSound(seAbout, false);
}

TFormKelvaneAbout::TFormKelvaneAbout(QWidget* Owner) : TAboutBox(Owner, "FormKelvaneAbout", "About Kelvane") {
  AddLine("lbDescription", "A multiple-choice drill for word pairs");
  AddLine("lbMaker", "Made by Kelvane");
  AddClickableLine("lbContact", "Write to the author", seAuthor);
}

TLexidrillAbout::TLexidrillAbout(QWidget* Owner) : TAboutBox(Owner, "LexidrillAbout", "About Lexidrill") {
  AddLine("lbDescription", "A multiple-choice drill for word pairs");
  AddClickableLine("lbContact", "Write to the author", seAuthor);
  AddClickableLine("lbCredit1", QString("Built with Qt ") + qVersion(), seCredit1);
  AddClickableLine("lbCredit2", "Sounds played by libcanberra", seCredit2);
}

TAboutBox* NewAboutBox(QWidget* Owner) {
  // Silent mode gets the program's own box, which lists the credit lines; otherwise the maker's
  // box is used.
  if (IsSilentMode()) return new TLexidrillAbout(Owner);
  return new TFormKelvaneAbout(Owner);
}

void ShowAboutBox(QWidget* Owner) {
  // NewAboutBox returns a new object, so the unique_ptr deletes the box once the modal exec
  // returns. Deleting a QObject also takes it out of Owner's children.
  std::unique_ptr<TAboutBox> box(NewAboutBox(Owner));
  box->exec();
}
