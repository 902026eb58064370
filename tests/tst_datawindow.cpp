// SPDX-License-Identifier: GPL-3.0-or-later
// The class's data as a user meets it: the shot table window (T) with its
// copy, save and clear, and the prediction (O, or a click on the scene) with
// its flag and result, in the real simulation window.
#include "Back.h"
#include "FormControls.h"
#include "Main.h"
#include "PredictionDialog.h"
#include "PredictionView.h"
#include "ShotTableWindow.h"
#include "WindowTestMain.h"
#include "lesson/Lesson.h"
#include "model/ShotTableText.h"
#include "views/TeachingViews.h"

#include <QClipboard>
#include <QDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QStandardPaths>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <pwd.h>
#include <unistd.h>

#include <optional>

namespace {

struct Setting
{
    int h0, v0, g; // slider positions
};

// Five shots that land, then one without gravity that starts the trail
// colours over and clears the picture.
const QList<Setting> kSequence{{60, 2000, 98}, {100, 1500, 98}, {1, 1500, 16},
                               {50, 2500, 98}, {60, 2000, 98},  {20, 3000, 0}};

// The empty second header belongs to the colour swatch. These are the columns 0 to 8; the column
// for the range with air resistance comes after them and has a test of its own at the end.
const QStringList kHeaders{"č.",    "",      "h₀ [m]",    "v₀ [m/s]", "g [m/s²]",
                           "t [s]", "s [m]", "odhad [m]", "chyba [m]"};

// The rows of the sequence as the table shows them, the swatch left out;
// the first shot was predicted at 200 m, the second at 250 m, the last at
// 100 m.
const QList<QStringList> kRows{
    {"1", "6,00", "200,00", "9,80", "1,11", "221,31", "200,00", "-21,31"},
    {"2", "10,00", "150,00", "9,80", "1,43", "214,29", "250,00", "+35,71"},
    {"3", "0,10", "150,00", "1,60", "0,35", "53,03", "", ""},
    {"4", "5,00", "250,00", "9,80", "1,01", "252,54", "", ""},
    {"5", "6,00", "200,00", "9,80", "1,11", "221,31", "", ""},
    {"6", "2,00", "300,00", "0,00", "nedopadne", "nedopadne", "100,00", ""}};

// The program as it starts: the simulation in a backdrop covering the
// screen that holds the point. The test's screens are a 1280×1024 laptop
// and a 1920×1080 projector right of it (screens/laptop-projector.json).
struct Program
{
    // The simulation is made with the backdrop as its argument and is not deleted here. It is
    // named as the front window before the backdrop is shown, so that it is in place when the
    // screen is chosen.
    explicit Program(QPoint onScreen)
    {
        main = new TfrmMain(&back);
        back.setFrontWindow(main);
        back.showOnScreenAt(onScreen);
    }
    // The key opens a closed table and closes an open one, so the window returned may be hidden.
    // The tests keep the first pointer across further calls, as closing the table hides it without
    // destroying it.
    ShotTableWindow* toggleTable()
    {
        QTest::keyClick(main, Qt::Key_T);
        return main->findChild<ShotTableWindow*>();
    }
    // The ticks are given by hand, so a flight takes no real time. The sliders stay as they are,
    // and the loop ends when the landing stops the timer: this suits shots that land, while
    // TestDataWindow::fire also handles those that do not.
    void fire()
    {
        const FormControls& controls = controlsOf(*main);
        QTest::mouseClick(controls.btnHodit, Qt::LeftButton);
        while (controls.tmrMain->isActive())
            main->lesson().tick();
    }
    // What the teacher presses and reads during a shot, on the desktop.
    QList<QRect> controls() const
    {
        // The rectangles are in desktop coordinates, because they are compared with the frame of
        // the table, which is a window of its own.
        const FormControls& form = controlsOf(*main);
        QList<QRect> rects;
        for (const QWidget* control : std::initializer_list<const QWidget*>{
                 form.btnHodit, form.btnPauza, form.btnReset, form.lblDolet, form.trbH0, form.trbV0,
                 form.trbG, form.trbRychlost, form.imgVyklad})
            rects.append({control->mapToGlobal(QPoint(0, 0)), control->size()});
        return rects;
    }
    // The part of the backdrop's screen that panels and the like leave free, in the same desktop
    // coordinates as controls().
    QRect available() const { return back.screen()->availableGeometry(); }

    TfrmBack back;
    TfrmMain* main = nullptr;
};

// The newest row of the table, or some of it, is in sight.
bool newestRowShown(const ShotTableWindow& table)
{
    // A row scrolled out of sight still has a rectangle, but one outside the viewport, so the
    // overlap tells. A table without rows gives an invalid index and an empty rectangle, which
    // overlaps nothing.
    const QAbstractItemModel* model = table.view()->model();
    const QModelIndex newest = model->index(model->rowCount() - 1, 0);
    return table.view()->visualRect(newest).intersects(table.view()->viewport()->rect());
}

// Pixels of the grabbed picture are compared with these two colours exactly, so the tests pick
// points inside the pole and the cloth, not on a blended edge.
const QColor kPole(0x20, 0x20, 0x20);
const QColor kCloth(0xD0, 0x10, 0x2A);

// Answers the next message box with the button of the given text, and
// keeps what it said.
struct MessageAnswer
{
    QString text;
    QString informative;
    bool seen = false;

    // To be called before the step that opens the box. The box blocks that step in an event loop
    // of its own, and the timer, due at once, fires inside it. The object must live until then, as
    // the timer writes into it.
    void arm(const QString& button)
    {
        QTimer::singleShot(0, qApp, [this, button] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            // Without a box on screen nothing is recorded, and the test finds out from seen, which
            // stays false.
            if (!box)
                return;
            seen = true;
            // The texts are read before the click, because the click closes the box and its owner
            // may then destroy it.
            text = box->text();
            informative = box->informativeText();
            for (QAbstractButton* candidate : box->buttons())
                if (candidate->text() == button)
                    candidate->click();
        });
    }
};

