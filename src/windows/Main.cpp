// SPDX-License-Identifier: GPL-3.0-or-later
// The simulation window: its form and the wiring between the form, the
// lesson and the features that each live in a class of their own.
#include "Main.h"

#include "Back.h"
#include "CaptionOverlay.h"
#include "LandingsBeyond.h"
#include "LanguageMenu.h"
#include "LessonPrint.h"
#include "PredictionView.h"
#include "ProjectorZoom.h"
#include "SceneView.h"
#include "ShotTableDock.h"
#include "ViewActions.h"
#include "lesson/Lesson.h"
#include "model/GraphText.h"
#include "model/LaunchParameters.h"
#include "narration/Narration.h"
#include "platform/AccessibleAlert.h"
#include "platform/AccessibleParts.h"
#include "platform/AutoSizeLabel.h"
#include "platform/EmbeddedFonts.h"
#include "platform/LightPalette.h"
#include "platform/ParameterSlider.h"
#include "platform/PixelFonts.h"
#include "platform/ProgramLanguage.h"
#include "platform/TouchHold.h"
#include "platform/ZoomLayout.h"
#include "scene/ZoomRule.h"
#include "ui_frmMain.h"
#include "views/DragView.h"
#include "views/TeachingViews.h"
#include "views/TrailProbeView.h"
#include "views/VelocityView.h"

#include <QAction>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QCoreApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSlider>
#include <QTimer>

#include <algorithm>

// A child widget of the backdrop, which places it; alone, as tests make it,
// a borderless window.
TfrmMain::TfrmMain(QWidget* parent)
    : QWidget(parent, parent ? Qt::Widget : Qt::FramelessWindowHint),
      ui(std::make_unique<Ui::TfrmMain>()), m_lesson(new Lesson(this))
{
    ui->setupUi(this);
    // The loudspeaker starts grey, as the pointer leaves it.
    ui->imgVyklad->SetPicture(ui->imgVykladOff->picture());
    ParameterSlider::setUp(ui->trbH0, LaunchParameters::height);
    ParameterSlider::setUp(ui->trbV0, LaunchParameters::speed);
    ParameterSlider::setUp(ui->trbG, LaunchParameters::gravity);
    ParameterSlider::setUp(ui->trbRychlost, LaunchParameters::animationSpeed);
    connectControls();
    LightPalette::apply(this);
    PixelFonts::apply(this);
    // Every label of the layout sizes itself to its text in our face.
    m_formLabels = findChildren<QLabel*>();
    for (QLabel* label : std::as_const(m_formLabels))
        AutoSizeLabel::setText(label, label->text());
    for (const auto& [word, index] : {std::pair{ui->Label4, ui->Label7}, {ui->Label5, ui->Label8}})
        m_subscripts.push_back({word, index, index->pos()});
    setFixedSize(size());
    m_scene = new SceneView(this, ui->imgPaint->geometry());
    m_scene->follow(*m_lesson);
    followLesson();
    stackControls();
    describeParts();
    createViewActions();
    createScreenActions();
    createDataViews();
    prepareCommentary();
    createTeachingViews();
    createZoom();
    m_languages = new LanguageMenu(this, *m_views);
    placeSubscripts();
    FormCreate();
}

void TfrmMain::connectControls()
{
    connect(ui->trbH0, &QSlider::valueChanged, this, &TfrmMain::trbH0Change);
    connect(ui->trbV0, &QSlider::valueChanged, this, &TfrmMain::trbV0Change);
    connect(ui->trbG, &QSlider::valueChanged, this, &TfrmMain::trbGChange);
    connect(ui->trbRychlost, &QSlider::valueChanged, this, &TfrmMain::trbRychlostChange);
    connect(ui->btnHodit, &QPushButton::clicked, this, &TfrmMain::btnHoditClick);
    connect(ui->btnPauza, &QPushButton::clicked, this, &TfrmMain::btnPauzaClick);
    connect(ui->btnReset, &QPushButton::clicked, this, &TfrmMain::btnResetClick);
    connect(ui->imgVyklad, &THoverImage::click, this, &TfrmMain::imgVykladClick);
    connect(ui->imgVyklad, &THoverImage::mouseEnter, this, &TfrmMain::imgVykladMouseEnter);
    connect(ui->imgVyklad, &THoverImage::mouseLeave, this, &TfrmMain::imgVykladMouseLeave);
    connect(ui->actVyklad, &QAction::triggered, this, &TfrmMain::imgVykladClick);
    connect(ui->Image2, &PictureControl::clicked, this, &TfrmMain::Image2Click);
}

