// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson to take home, as a PDF and through the print dialog: a known
// lesson's pages read back with poppler's tools, the picture drawn as lines
// that match the scene drawn on an image, the answer key on its own last
// page, and saves that fail leaving no file and saying why.
#include "FormControls.h"
#include "LessonPrint.h"
#include "Main.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "model/Worksheet.h"
#include "platform/EmbeddedFonts.h"
#include "print/LessonPages.h"
#include "print/LessonPdf.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <unistd.h>

namespace {

// The three shots of the known lesson, h₀, v₀ and g as the sliders set
// them; the second was predicted at 150 m.
struct Launch
{
    int h0;
    int v0;
    int g;
};
constexpr std::array<Launch, 3> kLesson{{{60, 2000, 98}, {42, 1800, 98}, {25, 2500, 98}}};
constexpr double kPrediction = 150.0;

QString run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("%1 failed: %2").arg(program, process.readAllStandardError());
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString pageText(const QString& pdf, int page)
{
    return run(QStringLiteral("pdftotext"),
               {QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                QString::number(page), QStringLiteral("-layout"), pdf, QStringLiteral("-")});
}

int pageCount(const QString& pdf)
{
    const QString info = run(QStringLiteral("pdfinfo"), {pdf});
    for (const QString& line : info.split(QLatin1Char('\n')))
        if (line.startsWith(QStringLiteral("Pages:")))
            return line.mid(6).trimmed().toInt();
    return -1;
}

// Files in the folder, finished or temporary.
QStringList filesIn(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
}

// Answers the next message box with OK, and keeps what it said.
struct MessageAnswer
{
    QString text;
    QString informative;
    bool seen = false;

    void arm()
    {
        QTimer::singleShot(0, qApp, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box)
                return;
            seen = true;
            text = box->text();
            informative = box->informativeText();
            box->accept();
        });
    }
};

// A small tmpfs mounted over a folder while it lives, so that a save runs
// out of room; root alone may mount one.
struct FullDisk
{
    explicit FullDisk(const QString& folder) : folder(folder)
    {
        mounted =
            QProcess::execute(QStringLiteral("mount"),
                              {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                               QStringLiteral("size=16k"), QStringLiteral("tmpfs"), folder}) == 0;
    }
    ~FullDisk()
    {
        if (mounted)
            QProcess::execute(QStringLiteral("umount"), {folder});
    }
    QString folder;
    bool mounted = false;
};

} // namespace

class TestLessonPdf : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    // The keys reach the window only while it is active, which a closed
    // menu or dialog may have left to no one.
    void init();
    void pagesOfAKnownLesson();
    void pictureDrawnAsTheSceneIs();
    void viewsThatAreOnArePrinted();
    void answerKeyLeftOutByARange();
    void longTableRunsOn();
    void bothInTheContextMenu();
    void savedThroughTheDialog();
    void printedThroughTheDialog();
    void failedSaveLeavesNothing_data();
    void failedSaveLeavesNothing();

private:
    void fire(const Launch& launch);

    TfrmMain* m_main = nullptr;
    LessonPrint* m_print = nullptr;
    QTemporaryDir m_dir;
    QString m_pdf;
};

void TestLessonPdf::fire(const Launch& launch)
{
    const FormControls controls(*m_main);
    controls.trbH0->setValue(launch.h0);
    controls.trbV0->setValue(launch.v0);
    controls.trbG->setValue(launch.g);
    QTest::mouseClick(controls.btnHodit, Qt::LeftButton);
    while (controls.tmrMain->isActive())
        m_main->lesson().tick();
}

void TestLessonPdf::initTestCase()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
    for (const char* tool : {"pdftotext", "pdffonts", "pdftoppm", "pdfimages", "pdfinfo"})
        QVERIFY2(!QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty(),
                 "poppler-utils is needed: tools/install-deps test installs it");
    QVERIFY(m_dir.isValid());
    m_main = new TfrmMain;
    m_main->show();
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
    m_print = m_main->findChild<LessonPrint*>();
    QVERIFY(m_print);
    fire(kLesson[0]);
    m_main->lesson().predictNext(kPrediction);
    fire(kLesson[1]);
    fire(kLesson[2]);
    m_pdf = m_dir.filePath(QStringLiteral("lekce.pdf"));
    QVERIFY(m_print->savePdf(m_pdf));
    if (qEnvironmentVariableIsSet("ZORBALET_KEEP_PAGES"))
        QFile::copy(m_pdf, QDir::temp().filePath(QStringLiteral("lekce.pdf")));
}

