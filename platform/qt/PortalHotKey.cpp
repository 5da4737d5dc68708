// SPDX-FileCopyrightText: 2026 The Lexidrill developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/PortalHotKey.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <algorithm>

#include "platform/qt/PortalShortcut.h"

namespace {

const QString Service = QStringLiteral("org.freedesktop.portal.Desktop");
const QString DesktopPath = QStringLiteral("/org/freedesktop/portal/desktop");
const QString ShortcutsInterface = QStringLiteral("org.freedesktop.portal.GlobalShortcuts");
const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");
const QString CallUpId = QStringLiteral("call-up");
// Signals are taken by their path, which holds this program's own name or
// session: QtDBus forgets a well-known sender's owner for every connection to
// it once one of them is dropped, and the portal's signals were lost then.
const QString AnySender;

}  // namespace

// Builds the trigger in fixed order CTRL, ALT, SHIFT, then the key's lower-case letter. For
// example, Control|Shift with 'Z' gives 'Z' - 'A' + 'a' = 'z', so the result is "CTRL+SHIFT+z".
QString PortalTrigger(uint32_t Modifiers, uint32_t VirtualKey) {
  QStringList parts;
  if (Modifiers & hmControl) parts << QStringLiteral("CTRL");
  if (Modifiers & hmAlt) parts << QStringLiteral("ALT");
  if (Modifiers & hmShift) parts << QStringLiteral("SHIFT");
  parts << QString(QChar(char16_t(VirtualKey - 'A' + 'a')));  // the letter's keysym name
  return parts.join(QLatin1Char('+'));
}

TPortalHotKey::TPortalHotKey(const QDBusConnection& Bus, QObject* Parent) : QObject(Parent), FBus(Bus) {
  RegisterPortalShortcutTypes();
}

TPortalHotKey::~TPortalHotKey() { Unregister(); }

QString TPortalHotKey::RequestPath(const QString& Token) const {
  // The request path is predictable from the bus name and the handle token, which is what lets
  // CallPortal subscribe to the Response before the call is sent.
  QString sender = FBus.baseService().mid(1);  // ":1.42" gives "1_42"
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  // For example, ":1.42" with the token "lexidrill3" gives
  // "/org/freedesktop/portal/desktop/request/1_42/lexidrill3".
  return DesktopPath + QStringLiteral("/request/") + sender + QLatin1Char('/') + Token;
}

bool TPortalHotKey::Register(uint32_t Modifiers, uint32_t VirtualKey) {
  // Closes any earlier session and raises the generation first, so answers still in flight for an
  // earlier attempt are dropped.
  Unregister();
  if (!IsValidHotKey(Modifiers, VirtualKey) || !FBus.isConnected()) return false;
  FTrigger = PortalTrigger(Modifiers, VirtualKey);
  // FListening records whether the subscription succeeded, so StopListening disconnects only what
  // was connected.
  FListening = FBus.connect(AnySender, DesktopPath, ShortcutsInterface, QStringLiteral("Activated"), this,
                            SLOT(Activated(QDBusMessage)));
  // The generation in the token gives each Register its own request path; generation 2 uses
  // "lexidrill2" for both the request and the session.
  const QString token = QStringLiteral("lexidrill%1").arg(FGeneration);
  QVariantMap options{{QStringLiteral("handle_token"), token}, {QStringLiteral("session_handle_token"), token}};
  // Registration goes on in steps: CreateSession answers in SessionCreated, which calls
  // BindShortcuts, which answers in ShortcutsBound.
  CallPortal(QStringLiteral("CreateSession"), {options}, token, SLOT(SessionCreated(uint, QVariantMap)));
  return true;
}

void TPortalHotKey::CallPortal(const QString& Method, const QList<QVariant>& Arguments, const QString& Token,
                               const char* Slot) {
  // Listening before the call: the answer may come before the call returns.
  FRequest = RequestPath(Token);
  // The slot signature is kept so the same subscription can be disconnected later with identical
  // arguments.
  FSlot = Slot;
  FBus.connect(AnySender, FRequest, RequestInterface, QStringLiteral("Response"), this, Slot);
  QDBusMessage call = QDBusMessage::createMethodCall(Service, DesktopPath, ShortcutsInterface, Method);
  call.setArguments(Arguments);
  auto* watcher = new QDBusPendingCallWatcher(FBus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this,
          [this, generation = FGeneration](QDBusPendingCallWatcher* W) {
            W->deleteLater();
            // No portal, or one without this interface: no key, and nothing said.
            if (W->isError() && generation == FGeneration) StopListening();
          });
}

