#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Tallowmere Workshop"));
    window.resize(1100, 720);
    window.show();
    return app.exec();
}