TfrmMain::~TfrmMain()
{
    // Stopping the sound can run pending events (the sound service does),
    // so it comes first, while every part of the window is still whole, and
    // no tick that such an event brings reaches those parts any more. The
    // narration, a child, goes later, silent, and only then releases the
    // copy the sound was played from.
    m_lesson->blockSignals(true);
    m_narration->stop();
}

void TfrmMain::stackControls()
{
    // The scene lies beneath everything but the height's caption, which the
    // cannon at its lowest reaches into and has always covered; labels and
    // pictures are painted in the order they were made, and the inputs lie
    // above every one of those.
    for (QWidget* caption : std::initializer_list<QWidget*>{ui->Label4, ui->Label7})
        caption->stackUnder(m_scene);
    for (QWidget* input :
         std::initializer_list<QWidget*>{ui->trbH0, ui->btnHodit, ui->trbV0, ui->trbG, ui->btnPauza,
                                         ui->btnReset, ui->imgVyklad, ui->trbRychlost})
        input->raise();
}

void TfrmMain::FormCreate()
{
    // Qt paints every window through an off-screen buffer already.
    m_frame.paintPos = ui->imgPaint->pos();
    m_frame.origin = SceneGeometry::originFromMarker(ui->shpCenter->geometry(), m_frame.paintPos);
    m_frame.xScale = SceneGeometry::defaultXScale();
    m_scene->setFrame(m_frame);
    trbH0Change();
    trbV0Change();
    trbGChange();
    trbRychlostChange();
    DrawScene();
}

void TfrmMain::DrawScene()
{
    m_scene->clearPicture();
}

void TfrmMain::trbH0Change()
{
    m_lesson->setHeight(LaunchParameters::height.value(ui->trbH0->value()));
    m_scene->placeCannon(m_lesson->launch().h0);
    AutoSizeLabel::setText(ui->lblH0, m_lesson->launch().heightText());
}

void TfrmMain::trbV0Change()
{
    m_lesson->setSpeed(LaunchParameters::speed.value(ui->trbV0->value()));
    AutoSizeLabel::setText(ui->lblV0, m_lesson->launch().speedText());
}

void TfrmMain::trbGChange()
{
    m_lesson->setGravity(LaunchParameters::gravity.value(ui->trbG->value()));
    showGravity();
}

void TfrmMain::showParameters()
{
    const FlightModel& launch = m_lesson->launch();
    AutoSizeLabel::setText(ui->lblH0, launch.heightText());
    AutoSizeLabel::setText(ui->lblV0, launch.speedText());
    showGravity();
}

void TfrmMain::showGravity()
{
    AutoSizeLabel::setText(ui->lblG, m_lesson->launch().gravityText());
    // The exponent of m/s² follows the number, however wide it is.
    const QRect number = ZoomLayout::geometry(ui->lblG);
    ZoomLayout::move(ui->lblGindex,
                     {number.x() + number.width(), ZoomLayout::geometry(ui->lblGindex).y()});
    if (m_zoom)
        m_zoom->keepIndicesAfterWords();
}

void TfrmMain::trbRychlostChange()
{
    m_lesson->setAnimationSpeed(ui->trbRychlost->value());
}

void TfrmMain::prepareCommentary()
{
    // The loudspeaker plays the spoken explanation; captions follow it.
    m_narration = new Narration(this);
    m_narration->setLanguage(ProgramLanguage::current());
    m_captions = new CaptionOverlay(this);
    m_captions->setObjectName(QStringLiteral("captions"));
    m_captions->setCues(m_narration->cues());
    m_captions->setPositionSource([this] { return m_narration->positionMs(); });
    // In the window's coordinates, as the captions are placed.
    m_captions->setKeepClear([this] {
        OverlayPlacement::KeepClear keep = keepClear(true);
        for (QRect& mark : keep.marks)
            mark.translate(m_frame.paintPos);
        for (QPoint& point : keep.trail)
            point += m_frame.paintPos;
        return keep;
    });
    connect(m_narration, &Narration::started, m_captions, &CaptionOverlay::start);
    connect(m_narration, &Narration::stopped, m_captions, &CaptionOverlay::stop);
    connect(m_narration, &Narration::cuesChanged, m_captions,
            [this] { m_captions->setCues(m_narration->cues()); });
    QAction* captions =
        m_views->add(ViewActions::Id::Captions, QT_TRANSLATE_NOOP("ViewActions", "Titulky"),
                     QKeySequence(Qt::Key_C), true);
    connect(captions, &QAction::toggled, m_captions, &CaptionOverlay::setCaptionsOn);
}