void TPortalHotKey::SessionCreated(uint Response, const QVariantMap& Results) {
  // Each request answers once, so its subscription is dropped first, whatever the answer is.
  FBus.disconnect(AnySender, FRequest, RequestInterface, QStringLiteral("Response"), this, FSlot);
  // Any nonzero Response, whether a refusal or a failure, ends the attempt without a message.
  if (Response != 0) {
    StopListening();
    return;
  }
  FSession = Results.value(QStringLiteral("session_handle")).toString();
  const TPortalShortcut callUp{CallUpId,
                               {{QStringLiteral("description"), QStringLiteral("Call up Lexidrill")},
                                {QStringLiteral("preferred_trigger"), FTrigger}}};
  // The "bind" suffix keeps this request's path apart from the CreateSession request of the same
  // generation.
  const QString token = QStringLiteral("lexidrill%1bind").arg(FGeneration);
  CallPortal(QStringLiteral("BindShortcuts"),
             {QVariant::fromValue(QDBusObjectPath(FSession)), QVariant::fromValue(QList<TPortalShortcut>{callUp}),
              QString(), QVariantMap{{QStringLiteral("handle_token"), token}}},
             token, SLOT(ShortcutsBound(uint, QVariantMap)));
}

void TPortalHotKey::ShortcutsBound(uint Response, const QVariantMap& Results) {
  FBus.disconnect(AnySender, FRequest, RequestInterface, QStringLiteral("Response"), this, FSlot);
  QList<TPortalShortcut> bound;
  // The list comes back as a QDBusArgument and is read through the registered operator>>. Without
  // the key the list stays empty, and the shortcut counts as not bound.
  if (Results.contains(QStringLiteral("shortcuts")))
    Results.value(QStringLiteral("shortcuts")).value<QDBusArgument>() >> bound;
  // The key counts as bound only on success, and only if the desktop's list includes call-up,
  // since it may bind fewer shortcuts than asked.
  FBound = Response == 0 &&
           std::any_of(bound.begin(), bound.end(), [](const TPortalShortcut& S) { return S.Id == CallUpId; });
}

void TPortalHotKey::Activated(const QDBusMessage& Signal) {
  // Activated(o session_handle, s shortcut_id, t timestamp, a{sv} options)
  const QList<QVariant> args = Signal.arguments();
  // Signals with fewer than the two arguments read here are ignored.
  if (args.size() < 2) return;
  const QString session = args.at(0).value<QDBusObjectPath>().path();
  const QString id = args.at(1).toString();
  // Activated signals for other sessions or other shortcut ids are dropped.
  if (!FBound || session != FSession || id != CallUpId) return;
  // Queued: the handler may open a modal window.
  QMetaObject::invokeMethod(
      this,
      [this] {
        // Checked again at delivery, because an Unregister may have run after the call was queued.
        if (FBound && OnPressed) OnPressed();
      },
      Qt::QueuedConnection);
}

void TPortalHotKey::Unregister() {
  if (!FSession.isEmpty())
    FBus.asyncCall(QDBusMessage::createMethodCall(Service, FSession, SessionInterface, QStringLiteral("Close")));
  StopListening();
}

void TPortalHotKey::StopListening() {
  if (FSlot) FBus.disconnect(AnySender, FRequest, RequestInterface, QStringLiteral("Response"), this, FSlot);
  if (FListening)
    FBus.disconnect(AnySender, DesktopPath, ShortcutsInterface, QStringLiteral("Activated"), this,
                    SLOT(Activated(QDBusMessage)));
  // The new generation makes the finish handlers of calls still pending ignore their errors, and
  // gives the next Register fresh tokens.
  ++FGeneration;
  FSession.clear();
  FRequest.clear();
  FSlot = nullptr;
  FBound = false;
  FListening = false;
}
