// One program's window on a real X server with a window manager, driven and
// looked at from outside as a person at the screen would: xdotool moves the
// mouse, types and iconifies; the screen itself is read back for what is shown.
//
// The program is named by FORMS_PROGRAM and found at FORMS_PROGRAM_PATH, the
// icons it embeds are in FORMS_PROGRAM_ICONS; the screenshots go to
// FORMS_SCREENSHOTS.

#include "Fonts.h"
#include "FormProbe.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <cmath>
#include <cstdlib>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace {

constexpr int Timeout = 10000;  // milliseconds, for anything the test waits for

struct Entry {
    QRect box;  // in pixels, from the top-left corner of the client area
    const char* text;
};

struct Program {
    const char* name;
    const char* caption;
    QSize client;
    bool drawingKept;
    FontSpec font;  // the window's, in which the answers are drawn
    QRgb foreColour;  // the answers' colour, as this platform's palette has it
    std::vector<Entry> problem;  // the statement's own numbers
    QRect solveButton;
    std::vector<const char*> answer;  // the lines that solve draws for them
    // A control that the answer lines reach once enough of them are drawn, and
    // the bare strip beside it in the same rows, which they cross.
    QRect frontControl;
    QRect besideFrontControl;
};

const std::vector<Program>& programs()
{
    static const std::vector<Program> all{
        {"ages", "Задача1", {730, 548}, true, {"MS Sans Serif", 13.5, 204}, qRgb(255, 255, 255),
         {{{0, 160, 161, 49}, "8"}, {{192, 160, 153, 49}, "38"}, {{360, 160, 177, 49}, "3"}},
         {0, 496, 121, 41},
         {"Через 7 лет дочери будет 15 лет, а матери 45 лет"},
         {0, 160, 161, 49}, {161, 160, 31, 49}},
        {"cage", "Form1", {838, 582}, false, {"MS Sans Serif", 18, 204}, qRgb(0, 0, 0),
         {{{32, 160, 129, 49}, "35"}, {{232, 160, 121, 49}, "94"}},
         {40, 408, 161, 41},
         {"Фазанов -  23 , кроликов -  12 "},
         {32, 160, 129, 49}, {161, 160, 71, 49}},
        // Its answers never reach a text box, which lie far right, but they do
        // reach the clear button below the picture.
        {"tickets", "Form1", {788, 566}, false, {"MS Sans Serif", 13.5, 204}, qRgb(0, 0, 0),
         {{{504, 264, 113, 33}, "100"}, {{672, 264, 89, 33}, "3400"}, {{512, 392, 113, 41}, "30"},
          {{664, 392, 113, 41}, "40"}},
         {368, 504, 137, 57},
         {"Билетов по 30 руб. - 60 штук", "Билетов по 40 руб. - 40 штук"},
         {16, 504, 137, 49}, {153, 504, 215, 49}},
        {"nuts", "Form1", {834, 668}, false, {"MS Sans Serif", 18, 204}, qRgb(255, 255, 255),
         {{{0, 208, 145, 41}, "11"}, {{192, 208, 145, 41}, "12"}, {{400, 208, 145, 41}, "13"}},
         {592, 304, 209, 57},
         {"У мальчиков всего 18 орехов"},
         {0, 208, 145, 41}, {145, 208, 47, 41}},
    };
    return all;
}

const Program* programUnderTest()
{
    const QByteArray name = qgetenv("FORMS_PROGRAM");
    for (const Program& program : programs()) {
        if (name == program.name)
            return &program;
    }
    return nullptr;
}

