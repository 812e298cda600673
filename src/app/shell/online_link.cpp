// OnlineLink: building the online client, ticking it and passing its answers on.
#include "app/shell/online_link.h"

#include "app/start/online_account.h"
#include "foundation/globals.h"
#include "foundation/trace_log.h"
#include "services/base_folders.h"
#include "services/season_upload.h"
#include "sim/season_change.h"
#include "ui/online/online_client.h"

#include <QtCore/QTimer>

// Owns the online client and lends it to the rest of the program through ONLINE_BACKEND. start()
// builds it at most once, a 500 ms timer drives it, and its listener turns state changes into
// connected() and readable answers into outcome(). start() and startTicking() may come in either
// order, because tick() does nothing until there is a client.
OnlineLink::OnlineLink(QObject* parent) : QObject(parent) {}

OnlineLink::~OnlineLink()
{
    // Cleared before m_client is destroyed, so that the global does not dangle; a backend set by
    // someone else is left alone.
    if (ONLINE_BACKEND == m_client.get())
        ONLINE_BACKEND = nullptr;
}

void OnlineLink::startTicking()
{
    if (!m_timer) {
        m_timer = new QTimer(this);
        connect(m_timer, &QTimer::timeout, this, &OnlineLink::tick);
    }
    m_timer->start(500);
}

void OnlineLink::tick()
{
    if (m_client)
        m_client->Tick();
}

void OnlineLink::start()
{
    const QString folder = baseFolder(DUDA_PREF_DATA);
    const QString address = onlineServiceAddress(folder);
    if (address.isEmpty() || m_client)
        return;
    m_client = std::make_unique<OnlineClient>(address, folder);
    ONLINE_BACKEND = m_client.get();
    // Static because it is handed over by address and must outlive this call.
    static OnlineSeasonReporter seasonReporter;
    setSeasonScoreReporter(&seasonReporter);
    m_client->AddListener([this](ONLINE_BACKEND_LISTENER_ACTIONS action) {
        if (g_trace_mode)
            writeTraceLine(QStringLiteral("online backend"),
                           action == ONLINE_BACKEND_STATE_CHANGED ? QStringLiteral("listener: state changed")
                                                                  : QStringLiteral("listener: response added"));
        if (action == ONLINE_BACKEND_STATE_CHANGED) {
            emit connected();
            return;
        }
        // Every answer the user should read reaches the start screen, refusals included.
        const QString text =
            m_client->responses().isEmpty() ? QString() : onlineOutcomeText(m_client->responses().last());
        // An answer without text for the user, or an empty list of responses, emits nothing.
        if (!text.isEmpty())
            emit outcome(text);
    });
}