void TestLessonPdf::init()
{
    m_main->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_main));
}

void TestLessonPdf::cleanupTestCase()
{
    delete m_main;
}

void TestLessonPdf::pagesOfAKnownLesson()
{
    QCOMPARE(pageCount(m_pdf), 3);
    const QString lesson = pageText(m_pdf, 1);
    const QString worksheet = pageText(m_pdf, 2);
    const QString answers = pageText(m_pdf, 3);

    // Every shot's numbers, in the table and the legend.
    for (const QString number :
         {"6,00", "200,00", "221,31", "1,11", "4,20", "180,00", "166,65", "0,93", "2,50", "250,00",
          "178,57", "0,71", "9,80", "150,00", "-16,65"})
        QVERIFY2(lesson.contains(number), qPrintable(number + QStringLiteral("\n") + lesson));
    QVERIFY(lesson.contains(QStringLiteral("Tabulka výstřelů")));
    QVERIFY(lesson.contains(QStringLiteral("Výstřel 2 (červená)")));
    QVERIFY(lesson.contains(QStringLiteral("Řešení posledního výstřelu (č. 3)")));
    QVERIFY(lesson.contains(QStringLiteral("≐ 178,57 m")));

    // The worksheet asks; the answer key, alone on the last page, answers.
    QVERIFY(worksheet.contains(QStringLiteral("Pracovní list")));
    QVERIFY(!worksheet.contains(QStringLiteral("≐")));
    QVERIFY(answers.contains(QStringLiteral("řešení")));
    const QList<Worksheet::Exercise> exercises =
        Worksheet::exercises(m_main->lesson().log().shots());
    QCOMPARE(exercises.size(), 3);
    for (const Worksheet::Exercise& exercise : exercises) {
        // pdftotext breaks a long line where the page does.
        QVERIFY2(worksheet.simplified().contains(exercise.question()),
                 qPrintable(exercise.question() + QStringLiteral("\n") + worksheet));
        for (const QString& line : exercise.answer())
            QVERIFY2(answers.simplified().contains(line),
                     qPrintable(line + QStringLiteral("\n") + answers));
    }

    // Every font is carried in the file.
    const QStringList fonts =
        run(QStringLiteral("pdffonts"), {m_pdf}).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QVERIFY2(fonts.size() > 2, qPrintable(fonts.join(QLatin1Char('\n'))));
    for (const QString& font : fonts.mid(2)) {
        // name type encoding emb sub uni object ID
        const QStringList columns = font.simplified().split(QLatin1Char(' '));
        QVERIFY2(columns.size() >= 7 && columns[columns.size() - 5] == QStringLiteral("yes"),
                 qPrintable(font));
    }
    // Lines and text only: nothing of it is an image.
    const QStringList images = run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), m_pdf})
                                   .split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 2); // the two header lines
}

