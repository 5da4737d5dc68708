// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/QtSingleInstance.h"

#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QThread>

namespace {
const QByteArray ActivateRequest = "activate\n";
}

TQtSingleInstance::TQtSingleInstance(const QString& LockPath, int LookupMs)
    : Lock(std::make_unique<QLockFile>(LockPath)), LookupMs(LookupMs) {
  // Only a lock whose owner is gone is stale; the running copy may run for
  // days without touching its lock file.
  Lock->setStaleLockTime(0);
}

TQtSingleInstance::~TQtSingleInstance() { Unlock(); }

QString TQtSingleInstance::DefaultLockPath() {
  QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  // When the platform gives no runtime folder, the temporary folder holds the lock file.
  if (dir.isEmpty()) dir = QDir::tempPath();
  return dir + "/Kelv.Check.Instance.Of.Lexidrill";
}

bool TQtSingleInstance::TryLock() {
  // A lock this object already holds counts as success, so calling TryLock twice is harmless.
  if (Lock->isLocked()) return true;
  // A timeout of 0 makes one attempt without waiting.
  if (Lock->tryLock(0)) return true;
  // Only another copy holding the lock stops us; a runtime folder we cannot
  // write must not keep the program from starting.
  return Lock->error() != QLockFile::LockFailedError;
}

void TQtSingleInstance::Unlock() {
  if (Lock->isLocked()) Lock->unlock();
}

bool TQtSingleInstance::IsLocked() const { return Lock->isLocked(); }

bool TQtSingleInstance::ActivateRunningCopy(const std::string& Title) {
  const QString name = WindowChannelName(QString::fromStdString(Title));
  QElapsedTimer timer;
  timer.start();
  for (;;) {
    QLocalSocket socket;
    socket.connectToServer(name);
    if (socket.waitForConnected(100)) {
      socket.write(ActivateRequest);
      // True means only that the whole request was written within 500 ms; the running copy's
      // handling is not awaited.
      const bool sent = socket.waitForBytesWritten(500);
      socket.disconnectFromServer();
      return sent;
    }
    // The time is checked after an attempt, so even a LookupMs of 0 makes one attempt; otherwise
    // an attempt is made about every 100 ms.
    if (timer.elapsed() >= LookupMs) return false;
    QThread::msleep(100);
  }
}

QString WindowChannelName(const QString& Title) {
  // The user id keeps different users' copies on one machine apart; a title T with uid 1000 gives
  // "T-1000".
  return Title + "-" + QString::number(static_cast<qulonglong>(getuid()));
}

TWindowChannel::TWindowChannel(QObject* Parent) : QObject(Parent) {
  connect(&Server, &QLocalServer::newConnection, this, &TWindowChannel::Accept);
}

bool TWindowChannel::Publish(const QString& Title, std::function<void()> OnActivate) {
  Unpublish();
  Activate = std::move(OnActivate);
  const QString name = WindowChannelName(Title);
  // Removes a socket file left by a copy that died, which would otherwise make listen fail.
  QLocalServer::removeServer(name);
  // Restricts the socket to the current user.
  Server.setSocketOptions(QLocalServer::UserAccessOption);
  return Server.listen(name);
}

void TWindowChannel::Unpublish() {
  if (Server.isListening()) Server.close();
}

void TWindowChannel::Accept() {
  // Drains every pending connection; each socket deletes itself once the client disconnects.
  while (QLocalSocket* socket = Server.nextPendingConnection()) {
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
      // Only whole lines are read, and partial data waits for the next readyRead. Each exact
      // request line calls Activate once, and other lines are ignored.
      while (socket->canReadLine())
        if (socket->readLine() == ActivateRequest && Activate) Activate();
    });
  }
}
