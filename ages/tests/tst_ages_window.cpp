/*
 * Checks how the ages window looks and behaves on screen: its settings, each control's place and
 * font, the focus order, the picture with the colour around it, and the printed lines. Most checks
 * compare window images with each other or with the picture decoded separately, limited to
 * rectangles where the outcome is known. Geometry is expected in pixels, as the form description's
 * lengths divided by 15. Where two images must be equal, a further check often shows that they
 * could have differed.
 */
#include "AgesWindow.h"
#include "Colours.h"
#include "FormProbe.h"

#include <QApplication>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QTest>

namespace {

// The picture as the program embeds it, decoded apart from the window.
QImage decodedPicture()
{
    return QImage(QStringLiteral(":/ages/mother-and-daughter.jpg")).convertToFormat(QImage::Format_RGB32);
}

// Parts of the client area over which no control lies.
const QRect freeOfControls[] = {
    QRect(0, 0, 730, 72),      // above the labels of the boxes
    QRect(546, 0, 184, 548),   // right of everything
    QRect(122, 354, 424, 194), // below the statement, right of the buttons
};

}  // namespace

class AgesWindowTest : public QObject {
    Q_OBJECT
private slots:
    void windowSettings();
    void controls_data();
    void controls();
    void focusStartsOnSolveAndTabGoesRound();
    void pictureLiesUnscaledInTheCorner();
    void backColourShowsBeyondThePicture();
    void answerIsDrawnInTheForeColour();
    void answerSurvivesRepaints_data();
    void answerSurvivesRepaints();
    void labelsLieOverTheKeptText();
};

void AgesWindowTest::windowSettings()
{
    AgesWindow window;
    QVERIFY(window.isShown());
    const Form& form = window.form();
    QCOMPARE(form.windowTitle(), QStringLiteral("Задача1"));
    // 10950 / 15 = 730 and 8220 / 15 = 548.
    QCOMPARE(form.size(), QSize(730, 548));
    // 13.5 points at 96 dots per inch: 13.5 * 96 / 72 = 18.
    QCOMPARE(form.font().pixelSize(), 18);
    QCOMPARE(form.font().weight(), QFont::Normal);
    QVERIFY(!form.font().italic());
    QVERIFY(!form.font().underline());
    QVERIFY(!form.font().strikeOut());
    QVERIFY(form.drawingKept());
    // The description's WindowBackground corresponds to the palette's Base role, so the expected
    // colour follows the palette in use.
    QCOMPARE(form.foreColour(), form.palette().color(QPalette::Base));
    QCOMPARE(form.printedLines(), QStringList());
    QCOMPARE(form.textPositionY(), 0);
}

void AgesWindowTest::controls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    QTest::addColumn<int>("fontPixels");

    const int label = int(ControlKind::Label);
    const int box = int(ControlKind::TextBox);
    const int button = int(ControlKind::CommandButton);
    // From the description's 0, 6600, 1815, 615: 6600 / 15 = 440, 1815 / 15 = 121 and 615 / 15 =
    // 41. The small font's 8.25 points become 11 pixels.
    QTest::newRow("Command2") << "Command2" << button << "очистить" << QRect(0, 440, 121, 41) << 11;
    QTest::newRow("Text3") << "Text3" << box << "" << QRect(360, 160, 177, 49) << 11;
    QTest::newRow("Text2") << "Text2" << box << "" << QRect(192, 160, 153, 49) << 11;
    QTest::newRow("Text1") << "Text1" << box << "" << QRect(0, 160, 161, 49) << 11;
    QTest::newRow("Command1") << "Command1" << button << "Решить задачу" << QRect(0, 496, 121, 41) << 11;
    // The one control without a font of its own, so it has the form's 18 pixels.
    QTest::newRow("Label4") << "Label4" << label
                            << "Дочери 8 лет, а матери 38 лет. Через сколько лет мать будет старше дочери в 3 раза?"
                            << QRect(16, 280, 457, 73) << 18;
    QTest::newRow("Label3") << "Label3" << label << "Во сколько раз мать старше дочери" << QRect(368, 72, 177, 41)
                            << 11;
    QTest::newRow("Label2") << "Label2" << label << "Сколько лет матери" << QRect(192, 72, 153, 41) << 11;
    QTest::newRow("Label1") << "Label1" << label << "Сколько лет дочери" << QRect(0, 72, 161, 41) << 11;
}