void TestLessonPdf::pictureDrawnAsTheSceneIs()
{
    // The first page at 150 dots an inch…
    const QString prefix = m_dir.filePath(QStringLiteral("seite"));
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("150"), QStringLiteral("-f"), QStringLiteral("1"),
         QStringLiteral("-l"), QStringLiteral("1"), QStringLiteral("-png"), m_pdf, prefix});
    const QImage page =
        QImage(prefix + QStringLiteral("-1.png")).convertToFormat(QImage::Format_RGB32);
    QVERIFY(!page.isNull());

    // …against the same scene drawn by the renderer on an image that size.
    const FormControls controls(*m_main);
    const LessonPages::Content content{
        controls.scene->printedScene(), {}, {}, QString::fromLatin1(EmbeddedFonts::kFamily)};
    const QRectF mm = LessonPages::sceneRectMm(content);
    const double dots = 150.0 / 25.4;
    const QRectF target(mm.x() * dots, mm.y() * dots, mm.width() * dots, mm.height() * dots);
    QImage drawn(page.size(), QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
        QPainter painter(&drawn);
        SceneRenderer::paintInto(painter, content.scene, target);
    }
    QVERIFY(target.width() > 1000);

    // Two renderers smooth edges each their own way, and may place an edge
    // a fraction of a pixel apart: a pixel matches when one within a pixel
    // of it on the other image has its colour to within 64 of 255 in each
    // channel. What stays unmatched lies on the edges of letters and of the
    // cannon's parts, where the two smooth differently: measured here, about
    // 230 and 310 pixels of the 645 000, from either side. One shot more on
    // the image than in the PDF left some 17 000 unmatched; at most 0,1 %
    // may be.
    const QRect area = target.toAlignedRect().intersected(page.rect()).adjusted(1, 1, -1, -1);
    const auto unmatched = [&area](const QImage& one, const QImage& other) {
        int count = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x) {
                const QRgb a = one.pixel(x, y);
                bool near = false;
                for (int dy = -1; dy <= 1 && !near; ++dy)
                    for (int dx = -1; dx <= 1 && !near; ++dx) {
                        const QRgb b = other.pixel(x + dx, y + dy);
                        near = std::abs(qRed(a) - qRed(b)) <= 64 &&
                               std::abs(qGreen(a) - qGreen(b)) <= 64 &&
                               std::abs(qBlue(a) - qBlue(b)) <= 64;
                    }
                count += !near;
            }
        return count;
    };
    if (qEnvironmentVariableIsSet("ZORBALET_KEEP_PAGES")) {
        page.copy(area).save(QDir::temp().filePath(QStringLiteral("printed-scene.png")));
        drawn.copy(area).save(QDir::temp().filePath(QStringLiteral("drawn-scene.png")));
    }
    const int printedOff = unmatched(page, drawn);
    const int drawnOff = unmatched(drawn, page);
    qInfo("scene %dx%d px at 150 dpi: %d printed and %d drawn pixels without a match", area.width(),
          area.height(), printedOff, drawnOff);
    const double most = 0.001 * area.width() * area.height();
    QVERIFY(printedOff <= most);
    QVERIFY(drawnOff <= most);
}

void TestLessonPdf::viewsThatAreOnArePrinted()
{
    // The worked solution's panel (V) over the picture repeats the last
    // shot's time and range worked out, which its solution under the table
    // has too (the panel draws the root's bar as a line, not brackets).
    const QString formula = QStringLiteral("2 · 2,50 / 9,80");
    QCOMPARE(pageText(m_pdf, 1).count(formula), 2);
    QTest::keyClick(m_main, Qt::Key_V);
    const QString path = m_dir.filePath(QStringLiteral("s-vypoctem.pdf"));
    QVERIFY(m_print->savePdf(path));
    QTest::keyClick(m_main, Qt::Key_V);
    QCOMPARE(pageText(path, 1).count(formula), 4);
    // Drawn as text and lines too, not copied from an image.
    QCOMPARE(
        run(QStringLiteral("pdfimages"), {QStringLiteral("-list"), path}).count(QLatin1Char('\n')),
        2);
}

void TestLessonPdf::answerKeyLeftOutByARange()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString path = m_dir.filePath(QStringLiteral("bez-reseni.pdf"));
    printer.setOutputFileName(path);
    printer.setFullPage(true);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setPageRanges(QPageRanges::fromString(QStringLiteral("1-2")));
    m_print->print(printer);
    QCOMPARE(pageCount(path), 2);
    QVERIFY(pageText(path, 1).contains(QStringLiteral("Tabulka výstřelů")));
    QVERIFY(pageText(path, 2).contains(QStringLiteral("Pracovní list")));
    QVERIFY(!pageText(path, 2).contains(QStringLiteral("≐")));
}

void TestLessonPdf::longTableRunsOn()
{
    // Forty shots of a long lesson: the table runs on to a second page, and
    // the worksheet and the answer key follow on pages of their own.
    ShotLog log;
    for (int i = 0; i < 40; ++i) {
        FlightModel flight;
        flight.h0 = 1.0 + i * 0.2;
        flight.v0 = 200.0;
        flight.g = 9.8;
        log.fire(flight);
    }
    const FormControls controls(*m_main);
    const LessonPages::Content content{controls.scene->printedScene(), log.shots(),
                                       QDateTime::currentDateTime(),
                                       QString::fromLatin1(EmbeddedFonts::kFamily)};
    const QString path = m_dir.filePath(QStringLiteral("dlouha.pdf"));
    QString error;
    QVERIFY2(LessonPdf::save(path, content, &error), qPrintable(error));
    QCOMPARE(pageCount(path), 4);
    const QString runOn = pageText(path, 2);
    QVERIFY(runOn.contains(QStringLiteral("h₀ [m]")));
    QVERIFY(runOn.contains(QStringLiteral("8,80"))); // the last shot's h₀
    QVERIFY(runOn.contains(QStringLiteral("Řešení posledního výstřelu (č. 40)")));
    QVERIFY(pageText(path, 3).contains(QStringLiteral("Pracovní list")));
    QVERIFY(pageText(path, 4).contains(QStringLiteral("řešení")));
}