// The table's files in a folder, finished or temporary.
QStringList tableFilesIn(const QString& folder)
{
    // Hidden entries are listed so that a temporary file with a leading dot is caught. The filter
    // matters in /proc, whose entries come and go with the processes, so two full listings could
    // differ for reasons of their own. In the row where the name belongs to a folder, that folder
    // is itself listed, before and after.
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
        .filter(QStringLiteral("tabulka"));
}

// Runs the current row again in a child process as nobody, who, unlike
// root, cannot write into a read-only folder, and expects it to pass there.
// The child runs a copy of this executable from a folder of its own, which
// is also its home and its place for temporary files: the build tree may lie
// where only root may enter.
void runRowAsNobody()
{
    // A failed QVERIFY in here leaves this helper, not the test, so the caller returns right after
    // the call in any case.
    const QString setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
    QVERIFY2(!setpriv.isEmpty(), "setpriv (util-linux) is needed to drop root's rights");
    // setpriv takes a number that no user has, too.
    const passwd* nobody = getpwnam("nobody");
    const uid_t uid = nobody ? nobody->pw_uid : 65534;
    const gid_t gid = nobody ? nobody->pw_gid : 65534;
    QTemporaryDir home;
    QVERIFY(home.isValid());
    const QFileInfo self(QCoreApplication::applicationFilePath());
    const QString program = home.filePath(self.fileName());
    QVERIFY(QFile::copy(self.filePath(), program));
    // A temporary folder is open to its owner alone, so without this the child could not even
    // reach its program. The copied file may stay root's: the child just reads and runs it.
    QVERIFY(chown(QFile::encodeName(home.path()).constData(), uid, gid) == 0);

    // The child would otherwise inherit root's folders. The first three variables point into its
    // new home; the other three are removed, so that their defaults below HOME apply.
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const QString& name :
         {QStringLiteral("HOME"), QStringLiteral("TMPDIR"), QStringLiteral("XDG_RUNTIME_DIR")})
        environment.insert(name, home.path());
    for (const QString& name : {QStringLiteral("XDG_CONFIG_HOME"), QStringLiteral("XDG_CACHE_HOME"),
                                QStringLiteral("XDG_DATA_HOME")})
        environment.remove(name);
    // Function and row are taken from the test now running and passed on as one argument,
    // "unwritablePathLeavesNothing:a read-only folder", which makes the child run that single row.
    // There the effective user is no longer root, so the test takes its normal way and does not
    // start another child.
    const QString function = QString::fromLatin1(QTest::currentTestFunction());
    const QString tag = QString::fromLatin1(QTest::currentDataTag());
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    // The supplementary groups are dropped as well, since one of them might still grant the right
    // to write. The double dash ends setpriv's own options; what follows is the program and its
    // argument.
    child.start(setpriv, {QStringLiteral("--reuid=%1").arg(uid),
                          QStringLiteral("--regid=%1").arg(gid), QStringLiteral("--clear-groups"),
                          QStringLiteral("--"), program, function + QLatin1Char(':') + tag});
    QVERIFY2(child.waitForFinished(60000), qPrintable(child.errorString()));
    const QString output = QString::fromLocal8Bit(child.readAll());
    // Passed, not skipped: a skip ends with exit code 0 as well.
    QVERIFY2(
        child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0 &&
            output.contains(QStringLiteral("PASS   : TestDataWindow::%1(%2)").arg(function, tag)),
        qPrintable(output));
}

} // namespace

// Each test gets a fresh simulation window from init and drives it as a user would, by keys,
// clicks and sliders, ticking the flight by hand. Results are read in three places that have to
// agree: the widgets, the pixels of the grabbed scene and the lesson's log. Tests about places on
// the screen build a Program of their own beside that window. Helpers use QVERIFY too, and there a
// failure leaves the helper alone.
class TestDataWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    // The window goes after each test, and its table and prediction with it, so no shot or flag
    // reaches the next one.
    void cleanup() { m_window.reset(); }

    void startsClosedAndEmpty();
    void tKeyOpensAndClosesTheTable();
    void rowsOfASequence();
    void clipboardHoldsTheTable();
    void savedFileReadsBackInPython();
    void unwritablePathLeavesNothing_data();
    void unwritablePathLeavesNothing();
    void clearAsksFirst_data();
    void clearAsksFirst();
    void dialogRefusesBadInput_data();
    void dialogRefusesBadInput();
    void escapeCancelsTheDialog();
    void clickSetsThePrediction_data();
    void clickSetsThePrediction();
    void flagStandsOnTheGroundLine();
    void flagBeyondThePictureIsAnArrow_data();
    void flagBeyondThePictureIsAnArrow();
    void resultShowsWhenTheShotLands_data();
    void resultShowsWhenTheShotLands();
    void resetTakesAFiredPredictionAway();
    void answerHiddenWhileTheClassGuesses_data();
    void answerHiddenWhileTheClassGuesses();
    void tableLeavesTheControlsFree_data();
    void tableLeavesTheControlsFree();
    void teachersPlaceIsKept();
    void newestRowStaysInView();
    void airColumnOnceAShotFliesWithAir();

private:
    QAction* action(const char* name) const;
    void predictByDialog(const QString& typed);
    void fire(const Setting& setting);
    void fireSequence();
    ShotTableWindow* openTable();
    QStringList row(int index) const;
    QImage scene() const;

    std::unique_ptr<TfrmMain> m_window;
};

// The locale is set before the window is built, since the expected texts have decimal commas.
// Waiting until the window is active matters for the keys sent to it: shortcuts work in an active
// window.
void TestDataWindow::init()
{
    QLocale::setDefault(QLocale(QLocale::Czech));
    m_window = std::make_unique<TfrmMain>();
    m_window->show();
    QVERIFY(QTest::qWaitForWindowActive(m_window.get()));
}