void AgesWindowTest::controls()
{
    QFETCH(QString, name);
    QFETCH(int, kind);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    QFETCH(int, fontPixels);

    AgesWindow window;
    QVERIFY(window.isShown());
    // The lookup takes a plain C string; the temporary byte array behind it lives until the end of
    // this statement, which is long enough for the call.
    const Form::Control& control = window.form().control(name.toUtf8().constData());
    QCOMPARE(int(control.kind), kind);
    QCOMPARE(control.geometry, geometry);
    QCOMPARE(control.font.pixelSize(), fontPixels);
    // Compared with the form's family and not with a literal name, so the check holds whichever
    // family was chosen for both.
    QCOMPARE(control.font.family(), window.form().font().family());
    QCOMPARE(control.font.weight(), QFont::Normal);
    QVERIFY(!control.font.italic() && !control.font.underline() && !control.font.strikeOut());

    // A label is checked through its record and the window's painted pixels, while boxes and
    // buttons are checked through the Qt widgets that stand for them.
    switch (control.kind) {
    case ControlKind::Label: {
        QCOMPARE(control.caption, caption);
        QVERIFY(FormProbe::captionFits(control));
        // The window draws the caption over its picture.
        QVERIFY(FormProbe::differ(window.image(), decodedPicture(), geometry));
        break;
    }
    case ControlKind::TextBox: {
        auto* box = qobject_cast<QLineEdit*>(control.widget);
        // The cast yields null for a widget of another class, and this check then ends the test
        // before box is used.
        QVERIFY(box);  // a single-line box
        QCOMPARE(box->geometry(), geometry);
        QCOMPARE(box->font().pixelSize(), fontPixels);
        QCOMPARE(box->text(), caption);
        break;
    }
    case ControlKind::CommandButton: {
        auto* push = qobject_cast<QPushButton*>(control.widget);
        QVERIFY(push);
        QCOMPARE(push->geometry(), geometry);
        QCOMPARE(push->font().pixelSize(), fontPixels);
        QCOMPARE(push->text(), caption);
        QVERIFY(!push->isDefault() && !push->autoDefault());
        break;
    }
    case ControlKind::Image:
        QFAIL("the ages window has no image control");
    }
}

void AgesWindowTest::focusStartsOnSolveAndTabGoesRound()
{
    AgesWindow window;
    QVERIFY(window.isShown());
    // Command1 has tab number 0, so it holds the focus at the start.
    QCOMPARE(QApplication::focusWidget(), window.form().control("Command1").widget);
    // The tab numbers are 0, 1, 2, 3 and 7; the numbers between and after belong to labels, which
    // the round passes over.
    QCOMPARE(FormProbe::tabRound(window.form()), (QStringList{"Command1", "Text1", "Text2", "Text3", "Command2"}));
}

void AgesWindowTest::pictureLiesUnscaledInTheCorner()
{
    const QImage picture = decodedPicture();
    // The picture is larger than the 730 by 548 window, so just its upper left part shows. Scaling
    // or centring it would shift the pixels in the areas compared below.
    QCOMPARE(picture.size(), QSize(1280, 1024));
    AgesWindow window;
    QVERIFY(window.isShown());
    const QImage shown = window.image();
    for (const QRect& area : freeOfControls)
        QVERIFY2(!FormProbe::differ(shown, picture, area),
                 qPrintable(QStringLiteral("at %1, %2").arg(area.x()).arg(area.y())));
}

void AgesWindowTest::backColourShowsBeyondThePicture()
{
    AgesWindow window;
    QVERIFY(window.isShown());
    // Larger than the picture by 1400 - 1280 = 120 pixels on the right and 1100 - 1024 = 76 at the
    // bottom.
    window.form().resize(1400, 1100);
    const QImage shown = window.image();
    QCOMPARE(shown.size(), QSize(1400, 1100));

    // What lay beyond the window's edges shows now, still unscaled.
    const QImage picture = decodedPicture();
    // Starts at the old lower right corner and reaches the picture's end: 730 + 550 = 1280 and 548
    // + 476 = 1024.
    QVERIFY(!FormProbe::differ(shown, picture, QRect(730, 548, 550, 476)));

    QImage back(shown.size(), QImage::Format_RGB32);
    back.fill(ColourOf(SystemColour::InactiveTitleBar, window.form().palette()));
    // The strip right of the picture over the full height; the next check takes the one below it
    // over the full width.
    QVERIFY(!FormProbe::differ(shown, back, QRect(1280, 0, 120, 1100)));
    QVERIFY(!FormProbe::differ(shown, back, QRect(0, 1024, 1400, 76)));
    // The picture's last corner must differ from the back colour, or the two strips would not show
    // where the picture ends.
    QVERIFY(FormProbe::differ(shown, back, QRect(1270, 1014, 10, 10)));
}

