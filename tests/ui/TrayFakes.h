// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Scripted tray, call-up key and pause timer for the window tests.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/HotKey.h"
#include "platform/Tray.h"
#include "ui/TrayController.h"

// The icon counts as shown only when constructed as available; Add returns that, so the controller
// can act as if no tray exists.
class TFakeTray final : public TTray {
 public:
  explicit TFakeTray(bool Available = true) : FAvailable(Available) {}
  bool Add(const std::string& Tip) override {
    FShown = FAvailable;
    this->Tip = Tip;
    ++Adds;
    return FShown;
  }
  void SetTip(const std::string& NewTip) override { Tip = NewTip; }
  void Remove() override {
    FShown = false;
    ++Removes;
  }
  bool IsShown() const override { return FShown; }
  void SetMenu(const std::vector<TTrayMenuItem>& NewItems) override { Items = NewItems; }

  // OnLeftPress comes from TTray; while it is empty, a press does nothing.
  void LeftPress() {
    if (OnLeftPress) OnLeftPress();
  }
  // Runs the menu entry of that name; false when there is none.
  bool Choose(const std::string& Name) {
    // Items without an Action, such as the separator, are skipped, so they can never be chosen.
    for (auto& item : Items)
      if (item.Name == Name && item.Action) {
        item.Action();
        return true;
      }
    return false;
  }

  std::string Tip;
  std::vector<TTrayMenuItem> Items;
  int Adds = 0, Removes = 0;

 private:
  bool FAvailable;
  bool FShown = false;
};

class TFakeHotKey final : public THotKey {
 public:
  bool Register(uint32_t Modifiers, uint32_t VirtualKey) override {
    Calls.push_back("register " + std::to_string(Modifiers) + " " + std::to_string(VirtualKey));
    // Registration fails when Taken is set or IsValidHotKey rejects the pair; each call is logged
    // either way.
    FRegistered = !Taken && IsValidHotKey(Modifiers, VirtualKey);
    return FRegistered;
  }
  void Unregister() override {
    Calls.push_back("unregister");
    FRegistered = false;
  }
  bool IsRegistered() const override { return FRegistered; }
  void Press() {
    if (OnPressed) OnPressed();
  }

  bool Taken = false;
  std::vector<std::string> Calls;

 private:
  bool FRegistered = false;
};

class TFakePauseTimer final : public TPauseTimer {
 public:
  // Every duration is kept in order, so a test can check both how many starts there were and the
  // milliseconds each asked for.
  void Start(int64_t Ms) override {
    Running = true;
    Starts.push_back(Ms);
  }
  void Stop() override { Running = false; }
  void Fire() {
    if (Running && OnTimeout) {
      // Running is cleared before the callback, so a Start made inside OnTimeout stays running,
      // and a Fire coming again from within does nothing.
      Running = false;
      OnTimeout();
    }
  }

  bool Running = false;
  std::vector<int64_t> Starts;
};
