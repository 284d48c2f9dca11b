// SPDX-FileCopyrightText: 2026 The Zarvo Kite Bag project
// SPDX-License-Identifier: MIT

#include "widgets/spokennotice.h"

using namespace std::chrono_literals;

SpokenNotice::SpokenNotice(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("SpokenNotice"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setFixedSize(0, 0);
    hide();
    // Long enough to be found again by reviewing the window, short enough
    // not to be taken for part of the page.
    m_hideLater.setSingleShot(true);
    m_hideLater.setInterval(5s);
    connect(&m_hideLater, &QTimer::timeout, this, &QWidget::hide);
}

void SpokenNotice::say(const QString &text)
{
    // Screen readers speak a notification when it appears, so one already
    // shown goes first, and the same words said twice are heard twice.
    hide();
    setAccessibleName(text);
    show();
    m_hideLater.start();
}