OverlayPlacement::KeepClear TfrmMain::keepClear(bool withResult) const
{
    OverlayPlacement::KeepClear keep =
        OverlayPlacement::ofTrails(m_frame, m_lesson->log().shots(), m_scene->pictureArea().width(),
                                   m_scene->ballBox().size());
    std::initializer_list<std::optional<QRect>> panels{
        m_teaching ? m_teaching->solutionRect() : std::nullopt,
        m_teaching ? m_teaching->legendRect() : std::nullopt,
        m_drag ? m_drag->legendRect() : std::nullopt,
        m_drag ? m_drag->rangeRect() : std::nullopt,
        m_velocity ? m_velocity->legendRect() : std::nullopt,
        withResult && m_prediction && !m_prediction->resultText().isEmpty()
            ? std::optional(m_prediction->resultRect())
            : std::nullopt};
    for (const std::optional<QRect>& panel : panels)
        if (panel)
            keep.marks.append(*panel);
    return keep;
}

int TfrmMain::belowTopControls() const
{
    int below = 0;
    for (const QWidget* control : std::initializer_list<const QWidget*>{ui->trbRychlost, ui->Label1,
                                                                        ui->imgVyklad, ui->Image2})
        below = std::max(below, ZoomLayout::geometry(control).bottom());
    return below;
}

void TfrmMain::placeCaptions()
{
    // Right of the vertical axis and its numbers, under the speed selector,
    // the loudspeaker and the close glyph, above the ground line.
    const QPoint origin = SceneGeometry::windowOrigin(m_frame);
    constexpr int kCaptionGap = 4; // between the captions and the axes' lines
    m_captions->setArea(QRect(QPoint(origin.x() + kCaptionGap, belowTopControls() + kCaptionGap),
                              QPoint(ZoomLayout::geometry(ui->imgPaint).right() - kCaptionGap,
                                     origin.y() - kCaptionGap)));
}

void TfrmMain::imgVykladClick()
{
    // Placed before the narration starts them, so that the first caption
    // shows, and is announced, once and in its place.
    placeCaptions();
    m_narration->play();
}

void TfrmMain::imgVykladMouseEnter()
{
    ui->imgVyklad->SetPicture(ui->imgVykladOn->picture());
    // A click is likely to follow: Qt Multimedia is loaded now, not then,
    // once the red loudspeaker has been painted.
    QTimer::singleShot(0, m_narration, &Narration::prepare);
}

void TfrmMain::imgVykladMouseLeave()
{
    ui->imgVyklad->SetPicture(ui->imgVykladOff->picture());
}

void TfrmMain::FormClose()
{
    quit();
}

void TfrmMain::Image2Click()
{
    quit();
}

void TfrmMain::quit()
{
    // From here on a later start no longer brings the backdrop back.
    if (auto* back = qobject_cast<TfrmBack*>(parentWidget()))
        back->setClosing();
    QCoreApplication::exit(0);
}

void TfrmMain::createViewActions()
{
    m_views = new ViewActions(this);
    // Shift+F10 opens the context menu, as the Menu key does, over the scene.
    auto* menuKey = new QAction(this);
    menuKey->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F10));
    menuKey->setShortcutContext(Qt::WindowShortcut);
    addAction(menuKey);
    connect(menuKey, &QAction::triggered, this,
            [this] { showViewMenu(ui->imgPaint->mapToGlobal(ui->imgPaint->rect().center())); });
    // On a touch panel, a finger held on the picture.
    new TouchHold(ui->imgPaint);
}

