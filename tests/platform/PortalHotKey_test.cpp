// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The portal's call-up key against a small fake portal on a private session
// bus (a dbus-daemon of the test's own): the session, the shortcut asked for,
// activation, release, a refusal and a bus without any portal.
#include "platform/qt/PortalHotKey.h"

#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QProcess>
#include <QTest>

#include "platform/qt/PortalShortcut.h"

namespace {

// Object path the fake portal serves. Request and session handles are built below it.
const QString DesktopPath = "/org/freedesktop/portal/desktop";

// A session bus of the test's own.
class TPrivateBus {
 public:
  // --print-address makes the daemon write its bus address as its first output line. If the daemon
  // does not start or print within ten seconds, Address stays empty and SetUp stops the test.
  TPrivateBus() {
    FDaemon.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (FDaemon.waitForStarted(10000) && FDaemon.waitForReadyRead(10000))
      Address = QString::fromUtf8(FDaemon.readLine()).trimmed();
  }
  // Stops the private daemon so each fixture leaves no bus behind.
  ~TPrivateBus() {
    FDaemon.terminate();
    FDaemon.waitForFinished(5000);
  }
  QString Address;

 private:
  QProcess FDaemon;
};

// The portal's GlobalShortcuts interface as far as the call-up key uses it.
class TFakePortal final : public QDBusVirtualObject {
 public:
  // Registers the D-Bus types for the shortcut list first, so BoundList can be sent inside a
  // variant.
  explicit TFakePortal(QDBusConnection Bus) : FBus(Bus) { RegisterPortalShortcutTypes(); }
  QString introspect(const QString&) const override { return {}; }
  // Every member called is recorded in order, so tests can check the sequence. Anything other than
  // the three handled calls returns false and is left unhandled.
  bool handleMessage(const QDBusMessage& M, const QDBusConnection&) override {
    Calls << M.member();
    // The caller's unique bus name, e.g. ":1.5", becomes "1_5": the colon is dropped and the dots
    // turn into underscores, which is the form used in request and session paths.
    const QString sender = M.service().mid(1).replace('.', '_');
    if (M.member() == "CreateSession") {
      const QVariantMap options = qdbus_cast<QVariantMap>(M.arguments().at(0));
      // The session path is built from the sender and the client's own session_handle_token, so
      // Activated signals can name it.
      Session = DesktopPath + "/session/" + sender + "/" + options.value("session_handle_token").toString();
      // Response code 1 refuses the session; 0 accepts it.
      Respond(M, options.value("handle_token").toString(), RefuseSession ? 1 : 0, {{"session_handle", Session}});
      return true;
    }
    if (M.member() == "BindShortcuts") {
      // Argument 1 is the array of (id, properties) structures. It is read element by element from
      // the raw D-Bus argument.
      const QDBusArgument shortcuts = M.arguments().at(1).value<QDBusArgument>();
      shortcuts.beginArray();
      QList<QPair<QString, QVariantMap>> asked;
      while (!shortcuts.atEnd()) {
        QString id;
        QVariantMap props;
        shortcuts.beginStructure();
        shortcuts >> id >> props;
        shortcuts.endStructure();
        asked.append({id, props});
      }
      shortcuts.endArray();
      Asked = asked;
      // The options are the fourth argument. Their handle_token names the Request object the
      // answer is signalled on.
      const QVariantMap options = qdbus_cast<QVariantMap>(M.arguments().at(3));
      Respond(M, options.value("handle_token").toString(), 0, {{"shortcuts", QVariant::fromValue(BoundList(asked))}});
      return true;
    }
    if (M.member() == "Close") {
      // Close needs only an empty reply; tests see that it happened through Calls.
      FBus.send(M.createReply());
      return true;
    }
    return false;
  }
  // Emits Activated for any session path and shortcut id, including ones the client never asked
  // for.
  void Activate(const QString& Session, const QString& Id) {
    QDBusMessage s = QDBusMessage::createSignal(DesktopPath, "org.freedesktop.portal.GlobalShortcuts", "Activated");
    // The arguments are the session handle, the shortcut id, a timestamp and empty options.
    s << QVariant::fromValue(QDBusObjectPath(Session)) << Id << qulonglong(1) << QVariantMap();
    FBus.send(s);
  }

  QStringList Calls;
  QString Session;
  QList<QPair<QString, QVariantMap>> Asked;
  // When set before CreateSession, the session response carries code 1.
  bool RefuseSession = false;