QAction* TestDataWindow::action(const char* name) const
{
    // Looked up by object name. A wrong name stops a debug build here instead of failing somewhere
    // in the test.
    auto* found = m_window->findChild<QAction*>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

PredictionView* predictionOf(const TfrmMain& window)
{
    return window.findChild<PredictionView*>();
}

// Return hands the text over. Accepted, it closes the dialog and sets the flag; refused, it leaves
// the dialog open, which dialogRefusesBadInput relies on. Opening does not block, so the typing
// can simply follow the key press.
void TestDataWindow::predictByDialog(const QString& typed)
{
    QTest::keyClick(m_window.get(), Qt::Key_O);
    PredictionDialog* dialog = predictionOf(*m_window)->dialog();
    QVERIFY(dialog && dialog->isVisible());
    QTest::keyClicks(dialog->field(), typed);
    QTest::keyClick(dialog->field(), Qt::Key_Return);
}

// Sets the sliders, fires and ticks until the shot lands (or for a while,
// if it never does).
void TestDataWindow::fire(const Setting& setting)
{
    const FormControls& controls = controlsOf(*m_window);
    controls.trbH0->setValue(setting.h0);
    controls.trbV0->setValue(setting.v0);
    controls.trbG->setValue(setting.g);
    // The previous shot has to be over, or the click below would fire nothing.
    QVERIFY(controls.btnHodit->isEnabled());
    QTest::mouseClick(controls.btnHodit, Qt::LeftButton);
    // The bound ends the loop even if the timer never stops. Without gravity it is left after 100
    // ticks with the ball still in flight, which is long enough for the shot to be in the log.
    for (int tick = 0; tick < 100000 && controls.tmrMain->isActive(); ++tick) {
        if (setting.g == 0 && tick == 100)
            return;
        m_window->lesson().tick();
    }
}

// A prediction serves the next shot and no later one, so shots 3 to 5 have none. The shot without
// gravity has to be last, because fire returns while it is still flying.
void TestDataWindow::fireSequence()
{
    predictByDialog(QStringLiteral("200"));
    fire(kSequence[0]);
    predictByDialog(QStringLiteral("250"));
    fire(kSequence[1]);
    for (int shot = 2; shot < 5; ++shot)
        fire(kSequence[shot]);
    predictByDialog(QStringLiteral("100"));
    fire(kSequence[5]);
}

ShotTableWindow* TestDataWindow::openTable()
{
    // The key toggles, so it is sent when the table is closed; an open table would be closed by
    // it.
    if (!action("actTabulka")->isChecked())
        QTest::keyClick(m_window.get(), Qt::Key_T);
    return m_window->findChild<ShotTableWindow*>();
}

QStringList TestDataWindow::row(int index) const
{
    // The table must have been opened once, as the window does not exist before. Column 1, the
    // swatch, has a colour and no text. Hidden columns are skipped, so the last text is the error
    // until the air column appears, and the range with air after that.
    const QTableView* view = m_window->findChild<ShotTableWindow*>()->view();
    const QAbstractItemModel* model = view->model();
    // As shown: the swatch and the columns the table hides left out.
    QStringList texts;
    for (int column = 0; column < model->columnCount(); ++column)
        if (column != 1 && !view->isColumnHidden(column))
            texts << model->index(index, column).data().toString();
    return texts;
}

QImage TestDataWindow::scene() const
{
    // The scene is grabbed with what lies over it, cut to the rectangle of imgPaint. Pixel (0, 0)
    // is thus that image's corner, and positions from SceneGeometry can be used directly as long
    // as one logical pixel is one pixel of the grab.
    return controlsOf(*m_window).scene->grab(controlsOf(*m_window).imgPaint->geometry()).toImage();
}

void TestDataWindow::startsClosedAndEmpty()
{
    QVERIFY(!action("actTabulka")->isChecked());
    // The table is made on its first opening, not with the main window.
    QVERIFY(!m_window->findChild<ShotTableWindow*>());
    QCOMPARE(predictionOf(*m_window)->flag(), std::nullopt);
    QVERIFY(!predictionOf(*m_window)->awaitingClick());
}

void TestDataWindow::tKeyOpensAndClosesTheTable()
{
    ShotTableWindow* table = openTable();
    QVERIFY(table);
    QVERIFY(table->isVisible());
    QCOMPARE(table->windowTitle(), QStringLiteral("Tabulka výstřelů – Zorbalet"));
    // It has a parent and is a window all the same: it belongs to the simulation but can be moved
    // on its own.
    QVERIFY(table->isWindow());
    QCOMPARE(table->parentWidget(), m_window.get());
    QVERIFY(QTest::qWaitForWindowActive(table));
    QStringList headers;
    for (int column = 0; column < 9; ++column)
        headers << table->view()->model()->headerData(column, Qt::Horizontal).toString();
    QCOMPARE(headers, kHeaders);

    // Both keys go to the table's view, since the table has the focus once it is open; reopening
    // goes through the main window. The menu action has to follow each time, or the next T would
    // merely untick it.
    for (const Qt::Key key : {Qt::Key_T, Qt::Key_Escape}) {
        QTest::keyClick(table->view(), key);
        QVERIFY(!table->isVisible());
        QVERIFY(!action("actTabulka")->isChecked());
        QTest::keyClick(m_window.get(), Qt::Key_T);
        QVERIFY(table->isVisible());
        QVERIFY(QTest::qWaitForWindowActive(table));
    }
    // The third way to close does not pass through the action, and still has to untick it.
    table->close(); // its close button
    QVERIFY(!action("actTabulka")->isChecked());
}

void TestDataWindow::rowsOfASequence()
{
    // Opened before the first shot, so the rows have to arrive in a table already on screen.
    // clipboardHoldsTheTable does it the other way round.
    ShotTableWindow* table = openTable();
    const QAbstractItemModel* model = table->view()->model();
    fireSequence();
    QCOMPARE(model->rowCount(), kRows.size());
    for (int shot = 0; shot < kRows.size(); ++shot)
        QCOMPARE(row(shot), kRows[shot]);
    // The sixth shot cleared the picture: only its own trail has a swatch.
    const auto swatch = [&](int shot) { return model->index(shot, 1).data(Qt::DecorationRole); };
    for (int shot = 0; shot < 5; ++shot)
        QVERIFY2(!swatch(shot).isValid(), qPrintable(QString::number(shot + 1)));
    // The trail colours started over with the sixth shot, so this is the first of them.
    QCOMPARE(swatch(5).value<QColor>(), QColor(0xFF, 0x99, 0x00));
    // Reset clears that trail too; the rows stay, and the newest is in view.
    QTest::mouseClick(controlsOf(*m_window).btnReset, Qt::LeftButton);
    // The swatch says which trail in the picture belongs to the row, so it goes when the trail
    // goes. The numbers of the shot do not depend on the picture.
    QVERIFY(!swatch(5).isValid());
    QCOMPARE(model->rowCount(), kRows.size());
    QCOMPARE(row(5), kRows[5]);
    QVERIFY(table->view()
                ->visualRect(model->index(5, 0))
                .intersects(table->view()->viewport()->rect()));
}

void TestDataWindow::clipboardHoldsTheTable()
{
    fireSequence();
    ShotTableWindow* table = openTable();
    QVERIFY(QTest::qWaitForWindowActive(table));
    // Emptied first, so that a copy that did nothing cannot pass on what was there before.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(table->view(), Qt::Key_C, Qt::ControlModifier);
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    QVERIFY(mime);
    // The whole log as the model writes it out; tst_shottable checks that text.
    const QList<LoggedShot>& shots = m_window->lesson().log().shots();
    QCOMPARE(shots.size(), kRows.size());
    // Two forms of the same log: text with tabs, and CSV under its own type. The CSV is written
    // with false as its second argument, while the saved file is compared with the default.
    QCOMPARE(mime->text(), ShotTableText::tabSeparated(shots));
    QCOMPARE(mime->data(QStringLiteral("text/csv")), ShotTableText::csv(shots, false));
}

void TestDataWindow::savedFileReadsBackInPython()
{
    fireSequence();
    ShotTableWindow* table = openTable();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The name has accents, a space and a second dot, all of which must survive on the way to the
    // disk.
    const QString path = dir.filePath(QStringLiteral("výstřely 9.A.csv"));
    QVERIFY(table->saveCsv(path));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), ShotTableText::csv(m_window->lesson().log().shots()));
    // The folder holds the finished file and nothing else, so no temporary file stayed behind.
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("výstřely 9.A.csv")});

    // The bytes have been checked by now, so a machine without Python skips just the reading back.
    const QString python = QStandardPaths::findExecutable(QStringLiteral("python3"));
    if (python.isEmpty())
        QSKIP("python3 is not installed");
    // As a spreadsheet reads it: the byte-order mark names the encoding,
    // semicolons split the fields, a comma is the decimal point.
    const char* script = R"(