void TfrmMain::createScreenActions()
{
    // Moving to the next screen: the backdrop moves, and the simulation
    // with everything on it goes along unchanged.
    QAction* next = m_views->add(ViewActions::Id::NextScreen,
                                 QT_TRANSLATE_NOOP("ViewActions", "Na další obrazovku"),
                                 QKeySequence(Qt::SHIFT | Qt::Key_F11), false);
    connect(next, &QAction::triggered, this, [this] {
        if (auto* back = qobject_cast<TfrmBack*>(parentWidget()))
            back->moveToNextScreen();
    });
    // With one screen there is nowhere to go: the menu says so by a greyed
    // item, and the key does nothing.
    const auto countScreens = [next] { next->setEnabled(QGuiApplication::screens().size() > 1); };
    countScreens();
    connect(qGuiApp, &QGuiApplication::screenAdded, next, countScreens);
    connect(qGuiApp, &QGuiApplication::screenRemoved, next, countScreens);
}

void TfrmMain::createDataViews()
{
    // What is pressed, dragged or read during a shot, with the captions
    // that say what it is, stays clear of the shot table.
    m_table = new ShotTableDock(this, *m_views, *m_lesson, ui->imgPaint,
                                {ui->btnHodit,    ui->btnPauza, ui->btnReset,  ui->lblDolet,
                                 ui->trbH0,       ui->trbV0,    ui->trbG,      ui->lblH0,
                                 ui->lblV0,       ui->lblG,     ui->lblGindex, ui->Label4,
                                 ui->Label5,      ui->Label6,   ui->Label7,    ui->Label8,
                                 ui->trbRychlost, ui->Label1,   ui->imgVyklad, ui->Image2});

    // Beneath the prediction's flag and result, which are drawn after it.
    m_landingsBeyond = new LandingsBeyond(m_scene, [this] { return m_frame; });
    m_landingsBeyond->setKeepClear(
        [this] { return m_prediction ? m_prediction->flagRect() : std::nullopt; });
    m_prediction = new PredictionView(m_scene, ui->imgPaint, this, [this] { return m_frame; });
    m_prediction->setKeepClear([this] { return keepClear(false); });
    QAction* predict =
        m_views->add(ViewActions::Id::Prediction, QT_TRANSLATE_NOOP("ViewActions", "Odhad dopadu…"),
                     QKeySequence(Qt::Key_O), false);
    connect(predict, &QAction::triggered, m_prediction, &PredictionView::openDialog);
    QAction* byMouse =
        m_views->add(ViewActions::Id::PredictionByMouse,
                     QT_TRANSLATE_NOOP("ViewActions", "Odhad dopadu myší"), QKeySequence(), false);
    connect(byMouse, &QAction::triggered, m_prediction, &PredictionView::armMouse);
    connect(m_prediction, &PredictionView::pendingChanged, this, &TfrmMain::showRange);
    connect(m_prediction, &PredictionView::predicted, this, [this](double metres) {
        m_lesson->predictNext(metres);
        m_prediction->showPending(metres);
        m_teaching->keepClearChanged();
    });

    // The lesson to take home, with the picture as it is when asked for.
    new LessonPrint(this, *m_views, [this] {
        return LessonPages::Content{m_scene->printedScene(), m_lesson->log().shots(),
                                    QDateTime::currentDateTime(),
                                    QString::fromLatin1(EmbeddedFonts::kFamily)};
    });
}

