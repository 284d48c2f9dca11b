// One label in one window: what any Qt Widgets program pays to start.
// With ZARVO_EXIT_AFTER_FIRST_PAINT=1 it quits once the window has painted.

#include <QApplication>
#include <QLabel>
#include <QPaintEvent>
#include <QTimer>

class PaintOnceLabel : public QLabel
{
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!painted && qEnvironmentVariableIntValue("ZARVO_EXIT_AFTER_FIRST_PAINT") == 1)
            QTimer::singleShot(0, qApp, &QCoreApplication::quit);
        painted = true;
    }

private:
    bool painted = false;
};

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    PaintOnceLabel label(QStringLiteral("Zarvo Kite Bag"));
    label.setWindowTitle(QStringLiteral("startup-minimal"));
    label.setMinimumSize(235, 40);
    label.show();
    return app.exec();
}