// Runs a tool to its end; its output, or nothing when it failed.
std::optional<QString> run(const QString& tool, const QStringList& arguments)
{
    QProcess process;
    process.start(tool, arguments);
    if (!process.waitForFinished(Timeout)) {
        qWarning() << tool << arguments << "did not finish";
        process.kill();
        process.waitForFinished();
        return std::nullopt;
    }
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return std::nullopt;
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

std::optional<QString> xdotool(const QStringList& arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

// xdotool's own geometry is off by the title bar under openbox, so the window's
// place is asked of the server itself.
xcb_connection_t* connection()
{
    return qGuiApp->nativeInterface<QNativeInterface::QX11Application>()->connection();
}

template <typename Reply>
using Owned = std::unique_ptr<Reply, decltype(&std::free)>;

template <typename Reply>
Owned<Reply> owned(Reply* reply)
{
    return Owned<Reply>(reply, &std::free);
}

QRect onScreen(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    const auto geometry = owned(xcb_get_geometry_reply(c, xcb_get_geometry(c, window), nullptr));
    if (!geometry)
        return {};
    const auto place = owned(xcb_translate_coordinates_reply(
        c, xcb_translate_coordinates(c, window, geometry->root, 0, 0), nullptr));
    if (!place)
        return {};
    return QRect(place->dst_x, place->dst_y, geometry->width, geometry->height);
}

// The window manager's frame around a client window: its ancestor just below the root.
xcb_window_t topLevelOf(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    for (;;) {
        const auto tree = owned(xcb_query_tree_reply(c, xcb_query_tree(c, window), nullptr));
        if (!tree || tree->parent == tree->root || tree->parent == XCB_WINDOW_NONE)
            return window;
        window = tree->parent;
    }
}

// The icons that a window hands the window manager, by their width.
std::map<int, QImage> iconsOf(xcb_window_t window)
{
    xcb_connection_t* c = connection();
    const char name[] = "_NET_WM_ICON";
    const auto atom = owned(xcb_intern_atom_reply(c, xcb_intern_atom(c, true, sizeof name - 1, name), nullptr));
    if (!atom)
        return {};
    const auto property = owned(xcb_get_property_reply(
        c, xcb_get_property(c, false, window, atom->atom, XCB_ATOM_CARDINAL, 0, 1 << 20), nullptr));
    if (!property || property->format != 32)
        return {};
    // Each icon: its width, its height, then its pixels row by row.
    const auto* data = static_cast<const quint32*>(xcb_get_property_value(property.get()));
    const int count = xcb_get_property_value_length(property.get()) / 4;
    std::map<int, QImage> icons;
    for (int i = 0; i + 2 <= count;) {
        const int width = static_cast<int>(data[i]);
        const int height = static_cast<int>(data[i + 1]);
        i += 2;
        if (width <= 0 || height <= 0 || width * height > count - i)
            break;
        QImage icon(width, height, QImage::Format_ARGB32);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                icon.setPixel(x, y, data[i + y * width + x]);
        }
        icons[width] = icon;
        i += width * height;
    }
    return icons;
}

QImage screenArea(const QRect& area)
{
    if (area.isEmpty())
        return {};
    return QGuiApplication::primaryScreen()
        ->grabWindow(0, area.x(), area.y(), area.width(), area.height())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QRect changedPixels(const QImage& a, const QImage& b, const QRect& area)
{
    QRect changed;
    const QRect inside = area.intersected(a.rect()).intersected(b.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y))
                changed |= QRect(x, y, 1, 1);
        }
    }
    return changed;
}

bool same(const QImage& a, const QImage& b, const QRect& area)
{
    return !FormProbe::differ(a, b, area);
}

bool allOf(const QImage& image, QRgb colour)
{
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) != colour)
                return false;
        }
    }
    return true;
}

// A plain window of one colour, which the window manager leaves alone, so it
// lies exactly where it is put and above everything else.
class Cover : public QWidget {
public:
    static constexpr QRgb Colour = qRgb(255, 0, 255);

    explicit Cover(const QRect& onScreen)
        : QWidget(nullptr, Qt::X11BypassWindowManagerHint | Qt::FramelessWindowHint)
    {
        setGeometry(onScreen);
    }

protected:
    void paintEvent(QPaintEvent*) override { QPainter(this).fillRect(rect(), QColor(Colour)); }
};

}  // namespace

class DisplayTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void windowMapsAtClientSizeWithCaption();
    void windowShowsTheProgramsIcons();
    void solveDrawsTheAnswer();
    void exposure_data();
    void exposure();
    void controlsStayInFrontOfDrawnText();
    void closingTheWindowEndsTheProgram();

