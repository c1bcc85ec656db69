// Times the analysis window on one file, as a user meets it: opening it until
// the window has painted its results, leaving the first row out until painted
// again, one cell typed anew the same way, that edit undone; then the
// process's peak memory.
// On Qt's offscreen platform the paint is done as on a screen, into an image.
// Prints "open_ms leave_out_ms edit_ms undo_ms peak_KiB" for large_files.sh, and
// saves a picture of the window at the end when asked, to look at by hand.
//   analyse_open_bench FILE [PICTURE.png]
#include <AnalyseForm.h>
#include <MeasurementTable.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPixmap>

#include <cstdio>
#include <string>

namespace {

// What the window shows once every queued step (the plot's first build
// included) has run and it has painted.
void Painted(QWidget& window) {
    QApplication::processEvents();
    QApplication::processEvents();
    window.repaint();
}

long PeakKib() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:")) return line.mid(6).trimmed().split(' ').front().toLong();
    return -1;
}

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: analyse_open_bench FILE [PICTURE.png]\n");
        return 2;
    }
    analyse::AnalyseForm form;
    form.show();
    Painted(form);

    QElapsedTimer timer;
    timer.start();
    form.OpenFile(QString::fromLocal8Bit(argv[1]));
    Painted(form);
    const qint64 open = timer.restart();

    form.Table().SetInFit(0, false);
    Painted(form);
    const qint64 leaveOut = timer.restart();

    // The k of its neighbour: a value of the series, which the fits take in their stride.
    const QString typed = QString::fromStdString(form.Table().Rows()[2].rate);
    form.Table().SetCell(1, analyse::MeasurementTable::RateColumn, typed);
    Painted(form);
    const qint64 edit = timer.restart();

    form.Table().UndoStack().undo();
    Painted(form);
    const qint64 undo = timer.elapsed();

    if (argc == 3 && !form.grab().save(QString::fromLocal8Bit(argv[2]))) std::fprintf(stderr, "picture not saved\n");
    std::printf("%lld %lld %lld %lld %ld\n", static_cast<long long>(open), static_cast<long long>(leaveOut),
                static_cast<long long>(edit), static_cast<long long>(undo), PeakKib());
    return 0;
}
