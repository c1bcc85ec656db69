// The window as drawn at the scale the test runs at (CTest runs it at 1, 1.5 and
// 2 through QT_SCALE_FACTOR): no label's text is cut off by its own edges or
// reaches into a neighbour, and every caption fits its button or panel.
#include "FormTest.h"
#include "GuiTestMain.h"

#include <QImage>

using namespace ui;

namespace {

// The bounding box of what differs from `background`, in logical pixels.
QRectF Ink(const QImage& image, QColor background, qreal scale) {
    QRect ink;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixelColor(x, y) != background) ink |= QRect(x, y, 1, 1);
    return QRectF(ink.topLeft() / scale, ink.size() / scale);
}

}  // namespace

class ScalingTest : public FormTest {
    Q_OBJECT

    // The label's text as drawn with room to spare around it, relative to the label.
    static QRectF InkWithRoom(TLabel* label) {
        const QSize size = label->size();
        label->resize(size + QSize(40, 20));
        const QImage drawn = label->grab().toImage();
        label->resize(size);
        return Ink(drawn, label->palette().color(QPalette::Window), drawn.devicePixelRatio());
    }

private slots:
    void initTestCase() { QVERIFY(ShowNewForm()); }
    void cleanupTestCase() { form.reset(); }

    void labelsAreNeitherClippedNorOverlapping() {
        qInfo("scale %g", form->devicePixelRatioF());
        QVERIFY(!form->findChildren<TLabel*>().isEmpty());
        for (TLabel* label : form->findChildren<TLabel*>()) {
            const QRectF ink = InkWithRoom(label);
            QVERIFY2(!ink.isEmpty(), qPrintable(label->objectName()));
            QVERIFY2(QRectF(label->rect()).contains(ink),
                     qPrintable(QString("%1 '%2' is cut off: ink %3,%4 %5x%6 in %7x%8")
                                    .arg(label->objectName(), label->text())
                                    .arg(ink.x()).arg(ink.y()).arg(ink.width()).arg(ink.height())
                                    .arg(label->width()).arg(label->height())));
            const QRectF inkInPanel = ink.translated(label->pos());
            for (QWidget* sibling : label->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (sibling == label) continue;
                const bool touches = qobject_cast<TLabel*>(sibling)
                                         ? InkWithRoom(static_cast<TLabel*>(sibling)).translated(sibling->pos())
                                               .intersects(inkInPanel)
                                         : QRectF(sibling->geometry()).intersects(inkInPanel);
                QVERIFY2(!touches, qPrintable(label->objectName() + " reaches into " + sibling->objectName()));
            }
        }
    }

    void captionsFitTheirButtonsAndPanels() {
        for (TButton* button : form->findChildren<TButton*>())
            QVERIFY2(button->fontMetrics().horizontalAdvance(button->text()) + 8 <= button->width(),
                     qPrintable(button->objectName()));
        for (TGroupBox* panel : form->findChildren<TGroupBox*>())
            QVERIFY2(panel->fontMetrics().horizontalAdvance(panel->title()) + 16 <= panel->width(),
                     qPrintable(panel->objectName()));
    }
};

ARDELVIK_GUI_TEST_MAIN(ScalingTest)
#include "ScalingTest.moc"
