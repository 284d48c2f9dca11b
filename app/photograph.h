#pragma once

#include <QImage>
#include <QLabel>

#include <future>

// The main window's photograph of finished bags, stretched to fill its
// rectangle. It shows the picture drawn for the screen's pixel ratio: the
// original at ratio 1, and above it one drawn at the size it fills on a
// screen of twice the density, so that it stays sharp instead of being
// scaled up from the original.
class Photograph : public QLabel {
    Q_OBJECT

public:
    explicit Photograph(QWidget *parent = nullptr);
    ~Photograph() override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    static QString pictureFor(qreal ratio);
    void showPictureFor(qreal ratio);

    qreal m_ratio = 0;
    QSize m_size;
    // On a high-density screen, the picture for it, decoded on another core
    // while the windows are built, ready for the first paint.
    qreal m_earlyRatio;
    std::future<QImage> m_early;
};