import csv, sys
with open(sys.argv[1], newline='', encoding='utf-8-sig') as f:
    rows = list(csv.reader(f, delimiter=';'))
print(len(rows), len(rows[0]), rows[0][1], rows[0][3])
for row in rows[1:]:
    print(' '.join('-' if c == '' else c if c == 'nedopadne' else repr(float(c.replace(',', '.')))
                   for c in row))
)";
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(script), path});
    QVERIFY(process.waitForFinished());
    QCOMPARE(process.exitCode(), 0);
    // Seven lines are the header and six shots; eight fields are the columns without the swatch.
    // The script prints a dash for an empty field and a float for a number, so 9,80 comes out as
    // 9.8. The range has more decimals than in the table, the error has two: 200 - 221.3133 is
    // given as -21.31.
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()),
             QStringLiteral("7 8 h₀ [m] g [m/s²]\n"
                            "1.0 6.0 200.0 9.8 1.106567 221.3133 200.0 -21.31\n"
                            "2.0 10.0 150.0 9.8 1.428571 214.2857 250.0 35.71\n"
                            "3.0 0.1 150.0 1.6 0.353553 53.033 - -\n"
                            "4.0 5.0 250.0 9.8 1.010153 252.5381 - -\n"
                            "5.0 6.0 200.0 9.8 1.106567 221.3133 - -\n"
                            "6.0 2.0 300.0 0.0 nedopadne nedopadne 100.0 -\n"));
}

void TestDataWindow::unwritablePathLeavesNothing_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("reason");
    QTest::newRow("a name that is a folder") << "folder"
                                             << "Tento název už patří složce.";
    QTest::newRow("a folder that does not exist") << "missing"
                                                  << "Složka neexistuje.";
    QTest::newRow("a read-only folder") << "read-only"
                                        << "Do složky nelze zapisovat: chybí oprávnění.";
    // Not even root can create a file there, so this row needs no change of user. It gets the
    // general message, being neither a missing folder nor one with plain missing rights.
    QTest::newRow("a system folder nobody writes to")
        << "proc"
        << "Zápis se nezdařil: disk je možná plný nebo jen pro čtení.";
}