private:
    // Each step fails the running test function through QVERIFY; the caller
    // stops when QTest::currentTestFailed() says so.
    void startProgram();
    void waitForWindowShown();
    void clickAt(const QPoint& inClient);
    void enterProblem();
    void solveAndWait(QImage& shown, int solvesBefore = 0);
    void expose(const QString& how, const QRect& part);
    void checkAnswerLines(const QImage& before, const QImage& after);
    void save(const QImage& image, const QString& what) const;
    // Read anew each time: the window manager moves the window while it animates
    // iconifying and restoring.
    QRect clientOnScreen() const { return onScreen(window_.toUInt()); }
    QImage client() const { return screenArea(clientOnScreen()); }
    QRect frame() const;

    QFontMetrics answerMetrics() const { return QFontMetrics(FontFrom(program_->font)); }
    int lineHeight() const { return answerMetrics().height(); }
    // The rows of the answer lines of one solve, across the window.
    QRect answerRows(int solvesBefore = 0) const
    {
        const int height = static_cast<int>(program_->answer.size()) * lineHeight();
        return QRect(0, solvesBefore * height, program_->client.width(), height);
    }

    const Program* program_ = nullptr;
    QString path_;
    QDir screenshots_;
    QProcess process_;
    QString window_;
};

void DisplayTest::initTestCase()
{
    program_ = programUnderTest();
    QVERIFY2(program_, "FORMS_PROGRAM names none of ages, cage, tickets, nuts");
    path_ = qEnvironmentVariable("FORMS_PROGRAM_PATH");
    QVERIFY2(QFileInfo(path_).isExecutable(), qPrintable(path_ + " is not a program"));
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
    screenshots_.setPath(qEnvironmentVariable("FORMS_SCREENSHOTS", QStringLiteral("screenshots")));
    QVERIFY(screenshots_.mkpath(QStringLiteral(".")));
}

void DisplayTest::cleanup()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished();
    }
    window_.clear();
}

void DisplayTest::startProgram()
{
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start(path_, {});
    QVERIFY2(process_.waitForStarted(), qPrintable(process_.errorString()));

    // Its one mapped window; Qt keeps others, which are never mapped.
    const QStringList search{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                             QString::number(process_.processId())};
    QTRY_VERIFY_WITH_TIMEOUT(!(window_ = xdotool(search).value_or(QString())).isEmpty(), Timeout);
    QVERIFY2(!window_.contains(QLatin1Char('\n')), "the program maps more than one window");
    waitForWindowShown();
}

// Painted: the window shows more than one colour, and the same twice in a row.
void DisplayTest::waitForWindowShown()
{
    QImage previous;
    const auto settled = [&] {
        const QImage now = client();
        const bool done = !now.isNull() && now == previous && !allOf(now, now.pixel(0, 0));
        previous = now;
        return done;
    };
    QTRY_VERIFY_WITH_TIMEOUT(settled(), Timeout);
}

void DisplayTest::clickAt(const QPoint& inClient)
{
    const QPoint at = clientOnScreen().topLeft() + inClient;
    QVERIFY(xdotool({QStringLiteral("mousemove"), QString::number(at.x()),
                     QString::number(at.y()), QStringLiteral("click"), QStringLiteral("1")}));
}

void DisplayTest::enterProblem()
{
    QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window_}));
    for (const Entry& entry : program_->problem) {
        clickAt(entry.box.center());
        QVERIFY(xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("20"),
                         QString::fromUtf8(entry.text)}));
    }
}

// Clicks solve and waits until the window has drawn the answer below those of
// the solves before, and shows no more change.
void DisplayTest::solveAndWait(QImage& shown, int solvesBefore)
{
    const QImage before = client();
    clickAt(program_->solveButton.center());
    if (QTest::currentTestFailed())
        return;
    const QRect rows = answerRows(solvesBefore);
    QImage previous;
    const auto drawn = [&] {
        const QImage now = client();
        const bool done = !now.isNull() && now == previous && !same(now, before, rows);
        previous = now;
        return done;
    };
    QTRY_VERIFY_WITH_TIMEOUT(drawn(), Timeout);
    shown = previous;
}

QRect DisplayTest::frame() const
{
    return onScreen(topLevelOf(window_.toUInt()));
}

void DisplayTest::save(const QImage& image, const QString& what) const
{
    image.save(screenshots_.filePath(QStringLiteral("%1-%2.png").arg(QString::fromUtf8(program_->name), what)));
}