void AgesWindowTest::answerIsDrawnInTheForeColour()
{
    AgesWindow window;
    QVERIFY(window.isShown());
    const QImage before = window.image();
    window.solve("8", "38", "3");
    const QImage after = window.image();

    // The strokes' cores take the fore colour exactly; their edges blend with the picture.
    const QRgb fore = window.form().palette().color(QPalette::Base).rgb();
    int strokes = 0;
    for (int y = 0; y < window.lineHeight(); ++y) {
        for (int x = 0; x < after.width(); ++x) {
            // A pixel counts just if it took on the fore colour with the answer, so spots of the
            // picture that already had this colour are left out.
            if (after.pixel(x, y) == fore && before.pixel(x, y) != fore)
                ++strokes;
        }
    }
    QVERIFY2(strokes > 100, qPrintable(QString::number(strokes)));
}

void AgesWindowTest::answerSurvivesRepaints_data()
{
    QTest::addColumn<bool>("minimize");
    QTest::newRow("covered and uncovered") << false;
    QTest::newRow("minimized and restored") << true;
}

void AgesWindowTest::answerSurvivesRepaints()
{
    QFETCH(bool, minimize);
    AgesWindow window;
    QVERIFY(window.isShown());
    const QImage blank = window.image();
    window.solve("8", "38", "3");
    // Adds a refusal below the answer, so that two lines have to survive.
    window.solve("8", "20", "3");
    const QImage answered = window.image();
    const QRect lines(0, 0, window.form().width(), 2 * window.lineHeight());
    // Without visible lines the final comparison would also pass on a window that had lost them.
    QVERIFY(FormProbe::differ(blank, answered, lines));

    if (minimize) {
        window.form().showMinimized();
        // Lets the minimising be processed before the window is restored; the wait after
        // showNormal then holds until it is on screen again.
        QCoreApplication::processEvents();
        window.form().showNormal();
        QVERIFY(QTest::qWaitForWindowExposed(&window.form()));
    }
    // The row without minimising relies on this step alone.
    FormProbe::expose(window.form(), window.form().rect());
    QVERIFY(!FormProbe::differ(answered, window.image(), window.form().rect()));
}

void AgesWindowTest::labelsLieOverTheKeptText()
{
    AgesWindow window;
    QVERIFY(window.isShown());
    // Taken before any line is printed, so it shows the captions over the bare picture.
    const QImage blank = window.image();
    // Five lines: the fourth runs into the row of the boxes' labels, the fifth across it.
    for (int i = 0; i < 5; ++i)
        window.solve("8", "38", "3");
    FormProbe::expose(window.form(), window.form().rect());
    const QImage printed = window.image();

    // The lines' ink alone, to make sure it crosses the labels' ink.
    QImage ink(window.form().size(), QImage::Format_ARGB32_Premultiplied);
    ink.fill(Qt::transparent);
    {
        QPainter painter(&ink);
        painter.setFont(window.form().font());
        painter.setPen(Qt::white);
        // drawText takes the baseline and not the top, so line i is drawn at i * lineHeight plus
        // the ascent.
        const int ascent = QFontMetrics(window.form().font()).ascent();
        for (int i = 0; i < 5; ++i)
            painter.drawText(QPoint(0, i * window.lineHeight() + ascent), window.form().printedLines().at(i));
    }

    // Where a caption's stroke is dark and a line's white stroke runs beneath it,
    // the caption must stay dark; a line drawn over the labels would light it up.
    int crossed = 0;
    for (const char* name : {"Label1", "Label2", "Label3"}) {
        const QRect box = window.form().control(name).geometry;
        QVERIFY2(FormProbe::differ(blank, printed, box), name);  // the lines reach into the label's box
        // bottom() and right() of a QRect name the last row and column inside it, hence <= in both
        // loops.
        for (int y = box.top(); y <= box.bottom(); ++y) {
            for (int x = box.left(); x <= box.right(); ++x) {
                // Keeps just pixels that are dark in the caption and well covered by a line's
                // stroke. White at alpha 160 over black would give a grey of about 160, far above
                // the limit of 96 below, so a line on top of the caption could not pass for a dark
                // pixel.
                if (qGray(blank.pixel(x, y)) >= 48 || qAlpha(ink.pixel(x, y)) < 160)
                    continue;
                QVERIFY2(qGray(printed.pixel(x, y)) < 96,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(name).arg(x).arg(y)));
                // Counts the pixels that were really tested; with none, the loops would pass
                // without having compared anything.
                ++crossed;
            }
        }
    }
    QVERIFY2(crossed > 0, "no line crosses a caption's strokes, so this proves nothing");
}

QTEST_MAIN(AgesWindowTest)
#include "tst_ages_window.moc"