void TestDataWindow::unwritablePathLeavesNothing()
{
    QFETCH(QString, kind);
    QFETCH(QString, reason);
    // Root may write whatever the permission bits say, so for root this row would prove nothing.
    // The child does the work, and its result is this row's result.
    if (kind == "read-only" && geteuid() == 0) {
        runRowAsNobody();
        return;
    }
    fire(kSequence[0]);
    ShotTableWindow* table = openTable();
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString folder = dir.path();
    QString path;
    if (kind == "folder") {
        path = dir.filePath(QStringLiteral("tabulka.csv"));
        QVERIFY(QDir().mkdir(path));
    } else if (kind == "missing") {
        path = dir.filePath(QStringLiteral("není/tabulka.csv"));
    } else if (kind == "read-only") {
        // Read and execute without write: the folder can be entered and listed, but nothing can be
        // created in it.
        QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        path = dir.filePath(QStringLiteral("tabulka.csv"));
    } else {
        folder = QStringLiteral("/proc");
        path = QStringLiteral("/proc/zorbalet-tabulka.csv");
    }
    // Taken after the folder has been prepared, so that what the row itself put there is not
    // counted as left behind.
    const QStringList before = tableFilesIn(folder);
    const QStringList rowBefore = row(0);

    MessageAnswer answer;
    // The box opens inside saveCsv and holds it up until it is answered, so the answer has to be
    // waiting beforehand.
    answer.arm(QStringLiteral("OK"));
    QVERIFY(!table->saveCsv(path));
    // The right to write is given back before the checks, since a failing one leaves the function
    // and the temporary folder still has to be removed.
    QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QVERIFY(answer.seen);
    QVERIFY2(answer.text.contains(path), qPrintable(answer.text));
    QCOMPARE(answer.informative, reason);
    QCOMPARE(tableFilesIn(folder), before);
    // A failed save costs no data: the shot is still in the table, with the same texts.
    QCOMPARE(table->view()->model()->rowCount(), 1);
    QCOMPARE(row(0), rowBefore);
}

void TestDataWindow::clearAsksFirst_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<int>("rowsAfter");
    QTest::newRow("confirmed") << "Vymazat" << 0;
    QTest::newRow("kept") << "Ponechat" << 2;
}

void TestDataWindow::clearAsksFirst()
{
    QFETCH(QString, button);
    fire(kSequence[0]);
    fire(kSequence[1]);
    ShotTableWindow* table = openTable();
    MessageAnswer answer;
    answer.arm(button);
    // The click returns when the box has been answered, so the rows can be counted right away.
    QTest::mouseClick(table->findChild<QPushButton*>(QStringLiteral("btnVymazat")), Qt::LeftButton);
    QVERIFY(answer.seen);
    // QTEST compares with the column of that name in the current row and needs the same type on
    // both sides, hence the casts to int. Table and log are counted separately, as the rows could
    // vanish from one and stay in the other.
    QTEST(int(table->view()->model()->rowCount()), "rowsAfter");
    QTEST(int(m_window->lesson().log().shots().size()), "rowsAfter");
}

void TestDataWindow::dialogRefusesBadInput_data()
{
    QTest::addColumn<QString>("typed");
    // No value stands for input that is refused. The limit of 5000 is itself allowed.
    QTest::addColumn<std::optional<double>>("prediction");
    QTest::addColumn<QString>("problem"); // shown under the field
    const auto none = std::optional<double>();
    QTest::newRow("decimal comma") << "212,5" << std::optional<double>(212.5) << "";
    QTest::newRow("a keypad's point") << "212.5" << std::optional<double>(212.5) << "";
    QTest::newRow("the largest") << "5000" << std::optional<double>(5000.0) << "";
    QTest::newRow("letters") << "abc" << none << "Zadejte číslo, například 212,5.";
    // Qt's own number parsing would take this as 1000, so accepting whatever parses would not be
    // enough.
    QTest::newRow("an exponent") << "1e3" << none << "Zadejte číslo, například 212,5.";
    QTest::newRow("a minus sign") << "-5" << none << "Dolet nemůže být záporný.";
    QTest::newRow("three decimals") << "1,234" << none << "Nejvýše dvě desetinná místa.";
    QTest::newRow("too far") << "9999" << none << "Nejvýše 5000 m.";
    QTest::newRow("just too far") << "5000,1" << none << "Nejvýše 5000 m.";
    QTest::newRow("nothing, then Enter") << "" << none << "Zadejte odhad doletu v metrech.";
}

void TestDataWindow::dialogRefusesBadInput()
{
    QFETCH(QString, typed);
    QFETCH(std::optional<double>, prediction);
    QFETCH(QString, problem);
    predictByDialog(typed);
    PredictionDialog* dialog = predictionOf(*m_window)->dialog();
    // The flag in the picture and the log's next prediction are two places for one value; both are
    // set by good input, and both stay empty after bad.
    QCOMPARE(predictionOf(*m_window)->flag(), prediction);
    QCOMPARE(m_window->lesson().log().nextPrediction(), prediction);
    // Refused input leaves the dialog open with what was typed, and says
    // why, until the field is edited again.
    QCOMPARE(dialog->isVisible(), !prediction);
    QCOMPARE(dialog->problem(), problem);
    if (!prediction) {
        QCOMPARE(dialog->field()->text(), typed);
        QVERIFY(dialog->findChild<QLabel*>(QStringLiteral("lblOdhadChyba"))->isVisible());
        // One more character takes the message away at once, without another Enter.
        QTest::keyClick(dialog->field(), Qt::Key_1);
        QCOMPARE(dialog->problem(), QString());
    }
}

void TestDataWindow::escapeCancelsTheDialog()
{
    QTest::keyClick(m_window.get(), Qt::Key_O);
    PredictionDialog* dialog = predictionOf(*m_window)->dialog();
    QTest::keyClicks(dialog->field(), QStringLiteral("300"));
    QTest::keyClick(dialog->field(), Qt::Key_Escape);
    QVERIFY(!dialog->isVisible());
    QCOMPARE(predictionOf(*m_window)->flag(), std::nullopt);
    // While the dialog is open, a click on the scene is an answer as well. Cancelling has to end
    // that waiting too, or the click below would set a flag.
    QVERIFY(!predictionOf(*m_window)->awaitingClick());
    // A click on the scene now is only a click.
    QTest::mouseClick(controlsOf(*m_window).imgPaint, Qt::LeftButton, {}, QPoint(400, 300));
    QCOMPARE(predictionOf(*m_window)->flag(), std::nullopt);
}

void TestDataWindow::clickSetsThePrediction_data()
{
    QTest::addColumn<bool>("viaDialog");
    QTest::addColumn<double>("metres");
    QTest::newRow("menu item, 250 m") << false << 250.0;
    // Zero metres is a prediction like others. A check for a number other than zero instead of for
    // a value present would lose it.
    QTest::newRow("menu item, the origin") << false << 0.0;
    QTest::newRow("while the dialog is open, 150 m") << true << 150.0;
}

