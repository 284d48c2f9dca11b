#include "photograph.h"

#include "builtinpicture.h"

#include <QGuiApplication>
#include <QPixmap>

Photograph::Photograph(QWidget *parent)
    : QLabel(parent)
    , m_earlyRatio(qApp->devicePixelRatio())
{
    // The picture for a high-density screen has four times the pixels and
    // takes a good part of start-up to decode: that is worth a core of its
    // own while the windows are built. The original is quicker to decode
    // than to hand over.
    if (m_earlyRatio > 1)
        m_early = std::async(std::launch::async, LoadBuiltInPicture, pictureFor(m_earlyRatio));
}

Photograph::~Photograph()
{
    // A picture still being decoded is waited for, not abandoned.
    if (m_early.valid())
        m_early.wait();
}

QString Photograph::pictureFor(qreal ratio)
{
    return ratio > 1 ? QStringLiteral(":/bags@2x.png") : QStringLiteral(":/bags.png");
}

void Photograph::paintEvent(QPaintEvent *event)
{
    // The window may have moved to a screen of another density.
    showPictureFor(devicePixelRatioF());
    QLabel::paintEvent(event);
}

void Photograph::showPictureFor(qreal ratio)
{
    if (ratio == m_ratio && size() == m_size)
        return;
    m_ratio = ratio;
    m_size = size();
    const bool early = m_early.valid() && pictureFor(m_earlyRatio) == pictureFor(ratio);
    const QImage original = early ? m_early.get() : LoadBuiltInPicture(pictureFor(ratio));
    // Stretched once, here, as a label with scaled contents would stretch it
    // on every change, but without keeping the original and a copy of it
    // beside the stretched picture.
    QPixmap stretched = QPixmap::fromImage(
        original.scaled(size() * ratio, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    stretched.setDevicePixelRatio(ratio);
    setPixmap(stretched);
}