 private:
  // The shortcuts given back: those asked for, with a trigger description.
  static QList<TPortalShortcut> BoundList(const QList<QPair<QString, QVariantMap>>& Asked) {
    QList<TPortalShortcut> bound;
    // Each preferred_trigger is sent back as trigger_description, as if every shortcut were
    // granted as asked.
    for (const auto& s : Asked) bound.append({s.first, {{"trigger_description", s.second.value("preferred_trigger")}}});
    return bound;
  }
  // Answers in two steps, as the portal does. The method reply carries the Request object path,
  // then a Response signal on that path carries the code and results.
  void Respond(const QDBusMessage& Call, const QString& Token, uint Response, const QVariantMap& Results) {
    const QString sender = Call.service().mid(1).replace('.', '_');
    const QString request = DesktopPath + "/request/" + sender + "/" + Token;
    FBus.send(Call.createReply(QVariant::fromValue(QDBusObjectPath(request))));
    QDBusMessage r = QDBusMessage::createSignal(request, "org.freedesktop.portal.Request", "Response");
    r << Response << Results;
    FBus.send(r);
  }
  QDBusConnection FBus;
};

class PortalHotKeyTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(Bus.Address.isEmpty()) << "dbus-daemon did not start (Debian package dbus-daemon)";
    // Two named connections join the same private bus, one serving the fake portal and one for the
    // client. Every message therefore passes through the daemon.
    PortalBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(Bus.Address, "fake-portal"));
    ClientBus = std::make_unique<QDBusConnection>(QDBusConnection::connectToBus(Bus.Address, "client"));
    ASSERT_TRUE(PortalBus->isConnected() && ClientBus->isConnected());
    Portal = std::make_unique<TFakePortal>(*PortalBus);
  }
  // The object is unregistered before the portal is destroyed, so the connection no longer refers
  // to it. Both named connections are then dropped so the next test can reuse the names.
  void TearDown() override {
    PortalBus->unregisterObject(DesktopPath, QDBusConnection::UnregisterTree);
    Portal.reset();
    QDBusConnection::disconnectFromBus("fake-portal");
    QDBusConnection::disconnectFromBus("client");
  }
  // Kept out of SetUp so a test can first try the key with no portal on the bus.
  void OfferPortal() {
    // SubPath lets the same object also receive calls addressed to paths below DesktopPath.
    ASSERT_TRUE(PortalBus->registerVirtualObject(DesktopPath, Portal.get(), QDBusConnection::SubPath));
    ASSERT_TRUE(PortalBus->registerService("org.freedesktop.portal.Desktop"));
  }

  TPrivateBus Bus;
  std::unique_ptr<QDBusConnection> PortalBus, ClientBus;
  std::unique_ptr<TFakePortal> Portal;
};

TEST(PortalTrigger, IsWrittenInTheNotationThePortalTakes) {
  // Modifiers are written CTRL, ALT, SHIFT in that order, whatever the bits, and the letter is
  // lowercased.
  EXPECT_EQ(PortalTrigger(hmControl | hmAlt, 'Z'), "CTRL+ALT+z");
  EXPECT_EQ(PortalTrigger(hmShift, 'A'), "SHIFT+a");
  EXPECT_EQ(PortalTrigger(hmControl | hmShift | hmAlt, 'K'), "CTRL+ALT+SHIFT+k");
}

TEST_F(PortalHotKeyTest, BindsTheCallUpKeyAndTakesItsActivations) {
  OfferPortal();
  TPortalHotKey key(*ClientBus);
  int pressed = 0;
  key.OnPressed = [&] { ++pressed; };
  // Register only sends the request; the binding completes later, hence the wait.
  EXPECT_TRUE(key.Register(hmControl | hmAlt, 'Z'));
  ASSERT_TRUE(QTest::qWaitFor([&] { return key.IsRegistered(); }, 10000));
  // CreateSession must precede BindShortcuts.
  EXPECT_EQ(Portal->Calls, (QStringList{"CreateSession", "BindShortcuts"}));
  ASSERT_EQ(Portal->Asked.size(), 1);
  EXPECT_EQ(Portal->Asked[0].first, "call-up");
  EXPECT_EQ(Portal->Asked[0].second.value("preferred_trigger").toString(), "CTRL+ALT+z");
  EXPECT_FALSE(Portal->Asked[0].second.value("description").toString().isEmpty());

  Portal->Activate(Portal->Session, "call-up");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pressed == 1; }, 10000));
  // Another shortcut or another session is not ours.
  Portal->Activate(Portal->Session, "other");
  // A session path that is not the client's.
  Portal->Activate(DesktopPath + "/session/x/y", "call-up");
  // Only this activation counts. Signals arrive in order, so once pressed reaches 2 the two before
  // it have been handled and ignored.
  Portal->Activate(Portal->Session, "call-up");
  ASSERT_TRUE(QTest::qWaitFor([&] { return pressed == 2; }, 10000));
  QTest::qWait(100);
  EXPECT_EQ(pressed, 2);

  // Released: the session is closed and its activations do nothing.
  const QString session = Portal->Session;
  // Unregister clears the state at once; the Close call reaches the portal later.
  key.Unregister();
  EXPECT_FALSE(key.IsRegistered());
  ASSERT_TRUE(QTest::qWaitFor([&] { return Portal->Calls.contains("Close"); }, 10000));
  Portal->Activate(session, "call-up");
  QTest::qWait(200);
  EXPECT_EQ(pressed, 2);
}

TEST_F(PortalHotKeyTest, ARefusedSessionOrNoPortalLeavesTheKeyOffQuietly) {
  // No portal is offered yet, so nothing on the bus answers CreateSession.
  TPortalHotKey none(*ClientBus);
  EXPECT_TRUE(none.Register(hmControl | hmAlt, 'Z'));  // asked; nobody answers but the bus
  QTest::qWait(300);
  EXPECT_FALSE(none.IsRegistered());
  EXPECT_FALSE(none.Register(hmControl, '5'));  // no letter: not even asked

  OfferPortal();
  Portal->RefuseSession = true;
  TPortalHotKey refused(*ClientBus);
  // Register still returns true, because the refusal arrives later in the Response signal.
  EXPECT_TRUE(refused.Register(hmShift, 'Q'));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Portal->Calls.contains("CreateSession"); }, 10000));
  QTest::qWait(200);
  EXPECT_FALSE(refused.IsRegistered());
  // After a refused session no shortcuts are asked for.
  EXPECT_FALSE(Portal->Calls.contains("BindShortcuts"));
}

}  // namespace