void TestDataWindow::clickSetsThePrediction()
{
    QFETCH(bool, viaDialog);
    QFETCH(double, metres);
    if (viaDialog)
        QTest::keyClick(m_window.get(), Qt::Key_O);
    else
        action("actOdhadMysi")->trigger();
    // The menu item and the open dialog both lead to this state, and the click is handled alike
    // from here on.
    QVERIFY(predictionOf(*m_window)->awaitingClick());
    const SceneGeometry::Frame frame = m_window->frame();
    // The distance is turned into a pixel with the window's own geometry; the height of the click
    // does not matter. The comparison below is exact, so the rows use distances that read back
    // from their pixel as the same number.
    const QPoint at(SceneGeometry::imageX(frame, metres), 200);
    QTest::mouseClick(controlsOf(*m_window).imgPaint, Qt::LeftButton, {}, at);
    QCOMPARE(predictionOf(*m_window)->flag(), std::optional<double>(metres));
    QCOMPARE(m_window->lesson().log().nextPrediction(), std::optional<double>(metres));
    QVERIFY(!predictionOf(*m_window)->awaitingClick());
    if (viaDialog)
        QVERIFY(!predictionOf(*m_window)->dialog()->isVisible());
    // One click only: the next one sets nothing.
    QTest::mouseClick(controlsOf(*m_window).imgPaint, Qt::LeftButton, {}, at + QPoint(100, 0));
    QCOMPARE(predictionOf(*m_window)->flag(), std::optional<double>(metres));
}

void TestDataWindow::flagStandsOnTheGroundLine()
{
    const QImage before = scene();
    predictByDialog(QStringLiteral("200"));
    const QImage image = scene();
    const SceneGeometry::Frame frame = m_window->frame();
    const int x = SceneGeometry::imageX(frame, 200.0);
    const int ground = SceneGeometry::imageY(frame, 0.0);
    QCOMPARE(predictionOf(*m_window)->flagFoot(), QPoint(x, ground));
    // The pole just above the ground line, the ground line itself untouched,
    // the red cloth to the right of the pole's top.
    QCOMPARE(image.pixelColor(x, ground - 1), kPole);
    QCOMPARE(image.pixelColor(x, ground - 20), kPole);
    QCOMPARE(image.pixelColor(x, ground), before.pixelColor(x, ground));
    // One pixel left of the pole the picture is as before, so x is the pole's left edge.
    QCOMPARE(image.pixelColor(x - 1, ground - 10), before.pixelColor(x - 1, ground - 10));
    // The pole is 26 pixels high. This point is 5 below its top, 21 above the ground, and 4 to the
    // right of the pole.
    QCOMPARE(image.pixelColor(x + 4, ground - 26 + 5), kCloth);
}

void TestDataWindow::flagBeyondThePictureIsAnArrow_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("arrow");
    QTest::newRow("far beyond the picture") << "2000" << true;
    QTest::newRow("on the grid's last metres: a flag") << "540" << false;
}

void TestDataWindow::flagBeyondThePictureIsAnArrow()
{
    QFETCH(QString, typed);
    QFETCH(bool, arrow);
    predictByDialog(typed);
    const QImage image = scene();
    // The arrow ends 4 pixels from the picture's right edge.
    const int right = controlsOf(*m_window).imgPaint->width() - 4;
    const int ground = SceneGeometry::imageY(m_window->frame(), 0.0);
    // The arrow flies at the height of a flag's cloth, so its red alone does not tell them apart.
    // Two points 15 pixels apart are tested together, because one of them could be hit by the
    // cloth of a flag near the edge.
    const int y = ground - 26 + 5;
    const bool arrowDrawn =
        image.pixelColor(right - 20, y) == kCloth && image.pixelColor(right - 5, y) == kCloth;
    QCOMPARE(arrowDrawn, arrow);
    if (!arrow) {
        // The text has no decimal comma, so the plain conversion, which expects a point, reads it
        // correctly.
        const int x = SceneGeometry::imageX(m_window->frame(), typed.toDouble());
        QVERIFY(x < right);
        QCOMPARE(image.pixelColor(x, ground - 20), kPole);
        // The cloth flies left of the pole, inside the picture.
        QCOMPARE(image.pixelColor(x - 4, y), kCloth);
    }
}

// The percentage is taken from the range, not from the guess: -21.31 / 221.31 is -9.6 %, whereas
// against the guess of 200 m it would be -10.7 %. Likewise 35.71 / 214.29 gives +16.7 %.
void TestDataWindow::resultShowsWhenTheShotLands_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<int>("shot");
    QTest::addColumn<QString>("line");
    QTest::newRow("short of the range")
        << "200" << 0 << "odhad 200 m · dolet 221,31 m · chyba -21,31 m (-9,6 %)";
    QTest::newRow("beyond the range")
        << "250" << 1 << "odhad 250 m · dolet 214,29 m · chyba +35,71 m (+16,7 %)";
    QTest::newRow("never lands") << "100" << 5
                                 << "odhad 100 m · koule nikdy nedopadne, chybu nelze určit";
}

