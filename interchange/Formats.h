// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The reader and writer of each format, one file each; MakeReader and
// MakeWriter (ExchangeFormat.h) choose among them.

#include <memory>

#include "interchange/ExchangeFormat.h"

std::unique_ptr<TRecordReader> NewTextReader(const TReadOptions& Options);
std::unique_ptr<TRecordWriter> NewTextWriter(const TWriteOptions& Options);
std::unique_ptr<TRecordReader> NewCsvReader(const TReadOptions& Options);
std::unique_ptr<TRecordWriter> NewCsvWriter(const TWriteOptions& Options);
std::unique_ptr<TRecordReader> NewTsvReader(const TReadOptions& Options);
std::unique_ptr<TRecordWriter> NewTsvWriter(const TWriteOptions& Options);
std::unique_ptr<TRecordReader> NewAnkiReader(const TReadOptions& Options);
std::unique_ptr<TRecordReader> NewKvtmlReader(const TReadOptions& Options);
std::unique_ptr<TRecordWriter> NewKvtmlWriter(const TWriteOptions& Options);