// Each answer line shows in its rows, in the window's fore colour, from the left
// edge for the width of its text; nothing changes in the rows of the line after.
void DisplayTest::checkAnswerLines(const QImage& before, const QImage& after)
{
    const QFontMetrics metrics = answerMetrics();
    const int height = metrics.height();
    int line = 0;
    for (const char* utf8 : program_->answer) {
        const QString text = QString::fromUtf8(utf8);
        const QRect rows(0, line * height, program_->client.width(), height);
        const QRect ink = changedPixels(before, after, rows);
        const int width = metrics.horizontalAdvance(text.trimmed());
        QVERIFY2(!ink.isEmpty(), qPrintable(QStringLiteral("nothing drawn for \"%1\"").arg(text)));
        QVERIFY2(ink.left() <= 3, qPrintable(QStringLiteral("\"%1\" starts at %2").arg(text).arg(ink.left())));
        QVERIFY2(std::abs(ink.right() + 1 - width) <= 4,
                 qPrintable(QStringLiteral("\"%1\" is %2 pixels wide, drawn %3").arg(text).arg(width).arg(ink.right() + 1)));
        // The glyphs' stems are drawn in the full colour, not only blended into it.
        const int inColour = FormProbe::pixelsOf(after, rows, program_->foreColour) -
                             FormProbe::pixelsOf(before, rows, program_->foreColour);
        QVERIFY2(inColour >= 2 * text.size(), qPrintable(QStringLiteral("\"%1\" is not drawn in %2 (%3 pixels more)")
                                                             .arg(text, QColor(program_->foreColour).name()).arg(inColour)));
        ++line;
    }
    const QRect below(0, line * height, program_->client.width(), height);
    QVERIFY2(same(before, after, below), "more was drawn than the answer");
}

void DisplayTest::windowMapsAtClientSizeWithCaption()
{
    startProgram();
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(clientOnScreen().size(), program_->client);
    QCOMPARE(xdotool({QStringLiteral("getwindowname"), window_}).value_or(QString()),
             QString::fromUtf8(program_->caption));
    save(screenArea(frame()), QStringLiteral("started"));
}

void DisplayTest::windowShowsTheProgramsIcons()
{
    startProgram();
    if (QTest::currentTestFailed())
        return;
    const std::map<int, QImage> icons = iconsOf(window_.toUInt());
    QList<int> sizes;
    for (const auto& [size, icon] : icons)
        sizes.push_back(size);
    QCOMPARE(sizes, QList<int>({16, 32, 48}));
    const QDir drawn(qEnvironmentVariable("FORMS_PROGRAM_ICONS"));
    for (const auto& [size, icon] : icons) {
        const QImage wanted(drawn.filePath(QStringLiteral("icon-%1.png").arg(size)));
        QVERIFY2(!wanted.isNull(), qPrintable(drawn.filePath(QStringLiteral("icon-%1.png").arg(size))));
        // Qt hands them over premultiplied, which is where they may differ.
        const QImage shown = icon.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QImage own = wanted.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        QVERIFY2(shown.size() == own.size() && same(shown, own, own.rect()),
                 qPrintable(QStringLiteral("the %1-pixel icon is not the program's own").arg(size)));
    }
}

void DisplayTest::solveDrawsTheAnswer()
{
    startProgram();
    enterProblem();
    if (QTest::currentTestFailed())
        return;
    const QImage before = client();
    QImage solved;
    solveAndWait(solved);
    if (QTest::currentTestFailed())
        return;
    save(screenArea(frame()), QStringLiteral("solved"));
    checkAnswerLines(before, solved);
}

void DisplayTest::exposure_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("covered by another window") << QStringLiteral("cover");
    QTest::newRow("iconified and restored") << QStringLiteral("iconify");
}