void TestLessonPdf::bothInTheContextMenu()
{
    const FormControls controls(*m_main);
    QStringList items;
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        seen = true;
        for (const QAction* action : menu->actions())
            if (action->text() == QStringLiteral("Tisk…") ||
                action->text() == QStringLiteral("Uložit PDF…"))
                items << action->text() + QLatin1Char(' ') + action->shortcut().toString();
        menu->close();
    });
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(300, 200),
                            controls.imgPaint->mapToGlobal(QPoint(300, 200)));
    QApplication::sendEvent(m_main, &event);
    QTRY_VERIFY(seen);
    QCOMPARE(items, QStringList({"Tisk… Ctrl+P", "Uložit PDF… Ctrl+Shift+S"}));
}

void TestLessonPdf::savedThroughTheDialog()
{
    const QString path = m_dir.filePath(QStringLiteral("z dialogu; $(rm -rf x).pdf"));
    bool seen = false;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        seen = true;
        dialog->selectFile(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::keyClick(m_main, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(seen);
    // The name is a file's name, whatever it holds.
    QCOMPARE(pageCount(path), 3);
}

void TestLessonPdf::printedThroughTheDialog()
{
    // With no printer queue here, the dialog offers printing to a file: the
    // pages go the way a printer's do, through the dialog's own settings.
    const QString path = m_dir.filePath(QStringLiteral("tisk.pdf"));
    QString name;
    QTimer::singleShot(0, qApp, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (!dialog)
            return;
        name = dialog->objectName();
        if (auto* file = dialog->findChild<QLineEdit*>(QStringLiteral("filename")))
            file->setText(path);
        QMetaObject::invokeMethod(dialog, "accept");
    });
    QTest::keyClick(m_main, Qt::Key_P, Qt::ControlModifier);
    QCOMPARE(name, QStringLiteral("dlgTisk"));
    QCOMPARE(pageCount(path), 3);
    QCOMPARE(pageText(path, 2), pageText(m_pdf, 2));
    QCOMPARE(pageText(path, 3), pageText(m_pdf, 3));
}

void TestLessonPdf::failedSaveLeavesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a name that is a folder") << "folder"
                                             << "Tento název už patří složce.";
    QTest::newRow("a folder that does not exist") << "missing"
                                                  << "Složka neexistuje.";
    QTest::newRow("a path through a file") << "file"
                                           << "Cesta vede přes soubor, ne přes složku.";
    QTest::newRow("a system folder nobody writes to")
        << "proc"
        << "Zápis se nezdařil: disk je možná plný nebo jen pro čtení.";
    QTest::newRow("a full disk") << "full"
                                 << "Zápis se nezdařil: disk je možná plný nebo jen pro čtení.";
}

void TestLessonPdf::failedSaveLeavesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    QString path = dir.filePath(QStringLiteral("lekce.pdf"));
    std::optional<FullDisk> full;
    if (kind == "folder") {
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "missing") {
        path = dir.filePath(QStringLiteral("není/lekce.pdf"));
    } else if (kind == "file") {
        QFile file(dir.filePath(QStringLiteral("soubor")));
        QVERIFY(file.open(QIODevice::WriteOnly));
        path = file.fileName() + QStringLiteral("/lekce.pdf");
    } else if (kind == "proc") {
        folder = QStringLiteral("/proc");
        path = QStringLiteral("/proc/zorbalet-lekce.pdf");
    } else {
        if (geteuid() != 0)
            QSKIP("mounting a small tmpfs needs root");
        full.emplace(folder);
        if (!full->mounted)
            QSKIP("no tmpfs could be mounted here");
    }
    const QStringList before = filesIn(folder);

    MessageAnswer answer;
    answer.arm();
    QVERIFY(!m_print->savePdf(path));
    QVERIFY(answer.seen);
    QVERIFY2(answer.text.contains(path), qPrintable(answer.text));
    QCOMPARE(answer.informative, reason);
    QCOMPARE(filesIn(folder), before);
}

ZORBALET_WINDOW_TEST_MAIN(TestLessonPdf)
#include "tst_lessonpdf.moc"
