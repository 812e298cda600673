// The progress dialog of long work.
#include "ui/dialogs/progress_dialog.h"

#include "foundation/globals.h"
#include "ui/drop_shadow.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QPointer>
#include <QtGui/QMovie>
#include <QtWidgets/QGraphicsDropShadowEffect>
#include <QtWidgets/QLabel>
#include <QtWidgets/QProgressBar>

#include <cstdlib>

namespace {
// One animation for every progress dialog of the run; the application object owns it. It is made again when the
// data folder has moved since, so that it never plays from a file that is no longer the one in use.
QMovie* sharedAnimation()
{
    static QPointer<QMovie> movie;
    QString path = baseFolder(DUDA_APP_DATA);
    path = path.isEmpty() ? QStringLiteral("progress.gif") : path + QStringLiteral("/progress.gif");
    if (movie && movie->fileName() != path) {
        movie->stop();
        movie->deleteLater();
        movie = nullptr;
    }
    if (!movie)
        movie = new QMovie(path, QByteArray(), QCoreApplication::instance());
    return movie;
}
}  // namespace

ProgressDialog::ProgressDialog(QWidget* parent, int max)
    : BaseDialog(parent, 580, 260, QString(), QString(), QString(), QString(), QString(), 0), m_max(max)
{
    auto* header = new QLabel(tr("PLEASE WAIT"), m_panel);
    header->setObjectName(QStringLiteral("dialog_header"));
    header->setGeometry(60, 20, 200, 20);

    m_stepLabel = new QLabel(m_panel);
    m_stepLabel->setObjectName(QStringLiteral("progress_label"));
    // Over the bar and the tip, so the three share one centre line.
    m_stepLabel->setGeometry(20, 65, 540, 30);
    m_stepLabel->setAlignment(Qt::AlignCenter);

    if (max != 0) {
        m_progressBar = new QProgressBar(m_panel);
        m_progressBar->setObjectName(QStringLiteral("progress_bar"));
        m_progressBar->setGeometry(20, 95, 540, 30);
        m_progressBar->setAlignment(Qt::AlignCenter);
        m_progressBar->setRange(0, max);
        m_progressBar->setValue(0);
    } else {
        m_animationLabel = new QLabel(m_panel);
        m_animationLabel->setObjectName(QStringLiteral("progress_animation"));
        m_animationLabel->setGeometry(20, 95, 540, 30);
        m_animationLabel->setAlignment(Qt::AlignCenter);
        QMovie* movie = sharedAnimation();
        if (movie && movie->isValid()) {
            m_animationLabel->setMovie(movie);
            m_animationLabel->show();
            movie->start();
            m_frameCount = movie->frameCount();
        }
    }

    m_hintLabel = new QLabel(g_CurrentHint, m_panel);
    m_hintLabel->setObjectName(QStringLiteral("hint_text"));
    m_hintLabel->setGeometry(20, 135, 540, 100);
    m_hintLabel->setWordWrap(true);
    m_hintLabel->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    m_panel->setGraphicsEffect(makeDropShadow());
}

void ProgressDialog::UpdateProgress(int step, QString desc)
{
    m_stepLabel->setText(desc);
    m_hintLabel->setText(g_CurrentHint);
    // A bar repaints itself at once when its value moves, and every repaint composes the shadows under it again:
    // it moves by fiftieths of its range and to its ends, and its repaint waits for the event loop's next run
    // (pumpProgressEvents), which the work's steps pace, like the texts' above.
    if (!m_progressBar)
        return;
    const int shown = m_progressBar->value();
    if (step != shown && (step <= 0 || step >= m_max || std::abs(step - shown) * 50 >= m_max)) {
        m_progressBar->setUpdatesEnabled(false);
        m_progressBar->setValue(step);
        m_progressBar->setUpdatesEnabled(true);  // asks for the repaint the value's move held back
    }
}