// A window that keeps its drawing shows the answer again wherever the window
// system had it repainted; one that does not shows what lay under the answer
// there, and still the answer elsewhere.
void DisplayTest::exposure()
{
    QFETCH(QString, how);
    const bool wholeWindow = how == QLatin1String("iconify");
    startProgram();
    enterProblem();
    if (QTest::currentTestFailed())
        return;
    const QImage before = client();
    QImage answered;
    solveAndWait(answered);
    if (QTest::currentTestFailed())
        return;

    // Covered: the left half of the first answer line only.
    const QRect rows = answerRows();
    const int firstWidth = answerMetrics().horizontalAdvance(QString::fromUtf8(program_->answer.front()));
    const QRect part = wholeWindow ? rows : QRect(0, 0, firstWidth / 2, lineHeight());
    QVERIFY2(!same(before, answered, part), "the answer does not lie in the part exposed");

    expose(how, part);
    if (QTest::currentTestFailed())
        return;

    QImage expected = program_->drawingKept ? answered : before;
    if (!wholeWindow && !program_->drawingKept) {
        expected = answered;
        QPainter(&expected).drawImage(part, before, part);
    }
    QImage shown;
    const auto settled = [&] {
        shown = client();
        return same(shown, expected, rows);
    };
    const bool ok = QTest::qWaitFor(settled, Timeout);
    save(screenArea(frame()), QStringLiteral("%1-after").arg(how));
    if (!ok) {
        save(expected, how + QStringLiteral("-expected"));
        save(shown, how + QStringLiteral("-shown"));
    }
    const QRect wrong = changedPixels(shown, expected, rows);
    QVERIFY2(ok, qPrintable(QStringLiteral("after %1, the answer's rows show %2 (%3, %4, %5 × %6)").arg(how,
        program_->drawingKept ? QStringLiteral("less than the answer") : QStringLiteral("what was exposed unchanged"))
        .arg(wrong.x()).arg(wrong.y()).arg(wrong.width()).arg(wrong.height())));
    // Nothing repaints it some time later either.
    QTest::qWait(300);
    QVERIFY(same(client(), expected, rows));
}

void DisplayTest::expose(const QString& how, const QRect& part)
{
    if (how == QLatin1String("cover")) {
        Cover cover(part.translated(clientOnScreen().topLeft()));
        cover.show();
        QTRY_VERIFY_WITH_TIMEOUT(allOf(screenArea(cover.geometry()), Cover::Colour), Timeout);
        save(screenArea(frame()), QStringLiteral("cover-covered"));
        cover.hide();
        QTRY_VERIFY_WITH_TIMEOUT(!allOf(screenArea(cover.geometry()), Cover::Colour), Timeout);
        return;
    }
    const QStringList visible{QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                              QString::number(process_.processId())};
    QVERIFY(xdotool({QStringLiteral("windowminimize"), QStringLiteral("--sync"), window_}));
    QTRY_VERIFY_WITH_TIMEOUT(!xdotool(visible).value_or(QString()).contains(window_), Timeout);
    QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window_}));
    QTRY_VERIFY_WITH_TIMEOUT(xdotool(visible).value_or(QString()).contains(window_), Timeout);
}

// The answer lines run on down the window with each solve; where they reach a
// control, the control shows unchanged in front of them.
void DisplayTest::controlsStayInFrontOfDrawnText()
{
    startProgram();
    enterProblem();
    if (QTest::currentTestFailed())
        return;
    QImage reference;
    solveAndWait(reference);
    if (QTest::currentTestFailed())
        return;

    const QRect control = program_->frontControl;
    const int rowsPerSolve = answerRows().height();
    const int solves = (control.bottom() + 1 + rowsPerSolve - 1) / rowsPerSolve;
    QImage shown = reference;
    for (int i = 1; i < solves; ++i) {
        solveAndWait(shown, i);
        if (QTest::currentTestFailed())
            return;
    }
    save(screenArea(frame()), QStringLiteral("lines-over-controls"));

    const QRect beside = program_->besideFrontControl;
    const QRect besideTop(beside.left(), beside.top(), beside.width(), beside.height() / 2);
    const QRect besideBottom = beside.adjusted(0, beside.height() / 2, 0, 0);
    QVERIFY2(!same(reference, shown, besideTop) && !same(reference, shown, besideBottom),
             "the answer lines do not pass the control");
    // The style rounds the controls' corners, and the window shows through there.
    const QRect changed = changedPixels(reference, shown, control.adjusted(3, 0, -3, 0))
                          | changedPixels(reference, shown, control.adjusted(0, 3, 0, -3));
    QVERIFY2(changed.isEmpty(), qPrintable(QStringLiteral("drawn text shows over the control at %1, %2")
                                               .arg(changed.x()).arg(changed.y())));
}

void DisplayTest::closingTheWindowEndsTheProgram()
{
    startProgram();
    if (QTest::currentTestFailed())
        return;
    QVERIFY(xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), window_}));
    // The window manager's own key for closing the active window.
    QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("alt+F4")}));
    QVERIFY2(process_.waitForFinished(Timeout), "the program still runs");
    QCOMPARE(process_.exitStatus(), QProcess::NormalExit);
    QCOMPARE(process_.exitCode(), 0);
}

QTEST_MAIN(DisplayTest)

#include "tst_display.moc"