void TfrmMain::createTeachingViews()
{
    // Under the speed selector, the loudspeaker and the close glyph, whichever
    // reaches lowest, and against the picture's right edge.
    constexpr int kPanelGap = 4; // from the controls above and the picture's edge
    const QPoint corner(ZoomLayout::geometry(ui->imgPaint).right() - kPanelGap,
                        belowTopControls() + kPanelGap);
    m_teaching = new TeachingViews(this, *m_views, *m_lesson,
                                   {m_scene, &m_frame, m_scene->ballBox().size(), corner});
    m_teaching->setKeepClear([this] {
        const std::optional<QRect> flag = m_prediction->flagRect();
        return flag ? QList<QRect>{*flag} : QList<QRect>{};
    });
    // Its legend and range keep clear of the panel, the marks' legend and a
    // prediction's flag, placed right after them.
    m_drag =
        new DragView(this, *m_views, *m_lesson, {m_scene, &m_frame, m_scene->ballBox().size()});
    connect(m_teaching, &TeachingViews::placesChanged, m_drag,
            qOverload<const OverlayPlacement::KeepClear&>(&DragView::placeBoxes));
    // Over the marks, which carry its small arrows.
    m_velocity =
        new VelocityView(this, *m_views, *m_lesson, {m_scene, &m_frame, m_scene->ballBox().size()});
    // Its legend is placed after the others' boxes and keeps clear of them.
    connect(m_drag, &DragView::placesChanged, m_velocity,
            qOverload<const OverlayPlacement::KeepClear&>(&VelocityView::placeLegend));
    // Over every view: its labels are read while the others show.
    m_probe = new TrailProbeView(this, *m_views, *m_lesson, {m_scene, &m_frame, ui->imgPaint});
    m_table->setPinnedReadings([this] { return m_probe->pinnedText(); });
    connect(m_probe, &TrailProbeView::pinsChanged, m_table,
            [this] { m_table->setPinnedReadingsAvailable(!m_probe->pins().isEmpty()); });
}

void TfrmMain::contextMenuEvent(QContextMenuEvent* event)
{
    showViewMenu(event->globalPos());
    event->accept();
}

void TfrmMain::showViewMenu(QPoint globalPos)
{
    QMenu* menu = m_views->menu(this);
    ZoomLayout::zoomPopup(menu, ZoomLayout::factor(this));
    menu->popup(globalPos);
}

void TfrmMain::createZoom()
{
    // The title, drawn as text once zoomed: the embedded bold face at the
    // bitmap's size and grey.
    QFont title(QString::fromLatin1(EmbeddedFonts::kFamily));
    title.setBold(true);
    title.setPixelSize(31);
    ui->Image3->setZoomedText(QStringLiteral("Zorbalet"), title, QColor(0x40, 0x40, 0x40));
    m_zoom = new ProjectorZoom(
        this, *m_views,
        {{ui->Label4, ui->Label7}, {ui->Label5, ui->Label8}, {ui->lblG, ui->lblGindex}});
    // The table of shots, a window of its own, is read from as far away,
    // and keeps to its room on the backdrop's screen.
    connect(m_zoom, &ProjectorZoom::zoomed, m_table, &ShotTableDock::setZoom);
    connect(m_zoom, &ProjectorZoom::backdropMoved, m_table, &ShotTableDock::place);
}

double TfrmMain::zoom() const
{
    return m_zoom->factor();
}

double TfrmMain::largestZoom() const
{
    return m_zoom->largest();
}

void TfrmMain::setZoom(double factor)
{
    m_zoom->setFactor(factor);
}

void TfrmMain::closeEvent(QCloseEvent* event)
{
    FormClose();
    event->accept();
}

// Firing, the animation of a shot, pausing and resetting: the buttons tell
// the lesson, and the window shows what the lesson says has happened, the
// range among it.

void TfrmMain::followLesson()
{
    connect(m_lesson, &Lesson::fired, this, &TfrmMain::shotFired);
    connect(m_lesson, &Lesson::landed, this, &TfrmMain::shotLanded);
    connect(m_lesson, &Lesson::paused, this, &TfrmMain::shotPausedOrResumed);
    connect(m_lesson, &Lesson::resumed, this, &TfrmMain::shotPausedOrResumed);
    connect(m_lesson, &Lesson::cleared, this, &TfrmMain::shotCleared);
}

void TfrmMain::showState()
{
    const ShotStateView& view = m_lesson->shot().view();
    // Disabling the focused control would hand the keyboard on along the
    // tab chain, to "Znovu" at last, and the next Space would reset the
    // shot: the shot button that stays enabled takes it first, however the
    // shot was fired.
    QWidget* focused = focusWidget();
    const std::initializer_list<QWidget*> setup{ui->trbH0, ui->trbV0, ui->trbG, ui->trbRychlost,
                                                ui->btnHodit};
    const bool setupFocused = std::find(setup.begin(), setup.end(), focused) != setup.end();
    if (view.pauseEnabled && setupFocused && !view.setupEnabled) {
        ui->btnPauza->setEnabled(true);
        ui->btnPauza->setFocus(Qt::OtherFocusReason);
    } else if (view.setupEnabled && focused == ui->btnPauza && !view.pauseEnabled) {
        ui->btnHodit->setEnabled(true);
        ui->btnHodit->setFocus(Qt::OtherFocusReason);
    }
    for (QWidget* control : setup)
        control->setEnabled(view.setupEnabled);
    ui->btnPauza->setEnabled(view.pauseEnabled);
    ui->btnPauza->setText(view.pauseSaysContinue ? tr("Pokračovat") : tr("Pauza"));
    ui->lblDolet->setVisible(view.rangeShown);
}