void TestDataWindow::resultShowsWhenTheShotLands()
{
    QFETCH(QString, typed);
    QFETCH(int, shot);
    QFETCH(QString, line);
    predictByDialog(typed);
    // Set and fired step by step instead of through fire, since the text has to be read after the
    // first tick, while the ball is in the air.
    const Setting setting = kSequence[shot];
    const FormControls& controls = controlsOf(*m_window);
    controls.trbH0->setValue(setting.h0);
    controls.trbV0->setValue(setting.v0);
    controls.trbG->setValue(setting.g);
    QTest::mouseClick(controls.btnHodit, Qt::LeftButton);
    // In flight, the result waits for the landing, unless there is none.
    m_window->lesson().tick();
    QCOMPARE(predictionOf(*m_window)->resultText(), setting.g == 0 ? line : QString());
    // Without gravity there is no landing to wait for; the line is already there after the first
    // tick, and the loop would wait for a stop that does not come.
    if (setting.g != 0) {
        while (controls.tmrMain->isActive())
            m_window->lesson().tick();
    }
    QCOMPARE(predictionOf(*m_window)->resultText(), line);
    QCOMPARE(m_window->lesson().log().shots().constLast().prediction,
             std::optional<double>(typed.toDouble()));
    // Above the flag, inside the picture, right of the vertical axis, and
    // clear of the ball that landed near the flag.
    const QRect box = predictionOf(*m_window)->resultRect();
    const QPoint foot = predictionOf(*m_window)->flagFoot();
    // The flag's top is 26 pixels above its foot, and the text has to stay above that.
    QVERIFY(box.bottom() < foot.y() - 26);
    QVERIFY(controls.imgPaint->rect().contains(box));
    QVERIFY(box.left() > m_window->frame().origin.x());
    // The text's rectangle is relative to the image and the ball's to the scene, so the first is
    // moved by the image's position before the two are compared.
    QVERIFY(!box.translated(m_window->frame().paintPos).intersects(controls.scene->ballBox()));
}

void TestDataWindow::resetTakesAFiredPredictionAway()
{
    const QImage before = scene();
    predictByDialog(QStringLiteral("200"));
    fire(kSequence[0]);
    QVERIFY(!predictionOf(*m_window)->resultText().isEmpty());
    QTest::mouseClick(controlsOf(*m_window).btnReset, Qt::LeftButton);
    QCOMPARE(predictionOf(*m_window)->flag(), std::nullopt);
    QCOMPARE(predictionOf(*m_window)->resultText(), QString());
    // The whole picture is compared, so the trail, the flag and the result all have to be gone
    // without a trace.
    QCOMPARE(scene(), before);
    // A prediction not yet fired stays through Reset; the next shot without
    // one takes a fired one away.
    predictByDialog(QStringLiteral("300"));
    QTest::mouseClick(controlsOf(*m_window).btnReset, Qt::LeftButton);
    QCOMPARE(predictionOf(*m_window)->flag(), std::optional<double>(300.0));
    // The first of these shots uses up the 300 m; the second has no prediction, takes the old flag
    // away and is logged without one.
    fire(kSequence[0]);
    fire(kSequence[0]);
    QCOMPARE(predictionOf(*m_window)->flag(), std::nullopt);
    QCOMPARE(m_window->lesson().log().shots().constLast().prediction, std::nullopt);
}

void TestDataWindow::answerHiddenWhileTheClassGuesses_data()
{
    QTest::addColumn<bool>("guess"); // or the dialog is cancelled
    QTest::newRow("a guess, then its shot") << true;
    QTest::newRow("the dialog cancelled") << false;
}

void TestDataWindow::answerHiddenWhileTheClassGuesses()
{
    QFETCH(bool, guess);
    const FormControls& controls = controlsOf(*m_window);
    const auto* views = m_window->findChild<TeachingViews*>();
    QVERIFY(views);
    QTest::keyClick(m_window.get(), Qt::Key_V);
    const QString range = QStringLiteral("221,31");
    // What shows the range now: "Dolet", and the solution's time and range.
    const auto shown = [&] {
        // The first two lines of the solution give the time and the range. What counts is the part
        // after the last ≐, so the steps written before it do not matter here.
        const QString solution = views->solutionLines().join(u'\n');
        return QStringList{controls.lblDolet->text(),
                           solution.section(u'\n', 0, 0).section(u'≐', -1).trimmed(),
                           solution.section(u'\n', 1, 1).section(u'≐', -1).trimmed()};
    };
    const QStringList answer{QStringLiteral("Dolet: s = 221,31 m"), QStringLiteral("1,11 s"),
                             range + QStringLiteral(" m")};
    const QStringList hidden{QStringLiteral("Dolet: s = ? m"), QStringLiteral("? s"),
                             QStringLiteral("? m")};
    // The last shot's range, for the same settings, is the answer.
    fire(kSequence[0]);
    // With no guess under way the answer is in plain sight. That is the starting point both rows
    // need.
    QCOMPARE(shown(), answer);

    QTest::keyClick(m_window.get(), Qt::Key_O);
    PredictionDialog* dialog = predictionOf(*m_window)->dialog();
    // Opening the dialog is enough to hide it, before anything is typed.
    QCOMPARE(shown(), hidden);
    if (!guess) {
        QTest::keyClick(dialog->field(), Qt::Key_Escape);
        // Cancelling means that nobody is guessing, so the answer returns without a new shot.
        QCOMPARE(shown(), answer);
        return;
    }
    QTest::keyClicks(dialog->field(), QStringLiteral("200"));
    QTest::keyClick(dialog->field(), Qt::Key_Return);
    // The dialog is closed, but the guess is still open until its shot lands.
    QCOMPARE(shown(), hidden);
    QTest::mouseClick(controls.btnHodit, Qt::LeftButton);
    m_window->lesson().tick();
    // The label stays in view with a question mark for the number, instead of disappearing.
    QVERIFY(controls.lblDolet->isVisible());
    QCOMPARE(shown(), hidden);
    while (controls.tmrMain->isActive())
        m_window->lesson().tick();
    // The landing tells all at once.
    QCOMPARE(shown(), answer);
    QVERIFY(predictionOf(*m_window)->resultText().contains(range));
}

// The first point is on the laptop, x from 0 to 1279; the second is on the projector, whose left
// edge is at 1280.
void TestDataWindow::tableLeavesTheControlsFree_data()
{
    QTest::addColumn<QPoint>("onScreen");
    QTest::addColumn<bool>("fitted");
    QTest::newRow("laptop 1280x1024 at 1x") << QPoint(600, 500) << false;
    QTest::newRow("laptop 1280x1024 fitted (F11)") << QPoint(600, 500) << true;
    QTest::newRow("projector 1920x1080 at 1x") << QPoint(2000, 500) << false;
    QTest::newRow("projector 1920x1080 fitted (F11)") << QPoint(2000, 500) << true;
}

