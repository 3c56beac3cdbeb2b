// The floor the window's start is measured against: a Qt Widgets program
// that shows one label and nothing else. Built on its own, with Qt Widgets
// only, so no library of the application is loaded with it.

#include <QApplication>
#include <QLabel>

int main(int argc, char **argv)
{
    QApplication application(argc, argv);
    QLabel label(QStringLiteral("A minimal Qt window"));
    label.show();
    return QApplication::exec();
}