void TfrmMain::btnHoditClick()
{
    m_lesson->fire();
}

void TfrmMain::btnPauzaClick()
{
    m_lesson->togglePause();
}

void TfrmMain::btnResetClick()
{
    m_lesson->reset();
}

void TfrmMain::shotFired(bool pictureCleared)
{
    const FlightModel& flight = m_lesson->launch();
    // The range is read out as soon as it shows, so its text comes first;
    // while the class guesses it, it shows "?" until the landing and is
    // read out then.
    m_fired = flight;
    showRange();
    if (!m_prediction->answerPending())
        announceRange();
    showState();
    // The colours start over on a cleared picture.
    if (pictureCleared)
        m_landingsBeyond->clear();
    m_prediction->shotFired(m_lesson->log().shots().constLast());
}

void TfrmMain::shotLanded()
{
    showState();
    const LoggedShot& shot = m_lesson->log().shots().constLast();
    if (shot.range)
        m_landingsBeyond->landed(*shot.range, shot.colourIndex);
    m_prediction->shotLanded();
}

void TfrmMain::shotPausedOrResumed()
{
    showState();
    announcePause();
}

void TfrmMain::shotCleared()
{
    showState();
    m_landingsBeyond->clear();
    m_prediction->reset();
}

void TfrmMain::showRange()
{
    const bool hidden = m_prediction->answerPending();
    if (m_teaching)
        m_teaching->setAnswerHidden(hidden);
    if (!m_fired) // nothing fired yet
        return;
    const bool revealed = !hidden && ui->lblDolet->text() == tr("Dolet: s = ? m");
    AutoSizeLabel::setText(ui->lblDolet, rangeLabel());
    // The range the class was waiting for is read out when it shows.
    if (revealed && !ui->lblDolet->isHidden())
        announceRange();
}

void TfrmMain::placeSubscripts()
{
    // Czech words have their subscripts where the form puts them; another
    // language's words have theirs right after their text.
    for (const Subscript& subscript : m_subscripts) {
        QPoint place = subscript.designed;
        if (ProgramLanguage::current() != Language::Czech) {
            const QLabel* word = subscript.word;
            place.setX(ZoomLayout::geometry(word).x() + word->contentsMargins().left() +
                       QFontMetrics(ZoomLayout::font(word)).horizontalAdvance(word->text()));
        }
        ZoomLayout::move(subscript.index, place);
    }
    if (m_zoom)
        m_zoom->keepIndicesAfterWords();
}

QString TfrmMain::rangeLabel() const
{
    if (m_prediction->answerPending())
        return tr("Dolet: s = ? m");
    return m_fired ? m_fired->rangeText() : QString();
}

void TfrmMain::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Not while the form is being built: its texts are new then.
    if (event->type() == QEvent::LanguageChange && m_languages)
        retranslate();
}

void TfrmMain::retranslate()
{
    ui->retranslateUi(this);
    for (QLabel* label : std::as_const(m_formLabels))
        AutoSizeLabel::setText(label, label->text());
    placeSubscripts();
    // Numbers too: the decimal separator is the language's.
    showParameters();
    if (m_fired)
        AutoSizeLabel::setText(ui->lblDolet, rangeLabel());
    showState();
    m_languages->showCurrent();
    m_narration->setLanguage(ProgramLanguage::current());
    m_prediction->languageChanged();
    m_drag->languageChanged();
    m_probe->languageChanged();
    // The worked solution and the legends are placed again for their new
    // widths, and the picture drawn again with them.
    m_teaching->languageChanged();
    m_scene->updatePicture();
}

// What screen readers hear of the window: each slider speaks its quantity
// and its value in units, the range and the pause button's new text are
// announced, the graph tells its axes and trails, and the parts that only
// decorate or repeat are left out.

