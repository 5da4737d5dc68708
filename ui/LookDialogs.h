// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The font and colour choosers of the configuration dialog. Windows ask
// through FontDialog() and ColorDialog(); the program's choosers are the Qt
// dialogs, tests install scripted ones.

#include <QColor>
#include <QDialog>
#include <QFont>

class QFontDialog;
class QLabel;
class QWidget;

class TFontDialog {
 public:
  virtual ~TFontDialog() = default;
  // Starts with Font and Color; on OK both hold the choice and true returns.
  virtual bool Execute(QWidget* Parent, QFont& Font, QColor& Color) = 0;
};

class TColorDialog {
 public:
  virtual ~TColorDialog() = default;
  // Starts with Color; on OK it holds the choice and true returns.
  virtual bool Execute(QWidget* Parent, QColor& Color) = 0;
};

// The face a font chooser shows for Family: Family itself when the machine
// has it, otherwise the face that stands in for it ("MS Sans Serif" is
// drawn in a sans face of the machine).
QString ShownFamily(const QString& Family);
// What a chooser that showed ShownFamily(Stored) returns for Chosen: a
// stand-in kept by the user keeps the stored face, so OK without a change
// changes nothing.
QString ChosenFamily(const QString& Stored, const QString& Chosen);

// The program's font chooser: Qt's font dialog, which has no text colour,
// with a colour button beside it. It starts on the style of the given font
// (a face without a "Normal" style must not start on an oblique one), OK
// without a change gives that font back as it was, and Esc anywhere in it
// cancels.
class TFontChooser : public QDialog {
  Q_OBJECT
 public:
  TFontChooser(QWidget* Parent, const QFont& Font, const QColor& Color);
  // What OK gives.
  QFont ChosenFont() const;
  QColor ChosenColor() const { return FColor; }

  QFontDialog* Fonts;

 private:
  void PaintSwatch();

  QFont FStart;      // the font asked for
  QFont FShownFont;  // what the font dialog showed of it at first
  QColor FColor;
  QLabel* FSwatch;
};

// The process-wide choosers; nullptr puts the Qt dialogs back.
TFontDialog& FontDialog();
void SetFontDialog(TFontDialog* Dialog);
TColorDialog& ColorDialog();
void SetColorDialog(TColorDialog* Dialog);