void TestDataWindow::tableLeavesTheControlsFree()
{
    QFETCH(QPoint, onScreen);
    QFETCH(bool, fitted);
    Program program(onScreen);
    QVERIFY(QTest::qWaitForWindowExposed(&program.back));
    // This fails at once if the screens are not laid out as expected, rather than at some
    // comparison further down.
    QVERIFY(program.available().contains(onScreen));
    if (fitted)
        QTest::keyClick(program.main, Qt::Key_F11);
    ShotTableWindow* table = program.toggleTable();
    QVERIFY(table && table->isVisible());
    // The frame is compared, not the content, so the title bar may neither leave the screen nor
    // cover a control.
    QVERIFY(program.available().contains(table->frameGeometry()));
    for (const QRect& control : program.controls())
        QVERIFY(!table->frameGeometry().intersects(control));
    // There is room for every column whole.
    QVERIFY(!table->view()->horizontalScrollBar()->isVisible());
    // Closed and opened again, or zoomed the other way, still clear.
    program.toggleTable();
    // The zoom changes while the table is closed, so its place has to be worked out anew on
    // opening, not just after a change seen by an open table.
    QTest::keyClick(program.main, Qt::Key_F11);
    program.toggleTable();
    QVERIFY(program.available().contains(table->frameGeometry()));
    for (const QRect& control : program.controls())
        QVERIFY(!table->frameGeometry().intersects(control));
}

void TestDataWindow::teachersPlaceIsKept()
{
    Program program(QPoint(600, 500));
    QVERIFY(QTest::qWaitForWindowExposed(&program.back));
    ShotTableWindow* table = program.toggleTable();
    QVERIFY(table && table->isVisible());
    // Dragged to the laptop's upper right, over the speed slider.
    const QPoint moved(700, 10);
    // From here on the place is the user's, and the rule about keeping clear of the controls no
    // longer applies: this spot covers one of them.
    table->move(moved);
    program.toggleTable();
    program.toggleTable();
    QVERIFY(table->isVisible());
    // Closed and opened, it comes back to the same pixel instead of to the place the program would
    // choose.
    QCOMPARE(table->pos(), moved);
    // Fitted, the table grows with the simulation but keeps its corner as
    // far as the screen lets it: its right edge on the screen's.
    QTest::keyClick(program.main, Qt::Key_F11);
    QVERIFY(program.available().contains(table->frameGeometry()));
    QCOMPARE(table->pos().y(), moved.y());
    QCOMPARE(table->frameGeometry().right(), program.available().right());
    // Opening it again while fitted must not lose the height at which it was put.
    program.toggleTable();
    program.toggleTable();
    QCOMPARE(table->pos().y(), moved.y());
    // At 1× again it fits where it was put.
    QTest::keyClick(program.main, Qt::Key_F11);
    // The shift to the left was forced by the screen and was not stored as the user's choice;
    // otherwise the table would stay there now.
    QCOMPARE(table->pos(), moved);
}

void TestDataWindow::newestRowStaysInView()
{
    Program program(QPoint(600, 500));
    QVERIFY(QTest::qWaitForWindowExposed(&program.back));
    ShotTableWindow* table = program.toggleTable();
    QVERIFY(table);
    // Thirty shots are more rows than the table can show at once. The check after scrolling to the
    // top confirms it, because the newest row is then out of sight.
    for (int shot = 0; shot < 30; ++shot)
        program.fire();
    QCOMPARE(table->view()->model()->rowCount(), 30);
    QVERIFY(newestRowShown(*table));
    // Zooming changes the size of the rows and of the view, in either direction, and could push
    // the last row out of sight.
    QTest::keyClick(program.main, Qt::Key_F11);
    QVERIFY(newestRowShown(*table));
    QTest::keyClick(program.main, Qt::Key_F11);
    QVERIFY(newestRowShown(*table));
    // The teacher scrolls back to the first shots, closes the table and
    // opens it again: the newest row is back in sight.
    table->view()->scrollToTop();
    QVERIFY(!newestRowShown(*table));
    program.toggleTable();
    program.toggleTable();
    QVERIFY(newestRowShown(*table));
}

// The twins' ranges have a column from the first shot fired with air
// resistance on; the copy carries it, and the shots before say nothing.
void TestDataWindow::airColumnOnceAShotFliesWithAir()
{
    ShotTableWindow* table = openTable();
    const int column = ShotTableText::AirRange;
    fire(kSequence[0]);
    // With no twin flown in air the column would be empty, so it is not shown.
    QVERIFY(table->view()->isColumnHidden(column));
    action("actOdpor")->trigger();
    // The same settings as before, so the two rows differ by the air alone: 212.87 m instead of
    // 221.31 m.
    fire(kSequence[0]);
    QVERIFY(!table->view()->isColumnHidden(column));
    QCOMPARE(table->view()->model()->headerData(column, Qt::Horizontal).toString(),
             QStringLiteral("s s odporem [m]"));
    // The last text of a row is now the air column, as row() leaves out what is hidden. The first
    // shot has an empty cell there, not a zero.
    QCOMPARE(row(0).constLast(), QString());
    QCOMPARE(row(1).constLast(), QStringLiteral("212,87"));

    QVERIFY(QTest::qWaitForWindowActive(table));
    QTest::keyClick(table->view(), Qt::Key_C, Qt::ControlModifier);
    const QStringList copied = QGuiApplication::clipboard()->text().split(QLatin1Char('\n'));
    QVERIFY(copied.at(0).endsWith(QStringLiteral("\ts s odporem [m]")));
    QVERIFY2(copied.at(2).endsWith(QStringLiteral("\t212,8725")), qPrintable(copied.at(2)));
}

// The child process of runRowAsNobody comes in through this main as well, with the function and
// the row as its argument.
ZORBALET_WINDOW_TEST_MAIN(TestDataWindow)

#include "tst_datawindow.moc"
