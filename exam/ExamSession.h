// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The examinations run on one dictionary: the card of the question on screen,
// the counters of the running examination and the right answers of the
// current unit, and the one sequence that moves them on. A front end (the
// main window, lexidrill-cli drill) only shows what the session holds and
// hands it what the user did; the session decides what follows.
//
// The road of a question: Next draws it onto the card (first recording the
// outcome of the card before); Choose and Hint mark the card and count;
// once the front end has shown that outcome (the window blinks),
// OutcomeShown says what comes next: the same question again, the next
// question, or the pause of a complete unit. While an outcome is being shown
// (Busy) choices and hints are dropped. The outcome of every question shown
// is recorded exactly once: by the Next that follows it, at the end of the
// examination, or by Finish when the user stops early.
//
// Units run across examinations; the front end carries the count over to
// the session of another dictionary.

#include <cstdint>
#include <optional>

#include "dictionary/ExamQuestion.h"
#include "dictionary/ExamTotals.h"
#include "exam/AnswerRules.h"
#include "exam/ExamCounters.h"
#include "exam/UnitRules.h"

class TSmartDict;

enum TExamStep {
  esNothing,     // no usable dictionary: nothing changed
  esQuestion,    // the next question is on the card
  esEnded,       // the examination is over and its last outcome recorded: show the results
  esNoQuestion,  // not even a first question could be drawn: the card is cleared, nothing follows
};

// What a choice did: the sound and blink to run (Kind), whether a wrong
// variant was chosen for the first time (its panel is then disabled), and
// whether a right answer makes its question learned at the first try (the
// longer blink).
struct TChoice {
  TEffectKind Kind = ekWrong;
  bool NewlyTried = false;
  bool MakesLearned = false;
};

// The units mode as the settings give it.
struct TUnitSettings {
  bool IntervalPresent = false;  // units mode on
  int32_t IntervalQCount = 0;    // right answers per unit
};

class TExamSession {
 public:
  // Dict must outlive the session. UnitCount: right answers of the current
  // unit so far (carried over from the session of another dictionary).
  explicit TExamSession(TSmartDict& Dict, int32_t UnitCount = 0);
  TExamSession(const TExamSession&) = delete;
  TExamSession& operator=(const TExamSession&) = delete;

  // Begins an examination of Questions questions with Variants answer
  // variants each (3 to 16), every LearningPeriod-th draw preferring the
  // questions being learned. The card's outcome is not recorded. False, with
  // the card and the counters cleared, when the dictionary is not usable.
  // Next draws the first question.
  bool Begin(int32_t Questions, int32_t Variants, uint8_t LearningPeriod);
  // Records the outcome of the card on screen (when there is one), then draws
  // the next question, or ends the examination after its last question or
  // when the dictionary can give no more (RanDry).
  TExamStep Next();
  // Whether the last Next that did not give a question stopped short of the
  // examination's length because the dictionary could give no more.
  bool RanDry() const { return FRanDry; }

  // Variant Index chosen: nothing (nullopt) unless a question is shown, the
  // examination has not ended, no outcome is being shown and Index is one of
  // the variants.
  std::optional<TChoice> Choose(int Index);
  // A hint on the question shown: false (nothing changed) unless a question
  // is shown, the examination has not ended, no outcome is being shown and
  // the correct variant is not revealed yet.
  bool Hint();
  // The front end has shown the outcome of the last choice or hint: a wrong
  // choice leaves the question open (usNothing); a hint or a right answer
  // leads to the next question, or, when that right answer completes a unit,
  // to the unit's pause. The caller then calls Next (at once, or when the
  // pause ends).
  TUnitStep OutcomeShown(const TUnitSettings& Units);
  // The user stops the examination: the outcome of the question shown is
  // recorded unless it was already. Nothing else follows.
  void Finish();

  // A question is on the card (after the end too, until the next Begin).
  bool QuestionShown() const;
  // An outcome is being shown: choices and hints are dropped.
  bool Busy() const { return FBusy; }

  const TExamQuestion& Card() const { return FCard; }
  const TExamCounters& Counters() const { return FCounters; }
  // The examination's counts as recorded so far (the results window's).
  const TExamTotals& Totals() const;
  int32_t Questions() const { return FQuestions; }
  int32_t Variants() const { return FVariants; }
  int32_t UnitCount() const { return FUnitCount; }
  // The unit starts over (the units settings were changed).
  void ResetUnit() { FUnitCount = 0; }

 private:
  bool MakesLearned() const;

  TSmartDict& FDict;
  TExamQuestion FCard;
  TExamCounters FCounters;
  int32_t FQuestions = 0;
  int32_t FVariants = 5;
  int32_t FUnitCount = 0;
  TEffectKind FShowing = ekRight;  // the outcome being shown, while Busy
  bool FBusy = false;
  bool FEnded = false;    // Next ended the examination
  bool FRecorded = true;  // the card's outcome is recorded (or there is none to record)
  bool FRanDry = false;
};
