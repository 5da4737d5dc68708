// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "engine/ItemStack.h"

#include <algorithm>
#include <cstring>

// A zero item size is refused because every push and pop copies ItemSize bytes; the constructor is
// protected, so the stack is built with new here.
std::unique_ptr<TItemStack> TItemStack::Create(uint16_t ItemSize) {
  if (ItemSize == 0) return nullptr;
  return std::unique_ptr<TItemStack>(new TItemStack(ItemSize));
}

// Growing once here means a new stack already reports a capacity of Step, 64, before any push.
TItemStack::TItemStack(uint16_t ItemSize) : FItemSize(ItemSize) { Grow(); }

// The capacity rises by exactly Step, while the bytes at least double: with 8-byte items, going
// from capacity 128 to 192 needs 1536 bytes, but a 1024-byte buffer grows to 2048.
void TItemStack::Grow() {
  FCapacity += Step;
  size_t Need = static_cast<size_t>(FCapacity) * FItemSize;
  if (FData.size() < Need) FData.resize(std::max(Need, FData.size() * 2));
}

// Only more than Step free slots shrink the capacity, and then straight down to the count: 10
// items in 128 slots leave 118 free, so the capacity becomes 10; an empty stack falls back to one
// step.
void TItemStack::Shrink() {
  if (!ShrinkEnabled || FCapacity - FCount <= Step) return;
  FCapacity = FCount;
  if (FCount == 0) Grow();
  // Give memory back only when far above what the capacity needs.
  size_t Need = static_cast<size_t>(FCapacity) * FItemSize;
  if (FData.size() > 4 * Need) {
    FData.resize(2 * Need);
    FData.shrink_to_fit();
  }
}

bool TItemStack::Push(const void* Item) {
  if (!Item) return false;
  if (FCount == FCapacity) Grow();
  std::memcpy(FData.data() + static_cast<size_t>(FCount) * FItemSize, Item, FItemSize);
  ++FCount;
  return true;
}

bool TItemStack::Pop(void* Item) {
  if (!Item || FCount == 0) return false;
  --FCount;
  std::memcpy(Item, FData.data() + static_cast<size_t>(FCount) * FItemSize, FItemSize);
  // Shrink runs after the count has dropped, so it measures the free slots against the items that
  // remain.
  Shrink();
  return true;
}

TItemStack& HiddenForms() {
  static std::unique_ptr<TItemStack> Stack = TItemStack::Create(sizeof(void*));
  return *Stack;
}

TItemStack& LevelStack() {
  static std::unique_ptr<TItemStack> Stack = TItemStack::Create(sizeof(int32_t));
  return *Stack;
}

namespace {
// Created with the program, before any window exists.
[[maybe_unused]] const bool SharedStacksReady = (HiddenForms(), LevelStack(), true);
}  // namespace

// The pointer value itself is the item: its sizeof(void*) bytes are copied from the local Form.
bool PushForm(void* Form) { return HiddenForms().Push(&Form); }

void* PopForm() {
  void* Form = nullptr;
  return HiddenForms().Pop(&Form) ? Form : nullptr;
}

bool PushInt(int32_t Value) { return LevelStack().Push(&Value); }

// A stored 0 and an empty stack both give 0 here.
int32_t PopInt() {
  int32_t Value = 0;
  return LevelStack().Pop(&Value) ? Value : 0;
}

// The flag stays as set after the call and governs every later pop of LevelStack.
int32_t PopIntShrink(bool Shrink) {
  LevelStack().ShrinkEnabled = Shrink;
  return PopInt();
}
