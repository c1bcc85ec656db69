// The floor for any Qt Widgets program on this system: an empty window of our
// window's size, with nothing of ours in it. Measured beside the peers, it shows
// how much of our start-up time and memory is the toolkit's own.
#include <QApplication>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Leeres Qt-Fenster");
    window.resize(600, 400);
    window.show();
    return application.exec();
}
