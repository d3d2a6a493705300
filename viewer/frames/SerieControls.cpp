/*
 * Lays out a tool bar of two rows: command buttons above, the list of series and the cine speed
 * slider below. It carries out no command itself; buttons trigger the actions given to addButton,
 * and the slider emits cineSpeedChanged.
 */
#include "viewer/frames/SerieControls.h"

#include "viewer/frames/Cine.h"

#include <QAbstractItemView>
#include <QBoxLayout>
#include <QComboBox>
#include <QPushButton>
#include <QSlider>

namespace viewer {
namespace {

constexpr int spacing = 4;
constexpr int gap = 12;
constexpr int sliderWidth = 150;

} // namespace

SerieControls::SerieControls()
    : QToolBar("Serie Controls"), buttons_(new QHBoxLayout), seriesList_(new QComboBox) {
    // The panel is wide and low, so the bar may not dock at the sides.
    setAllowedAreas(Qt::TopToolBarArea | Qt::BottomToolBarArea);
    seriesList_->setToolTip("Open series");
    // Keeps long items from widening the bar; the popup shortens them in the middle, so that the
    // patient's name and the file name at the ends stay readable.
    seriesList_->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    seriesList_->view()->setTextElideMode(Qt::ElideMiddle);

    auto* lowerRow = new QHBoxLayout;
    lowerRow->addWidget(seriesList_, 1);
    lowerRow->addSpacing(gap);
    lowerRow->addWidget(createSpeedSlider());

    auto* panel = new QWidget;
    panel->setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    auto* rows = new QVBoxLayout(panel);
    rows->setContentsMargins(spacing, 0, spacing, 0);
    rows->setSpacing(spacing);
    rows->addLayout(buttons_);
    rows->addLayout(lowerRow);
    addWidget(panel);
}

QWidget* SerieControls::createSpeedSlider() {
    auto* slider = new QSlider(Qt::Horizontal);
    slider->setRange(Cine::slowest, Cine::fastest);
    slider->setFixedWidth(sliderWidth);
    connect(slider, &QSlider::valueChanged, this, [this, slider](int speed) {
        slider->setToolTip(QString("Cine frames per second: %1").arg(speed));
        emit cineSpeedChanged(speed);
    });
    // Set after the connection, so that the handler also provides the first tool tip.
    slider->setValue(Cine::usualSpeed);
    return slider;
}

void SerieControls::addButton(QAction* command) {
    auto* button = new QPushButton(command->text());
    button->setToolTip(command->toolTip());
    // A click does not take the keyboard focus from where it was; Tab still reaches the button.
    button->setFocusPolicy(Qt::TabFocus);
    connect(button, &QPushButton::clicked, command, &QAction::trigger);
    buttons_->addWidget(button);
}

void SerieControls::addGap() {
    buttons_->addSpacing(gap);
}

} // namespace viewer
