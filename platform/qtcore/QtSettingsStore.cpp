// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qtcore/QtSettingsStore.h"

#include <QFile>
#include <QStandardPaths>

namespace {

// The value of a digit in Base (8 or 16), or -1.
int DigitValue(char C, int Base) {
  const int value = C >= '0' && C <= '9'   ? C - '0'
                    : C >= 'a' && C <= 'f' ? C - 'a' + 10
                    : C >= 'A' && C <= 'F' ? C - 'A' + 10
                                           : -1;
  return value < Base ? value : -1;
}

// The text of a value as the file holds it, with the quotes and escapes of
// QSettings resolved; a comma outside quotes stays text instead of making a
// list.
QString IniText(QByteArrayView Raw) {
  QString text;
  QByteArray run;  // UTF-8 bytes not yet added to text
  for (qsizetype i = 0; i < Raw.size(); ++i) {
    const char c = Raw[i];
    if (c == '"') continue;  // quotes only group
    if (c != '\\' || i + 1 == Raw.size()) {
      run += c;
      continue;
    }
    const char e = Raw[++i];
    const int base = e == 'x' ? 16 : DigitValue(e, 8) >= 0 ? 8 : 0;
    if (base == 0) {
      static const QByteArray codes("a\ab\bf\fn\nr\rt\tv\v");
      const qsizetype at = codes.indexOf(e);
      run += at >= 0 && at % 2 == 0 ? codes[at + 1] : e;  // \" \' \? \\ stand for themselves
      continue;
    }
    // \x and hexadecimal digits, or \ and octal digits: one UTF-16 code unit
    if (base == 8) --i;
    char16_t unit = 0;
    while (i + 1 < Raw.size() && DigitValue(Raw[i + 1], base) >= 0)
      unit = static_cast<char16_t>(unit * base + DigitValue(Raw[++i], base));
    text += QString::fromUtf8(run);
    run.clear();
    text += QChar(unit);
  }
  return text + QString::fromUtf8(run);
}

}  // namespace

TQtSettingsStore::TQtSettingsStore(const QString& Path) : Store(Path, QSettings::IniFormat) {}

QString TQtSettingsStore::DefaultPath() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Kelvane/Lexidrill.ini";
}

std::optional<std::string> TQtSettingsStore::ReadString(const std::string& Name) {
  const QVariant v = Store.value(QString::fromStdString(Name));
  // Hand-written text with a comma ("out, final.txt") reads as a list: the
  // value is the text of its line. "@Variant(...)" is no value of ours.
  if (v.typeId() == QMetaType::QStringList) return RawText(Name);
  if (!v.isValid() || v.typeId() != QMetaType::QString) return std::nullopt;
  return v.toString().toStdString();
}

std::optional<std::string> TQtSettingsStore::RawText(const std::string& Name) const {
  QFile file(Store.fileName());
  if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
  const QByteArray key = QByteArray::fromStdString(Name);
  bool topLevel = true;  // before any section, or in [General]
  while (!file.atEnd()) {
    const QByteArray line = file.readLine().trimmed();
    if (line.startsWith('[')) {
      topLevel = line == "[General]";
      continue;
    }
    const qsizetype equals = line.indexOf('=');
    if (topLevel && equals > 0 && line.left(equals).trimmed() == key)
      return IniText(QByteArrayView(line).sliced(equals + 1).trimmed()).toStdString();
  }
  return std::nullopt;
}

void TQtSettingsStore::WriteString(const std::string& Name, const std::string& Value) {
  Store.setValue(QString::fromStdString(Name), QString::fromStdString(Value));
}

std::vector<std::string> TQtSettingsStore::SubKeys() {
  std::vector<std::string> keys;
  for (const QString& g : Store.childGroups()) keys.push_back(g.toStdString());
  return keys;
}

void TQtSettingsStore::DeleteKey() { Store.clear(); }

bool TQtSettingsStore::Flush() {
  Store.sync();
  return Store.status() == QSettings::NoError;
}