void TfrmMain::describeParts()
{
    // The quantity is the name; the value and its unit are read out as the
    // slider moves.
    const auto describe = [](QSlider* slider, const LaunchParameters::Parameter& parameter) {
        AccessibleParts::describeSlider(
            slider, [parameter] { return parameter.displayName(); },
            [parameter](int position) {
                return AccessibleParts::Reading{parameter.value(position),
                                                parameter.spoken(position)};
            });
    };
    describe(ui->trbH0, LaunchParameters::height);
    describe(ui->trbV0, LaunchParameters::speed);
    describe(ui->trbG, LaunchParameters::gravity);
    describe(ui->trbRychlost, LaunchParameters::animationSpeed);

    // Labels with their whole text; the subscripts, the exponent and the
    // axes' numbers and units are said by these and by the graph.
    AccessibleParts::setName(ui->Label4, [] { return LaunchParameters::height.displayName(); });
    AccessibleParts::setName(ui->Label5, [] { return LaunchParameters::speed.displayName(); });
    AccessibleParts::setName(ui->lblG, [this] {
        return ui->lblG->text() + LaunchParameters::gravity.exponent.toString();
    });
    for (QWidget* repeated : std::initializer_list<QWidget*>{ui->Label7, ui->Label8, ui->lblGindex,
                                                             ui->Label2, ui->Label3, ui->shpCenter,
                                                             ui->imgVykladOff, ui->imgVykladOn})
        AccessibleParts::hide(repeated);
    // The picture's numbers are told by the graph; the ball and the cannon
    // are drawn parts where their widgets once were.
    AccessibleParts::hide(m_scene);
    const auto shown = [this](QRect (SceneView::*box)() const) {
        return [this, box] { return ZoomRule::rect((m_scene->*box)(), zoom()); };
    };
    AccessibleParts::addDrawnPart(
        this, ui->shpCenter, QAccessible::Graphic, [] { return tr("Koule"); },
        shown(&SceneView::ballBox));
    AccessibleParts::addDrawnPart(
        this, ui->lblGindex, QAccessible::Graphic, [] { return tr("Dělo"); },
        shown(&SceneView::cannonBox));

    AccessibleParts::setRole(ui->imgPaint, QAccessible::Chart);
    AccessibleParts::setDescription(ui->imgPaint, [this] {
        const QAction* air = m_views ? m_views->action(ViewActions::Id::AirResistance) : nullptr;
        return GraphText::describe(SceneGeometry::kExtent.distanceMetres(),
                                   SceneGeometry::kExtent.heightMetres, m_lesson->log().shots(),
                                   air && air->isChecked());
    });
    AccessibleParts::setRole(ui->Image3, QAccessible::Heading);

    // The loudspeaker and the close glyph act on a press, as on a click,
    // and stay out of the tab chain (F1 plays the explanation).
    AccessibleParts::offerPress(ui->imgVyklad, [this] { emit ui->imgVyklad->click(); });
    AccessibleParts::offerPress(ui->Image2, [this] { emit ui->Image2->clicked(); });

    // The application's one window is the backdrop, called Zorbalet, and the
    // simulation a part inside it; alone, as tests make it, the simulation
    // is the window.
    if (QWidget* backdrop = parentWidget()) {
        AccessibleParts::setRole(backdrop, QAccessible::Window);
        // A plain part, as any widget is, which leaves out what decorates.
        AccessibleParts::setRole(this, QAccessible::Client);
    } else {
        AccessibleParts::setRole(this, QAccessible::Window);
    }

    // The pause button's new text, which screen readers do not read when a
    // name changes: a notification of no size says it.
    m_pauseNews = new QLabel(this);
    m_pauseNews->setObjectName(QStringLiteral("lblPauseNews"));
    m_pauseNews->setProperty(AccessibleAlert::kProperty, true);
    m_pauseNews->setGeometry(0, 0, 0, 0);
    m_pauseNews->hide();
}

void TfrmMain::announceRange()
{
    AccessibleAlert::announce(ui->lblDolet);
}

void TfrmMain::announcePause()
{
    m_pauseNews->setText(ui->btnPauza->text());
    if (m_pauseNews->isHidden())
        m_pauseNews->show(); // showing it announces it
    else
        AccessibleAlert::announce(m_pauseNews);
}
